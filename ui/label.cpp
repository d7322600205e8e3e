#include "label.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

Label::Label(QWidget* parent, const QString& name, bool autoSize)
    : ActingWidget(parent), autoSize_(autoSize) {
  setObjectName(name);
}

void Label::setCaption(const QString& text) {
  // The refresh writes every label each time: an unchanged one costs nothing.
  if (text == this->text()) return;
  setText(text);
  if (autoSize_) adjustSize();
}

bool Label::focusNextPrevChild(bool next) {
  // Qt's label steps through its links before it lets the focus go, which
  // made the one link two stops forwards (and an endless one backwards): the
  // link is one stop, and Space follows it.
  return QWidget::focusNextPrevChild(next);
}

bool Label::DrawsPlain() const {
  // Only where the label has neither margin, indent, frame, wrapping nor a
  // mnemonic: then Qt's own way for a plain caption is the few lines below.
  return focusPolicy() != Qt::NoFocus && !text().isEmpty() && !text().contains(u'&') &&
         (textFormat() == Qt::PlainText || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()))) &&
         margin() == 0 && indent() <= 0 && frameWidth() == 0 && !wordWrap();
}

int Label::PlainAlignment() const {
  const Qt::LayoutDirection direction = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
  return QStyle::visualAlignment(direction, alignment()) | Qt::TextExpandTabs;
}

QSize Label::sizeHint() const {
  if (!DrawsPlain()) return QLabel::sizeHint();
  ensurePolished();
  // Centring is left out so that no halving rounds the size.
  const int flags = PlainAlignment() & ~(Qt::AlignVCenter | Qt::AlignHCenter);
  const QMargins m = contentsMargins();
  const QSize margins(m.left() + m.right(), m.top() + m.bottom());
  const QRect text = fontMetrics().boundingRect(0, 0, 2000 - margins.width(), 2000, flags, this->text());
  return (text.size() + margins).expandedTo(minimumSize());
}

QSize Label::minimumSizeHint() const {
  // Without wrapping, a caption needs its whole size.
  return DrawsPlain() ? sizeHint() : QLabel::minimumSizeHint();
}

void Label::paintEvent(QPaintEvent* e) {
  if (DrawsPlain()) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const int direction = text().isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
    style()->drawItemText(&painter, contentsRect(), PlainAlignment() | direction, option.palette, isEnabled(),
                          text(), foregroundRole());
  } else {
    QLabel::paintEvent(e);
  }
  PaintFocusFrame({palette().color(foregroundRole())});
}

void Label::focusInEvent(QFocusEvent* e) {
  // Qt's handler gives the label a text engine, which only a link has use for.
  if (textFormat() == Qt::RichText)
    QLabel::focusInEvent(e);
  else
    QWidget::focusInEvent(e);
}
