#include "windows/gost7505/gost7505_window.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/edit.h"
#include "controls/error_box.h"
#include "controls/file_dialog.h"
#include "controls/placing.h"
#include "controls/print_preview.h"
#include "controls/system_number_format.h"
#include "frame/document_session.h"
#include "frame/item_texts.h"
#include "paint/note_files.h"
#include "paint/note_paint.h"
#include "report/gost7505_note.h"

using frame::ItemTexts;
using frame::Text;

namespace {

// The standard's guidance beside the inputs: shown, never calculated with.
const QString kKrGuide = QStringLiteral(
    "Kр по группе детали (табл. 20): удлинённой формы с прямой осью 1,3–1,6; удлинённой формы с "
    "изогнутой осью 1,1–1,4; круглые в плане 1,5–1,8; квадратные или прямоугольные в плане "
    "1,3–1,7; с отростками 1,4–1,6; комбинированной формы 1,3–1,8; с большими необрабатываемыми "
    "поверхностями 1,1–1,3; с отверстиями, не образуемыми в поковке, 1,8–2,2.");
const QString kSteelGuide = QStringLiteral(
    "М1 — углерода до 0,35 % и легирующих элементов до 2,0 %; М2 — углерода 0,35–0,65 % или "
    "легирующих 2,0–5,0 %; М3 — больше.");
const QString kClassGuide = QStringLiteral(
    "Обычный класс по оборудованию (табл. 19): КГШП — открытые штампы Т4–Т5, закрытые Т2–Т3, "
    "выдавливание Т3–Т4; ГКМ, гидравлический или винтовой пресс, молот Т4–Т5; горячештамповочный "
    "автомат Т2–Т3; калибровка Т1–Т2; прецизионная штамповка Т1.");

const QStringList kDimensionTitles = {
    Text(gost7505::FieldCaption(gost7505::Field::kName)),
    Text(gost7505::FieldCaption(gost7505::Field::kKind)),
    Text(gost7505::FieldCaption(gost7505::Field::kSize)),
    Text(gost7505::FieldCaption(gost7505::Field::kRa1)),
    Text(gost7505::FieldCaption(gost7505::Field::kRa2)),
    Text(gost7505::FieldCaption(gost7505::Field::kExtra)),
};
const QString kNotMachined = Text(gost7505::kNotMachined);
const QString kDimensionsName = QStringLiteral("Размеры детали");
const QString kResultsName = QStringLiteral("Размеры поковки");

// The kind of a dimension is chosen from the three in a drop-down list while its cell is edited.
class KindDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                        const QModelIndex&) const override {
    auto* box = new controls::ComboBox(parent, ItemTexts(gost7505::kKindNames));
    box->setAccessibleName(Text(gost7505::FieldCaption(gost7505::Field::kKind)));
    return box;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    auto* box = static_cast<controls::ComboBox*>(editor);
    box->SetItemIndex(std::max(0, box->findText(index.data().toString())));
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model,
                    const QModelIndex& index) const override {
    model->setData(index, static_cast<controls::ComboBox*>(editor)->currentText());
  }
};

QLineEdit* ResultEdit(QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setReadOnly(true);
  edit->setMinimumWidth(70);
  edit->setMaximumWidth(90);
  return edit;
}

QLabel* Guide(QWidget* parent, const QString& text) {
  auto* label = new QLabel(text, parent);
  label->setWordWrap(true);
  label->setMinimumWidth(420);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QTableWidget* Table(QWidget* parent, const QStringList& titles, const QString& name) {
  auto* table = new QTableWidget(0, static_cast<int>(titles.size()), parent);
  table->setHorizontalHeaderLabels(titles);
  table->setAccessibleName(name);
  table->verticalHeader()->setDefaultSectionSize(20);
  table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter | Qt::AlignVCenter);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  table->setSelectionMode(QAbstractItemView::SingleSelection);
  table->setTabKeyNavigation(false);  // Tab moves on; the arrows move between cells
  // At least five rows on view; the page asks for room for all of them and scrolls as a whole
  // when the window has less.
  table->setMinimumHeight(table->horizontalHeader()->sizeHint().height() + 5 * 20 + 4);
  table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  return table;
}

}  // namespace

