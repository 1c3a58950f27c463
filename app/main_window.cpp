#include "app/main_window.h"

#include "app/about_window.h"
#include "casting/casting_data.h"
#include "controls/fonts.h"
#include "controls/placing.h"
#include "forging/forging_data.h"
#include "frame/item_texts.h"
#include "report/gost7505_note.h"
#include "rolled/rolled_data.h"

using controls::Placed;

MainWindow::MainWindow() : controls::Form(QStringLiteral("Варелон v1.0")) {
  SetBounds(262, 224, 378, 231);
  QWidget* client = Client();

  Label1 = controls::MakeLabel(client, QStringLiteral("Введите способ получения заготовки:"), 56,
                               16, controls::SansSerifPixels(16));
  RB1 = Placed(new QRadioButton(frame::Text(rolled::kKindName), client), 88, 48, 113, 17);
  RB2 = Placed(new QRadioButton(frame::Text(forging::kKindName), client), 88, 72, 113, 17);
  RB3 = Placed(new QRadioButton(frame::Text(casting::kKindName), client), 88, 96, 113, 17);
  RB1->setChecked(true);
  Button1 = Placed(new QPushButton(QStringLiteral("OK"), client), 152, 136, 75, 25);
  Button1->setCursor(Qt::PointingHandCursor);
  connect(Button1, &QPushButton::clicked, this, &MainWindow::Button1Click);
  controls::SetTabOrder({RB1, RB2, RB3, Button1});

  MainMenu1 = menuBar();
  file1 = MainMenu1->addMenu(QStringLiteral("File"));
  Open1 = file1->addAction(QStringLiteral("Открыть…"), this, &MainWindow::Open1Click);
  Open1->setShortcut(QKeySequence::Open);
  Gost1 = file1->addAction(frame::Text(report::kGostTitle) + QStringLiteral("…"), this,
                           &MainWindow::Gost1Click);
  Part1 = file1->addAction(QStringLiteral("Деталь…"), this, &MainWindow::Part1Click);
  OwnRoute1 = file1->addAction(frame::Text(own_route::kKindName) + QStringLiteral("…"), this,
                               &MainWindow::OwnRoute1Click);
  Exit1 = file1->addAction(QStringLiteral("Exit"), this, &MainWindow::Exit1Click);
  Help1 = MainMenu1->addMenu(QStringLiteral("Help"));
  N1 = Help1->addAction(QStringLiteral("Справка"), this, &MainWindow::N1Click);
  N2 = Help1->addAction(QString::fromUtf8(kAboutTitle), this, &MainWindow::N2Click);
}

void MainWindow::Button1Click() {
  emit WindowsNeeded();
  const QRadioButton* const blanks[] = {RB1, RB2, RB3};
  for (int blank = 0; blank < 3; ++blank) {
    if (!blanks[blank]->isChecked()) continue;
    hide();
    emit CalculatorChosen(blank);
    return;
  }
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
  // A key the focused control leaves alone comes here: a radio button and «OK» leave Enter.
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
    Button1->click();
    return;
  }
  controls::Form::keyPressEvent(event);
}

void MainWindow::Open1Click() {
  emit WindowsNeeded();
  emit OpenAsked();
}

void MainWindow::Gost1Click() {
  emit WindowsNeeded();
  emit Gost7505Asked();
}

void MainWindow::Part1Click() {
  emit WindowsNeeded();
  emit PartAsked();
}

void MainWindow::OwnRoute1Click() {
  emit WindowsNeeded();
  emit OwnRouteAsked();
}

void MainWindow::Exit1Click() { close(); }

void MainWindow::N1Click() {
  emit WindowsNeeded();
  emit HelpAsked();
}

void MainWindow::N2Click() {
  emit WindowsNeeded();
  emit AboutAsked();
}
