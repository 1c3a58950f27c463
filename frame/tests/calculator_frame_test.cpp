#include "frame/calculator_frame.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "controls/system_number_format.h"
#include "controls/tests/support/layout_testing.h"
#include "controls/tests/support/window_testing.h"

namespace frame {
namespace {

using controls::testing::ErrorBoxRecorder;
using controls::testing::Shown;

struct MainWindow : controls::Form {
  MainWindow() : controls::Form(QStringLiteral("Варелон v1.0")) {}
};

// A calculator window with a made-up calculation: it writes the titles, reads Edit1 the way the
// real ones do (so a bad text fails after the first cells are written), then writes one row per
// step and returns fixed totals.
class FakeWindow : public CalculatorFrame {
 public:
  explicit FakeWindow(const FrameLayout& layout) : CalculatorFrame(layout) {}

  using CalculatorFrame::EmptyTotals;
  using CalculatorFrame::SetInitialScroll;
  using CalculatorFrame::ShowPartInputs;

  // What the window's choice of blank would do.
  void ChooseBlank() {
    chosen = true;
    RG3->show();
    RG4->show();
    ShowPartInputs();
    EmptyTotals();
    Button2->show();
  }

  int steps = 2;
  bool chosen = false;
  route::PartInput part_seen;
  std::vector<std::string> log;

 protected:
  route::Result Calculate(route::RouteTable& table, const document::KindInput& input) override {
    const route::PartInput& part = document::PartOf(input);
    part_seen = part;
    table.SetCell(1, 0, "Rz, мкм");
    table.SetCell(0, 1, part.size);
    const route::Extended length = route::ParseNumber(part.length, part.format);
    for (int row = 2; row <= 1 + steps; ++row) {
      table.SetCell(0, row, "step " + std::to_string(row));
      table.SetCell(9, row, route::FormatNumber(length / row, part.format));
    }
    return {{"2430", "1460,5"}, 1 + steps};
  }

  void ResetControls() override {
    log.push_back(std::string("reset: main ") + (MainForm()->isHidden() ? "hidden" : "shown") +
                  ", window " + (isHidden() ? "hidden" : "shown") + ", Button2 " +
                  (Button2->isHidden() ? "hidden" : "shown"));
    chosen = false;
    CalculatorFrame::ResetControls();
  }

  // As a rolled-stock window without controls of its own.
  bool KindChosen() const override { return chosen; }
  document::KindInput GatherInput(const route::PartInput& part) const override {
    rolled::Input input;
    input.part = part;
    return input;
  }
  bool TakesKind(const document::KindInput& input) const override {
    return std::holds_alternative<rolled::Input>(input);
  }
  void RestoreInput(const document::KindInput&) override { ChooseBlank(); }
};

class CalculatorFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    controls::WatchSystemLocale(*qApp, [] { return QStringLiteral(","); });
    controls::CreateForm(main_);
    window_ = std::make_unique<FakeWindow>(kRolledFrame);
    // What the program does when the window leaves or closes.
    QObject::connect(window_.get(), &CalculatorFrame::MainMenuAsked, main_, &QWidget::show);
    QObject::connect(window_.get(), &DocumentForm::Closed, main_, &QWidget::show);
    window_->show();
  }
  void TearDown() override {
    window_.reset();
    delete main_;
    controls::WatchSystemLocale(*qApp);
  }

  void Calculate(int steps) {
    window_->steps = steps;
    QTest::mouseClick(window_->Button2, Qt::LeftButton);
  }

  // Which of the shared controls are shown, in one line for a readable failure.
  std::string SharedShown() const {
    const FakeWindow& w = *window_;
    const std::pair<const char*, const QWidget*> controls[] = {
        {"sg1", w.sg1},       {"Label3", w.Label3}, {"Label4", w.Label4},   {"Label9", w.Label9},
        {"Edit4", w.Edit4},   {"Edit5", w.Edit5},   {"Label6", w.Label6},   {"Edit1", w.Edit1},
        {"Label7", w.Label7}, {"Edit2", w.Edit2},   {"Label8", w.Label8},   {"Edit3", w.Edit3},
        {"RG3", w.RG3},       {"RG4", w.RG4},       {"Button1", w.Button1}, {"Button2", w.Button2},
    };
    std::string shown;
    for (const auto& [name, control] : controls) {
      if (Shown(control)) shown += std::string(shown.empty() ? "" : " ") + name;
    }
    return shown;
  }

  MainWindow* main_ = nullptr;
  std::unique_ptr<FakeWindow> window_;
};