Gost7505Window::Gost7505Window() : frame::DocumentForm(Text(report::kGostTitle)) {
  // The content scrolls when the window is smaller than it.
  auto* area = new QScrollArea;
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidgetResizable(true);
  area->setWidget(takeCentralWidget());
  setCentralWidget(area);
  QWidget* client = Client();
  auto* page = new QVBoxLayout(client);

  // The inputs, each with the standard's guidance beside it.
  auto* inputs = new QGroupBox(QStringLiteral("Исходные данные"), client);
  auto* grid = new QGridLayout(inputs);
  int row = 0;
  const auto add = [&](QLabel* label, QWidget* control, QLabel* guide = nullptr) {
    grid->addWidget(label, row, 0);
    grid->addWidget(control, row, 1);
    if (guide != nullptr) grid->addWidget(guide, row, 2, Qt::AlignTop);
    ++row;
  };
  const auto caption = [](gost7505::Field field) { return Text(gost7505::FieldCaption(field)); };
  LabelMass = new QLabel(caption(gost7505::Field::kMass), inputs);
  EditMass = controls::MakeEdit(inputs);
  add(LabelMass, EditMass);
  LabelKr = new QLabel(caption(gost7505::Field::kKr), inputs);
  EditKr = controls::MakeEdit(inputs);
  GuideKr = Guide(inputs, kKrGuide);
  add(LabelKr, EditKr, GuideKr);
  LabelSteel = new QLabel(caption(gost7505::Field::kSteelGroup), inputs);
  SteelBox = new controls::ComboBox(inputs, ItemTexts(report::kSteelGroupNames));
  GuideSteel = Guide(inputs, kSteelGuide);
  add(LabelSteel, SteelBox, GuideSteel);
  LabelClass = new QLabel(caption(gost7505::Field::kClass), inputs);
  ClassBox = new controls::ComboBox(inputs, ItemTexts(report::kClassNames));
  GuideClass = Guide(inputs, kClassGuide);
  add(LabelClass, ClassBox, GuideClass);
  LabelComplexity = new QLabel(caption(gost7505::Field::kComplexity), inputs);
  QStringList complexities = ItemTexts(report::kComplexityNames);
  complexities << QStringLiteral("по описывающей фигуре");
  ComplexityBox = new controls::ComboBox(inputs, complexities);
  add(LabelComplexity, ComplexityBox);
  LabelFigure = new QLabel(caption(gost7505::Field::kEnvelope), inputs);
  FigureBox = new controls::ComboBox(inputs, ItemTexts(report::kFigureNames));
  // The figure's sizes stand in one row after it.
  auto* sizes = new QHBoxLayout;
  sizes->addWidget(FigureBox);
  for (std::size_t i = 0; i < EditEnvelope.size(); ++i) {
    LabelEnvelope[i] = new QLabel(inputs);
    EditEnvelope[i] = controls::MakeEdit(inputs);
    EditEnvelope[i]->setMaximumWidth(70);
    sizes->addSpacing(8);
    sizes->addWidget(LabelEnvelope[i]);
    sizes->addWidget(EditEnvelope[i]);
  }
  sizes->addStretch();
  grid->addWidget(LabelFigure, row, 0);
  grid->addLayout(sizes, row, 1, 1, 2);
  ++row;
  RoundCheck =
      new QCheckBox(QStringLiteral("Округлять размеры поковки до 0,5 мм (п. 4.4)"), inputs);
  RoundCheck->setChecked(true);
  RoundCheck->setAccessibleName(RoundCheck->text());
  grid->addWidget(RoundCheck, row, 0, 1, 3);
  grid->setColumnStretch(2, 1);
  page->addWidget(inputs);

  // The dimensions, edited in the table; the buttons beside it add and remove rows.
  LabelDimensions =
      new QLabel(kDimensionsName + QStringLiteral(" (Insert — добавить, Ctrl+Delete — удалить; «") +
                     kNotMachined + QStringLiteral("» или «-» — поверхность не обрабатывается):"),
                 client);
  page->addWidget(LabelDimensions);
  auto* dimensions_row = new QHBoxLayout;
  Dimensions = Table(client, kDimensionTitles, kDimensionsName);
  Dimensions->setItemDelegateForColumn(kKind, new KindDelegate(Dimensions));
  Dimensions->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                              QAbstractItemView::EditKeyPressed);
  Dimensions->installEventFilter(this);
  dimensions_row->addWidget(Dimensions, 1);
  auto* buttons = new QVBoxLayout;
  AddButton = new QPushButton(QStringLiteral("Добавить размер"), client);
  RemoveButton = new QPushButton(QStringLiteral("Удалить размер"), client);
  CalculateButton = new QPushButton(QStringLiteral("Рассчитать"), client);
  for (QPushButton* button : {AddButton, RemoveButton, CalculateButton}) {
    button->setCursor(Qt::PointingHandCursor);
    buttons->addWidget(button);
  }
  buttons->insertSpacing(2, 16);
  buttons->addStretch();
  dimensions_row->addLayout(buttons);
  page->addLayout(dimensions_row);

  // The result: the forging's figures, then a row per dimension.
  auto* result = new QGroupBox(QStringLiteral("Результат"), client);
  auto* result_page = new QVBoxLayout(result);
  auto* figures = new QGridLayout;
  const auto figure = [&](QLabel*& label, QLineEdit*& edit, std::string_view text, int at_row,
                          int at_column) {
    label = new QLabel(Text(text), result);
    edit = ResultEdit(result);
    controls::NameAfter(label, {edit});
    figures->addWidget(label, at_row, at_column);
    figures->addWidget(edit, at_row, at_column + 1);
  };
  figure(LabelForgingMass, EditForgingMass, gost7505::kForgingMassLabel, 0, 0);
  figure(LabelComplexityFound, EditComplexity, gost7505::kComplexityLabel, 1, 0);
  figure(LabelIndex, EditIndex, gost7505::kIndexLabel, 2, 0);
  figure(LabelRatio, EditRatio, gost7505::kRatioLabel, 0, 3);
  figure(LabelFlatness, EditFlatness, gost7505::kFlatnessLabel, 1, 3);
  figures->setColumnMinimumWidth(2, 32);
  figures->setColumnStretch(5, 1);
  result_page->addLayout(figures);
  LabelResults = new QLabel(kResultsName + QStringLiteral(":"), result);
  result_page->addWidget(LabelResults);
  Results = Table(result, ItemTexts(report::kGostTableTitles), kResultsName);
  Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  result_page->addWidget(Results);
  page->addWidget(result, 1);

  controls::NameAfter(LabelMass, {EditMass});
  controls::NameAfter(LabelKr, {EditKr});
  controls::NameAfter(LabelSteel, {SteelBox});
  controls::NameAfter(LabelClass, {ClassBox});
  controls::NameAfter(LabelComplexity, {ComplexityBox});
  controls::NameAfter(LabelFigure, {FigureBox});

  connect(ComplexityBox, &QComboBox::currentIndexChanged, this, &Gost7505Window::ShowFigure);
  connect(FigureBox, &QComboBox::currentIndexChanged, this, &Gost7505Window::ShowFigure);
  connect(AddButton, &QPushButton::clicked, this, &Gost7505Window::AddDimension);
  connect(RemoveButton, &QPushButton::clicked, this, &Gost7505Window::RemoveDimension);
  connect(CalculateButton, &QPushButton::clicked, this, &Gost7505Window::Calculate);

  // As the window is read: the result's figures row by row.
  controls::SetTabOrder({EditMass,        EditKr,          SteelBox,        ClassBox,
                         ComplexityBox,   FigureBox,       EditEnvelope[0], EditEnvelope[1],
                         EditEnvelope[2], RoundCheck,      Dimensions,      AddButton,
                         RemoveButton,    CalculateButton, EditForgingMass, EditRatio,
                         EditComplexity,  EditFlatness,    EditIndex,       Results});

  MainMenu1 = menuBar();
  File1 = MainMenu1->addMenu(QStringLiteral("Файл"));
  MakeSession(File1);
  Open1 = Session().OpenAction();
  Save1 = Session().SaveAction();
  SaveAs1 = Session().SaveAsAction();
  File1->addSeparator();
  Print1 = File1->addAction(QStringLiteral("Печать…"), this, &Gost7505Window::PrintNote);
  Print1->setShortcut(QKeySequence::Print);
  Pdf1 = File1->addAction(QStringLiteral("Сохранить расчёт в PDF…"), this,
                          &Gost7505Window::SaveNotePdf);
  Csv1 = File1->addAction(QStringLiteral("Экспорт таблицы в CSV…"), this,
                          &Gost7505Window::ExportTableCsv);
  EnableReports(false);
  SetUpKeys();

  AddDimension();
  ShowFigure();
  Dimensions->setCurrentCell(0, kName);
  resize(1000, 780);
}

