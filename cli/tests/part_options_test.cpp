// varelon-calc part: the whole part from the documents of its surfaces, its TSV beside each
// surface's own, the document it saves opened again, and the one line of each refusal.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/tests/in_process.h"
#include "document/document.h"
#include "document/gost_document.h"
#include "part/tests/part_testing.h"
#include "testing/csv_reader.h"
#include "testing/fresh_folder.h"

namespace cli {
namespace {

using in_process::Calc;

// Writes text byte for byte, replacing a file of that name. The name is relative, so the file
// lands in the current folder, which SetUp has already changed. The temporary stream closes at the
// end of the statement, so the file is complete when Save returns.
void Save(const std::string& name, const std::string& text) {
  std::ofstream(name, std::ios::binary) << text;
}

// In a folder of its own: the surfaces' documents and the die forging's.
class PartCommandTest : public ::testing::Test {
 protected:
  // Makes the test's folder, moves into it and only then saves the documents, because Save and the
  // arguments of the tests use bare file names.
  void SetUp() override {
    // A folder a process: ctest runs the tests side by side.
    folder_ =
        std::filesystem::path(::testing::TempDir()) / ("part_command_" + std::to_string(getpid()));
    // A process number can come round again, so a folder left by an earlier run is cleared first.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // Has to be read before the move below, or TearDown could not go back.
    before_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_);
    Save("shaft.varelon", document::Write(part::testing::Calculated(part::testing::Shaft())));
    Save("fshaft.varelon",
         document::Write(part::testing::Calculated(part::testing::ForgedShaft())));
    // The hole as a route of one's own.
    Save("hole.varelon", document::Write(part::testing::Calculated(part::testing::RouteHole())));
    // The forging is a document of another kind than the surfaces and has its own writer. --blank
    // gost7505: takes this kind only, which the ForgingFileOfAnotherKind case relies on.
    Save("forging.varelon", document::WriteGost(part::testing::Forging()));
    // Saved without a result and with «6x» where a number belongs: the file can be read, but its
    // calculation fails. That is how SurfaceFailsToCalculate gets status 1 rather than 2.
    Save("bad.varelon",
         document::Write(document::Document{part::testing::ForgedShaft("6x"), std::nullopt}));
  }
  // Leaves the folder before removing it, since some systems refuse to remove the current folder
  // and the next test needs a current folder that exists.
  void TearDown() override {
    std::filesystem::current_path(before_);
    std::filesystem::remove_all(folder_);
  }

  // A die forging's part of three surfaces: a rolled shaft, a hole and a shaft linked to it.
  static std::vector<std::string> ThreeSurfaces(std::vector<std::string> more = {}) {
    // Only the second and third surfaces carry link=, the name of a size of the forging, so the
    // first one's summary line has no forging columns. What a test passes in more goes after
    // these, so a further --surface there becomes the fourth surface.
    std::vector<std::string> args = {"part",
                                     "--name",
                                     "Вал",
                                     "--mass",
                                     "0,5",
                                     "--blank",
                                     "gost7505:forging.varelon",
                                     "--surface",
                                     "Ø50h7=shaft.varelon",
                                     "--surface",
                                     "Ø20H7 отв.=hole.varelon;link=Ø20 отв.",
                                     "--surface",
                                     "Ø60h8=fshaft.varelon;link=Ø60",
                                     "--separator",
                                     ","};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }

