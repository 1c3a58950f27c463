// Every control that takes the keyboard focus has a name a screen reader can say: read through
// Qt's accessibility interfaces, as the accessibility bus reads them, a non-empty name that is not
// the control's own content (an edit's text, a combo box's item, a memo's text).

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <string>
#include <vector>

#include "app/about_window.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/tests/program_testing.h"
#include "casting/casting_data.h"
#include "controls/error_box.h"
#include "part/tests/part_testing.h"
#include "windows/casting/casting_window.h"
#include "windows/casting/class_chooser.h"
#include "windows/casting/not_made_notice.h"
#include "windows/forging/forging_window.h"
#include "windows/gost7505/gost7505_window.h"
#include "windows/own_route/own_route_window.h"
#include "windows/part/part_window.h"
#include "windows/rolled/rolled_window.h"

namespace {

using controls::testing::Click;
using controls::testing::ClickMemo;
using program_testing::Calculate;
using program_testing::ClickItem;
using program_testing::ClickTick;
using program_testing::windows;

// What the control shows as its own content, which is no name for it.
QString Content(const QWidget* control) {
  if (const auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
  if (const auto* box = qobject_cast<const QComboBox*>(control)) return box->currentText();
  if (const auto* memo = qobject_cast<const QPlainTextEdit*>(control)) return memo->toPlainText();
  return {};
}

std::string Describe(QAccessibleInterface* control) {
  const QWidget* widget = qobject_cast<const QWidget*>(control->object());
  return std::string(widget->metaObject()->className()) + " showing \"" +
         Content(widget).left(40).toStdString() + "\" named \"" +
         control->text(QAccessible::Name).toStdString() + "\"";
}

// The shown controls under `from` that take the focus and have no name of their own.
void CollectUnnamed(QAccessibleInterface* from, std::vector<std::string>& unnamed) {
  for (int i = 0; i < from->childCount(); ++i) {
    QAccessibleInterface* child = from->child(i);
    if (child == nullptr || child->state().invisible) continue;
    const auto* widget = qobject_cast<const QWidget*>(child->object());
    if (widget != nullptr && child->state().focusable) {
      const QString name = child->text(QAccessible::Name).trimmed();
      const QString content = Content(widget).trimmed();
      if (name.isEmpty() || name == content) {
        unnamed.push_back(Describe(child));
      }
    }
    CollectUnnamed(child, unnamed);
  }
}

std::vector<std::string> Unnamed(QWidget* window) {
  std::vector<std::string> unnamed;
  QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window);
  if (root == nullptr) return {"no accessible interface"};
  CollectUnnamed(root, unnamed);
  return unnamed;
}

// The names of the shown controls under `from` that take the focus.
void CollectNames(QAccessibleInterface* from, QStringList& names) {
  for (int i = 0; i < from->childCount(); ++i) {
    QAccessibleInterface* child = from->child(i);
    if (child == nullptr || child->state().invisible) continue;
    if (qobject_cast<const QWidget*>(child->object()) != nullptr && child->state().focusable) {
      names << child->text(QAccessible::Name);
    }
    CollectNames(child, names);
  }
}

// Every focusable control is named, and the walk met those named by the texts given (the labels
// beside them, the titles of what they open).
void ExpectAllNamed(QWidget* window, const QStringList& among, const std::string& what) {
  SCOPED_TRACE(what);
  EXPECT_EQ(Unnamed(window), std::vector<std::string>{});
  QStringList names;
  CollectNames(QAccessible::queryAccessibleInterface(window), names);
  for (const QString& name : among) {
    EXPECT_TRUE(names.contains(name))
        << name.toStdString() << " among " << names.join(" / ").left(2000).toStdString();
  }
}

// The names the part data, the step list and the grid have in every calculator window, and the
// two totals, each named apart.
QStringList FrameNames(const frame::CalculatorFrame* w, QLabel* step_label) {
  return {w->Label6->text(),
          w->Label7->text(),
          w->Label8->text(),
          step_label->text(),
          QStringLiteral("Таблица маршрута"),
          QStringLiteral("Сумма наибольших припусков"),
          QStringLiteral("Сумма наименьших припусков")};
}

class AccessibilityTest : public program_testing::ProgramTest {};

TEST_F(AccessibilityTest, TheSmallWindowsNameEveryControl) {
  MainWindow* main = windows().main;
  ExpectAllNamed(main, {main->RB1->text(), main->Button1->text()}, "main window");
  const std::pair<QWidget*, QString> tested_windows[] = {
      {windows().help, QStringLiteral("Справка")},
      {windows().about, QStringLiteral("О программе")},
      {windows().notice, QStringLiteral("Информация!")}};
  for (const auto& [window, text_name] : tested_windows) {
    window->show();
    ExpectAllNamed(window, {text_name}, window->windowTitle().toStdString());
  }
  // A short message reads as the box's text, a long one scrolls: both take the focus.
  for (const QString& message : {QStringLiteral("Файл не открыт."), QString(20000, u'ж')}) {
    controls::ErrorBox box(QStringLiteral("Varelon"), message);
    box.show();
    ExpectAllNamed(&box, {QStringLiteral("Varelon"), QStringLiteral("OK")}, "error box");
  }
}

TEST_F(AccessibilityTest, TheRolledWindowNamesEveryControl) {
  program_testing::Open(windows().main->RB1);
  RolledWindow* w = windows().rolled;
  ExpectAllNamed(w, {w->RB1->text(), w->RB2->text(), w->Button1->text()}, "no kind chosen");
  for (QAbstractButton* kind : {w->RB1, w->RB2}) {
    Click(kind);
    ClickTick(w->CListB1, 0);
    Calculate(w->Button2);
    ASSERT_TRUE(w->sg1->isVisible());
    QStringList names = FrameNames(w, w->Label5);
    names << w->Label2->text() << w->RG3->Item(1)->text() << w->RG4->Item(2)->text();
    ExpectAllNamed(w, names, kind->text().toStdString());
  }
}

TEST_F(AccessibilityTest, TheForgingWindowNamesEveryControl) {
  program_testing::Open(windows().main->RB2);
  ForgingWindow* w = windows().forging;
  ExpectAllNamed(w, {w->RB1->text(), w->RB2->text()}, "no kind chosen");
  for (QAbstractButton* kind : {w->RB1, w->RB2}) {
    Click(kind);
    ClickTick(kind == w->RB1 ? w->CListB1 : w->clistb2, 0);
    Calculate(w->Button2);
    ASSERT_TRUE(w->sg1->isVisible());
    QStringList names = FrameNames(w, w->Label5);
    names << (kind == w->RB1 ? w->Label2 : w->Label10)->text();
    ExpectAllNamed(w, names, kind->text().toStdString());
  }
}

TEST_F(AccessibilityTest, TheCastingWindowAndItsChooserNameEveryControl) {
  program_testing::Open(windows().main->RB3);
  CastingWindow* w = windows().casting;
  ExpectAllNamed(w, {w->RB1->text(), w->RB3->text()}, "no material chosen");
  Click(w->RB1);
  ClickTick(w->CListB1, 0);
  Calculate(w->Button2);
  ASSERT_TRUE(w->sg1->isVisible());
  // Every method, and under sand moulds every class, each showing its own step list.
  for (int method = 0; method < w->RG1->Count(); ++method) {
    ClickItem(w->RG1, method);
    const bool sand = method == casting::kSandMoulds;
    for (int accuracy_class = 0; accuracy_class < (sand ? w->RG2->Count() : 1); ++accuracy_class) {
      if (sand) ClickItem(w->RG2, accuracy_class);
      QStringList names = FrameNames(w, w->Label5);
      // The link is named by the window it opens.
      if (sand) names << w->Label2->text() << QStringLiteral("Выбор класса точности");
      ExpectAllNamed(
          w, names,
          "method " + std::to_string(method) + ", class " + std::to_string(accuracy_class));
    }
  }
  ClickItem(w->RG1, casting::kSandMoulds);
  ClickMemo(w->Memo1);
  ClassChooser* chooser = windows().chooser;
  ASSERT_TRUE(chooser->isVisible());
  // Each link by the class it chooses.
  ExpectAllNamed(chooser,
                 {QStringLiteral("Класс точности I"), QStringLiteral("Класс точности II"),
                  QStringLiteral("Класс точности III")},
                 "chooser");
}

// With each kind of blank, the surfaces' table and the results.
TEST_F(AccessibilityTest, ThePartWindowNamesEveryControl) {
  windows().main->Part1->trigger();
  PartWindow* w = windows().part;
  QStringList names;
  for (const QLabel* label : w->FieldLabels) names << label->text();
  names << w->LabelBlank->text() << QStringLiteral("Поверхности детали") << w->AddButton->text()
        << w->CalculateButton->text() << w->LabelMass->text() << w->LabelUtilisation->text();
  for (int kind = 0; kind < w->BlankBox->count(); ++kind) {
    program_testing::ChooseItem(w->BlankBox, kind);
    QStringList shown = names;
    if (kind != 0) shown << w->LabelBlankMass->text();
    if (kind == 0) shown << w->LabelDiameter->text() << w->LabelLength->text();
    if (kind == 1) shown << w->ForgingButton->text();
    ExpectAllNamed(w, shown, "blank " + std::to_string(kind));
  }
  // A surface's cells while they are typed into: the designation's edit, the link's list. The
  // table's interface offers its cells, not the editor over one: the editor is asked itself.
  w->AddSurface(part::testing::Calculated(part::testing::Shaft()));
  for (const int column : {PartWindow::kDesignation, PartWindow::kLink}) {
    w->Surfaces->setFocus();
    w->Surfaces->setCurrentCell(0, column);
    QTest::keyClick(w->Surfaces, Qt::Key_F2);
    QWidget* editor = nullptr;
    for (QWidget* child : w->Surfaces->viewport()->findChildren<QWidget*>()) {
      if (child->isVisible() &&
          (qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child)))
        editor = child;
    }
    ASSERT_NE(editor, nullptr) << column;
    EXPECT_EQ(QAccessible::queryAccessibleInterface(editor)->text(QAccessible::Name),
              w->Surfaces->horizontalHeaderItem(column)->text())
        << column;
    QTest::keyClick(editor, Qt::Key_Escape);
  }
}

