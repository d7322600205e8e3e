#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QTextDocumentFragment>

#include "acting.h"

namespace {

// Nothing, or no control, once the widget has gone.
Acts ActsOf(const QWidget* w) {
  const auto* acting = qobject_cast<const Acting*>(w);
  return acting ? acting->acts() : Acts::Nothing;
}

QWidget* StandInOf(const QWidget* w) {
  const auto* acting = qobject_cast<const Acting*>(w);
  return acting ? acting->focusStandIn() : nullptr;
}

// A caption or picture. What it does is read from the control each time: the
// interface may be made (and kept) before the window has finished wiring it.
class ControlAccessible : public QAccessibleWidget {
 public:
  explicit ControlAccessible(QWidget* w) : QAccessibleWidget(w) {}

  QAccessible::Role role() const override {
    switch (ActsOf(widget())) {
      case Acts::Press: return QAccessible::Button;
      case Acts::Follow: return QAccessible::Link;
      case Acts::OfferMenu: return QAccessible::StaticText;
      case Acts::Nothing: break;
    }
    return qobject_cast<const QLabel*>(widget()) ? QAccessible::StaticText : QAccessible::Graphic;
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    // A control whose focus another takes is focused through that one.
    if (const QWidget* other = StandInOf(widget())) state.focusable = other->focusPolicy() != Qt::NoFocus;
    return state;
  }

  QString text(QAccessible::Text t) const override {
    QString text = QAccessibleWidget::text(t);
    // A caption without a name of its own is read as it shows, without markup.
    if (t == QAccessible::Name && text.isEmpty())
      if (const auto* label = qobject_cast<const QLabel*>(widget()))
        text = label->textFormat() == Qt::PlainText
                   ? label->text()
                   : QTextDocumentFragment::fromHtml(label->text()).toPlainText();
    return text;
  }

  QStringList actionNames() const override {
    QStringList names;
    if (widget()->isEnabled()) {
      const Acts acts = ActsOf(widget());
      if (acts == Acts::Press || acts == Acts::Follow) names << pressAction();
      if (acts == Acts::OfferMenu) names << showMenuAction();
    }
    if (StandInOf(widget()) && widget()->isEnabled()) names << setFocusAction();
    return names + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& action) override {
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

  QStringList keyBindingsForAction(const QString& action) const override {
    if (action == pressAction()) return {QStringLiteral("Space")};
    if (action == showMenuAction()) return {QStringLiteral("Shift+F10")};
    return QAccessibleWidget::keyBindingsForAction(action);
  }
};

// Qt asks once for each class the object is, the most derived first.
QAccessibleInterface* ControlFactory(const QString& /*className*/, QObject* object) {
  if (!object || !object->isWidgetType() || !qobject_cast<Acting*>(object)) return nullptr;
  return new ControlAccessible(static_cast<QWidget*>(object));
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  QAccessible::installFactory(ControlFactory);
  installed = true;
}
