#pragma once

#include <span>
#include <string>
#include <string_view>

namespace cli {

// What heads every manual page: the program's version and the date of its release.
struct ManPageRelease {
  std::string_view version;  // "1.0"
  std::string_view date;     // "2026-12-15"
};

// One example of varelon-calc's manual page: what it does, and the shell command (lines ending
// in " \" go on in the next). The examples run in this order in one folder, each using the
// files the earlier ones wrote.
struct ManExample {
  std::string_view what;
  std::string_view command;
};

// The examples of varelon-calc(1).
std::span<const ManExample> CalcManExamples();

// Text as roff reads it: backslashes, dashes and quotes escaped so that they print as typed, and
// every character beyond ASCII as its \[uXXXX] escape, so that the page reads alike whatever
// encoding the reader's man assumes. A line that would start with '.' is guarded.
std::string RoffText(std::string_view text);

// The manual pages (man(7) source) of the three programs. varelon-calc's is made from `help`,
// the text `varelon-calc --help` prints (HelpText()), kept in its order: the command lines become
// the synopsis, the paragraphs the description, each group of options a subsection of the
// options, the exit status its section and the items of every kind the section KINDS; then the
// environment, the files, the examples and the other pages.
std::string CalcManPage(std::string_view help, ManPageRelease release);
std::string VarelonManPage(ManPageRelease release);
std::string NoteManPage(ManPageRelease release);

}  // namespace cli
