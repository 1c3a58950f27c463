// varelon-note: paints the calculation note of a calculated document as PDF: the route kinds'
// note, the pages of a die forging by GOST 7505-89 for a document of that kind, or the whole
// part's note in the drawing office's frame for a part, its inputs calculated again. varelon-calc
// runs it for --note, so that varelon-calc itself starts without Qt. It paints the allowance
// diagram for --diagram in the same way. Usage: varelon-note NAME < DOCUMENT > PDF   (NAME heads
// the note; "" for none)
//        varelon-note --diagram svg|png < DOCUMENT > FILE   (png|pdf on Windows)
// Exit status: 0 done, 1 the document, the note or the diagram refused (the reason on standard
// error), 2 wrong command line, 3 the output could not be written.
#include <QDate>
#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "cli/console.h"
#include "cli/note_runner.h"
#include "document/document.h"
#include "document/document_kind.h"
#include "document/gost_document.h"
#include "gost7505/gost7505_calculation.h"
#include "paint/diagram_paint.h"
#include "paint/headless_platform.h"
#include "paint/note_files.h"
#include "part/part_calculation.h"
#include "part/part_document.h"
#include "report/diagram.h"
#include "report/note.h"

namespace {

// Qt's own warnings (a runtime folder it would like, fonts it looks for) are not the user's
// business; standard error says only why a note was not made.
void QuietQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtFatalMsg) qt_message_output(type, context, message);
}

}  // namespace

int main(int argc, char** argv) {
  // The document in and the PDF or picture out as bytes (on Windows no CR is added).
  cli::UseConsole();
  // In UTF-8, as varelon-calc gives them (on Windows read as Unicode, the name a Cyrillic one).
  const std::vector<std::string> args = cli::CommandLineArguments(argc, argv);
  const std::optional<report::DiagramFormat> diagram =
      args.size() == 2 && args[0] == "--diagram" ? report::DiagramFormatOf("diagram." + args[1])
                                                 : std::nullopt;
  if (args.size() != 1 && !diagram) {
    std::cerr << cli::kNoteUsage;
    return 2;
  }
  std::string text;
  char buffer[1 << 16];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0;) {
    text.append(buffer, n);
    if (text.size() > document::kMaxDocumentBytes) break;  // the reader refuses it as too large
  }
  // The note is painted with QtGui; nothing is shown, so no display is needed.
  report::UseHeadlessPlatform();
  qInstallMessageHandler(QuietQtMessage);
  QGuiApplication app(argc, argv);
  QByteArray pdf;
  try {
    const std::string date =
        QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    if (diagram) {
      const report::Diagram drawn = report::MakeDiagram(document::Read(text));
      pdf = report::DiagramFile(drawn, *diagram, report::kDiagramFileWidth);
    } else if (part::IsPartDocument(text)) {
      const part::Part whole = part::ReadPart(text);
      pdf = report::PartNotePdf(report::MakePartNote(whole, part::Calculate(whole), date, args[0]));
    } else if (document::IsGostDocument(text)) {
      const gost7505::Input input = document::ReadGost(text).input;
      pdf = report::GostNotePdf(
          report::MakeGostNote(input, gost7505::Calculate(input), date, args[0]));
    } else {
      pdf = report::NotePdf(report::MakeNote(document::Read(text), date, args[0]));
    }
  } catch (const document::DocumentError& e) {
    std::cerr << document::AmongEveryKind(text, e.what()) << '\n';
    return 1;
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  if (std::fwrite(pdf.constData(), 1, static_cast<std::size_t>(pdf.size()), stdout) !=
          static_cast<std::size_t>(pdf.size()) ||
      std::fflush(stdout) != 0) {
    std::cerr << "the output could not be written\n";
    return 3;
  }
  return 0;
}
