// Renders the windows as a user sees them into PNG files, for looking at a change: the main
// window, each calculator with a long route, the casting window's frames, the chooser, the
// notice, the error box, the file menus open, a calculator window under the caption of its
// document, changed after its calculation, and the question about unsaved changes, the window of
// a die forging by GOST 7505-89, also with a document opened by the
// forging window; Qt's file dialog, print preview, print dialog and an edit's context menu. Not a
// test: it asserts nothing.
// With --readme it makes only the README's pictures (docs/images/): calculator.png, a calculator
// window with a computed route, and diagram.png, that calculation's allowance diagram.
// Usage: window_shots [--readme] DIRECTORY   (offscreen platform unless a QT_QPA_PLATFORM is set)
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenuBar>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionTitleBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string_view>
#include <vector>

#include "app/main_window.h"
#include "app/road_sign.h"
#include "app/tests/program_testing.h"
#include "controls/application.h"
#include "controls/error_box.h"
#include "controls/file_dialog.h"
#include "controls/print_preview.h"
#include "controls/system_number_format.h"
#include "files/whole_file.h"
#include "frame/diagram_window.h"
#include "frame/document_file.h"
#include "part/part_document.h"
#include "part/tests/part_testing.h"
#include "windows/casting/casting_window.h"
#include "windows/casting/class_chooser.h"
#include "windows/casting/not_made_notice.h"
#include "windows/forging/forging_window.h"
#include "windows/gost7505/gost7505_window.h"
#include "windows/own_route/own_route_window.h"
#include "windows/rolled/rolled_window.h"

namespace {

using program_testing::Click;
using program_testing::windows;

QString directory;

void Shoot(QWidget* window, const char* name) {
  window->show();
  QApplication::processEvents();
  const QString path = directory + "/" + name + ".png";
  window->grab().save(path, "PNG", 0);  // compressed the most: the README's pictures are kept
  std::printf("%s %dx%d\n", qPrintable(path), window->width(), window->height());
}

// A control alone, four times enlarged, to see its letters against its frame.
void ShootEnlarged(QWidget* control, const char* name) {
  const QPixmap pixmap = control->grab();
  const QString path = directory + "/" + name + ".png";
  pixmap.scaled(pixmap.size() * 4).save(path);
  std::printf("%s\n", qPrintable(path));
}

// The window with one of its menus open, the menu drawn where it drops down.
void ShootMenuOpen(QMainWindow* window, QMenu* menu, const char* name) {
  window->show();
  QApplication::processEvents();
  window->menuBar()->setActiveAction(menu->menuAction());
  QApplication::processEvents();
  QPixmap shot = window->grab();
  QPainter painter(&shot);
  painter.drawPixmap(window->mapFromGlobal(menu->pos()), menu->grab());
  painter.end();
  menu->hide();
  const QString path = directory + "/" + name + ".png";
  shot.save(path);
  std::printf("%s\n", qPrintable(path));
}

// The window under a caption bar as the style draws one, with its title: the offscreen platform
// draws no window frame of its own.
void ShootWithCaption(QWidget* window, const char* name) {
  window->show();
  QApplication::processEvents();
  const QPixmap content = window->grab();
  QStyleOptionTitleBar bar;
  bar.initFrom(window);
  bar.text = window->windowTitle();
  bar.icon = window->windowIcon();
  bar.titleBarState = Qt::WindowActive;
  bar.titleBarFlags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint;
  bar.subControls = QStyle::SC_All;
  bar.state |= QStyle::State_Active;
  const int height = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, window);
  bar.rect = QRect(0, 0, content.width(), height);
  QPixmap shot(content.width(), content.height() + height);
  QPainter painter(&shot);
  window->style()->drawComplexControl(QStyle::CC_TitleBar, &bar, &painter, window);
  painter.drawPixmap(0, height, content);
  painter.end();
  const QString path = directory + "/" + name + ".png";
  shot.save(path, "PNG", 0);
  std::printf("%s\n", qPrintable(path));
}

// The modal box the next step opens, shot as it is shown, then closed as Escape closes it.
void ShootNextModalBox(const char* name) {
  QTimer::singleShot(0, [name] {
    QWidget* box = QApplication::activeModalWidget();
    if (box == nullptr) return;
    Shoot(box, name);
    if (auto* dialog = qobject_cast<QDialog*>(box)) dialog->reject();
  });
}