TEST(CalculatorFrame, StartsWithOnlyMainMenuAndItsDefaultsAndItsMenuDoesNothing) {
  const struct {
    const FrameLayout& layout;
    const char* caption;
    const char* label7;
    const char* edits[3];
  } cases[] = {
      {kRolledFrame, "Прокат", "Min диаметр наиб. ступени, мм", {"100", "30", "100"}},
      {kForgingFrame, "Поковка", "Min  размер рассматрив-го сечения, мм", {"150", "100", "100"}},
      {kCastingFrame, "Отливка", "Min размер рассматриваемого сечения, мм", {"500", "100", "100"}},
  };
  for (const auto& c : cases) {
    FakeWindow window(c.layout);
    for (QAction* item : {window.Rz1, window.h1, window.z1, window.d1, window.d2}) item->trigger();
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(window.Label7->text(), QString::fromUtf8(c.label7));
    EXPECT_EQ(window.Edit1->text(), QString::fromUtf8(c.edits[0]));
    EXPECT_EQ(window.Edit2->text(), QString::fromUtf8(c.edits[1]));
    EXPECT_EQ(window.Edit3->text(), QString::fromUtf8(c.edits[2]));
    EXPECT_EQ(window.Edit4->text(), QString());
    EXPECT_EQ(window.Edit5->text(), QString());
    EXPECT_EQ(window.RG3->ItemIndex(), 0);
    EXPECT_EQ(window.RG4->ItemIndex(), 0);
    EXPECT_EQ(window.sg1->Table().StoredRows(), 0);
    for (QWidget* control : window.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      EXPECT_EQ(Shown(control), control == window.Button1) << control->metaObject()->className();
    }
  }
}

// With the substituted font and the Windows style each label ends before the control to its
// right, and no caption or item is cut, at the places and sizes the windows were drawn with.
TEST(CalculatorFrame, EveryTextFitsItsPlace) {
  for (const FrameLayout* layout : {&kRolledFrame, &kForgingFrame, &kCastingFrame}) {
    FakeWindow w(*layout);
    w.ChooseBlank();
    w.show();
    SCOPED_TRACE(layout->caption);
    const std::pair<const QLabel*, const QWidget*> label_before[] = {
        {w.Label6, w.Edit1}, {w.Label7, w.Edit2},  {w.Label8, w.Edit3},
        {w.Label9, w.Edit4}, {w.Label3, w.Label4},
    };
    for (const auto& [label, next] : label_before) {
      EXPECT_LT(label->geometry().right(), next->geometry().left()) << label->text().toStdString();
    }
    EXPECT_LE(w.Label4->geometry().right(), w.sg1->geometry().right());
    for (const QPushButton* button : {w.Button1, w.Button2}) {
      EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
    }
    for (const controls::RadioGroup* group : {w.RG3, w.RG4}) {
      controls::testing::ExpectTextsFit(group);
    }
  }
}

TEST_F(CalculatorFrameTest, ACalculationTakesItsTableAndShowsTheResults) {
  window_->ChooseBlank();
  EXPECT_EQ(SharedShown(), "Label6 Edit1 Label7 Edit2 Label8 Edit3 RG3 RG4 Button1 Button2");

  window_->Edit3->setText(QStringLiteral(" 30"));
  window_->RG3->SetItemIndex(1);
  window_->RG4->SetItemIndex(2);
  Calculate(2);
  // The calculation is handed the part as the frame's controls hold it.
  const route::PartInput& part = window_->part_seen;
  EXPECT_EQ(part.length, "100");
  EXPECT_EQ(part.size, "30");
  EXPECT_EQ(part.tolerance, " 30");
  EXPECT_EQ(part.allowance_kind, 1);
  EXPECT_EQ(part.fixing_method, 2);
  EXPECT_EQ(part.format.decimal_separator, ',');
  EXPECT_EQ(window_->sg1->DisplayText(1, 0), QString::fromUtf8("Rz, мкм"));
  EXPECT_EQ(window_->sg1->DisplayText(9, 3), QStringLiteral("33,3333333333333"));
  EXPECT_EQ(window_->Edit4->text(), QStringLiteral("2430"));
  EXPECT_EQ(window_->Edit5->text(), QStringLiteral("1460,5"));
  EXPECT_EQ(SharedShown(),
            "sg1 Label3 Label4 Label9 Edit4 Edit5 Label6 Edit1 Label7 Edit2 Label8 Edit3 RG3 RG4 "
            "Button1 Button2");
}

