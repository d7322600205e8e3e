#include "controls.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace {

// The keys that open a context menu from the keyboard. Where the platform
// also turns the menu key into a context-menu event, the second request finds
// the menu already open.
bool IsMenuKey(const QKeyEvent* e) {
  const auto modifiers = e->modifiers() & ~Qt::KeypadModifier;
  return !e->isAutoRepeat() && ((e->key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
                                (e->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier));
}

// The frame lies on the control's own edge, one pixel in each colour given
// from the outside in: a picture's frame is dark and light, so that it shows
// on a dark picture as on a light one.
void DrawFocusFrame(QWidget* w, std::initializer_list<QColor> rings) {
  if (!w->hasFocus()) return;
  QPainter painter(w);
  painter.setBrush(Qt::NoBrush);
  QRectF ring = QRectF(w->rect()).adjusted(0.5, 0.5, -0.5, -0.5);
  for (const QColor& color : rings) {
    painter.setPen(QPen(color, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.drawRect(ring);
    ring.adjust(1, 1, -1, -1);
  }
}

}  // namespace

Label::Label(QWidget* parent, const QString& name, bool autoSize)
    : QLabel(parent), autoSize_(autoSize) {
  setObjectName(name);
}

void Label::setCaption(const QString& text) {
  // The refresh writes every label each time: an unchanged one costs nothing.
  if (text == this->text()) return;
  setText(text);
  if (autoSize_) adjustSize();
}

void Label::activate() {
  if (acts_ == Acts::Press || acts_ == Acts::Follow) emit activated();
}

void Label::requestMenu() {
  if (acts_ == Acts::OfferMenu) emit menuRequested();
}

bool Label::event(QEvent* e) {
  // The platform's own menu key arrives as a context-menu event from the
  // keyboard: it takes the keyboard's way, like Shift+F10.
  if (e->type() == QEvent::ContextMenu && acts_ == Acts::OfferMenu &&
      static_cast<QContextMenuEvent*>(e)->reason() == QContextMenuEvent::Keyboard) {
    requestMenu();
    return true;
  }
  return QLabel::event(e);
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
  DrawFocusFrame(this, {palette().color(foregroundRole())});
}

void Label::keyPressEvent(QKeyEvent* e) {
  if ((acts_ == Acts::Press || acts_ == Acts::Follow) && space_.press(e)) return;
  if (acts_ == Acts::OfferMenu && IsMenuKey(e)) {
    requestMenu();
    return;
  }
  QLabel::keyPressEvent(e);
}

void Label::keyReleaseEvent(QKeyEvent* e) {
  if ((acts_ == Acts::Press || acts_ == Acts::Follow) && SpaceKey::isSpace(e)) {
    if (space_.release(e)) activate();
    return;
  }
  QLabel::keyReleaseEvent(e);
}

void Label::focusInEvent(QFocusEvent* e) {
  // Qt's handler gives the label a text engine, which only a link has use for.
  if (textFormat() == Qt::RichText)
    QLabel::focusInEvent(e);
  else
    QWidget::focusInEvent(e);
}

void Label::focusOutEvent(QFocusEvent* e) {
  space_.cancel();
  QLabel::focusOutEvent(e);
}

void Label::mouseReleaseEvent(QMouseEvent* e) {
  if (clicks_.isClick(this, e)) emit clicked();
  QLabel::mouseReleaseEvent(e);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) {
    clicks_.doubleClickPressed();
    emit doubleClicked();
  }
  QLabel::mouseDoubleClickEvent(e);
}

PictureBox::PictureBox(QWidget* parent, const QString& name, const QString& picture)
    : QWidget(parent), picture_(picture) {
  setObjectName(name);
}

void PictureBox::setPicture(const QString& picture) {
  if (picture == picture_) return;
  picture_ = picture;
  pixmap_ = QPixmap();
  update();
}

void PictureBox::activate() {
  if (acts_ == Acts::Press) emit activated();
}

void PictureBox::paintEvent(QPaintEvent*) {
  PaintPicture();
  DrawFocusFrame(this, {palette().color(QPalette::WindowText), palette().color(QPalette::Button)});
}

void PictureBox::keyPressEvent(QKeyEvent* e) {
  if (acts_ == Acts::Press && space_.press(e)) return;
  QWidget::keyPressEvent(e);
}

void PictureBox::keyReleaseEvent(QKeyEvent* e) {
  if (acts_ == Acts::Press && SpaceKey::isSpace(e)) {
    if (space_.release(e)) activate();
    return;
  }
  QWidget::keyReleaseEvent(e);
}

void PictureBox::focusOutEvent(QFocusEvent* e) {
  space_.cancel();
  QWidget::focusOutEvent(e);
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

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  if (clicks_.isClick(this, e)) emit clicked();
  QWidget::mouseReleaseEvent(e);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) clicks_.doubleClickPressed();
  QWidget::mouseDoubleClickEvent(e);
}
