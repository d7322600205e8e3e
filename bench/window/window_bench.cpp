// The window's refresh and a click on the bag picture, end to end, on Qt's
// offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <memory>

#include "form1.h"
#include "prompter.h"

namespace {

// Answers every number dialog with its default, so nothing blocks; or, once
// asked to, with the answers given, in turn.
class Answers : public Prompter {
 public:
  std::optional<Reply> InputBox(const QString&, const QString&, const QString& d) override {
    if (cycle.isEmpty()) return Reply::Cancelled(d);
    return cycle.at(next++ % cycle.size());
  }
  void ErrorBox(const QString&) override {}
  QStringList cycle;
  qsizetype next = 0;
};

std::unique_ptr<TForm1> ShownWindow(Answers** answers = nullptr) {
  auto prompter = std::make_unique<Answers>();
  if (answers) *answers = prompter.get();
  auto form = std::make_unique<TForm1>(std::move(prompter));
  form->show();
  QCoreApplication::processEvents();
  return form;
}

void BM_RefreshPrices(benchmark::State& state) {
  auto form = ShownWindow();
  for (auto _ : state) form->RefreshPrices();
}
BENCHMARK(BM_RefreshPrices)->Unit(benchmark::kMicrosecond);

// A refresh in which every figure changes: the resales left go 9, 10, 9, …
// (the answer to the resale dialog, then the title and one refresh).
void BM_RefreshPricesAllChanging(benchmark::State& state) {
  Answers* answers = nullptr;
  auto form = ShownWindow(&answers);
  answers->cycle = {QStringLiteral("9"), QStringLiteral("10")};
  for (auto _ : state) form->lbReSellClick();
}
BENCHMARK(BM_RefreshPricesAllChanging)->Unit(benchmark::kMicrosecond);

void BM_BagClick(benchmark::State& state) {
  auto form = ShownWindow();
  QWidget* bag = form->findChild<QWidget*>(QStringLiteral("imBag"));
  for (auto _ : state) {
    QTest::mouseClick(bag, Qt::LeftButton);
    QCoreApplication::processEvents();  // the repaints the click asked for
  }
}
BENCHMARK(BM_BagClick)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
