#include "accessibility.h"

#include <QAccessible>
#include <QWidget>

#include "acting.h"
#include "control_accessible.h"

namespace {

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
