#include "frame/document_form.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeySequence>
#include <QMenu>
#include <QShowEvent>

#include "controls/change_watch.h"
#include "frame/document_session.h"

namespace frame {

DocumentForm::DocumentForm(const QString& caption) : controls::Form(caption), caption_(caption) {}

DocumentForm::~DocumentForm() = default;

void DocumentForm::MakeSession(QMenu* file_menu) {
  session_ = std::make_unique<DocumentSession>(*this, caption_, file_menu);
  Open1 = session_->OpenAction();
  Save1 = session_->SaveAction();
  SaveAs1 = session_->SaveAsAction();
}

QAction* DocumentForm::MakeAddToPartAction(QMenu* file_menu) {
  file_menu->addSeparator();
  return file_menu->addAction(QStringLiteral("Добавить в деталь"), this, [this] {
    if (const std::optional<document::Document> doc = CalculationOnView())
      emit AddToPartAsked(*doc);
  });
}

void DocumentForm::MakeReportActions(QMenu* file_menu, const QString& csv_title,
                                     const std::function<void()>& print,
                                     const std::function<void()>& pdf,
                                     const std::function<void()>& csv) {
  file_menu->addSeparator();
  Print1 = file_menu->addAction(QStringLiteral("Печать…"), this, print);
  Print1->setShortcut(QKeySequence::Print);
  Pdf1 = file_menu->addAction(QStringLiteral("Сохранить расчёт в PDF…"), this, pdf);
  Csv1 = file_menu->addAction(csv_title, this, csv);
}

const QString& DocumentForm::DocumentPath() const { return session_->Path(); }

bool DocumentForm::HasUnsavedChanges() const { return session_->HasUnsavedChanges(); }

void DocumentForm::closeEvent(QCloseEvent* event) {
  if (!session_->MayLeave(DocumentSession::Leaving::kKept)) {
    event->ignore();
    return;
  }
  controls::Form::closeEvent(event);
  emit Closed();
}

void DocumentForm::showEvent(QShowEvent* event) {
  controls::Form::showEvent(event);
  if (!watching_) {
    watching_ = true;
    // The session goes first when the window is destroyed, and its controls' last changes with it.
    DocumentSession* session = session_.get();
    controls::WatchChanges(Client(), session, [this, session] {
      session->Changed();
      AfterChange();
    });
  }
}

}  // namespace frame
