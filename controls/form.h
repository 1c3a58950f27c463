#pragma once

#include <QMainWindow>
#include <QScrollArea>

namespace controls {

// A window of the program. Its controls sit on Client() at pixel positions. Closing a form
// through its title bar only hides it, so it keeps its state and can be shown again; closing the
// main form (the first one made by CreateForm) ends the program, whatever else is open.
class Form : public QMainWindow {
  Q_OBJECT

 public:
  explicit Form(const QString& caption);
  ~Form() override;

  QWidget* Client() const { return client_; }

  static Form* MainForm() { return main_form_; }

  // Shows the form without blocking the others, or brings it to the front when it is shown.
  void ShowAndRaise();

  // A form without a place of its own opens centred over `owner` the first time it is shown.
  void SetShownOver(const QWidget* owner) { owner_ = owner; }

 protected:
  // Places the window by its outer bounds (frame and caption included), as its layout was drawn.
  void SetBounds(int left, int top, int width, int height);
  void SetOuterSize(int width, int height);

  // Gives Client() a fixed size and lets the window scroll it when the window is smaller.
  QScrollArea* ScrollClient(int width, int height);
  // Lets the window scroll Client(), laid out by its layout, when the window is smaller than the
  // layout wants; Client() takes the window's size otherwise.
  QScrollArea* ScrollLaidOutClient();

  void closeEvent(QCloseEvent* event) override;
  // Every form is moved into the screen's available area as it is shown, when its place and
  // size would leave it there (a large scale factor, a small screen), and made smaller to fit it
  // when it is larger and may be.
  void showEvent(QShowEvent* event) override;

 private:
  template <class T>
  friend void CreateForm(T*& instance);

  // Client() in a scroll area, the window's central widget, which Tab does not stop at.
  QScrollArea* ScrollArea();

  QWidget* client_;
  const QWidget* owner_ = nullptr;
  bool placed_ = false;  // by its layout, or by its first showing
  static inline Form* main_form_ = nullptr;
};

// Makes a form, hidden, and stores it in its instance variable; the first form made becomes the
// main form.
template <class T>
void CreateForm(T*& instance) {
  instance = new T;
  if (Form::main_form_ == nullptr) Form::main_form_ = instance;
}

}  // namespace controls