void Route(controls::CheckListBox* list, int count) {
  std::vector<int> all;
  for (int i = 0; i < count; ++i) all.push_back(i);
  program_testing::ClickTicks(list, all);
}

// The README's pictures: the casting window with a computed route, its findings under the totals,
// and the route's allowance diagram from «Файл» → «Схема припусков…».
void ShootReadme() {
  program_testing::Open(windows().main->RB3);
  Click(windows().casting->RB1);
  Click(windows().casting->RG2->Item(2));
  program_testing::ClickTicks(windows().casting->CListB3, {0, 3, 6, 10, 16});
  program_testing::Calculate(windows().casting->Button2);
  // Just big enough that the whole of the window's content shows, without scroll bars.
  if (auto* area = windows().casting->findChild<QScrollArea*>()) {
    windows().casting->show();
    QApplication::processEvents();
    windows().casting->resize(windows().casting->size() + area->widget()->size() -
                              area->viewport()->size());
  }
  ShootWithCaption(windows().casting, "calculator");
  windows().casting->ShowDiagram();
  frame::DiagramWindow* diagram = windows().casting->DiagramView();
  diagram->resize(900, 560);
  ShootWithCaption(diagram, "diagram");
  diagram->close();
  Click(windows().casting->Button1);
}

// Qt's own dialogs and menus as the program shows them, their texts in Russian: the file dialog
// to open and to save, a calculation note in the print preview, the print dialog, an edit's
// context menu.
void ShootQtDialogs(frame::CalculatorFrame* calculated) {
  QTemporaryDir folder;
  QDir(folder.path()).mkdir(QString::fromUtf8("архив"));
  for (const char* name : {"вал-12.varelon", "втулка.varelon"}) {
    QFile file(folder.filePath(QString::fromUtf8(name)));
    if (file.open(QIODevice::WriteOnly)) file.write("{}");
  }
  const auto shoot_dialog = [calculated, &folder](QFileDialog::AcceptMode mode, const char* caption,
                                                  const char* name) {
    QFileDialog dialog(calculated, QString::fromUtf8(caption), folder.path(),
                       frame::DocumentFilter());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.show();
    QTest::qWait(300);  // the folder is listed by a thread of its own
    Shoot(&dialog, name);
  };
  shoot_dialog(QFileDialog::AcceptOpen, "Открыть", "qt-file-dialog-open");
  shoot_dialog(QFileDialog::AcceptSave, "Сохранить как", "qt-file-dialog-save");

  // The preview the window's «Печать…» opens, shown without waiting for it to close.
  controls::SetPrintPreviewHook([calculated](const controls::PaintPages& paint) {
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, calculated);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested,
                     [&paint](QPrinter* pages) { paint(*pages); });
    preview.resize(1000, 720);
    Shoot(&preview, "qt-print-preview");
    // The tool bar shows pictures; what it says is in the buttons' tips.
    for (const QAction* action : preview.findChildren<QAction*>()) {
      if (!action->toolTip().isEmpty()) std::printf("  %s\n", qPrintable(action->toolTip()));
    }
    QPrintDialog dialog(&printer, calculated);
    Shoot(&dialog, "qt-print-dialog");
  });
  calculated->Print1->trigger();
  controls::SetPrintPreviewHook({});

  const std::unique_ptr<QMenu> menu(calculated->Edit1->createStandardContextMenu());
  menu->adjustSize();
  const QString path = directory + "/qt-edit-context-menu.png";
  menu->grab().save(path);
  std::printf("%s\n", qPrintable(path));
}

