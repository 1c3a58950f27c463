#pragma once

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "controls/form.h"

// The main window: the user chooses how the blank is made and opens its calculator window; the
// menu opens a saved calculation, the help and about windows and ends the program.
class MainWindow : public controls::Form {
  Q_OBJECT

 public:
  MainWindow();

  void Button1Click();
  void Open1Click();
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
  QAction* Exit1;
  QMenu* Help1;
  QAction* N1;
  QAction* N2;
};

extern MainWindow* Form1;
