#include "price_edit.h"

#include <QKeyEvent>
#include <QTimer>

PriceEdit::PriceEdit(QWidget* parent, const QString& name) : QLineEdit(parent) { setObjectName(name); }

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
