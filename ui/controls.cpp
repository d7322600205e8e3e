#include "controls.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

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

void Label::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
  QLabel::mouseReleaseEvent(e);
}

void Label::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) emit doubleClicked();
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

void PictureBox::paintEvent(QPaintEvent*) {
  if (picture_.isEmpty()) return;
  if (pixmap_.isNull()) pixmap_.load(picture_);
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  const QSize fitted = pixmap_.size().scaled(size(), Qt::KeepAspectRatio);
  painter.drawPixmap(QRect(QPoint(0, 0), fitted), pixmap_);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint())) emit clicked();
  QWidget::mouseReleaseEvent(e);
}

LevelSpinBox::LevelSpinBox(QWidget* parent, const QString& name) : QSpinBox(parent) {
  setObjectName(name);
  lineEdit()->setReadOnly(true);
  // Clicks on the number land on the line edit, not on the spin box.
  lineEdit()->installEventFilter(this);
}

bool LevelSpinBox::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lineEdit() && e->type() == QEvent::MouseButtonRelease && isEnabled()) {
    auto* me = static_cast<QMouseEvent*>(e);
    if (me->button() == Qt::LeftButton) emit fieldClicked();
  }
  return QSpinBox::eventFilter(watched, e);
}

PriceEdit::PriceEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
  setObjectName(name);
}

void PriceEdit::keyPressEvent(QKeyEvent* e) {
  // Typed characters other than digits are dropped; shortcuts such as paste
  // pass, so a price copied with its digit-group spaces arrives as it is.
  const QString text = e->text();
  const bool command = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if (!command && !text.isEmpty() && text.at(0).isPrint()) {
    for (QChar c : text)
      if (c < u'0' || c > u'9') return;
  }
  QLineEdit::keyPressEvent(e);
}

void PriceEdit::keyReleaseEvent(QKeyEvent* e) {
  QLineEdit::keyReleaseEvent(e);
  emit keyReleased();
}

DropDown::DropDown(QWidget* parent, const QString& name) : QComboBox(parent) {
  setObjectName(name);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  lineEdit()->installEventFilter(this);
}

void DropDown::hidePopup() {
  // Hiding the control hides its list again: only a list that was open closes.
  const bool open = view()->isVisible();
  QComboBox::hidePopup();
  // The list applies the chosen item only after hiding itself: report the
  // close on the next turn of the event loop, when the choice is in place.
  if (open) QTimer::singleShot(0, this, &DropDown::closedUp);
}

bool DropDown::eventFilter(QObject* watched, QEvent* e) {
  if (dropDownOnTyping_ && watched == lineEdit() && e->type() == QEvent::KeyPress) {
    const auto* ke = static_cast<QKeyEvent*>(e);
    if (!ke->text().isEmpty() && ke->text().at(0).isPrint() && !view()->isVisible()) showPopup();
  }
  return QComboBox::eventFilter(watched, e);
}
