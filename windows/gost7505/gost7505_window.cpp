#include "windows/gost7505/gost7505_window.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "controls/colors.h"
#include "controls/edit.h"
#include "controls/error_box.h"
#include "controls/placing.h"
#include "controls/print_preview.h"
#include "controls/system_number_format.h"
#include "frame/document_session.h"
#include "frame/item_texts.h"
#include "paint/note_files.h"
#include "paint/note_paint.h"
#include "report/gost7505_note.h"
#include "windows/gost7505/dimension_table.h"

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

const QString kNotMachined = Text(gost7505::kNotMachined);
const QString kResultsName = QStringLiteral("Размеры поковки");
// The window's size where the screen has room for it.
constexpr int kWidth = 1000;
constexpr int kHeight = 780;
// Above the result while it no longer fits the inputs.
const QString kStaleText = QStringLiteral(
    "Данные изменены после расчёта: результат — по прежним данным. Нажмите «Рассчитать».");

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

}  // namespace

Gost7505Window::Gost7505Window() : frame::DocumentForm(Text(report::kGostTitle)) {
  // The content scrolls when the window is smaller than it.
  ScrollLaidOutClient();
  auto* page = new QVBoxLayout(Client());
  MakeInputs(page);
  MakeDimensions(page);
  MakeResult(page);
  ConnectControls();

  // As the window is read: the result's figures row by row.
  controls::SetTabOrder({EditMass,        EditKr,          SteelBox,        ClassBox,
                         ComplexityBox,   FigureBox,       EditEnvelope[0], EditEnvelope[1],
                         EditEnvelope[2], RoundCheck,      Dimensions,      AddButton,
                         RemoveButton,    CalculateButton, EditForgingMass, EditRatio,
                         EditComplexity,  EditFlatness,    EditIndex,       Results});
  MakeMenus();
  SetUpKeys();

  ShowNew();
  // The page keeps the width it was laid out for, where every title and table column is whole;
  // on a smaller screen the window opens inside the available area and the page scrolls, as a
  // calculator window's does.
  resize(kWidth, kHeight);
  Client()->setMinimumWidth(kWidth - style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

void Gost7505Window::MakeInputs(QVBoxLayout* page) {
  // The inputs, each with the standard's guidance beside it.
  auto* inputs = new QGroupBox(QStringLiteral("Исходные данные"), Client());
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
  LabelFigure = new QLabel(Text(report::kEnvelopeLabel), inputs);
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

  controls::NameAfter(LabelMass, {EditMass});
  controls::NameAfter(LabelKr, {EditKr});
  controls::NameAfter(LabelSteel, {SteelBox});
  controls::NameAfter(LabelClass, {ClassBox});
  controls::NameAfter(LabelComplexity, {ComplexityBox});
  controls::NameAfter(LabelFigure, {FigureBox});
}

void Gost7505Window::MakeDimensions(QVBoxLayout* page) {
  QWidget* client = Client();
  // The dimensions, edited in the table; the buttons beside it add and remove rows.
  dimension_table_ = new DimensionTable(client);
  Dimensions = dimension_table_;
  LabelDimensions =
      new QLabel(Dimensions->accessibleName() +
                     QStringLiteral(" (Insert — добавить, Ctrl+Delete — удалить; «") +
                     kNotMachined + QStringLiteral("» или «-» — поверхность не обрабатывается):"),
                 client);
  page->addWidget(LabelDimensions);
  auto* dimensions_row = new QHBoxLayout;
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
}

void Gost7505Window::MakeResult(QVBoxLayout* page) {
  // The result: the forging's figures, then a row per dimension.
  auto* result = new QGroupBox(QStringLiteral("Результат"), Client());
  auto* result_page = new QVBoxLayout(result);
  LabelStale = new QLabel(kStaleText, result);
  QFont bold;  // only the weight set: the rest is the window's
  bold.setBold(true);
  LabelStale->setFont(bold);
  LabelStale->hide();
  result_page->addWidget(LabelStale);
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
  Results = new QTableWidget(result);
  SetUpGostTable(Results, ItemTexts(report::kGostTableTitles), kResultsName);
  Results->setEditTriggers(QAbstractItemView::NoEditTriggers);
  result_page->addWidget(Results);
  page->addWidget(result, 1);
}

void Gost7505Window::ConnectControls() {
  connect(ComplexityBox, &QComboBox::currentIndexChanged, this, &Gost7505Window::ShowFigure);
  connect(FigureBox, &QComboBox::currentIndexChanged, this, &Gost7505Window::ShowFigure);
  connect(AddButton, &QPushButton::clicked, this, &Gost7505Window::AddDimension);
  connect(RemoveButton, &QPushButton::clicked, this, &Gost7505Window::RemoveDimension);
  connect(CalculateButton, &QPushButton::clicked, this, &Gost7505Window::Calculate);
}

void Gost7505Window::MakeMenus() {
  MainMenu1 = menuBar();
  File1 = MainMenu1->addMenu(QStringLiteral("Файл"));
  MakeSession(File1);
  MakeReportActions(
      File1, QStringLiteral("Экспорт таблицы в CSV…"), [this] { PrintNote(); },
      [this] { SaveNotePdf(); }, [this] { ExportTableCsv(); });
  EnableReports(false);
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
  in.dimensions = dimension_table_->Read();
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
  emit Calculated();
}

void Gost7505Window::SelectCellOf(const gost7505::Error& error) {
  using gost7505::Field;
  if (error.dimension() >= 0 && error.dimension() < Dimensions->rowCount()) {
    dimension_table_->SelectCell(error.dimension(), error.field());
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
  MarkResult(/*fits=*/true);
}

void Gost7505Window::ClearResult() {
  shown_.reset();
  Results->setRowCount(0);
  for (QLineEdit* edit : ResultFigures()) edit->clear();
  EnableReports(false);
  MarkResult(/*fits=*/true);
}

std::array<QLineEdit*, 5> Gost7505Window::ResultFigures() const {
  return {EditForgingMass, EditRatio, EditComplexity, EditIndex, EditFlatness};
}

void Gost7505Window::AfterChange() {
  if (!shown_) return;
  MarkResult(document::GostDocument{ReadInput(), std::nullopt} ==
             document::GostDocument{shown_->input, std::nullopt});
}

void Gost7505Window::MarkResult(bool fits) {
  if (fits == LabelStale->isHidden()) return;
  LabelStale->setVisible(!fits);
  // The figures greyed; the rows stay as they are.
  for (QLineEdit* figure : ResultFigures()) controls::SetTextGreyed(figure, !fits);
}

bool Gost7505Window::HoldsTypedWork() const { return dimension_table_->HoldsTypedRows(); }

void Gost7505Window::DropTypedWork() { ShowNew(); }

void Gost7505Window::ShowNew() {
  ClearResult();
  gost7505::Input input;
  input.round = true;  // a new window rounds as п. 4.4 says
  input.format = controls::CurrentNumberFormat();
  RestoreInput(input);
  // One dimension to type into.
  AddDimension();
  Dimensions->setCurrentCell(0, kName);
}

void Gost7505Window::AddDimension() { dimension_table_->AddRow(); }

void Gost7505Window::RemoveDimension() { dimension_table_->RemoveRow(); }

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
  const QString path = Session().AskNotePdfPath();
  if (path.isEmpty()) return;
  const report::GostNote note = report::MakeGostNote(
      shown_->input, shown_->result,
      QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString());
  QString error;
  if (!report::WriteGostNotePdf(note, path, &error)) controls::ShowErrorBox(error.toStdString());
}

void Gost7505Window::ExportTableCsv() {
  if (!shown_) return;
  const QString path = Session().AskCsvPath(QStringLiteral("Экспорт таблицы в CSV"));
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
    // The figure's sizes of a calculation before are no part of this one.
    FigureBox->SetItemIndex(0);
    for (QLineEdit* size : EditEnvelope) size->clear();
    ComplexityBox->SetItemIndex(in.complexity);
  }
  ShowFigure();
  RoundCheck->setChecked(in.round);
  dimension_table_->Restore(in.dimensions,
                            [&number](const std::string& text) { return number(text); });
}

std::function<void(const QString& path)> Gost7505Window::ReadDocument(std::string_view text) {
  if (!document::IsGostDocument(text)) {
    throw document::DocumentError("Это не документ поковки по ГОСТ 7505-89.");
  }
  return [this, doc = document::ReadGost(text)](const QString& path) { ShowDocument(doc, path); };
}

void Gost7505Window::ShowDocument(const document::GostDocument& doc, const QString& path) {
  // No result on view while the inputs are set: nothing to compare them with row by row.
  ClearResult();
  RestoreInput(doc.input);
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
