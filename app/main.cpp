#include <QApplication>

#include "form1.h"
#include "texts.h"
#include "toolkit_russian.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  // The title is also the application's name; as a display name Qt would append
  // it to every dialog's caption.
  QApplication::setApplicationName(texts::kTitle);
  InstallToolkitRussian();

  TForm1 form;  // asks the character level before it is first shown
  form.show();
  return app.exec();
}
