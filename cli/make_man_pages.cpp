// Writes the manual pages of varelon, varelon-calc and varelon-note into a folder, at build time,
// varelon-calc's from its --help text, so that the page and the help cannot differ.
// Usage: make_man_pages DIRECTORY VERSION DATE
#include <cstdio>
#include <fstream>
#include <string>

#include "cli/help_text.h"
#include "cli/man_pages.h"

namespace {

bool Write(const std::string& path, const std::string& page) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << page;
  out.close();
  if (out) return true;
  std::fprintf(stderr, "make_man_pages: %s could not be written\n", path.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: make_man_pages DIRECTORY VERSION DATE\n", stderr);
    return 2;
  }
  const std::string directory = argv[1];
  const cli::ManPageRelease release{argv[2], argv[3]};
  const bool written =
      Write(directory + "/varelon.1", cli::VarelonManPage(release)) &&
      Write(directory + "/varelon-calc.1", cli::CalcManPage(cli::HelpText(), release)) &&
      Write(directory + "/varelon-note.1", cli::NoteManPage(release));
  return written ? 0 : 1;
}
