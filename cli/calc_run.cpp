#include "calc_run.h"

#include "calc_options.h"
#include "help_text.h"
#include "number_text.h"
#include "table_output.h"

namespace cli {
namespace {

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

// The status of a run that wrote everything it had to `out`: done when it has all arrived.
int Delivered(std::ostream& out, std::ostream& err) {
  if (out.flush()) return kExitDone;
  err << kWriteFailedMessage;
  return kExitWriteFailed;
}

}  // namespace

int RunCalc(std::span<const std::string> args, char default_separator, std::ostream& out,
            std::ostream& err) {
  Options options;
  try {
    options = ParseOptions(args, default_separator);
  } catch (const UsageError& e) {
    err << "varelon-calc: " << e.what() << "\nSee varelon-calc --help.\n";
    return kExitUsage;
  }
  if (options.help) {
    out << HelpText();
    return Delivered(out, err);
  }

  route::RouteTable table;
  route::Result result;
  try {
    result = std::visit(Overloaded{
                            [&](casting::Input& in) {
                              // The notice window's text, at the moment the casting calculation
                              // reports it.
                              in.on_not_made = [&err] {
                                for (std::string_view line : casting::kNotMadeNotice)
                                  err << line << '\n';
                              };
                              return casting::Calculate(in, table);
                            },
                            [&](auto& in) { return Calculate(in, table); },
                        },
                        options.input);
  } catch (const route::CalcError& e) {
    err << route::ErrorBoxText(e.what()) << '\n';
    return kExitCalculationError;
  }
  if (options.tsv) {
    WriteTsv(table, result.final_row, result.totals, out);
  } else {
    WriteTable(table, result.final_row, result.totals, out);
  }
  return Delivered(out, err);
}

}  // namespace cli
