#include "forms.h"

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"
#include "Unit5.h"
#include "Unit6.h"
#include "Unit7.h"
#include "Unit8.h"

void CreateForms() {
  controls::CreateForm(Form1);
  controls::CreateForm(Form2);
  controls::CreateForm(Form3);
  controls::CreateForm(Form4);
  controls::CreateForm(Form5);
  controls::CreateForm(Form6);
  controls::CreateForm(Form7);
  controls::CreateForm(Form8);
}

namespace {

template <class T>
void Destroy(T*& form) {
  delete form;
  form = nullptr;
}

}  // namespace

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
