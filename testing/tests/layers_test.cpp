// Keeps the folders' layers honest: every #include "…" of the project's own sources names a file
// of its own layer or a lower one, the Qt-free layers include no Qt header, and the folders of a
// layer marked "each apart" (the kinds, their windows) include none of one another's files.
// The ordered list of layers is read from docs/architecture.md, between its layer markers, so
// the document and this check cannot drift apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr char kBeginMarker[] = "<!-- layers: begin -->";
constexpr char kEndMarker[] = "<!-- layers: end -->";

struct Layer {
  int number = 0;
  std::vector<std::string> folders;  // "route/", "windows/rolled/"
  bool qt_free = false;
  bool apart = false;  // its folders include none of one another's files
};

struct LayerList {
  std::vector<Layer> layers;
  std::vector<std::string> outside;  // folder names outside the layers wherever they stand
  std::vector<std::string> errors;   // what is wrong with the list itself
};

// The words between backticks. The scanners here are written out by hand: std::regex trips
// g++ 12's maybe-uninitialized warning under the sanitizers, which -Werror makes a failed build.
std::vector<std::string> Backticked(const std::string& text) {
  std::vector<std::string> words;
  std::size_t at = 0;
  while (true) {
    const std::size_t open = text.find('`', at);
    if (open == std::string::npos) break;
    const std::size_t close = text.find('`', open + 1);
    if (close == std::string::npos) break;
    if (close > open + 1) words.push_back(text.substr(open + 1, close - open - 1));
    at = close + 1;
  }
  return words;
}

// A layer line "N. folders (tags): text": its number, the folders' part and the tags.
struct LayerLine {
  int number = 0;
  std::string folders;
  std::string tags;
};

std::optional<LayerLine> ReadLayerLine(const std::string& line) {
  std::size_t at = 0;
  while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
  if (at == 0 || at > 6 || at >= line.size() || line[at] != '.') return std::nullopt;
  const int number = std::stoi(line.substr(0, at));
  ++at;
  if (at >= line.size() || !std::isspace(static_cast<unsigned char>(line[at]))) return std::nullopt;
  while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
  const std::size_t open = line.find('(', at);
  if (open == std::string::npos) return std::nullopt;
  const std::size_t close = line.find(')', open + 1);
  if (close == std::string::npos || close + 1 >= line.size() || line[close + 1] != ':') {
    return std::nullopt;
  }
  return LayerLine{number, line.substr(at, open - at), line.substr(open + 1, close - open - 1)};
}

// An include line: '<' or '"' and the header's name, or nothing.
std::optional<std::pair<char, std::string>> ReadInclude(const std::string& line) {
  std::size_t at = line.find_first_not_of(" \t");
  if (at == std::string::npos || line[at] != '#') return std::nullopt;
  at = line.find_first_not_of(" \t", at + 1);
  if (at == std::string::npos || line.compare(at, 7, "include") != 0) return std::nullopt;
  at = line.find_first_not_of(" \t", at + 7);
  if (at == std::string::npos || (line[at] != '<' && line[at] != '"')) return std::nullopt;
  const char opening = line[at];
  const std::size_t close = line.find_first_of(">\"", at + 1);
  if (close == std::string::npos || close == at + 1) return std::nullopt;
  return std::pair{opening, line.substr(at + 1, close - at - 1)};
}