TEST_F(CalculatorFrameTest, AFailedCalculationShowsTheErrorAndChangesNothingElse) {
  window_->ChooseBlank();
  ErrorBoxRecorder recorder;
  window_->Edit1->setText(QString::fromUtf8("100 мм"));
  Calculate(2);
  EXPECT_EQ(window_->sg1->Table().StoredRows(), 0);
  EXPECT_EQ(SharedShown(), "Label6 Edit1 Label7 Edit2 Label8 Edit3 RG3 RG4 Button1 Button2")
      << "no results to show yet";

  window_->Edit1->setText(QStringLiteral("100"));
  Calculate(2);
  const route::RouteTable before = window_->sg1->Table();
  const std::string shown_before = SharedShown();
  window_->Edit1->setText(QStringLiteral("1.5"));  // a point where the separator is the comma
  window_->Edit2->setText(QStringLiteral("45"));   // would reach the stock row if kept
  Calculate(12);

  ASSERT_EQ(recorder.boxes().size(), 2u);
  EXPECT_EQ(recorder.boxes()[1].text, QStringLiteral("'1.5' is not a valid floating point value."));
  EXPECT_EQ(window_->sg1->Table(), before);
  EXPECT_EQ(window_->sg1->ShownRows(), 10);
  EXPECT_EQ(window_->Edit4->text(), QStringLiteral("2430"));
  EXPECT_EQ(SharedShown(), shown_before);
}

TEST_F(CalculatorFrameTest, TheGridGrowsForALongRouteAndShrinksBackForAShortOne) {
  window_->ChooseBlank();
  Calculate(13);
  EXPECT_EQ(window_->sg1->ShownRows(), 15);
  EXPECT_EQ(window_->sg1->DisplayText(0, 14), QStringLiteral("step 14"));
  Calculate(3);
  EXPECT_EQ(window_->sg1->ShownRows(), 10);
  EXPECT_EQ(window_->sg1->DisplayText(0, 14), QString());
}

TEST_F(CalculatorFrameTest, MainMenuReturnsAndResetsButKeepsTheEditsAndTheCells) {
  window_->ChooseBlank();
  Calculate(2);
  const route::RouteTable cells = window_->sg1->Table();
  QTest::keyClick(window_->Edit2, Qt::Key_Backspace);
  QTest::keyClicks(window_->Edit2, QStringLiteral("5"));
  window_->RG3->SetItemIndex(1);
  window_->RG4->SetItemIndex(2);

  QTest::mouseClick(window_->Button1, Qt::LeftButton);

  EXPECT_EQ(window_->log,
            (std::vector<std::string>{"reset: main shown, window hidden, Button2 shown"}));
  EXPECT_FALSE(main_->isHidden());
  EXPECT_TRUE(window_->isHidden());
  EXPECT_EQ(SharedShown(), "Button1");
  EXPECT_EQ(window_->RG3->ItemIndex(), 0);
  EXPECT_EQ(window_->RG4->ItemIndex(), 0);
  EXPECT_EQ(window_->Edit1->text(), QStringLiteral("100"));
  EXPECT_EQ(window_->Edit2->text(), QStringLiteral("35"));
  EXPECT_EQ(window_->Edit3->text(), QStringLiteral("100"));
  EXPECT_EQ(window_->Edit4->text(), QStringLiteral("2430"));
  EXPECT_EQ(window_->sg1->Table(), cells);
}

TEST_F(CalculatorFrameTest, ClosingTheWindowShowsTheMainWindowAgain) {
  main_->hide();
  window_->close();
  EXPECT_TRUE(window_->isHidden());
  EXPECT_FALSE(main_->isHidden());
}

TEST_F(CalculatorFrameTest, OpensScrolledDownAsFarAsItsContentAllows) {
  QScrollBar* scroll = window_->findChild<QScrollArea*>()->verticalScrollBar();
  window_->SetInitialScroll(192);
  window_->showNormal();
  window_->resize(800, 300);
  EXPECT_EQ(scroll->value(), 192);
  window_->resize(800, 450);
  EXPECT_GT(scroll->maximum(), 0);
  EXPECT_LT(scroll->maximum(), 192);
  EXPECT_EQ(scroll->value(), scroll->maximum());
  window_->resize(800, 700);
  EXPECT_EQ(scroll->value(), 0) << "the whole content fits: shown from the top";

  window_->resize(800, 300);
  scroll->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // the user scrolls
  const int users = scroll->value();
  window_->resize(800, 250);
  EXPECT_EQ(scroll->value(), users);
}

}  // namespace
}  // namespace frame
