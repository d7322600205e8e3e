#include "control_accessible.h"

#include <QLabel>
#include <QMetaObject>
#include <QPointer>
#include <QTextDocument>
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

// The control a caption names, which acts for it: the caption is read as that
// control's label and is no second control of its own.
QWidget* NamedBy(const QWidget* w) {
  const auto* label = qobject_cast<const QLabel*>(w);
  return label ? label->buddy() : nullptr;
}

// What a caption shows, without markup.
QString Shown(const QLabel* label) {
  const bool plain = label->textFormat() == Qt::PlainText ||
                     (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text()));
  // Markup would also fold the runs of spaces a caption is set with.
  return plain ? label->text() : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

}  // namespace

QAccessible::Role ControlAccessible::role() const {
  // Static text is what the bridge offers as a label.
  if (NamedBy(widget())) return QAccessible::StaticText;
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
  if (NamedBy(widget())) {
    state.focusable = false;
    state.focused = false;
  } else if (const QWidget* other = StandInOf(widget())) {
    // A control whose focus another takes is focused through that one.
    state.focusable = other->focusPolicy() != Qt::NoFocus;
  }
  return state;
}

QString ControlAccessible::text(QAccessible::Text t) const {
  const auto* label = qobject_cast<const QLabel*>(widget());
  // A label is read as it shows: the name of the control it labels is that
  // control's, not a second copy of it.
  if (t == QAccessible::Name && label && NamedBy(label)) return Shown(label);
  QString text = QAccessibleWidget::text(t);
  // A caption without a name of its own is read as it shows.
  if (t == QAccessible::Name && text.isEmpty() && label) text = Shown(label);
  return text;
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> ControlAccessible::relations(
    QAccessible::Relation match) const {
  auto rels = QAccessibleWidget::relations(match);
  if (match & QAccessible::Labelled)
    if (QWidget* named = NamedBy(widget()))
      if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(named))
        rels.append({iface, QAccessible::Labelled});
  return rels;
}

QStringList ControlAccessible::actionNames() const {
  // A label leaves its control's actions to that control.
  if (NamedBy(widget())) return {};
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
  if (!widget()->isEnabled() || NamedBy(widget())) return;
  if (action == pressAction()) {
    // A press may open a dialog, which runs until it is answered: the screen
    // reader that asked is answered first, and the control acts on the next
    // turn of the event loop, as it would for a key.
    QPointer<QWidget> control = widget();
    QMetaObject::invokeMethod(
        widget(),
        [control] {
          if (auto* acting = qobject_cast<Acting*>(control.data()); acting && control->isEnabled())
            acting->activate();
        },
        Qt::QueuedConnection);
  } else if (action == showMenuAction()) {
    if (auto* acting = qobject_cast<Acting*>(widget())) acting->requestMenu();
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