void Gost7505Window::ShowFigure() {
  const bool by_figure = ComplexityBox->currentIndex() == kByFigure;
  const bool cylinder = FigureBox->currentIndex() == static_cast<int>(gost7505::Figure::kCylinder);
  const QString letters[2][3] = {
      {QStringLiteral("D, мм"), QStringLiteral("L, мм"), QString()},
      {QStringLiteral("B, мм"), QStringLiteral("H, мм"), QStringLiteral("L, мм")}};
  LabelFigure->setEnabled(by_figure);
  FigureBox->setEnabled(by_figure);
  for (std::size_t i = 0; i < EditEnvelope.size(); ++i) {
    const QString& text = letters[cylinder ? 0 : 1][i];
    LabelEnvelope[i]->setText(text);
    LabelEnvelope[i]->setVisible(!text.isEmpty());
    EditEnvelope[i]->setVisible(!text.isEmpty());
    LabelEnvelope[i]->setEnabled(by_figure);
    EditEnvelope[i]->setEnabled(by_figure);
    // A screen reader says which figure's size it is.
    EditEnvelope[i]->setAccessibleName(Text(gost7505::FieldCaption(gost7505::Field::kEnvelope)) +
                                       QStringLiteral(" ") + text);
  }
}

gost7505::Input Gost7505Window::ReadInput() const {
  gost7505::Input in;
  const auto typed = [](const QLineEdit* edit) { return edit->text().toStdString(); };
  in.mass = typed(EditMass);
  in.kr = typed(EditKr);
  in.steel_group = SteelBox->currentIndex();
  in.accuracy_class = ClassBox->currentIndex();
  if (ComplexityBox->currentIndex() == kByFigure) {
    gost7505::Envelope envelope;
    envelope.figure = static_cast<gost7505::Figure>(FigureBox->currentIndex());
    for (std::size_t i = 0; i < EditEnvelope.size(); ++i) {
      if (!EditEnvelope[i]->isHidden()) {
        envelope.sizes[i] = typed(EditEnvelope[i]);
      }
    }
    in.envelope = envelope;
  } else {
    in.complexity = ComplexityBox->currentIndex();
  }
  in.round = RoundCheck->isChecked();
  for (int r = 0; r < Dimensions->rowCount(); ++r) {
    const auto cell = [&](int column) {
      const QTableWidgetItem* item = Dimensions->item(r, column);
      return item != nullptr ? item->text().toStdString() : std::string();
    };
    gost7505::Dimension dim;
    dim.name = cell(kName);
    // A kind not of the three (pasted over) is refused by the calculation, named.
    const auto kind = std::find(gost7505::kKindNames.begin(), gost7505::kKindNames.end(),
                                std::string_view(cell(kKind)));
    dim.kind = static_cast<gost7505::Kind>(kind - gost7505::kKindNames.begin());
    dim.size = cell(kSize);
    dim.ra = {cell(kRa1), cell(kRa2)};
    dim.extra = cell(kExtra);
    in.dimensions.push_back(std::move(dim));
  }
  in.format = controls::CurrentNumberFormat();
  return in;
}

