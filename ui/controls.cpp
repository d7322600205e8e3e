#include "controls.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <utility>

bool ClickFilter::isClick(const QWidget* widget, const QMouseEvent* release) {
  // A double click arrives as press, release, double-click press, release.
  const bool second = std::exchange(endsDoubleClick_, false);
  return !second && release->button() == Qt::LeftButton &&
         widget->rect().contains(release->position().toPoint());
}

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
  if (clicks_.isClick(this, e)) emit clicked();
  QWidget::mouseReleaseEvent(e);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton) clicks_.doubleClickPressed();
  QWidget::mouseDoubleClickEvent(e);
}

LevelSpinBox::LevelSpinBox(QWidget* parent, const QString& name) : QSpinBox(parent) {
  setObjectName(name);
  lineEdit()->setReadOnly(true);
  // Clicks on the number land on the line edit, not on the spin box; a click
  // there opens the level dialog.
  lineEdit()->installEventFilter(this);
  lineEdit()->setCursor(Qt::PointingHandCursor);
}

bool LevelSpinBox::eventFilter(QObject* watched, QEvent* e) {
  if (watched == lineEdit() && isEnabled()) {
    auto* me = static_cast<QMouseEvent*>(e);
    if (e->type() == QEvent::MouseButtonDblClick && me->button() == Qt::LeftButton)
      clicks_.doubleClickPressed();
    if (e->type() == QEvent::MouseButtonRelease && clicks_.isClick(lineEdit(), me))
      emit fieldClicked();
  }
  return QSpinBox::eventFilter(watched, e);
}

PriceEdit::PriceEdit(QWidget* parent, const QString& name) : QLineEdit(parent) {
  setObjectName(name);
}

void PriceEdit::focusInEvent(QFocusEvent* e) {
  QLineEdit::focusInEvent(e);
  // The press that gave the focus goes on to place the cursor, which would undo
  // a selection made now: select once it is through.
  QTimer::singleShot(0, this, &QLineEdit::selectAll);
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