// Every window worth a look, for checking a change.
void ShootAll() {
  Shoot(windows().main, "main");
  ShootMenuOpen(windows().main, windows().main->file1, "main-file-menu");

  // The file menu before a kind is chosen (nothing to save yet) and after; a saved calculation
  // under its document's caption.
  program_testing::Open(windows().main->RB1);
  windows().rolled->showNormal();
  windows().rolled->resize(900, 640);
  ShootMenuOpen(windows().rolled, windows().rolled->File1, "rolled-file-menu-no-kind");
  Click(windows().rolled->RB1);
  program_testing::ClickTicks(windows().rolled->CListB1, {0, 1, 12});
  program_testing::Calculate(windows().rolled->Button2);
  ShootMenuOpen(windows().rolled, windows().rolled->File1, "rolled-file-menu");
  const QString saved_to = directory + QString::fromUtf8("/вал-12");
  controls::SetFileDialogHook([&saved_to](const controls::FileQuestion&) { return saved_to; });
  windows().rolled->SaveAs1->trigger();
  controls::SetFileDialogHook({});
  ShootWithCaption(windows().rolled, "rolled-document-caption");
  // Changed after the calculation: «*» in the caption, the result marked; "Главное меню" asks.
  program_testing::TypeOver(windows().rolled->Edit1, QStringLiteral("250"));
  ShootWithCaption(windows().rolled, "rolled-document-changed");
  ShootNextModalBox("save-question");
  Click(windows().rolled->Button1);
  program_testing::TypeOver(windows().rolled->Edit1, QStringLiteral("100"));
  Click(windows().rolled->Button1);
  windows().rolled->setWindowState(Qt::WindowMaximized);

  program_testing::Open(windows().main->RB1);
  Click(windows().rolled->RB1);
  Route(windows().rolled->CListB1, 13);
  program_testing::Calculate(windows().rolled->Button2);
  Shoot(windows().rolled, "rolled-13-steps");
  Click(windows().rolled->Button1);

  program_testing::Open(windows().main->RB2);
  Click(windows().forging->RB1);
  Route(windows().forging->CListB1, windows().forging->CListB1->count());
  program_testing::Calculate(windows().forging->Button2);
  Shoot(windows().forging, "forging-free-all-steps");
  Click(windows().forging->Button1);
  // The refined method's worked example: die forging, mass class 1, steps 0, 2 and 9, a hole.
  program_testing::Open(windows().main->RB2);
  Click(windows().forging->RB2);
  program_testing::ChooseItem(windows().forging->CB2, 1);
  program_testing::ClickTicks(windows().forging->clistb2, {0, 2, 9});
  program_testing::TypeOver(windows().forging->Edit2, QStringLiteral("100,5"));
  Click(windows().forging->CheckRefined);
  Click(windows().forging->RGSurface->Item(1));
  const char* const refined_cells[][2] = {{"250", "0,06"}, {"16", "0,05"}};
  for (int row = 0; row < 2; ++row) {
    windows()
        .forging->RefinedSteps->item(row, frame::CalculatorFrame::kSetupErrorColumn)
        ->setText(QString::fromUtf8(refined_cells[row][0]));
    windows()
        .forging->RefinedSteps->item(row, frame::CalculatorFrame::kRefinementColumn)
        ->setText(QString::fromUtf8(refined_cells[row][1]));
  }
  program_testing::Calculate(windows().forging->Button2);
  Shoot(windows().forging, "forging-die-refined-hole");
  Click(windows().forging->Button1);

  program_testing::Open(windows().main->RB3);
  Click(windows().casting->RB1);
  Shoot(windows().casting, "casting-material-chosen");
  ShootEnlarged(windows().casting->RG2, "casting-RG2-enlarged");
  ShootEnlarged(windows().casting->RG4, "casting-RG4-enlarged");
  Click(windows().casting->RG2->Item(2));
  Route(windows().casting->CListB3, 17);
  program_testing::Calculate(windows().casting->Button2);
  Shoot(windows().casting, "casting-17-steps");
  // Scrolled to the bottom: the route's findings under the totals.
  if (auto* area = windows().casting->findChild<QScrollArea*>()) {
    area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
  }
  Shoot(windows().casting, "casting-17-steps-findings");
  // The refined method on the same route, for a hole, with ε and K_y on every step.
  Click(windows().casting->CheckRefined);
  Click(windows().casting->RGSurface->Item(1));
  for (int row = 0; row < windows().casting->RefinedSteps->rowCount(); ++row) {
    windows()
        .casting->RefinedSteps->item(row, frame::CalculatorFrame::kSetupErrorColumn)
        ->setText(QString::number(20 + 10 * row));
    windows()
        .casting->RefinedSteps->item(row, frame::CalculatorFrame::kRefinementColumn)
        ->setText(QStringLiteral("0,0") + QString::number(1 + row % 9));
  }
  program_testing::Calculate(windows().casting->Button2);
  Shoot(windows().casting, "casting-17-steps-refined-hole");
  // The band open and the result no longer fitting: the line between the band and the titles.
  program_testing::TypeOver(windows().casting->Edit1, QStringLiteral("520"));
  Shoot(windows().casting, "casting-17-steps-refined-changed");
  Click(windows().casting->CheckRefined);
  program_testing::Calculate(windows().casting->Button2);
  // Saved, left, and opened again from the main window: the long table, the totals and the
  // buttons below it in place, under the document's caption.
  const QString casting_file = directory + QString::fromUtf8("/отливка-17.varelon");
  controls::SetFileDialogHook(
      [&casting_file](const controls::FileQuestion&) { return casting_file; });
  windows().casting->SaveAs1->trigger();
  Click(windows().casting->Button1);
  windows().main->Open1->trigger();
  controls::SetFileDialogHook({});
  ShootWithCaption(windows().casting, "casting-17-steps-opened");
  windows().casting->resize(700, 500);
  Shoot(windows().casting, "casting-17-steps-small-window");
  windows().casting->Memo1Click();
  Shoot(windows().chooser, "chooser");
  windows().notice->ShowAndRaise();
  Shoot(windows().notice, "notice");

  // The die forging by GOST 7505-89: the standard's worked example at the window's default size,
  // and with the complexity found from a box.
  Gost7505Window& gost = *windows().gost7505;
  windows().main->Gost1->trigger();
  program_testing::TypeOver(gost.EditMass, QStringLiteral("0,62"));
  program_testing::TypeOver(gost.EditKr, QStringLiteral("1"));
  program_testing::ChooseItem(gost.ClassBox, 2);
  const char* const dimensions[][5] = {{"Ø60", "наружный", "60", "6,3", "6,3"},
                                       {"Ø34", "наружный", "34", "0,8", "0,8"},
                                       {"31", "толщина", "31", "6,3", "0,8"},
                                       {"21", "толщина", "21", "6,3", "6,3"}};
  for (int row = 0; row < 4; ++row) {
    if (row > 0) gost.AddDimension();
    for (int column = 0; column < 5; ++column) {
      gost.Dimensions->item(row, column)->setText(QString::fromUtf8(dimensions[row][column]));
    }
  }
  gost.Calculate();
  Shoot(&gost, "gost7505-worked-example");
  // A mass typed after the calculation: the result marked, «*» for the typed rows never saved.
  program_testing::TypeOver(gost.EditMass, QStringLiteral("0,7"));
  ShootWithCaption(&gost, "gost7505-changed");
  program_testing::TypeOver(gost.EditMass, QStringLiteral("0,62"));
  ShootMenuOpen(&gost, gost.File1, "gost7505-file-menu");
  // Saved, then opened by the forging window's «Открыть…»: the window alone, under the caption
  // of its document.
  const QTemporaryDir documents;
  const QString saved = documents.filePath(QStringLiteral("поковка.varelon"));
  controls::SetFileDialogHook([&saved](const controls::FileQuestion&) { return saved; });
  gost.SaveAs1->trigger();
  gost.hide();
  program_testing::Open(windows().main->RB2);
  windows().forging->Open1->trigger();
  controls::SetFileDialogHook({});
  ShootWithCaption(&gost, "gost7505-opened-from-forging");
  program_testing::ChooseItem(gost.ComplexityBox, Gost7505Window::kByFigure);
  program_testing::ChooseItem(gost.FigureBox, 1);
  for (QLineEdit* edit : gost.EditEnvelope) program_testing::TypeOver(edit, QStringLiteral("62"));
  gost.Calculate();
  Shoot(&gost, "gost7505-by-figure");
  ShootMenuOpen(windows().main, windows().main->file1, "main-file-menu-gost");

  // The whole part: a die forging's part of three surfaces, two linked to its dimensions, opened
  // from its document; then on a screen of 1366 × 768.
  {
    part::Part whole = part::testing::ForgingPart("60", "20");
    whole.surfaces.push_back({"Ø50h7", part::testing::Calculated(part::testing::Shaft()), ""});
    whole.fields.designation = "ВР.001.00.01";
    const QString file = documents.filePath(QStringLiteral("деталь.varelon"));
    files::WriteWhole(file.toStdString(), part::WritePart(whole));
    program_testing::OpenDocumentFile(file, windows().main);
    ShootWithCaption(windows().part, "part-forging");
    ShootMenuOpen(windows().part, windows().part->File1, "part-file-menu");
    windows().part->resize(1366, 728);
    Shoot(windows().part, "part-1366x768");
    // A bar chosen, its d not typed yet: the least diameter to take beside it.
    program_testing::ChooseItem(windows().part->BlankBox, 0);
    Shoot(windows().part, "part-bar-1366x768");
    // «Новый свой маршрут…»: the window of a route of one's own, new, for the part's surface.
    Click(windows().part->NewRouteButton);
    ShootWithCaption(windows().own_route, "own-route-new-for-part");
  }
  // A route of one's own: the die forging's refined route carried over from the forging window,
  // then typed over to a hole with ρ₀ in two parts and a size taken; at its size and on a screen
  // of 1366 × 768; its file menu and the diagram.
  OwnRouteWindow& own = *windows().own_route;
  program_testing::Open(windows().main->RB2);
  ForgingWindow& forging = *windows().forging;
  Click(forging.RB2);
  forging.CB2->SetItemIndex(1);
  forging.clistb2->SetChecked(0, true);
  forging.clistb2->SetChecked(2, true);
  forging.clistb2->SetChecked(9, true);
  forging.Edit2->setText(QStringLiteral("100,5"));
  forging.CheckRefined->setChecked(true);
  QApplication::processEvents();
  forging.RefinedSteps->item(0, frame::CalculatorFrame::kSetupErrorColumn)->setText("250");
  forging.RefinedSteps->item(0, frame::CalculatorFrame::kRefinementColumn)->setText("0,06");
  forging.RefinedSteps->item(1, frame::CalculatorFrame::kSetupErrorColumn)->setText("16");
  forging.RefinedSteps->item(1, frame::CalculatorFrame::kRefinementColumn)->setText("0,05");
  forging.Carry1->trigger();
  ShootWithCaption(&own, "own-route-carried-over");
  ShootMenuOpen(&forging, forging.File1, "forging-file-menu-carry-over");
  own.RGSurface->SetItemIndex(1);
  own.Rows->item(0, RouteRowsTable::kDeviation)->setText(QString());
  own.Rows->item(0, RouteRowsTable::kAccepted)->setText(QStringLiteral("98,4"));
  own.Rows->item(0, RouteRowsTable::kName)->setText(QStringLiteral("Штамповка"));
  own.AddComponent();
  own.Components->item(0, ComponentsTable::kName)->setText(QStringLiteral("ρ_см"));
  own.Components->item(0, ComponentsTable::kValue)->setText(QStringLiteral("250"));
  own.AddComponent();
  own.Components->item(1, ComponentsTable::kName)->setText(QStringLiteral("ρ_кор"));
  own.Components->item(1, ComponentsTable::kValue)->setText(QStringLiteral("100"));
  own.Rows->item(3, RouteRowsTable::kTolerance)->setText(QStringLiteral("IT7"));
  own.Calculate();
  Shoot(&own, "own-route-hole-components");
  ShootMenuOpen(&own, own.File1, "own-route-file-menu");
  own.resize(1366, 738);
  Shoot(&own, "own-route-1366x768");
  own.ShowDiagram();
  if (own.DiagramView() != nullptr) Shoot(own.DiagramView(), "own-route-diagram");
  ShootMenuOpen(windows().main, windows().main->file1, "main-file-menu-own-route");

  ShootQtDialogs(windows().casting);

  controls::ErrorBox box(QStringLiteral("Varelon"),
                         QStringLiteral("'пятьсот' is not a valid floating point value."));
  Shoot(&box, "error-box");
  // A message of tens of thousands of characters stays within the screen, wrapped, OK below it.
  QString long_message;
  for (int i = 0; i < 6000; ++i) long_message += QStringLiteral("'1234567' ");
  controls::ErrorBox long_box(QStringLiteral("Varelon"), long_message);
  Shoot(&long_box, "error-box-long");
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const bool readme = argc == 3 && std::string_view(argv[1]) == "--readme";
  if (argc != 2 && !readme) {
    std::fputs("usage: window_shots [--readme] DIRECTORY\n", stderr);
    return 2;
  }
  directory = QString::fromLocal8Bit(argv[argc - 1]);
  QDir().mkpath(directory);
  controls::SetUpApplication(app);
  QApplication::setWindowIcon(QIcon(QPixmap::fromImage(RoadWorksIcon(64))));
  controls::WatchSystemLocale(app, [] { return QStringLiteral(","); });
  program_testing::CreateWindows();
  if (readme) {
    ShootReadme();
  } else {
    ShootAll();
  }
  program_testing::DestroyWindows();
  return 0;
}