  // The test's own folder, current from SetUp to TearDown.
  std::filesystem::path folder_;
  // The folder that was current before the test.
  std::filesystem::path before_;
};

// The utilisation is the part's mass over the blank's: 0,5 / 0,620 = 0,806. An unlinked surface
// has six columns; a linked one has two more, the forging's size and that size with its
// deviations.
TEST_F(PartCommandTest, TsvHoldsTheSummaryThenEachSurfacesOwnTsvLines) {
  const auto run = Calc(ThreeSurfaces({"--tsv"}));
  EXPECT_EQ(run.status, 0) << run.err;
  std::string expected =
      "Масса заготовки, кг\t0,620\n"
      "КИМ\t0,806\n"
      "Ø50h7\t50\t25\t53,23\t4805\t3230\n"
      "Ø20H7 отв.\t20\t21\t17,5\t3779\t2500\t17,5\t17,5 +0,4 −0,8\n"
      "Ø60h8\t60\t30\t61,8\t3670\t1800\t63\t63 +0,9 −0,5\n";
  // The first element spells out std::pair because a list of bare braces gives the loop no type to
  // deduce; the others convert to it.
  for (const auto& [designation, file] : {std::pair{"Ø50h7", "shaft.varelon"},
                                          {"Ø20H7 отв.", "hole.varelon"},
                                          {"Ø60h8", "fshaft.varelon"}}) {
    // Expected text comes from the program itself: each document opened alone must print what the
    // part prints under that surface's heading. This run is given no --separator though the part's
    // run is, so the surface lines must be the same either way.
    const auto own = Calc({"--open", file, "--tsv"});
    ASSERT_EQ(own.status, 0) << own.err;
    expected += std::string("surface\t") + designation + "\n" + own.out;
  }
  // The whole output is compared, so the order counts too: the surfaces come as they were given.
  EXPECT_EQ(run.out, expected);
  // The hole's forging does not cover its analytic blank: one line on standard error.
  EXPECT_THAT(run.err,
              ::testing::HasSubstr(
                  "замечание: Поверхность «Ø20H7 отв.»: наибольший размер отверстия поковки «Ø20 "
                  "отв.» 17,9 мм (17,5 + 0,4) больше расчётного размера заготовки 17,58 мм"));
}

// The bar's mass follows from its diameter and length in millimetres: π/4 · 5,5² · 21 is about
// 498,9 cm³, which at 7,85 g/cm³ makes 3,917 kg, and 2,1 / 3,917 = 0,536.
TEST_F(PartCommandTest, ABarsMassAndUtilisation) {
  const auto run = Calc({"part", "--mass", "2,1", "--blank", "bar:55:210", "--surface",
                         "Ø50h7=shaft.varelon", "--separator", ",", "--tsv"});
  EXPECT_EQ(run.status, 0) << run.err;
  // Text before the first designation is the summary's head; the surface's own figures are left to
  // the test above.
  EXPECT_EQ(run.out.substr(0, run.out.find("Ø50h7")), "Масса заготовки, кг\t3,917\nКИМ\t0,536\n");
}

TEST_F(PartCommandTest, TheSavedPartOpensAgainAsItWasPrintedAndItsCsvReadsBack) {
  const auto saved = Calc(ThreeSurfaces({"--tsv", "--save", "вал.varelon", "--csv", "вал.csv"}));
  ASSERT_EQ(saved.status, 0) << saved.err;
  // Names no surface, blank or separator, so all of these have to come from the saved document.
  // The remark on standard error must be repeated as well.
  const auto opened = Calc({"--open", "вал.varelon", "--tsv"});
  EXPECT_EQ(opened.status, 0) << opened.err;
  EXPECT_EQ(opened.out, saved.out);
  EXPECT_EQ(opened.err, saved.err);
  std::ifstream in(route::testing::Utf8Path("вал.varelon"));
  const nlohmann::json root = nlohmann::json::parse(in);
  EXPECT_EQ(root["kind"], "part");
  EXPECT_EQ(root["surfaces"].size(), 3u);

  // Read as binary so that the byte order mark and the line ends arrive unchanged.
  std::ifstream csv_in(route::testing::Utf8Path("вал.csv"), std::ios::binary);
  const std::string csv((std::istreambuf_iterator<char>(csv_in)), {});
  EXPECT_TRUE(csv.starts_with("\xEF\xBB\xBF")) << csv;
  const auto records = report::testing::ReadCsv(csv, ';');
  // Record 0 opens the summary, record 3 heads the table and records 4 to 6 are the three
  // surfaces.
  ASSERT_EQ(records.size(), 7u);
  EXPECT_EQ(records[0], (std::vector<std::string>{"Масса заготовки, кг", "0,620"}));
  EXPECT_EQ(records[3][0], "Поверхность");
  // Here the unlinked surface is filled up with two empty fields to the table's eight, unlike its
  // TSV line, which simply ends earlier.
  EXPECT_EQ(records[4],
            (std::vector<std::string>{"Ø50h7", "50", "25", "53,23", "4805", "3230", "", ""}));
  EXPECT_EQ(records[6][7], "63 +0,9 −0,5");
}

// One refused command line. With whole set, args is the complete line; otherwise it is added to
// ThreeSurfaces. Status 2 stands for arguments or files that cannot be used, 1 for a surface whose
// calculation fails. The message includes its line end.
struct RefusalCase {
  const char* name;
  std::vector<std::string> args;  // after ThreeSurfaces' own, or the whole line
  bool whole;
  int status;
  const char* message;
};

// Found by GoogleTest through the argument's namespace; without it a failing case would be shown
// as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

// WithParamInterface adds only the parameter, since the fixture already derives from
// ::testing::Test.
class PartRefusalTest : public PartCommandTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PartRefusalTest, SaysInOneLineWhichOptionOrSurface) {
  const RefusalCase& c = GetParam();
  const auto run = Calc(c.whole ? c.args : ThreeSurfaces(c.args));
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, "");
  // Compares the first line with its line end. Were there no line end, npos + 1 would wrap to 0
  // and leave an empty string, which fails against every message.
  EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.message);
}

