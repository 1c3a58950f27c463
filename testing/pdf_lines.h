#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "testing/run_program.h"

// The straight lines a PDF page strokes, read back by poppler's pdftocairo (VARELON_PDFTOCAIRO,
// its path) as SVG, in mm from the paper's top left corner.
namespace report::testing {

struct Segment {
  double x1, y1, x2, y2;  // mm
  double width;           // the stroke's width, mm

  bool Horizontal() const { return y1 == y2; }
  bool Vertical() const { return x1 == x2; }
};

// Every straight stroke of page `page` (from 1): each "M x y L x y …" path with a stroke, a
// closed one ("Z") with its closing side. Curved paths (the glyphs are filled, not stroked) are
// left out. Coordinates are rounded to hundredths of a mm.
inline std::vector<Segment> PdfLines(const std::string& pdf, int page) {
  // Named by the test process: ctest runs tests of several binaries side by side.
  const std::string svg =
      ::testing::TempDir() + "pdf_lines_page_" + std::to_string(getpid()) + ".svg";
  const std::string n = std::to_string(page);
  const route::testing::Outcome run = route::testing::RunProgram(
      VARELON_PDFTOCAIRO, {"-svg", "-f", n, "-l", n, pdf, svg}, {"LANG=C.UTF-8"});
  EXPECT_EQ(run.status, 0) << run.err;
  std::ifstream file(svg);
  std::stringstream text;
  text << file.rdbuf();
  const std::string all = text.str();
  constexpr double kMmPerPoint = 25.4 / 72;
  const auto mm = [](double points) { return std::round(points * kMmPerPoint * 100) / 100; };
  // The text between `before` and the next `after` from `from`, or empty.
  const auto between = [&](std::size_t from, std::string_view before, char after) {
    const std::size_t start = all.find(before, from);
    if (start == std::string::npos) return std::string();
    const std::size_t begin = start + before.size();
    return all.substr(begin, all.find(after, begin) - begin);
  };
  std::vector<Segment> lines;
  constexpr std::string_view kStroked = "<path style=\"fill:none;stroke-width:";
  for (std::size_t at = all.find(kStroked); at != std::string::npos;
       at = all.find(kStroked, at + 1)) {
    const std::size_t end = all.find("/>", at);
    const std::string width_text = between(at, kStroked, ';');
    const std::string d = between(at, " d=\"", '"');
    std::istringstream matrix(between(at, "transform=\"matrix(", ')'));
    double m[6] = {};
    for (double& value : m) {
      matrix >> value;
      matrix.ignore(1, ',');
    }
    if (all.find(" d=\"", at) > end || d.find('C') != std::string::npos) continue;
    const double width = mm(std::stod(width_text) * m[0]);
    std::vector<std::pair<double, double>> points;
    std::istringstream path(d);
    std::string op;
    while (path >> op) {
      if (op == "Z") break;
      if (op != "M" && op != "L") break;
      if (op == "M" && !points.empty()) break;  // only the first subpath
      double x = 0;
      double y = 0;
      path >> x >> y;
      points.emplace_back(mm(x * m[0] + m[4]), mm(y * m[3] + m[5]));
    }
    if (d.find('Z') != std::string::npos && points.size() > 2) points.push_back(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) {
      if (points[i] == points[i - 1]) continue;
      lines.push_back(
          {points[i - 1].first, points[i - 1].second, points[i].first, points[i].second, width});
    }
  }
  return lines;
}

}  // namespace report::testing
