// What the command line asks of the window's start: an answer to the
// start-up question given in advance, and the window kept above other
// windows, by the option, by Ctrl+T, and as kept for the next start.

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "acting_controls.h"

using namespace steps;

namespace {

// A window started with `options`; `setup` queues what its dialogs answer.
// `memory`: the path of the seller's file, or empty for a window that keeps
// nothing.
struct Started {
  FakePrompter* prompter = nullptr;
  std::unique_ptr<TForm1> form;

  template <typename Setup>
  Started(const StartOptions& options, Setup setup, const QString& memory = QString()) {
    auto fake = std::make_unique<FakePrompter>();
    prompter = fake.get();
    setup(*prompter);
    form = std::make_unique<TForm1>(std::move(fake),
                                    memory.isEmpty() ? nullptr : std::make_unique<SellerMemory>(memory),
                                    nullptr, options);
  }
  explicit Started(const StartOptions& options, const QString& memory = QString())
      : Started(
            options, [](FakePrompter&) {}, memory) {}

  void show() {
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }
};

StartOptions GivenLevel(const QString& level) { return {.charLevel = level, .onTop = false}; }

StartOptions OnTop() { return {.charLevel = QStringLiteral("50"), .onTop = true}; }

StartOptions Plain() { return {.charLevel = QStringLiteral("50"), .onTop = false}; }

void PressCtrlT(TForm1& form) {
  QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
  drainEvents();
}

}  // namespace

class StartOptionsTest : public QObject {
  Q_OBJECT

 private slots:
  void levelTheQuestionTakesIsNotAsked_data();
  void levelTheQuestionTakesIsNotAsked();
  void otherLevelsAreAskedAsUsual_data();
  void otherLevelsAreAskedAsUsual();
  void onTopFromTheCommandLine_data();
  void onTopFromTheCommandLine();
  void ctrlTSwitchesOnTop_data();
  void ctrlTSwitchesOnTop();
  void onTopIsKeptBesideTheSeller();
  void onTopForOneRunIsNotKept();
  void keptFileOfTheSellerStaysTheModels();
};

void StartOptionsTest::levelTheQuestionTakesIsNotAsked_data() {
  QTest::addColumn<QString>("given");
  QTest::newRow("50") << "50";
  QTest::newRow("lowest, 4") << "4";
  QTest::newRow("highest, 79") << "79";
}

void StartOptionsTest::levelTheQuestionTakesIsNotAsked() {
  QFETCH(QString, given);
  Started started(GivenLevel(given));
  QVERIFY(started.prompter->asked.isEmpty());
  QVERIFY(started.prompter->errors.isEmpty());
  // The same window as one whose question was answered so.
  Window typed([&](FakePrompter& p) { p.answer(given); });
  QVERIFY(started.form->state() == typed.form->state());
  QCOMPARE(acting::shows(*started.form), acting::shows(*typed.form));
  QCOMPARE(started.form->state().CharLevel, given.toInt());
}

void StartOptionsTest::otherLevelsAreAskedAsUsual_data() {
  QTest::addColumn<QString>("given");
  QTest::newRow("below the game's levels, 3") << "3";
  QTest::newRow("above them, 80") << "80";
  QTest::newRow("no number, abc") << "abc";
  QTest::newRow("empty") << "";
  QTest::newRow("negative") << "-50";
}

void StartOptionsTest::otherLevelsAreAskedAsUsual() {
  QFETCH(QString, given);
  Started started(GivenLevel(given), [](FakePrompter& p) { p.answer(QStringLiteral("30")); });
  Window plain([](FakePrompter& p) { p.answer(QStringLiteral("30")); });
  QCOMPARE(started.prompter->asked.size(), 1);
  QCOMPARE(started.prompter->asked[0].caption, plain.prompter->asked[0].caption);
  QCOMPARE(started.prompter->asked[0].defaultAnswer, plain.prompter->asked[0].defaultAnswer);
  // The question's answer counts, not the given level.
  QVERIFY(started.prompter->errors.isEmpty());
  QVERIFY(started.form->state() == plain.form->state());
  QCOMPARE(acting::shows(*started.form), acting::shows(*plain.form));
}

void StartOptionsTest::onTopFromTheCommandLine_data() {
  QTest::addColumn<bool>("onTop");
  QTest::newRow("--on-top") << true;
  QTest::newRow("without it") << false;
}

