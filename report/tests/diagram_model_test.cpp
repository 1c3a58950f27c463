// The allowance diagram as data: every cell of the route table in its own place, the surface and
// the allowance kind the calculation had, and a text too long for a label shortened while the
// note's table keeps it whole.
#include <gtest/gtest.h>

#include <string>

#include "report/diagram.h"
#include "report/note.h"
#include "report/tests/routes.h"
#include "route/route_steps.h"

namespace report {
namespace {

using testing::NamedDocument;

class DiagramModelOfRoute : public ::testing::TestWithParam<NamedDocument> {};

// Each stage holds its row's name, limit size, accepted size and tolerance, each allowance its
// row's maximum and minimum limit allowance, in that order.
TEST_P(DiagramModelOfRoute, EveryCellInItsPlace) {
  const document::Document& doc = GetParam().doc;
  const std::vector<route::RouteTable::Row>& rows = doc.result->rows;
  if (!HasDiagram(*doc.result)) {
    EXPECT_THROW(MakeDiagram(doc), NoteError);
    return;
  }
  const Diagram diagram = MakeDiagram(doc);
  ASSERT_EQ(diagram.stages.size(), rows.size() - route::kStockRow);
  ASSERT_EQ(diagram.allowances.size(), rows.size() - route::kFirstStepRow);
  for (std::size_t r = route::kStockRow; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    const DiagramStage& stage = diagram.stages[r - route::kStockRow];
    EXPECT_EQ(stage.name, rows[r][route::kName]);
    EXPECT_EQ(stage.limit, rows[r][route::kMaxSize]);
    EXPECT_EQ(stage.accepted, rows[r][route::kAcceptedSize]);
    EXPECT_EQ(stage.tolerance, rows[r][route::kTolerance]);
    if (r >= route::kFirstStepRow) {
      const DiagramAllowance& allowance = diagram.allowances[r - route::kFirstStepRow];
      EXPECT_EQ(allowance.max, rows[r][route::kMaxLimitAllowance]);
      EXPECT_EQ(allowance.min, rows[r][route::kMinLimitAllowance]);
    }
  }
  // The allowance kind is the part's: one-sided allowances are z, two-sided 2z.
  const bool two_sided = document::PartOf(doc.input).allowance_kind == 0;
  EXPECT_EQ(diagram.two_sided, two_sided);
  EXPECT_EQ(diagram.max_symbol, two_sided ? "2z(max)" : "z(max)");
  EXPECT_EQ(diagram.min_symbol, two_sided ? "2z(min)" : "z(min)");
  EXPECT_EQ(diagram.surface, DiagramSurface::kShaft);
}

INSTANTIATE_TEST_SUITE_P(Routes, DiagramModelOfRoute, ::testing::ValuesIn(testing::Routes()),
                         [](const auto& info) { return info.param.name; });

// A document knows a hole by what the refined method calculated, not by its inputs alone.
TEST(DiagramModel, AHoleCalculatedAsOneIsDrawnAsOne) {
  forging::Input in;
  in.forging = forging::Forging::kDie;
  in.mass_class = 1;
  in.die_steps = testing::Ticks(forging::kDieSteps.size(), {0, 2, 9});
  in.part = testing::Part("150", "100,5", "100", ',', 1, 0);
  in.part.refined.surface = route::Surface::kHole;
  for (const bool refined : {true, false}) {
    SCOPED_TRACE(refined);
    in.part.refined.on = refined;
    const document::Document doc = testing::Calculated(in);
    const DiagramSurface surface = refined ? DiagramSurface::kHole : DiagramSurface::kShaft;
    EXPECT_EQ(SurfaceOf(doc), surface);
    const Diagram diagram = MakeDiagram(doc);
    EXPECT_EQ(diagram.surface, surface);
    EXPECT_FALSE(diagram.two_sided);
  }
}

// `text` `times` over.
std::string Repeated(const std::string& text, int times) {
  std::string repeated;
  for (int i = 0; i < times; ++i) repeated += text;
  return repeated;
}

TEST(DiagramLabel, ShortensInTheMiddleByCharacters) {
  struct Case {
    std::string text;
    std::string label;
  };
  const std::vector<Case> cases = {
      {"", ""},
      {"85,4", "85,4"},
      {Repeated("4", 40), Repeated("4", 40)},
      {"Шлиф. тонк.        IT 5", "Шлиф. тонк.        IT 5"},
      {Repeated("4", 40) + "5", Repeated("4", 20) + "…" + Repeated("4", 18) + "5"},
      // A Cyrillic letter takes two bytes and counts as one character, never cut in half.
      {Repeated("Щ", 40), Repeated("Щ", 40)},
      {Repeated("Щ", 50), Repeated("Щ", 20) + "…" + Repeated("Щ", 19)},
      {"Ж" + Repeated("1", 39) + "Я", "Ж" + Repeated("1", 19) + "…" + Repeated("1", 18) + "Я"},
      {"85," + Repeated("4", 2'000'000) + "7",
       "85," + Repeated("4", 17) + "…" + Repeated("4", 18) + "7"},
  };
  for (const Case& c : cases) EXPECT_EQ(DiagramLabel(c.text), c.label) << c.text.substr(0, 60);
}

// A size too long for a label: the diagram shortens it, the note's table keeps it whole.
TEST(DiagramLabel, TheDiagramShortensALongSizeAndTheTableKeepsIt) {
  const std::string size = "85," + std::string(60, '4');
  const document::Document doc = testing::CastingOfSize(size);
  const route::RouteTable::Row& part = doc.result->rows.back();
  ASSERT_EQ(part[route::kAcceptedSize], size);
  const Diagram diagram = MakeDiagram(doc);
  EXPECT_EQ(diagram.stages.back().accepted, DiagramLabel(size));
  EXPECT_EQ(diagram.stages.back().accepted, "85," + Repeated("4", 17) + "…" + Repeated("4", 19));
  const Note note = MakeNote(doc, "16.12.2026");
  EXPECT_EQ(note.rows.back()[route::kAcceptedSize], size);
  ASSERT_TRUE(note.diagram);
  EXPECT_EQ(note.diagram->stages.back().accepted, DiagramLabel(size));
}

}  // namespace
}  // namespace report