// With the complexity chosen and found from each figure, before and after a calculation; the
// kind's drop-down list while a cell is edited.
TEST_F(AccessibilityTest, TheGost7505WindowNamesEveryControl) {
  windows().main->Gost1->trigger();
  Gost7505Window* w = windows().gost7505;
  const QStringList names = {w->LabelMass->text(),
                             w->LabelKr->text(),
                             w->LabelSteel->text(),
                             w->LabelClass->text(),
                             w->LabelComplexity->text(),
                             w->RoundCheck->text(),
                             QStringLiteral("Размеры детали"),
                             w->AddButton->text(),
                             w->CalculateButton->text(),
                             w->LabelIndex->text(),
                             QStringLiteral("Размеры поковки")};
  ExpectAllNamed(w, names, "complexity chosen");
  for (int figure = 0; figure < w->FigureBox->count(); ++figure) {
    program_testing::ChooseItem(w->ComplexityBox, Gost7505Window::kByFigure);
    program_testing::ChooseItem(w->FigureBox, figure);
    ExpectAllNamed(w, {w->LabelFigure->text(), QStringLiteral("Описывающая фигура L, мм")},
                   "figure " + std::to_string(figure));
  }
  program_testing::ChooseItem(w->ComplexityBox, 0);
  w->EditMass->setText(QStringLiteral("0,62"));
  w->EditKr->setText(QStringLiteral("1"));
  w->Dimensions->item(0, Gost7505Window::kSize)->setText(QStringLiteral("60"));
  w->Dimensions->item(0, Gost7505Window::kRa1)->setText(QStringLiteral("6,3"));
  controls::testing::ErrorBoxRecorder boxes;
  w->Calculate();
  ASSERT_EQ(boxes.boxes().size(), 0u);
  ASSERT_EQ(w->Results->rowCount(), 1);
  ExpectAllNamed(w, names, "with a result");
  w->Dimensions->setFocus();
  w->Dimensions->setCurrentCell(0, Gost7505Window::kKind);
  QTest::keyClick(w->Dimensions, Qt::Key_F2);
  // The table's interface offers its cells, not the editor over one: the editor is asked itself.
  const QComboBox* editor = nullptr;
  for (const QComboBox* box : w->Dimensions->findChildren<QComboBox*>()) {
    if (box->isVisible()) editor = box;
  }
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(QAccessible::queryAccessibleInterface(const_cast<QComboBox*>(editor))
                ->text(QAccessible::Name),
            QStringLiteral("Вид размера"));
}

