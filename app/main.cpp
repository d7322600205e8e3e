#include <QApplication>
#include <QStringList>

#include "app_identity.h"
#include "display/texts.h"
#include "form1.h"
#include "seller_memory.h"
#include "toolkit_russian.h"
#include "utf8.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The title is also the application's name; as a display name Qt would append
  // it to every dialog's caption.
  QApplication::setApplicationName(FromUtf8(display::texts::kTitle));
  // Ties the window to its desktop entry (Wayland's app id, KDE's window
  // property), so the shell groups it with its menu entry and shows its icon.
  QGuiApplication::setDesktopFileName(AppId());
  InstallToolkitRussian();

  // --forget: a first start, and nothing kept from before.
  auto memory = std::make_unique<SellerMemory>();
  if (QApplication::arguments().contains(QStringLiteral("--forget"))) memory->Forget();

  TForm1 form(nullptr, std::move(memory));  // asks the character level before it is first shown
  form.show();
  return app.exec();
}