void StartOptionsTest::onTopFromTheCommandLine() {
  QFETCH(bool, onTop);
  Started started({.charLevel = QStringLiteral("50"), .onTop = onTop});
  STEP(started.show());
  QCOMPARE(started.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), onTop);
  QCOMPARE(started.form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), onTop);
  QCOMPARE(started.form->onTop(), onTop);
}

void StartOptionsTest::ctrlTSwitchesOnTop_data() {
  QTest::addColumn<bool>("onTop");
  QTest::newRow("started on top") << true;
  QTest::newRow("started as other windows") << false;
}

void StartOptionsTest::ctrlTSwitchesOnTop() {
  QFETCH(bool, onTop);
  Started started({.charLevel = QStringLiteral("50"), .onTop = onTop});
  STEP(started.show());
  const QStringList before = acting::shows(*started.form);
  const QPoint at = started.form->pos();
  for (bool expected : {!onTop, onTop}) {
    PressCtrlT(*started.form);
    QCOMPARE(started.form->windowFlags().testFlag(Qt::WindowStaysOnTopHint), expected);
    QVERIFY(QTest::qWaitForWindowActive(started.form.get()));
    QCOMPARE(started.form->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), expected);
    // The window comes back as it was, where it was, with nothing else changed.
    QVERIFY(started.form->isVisible());
    QCOMPARE(started.form->pos(), at);
    QCOMPARE(acting::shows(*started.form), before);
  }
  // Ctrl+T with the focus in the price field switches it too, and types nothing.
  auto* price = started.form->findChild<QLineEdit*>(QStringLiteral("leSellPrice"));
  price->setFocus();
  const QString typed = price->text();
  QTest::keyClick(price, Qt::Key_T, Qt::ControlModifier);
  drainEvents();
  QCOMPARE(started.form->onTop(), !onTop);
  QCOMPARE(price->text(), typed);
}

void StartOptionsTest::onTopIsKeptBesideTheSeller() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString seller = dir.filePath(QStringLiteral("config/seller.ini"));
  {
    Started first(Plain(), seller);
    STEP(first.show());
    QVERIFY(!first.form->onTop());
    PressCtrlT(*first.form);
    QVERIFY(first.form->onTop());
  }
  {
    Started second(Plain(), seller);
    STEP(second.show());
    QVERIFY(second.form->onTop());
    PressCtrlT(*second.form);
    QVERIFY(!second.form->onTop());
  }
  Started third(Plain(), seller);
  STEP(third.show());
  QVERIFY(!third.form->onTop());
  // A window that keeps nothing starts as other windows do.
  Started elsewhere(Plain());
  QVERIFY(!elsewhere.form->onTop());
}

void StartOptionsTest::onTopForOneRunIsNotKept() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString seller = dir.filePath(QStringLiteral("seller.ini"));
  {
    Started once(OnTop(), seller);
    STEP(once.show());
    QVERIFY(once.form->onTop());
  }
  Started next(Plain(), seller);
  QVERIFY(!next.form->onTop());
  // Let go with Ctrl+T in a run started with --on-top, and the choice is kept.
  {
    Started once(OnTop(), seller);
    STEP(once.show());
    PressCtrlT(*once.form);
    PressCtrlT(*once.form);
    QVERIFY(once.form->onTop());
  }
  Started kept(Plain(), seller);
  QVERIFY(kept.form->onTop());
}

void StartOptionsTest::keptFileOfTheSellerStaysTheModels() {
  QTemporaryDir dir;
  QVERIFY(dir.isValid());
  const QString seller = dir.filePath(QStringLiteral("seller.ini"));
  Started started(Plain(), seller);
  STEP(started.show());
  const QStringList keys = QSettings(seller, QSettings::IniFormat).allKeys();
  QVERIFY(!keys.isEmpty());
  PressCtrlT(*started.form);
  // The seller's file holds what it held; the window's choice lies beside it.
  QCOMPARE(QSettings(seller, QSettings::IniFormat).allKeys(), keys);
  QCOMPARE(QSettings(WindowSettings::Beside(seller), QSettings::IniFormat).value("window/onTop").toString(),
           QStringLiteral("true"));
  // Another Ctrl+T and the seller's next save keep each other's file.
  PressCtrlT(*started.form);
  QTest::mouseClick(started.form->findChild<QWidget*>(QStringLiteral("imBag")), Qt::LeftButton);
  QCOMPARE(QSettings(WindowSettings::Beside(seller), QSettings::IniFormat).value("window/onTop").toString(),
           QStringLiteral("false"));
  QCOMPARE(QSettings(seller, QSettings::IniFormat).allKeys(), keys);
}

QTEST_MAIN(StartOptionsTest)
#include "start_options_test.moc"
