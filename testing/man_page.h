#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.h"

// A manual page as its reader sees it, for checking what it says.
namespace route::testing {

// The page FILE as `man -l FILE` shows it on an 80-column terminal in a UTF-8 locale, without
// the bold and underlining; `man` is the program's path.
inline Outcome ShowManPage(const char* man, const std::string& file) {
  return RunProgram(man, {"-l", file},
                    {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8", "MANWIDTH=80", "HOME=/nonexistent"});
}

// The words of a text, in order, whatever spaces and line breaks stood between them.
inline std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// A text with its runs of spaces and line breaks made single spaces.
inline std::string OneLine(const std::string& text) {
  std::string line;
  for (const std::string& word : Words(text)) line += (line.empty() ? "" : " ") + word;
  return line;
}

}  // namespace route::testing
