#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.h"

// A PDF the program wrote, read back by poppler's pdftotext (VARELON_PDFTOTEXT, its path).
namespace report::testing {

// Runs of blanks as one space, and no blanks at either end.
inline std::string Squeezed(const std::string& text) {
  std::istringstream words(text);
  std::string word;
  std::string squeezed;
  while (words >> word) squeezed += (squeezed.empty() ? "" : " ") + word;
  return squeezed;
}

// The text of a PDF as pdftotext lays it out, one string per page.
inline std::vector<std::string> PdfPages(const std::string& path) {
  const route::testing::Outcome run = route::testing::RunProgram(
      VARELON_PDFTOTEXT, {"-layout", "-enc", "UTF-8", path, "-"}, {"LANG=C.UTF-8"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::vector<std::string> pages;
  std::istringstream text(run.out);
  std::string page;
  while (std::getline(text, page, '\f')) pages.push_back(page);
  if (!pages.empty() && Squeezed(pages.back()).empty()) pages.pop_back();
  return pages;
}

}  // namespace report::testing
