/*
 * Presents a spin box to assistive tools as a value that can be read, set and stepped.
 * interface_cast hands out the value half, and the actions and setCurrentValue lead back to the
 * same spin box, but not while it is disabled. No copy of the value is kept here.
 */
#include "level_accessible.h"

#include <QSpinBox>

LevelAccessible::LevelAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::SpinBox) {}

// The cast is unchecked: the widget given to the constructor must be a QSpinBox.
QSpinBox* LevelAccessible::spinBox() const { return static_cast<QSpinBox*>(widget()); }

QString LevelAccessible::text(QAccessible::Text t) const {
  if (t == QAccessible::Value) return QString::number(spinBox()->value());
  return QAccessibleWidget::text(t);
}

void* LevelAccessible::interface_cast(QAccessible::InterfaceType t) {
  // Cast to the base first: it lies at another address than the object's start, which a void
  // pointer cannot tell.
  if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
  return QAccessibleWidget::interface_cast(t);
}

QStringList LevelAccessible::actionNames() const {
  QStringList names;
  if (widget()->isEnabled()) names << increaseAction() << decreaseAction();
  return names + QAccessibleWidget::actionNames();
}

void LevelAccessible::doAction(const QString& action) {
  if (!widget()->isEnabled()) return;
  // One step, as an arrow key takes.
  if (action == increaseAction())
    spinBox()->stepUp();
  else if (action == decreaseAction())
    spinBox()->stepDown();
  else
    QAccessibleWidget::doAction(action);
}

QStringList LevelAccessible::keyBindingsForAction(const QString& action) const {
  if (action == increaseAction()) return {QStringLiteral("Up")};
  if (action == decreaseAction()) return {QStringLiteral("Down")};
  return QAccessibleWidget::keyBindingsForAction(action);
}

QVariant LevelAccessible::currentValue() const { return spinBox()->value(); }

void LevelAccessible::setCurrentValue(const QVariant& value) {
  // What is no number becomes 0, and setValue then clamps it: in a range of 1 to 50 it ends as 1.
  if (widget()->isEnabled()) spinBox()->setValue(value.toInt());
}

QVariant LevelAccessible::maximumValue() const { return spinBox()->maximum(); }

QVariant LevelAccessible::minimumValue() const { return spinBox()->minimum(); }

QVariant LevelAccessible::minimumStepSize() const { return spinBox()->singleStep(); }
