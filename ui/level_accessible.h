#pragma once

#include <QAccessibleWidget>

class QSpinBox;

// The level selector as a screen reader finds it: a spin box whose value
// steps by one level, whichever way it is stepped. Qt's own spin box tells no
// step, and the accessibility bridge then makes one of a tenth of the range,
// so that Increase went up ten levels where the arrow key goes up one.
class LevelAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit LevelAccessible(QWidget* w);

  QString text(QAccessible::Text t) const override;
  void* interface_cast(QAccessible::InterfaceType t) override;

  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;

  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override;

 private:
  QSpinBox* spinBox() const;
};
