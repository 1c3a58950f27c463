#pragma once

#include <QDialog>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>
#include <functional>
#include <string_view>

namespace controls {

// The application's title, as error boxes carry it: the program file's name cut at its first dot,
// its first letter upper case and the rest lower case ("varelon" gives "Varelon").
QString ApplicationTitle(const QString& program_file_name);

// Shows an error the way the application shows every error: the message with the full-stop rule
// of route::ErrorBoxText, the application's title as caption, a stop icon and an OK button,
// modal. The message is UTF-8.
void ShowErrorBox(std::string_view message);

// What ShowErrorBox does with the caption and text it made. Tests put a recorder here so that no
// test ever waits on a modal box; an empty hook brings the modal box back. Returns the hook it
// replaces.
using ErrorBoxHook = std::function<void(const QString& caption, const QString& text)>;
ErrorBoxHook SetErrorBoxHook(ErrorBoxHook hook);

// The box ShowErrorBox shows, made without showing it. The message wraps at the box's width, at
// blanks where it can, and the box stays within the screen's work area whatever its length: a
// message taller than that scrolls, with OK below it. The user can select the message with the
// mouse. Ctrl+C copies the whole box as text, as the platform's message box does, unless part of
// the message is selected: then that part.
class ErrorBox : public QDialog {
  Q_OBJECT

 public:
  ErrorBox(const QString& caption, const QString& message, QWidget* parent = nullptr);

  QPlainTextEdit* Message() const { return message_; }
  QPushButton* OkButton() const { return ok_; }
  // The box as Ctrl+C copies it.
  QString Text() const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPlainTextEdit* message_;
  QPushButton* ok_;
};

}  // namespace controls
