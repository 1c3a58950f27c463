/*
 * Makes and destroys the windows held in the pointers Form1 to Form8, where null means not made.
 * Creation skips a window that exists, so CreateForms() can follow CreateMainForm() or be called
 * again, and destruction sets each pointer back to null.
 */
#include "app/forms.h"

#include "app/about_window.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "casting/window/casting_window.h"
#include "casting/window/class_chooser.h"
#include "casting/window/not_made_notice.h"
#include "forging/window/forging_window.h"
#include "rolled/window/rolled_window.h"

namespace {

template <class T>
void Create(T*& form) {
  if (form == nullptr) controls::CreateForm(form);
}

template <class T>
void Destroy(T*& form) {
  // Deleting null does nothing, so a window that was never made needs no check here.
  delete form;
  form = nullptr;
}

}  // namespace

void CreateForms() {
  Create(Form1);
  Create(Form2);
  Create(Form3);
  Create(Form4);
  Create(Form5);
  Create(Form6);
  Create(Form7);
  Create(Form8);
}

void CreateMainForm() { Create(Form1); }

void DestroyForms() {
  Destroy(Form8);
  Destroy(Form7);
  Destroy(Form6);
  Destroy(Form5);
  Destroy(Form4);
  Destroy(Form3);
  Destroy(Form2);
  Destroy(Form1);
}