// The list: one line per layer, lowest first, "N. `folder/`, `folder/` (tags): what it holds",
// the tags "no Qt" and "each apart"; and a line "Outside the layers…: `tests/`, …".
LayerList ParseLayerList(const std::string& document) {
  LayerList list;
  const auto begin = document.find(kBeginMarker);
  const auto end = document.find(kEndMarker);
  if (begin == std::string::npos || end == std::string::npos || end < begin) {
    list.errors.push_back(std::string("the markers ") + kBeginMarker + " and " + kEndMarker +
                          " are missing");
    return list;
  }
  std::istringstream lines(document.substr(begin, end - begin));
  std::set<std::string> seen;
  std::string line;
  while (std::getline(lines, line)) {
    if (const auto read = ReadLayerLine(line)) {
      Layer layer;
      layer.number = read->number;
      layer.folders = Backticked(read->folders);
      const std::string& tags = read->tags;
      layer.qt_free = tags.find("no Qt") != std::string::npos;
      layer.apart = tags.find("each apart") != std::string::npos;
      if (layer.number != static_cast<int>(list.layers.size()) + 1) {
        list.errors.push_back("layer " + std::to_string(layer.number) + " is out of order");
      }
      if (layer.folders.empty()) {
        list.errors.push_back("layer " + std::to_string(layer.number) + " names no folder");
      }
      for (const auto& folder : layer.folders) {
        if (folder.empty() || folder.back() != '/' || !seen.insert(folder).second) {
          list.errors.push_back("layer " + std::to_string(layer.number) + ": `" + folder +
                                "` is no folder ending in / or stands twice");
        }
      }
      list.layers.push_back(layer);
    } else if (line.starts_with("Outside the layers")) {
      for (auto folder : Backticked(line)) {
        if (folder.ends_with('/')) folder.pop_back();
        list.outside.push_back(folder);
      }
    }
  }
  if (list.layers.empty()) list.errors.push_back("the list between the markers has no layer");
  return list;
}

// A file's place: the layer and the folder of it whose name begins the path (the longest such
// folder, so "windows/rolled/" is not "rolled/"), or nothing.
struct Place {
  const Layer* layer = nullptr;
  std::string folder;
};

std::optional<Place> PlaceOf(const LayerList& list, const std::string& path) {
  std::optional<Place> place;
  for (const auto& layer : list.layers) {
    for (const auto& folder : layer.folders) {
      if (path.starts_with(folder) && (!place || folder.size() > place->folder.size())) {
        place = Place{&layer, folder};
      }
    }
  }
  return place;
}

bool IsOutside(const LayerList& list, const std::string& path) {
  const fs::path parts(path);
  for (auto it = parts.begin(); it != parts.end() && std::next(it) != parts.end(); ++it) {
    if (std::ranges::find(list.outside, it->string()) != list.outside.end()) return true;
  }
  return false;
}

bool IsQtHeader(const std::string& header) {
  return header.starts_with('Q') || header.starts_with("qt") ||
         (header.starts_with('q') && header.ends_with(".h"));
}

// A source of the project: its path from the source folder ("report/note.cpp") and its lines.
struct Source {
  std::string path;
  std::vector<std::string> lines;
};

