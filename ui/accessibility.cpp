#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QTextDocumentFragment>

#include "controls.h"

namespace {

Acts ActsOf(const QWidget* w) {
  if (const auto* label = qobject_cast<const Label*>(w)) return label->acts();
  if (const auto* picture = qobject_cast<const PictureBox*>(w)) return picture->acts();
  return Acts::Nothing;
}

QWidget* StandInOf(const QWidget* w) {
  if (const auto* label = qobject_cast<const Label*>(w)) return label->focusStandIn();
  if (const auto* picture = qobject_cast<const PictureBox*>(w)) return picture->focusStandIn();
  return nullptr;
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
    return qobject_cast<const Label*>(widget()) ? QAccessible::StaticText : QAccessible::Graphic;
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
      if (const auto* label = qobject_cast<const Label*>(widget()))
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
    if (action == pressAction()) {
      if (auto* label = qobject_cast<Label*>(widget())) label->activate();
      if (auto* picture = qobject_cast<PictureBox*>(widget())) picture->activate();
    } else if (action == showMenuAction()) {
      if (auto* label = qobject_cast<Label*>(widget())) label->requestMenu();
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

QAccessibleInterface* ControlFactory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  if (className == QLatin1String("Label") || className == QLatin1String("PictureBox"))
    return new ControlAccessible(static_cast<QWidget*>(object));
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  QAccessible::installFactory(ControlFactory);
  installed = true;
}
