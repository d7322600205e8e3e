#pragma once

#include <QAccessibleWidget>

// A caption or picture (an Acting widget) as a screen reader finds it. What it
// does is read from the control each time: the interface may be made (and
// kept) before the window has finished wiring it. A caption that names another
// control (its buddy) is that control's label and nothing more, so that one
// action is one object to a screen reader.
class ControlAccessible : public QAccessibleWidget {
 public:
  explicit ControlAccessible(QWidget* w) : QAccessibleWidget(w) {}

  QAccessible::Role role() const override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text t) const override;
  QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(
      QAccessible::Relation match = QAccessible::AllRelations) const override;
  QStringList actionNames() const override;
  void doAction(const QString& action) override;
  QStringList keyBindingsForAction(const QString& action) const override;
};