// Every rule a file breaks, as "path:line: rule".
std::vector<std::string> Violations(const LayerList& list, const std::vector<Source>& sources) {
  std::vector<std::string> found;
  for (const auto& source : sources) {
    if (IsOutside(list, source.path)) continue;
    const auto place = PlaceOf(list, source.path);
    if (!place) {
      found.push_back(source.path + ":1: lies in no layer of docs/architecture.md");
      continue;
    }
    const Layer& layer = *place->layer;
    for (std::size_t i = 0; i < source.lines.size(); ++i) {
      const auto include = ReadInclude(source.lines[i]);
      if (!include) continue;
      const std::string at = source.path + ":" + std::to_string(i + 1) + ": ";
      const std::string& header = include->second;
      if (include->first == '<') {
        if (layer.qt_free && IsQtHeader(header)) {
          found.push_back(at + "layer " + std::to_string(layer.number) + " (`" + place->folder +
                          "`) is Qt-free but includes the Qt header <" + header + ">");
        }
        continue;
      }
      const auto target = PlaceOf(list, header);
      if (IsOutside(list, header) || !target) {
        found.push_back(at + "includes \"" + header + "\", which lies in no layer");
        continue;
      }
      if (target->layer->number > layer.number) {
        found.push_back(at + "layer " + std::to_string(layer.number) + " (`" + place->folder +
                        "`) includes \"" + header + "\" of the higher layer " +
                        std::to_string(target->layer->number) + " (`" + target->folder + "`)");
      } else if (layer.apart && target->layer == place->layer && target->folder != place->folder) {
        found.push_back(at + "`" + place->folder + "` includes \"" + header + "\" of `" +
                        target->folder + "`, which it must keep apart from (layer " +
                        std::to_string(layer.number) + ")");
      }
    }
  }
  return found;
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every .cpp and .h under the source folder, build folders and hidden ones left out.
std::vector<Source> ProjectSources(const fs::path& root) {
  std::vector<Source> sources;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string name = it->path().filename().string();
    if (it->is_directory()) {
      if (name.starts_with('.') || name.starts_with("build")) it.disable_recursion_pending();
      continue;
    }
    const auto extension = it->path().extension();
    if (!it->is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
    Source source{fs::relative(it->path(), root).generic_string(), {}};
    std::istringstream text(ReadWhole(it->path()));
    for (std::string line; std::getline(text, line);) source.lines.push_back(line);
    sources.push_back(std::move(source));
  }
  std::ranges::sort(sources, {}, &Source::path);
  return sources;
}

// A small list and tree in which each rule is broken once, so the check is seen to catch each.
TEST(LayerCheck, NamesTheFileTheLineAndTheRule) {
  const auto list = ParseLayerList(std::string(kBeginMarker) + R"(
1. `base/` (no Qt): the lowest
2. `one/`, `two/` (no Qt, each apart): the kinds
3. `gui/` (QtGui): painted
4. `win/one/`, `win/two/` (each apart): the windows
Outside the layers, wherever they stand: `tests/`, `testing/`.
)" + kEndMarker);
  ASSERT_TRUE(list.errors.empty()) << list.errors.front();
  const std::vector<Source> sources = {
      {"base/a.h", {"#include <vector>", "#include \"one/x.h\""}},
      {"one/x.cpp", {"#include \"base/a.h\"", "  #  include \"two/y.h\""}},
      {"two/y.h", {"#pragma once", "#include <QString>"}},
      {"gui/p.cpp", {"#include <QPainter>", "#include \"one/x.h\"", "#include \"two/y.h\""}},
      {"win/one/w.cpp", {"#include \"gui/p.h\"", "#include \"win/two/w.h\""}},
      {"win/two/w.h", {"#include \"one/x.h\"", "#include \"testing/helper.h\""}},
      {"one/tests/x_test.cpp", {"#include \"win/one/w.h\"", "#include <QTest>"}},
      {"stray/z.cpp", {"#include \"base/a.h\""}},
  };
  const std::vector<std::string> expected = {
      "base/a.h:2: layer 1 (`base/`) includes \"one/x.h\" of the higher layer 2 (`one/`)",
      "one/x.cpp:2: `one/` includes \"two/y.h\" of `two/`, which it must keep apart from "
      "(layer 2)",
      "two/y.h:2: layer 2 (`two/`) is Qt-free but includes the Qt header <QString>",
      "win/one/w.cpp:2: `win/one/` includes \"win/two/w.h\" of `win/two/`, which it must keep "
      "apart from (layer 4)",
      "win/two/w.h:2: includes \"testing/helper.h\", which lies in no layer",
      "stray/z.cpp:1: lies in no layer of docs/architecture.md",
  };
  EXPECT_EQ(Violations(list, sources), expected);
}

TEST(LayerCheck, RefusesAListOutOfOrderOrWithoutMarkers) {
  EXPECT_FALSE(ParseLayerList("1. `a/` (no Qt): a").errors.empty());
  const auto list = ParseLayerList(std::string(kBeginMarker) +
                                   "\n1. `a/` (no Qt): a\n3. `b/`, `a/` (Qt): b\n" + kEndMarker);
  EXPECT_EQ(list.errors, (std::vector<std::string>{"layer 3 is out of order",
                                                   "layer 3: `a/` is no folder ending in / "
                                                   "or stands twice"}));
}

// The project itself: every rule, every source, the list as docs/architecture.md writes it.
TEST(Layers, EveryIncludeKeepsToTheLayersOfTheArchitectureNote) {
  const fs::path root = VARELON_SOURCE_DIR;
  const auto list = ParseLayerList(ReadWhole(root / "docs" / "architecture.md"));
  for (const auto& error : list.errors) ADD_FAILURE() << "docs/architecture.md: " << error;
  ASSERT_TRUE(list.errors.empty());
  const auto sources = ProjectSources(root);
  ASSERT_TRUE(std::ranges::any_of(
      sources, [](const Source& source) { return source.path == "route/number_text.h"; }))
      << "the sources were not found under " << root;
  std::string broken;
  for (const auto& violation : Violations(list, sources)) broken += violation + "\n";
  if (!broken.empty()) {
    ADD_FAILURE() << "Every file includes only from its own layer or a lower one, as the list in "
                     "docs/architecture.md orders them:\n"
                  << broken;
  }
}

}  // namespace
