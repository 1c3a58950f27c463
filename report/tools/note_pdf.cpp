// note_pdf: writes the calculation note of one route as a PDF, for looking at it and for the
// report tests.
//
// Usage: note_pdf OUT.pdf [--date TEXT] [--name TEXT] [--csv OUT.csv] FILE.varelon
//        note_pdf OUT.pdf [--date TEXT] [--name TEXT] [--csv OUT.csv] KIND OPTIONS...
// A document's shown result is used as it is (a document without one is calculated first); KIND
// and OPTIONS are those of varelon-calc. Runs on the offscreen platform unless a QT_QPA_PLATFORM
// is set.
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "calc_options.h"
#include "compute.h"
#include "locale_separator.h"
#include "note.h"
#include "note_files.h"

namespace {

constexpr const char* kUsage =
    "Usage: note_pdf OUT.pdf [--date TEXT] [--name TEXT] [--csv OUT.csv] FILE.varelon\n"
    "       note_pdf OUT.pdf [--date TEXT] [--name TEXT] [--csv OUT.csv] KIND OPTIONS...\n";

document::Document Load(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0].ends_with(".varelon")) {
    std::ifstream file(args[0], std::ios::binary);
    if (!file) throw std::runtime_error("Файл «" + args[0] + "» не открывается.");
    std::stringstream text;
    text << file.rdbuf();
    document::Document doc = document::Read(text.str());
    if (doc.result) return doc;
    const document::Outcome outcome = document::Compute(doc);
    if (!outcome.Completed()) throw std::runtime_error(*outcome.error);
    doc.result = outcome.Shown();
    return doc;
  }
  const cli::Options options = cli::ParseOptions(args, route::EnvironmentSeparator(std::getenv));
  const document::Outcome outcome = document::Compute(options.input);
  if (!outcome.Completed()) throw std::runtime_error(*outcome.error);
  return document::Document{options.input, outcome.Shown()};
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0].starts_with("-")) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string out = args[0];
  std::string date = "01.01.2025";
  std::string name;
  std::string csv;
  std::vector<std::string> rest;
  for (std::size_t i = 1; i < args.size(); ++i) {
    const bool has_value = i + 1 < args.size();
    if (args[i] == "--date" && has_value) {
      date = args[++i];
    } else if (args[i] == "--name" && has_value) {
      name = args[++i];
    } else if (args[i] == "--csv" && has_value) {
      csv = args[++i];
    } else {
      rest.push_back(args[i]);
    }
  }
  try {
    const document::Document doc = Load(rest);
    const report::Note note = report::MakeNote(doc, date, name);
    QString error;
    if (!report::WriteNotePdf(note, QString::fromStdString(out), &error)) {
      std::cerr << error.toStdString() << "\n";
      return 3;
    }
    const char separator =
        std::visit([](const auto& in) { return in.part.format.decimal_separator; }, doc.input);
    if (!csv.empty() &&
        !report::WriteTableCsv(*doc.result, separator, QString::fromStdString(csv), &error)) {
      std::cerr << error.toStdString() << "\n";
      return 3;
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
