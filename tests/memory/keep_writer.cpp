// Changes the seller in a real window on and on, each change kept in the
// settings file named on the command line, and prints the number of every
// change once it is made: the memory test kills it at a random moment after
// the first of them and reads what was kept.
//
//   keep_writer FILE
#include <QApplication>
#include <QTest>
#include <cstdio>

#include "fake_prompter.h"
#include "form1.h"

// The clicks, in turn; the test replays them as the model's actions.
inline constexpr const char* kClicks[] = {"imBag", "imGuild", "cbLaw", "imGold", "imCrys"};

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  auto prompter = std::make_unique<FakePrompter>();
  prompter->answer(QStringLiteral("52"));
  TForm1 form(std::move(prompter), std::make_unique<SellerMemory>(QString::fromLocal8Bit(argv[1])));
  form.show();
  std::printf("start\n");
  std::fflush(stdout);
  for (long i = 0;; ++i) {
    QWidget* target = form.findChild<QWidget*>(QLatin1String(kClicks[i % 5]));
    QTest::mouseClick(target, Qt::LeftButton);
    std::printf("%ld\n", i);
    std::fflush(stdout);
  }
}