void Gost7505Window::Calculate() {
  const gost7505::Input input = ReadInput();
  gost7505::Result result;
  try {
    result = gost7505::Calculate(input);
  } catch (const gost7505::Error& e) {
    SelectCellOf(e);
    controls::ShowErrorBox(e.what());
    return;
  }
  ShowResult(input, result);
}

void Gost7505Window::SelectCellOf(const gost7505::Error& error) {
  using gost7505::Field;
  if (error.dimension() >= 0 && error.dimension() < Dimensions->rowCount()) {
    // The column of the field; the size's for one about the whole dimension.
    const std::pair<Field, int> columns[] = {{Field::kName, kName},
                                             {Field::kKind, kKind},
                                             {Field::kRa1, kRa1},
                                             {Field::kRa2, kRa2},
                                             {Field::kExtra, kExtra}};
    int column = kSize;
    for (const auto& [field, at] : columns) {
      if (field == error.field()) column = at;
    }
    Dimensions->setCurrentCell(error.dimension(), column);
    Dimensions->setFocus();
    return;
  }
  const std::pair<Field, QWidget*> controls[] = {{Field::kMass, EditMass},
                                                 {Field::kKr, EditKr},
                                                 {Field::kSteelGroup, SteelBox},
                                                 {Field::kClass, ClassBox},
                                                 {Field::kComplexity, ComplexityBox},
                                                 {Field::kEnvelope, EditEnvelope[0]},
                                                 {Field::kDimensions, AddButton}};
  for (const auto& [field, control] : controls) {
    if (field == error.field()) control->setFocus();
  }
}

