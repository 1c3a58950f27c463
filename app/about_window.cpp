#include "app/about_window.h"

#include "app/road_sign.h"
#include "controls/fonts.h"
#include "controls/keys.h"
#include "controls/placing.h"

using controls::Placed;

QString BuildEnvironment() {
  const QString qt = QStringLiteral("Qt %1").arg(QStringLiteral(QT_VERSION_STR));
  const QString cpp = QStringLiteral("C++%1").arg((__cplusplus / 100) % 100);
#if defined(__clang__)
  const QString compiler = QStringLiteral("Clang %1.%2").arg(__clang_major__).arg(__clang_minor__);
#elif defined(__GNUC__)
  const QString compiler = QStringLiteral("GCC %1.%2").arg(__GNUC__).arg(__GNUC_MINOR__);
#else
  const QString compiler;
#endif
  return QStringList{qt, cpp, compiler}.join(QLatin1Char('\n')).trimmed();
}

AboutWindow::AboutWindow() : controls::Form(QStringLiteral("?")) {
  SetBounds(226, 259, 440, 169);
  QWidget* client = Client();

  Image1 = Placed(new QLabel(client), 16, 48, 38, 38);
  Image1->setPixmap(RoadWorksSign());

  Memo1 = Placed(new controls::Memo(client, QStringLiteral("Варелон v1.0\n"
                                                           "\n"
                                                           "Расчёт припусков на механическую\n"
                                                           "обработку расчётно-аналитическим\n"
                                                           "методом для деталей из проката,\n"
                                                           "поковок и отливок.")),
                 80, 16, 289, 113);
  Memo1->SetFlat();
  Memo1->setFont(controls::SansSerif(10));
  Memo1->SetReadOnly();
  Memo1->setAccessibleName(QString::fromUtf8(kAboutTitle));
  Memo1->setFocus();  // the only tab stop: it has the focus when the window opens

  QFont label_font = controls::SansSerif(9);
  label_font.setUnderline(true);
  Label1 = controls::MakeLabel(client, BuildEnvironment(), 368, 18, label_font);
  QPalette red = Label1->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label1->setPalette(red);
  controls::CloseOnEscape(this);
}