// Each message repeats the option as typed, except that a tab is shown as \t, which keeps the
// message on one line. The last argument turns a case's name into the test's name, so names must
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Refusals, PartRefusalTest,
    ::testing::Values(
        RefusalCase{"MissingFile",
                    {"--surface", "A=нет.varelon"},
                    false,
                    2,
                    "varelon-calc: --surface A=нет.varelon: No such file or directory\n"},
        RefusalCase{"SurfaceFailsToCalculate",
                    {"--surface", "Б=bad.varelon"},
                    false,
                    1,
                    "varelon-calc: --surface Б=bad.varelon: Поверхность «Б»: '6x' is not a valid "
                    "floating point value.\n"},
        RefusalCase{"LinkToANameTheForgingLacks",
                    {"--surface", "Ø70=fshaft.varelon;link=Ø70"},
                    false,
                    2,
                    "varelon-calc: --surface Ø70=fshaft.varelon;link=Ø70: Поверхность «Ø70», поле "
                    "«Размер поковки»: в поковке нет размера «Ø70».\n"},
        RefusalCase{"PartMassOfTheOtherSeparator",
                    {"part", "--mass", "2.1", "--blank", "bar:55:210", "--surface",
                     "Ø50h7=shaft.varelon", "--separator", ","},
                    true,
                    2,
                    "varelon-calc: --mass 2.1: Поле «Масса детали, кг»: «2.1» не является "
                    "числом.\n"},
        RefusalCase{"ForgingFileOfAnotherKind",
                    {"part", "--mass", "1", "--blank", "gost7505:shaft.varelon", "--surface",
                     "A=shaft.varelon"},
                    true,
                    2,
                    "varelon-calc: --blank gost7505:shaft.varelon: Значение «kind» должно быть "
                    "«gost7505».\n"},
        RefusalCase{"DrawingMassForABar",
                    {"part", "--mass", "1", "--blank", "bar:55:210", "--blank-mass", "2",
                     "--surface", "A=shaft.varelon"},
                    true,
                    2,
                    "varelon-calc: --blank-mass 2: a mass from the forging's drawing is for "
                    "--blank gost7505:FILE only\n"},
        RefusalCase{"NoSurface",
                    {"part", "--mass", "1", "--blank", "mass:2"},
                    true,
                    2,
                    "varelon-calc: part needs --surface DESIGNATION=FILE, given once for each "
                    "surface\n"},
        RefusalCase{"DesignationWithATab",
                    {"--surface", "A\tB=shaft.varelon"},
                    false,
                    2,
                    "varelon-calc: --surface A\\tB=shaft.varelon: Поверхность «A\\tB», поле "
                    "«Обозначение»: обозначение содержит управляющий символ (табуляцию, перевод "
                    "строки или другой), а оно пишется в одну строку.\n"},
        RefusalCase{"OneSurfaceTooMany",
                    [] {
                      // ThreeSurfaces already gives 3 surfaces and the loop adds 98, for s from 3
                      // to 100, which makes 101, one above the limit of 100.
                      std::vector<std::string> more;
                      for (int s = 3; s < 101; ++s) {
                        more.insert(more.end(), {"--surface", "A=shaft.varelon"});
                      }
                      return more;
                    }(),
                    false, 2,
                    "varelon-calc: --surface is given 101 times, and a part has at most 100 "
                    "surfaces\n"},
        RefusalCase{"Diagram",
                    {"--diagram", "x.svg"},
                    false,
                    2,
                    "varelon-calc: --diagram cannot be given with part: each surface's document "
                    "draws its own diagram\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace cli
