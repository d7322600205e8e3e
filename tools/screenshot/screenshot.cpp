// Draws the window as the README shows it, into a PNG: Кристахап at level 78,
// sold for gold by a seller of character level 50.
//   build/mertsalin-screenshot docs/window.png
// Runs on any Qt platform, the offscreen one included; QT_SCALE_FACTOR=2
// draws it for a dense screen.

#include <QApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "form1.h"
#include "prompter.h"
#include "display/texts.h"
#include "utf8.h"

namespace {

// Answers the start-up question and then the level dialog.
class ScriptedPrompter : public Prompter {
 public:
  std::optional<Reply> InputBox(const QString&, const QString&, const QString&) override {
    return answers_[std::min<std::size_t>(asked_++, 1)];
  }
  void ErrorBox(const QString& message) override {
    std::fprintf(stderr, "unexpected error box: %s\n", qPrintable(message));
  }

 private:
  std::size_t asked_ = 0;
  const QString answers_[2] = {QStringLiteral("50"), QStringLiteral("78")};
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: mertsalin-screenshot OUTPUT.png\n");
    return 2;
  }
  QApplication::setApplicationName(FromUtf8(display::texts::kTitle));
  TForm1 form(std::make_unique<ScriptedPrompter>());
  form.show();
  QMetaObject::invokeMethod(
      &form,
      [&] {
        auto* list = form.findChild<QComboBox*>(QStringLiteral("cbMain"));
        list->setCurrentIndex(17);
        form.cbMainCloseUp();
        form.seLevelClick();
        form.imGoldClick();
      },
      Qt::QueuedConnection);
  QTimer::singleShot(200, &form, [&] {
    const bool saved = form.grab().save(QString::fromLocal8Bit(argv[1]));
    if (!saved) std::fprintf(stderr, "cannot write %s\n", argv[1]);
    app.exit(saved ? 0 : 1);
  });
  return app.exec();
}
