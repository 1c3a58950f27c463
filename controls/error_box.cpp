#include "controls/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTextLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "route/number_text.h"

namespace controls {
namespace {

// The message's widest line, as the platform's box wraps its text.
constexpr int kMaxMessageWidth = 500;
// Room the window manager's caption and border take beyond the box.
constexpr int kWindowFrame = 40;
// A run of letters without a blank longer than this cannot be kept on one line anyway. Qt's
// wrapping at word boundaries measures the rest of such a run again for every line it breaks off
// (half a minute for a pasted megabyte), so a message with one wraps at any letter.
constexpr qsizetype kLongestWord = 200;

ErrorBoxHook& Hook() {
  static ErrorBoxHook hook;
  return hook;
}

void ShowModalBox(const QString& caption, const QString& text) {
  ErrorBox box(caption, text, QApplication::activeWindow());
  box.exec();
}

bool HasLongWord(const QString& text) {
  qsizetype run = 0;
  for (const QChar letter : text) {
    run = letter.isSpace() ? 0 : run + 1;
    if (run > kLongestWord) return true;
  }
  return false;
}

// The width of the widest line unwrapped, or `limit` when a line is wider. Only as many letters
// are measured as could fit in `limit`, so a message a megabyte long costs no more than a short
// one.
int WidestLine(const QFontMetrics& metrics, const QString& text, int limit) {
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) {
    if (line.size() > 4 * limit) return limit;
    // One pixel more than the letters: the layout wraps a line whose fractional width exceeds it.
    widest = std::max(widest, metrics.horizontalAdvance(line) + 1);
    if (widest >= limit) return limit;
  }
  return widest;
}

// The height of a text wrapped at `width` pixels, line by line as a plain text box lays it out;
// it stops as soon as the height exceeds `limit`, so that only the text box lays out all of a
// long message.
int WrappedHeight(const QString& text, const QFont& font, const QTextOption& option, int width,
                  int limit) {
  // Even at a quarter of a pixel a letter, a text this long fills more lines than fit.
  if (text.size() / 4 / width * QFontMetrics(font).lineSpacing() > limit) return limit + 1;
  qreal height = 0;
  for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
    QTextLayout layout(paragraph, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid() && height <= limit;
         line = layout.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(width);
      height += line.height();
    }
    layout.endLayout();
    if (height > limit) break;
  }
  return static_cast<int>(std::ceil(height));
}

void CopyToClipboard(const QString& text) { QGuiApplication::clipboard()->setText(text); }

}  // namespace

QString ApplicationTitle(const QString& program_file_name) {
  const QString name = program_file_name.section(QLatin1Char('.'), 0, 0);
  return name.left(1).toUpper() + name.mid(1).toLower();
}

ErrorBox::ErrorBox(const QString& caption, const QString& message, QWidget* parent)
    : QDialog(parent), message_(new QPlainTextEdit), ok_(new QPushButton(QStringLiteral("OK"))) {
  setWindowTitle(caption);
  setModal(true);
  // The message takes the focus: a screen reader names it as the box, by its caption.
  message_->setAccessibleName(caption);

  auto* icon = new QLabel;
  const int icon_size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
  icon->setPixmap(style()
                      ->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, this)
                      .pixmap(icon_size, icon_size));
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

  auto* text_row = new QHBoxLayout;
  text_row->setSpacing(16);
  text_row->addWidget(icon, 0, Qt::AlignTop);
  text_row->addWidget(message_, 1, Qt::AlignVCenter);
  auto* layout = new QVBoxLayout(this);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(text_row);
  layout->addSpacing(8);
  layout->addWidget(ok_, 0, Qt::AlignHCenter);

  // A plain text box, as a rich text box takes time growing with the square of a paragraph's
  // lines to lay it out. The user selects the text with the mouse; nothing changes it.
  message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  message_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  message_->setWordWrapMode(HasLongWord(message) ? QTextOption::WrapAnywhere
                                                 : QTextOption::WrapAtWordBoundaryOrAnywhere);
  message_->installEventFilter(this);

  // The message's size, found before the text box holds it so that it lays the text out once:
  // its widest line up to the box's limit, and its wrapped height up to what the work area leaves
  // after the rest of the box.
  const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
  const QRect work_area = screen->availableGeometry();
  const QMargins margins = layout->contentsMargins();
  const int beside = icon_size + text_row->spacing() + margins.left() + margins.right();
  const int max_width = std::min(kMaxMessageWidth, work_area.width() - beside);
  const int below = layout->spacing() + 8 + ok_->sizeHint().height() + margins.top() +
                    margins.bottom() + kWindowFrame;
  const int max_height = work_area.height() - below;
  const int width = std::min(max_width, WidestLine(message_->fontMetrics(), message, max_width));
  const int height = WrappedHeight(message, message_->font(),
                                   message_->document()->defaultTextOption(), width, max_height);
  if (height <= max_height) {
    // It reads as the box's own text: no border, no margin, the face colour.
    message_->setFrameShape(QFrame::NoFrame);
    QPalette flat = message_->palette();
    flat.setColor(QPalette::Base, flat.color(QPalette::Window));
    message_->setPalette(flat);
    message_->document()->setDocumentMargin(0);
    message_->setFocusPolicy(Qt::ClickFocus);
    message_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    message_->setFixedSize(width, height);
  } else {
    // A longer one scrolls in a sunken box of its own, which the keyboard reaches too.
    message_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    message_->document()->setDocumentMargin(2);
    message_->setFocusPolicy(Qt::StrongFocus);
    message_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const int room = 2 * message_->frameWidth() + 2 * 2 +
                     style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    message_->setFixedSize(std::min(width + room, max_width), max_height);
  }
  message_->setPlainText(message);
}

QString ErrorBox::Text() const {
  const QString line = QStringLiteral("---------------------------\n");
  return line + windowTitle() + QLatin1Char('\n') + line + message_->toPlainText() +
         QLatin1Char('\n') + line + ok_->text() + QLatin1Char('\n') + line;
}

void ErrorBox::keyPressEvent(QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy)) {
    CopyToClipboard(Text());
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool ErrorBox::eventFilter(QObject* watched, QEvent* event) {
  // With nothing selected in the message, Ctrl+C there copies the box as it does elsewhere.
  if (watched == message_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy) &&
      !message_->textCursor().hasSelection()) {
    CopyToClipboard(Text());
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ShowErrorBox(std::string_view message) {
  const QString caption =
      ApplicationTitle(QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  const QString text = QString::fromStdString(route::ErrorBoxText(message));
  if (Hook()) {
    Hook()(caption, text);
  } else {
    ShowModalBox(caption, text);
  }
}

ErrorBoxHook SetErrorBoxHook(ErrorBoxHook hook) {
  ErrorBoxHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace controls
