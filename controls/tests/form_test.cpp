// Where a form opens: inside the screen's available area, over its owner when it has no place of
// its own.
#include "controls/form.h"

#include <gtest/gtest.h>

#include <QScreen>

namespace controls {
namespace {

class PlacedForm : public Form {
 public:
  PlacedForm(int left, int top, int width, int height) : Form(QStringLiteral("placed")) {
    SetBounds(left, top, width, height);
  }
};

class UnplacedForm : public Form {
 public:
  UnplacedForm(int width, int height) : Form(QStringLiteral("unplaced")) {
    SetOuterSize(width, height);
  }
};

QRect Area(const QWidget& form) { return form.screen()->availableGeometry(); }

TEST(Form, OpensInsideTheScreensAvailableArea) {
  const struct {
    const char* what;
    QRect bounds;
  } cases[] = {
      {"beyond the bottom right", {700, 720, 378, 231}},
      {"beyond the top left", {-200, -100, 378, 231}},
      {"inside already", {262, 224, 378, 231}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedForm form(c.bounds.left(), c.bounds.top(), c.bounds.width(), c.bounds.height());
    const QSize size = form.size();
    form.show();
    EXPECT_TRUE(Area(form).contains(form.frameGeometry()));
    EXPECT_EQ(form.size(), size) << "moved, not resized";
    if (c.bounds.left() == 262) {
      EXPECT_EQ(form.pos(), QPoint(262, 224)) << "left where it was";
    }
  }
}

TEST(Form, LargerThanTheAreaKeepsItsTopLeftCornerOnScreen) {
  PlacedForm form(300, 300, 2000, 1500);
  form.show();
  EXPECT_EQ(form.frameGeometry().topLeft(), Area(form).topLeft());
}

TEST(Form, WithoutAPlaceOfItsOwnOpensOverItsOwner) {
  PlacedForm owner(100, 150, 500, 400);
  owner.show();
  UnplacedForm chooser(310, 136);
  chooser.SetShownOver(&owner);
  chooser.show();
  EXPECT_EQ(chooser.frameGeometry().center(), owner.frameGeometry().center());

  // Once shown, it stays where it was, as a window the user moved does.
  chooser.hide();
  chooser.move(20, 30);
  chooser.show();
  EXPECT_EQ(chooser.pos(), QPoint(20, 30));
}

}  // namespace
}  // namespace controls
