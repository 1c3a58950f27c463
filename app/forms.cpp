#include "forms.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"

namespace {

template <class T>
void Create(T*& form) {
  if (form == nullptr) controls::CreateForm(form);
}

template <class T>
void Destroy(T*& form) {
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