void Gost7505Window::ShowResult(const gost7505::Input& input, const gost7505::Result& result) {
  const char sep = input.format.decimal_separator;
  EditForgingMass->setText(Text(gost7505::ForgingMassText(result, sep)));
  EditRatio->setText(Text(gost7505::RatioText(result, sep)));
  EditComplexity->setText(Text(gost7505::ComplexityText(result.complexity)));
  EditIndex->setText(QString::number(result.index));
  EditFlatness->setText(Text(gost7505::FormatMicros(result.flatness, 1, sep)));
  const std::vector<report::GostRow> rows = report::GostTableRows(input, result);
  Results->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) {
      auto* item = new QTableWidgetItem(Text(rows[r][c]));
      // Names and kinds read from the left, the numbers from the right, the drawing's size from
      // the left as it is written.
      const bool left = c <= 1 || c + 1 == static_cast<int>(rows[r].size());
      item->setTextAlignment((left ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
      Results->setItem(r, c, item);
    }
  }
  shown_ = Shown{input, result};
  EnableReports(true);
}

void Gost7505Window::AddDimension() {
  if (Dimensions->rowCount() >= static_cast<int>(gost7505::kMaxDimensions)) {
    controls::ShowErrorBox("Размер не добавлен: в таблице уже " +
                           std::to_string(gost7505::kMaxDimensions) +
                           " размеров, а больше расчёт не принимает");
    return;
  }
  const int at =
      Dimensions->currentRow() < 0 ? Dimensions->rowCount() : Dimensions->currentRow() + 1;
  Dimensions->insertRow(at);
  const QString cells[kDimensionColumns] = {QString(),    Text(gost7505::kKindNames[0]),
                                            QString(),    kNotMachined,
                                            kNotMachined, QStringLiteral("0")};
  for (int c = 0; c < kDimensionColumns; ++c) {
    Dimensions->setItem(at, c, new QTableWidgetItem(cells[c]));
  }
  Dimensions->setCurrentCell(at, kName);
}

void Gost7505Window::RemoveDimension() {
  const int row = Dimensions->currentRow();
  if (row < 0) return;
  Dimensions->removeRow(row);
  if (Dimensions->rowCount() > 0) {
    Dimensions->setCurrentCell(std::min(row, Dimensions->rowCount() - 1),
                               std::max(0, Dimensions->currentColumn()));
  }
}

bool Gost7505Window::eventFilter(QObject* watched, QEvent* event) {
  // While a cell is edited its editor has the keys, so these are the table's own.
  if (watched == Dimensions && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier) {
      AddDimension();
      return true;
    }
    if (key->key() == Qt::Key_Delete && key->modifiers() == Qt::ControlModifier) {
      RemoveDimension();
      return true;
    }
  }
  return controls::Form::eventFilter(watched, event);
}

void Gost7505Window::EnableReports(bool enabled) {
  for (QAction* action : {Print1, Pdf1, Csv1}) action->setEnabled(enabled);
}

void Gost7505Window::PrintNote() {
  if (!shown_) return;
  const report::GostNote note = report::MakeGostNote(
      shown_->input, shown_->result,
      QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString());
  controls::ShowPrintPreview(this, Session().Caption(),
                             [&note](QPrinter& printer) { report::PaintGostNote(note, printer); });
}

