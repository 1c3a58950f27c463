#pragma once

#include <QGuiApplication>
#include <memory>
#include <string>

#include "document.h"

namespace cli {

// Paints the calculation note of a calculated document as PDF bytes, dated today and headed
// with `name`, with QtGui on the offscreen platform. The application object it needs is made
// the first time a note is asked for, and lives as long as the painter. Throws std::exception
// with the reason it cannot.
class NotePainter {
 public:
  NotePainter() = default;
  NotePainter(const NotePainter&) = delete;
  NotePainter& operator=(const NotePainter&) = delete;

  std::string operator()(const document::Document& doc, const std::string& name);

 private:
  int argc_ = 1;
  char program_[13] = "varelon-calc";
  char* argv_[2] = {program_, nullptr};
  std::unique_ptr<QGuiApplication> app_;
};

}  // namespace cli
