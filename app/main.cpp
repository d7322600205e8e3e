#include <QApplication>

#include "app_identity.h"
#include "form1.h"
#include "display/texts.h"
#include "utf8.h"
#include "toolkit_russian.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The title is also the application's name; as a display name Qt would append
  // it to every dialog's caption.
  QApplication::setApplicationName(FromUtf8(display::texts::kTitle));
  // Ties the window to its desktop entry (Wayland's app id, KDE's window
  // property), so the shell groups it with its menu entry and shows its icon.
  QGuiApplication::setDesktopFileName(AppId());
  InstallToolkitRussian();

  TForm1 form;  // asks the character level before it is first shown
  form.show();
  return app.exec();
}
