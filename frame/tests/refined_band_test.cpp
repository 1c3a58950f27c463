#include "frame/refined_band.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWidget>

#include "controls/tests/support/window_testing.h"

namespace frame {
namespace {

using controls::testing::Shown;

// The band on a bare client with a step list of four: what it reads is what was restored, by the
// item index of the ticked steps only, and every change that can move what lies below it or
// change what it reads is said by Changed.
TEST(RefinedBand, ReadsWhatItRestoresAndSaysEveryChange) {
  QWidget client;
  controls::CheckListBox list(&client, {"a", "b", "c", "d"});
  RefinedBand band(&client, {10, 10}, {10, 40}, /*with_surface=*/true);
  band.SetStepLists({&list});
  client.show();
  QSignalSpy changed(&band, &RefinedBand::Changed);
  EXPECT_EQ(band.Read(), route::Refined{});
  EXPECT_FALSE(Shown(band.Check));

  band.ShowCheck();
  EXPECT_FALSE(band.IsOpen()) << "shown, not ticked";
  EXPECT_FALSE(Shown(band.Steps));
  list.SetChecked(1, true);
  list.SetChecked(3, true);
  route::Refined refined;
  refined.on = true;
  refined.surface = route::Surface::kHole;
  refined.steps = {{1, {"250", "0,06"}}, {2, {"9", "9"}}, {3, {"16", ""}}};
  band.Restore(refined);
  EXPECT_TRUE(band.IsHole());
  EXPECT_TRUE(Shown(band.Steps));
  EXPECT_TRUE(Shown(band.Surface));
  ASSERT_EQ(band.Steps->rowCount(), 2);
  EXPECT_EQ(band.Steps->item(0, RefinedBand::kSetupErrorColumn)->text(), QStringLiteral("250"));
  EXPECT_EQ(band.Steps->item(1, RefinedBand::kRefinementColumn)->text(), QString());
  route::Refined ticked = refined;
  ticked.steps.erase(2);  // an unticked step's values are kept, not read
  EXPECT_EQ(band.Read(), ticked);

  const qsizetype before = changed.count();
  band.Steps->item(1, RefinedBand::kRefinementColumn)->setText(QStringLiteral("0,05"));
  EXPECT_EQ(changed.count(), before + 1) << "a value typed";
  EXPECT_EQ(band.Read().steps.at(3).refinement, "0,05");
  band.Surface->SetItemIndex(0);
  EXPECT_EQ(changed.count(), before + 2) << "the surface";
  band.Check->setChecked(false);
  EXPECT_EQ(changed.count(), before + 3) << "closed";
  EXPECT_FALSE(Shown(band.Steps));
  EXPECT_EQ(band.Read(), route::Refined{}) << "off, it reads as without the method";

  band.Check->setChecked(true);
  list.SetChecked(2, true);
  EXPECT_EQ(band.Read().steps.at(2).setup_error, "9") << "ticked again, its values are back";
  band.Reset();
  EXPECT_FALSE(Shown(band.Check));
  band.ShowCheck();
  band.Check->setChecked(true);
  EXPECT_EQ(band.Read().steps, (std::map<int, route::StepRefinement>{})) << "nothing typed";
}

}  // namespace
}  // namespace frame
