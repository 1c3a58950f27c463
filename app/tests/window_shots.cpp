// Renders the windows as a user sees them into PNG files, for looking at a change: the main
// window, each calculator with a long route, the casting window's frames, the chooser, the
// notice and the error box. Not a test: it asserts nothing.
// Usage: window_shots DIRECTORY   (offscreen platform unless a QT_QPA_PLATFORM is set)
#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <cstdio>
#include <vector>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit7.h"
#include "Unit8.h"
#include "application.h"
#include "forms.h"
#include "program_testing.h"
#include "system_number_format.h"

namespace {

using program_testing::Click;

QString directory;

void Shoot(QWidget* window, const char* name) {
  window->show();
  QApplication::processEvents();
  const QString path = directory + "/" + name + ".png";
  window->grab().save(path);
  std::printf("%s %dx%d\n", qPrintable(path), window->width(), window->height());
}

// A control alone, four times enlarged, to see its letters against its frame.
void ShootEnlarged(QWidget* control, const char* name) {
  const QPixmap pixmap = control->grab();
  const QString path = directory + "/" + name + ".png";
  pixmap.scaled(pixmap.size() * 4).save(path);
  std::printf("%s\n", qPrintable(path));
}

void Route(controls::CheckListBox* list, int count) {
  std::vector<int> all;
  for (int i = 0; i < count; ++i) all.push_back(i);
  program_testing::ClickTicks(list, all);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fputs("usage: window_shots DIRECTORY\n", stderr);
    return 2;
  }
  directory = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(directory);
  controls::SetUpApplication(app);
  controls::WatchSystemLocale(app, [] { return QStringLiteral(","); });
  CreateForms();
  Shoot(Form1, "main");

  program_testing::Open(Form1->RB1);
  Click(Form2->RB1);
  Route(Form2->CListB1, 13);
  program_testing::Calculate(Form2->Button2);
  Shoot(Form2, "rolled-13-steps");
  Click(Form2->Button1);

  program_testing::Open(Form1->RB2);
  Click(Form3->RB1);
  Route(Form3->CListB1, Form3->CListB1->count());
  program_testing::Calculate(Form3->Button2);
  Shoot(Form3, "forging-free-all-steps");
  Click(Form3->Button1);

  program_testing::Open(Form1->RB3);
  Click(Form4->RB1);
  Shoot(Form4, "casting-material-chosen");
  ShootEnlarged(Form4->RG2, "casting-RG2-enlarged");
  ShootEnlarged(Form4->RG4, "casting-RG4-enlarged");
  Click(Form4->RG2->Item(2));
  Route(Form4->CListB3, 17);
  program_testing::Calculate(Form4->Button2);
  Shoot(Form4, "casting-17-steps");
  Form4->resize(700, 500);
  Shoot(Form4, "casting-17-steps-small-window");
  Form4->Memo1Click();
  Shoot(Form7, "chooser");
  Form8->ShowAndRaise();
  Shoot(Form8, "notice");

  QMessageBox box(QMessageBox::Critical, QStringLiteral("Varelon"),
                  QStringLiteral("'пятьсот' is not a valid floating point value."),
                  QMessageBox::Ok);
  Shoot(&box, "error-box");
  DestroyForms();
  return 0;
}
