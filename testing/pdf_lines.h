#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <regex>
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
  const std::string svg = ::testing::TempDir() + "pdf_lines_page.svg";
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
  const std::regex path_re(
      R"re(<path style="fill:none;stroke-width:([0-9.]+);[^"]*" d="([^"]*)" transform="matrix\(([-0-9.]+),0,0,([-0-9.]+),([-0-9.]+),([-0-9.]+)\)"/>)re");
  const std::regex point_re(R"re(([ML]) ([-0-9.]+) ([-0-9.]+))re");
  std::vector<Segment> lines;
  for (auto it = std::sregex_iterator(all.begin(), all.end(), path_re);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const std::string d = m[2];
    if (d.find('C') != std::string::npos) continue;
    const double sx = std::stod(m[3]);
    const double sy = std::stod(m[4]);
    const double tx = std::stod(m[5]);
    const double ty = std::stod(m[6]);
    const double width = mm(std::stod(m[1]) * sx);
    std::vector<std::pair<double, double>> points;
    for (auto p = std::sregex_iterator(d.begin(), d.end(), point_re); p != std::sregex_iterator();
         ++p) {
      if ((*p)[1] == "M" && !points.empty()) break;  // only the first subpath
      points.emplace_back(mm(std::stod((*p)[2]) * sx + tx), mm(std::stod((*p)[3]) * sy + ty));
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
