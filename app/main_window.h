#pragma once

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "controls/form.h"

// The main window: the user chooses how the blank is made and opens its calculator window; the
// menu opens a saved calculation, the window of a die forging by GOST 7505-89, that of a route of
// one's own, the help and about windows and ends the program. The other
// windows are the program's: the main window asks for them through its signals.
class MainWindow : public controls::Form {
  Q_OBJECT

 public:
  MainWindow();

  void Button1Click();
  void Open1Click();
  void Gost1Click();
  void Part1Click();
  void OwnRoute1Click();
  void Exit1Click();
  void N1Click();
  void N2Click();

  QLabel* Label1;
  QRadioButton* RB1;
  QRadioButton* RB2;
  QRadioButton* RB3;
  QPushButton* Button1;
  QMenuBar* MainMenu1;
  QMenu* file1;
  QAction* Open1;
  QAction* Gost1;
  QAction* Part1;
  QAction* OwnRoute1;
  QAction* Exit1;
  QMenu* Help1;
  QAction* N1;
  QAction* N2;

 protected:
  // Enter (the main keyboard's or the keypad's) presses «OK», whichever of the window's controls
  // has the focus; the radio buttons keep their own keys (the arrows, Space).
  void keyPressEvent(QKeyEvent* event) override;

 signals:
  // Sent first by every handler that needs the other windows: the program makes those not made
  // yet (they follow the main window's first paint, or come now if a click comes first).
  void WindowsNeeded();
  // "OK" with the blank chosen (0 rolled stock, 1 forging, 2 casting), the main window hidden:
  // that calculator window is to be shown, the other two hidden.
  void CalculatorChosen(int blank);
  // "Открыть…": a document is to be asked for and opened.
  void OpenAsked();
  // «Поковка по ГОСТ 7505-89…»: that window is to be shown.
  void Gost7505Asked();
  // «Деталь…»: the window of the whole part.
  void PartAsked();
  // «Свой маршрут…»: the window of a route of one's own is to be shown.
  void OwnRouteAsked();
  // "Справка" and "О программе": the help or the about window is to be shown.
  void HelpAsked();
  void AboutAsked();
};
