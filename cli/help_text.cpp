#include "cli/help_text.h"

#include <iomanip>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "casting/casting_data.h"
#include "cli/calc_options.h"
#include "cli/gost_options.h"
#include "cli/part_options.h"
#include "cli/route_options.h"
#include "forging/forging_data.h"
#include "report/diagram_formats.h"
#include "rolled/rolled_data.h"
#include "route/part_input.h"
#include "route/route_steps.h"

namespace cli {
namespace {

constexpr std::string_view kUsage = R"(Usage:
  varelon-calc rolled  --rolling sectional|cross-helical [--accuracy N] [--diameter-range N]
  varelon-calc forging --forging free|die [--method N] [--size-class N] [--mass-class N]
  varelon-calc casting --material 1|2|3 [--method N] [--class N] [--casting-range N]
  varelon-calc gost7505 --mass TEXT --kr TEXT --steel-group N --complexity N|--envelope FIGURE
                        --class N [--round] --dimension "NAME;KIND;SIZE;RA1;RA2[;EXTRA]"...
  varelon-calc route [--surface shaft|hole] [--allowance 0|1] --size TEXT
                     --blank "NAME;RZ;H;RHO;TD[;ACCEPTED]" [--blank-deviation NAME=TEXT]...
                     --step "NAME;RZ;H;TD[;EPS[;RHO[;ACCEPTED]]]"... [--rounding tolerance|N]
                     [--separator C] [--tsv] [--save FILE] [--csv FILE] [--note FILE]
                     [--diagram FILE]
  varelon-calc part --mass TEXT --blank bar:D:L|gost7505:FILE|mass:M
                    --surface "DESIGNATION=FILE[;link=NAME]"... [--tsv]
  varelon-calc --open FILE [--tsv] [--csv FILE] [--note FILE] [--diagram FILE]
  varelon-calc --batch [FILE|-]
  varelon-calc --help

Runs the allowance calculation of one blank, as its window does, and prints the route table
and the totals. N is the item index of a radio group or combo box of the window (default 0);
the items behind every index are listed below.

Common options:
  --steps I,J,...    items ticked in «{steps}», the step list in use ("" or absent: none)
  --length TEXT      «{length}», the part length
  --size TEXT        the finished part's minimum size in mm, as each kind's window names it
                     below
  --tolerance TEXT   that size's tolerance in µm, named below likewise
                     (the three texts are used exactly as given; defaults as in the window)
  --allowance N      «{allowance}», default 0
  --fixing N         «{fixing}», default 0
  --separator C      decimal separator: one printable ASCII character other than a digit,
                     +, -, E, e or a space (default: the decimal point of the locale named
                     by the first set of LC_ALL, LC_NUMERIC and LANG, as the program takes it)
  --tsv              rows 0 to f of the table, each row's 11 cells joined by TAB, then the
                     line totals<TAB>largest<TAB>smallest of «{totals}»

The refined calculation («Уточнённый расчёт»; any of these options switches it on):
  --refined          calculate by the refined method: each step's setup error ε and refinement
                     coefficient K_y enter its minimum allowance, the spatial deviation left
                     after a step is K_y times the blank's, and the calculated sizes are
                     rounded toward more material (a shaft up, a hole down) to give the
                     accepted ones; the table gains the column «ε, мкм» after «Погр., мкм»
                     (12 columns, in the TSV, the CSV and the documents too)
  --surface shaft|hole
                     the surface machined: shaft, «наружная (вал)» (the default), or hole,
                     «внутренняя (отверстие)», whose --size is the finished hole's largest
                     diameter; forgings and castings only (a rolled bar has no hole)
  --setup-error ITEM=TEXT
                     the setup error ε in µm of the step ITEM (its item index, as in --steps;
                     the step must be ticked), a number typed with the decimal separator;
                     give it once for each step; default 0
  --refinement ITEM=TEXT
                     the refinement coefficient K_y of the step ITEM, as above; default 0 (no
                     spatial deviation left after the step)

Documents (.varelon, JSON; docs/document-format.md):
  --save FILE        also save the calculation as a document: its inputs and the result
                     printed. FILE is replaced whole or, when it cannot be, left as it was;
                     nothing is saved when the calculation fails
  --save-route FILE  rolled, forging and casting: also save the calculation carried over into
                     a route of one's own (route, below), ready to edit
  --open FILE        calculate the inputs of the document FILE (its stored result is not
                     used) and print the table as above; takes no kind and no option but --tsv,
                     --csv, --note and --diagram (a gost7505 document: as gost7505 prints it,
                     below, and no --diagram; a part document: as part prints it, below, and
                     no --diagram)
  --csv FILE         also write the table as CSV: the headings of the column groups, rows 0
                     to f and the totals, ";" between fields where numbers have a comma, ","
                     where they have a point, UTF-8 after a byte-order mark
  --note FILE        also write the calculation note as PDF: the blank, the part, the table
                     and the working of every step (painted by varelon-note, beside varelon-calc)
  --diagram FILE     also draw the allowance diagram, {diagram formats} (painted by varelon-note, as the note is); a route
                     without a step has none to draw
  --batch [FILE|-]   JSON Lines: one document a line from FILE (- or left out: standard
                     input), one answer a line to standard output in input order, computed on
                     every core; a line refused or whose calculation fails gets an answer
                     saying so; a gost7505 document is answered with the lines of its --tsv,
                     a part document with its summary and each surface's own answer.
                     Takes no other option

Exit status: 0 done (a casting that is not made prints its notice on standard error; a batch
that ran, whatever its lines' answers),
1 calculation error (the message on standard error, nothing on standard output),
2 wrong command line (an empty file name included), a file to read (--open, --batch) that
cannot be read, or an --open document that is refused (one line on standard error names the
file and says why),
3 the output could not be written: standard output full, closed or broken (a pipe whose reader
has gone; whatever part of it arrived is incomplete), or the --save, --csv, --note or --diagram
file (a file there is left as it was).
Every message is one line on standard error; a text it quotes shows control characters as
escapes (\n, \t, \u0000) and bytes that are not UTF-8 as \xff.
)";

// The diagram's formats on this system, for --diagram: "as SVG when FILE ends in .svg, as PNG
// when it ends in .png", the line broken where the help's column wants it.
std::string DiagramFormatsText() {
  std::string text;
  const std::span<const report::DiagramFormat> formats = report::DiagramFormats();
  for (std::size_t i = 0; i < formats.size(); ++i) {
    if (i > 0) text += i == 1 ? ", as " : "\n                     as ";
    if (i == 0) text += "as ";
    text += report::DiagramFormatName(formats[i]);
    text += i == 0 ? " when FILE ends in ." : "\n                     when it ends in .";
    text += report::DiagramSuffix(formats[i]);
  }
  return text;
}

// kUsage with each "{name}" replaced by the window's text it stands for.
std::string Usage() {
  const std::string diagram_formats = DiagramFormatsText();
  const std::pair<std::string_view, std::string_view> texts[] = {
      {"{steps}", route::kStepListLabel},
      {"{length}", route::kPartLengthLabel},
      {"{allowance}", route::kAllowanceKindCaption},
      {"{fixing}", route::kFixingMethodCaption},
      {"{totals}", route::kTotalsLabel},
      {"{diagram formats}", diagram_formats},
  };
  std::string usage(kUsage);
  for (const auto& [name, text] : texts) {
    for (std::size_t at = usage.find(name); at != std::string::npos; at = usage.find(name, at)) {
      usage.replace(at, name.size(), text);
      at += text.size();
    }
  }
  return usage;
}

// "  <heading> «<caption>»:" and one line per item with its index.
void AddItems(std::ostream& text, std::string_view heading, std::string_view caption,
              std::span<const std::string_view> items) {
  text << "  " << heading;
  if (!caption.empty()) text << " «" << caption << "»";
  text << ":\n";
  for (std::size_t i = 0; i < items.size(); ++i) {
    text << "    " << std::left << std::setw(4) << i << "«" << items[i] << "»\n";
  }
}

void AddSteps(std::ostream& text, std::string_view list, std::span<const route::StepItem> steps) {
  std::vector<std::string_view> items;
  for (const route::StepItem& step : steps) items.push_back(step.text);
  AddItems(text, list.empty() ? "--steps" : "--steps, " + std::string(list), route::kStepListLabel,
           items);
}

// The words of the option that picks one of the window's radio buttons.
void AddNamed(std::ostream& text, std::string_view option, std::span<const std::string_view> names,
              std::span<const std::string_view> buttons) {
  text << "  " << option << ":\n";
  for (std::size_t i = 0; i < names.size(); ++i) {
    text << "    " << std::left << std::setw(15) << names[i] << "«" << buttons[i] << "»\n";
  }
}

void AddKind(std::ostream& text, std::string_view kind, std::string_view name,
             std::string_view length, std::string_view size, std::string_view tolerance,
             std::string_view size_label, std::string_view tolerance_label) {
  text << "\n"
       << kind << " «" << name << "», defaults --length " << length << " --size " << size
       << " --tolerance " << tolerance << "\n"
       << "  --size «" << size_label << "», --tolerance «" << tolerance_label << "»\n";
}

}  // namespace

std::string HelpText() {
  std::ostringstream text;
  text << Usage() << "\nall kinds\n";
  AddItems(text, "--allowance", route::kAllowanceKindCaption, route::kAllowanceKinds);
  AddItems(text, "--fixing", route::kFixingMethodCaption, route::kFixingMethods);

  AddKind(text, "rolled", rolled::kKindName, rolled::kDefaultLength, rolled::kDefaultSize,
          rolled::kDefaultTolerance, rolled::kSizeLabel, rolled::kToleranceLabel);
  AddNamed(text, "--rolling", kRollingNames, rolled::kRollingKinds);
  AddItems(text, "--accuracy, sectional", rolled::kAccuracyCaption, rolled::kSectionalAccuracies);
  AddItems(text, "--accuracy, cross-helical", rolled::kAccuracyCaption,
           rolled::kCrossHelicalAccuracies);
  AddItems(text, "--diameter-range, sectional", rolled::kDiameterLabel,
           rolled::kSectionalDiameters);
  AddItems(text, "--diameter-range, cross-helical", rolled::kDiameterLabel,
           rolled::kCrossHelicalDiameters);
  AddSteps(text, kRolledStepList, rolled::kSteps);

  AddKind(text, "forging", forging::kKindName, forging::kDefaultLength, forging::kDefaultSize,
          forging::kDefaultTolerance, forging::kSizeLabel, forging::kToleranceLabel);
  AddNamed(text, "--forging", kForgingNames, forging::kForgingKinds);
  AddItems(text, "--method, free forging", forging::kMethodCaption, forging::kMethods);
  AddItems(text, "--size-class, free forging", forging::kSizeClassLabel, forging::kSizeClasses);
  AddItems(text, "--mass-class, die forging", forging::kMassClassLabel, forging::kMassClasses);
  AddSteps(text, kForgingStepLists[0], forging::kFreeSteps);
  AddSteps(text, kForgingStepLists[1], forging::kDieSteps);

  AddKind(text, "casting", casting::kKindName, casting::kDefaultLength, casting::kDefaultSize,
          casting::kDefaultTolerance, casting::kSizeLabel, casting::kToleranceLabel);
  AddNamed(text, "--material", kMaterialNames, casting::kMaterials);
  AddItems(text, "--method", casting::kMethodCaption, casting::kMethods);
  AddItems(text, "--class, sand moulds only", casting::kClassCaption, casting::kClasses);
  AddItems(text, "--casting-range, sand moulds only", casting::kCastingRangeLabel,
           casting::kCastingRanges);
  for (std::size_t list = 0; list < casting::kStepLists.size(); ++list) {
    AddSteps(text, kCastingStepLists[list], casting::kStepLists[list]);
  }
  text << GostHelpText() << RouteHelpText() << PartHelpText();
  return text.str();
}

}  // namespace cli