void Gost7505Window::SaveNotePdf() {
  if (!shown_) return;
  const QString path = controls::AskFileName(
      this, {controls::FileQuestion::Purpose::kSave, QStringLiteral("Сохранить расчёт в PDF"),
             Session().ReportFolder(), QStringLiteral("PDF (*.pdf)"), QStringLiteral(".pdf")});
  if (path.isEmpty()) return;
  const report::GostNote note = report::MakeGostNote(
      shown_->input, shown_->result,
      QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString());
  QString error;
  if (!report::WriteGostNotePdf(note, path, &error)) controls::ShowErrorBox(error.toStdString());
}

void Gost7505Window::ExportTableCsv() {
  if (!shown_) return;
  const QString path = controls::AskFileName(
      this, {controls::FileQuestion::Purpose::kSave, QStringLiteral("Экспорт таблицы в CSV"),
             Session().ReportFolder(), QStringLiteral("CSV (*.csv)"), QStringLiteral(".csv")});
  if (path.isEmpty()) return;
  QString error;
  if (!report::WriteGostTableCsv(shown_->input, shown_->result, path, &error)) {
    controls::ShowErrorBox(error.toStdString());
  }
}

void Gost7505Window::RestoreInput(const gost7505::Input& in) {
  const char separator = controls::CurrentNumberFormat().decimal_separator;
  // A number's text with the separator it was saved with becomes one with the system's.
  const auto number = [&](std::string text) {
    for (char& c : text) {
      if (c == in.format.decimal_separator) c = separator;
    }
    return QString::fromStdString(text);
  };
  EditMass->setText(number(in.mass));
  EditKr->setText(number(in.kr));
  SteelBox->SetItemIndex(in.steel_group);
  ClassBox->SetItemIndex(in.accuracy_class);
  if (in.envelope) {
    FigureBox->SetItemIndex(static_cast<int>(in.envelope->figure));
    for (std::size_t i = 0; i < EditEnvelope.size(); ++i) {
      EditEnvelope[i]->setText(number(in.envelope->sizes[i]));
    }
    ComplexityBox->SetItemIndex(kByFigure);
  } else {
    ComplexityBox->SetItemIndex(in.complexity);
  }
  ShowFigure();
  RoundCheck->setChecked(in.round);
  Dimensions->setRowCount(0);
  for (const gost7505::Dimension& d : in.dimensions) {
    const int row = Dimensions->rowCount();
    Dimensions->insertRow(row);
    const QString cells[kDimensionColumns] = {
        QString::fromStdString(d.name),
        Text(gost7505::kKindNames[static_cast<std::size_t>(d.kind)]),
        number(d.size),
        number(d.ra[0]),
        number(d.ra[1]),
        number(d.extra)};
    for (int c = 0; c < kDimensionColumns; ++c) {
      Dimensions->setItem(row, c, new QTableWidgetItem(cells[c]));
    }
  }
}

std::function<void(const QString& path)> Gost7505Window::ReadDocument(std::string_view text) {
  if (!document::IsGostDocument(text)) {
    throw document::DocumentError("Это не документ поковки по ГОСТ 7505-89.");
  }
  return [this, doc = document::ReadGost(text)](const QString& path) { ShowDocument(doc, path); };
}

void Gost7505Window::ShowDocument(const document::GostDocument& doc, const QString& path) {
  RestoreInput(doc.input);
  shown_.reset();
  Results->setRowCount(0);
  for (QLineEdit* edit : {EditForgingMass, EditRatio, EditComplexity, EditIndex, EditFlatness}) {
    edit->clear();
  }
  EnableReports(false);
  // A document saved with a result shows it, calculated again from its inputs.
  if (doc.result) Calculate();
  // Its numbers now carry the system's separator: what is unchanged is compared as shown.
  Session().Opened(path);
}

document::GostDocument Gost7505Window::CurrentDocument() const {
  document::GostDocument doc;
  doc.input = ReadInput();
  if (shown_) doc.result = gost7505::ResultLines(shown_->input, shown_->result);
  return doc;
}

std::optional<std::string> Gost7505Window::DocumentText() const {
  return document::WriteGost(CurrentDocument());
}
