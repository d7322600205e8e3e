#include <QApplication>
#include <QStringList>
#include <cstdio>

#include "app_identity.h"
#include "command_line.h"
#include "display/texts.h"
#include "form1.h"
#include "prompter.h"
#include "rules_file.h"
#include "seller_memory.h"
#include "toolkit_russian.h"
#include "utf8.h"
#include "window_settings.h"

namespace {

// Prints what a reading of the command line that opens no window asked for;
// gives the exit status.
int Finish(const CommandLine& line) {
  if (line.action == CommandLine::Action::Refuse) {
    std::fputs(line.text.c_str(), stderr);
    return line.exitStatus;
  }
  if (std::fputs(line.text.c_str(), stdout) == EOF || std::fflush(stdout) != 0) {
    std::fputs("mertsalin: cannot write to standard output\n", stderr);
    return 1;
  }
  return line.exitStatus;
}

}  // namespace

int main(int argc, char* argv[]) {
  // Read before QApplication, which ends the program where there is no
  // display: --help, --version and a bad argument need none.
  QStringList given;
  for (int i = 0; i < argc; ++i) given << QString::fromLocal8Bit(argv[i]);
  if (const CommandLine line = ReadCommandLine(given); line.action != CommandLine::Action::Start)
    return Finish(line);

  QApplication app(argc, argv);
  // Qt took its options on this platform; what it left is read again, so a
  // Qt option this platform does not know is told rather than dropped, and
  // the value of one that it took (-qwindowtitle --forget) is not ours.
  const CommandLine line = ReadCommandLineLeft(QApplication::arguments(), QGuiApplication::platformName());
  if (line.action != CommandLine::Action::Start) return Finish(line);

  // The title is also the application's name; as a display name Qt would append
  // it to every dialog's caption.
  QApplication::setApplicationName(FromUtf8(display::texts::kTitle));
  // Ties the window to its desktop entry (Wayland's app id, KDE's window
  // property), so the shell groups it with its menu entry and shows its icon.
  QGuiApplication::setDesktopFileName(AppId());
  InstallToolkitRussian();

  // Other rules before anything is priced: the kept seller is recalled under
  // them, and the window's title and pendant list come from them. A file
  // refused is told before the start-up question, so that the player knows
  // which rules the figures follow.
  {
    QtPrompter box(nullptr);
    UseRulesFile(line.rules, box);
  }

  // --forget: a first start, and nothing kept from before.
  auto memory = std::make_unique<SellerMemory>();
  if (line.forget) {
    memory->Forget();
    WindowSettings(WindowSettings::Beside(memory->path())).Forget();
  }

  // Asks the character level, unless --char-level answered it, before it is
  // first shown.
  TForm1 form(nullptr, std::move(memory), nullptr, {.charLevel = line.charLevel, .onTop = line.onTop});
  form.show();
  return app.exec();
}