// Before and after a calculation, each surface (the size's label follows it).
TEST_F(AccessibilityTest, TheOwnRouteWindowNamesEveryControl) {
  windows().main->OwnRoute1->trigger();
  OwnRouteWindow* w = windows().own_route;
  const QStringList names = {QStringLiteral("Min диаметр вала, мм"),
                             w->LabelRounding->text(),
                             QStringLiteral("Заготовка и переходы"),
                             QStringLiteral("Составляющие ρ₀"),
                             w->AddButton->text(),
                             w->UpButton->text(),
                             w->CalculateButton->text(),
                             QStringLiteral("Таблица маршрута"),
                             QStringLiteral("Сумма наибольших припусков"),
                             QStringLiteral("Сумма наименьших припусков")};
  ExpectAllNamed(w, names, "a new route");
  ClickItem(w->RGSurface, 1);
  ExpectAllNamed(w, {QStringLiteral("Max диаметр отверстия, мм")}, "a hole");
  own_route::Input route;
  route.part.size = "100,5";
  route.part.format.decimal_separator = ',';
  route.blank = {"Поковка", "160", "200", "", {{"ρ_см", "270"}}, "2200", ""};
  route.steps = {{"Точение", "100", "100", "870", "", "", "", ""}};
  controls::testing::ErrorBoxRecorder boxes;
  w->ShowRoute(route);
  ExpectAllNamed(w, names, "a route shown");
}

}  // namespace
