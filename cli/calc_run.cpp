#include "cli/calc_run.h"

#include <optional>
#include <stdexcept>

#include "cli/calc_options.h"
#include "cli/document_files.h"
#include "cli/gost_options.h"
#include "cli/gost_run.h"
#include "cli/help_text.h"
#include "cli/part_options.h"
#include "cli/part_run.h"
#include "cli/shown_text.h"
#include "cli/table_output.h"
#include "document/batch.h"
#include "document/carry_over.h"
#include "document/compute.h"
#include "document/document.h"
#include "document/document_kind.h"
#include "document/findings.h"
#include "files/whole_file.h"
#include "part/part_batch.h"
#include "report/csv.h"
#include "report/diagram.h"
#include "route/number_text.h"

namespace cli {
namespace {

// The input of the document in `file`; nullopt once the message is on `err`.
std::optional<KindInput> OpenDocument(const std::string& file, std::ostream& err) {
  std::string text;
  try {
    // One byte over the limit is enough for the reader to refuse the document as too large.
    text = ReadFileText(file, document::kMaxDocumentBytes);
    return document::Read(text).input;
  } catch (const FileError& e) {
    FileMessage(err, file, e.what());
  } catch (const document::DocumentError& e) {
    FileMessage(err, file, document::AmongEveryKind(text, e.what()));
  }
  return std::nullopt;
}

int RunBatch(const std::optional<std::string>& file, std::istream& in, std::ostream& out,
             std::ostream& err) {
  const std::string_view name = file ? std::string_view(*file) : kStandardInputName;
  try {
    if (file) {
      DescriptorReader reader(*file);
      std::istream file_in(&reader);
      document::RunBatch(file_in, out, 0, part::AppendAnswer);
    } else {
      document::RunBatch(in, out, 0, part::AppendAnswer);
    }
  } catch (const FileError& e) {
    // The answers to the lines read so far have gone out; the rest of the input is unread.
    out.flush();
    FileMessage(err, name, e.what());
    return kExitUsage;
  }
  return Delivered(out, err);
}

}  // namespace

void FileMessage(std::ostream& err, std::string_view file, std::string_view reason) {
  err << "varelon-calc: " << ShownFile(file) << ": " << reason << '\n';
}

int WriteOutput(const std::string& file, const std::function<std::string()>& make,
                std::ostream& err) {
  std::optional<std::string> reason;
  try {
    reason = files::WriteWhole(file, make());
  } catch (const std::exception& e) {  // the document or the note refused to be made
    reason = e.what();
  }
  if (!reason) return kExitDone;
  FileMessage(err, file, "not saved: " + *reason);
  return kExitWriteFailed;
}

void WriteIfGiven(const std::optional<std::string>& file, const std::function<std::string()>& make,
                  std::ostream& err, int& status) {
  if (file && WriteOutput(*file, make, err) != kExitDone) status = kExitWriteFailed;
}

std::string FileName(const std::string& path) { return std::string(files::NameOf(path)); }

bool RefusedWithoutPainter(const std::optional<std::string>& note_file,
                           const NotePdfMaker& make_note, std::ostream& err) {
  if (!note_file || make_note) return false;
  err << "varelon-calc: --note needs a painter of the note, which this one has not\n";
  return true;
}

int WrongCommandLine(std::ostream& err, const UsageError& error) {
  err << "varelon-calc: " << error.what() << '\n';
  return kExitUsage;
}

int PrintHelp(std::ostream& out, std::ostream& err) {
  out << HelpText();
  return Delivered(out, err);
}

int Delivered(std::ostream& out, std::ostream& err) {
  if (out.flush()) return kExitDone;
  err << kWriteFailedMessage;
  return kExitWriteFailed;
}

int RunCalc(std::span<const std::string> args, char default_separator, std::istream& in,
            std::ostream& out, std::ostream& err, const NotePdfMaker& make_note,
            const DiagramMaker& make_diagram) {
  if (NamesPart(args)) return RunPart(args, default_separator, out, err, make_note);
  if (NamesGost7505(args)) return RunGost(args, default_separator, out, err, make_note);
  int read_status = kExitDone;
  std::optional<Options> read =
      ReadOptions([&] { return ParseOptions(args, default_separator); }, out, err, read_status);
  if (!read) return read_status;
  Options& options = *read;
  if (options.mode == Mode::kBatch) return RunBatch(options.batch_file, in, out, err);
  if (options.mode == Mode::kOpen) {
    // A die forging by GOST 7505-89 and a part are documents of their own kinds, run by their
    // own commands.
    if (const std::optional<int> status = RunGostDocument(options, out, err, make_note)) {
      return *status;
    }
    if (const std::optional<int> status = RunPartDocument(options, out, err, make_note)) {
      return *status;
    }
  }
  if (RefusedWithoutPainter(options.note_file, make_note, err)) return kExitUsage;
  if (options.diagram_file && !make_diagram) {
    err << "varelon-calc: --diagram needs a painter of the diagram, which this one has not\n";
    return kExitUsage;
  }
  if (options.mode == Mode::kOpen) {
    std::optional<KindInput> opened = OpenDocument(options.open_file, err);
    if (!opened) return kExitUsage;
    options.input = std::move(*opened);
  }
  // A route of one's own is refused, naming the option (or the file) and its row and field,
  // before anything is computed.
  if (const auto* route = std::get_if<own_route::Input>(&options.input)) {
    try {
      own_route::CheckInput(*route);
    } catch (const own_route::Error& e) {
      if (options.mode == Mode::kOpen) {
        FileMessage(err, options.open_file, e.what());
      } else {
        err << "varelon-calc: " << RouteGivenOf(options.route_given, *route, e) << ": " << e.what()
            << '\n';
      }
      return kExitUsage;
    }
  }

  const document::Outcome outcome = document::Compute(options.input, [&err] {
    // The notice window's text, at the moment the casting calculation reports it.
    for (std::string_view line : casting::kNotMadeNotice) err << line << '\n';
  });
  if (!outcome.Completed()) {
    err << *outcome.error << '\n';
    return kExitCalculationError;
  }
  const route::RouteTable& table = outcome.table;
  const route::Result& result = outcome.result;
  // The route's findings go with the table, one line each; they change no exit status.
  const document::Document doc{options.input, outcome.Shown()};
  for (const std::string& finding : document::Findings(doc.input, *doc.result)) {
    err << kFindingPrefix << finding << '\n';
  }
  if (options.tsv) {
    WriteTsv(table, result.final_row, result.totals, out, outcome.refined);
  } else {
    WriteTable(table, result.final_row, result.totals, out, outcome.refined);
  }
  int status = Delivered(out, err);
  // The files are written even when the table did not arrive: each is another output.
  const char separator = document::PartOf(doc.input).format.decimal_separator;
  WriteIfGiven(
      options.save_file, [&] { return document::Write(doc); }, err, status);
  WriteIfGiven(
      options.save_route_file,
      [&] {
        // The kind carried over, with the result the route gives, which by the refined method
        // is the kind's own.
        const own_route::Input route = document::CarryOver(doc.input, *doc.result);
        const document::Outcome carried = document::Compute(route);
        if (!carried.Completed()) throw std::runtime_error(*carried.error);
        return document::Write({route, carried.Shown()});
      },
      err, status);
  WriteIfGiven(
      options.csv_file, [&] { return report::CsvText(*doc.result, separator); }, err, status);
  WriteIfGiven(
      options.note_file,
      [&] {
        // The note is headed by the document's name: the one opened, or the one saved.
        return make_note(document::Write(doc),
                         FileName(options.mode == Mode::kOpen ? options.open_file
                                                              : options.save_file.value_or("")));
      },
      err, status);
  WriteIfGiven(
      options.diagram_file,
      [&] {
        // Said here, in one line, rather than by the painter, whose refusal would come on a line of
        // its own before the one that names the file.
        if (!report::HasDiagram(*doc.result)) {
          throw std::runtime_error("the route has no step, so there is no diagram");
        }
        // The options have made sure the name ends in a format's suffix.
        return make_diagram(doc, *report::DiagramFormatOf(*options.diagram_file));
      },
      err, status);
  return status;
}

}  // namespace cli
