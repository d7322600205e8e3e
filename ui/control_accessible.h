#pragma once

#include <QAccessibleWidget>

// A caption or picture (an Acting widget) as a screen reader finds it. What it
// does is read from the control each time: the interface may be made (and
// kept) before the window has finished wiring it.
class ControlAccessible : public QAccessibleWidget {
 public:
  explicit ControlAccessible(QWidget* w) : QAccessibleWidget(w) {}

  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;
};
