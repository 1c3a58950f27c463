#include "cli/man_pages.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "casting/casting_data.h"
#include "cli/note_runner.h"
#include "forging/forging_data.h"
#include "rolled/rolled_data.h"

namespace cli {
namespace {

constexpr ManExample kCalcExamples[] = {
    {"The route table of rolled bar, sectional rolling, three steps, with a decimal comma, as "
     "tab-separated lines:",
     "varelon-calc rolled --rolling sectional --steps 0,1,12 \\\n"
     "    --separator , --tsv"},
    {"A die forging calculated and saved as a document, which --open calculates again:",
     "varelon-calc forging --forging die --mass-class 1 --steps 0,2,9 \\\n"
     "    --size 100,5 --separator , --save вал-12.varelon\n"
     "varelon-calc --open вал-12.varelon --tsv"},
    {"A casting with its table as CSV, its calculation note as PDF, and the calculation kept:",
     "varelon-calc casting --material 2 --class 2 --steps 0,3,16 \\\n"
     "    --separator , --csv отливка.csv --note отливка.pdf \\\n"
     "    --save отливка.varelon"},
    {"The refined calculation of a hole in a die forging, with the setup error and the "
     "refinement coefficient of two steps, and its allowance diagram as SVG:",
     "varelon-calc forging --forging die --mass-class 1 --steps 0,2,9 \\\n"
     "    --size 100,5 --separator , --surface hole \\\n"
     "    --setup-error 0=250 --refinement 0=0,06 \\\n"
     "    --setup-error 2=16 --refinement 2=0,05 --diagram отверстие.svg"},
    {"A batch: every document of the folder on one line of documents.jsonl (a document's line "
     "breaks are only layout), then one answer a line for them:",
     "for f in *.varelon; do tr -d '\\n' < \"$f\"; echo; done \\\n"
     "    > documents.jsonl\n"
     "varelon-calc --batch documents.jsonl > answers.jsonl"},
    {"The same batch from standard input:",
     "varelon-calc --batch < documents.jsonl > answers.jsonl"},
    {"A route of one's own: a forging's blank, ρ₀ from two components, three steps, one of them "
     "to a grade, accepted sizes rounded to each row's tolerance, saved as a document:",
     "varelon-calc route --size 52 --separator , \\\n"
     "    --blank \"Штамповка;150;250;;2200\" \\\n"
     "    --blank-deviation ρ_см=1000 --blank-deviation ρ_кор=500 \\\n"
     "    --step \"Точение черновое;50;50;IT12;120;k=0,06\" \\\n"
     "    --step \"Точение чистовое;20;20;120;0;12,5\" \\\n"
     "    --step \"Шлифование;5;10;30\" --save свой.varelon"},
    {"The die forging of the first examples carried over into a route of one's own, which --open "
     "prints as the "
     "refined calculation printed it:",
     "varelon-calc forging --forging die --mass-class 1 --steps 0,2,9 \\\n"
     "    --size 100,5 --separator , \\\n"
     "    --setup-error 0=250 --refinement 0=0,06 \\\n"
     "    --save-route маршрут.varelon\n"
     "varelon-calc --open маршрут.varelon --tsv"},
    {"The sizes and tolerances of a die forging by GOST 7505-89: a part of 0,62 kg, steel group "
     "М1, complexity С1, class Т3, sizes rounded to 0,5 mm, one outer diameter and one "
     "thickness, with its table as CSV and its calculation note as PDF:",
     "varelon-calc gost7505 --mass 0,62 --kr 1 --steel-group 1 \\\n"
     "    --complexity 1 --class 3 --round --separator , --tsv \\\n"
     "    --dimension \"Ø60;outer;60;6,3;6,3\" \\\n"
     "    --dimension \"Толщина 31;thickness;31;6,3;0,8\" \\\n"
     "    --csv поковка.csv --note поковка.pdf"},
};

// The parts one after another.
template <typename... Parts>
std::string Join(const Parts&... parts) {
  std::string joined;
  (joined.append(std::string_view(parts)), ...);
  return joined;
}

// The code point of the UTF-8 sequence at text[at], and how many bytes it takes.
std::pair<unsigned, std::size_t> DecodeUtf8(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned lead = byte(0);
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  if (length == 1 || at + length > text.size()) return {0xFFFD, 1};
  unsigned point = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) point = point << 6 | (byte(i) & 0x3F);
  return {point, length};
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Where the first run of two spaces outside «» stands (runs of spaces inside a window's text are
// that text's own).
std::size_t Gap(std::string_view line) {
  int depth = 0;
  for (std::size_t at = 0; at + 1 < line.size(); ++at) {
    if (line.substr(at).starts_with("«")) ++depth;
    if (line.substr(at).starts_with("»")) --depth;
    if (depth == 0 && line[at] == ' ' && line[at + 1] == ' ') return at;
  }
  return std::string_view::npos;
}

std::size_t Indent(std::string_view line) {
  const std::size_t at = line.find_first_not_of(' ');
  return at == std::string_view::npos ? line.size() : at;
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The help split at its empty lines.
std::vector<std::vector<std::string_view>> Blocks(std::string_view help) {
  std::vector<std::vector<std::string_view>> blocks(1);
  for (std::string_view line : Lines(help)) {
    if (Trimmed(line).empty()) {
      if (!blocks.back().empty()) blocks.emplace_back();
    } else {
      blocks.back().push_back(line);
    }
  }
  if (blocks.back().empty()) blocks.pop_back();
  return blocks;
}

bool IsArgument(std::string_view word) {
  bool upper = false;
  for (const char c : word) {
    if (c >= 'a' && c <= 'z') return false;
    upper = upper || (c >= 'A' && c <= 'Z');
  }
  return upper;
}

// An option with its arguments: the option bold, an argument in capitals (FILE, N) italic, the
// rest as typed.
std::string Tag(std::string_view tag) {
  std::string out;
  bool first = true;
  while (!tag.empty()) {
    const std::size_t end = tag.find(' ');
    const std::string_view word = tag.substr(0, end);
    if (!out.empty()) out += ' ';
    if (first && word.starts_with("-")) {
      out += Join("\\fB", RoffText(word), "\\fR");
    } else if (IsArgument(word)) {
      out += Join("\\fI", RoffText(word), "\\fR");
    } else {
      out += RoffText(word);
    }
    first = false;
    if (end == std::string_view::npos) break;
    tag.remove_prefix(end + 1);
  }
  return out;
}

std::string Heading(std::string_view text) {
  if (text.ends_with(':')) text.remove_suffix(1);
  return Join("\"", RoffText(text), "\"");
}

// A command line of the synopsis: the program name, then its arguments, each optional part
// ("[--accuracy N]") kept on one line.
void AddSynopsis(std::string& page, std::string_view line) {
  line = Trimmed(line);
  const std::size_t space = line.find(' ');
  page += Join(".SY ", RoffText(line.substr(0, space)), "\n");
  if (space != std::string_view::npos) {
    std::string rest;
    int depth = 0;
    for (const char c : line.substr(space + 1)) {
      depth += c == '[' ? 1 : c == ']' ? -1 : 0;
      rest += c == ' ' && depth > 0 ? '\x01' : c;
    }
    std::string roff = RoffText(rest);
    for (std::size_t at = roff.find('\x01'); at != std::string::npos; at = roff.find('\x01', at)) {
      roff.replace(at, 1, "\\ ");
    }
    page += roff + "\n";
  }
  page += ".YS\n";
}

// The lines below a group's heading. An entry starts two spaces in: an option (or a list's
// name) and, after a run of spaces, the start of its text, which goes on in the lines further
// in. A name ending in ':' heads a list, whose lines are kept as they are; a line alone is a
// paragraph.
void AddEntries(std::string& page, std::span<const std::string_view> lines) {
  for (std::size_t i = 0; i < lines.size();) {
    const std::string_view line = Trimmed(lines[i]);
    std::size_t next = i + 1;
    while (next < lines.size() && Indent(lines[next]) > Indent(lines[i])) ++next;
    const std::span<const std::string_view> body = lines.subspan(i + 1, next - i - 1);
    const std::size_t gap = Gap(line);
    if (line.starts_with("varelon-calc ")) {
      // A kind's own command line, going on in the lines further in.
      std::string command(line);
      for (std::string_view more : body) command.append(" ").append(Trimmed(more));
      AddSynopsis(page, command);
    } else if (gap == std::string_view::npos && body.empty()) {
      page += Join(".PP\n", RoffText(line), "\n");
    } else if (gap == std::string_view::npos && line.ends_with(':')) {
      page += Join(".TP\n", Tag(line), "\n.nf\n");
      for (std::string_view item : body) page += RoffText(Trimmed(item)) + "\n";
      page += ".fi\n";
    } else {
      page += Join(".TP\n", Tag(line.substr(0, gap)), "\n");
      if (gap != std::string_view::npos) page += RoffText(Trimmed(line.substr(gap))) + "\n";
      for (std::string_view more : body) page += RoffText(Trimmed(more)) + "\n";
    }
    i = next;
  }
}

// "Exit status: 0 done ...", each status starting a line with its number.
void AddExitStatus(std::string& page, std::span<const std::string_view> lines) {
  page += ".SH \"EXIT STATUS\"\n";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view line = i == 0 ? Trimmed(lines[i].substr(lines[i].find(':') + 1)) : lines[i];
    const std::size_t space = line.find(' ');
    const std::string_view number = line.substr(0, space);
    if (space != std::string_view::npos && !number.empty() &&
        number.find_first_not_of("0123456789") == std::string_view::npos) {
      page += Join(".TP\n.B ", number, "\n");
      line.remove_prefix(space + 1);
    }
    page += RoffText(Trimmed(line)) + "\n";
  }
}

// The page's title line and its NAME section, "name \- whatis", which whatis(1) reads.
std::string Header(std::string_view name, std::string_view whatis, ManPageRelease release,
                   std::string_view source) {
  std::string upper;
  for (const char c : name) upper += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  return Join(".\\\" ", source, "\n.TH ", RoffText(upper), " 1 ", RoffText(release.date),
              " \"Varelon ", RoffText(release.version), "\" \"User Commands\"\n",
              // No words broken across lines: a reader searches for them, and copies options
              // whole. The paragraph macros hyphenate by the register HY again, so it is cleared
              // too.
              ".nh\n.nr HY 0\n.ad l\n.SH NAME\n", RoffText(name), " \\- ", RoffText(whatis), "\n");
}

void AddSection(std::string& page, std::string_view name) {
  page += Join(".SH ", Heading(name), "\n");
}

void AddParagraph(std::string& page, std::string_view text) {
  page += Join(".PP\n", RoffText(text), "\n");
}

// A tagged paragraph: the tag as Tag() sets it.
void AddTagged(std::string& page, std::string_view tag, std::string_view text) {
  page += Join(".TP\n", Tag(tag), "\n", RoffText(text), "\n");
}

void AddExample(std::string& page, const ManExample& example) {
  AddParagraph(page, example.what);
  page += ".PP\n.RS 4\n.EX\n";
  for (std::string_view line : Lines(example.command)) page += RoffText(line) + "\n";
  page += ".EE\n.RE\n";
}

void AddSeeAlso(std::string& page, std::span<const std::string_view> names) {
  AddSection(page, "SEE ALSO");
  for (std::size_t i = 0; i < names.size(); ++i) {
    page += Join(".BR ", RoffText(names[i]), " (1)", i + 1 < names.size() ? ",\n" : "\n");
  }
}

std::string Quoted(std::string_view text) { return Join("«", text, "»"); }

}  // namespace

std::span<const ManExample> CalcManExamples() { return kCalcExamples; }

std::string RoffText(std::string_view text) {
  std::string out;
  for (std::size_t at = 0; at < text.size();) {
    const char c = text[at];
    if (static_cast<unsigned char>(c) >= 0x80) {
      const auto [point, length] = DecodeUtf8(text, at);
      char escape[16];
      std::snprintf(escape, sizeof escape, "\\[u%04X]", point);
      out += escape;
      at += length;
      continue;
    }
    switch (c) {
      case '\\':
        out += "\\e";
        break;
      case '-':
        out += "\\-";
        break;
      case '\'':
        out += "\\(aq";
        break;
      case '`':
        out += "\\(ga";
        break;
      case '.':
        out += out.empty() || out.back() == '\n' ? "\\&." : ".";
        break;
      default:
        out += c;
    }
    ++at;
  }
  return out;
}

std::string CalcManPage(std::string_view help, ManPageRelease release) {
  std::string page =
      Header("varelon-calc", "calculate machining allowances on the command line", release,
             "Made by make_man_pages from what varelon-calc --help prints.");
  const auto blocks = Blocks(help);
  std::string_view section;  // the section the last block went into
  const auto enter = [&](std::string_view name) {
    if (section != name) AddSection(page, name);
    section = name;
  };
  for (const std::vector<std::string_view>& block : blocks) {
    const std::string_view first = block.front();
    const bool grouped = block.size() > 1 && Indent(block[1]) > 0;
    if (first == "Usage:") {
      enter("SYNOPSIS");
      // A command line goes on in the lines below it that do not start another.
      std::string command;
      for (std::size_t i = 1; i < block.size(); ++i) {
        const std::string_view line = Trimmed(block[i]);
        if (!command.empty() && !line.starts_with("varelon-calc")) {
          command.append(" ").append(line);
          continue;
        }
        if (!command.empty()) AddSynopsis(page, command);
        command = line;
      }
      if (!command.empty()) AddSynopsis(page, command);
    } else if (first.starts_with("Exit status:")) {
      section = "EXIT STATUS";
      AddExitStatus(page, block);
    } else if (!grouped) {
      enter(section.empty() || section == "SYNOPSIS" ? "DESCRIPTION" : section);
      std::string text;
      for (std::string_view line : block) text += std::string(text.empty() ? "" : " ") += line;
      AddParagraph(page, text);
    } else {
      // A group of options is headed "...:"; a kind's items are headed by the kind.
      enter(first.ends_with(':') ? "OPTIONS" : "KINDS");
      page += Join(".SS ", Heading(first), "\n");
      AddEntries(page, std::span(block).subspan(1));
    }
  }

  AddSection(page, "ENVIRONMENT");
  AddTagged(page, "LC_ALL, LC_NUMERIC, LANG",
            "Without --separator, the first of them that is set names the locale whose decimal "
            "point varelon-calc reads and writes numbers with.");
  AddSection(page, "FILES");
  AddTagged(page, "*.varelon",
            "Calculation documents (JSON): the inputs of one calculation and its result, as "
            "--save and the «Файл» menu of varelon(1) write them and --open reads them.");
  AddTagged(page, "varelon-note",
            "Paints the files of --note and --diagram; varelon-calc runs the one in its own "
            "folder (varelon-note(1)).");
  AddSection(page, "EXAMPLES");
  for (const ManExample& example : kCalcExamples) AddExample(page, example);
  AddParagraph(page,
               "Each line of answers.jsonl answers the document on the same line of "
               "documents.jsonl.");
  constexpr std::string_view kSeeAlso[] = {"varelon", "varelon-note"};
  AddSeeAlso(page, kSeeAlso);
  return page;
}

std::string VarelonManPage(ManPageRelease release) {
  std::string page = Header("varelon", "calculate machining allowances and intermediate sizes",
                            release, "Made by make_man_pages.");
  AddSection(page, "SYNOPSIS");
  AddSynopsis(page, "varelon [FILE.varelon]");
  AddSection(page, "DESCRIPTION");
  AddParagraph(page,
               "Varelon («Варелон») is a calculator for process engineers who plan the machining "
               "of a part. For one machined surface it works out, step by step along the "
               "machining route, the minimum allowances, the calculated, accepted and limit "
               "sizes, the limit allowances and their totals by the calculation-analytical "
               "method. Its windows are in Russian.");
  AddParagraph(page,
               "The main window asks «Введите способ получения заготовки:», the way the "
               "blank is made: " +
                   Quoted(rolled::kKindName) + " (rolled bar), " + Quoted(forging::kKindName) +
                   " (a forging) or " + Quoted(casting::kKindName) +
                   " (a casting); «OK» opens that kind's calculator window. There the "
                   "blank, the steps of the route and the part's sizes are chosen, and "
                   "«Занести в таблицу и рассчитать» fills the route table and the totals.");
  AddParagraph(page,
               "A calculator window's «Файл» menu saves the calculation as a document and opens "
               "one, prints the calculation note or saves it as PDF, exports the table as CSV "
               "and shows the allowance diagram.");
  AddSection(page, "ARGUMENTS");
  AddTagged(page, "FILE.varelon",
            "Open this calculation document once the main window is shown, as «Открыть…» of the "
            "menu File would: in the calculator window of its kind, or a die forging by GOST "
            "7505-89 in the window «Поковка по ГОСТ 7505-89»; a file that cannot be opened says "
            "why in an error box.");
  AddSection(page, "EXIT STATUS");
  AddTagged(page, "0", "The main window was closed, or File → Exit chosen.");
  AddTagged(page, "1",
            "There is no graphical display to show the windows on. The program says so in one "
            "line on standard error: varelon: no graphical display to show the windows on; "
            "varelon-calc computes without one (varelon-calc --help).");
  AddSection(page, "FILES");
  AddTagged(page, "*.varelon",
            "Calculation documents (JSON, type application/x-varelon): the inputs of one "
            "calculation and its result.");
  constexpr std::string_view kSeeAlso[] = {"varelon-calc", "varelon-note"};
  AddSeeAlso(page, kSeeAlso);
  return page;
}

std::string NoteManPage(ManPageRelease release) {
  std::string page =
      Header("varelon-note", "paint the calculation note or the allowance diagram of a document",
             release, "Made by make_man_pages.");
  AddSection(page, "SYNOPSIS");
  for (std::string_view line : Lines(kNoteUsage)) {
    if (line.starts_with("usage:")) line.remove_prefix(6);
    if (!Trimmed(line).empty()) AddSynopsis(page, line);
  }
  AddSection(page, "DESCRIPTION");
  AddParagraph(page,
               "varelon-calc(1) runs varelon-note from its own folder for --note and --diagram, "
               "so that varelon-calc itself needs no graphical libraries. It reads a calculated "
               "document (.varelon) on standard input and writes to standard output what its "
               "stored result shows; it calculates nothing and needs no display. A die forging "
               "by GOST 7505-89 (a gost7505 document) is the exception: its document keeps only "
               "the lines of its result, so its inputs are calculated again for the working of "
               "its note; it has no allowance diagram.");
  AddTagged(page, "NAME",
            "Write the calculation note as PDF, headed with NAME (\"\" for none) and dated "
            "today.");
  AddTagged(page, "--diagram svg|png", "Write the allowance diagram as SVG or PNG.");
  AddSection(page, "EXIT STATUS");
  AddTagged(page, "0", "Done.");
  AddTagged(page, "1",
            "The document, the note or the diagram was refused; the reason is on standard "
            "error.");
  AddTagged(page, "2", "Wrong command line.");
  AddTagged(page, "3", "The output could not be written.");
  constexpr std::string_view kSeeAlso[] = {"varelon-calc", "varelon"};
  AddSeeAlso(page, kSeeAlso);
  return page;
}

}  // namespace cli
