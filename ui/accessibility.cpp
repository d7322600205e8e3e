#include "accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

#include "acting.h"
#include "control_accessible.h"
#include "level_accessible.h"
#include "level_spin_box.h"

namespace {

// Qt asks once for each class the object is, the most derived first.
QAccessibleInterface* ControlFactory(const QString& className, QObject* object) {
  if (!object || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  if (qobject_cast<Acting*>(object)) return new ControlAccessible(widget);
  if (qobject_cast<LevelSpinBox*>(object)) return new LevelAccessible(widget);
  // The calculator's window, which Qt would offer as a bare pane (a filler)
  // since it is a plain widget: a frame, as a window is.
  if (className == QLatin1String("TForm1") && widget->isWindow())
    return new QAccessibleWidget(widget, QAccessible::Window);
  return nullptr;
}

}  // namespace

void InstallAccessibility() {
  static bool installed = false;
  if (installed) return;
  QAccessible::installFactory(ControlFactory);
  installed = true;
}
