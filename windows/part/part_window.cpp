#include "windows/part/part_window.h"

#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <utility>
#include <variant>

#include "controls/colors.h"
#include "controls/edit.h"
#include "controls/error_box.h"
#include "controls/file_dialog.h"
#include "controls/keys.h"
#include "controls/placing.h"
#include "controls/print_preview.h"
#include "controls/system_number_format.h"
#include "document/document_kind.h"
#include "frame/document_file.h"
#include "frame/document_session.h"
#include "frame/item_texts.h"
#include "paint/note_files.h"
#include "paint/note_paint.h"
#include "part/part_document.h"
#include "report/part_note.h"

using frame::ItemTexts;
using frame::Text;

namespace {

const QString kCaption = QStringLiteral("Деталь");
const QString kSurfacesName = QStringLiteral("Поверхности детали");
const QStringList kSurfaceTitles = {QStringLiteral("Обозначение"),
                                    QStringLiteral("Маршрут"),
                                    QStringLiteral("Размер, мм; допуск, мкм"),
                                    QStringLiteral("Заготовка, мм"),
                                    QStringLiteral("Расчётный размер заготовки, мм"),
                                    QStringLiteral("Σ2z(max), мкм"),
                                    QStringLiteral("Σ2z(min), мкм"),
                                    Text(part::kLinkLabel),
                                    QStringLiteral("Поковка; припуск на сторону, мм")};
// The link's cell without a link.
const QString kNoLink = QStringLiteral("—");

std::string Typed(const QLineEdit* edit) { return edit->text().toStdString(); }

QString Today() { return QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")); }

// A number's text typed with `from` as shown with `to`.
QString Number(const std::string& text, char from, char to) {
  return Text(part::WithSeparator(text, from, to));
}

// A cell's editor is named after its column's title: the name a screen reader says while the
// cell is typed into.
class NamedEditors : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override {
    QWidget* editor = MakeEditor(parent, option, index);
    editor->setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    return editor;
  }

 protected:
  virtual QWidget* MakeEditor(QWidget* parent, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    return QStyledItemDelegate::createEditor(parent, option, index);
  }
};

// The forging dimension a surface is linked to is chosen from the die forging's names, or «—».
class LinkDelegate : public NamedEditors {
 public:
  LinkDelegate(QObject* parent, std::function<QStringList()> names)
      : NamedEditors(parent), names_(std::move(names)) {}

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* box = static_cast<controls::ComboBox*>(editor);
    box->SetItemIndex(std::max(0, box->findText(index.data().toString())));
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    model->setData(index, static_cast<controls::ComboBox*>(editor)->currentText());
  }

 protected:
  QWidget* MakeEditor(QWidget* parent, const QStyleOptionViewItem&,
                      const QModelIndex&) const override {
    return new controls::ComboBox(parent, QStringList{kNoLink} + names_());
  }

 private:
  std::function<QStringList()> names_;
};

