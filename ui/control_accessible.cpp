#include "control_accessible.h"

#include <QLabel>
#include <QTextDocumentFragment>

#include "acting.h"

namespace {

// Nothing, or no control, once the widget has gone.
Acts ActsOf(const QWidget* w) {
  const auto* acting = qobject_cast<const Acting*>(w);
  return acting ? acting->acts() : Acts::Nothing;
}

bool OffersMenu(const QWidget* w) {
  const auto* acting = qobject_cast<const Acting*>(w);
  return acting && acting->offersMenu();
}

QWidget* StandInOf(const QWidget* w) {
  const auto* acting = qobject_cast<const Acting*>(w);
  return acting ? acting->focusStandIn() : nullptr;
}

}  // namespace

QAccessible::Role ControlAccessible::role() const {
  switch (ActsOf(widget())) {
    case Acts::Press:
      return QAccessible::Button;
    case Acts::Follow:
      return QAccessible::Link;
    case Acts::Nothing:
      break;
  }
  return qobject_cast<const QLabel*>(widget()) ? QAccessible::StaticText : QAccessible::Graphic;
}

QAccessible::State ControlAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  // A control whose focus another takes is focused through that one.
  if (const QWidget* other = StandInOf(widget())) state.focusable = other->focusPolicy() != Qt::NoFocus;
  return state;
}

QString ControlAccessible::text(QAccessible::Text t) const {
  QString text = QAccessibleWidget::text(t);
  // A caption without a name of its own is read as it shows, without markup.
  if (t == QAccessible::Name && text.isEmpty())
    if (const auto* label = qobject_cast<const QLabel*>(widget()))
      text = label->textFormat() == Qt::PlainText
                 ? label->text()
                 : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
  return text;
}

QStringList ControlAccessible::actionNames() const {
  QStringList names;
  if (widget()->isEnabled()) {
    const Acts acts = ActsOf(widget());
    if (acts == Acts::Press || acts == Acts::Follow) names << pressAction();
    if (OffersMenu(widget())) names << showMenuAction();
  }
  if (StandInOf(widget()) && widget()->isEnabled()) names << setFocusAction();
  return names + QAccessibleWidget::actionNames();
}

void ControlAccessible::doAction(const QString& action) {
  if (!widget()->isEnabled()) return;
  auto* acting = qobject_cast<Acting*>(widget());
  if (action == pressAction()) {
    if (acting) acting->activate();
  } else if (action == showMenuAction()) {
    if (acting) acting->requestMenu();
  } else if (QWidget* other = StandInOf(widget()); other && action == setFocusAction()) {
    other->setFocus(Qt::OtherFocusReason);
  } else {
    QAccessibleWidget::doAction(action);
  }
}

QStringList ControlAccessible::keyBindingsForAction(const QString& action) const {
  if (action == pressAction()) return {QStringLiteral("Space")};
  if (action == showMenuAction()) return {QStringLiteral("Shift+F10")};
  return QAccessibleWidget::keyBindingsForAction(action);
}
