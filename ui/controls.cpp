#include "controls.h"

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
  // Going back, Qt's label finds its one link again and again and never lets
  // the focus go: backwards the link is passed like any other stop.
  if (!next) return QWidget::focusNextPrevChild(next);
  return QLabel::focusNextPrevChild(next);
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

PictureBox::PictureBox(QWidget* parent, const QString& name, const QString& picture)
    : ActingWidget(parent), picture_(picture) {
  setObjectName(name);
}

void PictureBox::setPicture(const QString& picture) {
  if (picture == picture_) return;
  picture_ = picture;
  pixmap_ = QPixmap();
  update();
}

void PictureBox::paintEvent(QPaintEvent*) {
  PaintPicture();
  PaintFocusFrame({palette().color(QPalette::WindowText), palette().color(QPalette::Button)});
}

void PictureBox::PaintPicture() {
  if (picture_.isEmpty()) return;
  // QPixmap::load never looks for the "@2x" file by itself. Above 100 % take it
  // (Qt reads the ratio 2 from its name): 150 % is then the 2x picture scaled
  // down, not the 1x one blown up.
  const qreal ratio = devicePixelRatioF() > 1 ? 2 : 1;
  if (pixmap_.isNull() || pixmapRatio_ != ratio) {
    QString file = picture_;
    if (ratio > 1) file.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
    if (!pixmap_.load(file)) pixmap_.load(picture_);
    pixmapRatio_ = ratio;
  }
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Sizes in device-independent pixels: a 2x picture fills the same box.
  const QSize fitted = pixmap_.deviceIndependentSize().toSize().scaled(size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint(0, 0), fitted), pixmap_);
}