QTableWidgetItem* Cell(const QString& text, bool editable, bool right = false) {
  auto* item = new QTableWidgetItem(text);
  if (!editable) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
  item->setTextAlignment((right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
  return item;
}

}  // namespace

PartWindow::PartWindow() : frame::DocumentForm(kCaption) {
  ScrollLaidOutClient();
  QWidget* client = Client();
  auto* page = new QVBoxLayout(client);

  // The part's fields, two a row.
  auto* fields = new QGroupBox(kCaption, client);
  auto* grid = new QGridLayout(fields);
  const std::string_view labels[] = {
      part::kNameLabel,      part::kDesignationLabel, part::kMaterialLabel,    part::kPartMassLabel,
      part::kDeveloperLabel, part::kCheckerLabel,     part::kOrganizationLabel};
  for (std::size_t i = 0; i < FieldEdits.size(); ++i) {
    FieldLabels[i] = new QLabel(Text(labels[i]), fields);
    FieldEdits[i] = controls::MakeEdit(fields);
    controls::NameAfter(FieldLabels[i], {FieldEdits[i]});
    const int row = static_cast<int>(i / 2);
    const int column = static_cast<int>(i % 2) * 2;
    grid->addWidget(FieldLabels[i], row, column);
    grid->addWidget(FieldEdits[i], row, column + 1);
  }
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  page->addWidget(fields);

  // The blank: its kind, then what that kind takes.
  auto* blank = new QGroupBox(QStringLiteral("Заготовка"), client);
  auto* blank_row = new QHBoxLayout(blank);
  LabelBlank = new QLabel(QStringLiteral("Вид заготовки"), blank);
  BlankBox = new controls::ComboBox(blank, ItemTexts(part::kBlankKindNames));
  LabelDiameter = new QLabel(Text(part::kDiameterLabel), blank);
  EditDiameter = controls::MakeEdit(blank);
  LabelLength = new QLabel(Text(part::kLengthLabel), blank);
  EditLength = controls::MakeEdit(blank);
  LabelLeast = new QLabel(blank);
  ForgingButton = new QPushButton(QStringLiteral("Поковка по ГОСТ 7505-89…"), blank);
  LabelForging = new QLabel(blank);
  LabelBlankMass = new QLabel(Text(part::kBlankMassLabel), blank);
  EditBlankMass = controls::MakeEdit(blank);
  for (QLineEdit* edit : {EditDiameter, EditLength, EditBlankMass}) edit->setMaximumWidth(90);
  controls::NameAfter(LabelBlank, {BlankBox});
  controls::NameAfter(LabelDiameter, {EditDiameter});
  controls::NameAfter(LabelLength, {EditLength});
  controls::NameAfter(LabelBlankMass, {EditBlankMass});
  for (QWidget* w : std::initializer_list<QWidget*>{
           LabelBlank, BlankBox, LabelDiameter, EditDiameter, LabelLength, EditLength, LabelLeast,
           ForgingButton, LabelForging, LabelBlankMass, EditBlankMass}) {
    blank_row->addWidget(w);
  }
  blank_row->addStretch();
  page->addWidget(blank);

  // The surfaces, with the buttons that add, open, remove and move them beside.
  LabelSurfaces = new QLabel(kSurfacesName + QStringLiteral(":"), client);
  page->addWidget(LabelSurfaces);
  auto* surfaces_row = new QHBoxLayout;
  Surfaces = new QTableWidget(0, kSurfaceColumns, client);
  Surfaces->setHorizontalHeaderLabels(kSurfaceTitles);
  Surfaces->setAccessibleName(kSurfacesName);
  Surfaces->verticalHeader()->setDefaultSectionSize(20);
  Surfaces->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  Surfaces->horizontalHeader()->setStretchLastSection(true);
  // The route is long: its column keeps a width of its own, the whole route in its tooltip.
  Surfaces->horizontalHeader()->setSectionResizeMode(kRoute, QHeaderView::Interactive);
  Surfaces->setColumnWidth(kRoute, 240);
  Surfaces->setSelectionMode(QAbstractItemView::SingleSelection);
  Surfaces->setTabKeyNavigation(false);
  Surfaces->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
  Surfaces->setMinimumHeight(Surfaces->horizontalHeader()->sizeHint().height() + 5 * 20 + 4);
  Surfaces->setItemDelegate(new NamedEditors(Surfaces));
  Surfaces->setItemDelegateForColumn(
      kLink, new LinkDelegate(Surfaces, [this] {
        QStringList names;
        for (const gost7505::Dimension& d : forging_.input.dimensions) {
          names << Text(d.name);
        }
        return names;
      }));
  surfaces_row->addWidget(Surfaces, 1);
  auto* buttons = new QVBoxLayout;
  AddButton = new QPushButton(QStringLiteral("Добавить из файла…"), client);
  NewRouteButton = new QPushButton(QStringLiteral("Новый свой маршрут…"), client);
  EditButton = new QPushButton(QStringLiteral("Открыть в окне расчёта"), client);
  RemoveButton = new QPushButton(QStringLiteral("Удалить"), client);
  UpButton = new QPushButton(QStringLiteral("Выше"), client);
  DownButton = new QPushButton(QStringLiteral("Ниже"), client);
  for (QPushButton* button :
       {AddButton, NewRouteButton, EditButton, RemoveButton, UpButton, DownButton}) {
    buttons->addWidget(button);
  }
  buttons->addStretch();
  surfaces_row->addLayout(buttons);
  page->addLayout(surfaces_row, 1);

  // «Рассчитать», the mass and КИМ, the findings.
  auto* result_row = new QHBoxLayout;
  CalculateButton = new QPushButton(QStringLiteral("Рассчитать"), client);
  LabelMass = new QLabel(Text(part::kBlankMassResultLabel), client);
  EditMass = new QLineEdit(client);
  LabelUtilisation = new QLabel(Text(part::kUtilisationLabel), client);
  EditUtilisation = new QLineEdit(client);
  for (QLineEdit* edit : {EditMass, EditUtilisation}) {
    edit->setReadOnly(true);
    edit->setMaximumWidth(90);
  }
  controls::NameAfter(LabelMass, {EditMass});
  controls::NameAfter(LabelUtilisation, {EditUtilisation});
  LabelStale = new QLabel(
      QStringLiteral("Данные изменены после расчёта: масса, КИМ, таблица и замечания — по прежним "
                     "данным. Нажмите «Рассчитать»."),
      client);
  QFont bold = LabelStale->font();
  bold.setBold(true);
  LabelStale->setFont(bold);
  LabelStale->hide();
  for (QWidget* w : std::initializer_list<QWidget*>{
           CalculateButton, LabelMass, EditMass, LabelUtilisation, EditUtilisation, LabelStale}) {
    result_row->addWidget(w);
  }
  result_row->addStretch();
  page->addLayout(result_row);
  Findings = new frame::FindingsView(client);
  Findings->setWordWrap(true);
  page->addWidget(Findings);

  connect(BlankBox, &QComboBox::currentIndexChanged, this, &PartWindow::ShowBlank);
  connect(ForgingButton, &QPushButton::clicked, this, &PartWindow::ForgingEditAsked);
  connect(AddButton, &QPushButton::clicked, this, &PartWindow::AddSurfaceFromFile);
  connect(NewRouteButton, &QPushButton::clicked, this, &PartWindow::NewRoute);
  connect(EditButton, &QPushButton::clicked, this, &PartWindow::EditSurface);
  connect(RemoveButton, &QPushButton::clicked, this, &PartWindow::RemoveSurface);
  connect(UpButton, &QPushButton::clicked, this, [this] { MoveSurface(-1); });
  connect(DownButton, &QPushButton::clicked, this, [this] { MoveSurface(1); });
  connect(CalculateButton, &QPushButton::clicked, this, &PartWindow::Calculate);
  // Enter in an edit, F9 and Ctrl+Enter anywhere calculate, a cell being typed counting as typed.
  const auto calculate_from_keys = [this] {
    controls::CommitEditing(Surfaces);
    CalculateButton->click();
  };
  for (QLineEdit* edit : FieldEdits)
    connect(edit, &QLineEdit::returnPressed, this, calculate_from_keys);
  for (QLineEdit* edit : {EditDiameter, EditLength, EditBlankMass}) {
    connect(edit, &QLineEdit::returnPressed, this, calculate_from_keys);
  }
  controls::AddWindowKeys(this,
                          {QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
                           QKeySequence(Qt::CTRL | Qt::Key_Enter)},
                          calculate_from_keys);
  CalculateButton->setToolTip(QStringLiteral("F9"));
  connect(Surfaces, &QTableWidget::itemChanged, this, [this] {
    ReadTable();
    Session().Changed();
  });

  controls::SetTabOrder(
      {FieldEdits[0], FieldEdits[1],   FieldEdits[2],  FieldEdits[3],  FieldEdits[4], FieldEdits[5],
       FieldEdits[6], BlankBox,        EditDiameter,   EditLength,     ForgingButton, EditBlankMass,
       Surfaces,      AddButton,       NewRouteButton, EditButton,     RemoveButton,  UpButton,
       DownButton,    CalculateButton, EditMass,       EditUtilisation});

  MainMenu1 = menuBar();
  File1 = MainMenu1->addMenu(QStringLiteral("Файл"));
  MakeSession(File1);
  MakeReportActions(
      File1, QStringLiteral("Экспорт сводки в CSV…"), [this] { PrintNote(); },
      [this] { SaveNotePdf(); }, [this] { ExportSummaryCsv(); });
  EnableReports(false);

  stale_check_.setSingleShot(true);
  stale_check_.setInterval(0);
  connect(&stale_check_, &QTimer::timeout, this, [this] {
    if (shown_part_) {
      ReadTable();
      MarkResult(*shown_part_ == CurrentPart());
    }
  });

  forging_.input.format = controls::CurrentNumberFormat();
  ShowBlank();
  resize(1240, 700);
}

void PartWindow::AfterChange() {
  if (shown_part_ && !stale_check_.isActive()) stale_check_.start();
}

void PartWindow::MarkResult(bool fits) {
  LabelStale->setVisible(!fits);
  for (QLineEdit* figure : {EditMass, EditUtilisation}) controls::SetTextGreyed(figure, !fits);
}

void PartWindow::ShowBlank() {
  const auto kind = static_cast<part::BlankKind>(std::max(0, BlankBox->currentIndex()));
  const bool bar = kind == part::BlankKind::kBar;
  const bool forging = kind == part::BlankKind::kDieForging;
  controls::SetVisible({LabelDiameter, EditDiameter, LabelLength, EditLength, LabelLeast}, bar);
  controls::SetVisible({ForgingButton, LabelForging}, forging);
  // A bar's mass is its d and L's: only the other blanks take one typed.
  controls::SetVisible({LabelBlankMass, EditBlankMass}, !bar);
  LabelBlankMass->setText(Text(forging ? part::kDrawingMassLabel : part::kBlankMassLabel));
  EditBlankMass->setAccessibleName(LabelBlankMass->text());
  LabelForging->setText(
      forging_.input.dimensions.empty()
          ? QStringLiteral("не задана")
          : QStringLiteral("размеров в поковке: %1").arg(forging_.input.dimensions.size()));
  Session().Changed();
}

part::Part PartWindow::CurrentPart() const {
  part::Part p;
  part::Fields& f = p.fields;
  std::string* texts[] = {&f.name,      &f.designation, &f.material,    &f.mass,
                          &f.developer, &f.checker,     &f.organization};
  for (std::size_t i = 0; i < FieldEdits.size(); ++i) *texts[i] = Typed(FieldEdits[i]);
  p.blank.kind = static_cast<part::BlankKind>(std::max(0, BlankBox->currentIndex()));
  p.blank.diameter = Typed(EditDiameter);
  p.blank.length = Typed(EditLength);
  p.blank.mass = Typed(EditBlankMass);
  p.blank.forging = forging_;
  p.surfaces = surfaces_;
  p.format = controls::CurrentNumberFormat();
  return p;
}

void PartWindow::ReadTable() {
  for (int r = 0; r < Surfaces->rowCount() && r < static_cast<int>(surfaces_.size()); ++r) {
    part::Surface& s = surfaces_[static_cast<std::size_t>(r)];
    if (const QTableWidgetItem* item = Surfaces->item(r, kDesignation)) {
      s.designation = item->text().toStdString();
    }
    if (const QTableWidgetItem* item = Surfaces->item(r, kLink)) {
      const QString link = item->text().trimmed();
      s.link = link == kNoLink ? std::string() : link.toStdString();
    }
  }
}

void PartWindow::ShowSurfaces() {
  const QSignalBlocker quiet(Surfaces);
  const int current = Surfaces->currentRow();
  Surfaces->setRowCount(static_cast<int>(surfaces_.size()));
  std::vector<std::optional<part::SurfaceSummary>> own(surfaces_.size());
  std::vector<const part::SurfaceSummary*> summaries(surfaces_.size(), nullptr);
  for (int r = 0; r < static_cast<int>(surfaces_.size()); ++r) {
    const part::Surface& s = surfaces_[static_cast<std::size_t>(r)];
    Surfaces->setItem(r, kDesignation, Cell(Text(s.designation), true));
    Surfaces->setItem(r, kLink, Cell(s.link.empty() ? kNoLink : Text(s.link), true));
    const part::SurfaceSummary* summary =
        shown_ && r < static_cast<int>(shown_->surfaces.size())
            ? &shown_->surfaces[static_cast<std::size_t>(r)].summary
            : nullptr;
    // Until the part as a whole is calculated (its fields typed, its blank given), the surface's
    // own calculation; the route from its document's result when that stops.
    if (!summary) {
      own[static_cast<std::size_t>(r)] =
          part::SummarizeSurface(s, controls::CurrentNumberFormat().decimal_separator);
      if (own[static_cast<std::size_t>(r)]) summary = &*own[static_cast<std::size_t>(r)];
    }
    summaries[static_cast<std::size_t>(r)] = summary;
    QString route = summary ? Text(summary->route) : QString();
    if (!summary && s.document.result && s.document.result->rows.size() > route::kStockRow) {
      route = Text(s.document.result->rows[route::kStockRow][route::kName]);
    }
    QTableWidgetItem* route_cell = Cell(route, false);
    route_cell->setToolTip(route);
    Surfaces->setItem(r, kRoute, route_cell);
    const auto number = [&](const std::string& text) { return Cell(Text(text), false, true); };
    Surfaces->setItem(
        r, kFinished,
        summary ? number(summary->finished_size + "; " + summary->tolerance) : Cell({}, false));
    Surfaces->setItem(r, kBlankSize, summary ? number(summary->blank_size) : Cell({}, false));
    Surfaces->setItem(r, kCalculatedSize,
                      summary ? number(summary->calculated_size) : Cell({}, false));
    Surfaces->setItem(r, kMaxTotal, summary ? number(summary->max_total) : Cell({}, false));
    Surfaces->setItem(r, kMinTotal, summary ? number(summary->min_total) : Cell({}, false));
    Surfaces->setItem(
        r, kForging,
        summary && summary->link
            ? Cell(Text(summary->link->drawing + "; " + summary->link->allowances), false)
            : Cell({}, false));
  }
  // The least bar diameter to take, before d is typed too.
  const std::optional<std::size_t> widest =
      part::WidestOuterSurface(summaries, controls::CurrentNumberFormat().decimal_separator);
  LabelLeast->setText(widest ? Text(part::kLeastDiameterLabel) + QStringLiteral(": ") +
                                   Text(summaries[*widest]->calculated_size)
                             : QString());
  if (!surfaces_.empty()) {
    Surfaces->setCurrentCell(std::clamp(current, 0, static_cast<int>(surfaces_.size()) - 1),
                             std::max(0, Surfaces->currentColumn()));
  }
}

void PartWindow::Calculate() {
  ReadTable();
  const part::Part p = CurrentPart();
  try {
    shown_ = part::Calculate(p);
  } catch (const part::Error& e) {
    SelectFieldOf(e);
    controls::ShowErrorBox(e.what());
    return;
  }
  shown_part_ = p;
  ShowResult(*shown_);
}

void PartWindow::CalculateQuietly() {
  try {
    shown_ = part::Calculate(CurrentPart());
    shown_part_ = CurrentPart();
    ShowResult(*shown_);
  } catch (const part::Error&) {
    ClearResult();
  }
}

void PartWindow::ShowResult(const part::PartResult& result) {
  EditMass->setText(Text(result.blank_mass));
  EditUtilisation->setText(Text(result.utilisation));
  std::vector<std::string> findings;
  for (const part::Finding& f : result.findings) findings.push_back(f.text);
  Findings->SetFindings(findings);
  ShowSurfaces();
  EnableReports(true);
  MarkResult(true);
  Session().Changed();
}

void PartWindow::ClearResult() {
  shown_.reset();
  shown_part_.reset();
  EditMass->clear();
  EditUtilisation->clear();
  Findings->SetFindings({});
  ShowSurfaces();
  EnableReports(false);
  MarkResult(true);
}

void PartWindow::SelectFieldOf(const part::Error& error) {
  using part::Field;
  switch (error.field()) {
    case Field::kPartMass:
      FieldEdits[3]->setFocus();
      return;
    case Field::kDiameter:
      EditDiameter->setFocus();
      return;
    case Field::kLength:
      EditLength->setFocus();
      return;
    case Field::kBlankMass:
      EditBlankMass->setFocus();
      return;
    case Field::kForging:
      ForgingButton->setFocus();
      return;
    case Field::kDesignation:
    case Field::kSurface:
    case Field::kLink:
      break;
  }
  if (error.surface() >= 0 && error.surface() < Surfaces->rowCount()) {
    Surfaces->setCurrentCell(error.surface(), error.field() == Field::kLink ? kLink : kDesignation);
    Surfaces->setFocus();
  }
}

bool PartWindow::RoomForSurface() const {
  if (surfaces_.size() < part::kMaxSurfaces) return true;
  controls::ShowErrorBox("Поверхность не добавлена: в детали уже " +
                         std::to_string(part::kMaxSurfaces) +
                         " поверхностей, а больше деталь не принимает");
  return false;
}

bool PartWindow::AddSurface(const document::Document& doc) {
  ReadTable();
  if (editing_ && *editing_ < static_cast<int>(surfaces_.size()) &&
      surfaces_[static_cast<std::size_t>(*editing_)].document.input.index() == doc.input.index()) {
    surfaces_[static_cast<std::size_t>(*editing_)].document = doc;
    Surfaces->setCurrentCell(*editing_, kDesignation);
  } else {
    if (!RoomForSurface()) return false;
    const std::string designation = "Поверхность " + std::to_string(surfaces_.size() + 1);
    surfaces_.push_back({designation, doc, ""});
    ShowSurfaces();
    Surfaces->setCurrentCell(static_cast<int>(surfaces_.size()) - 1, kDesignation);
  }
  editing_.reset();
  CalculateQuietly();
  ShowSurfaces();
  Session().Changed();
  return true;
}

void PartWindow::AddSurfaceFromFile() {
  if (!RoomForSurface()) return;
  const QString path =
      controls::AskFileName(this, {.purpose = controls::FileQuestion::Purpose::kOpen,
                                   .caption = QStringLiteral("Добавить поверхность"),
                                   .start = frame::DocumentSession::LastFolder(),
                                   .filter = frame::DocumentFilter(),
                                   .extension = frame::kDocumentExtension});
  if (path.isEmpty()) return;
  const std::variant<std::string, QString> read = frame::ReadDocumentText(path);
  if (const QString* message = std::get_if<QString>(&read)) {
    controls::ShowErrorBox(message->toStdString());
    return;
  }
  try {
    editing_.reset();
    AddSurface(document::Read(std::get<std::string>(read)));
    frame::DocumentSession::RememberFolder(path);
  } catch (const document::DocumentError& e) {
    controls::ShowErrorBox(frame::NotOpened(path, e.what()).toStdString());
  }
}

void PartWindow::NewRoute() {
  if (!RoomForSurface()) return;
  ReadTable();
  editing_.reset();
  emit NewRouteAsked();
}

void PartWindow::RemoveSurface() {
  ReadTable();
  const int row = Surfaces->currentRow();
  if (row < 0 || row >= static_cast<int>(surfaces_.size())) return;
  surfaces_.erase(surfaces_.begin() + row);
  editing_.reset();
  CalculateQuietly();
  ShowSurfaces();
  Session().Changed();
}

void PartWindow::MoveSurface(int by) {
  ReadTable();
  const int row = Surfaces->currentRow();
  const int to = row + by;
  if (row < 0 || to < 0 || to >= static_cast<int>(surfaces_.size())) return;
  std::swap(surfaces_[static_cast<std::size_t>(row)], surfaces_[static_cast<std::size_t>(to)]);
  editing_.reset();
  CalculateQuietly();
  ShowSurfaces();
  Surfaces->setCurrentCell(to, Surfaces->currentColumn());
  Session().Changed();
}

void PartWindow::EditSurface() {
  ReadTable();
  const int row = Surfaces->currentRow();
  if (row < 0 || row >= static_cast<int>(surfaces_.size())) return;
  editing_ = row;
  emit SurfaceEditAsked(surfaces_[static_cast<std::size_t>(row)].document);
}

void PartWindow::TakeForging(const document::GostDocument& forging) {
  forging_ = forging;
  ShowBlank();
  CalculateQuietly();
}

std::optional<std::string> PartWindow::DocumentText() const {
  return part::WritePart(CurrentPart());
}

bool PartWindow::HoldsTypedWork() const {
  const bool typed = std::any_of(FieldEdits.begin(), FieldEdits.end(),
                                 [](const QLineEdit* edit) { return !edit->text().isEmpty(); });
  return typed || !surfaces_.empty();
}

void PartWindow::DropTypedWork() {
  ShowPart(part::Part{});
  Session().Forget();
}

void PartWindow::ShowPart(const part::Part& p) {
  const char to = controls::CurrentNumberFormat().decimal_separator;
  const char from = p.format.decimal_separator;
  const std::string texts[] = {p.fields.name,        p.fields.designation, p.fields.material,
                               p.fields.mass,        p.fields.developer,   p.fields.checker,
                               p.fields.organization};
  for (std::size_t i = 0; i < FieldEdits.size(); ++i) {
    FieldEdits[i]->setText(i == 3 ? Number(texts[i], from, to) : Text(texts[i]));
  }
  BlankBox->SetItemIndex(static_cast<int>(p.blank.kind));
  EditDiameter->setText(Number(p.blank.diameter, from, to));
  EditLength->setText(Number(p.blank.length, from, to));
  EditBlankMass->setText(Number(p.blank.mass, from, to));
  forging_ = p.blank.forging;
  surfaces_ = p.surfaces;
  editing_.reset();
  ShowBlank();
  CalculateQuietly();
  ShowSurfaces();
}

std::function<void(const QString& path)> PartWindow::ReadDocument(std::string_view text) {
  if (document::KindOf(text) != part::kPartKind) {
    throw document::DocumentError("Это не документ детали.");
  }
  return [this, p = part::ReadPart(text)](const QString& path) {
    ShowPart(p);
    Session().Opened(path);
  };
}

void PartWindow::EnableReports(bool enabled) {
  for (QAction* action : {Print1, Pdf1, Csv1}) action->setEnabled(enabled);
}

void PartWindow::PrintNote() {
  if (!shown_) return;
  const report::PartNote note =
      report::MakePartNote(*shown_part_, *shown_, Today().toStdString(),
                           QFileInfo(DocumentPath()).fileName().toStdString());
  controls::ShowPrintPreview(this, Session().Caption(),
                             [&note](QPrinter& printer) { report::PaintPartNote(note, printer); });
}

void PartWindow::SaveNotePdf() {
  if (!shown_) return;
  const QString path = Session().AskNotePdfPath();
  if (path.isEmpty()) return;
  const report::PartNote note =
      report::MakePartNote(*shown_part_, *shown_, Today().toStdString(),
                           QFileInfo(DocumentPath()).fileName().toStdString());
  QString error;
  if (!report::WritePartNotePdf(note, path, &error)) controls::ShowErrorBox(error.toStdString());
}

void PartWindow::ExportSummaryCsv() {
  if (!shown_) return;
  const QString path = Session().AskCsvPath(QStringLiteral("Экспорт сводки в CSV"));
  if (path.isEmpty()) return;
  QString error;
  if (!report::WritePartCsv(*shown_, shown_part_->format.decimal_separator, path, &error)) {
    controls::ShowErrorBox(error.toStdString());
  }
}
