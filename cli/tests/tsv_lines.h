#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace cli::testing {

// The lines varelon-calc prints with --tsv, each split into its cells at TAB (an empty last
// cell included).
inline std::vector<std::vector<std::string>> TsvLines(const std::string& tsv) {
  std::vector<std::vector<std::string>> lines;
  std::istringstream text(tsv);
  for (std::string line; std::getline(text, line);) {
    std::vector<std::string>& cells = lines.emplace_back();
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
    if (line.ends_with('\t')) cells.push_back("");
  }
  return lines;
}

}  // namespace cli::testing
