// The seller kept between runs: what comes back after a restart, what a
// damaged or unwritable file does, what the rules in force take of it, and
// that a killed process never leaves a file that is half of two changes.
// Every file lives in a temporary folder.

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sys/stat.h>

#include "display/view.h"
#include "fake_prompter.h"
#include "form1.h"
#include "model/actions.h"
#include "model/farm_group.h"
#include "model/remembered.h"
#include "model/rules.h"
#include "model/state.h"
#include "standard_error.h"

namespace {

// A window whose seller is kept in `file`; the start-up question answered by
// `answer` (Cancel when empty).
struct KeptWindow {
  FakePrompter* prompter = nullptr;
  std::unique_ptr<TForm1> form;

  KeptWindow(const QString& file, const QString& answer = {}) {
    auto fake = std::make_unique<FakePrompter>();
    prompter = fake.get();
    if (answer.isEmpty())
      prompter->cancel();
    else
      prompter->answer(answer);
    form = std::make_unique<TForm1>(std::move(fake), std::make_unique<SellerMemory>(file));
  }
  template <typename T = QWidget>
  T* find(const char* name) const {
    return form->findChild<T*>(QString::fromLatin1(name));
  }
};

// Every text, hint and state the window shows agrees with the description of
// its state: the figures are the model's.
void ExpectShowsItsState(const TForm1& form) {
  for (const display::ControlView& c : display::Describe(form.state()).controls) {
    const auto* label = form.findChild<QLabel*>(QString::fromUtf8(c.name.data(), c.name.size()));
    if (label && c.text) QCOMPARE(label->text(), QString::fromStdString(*c.text));
  }
}

// The rules a seller was kept under and is recalled under.
enum class Rules {
  BuiltIn,
  OneMorePendant,    // a 40th pendant, up to level 100
  ShorterKristahap,  // Кристахап (row 17) up to level 70 instead of 100
};

model::Rules Made(Rules which) {
  model::Rules rules = model::BuiltInRules();
  rules.Name = "Патч";
  rules.Date = "2026-12-20";
  switch (which) {
    case Rules::BuiltIn:
      return model::BuiltInRules();
    case Rules::OneMorePendant:
      rules.Pendants.push_back({10, 10, "Новичок", 100, 100});
      break;
    case Rules::ShorterKristahap:
      rules.Pendants[17].LastLevel = 70;
      rules.Pendants[17].Overlevel = 70;
      break;
  }
  return rules;
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class MemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
  void init() {
    QVERIFY(dir.isValid());
    ++serial;  // every test starts with nothing kept
  }
  void cleanup() { model::UseRules(model::BuiltInRules()); }

  void keptFileIsInTheConfigurationFolderUnderTheAppId();
  void firstStartIsTheUsualStart();
  void everyKeptValueComesBackAfterARestart();
  void forgetGivesAFirstStart();
  void damagedFileGivesDefaultsForTheBadValues_data();
  void damagedFileGivesDefaultsForTheBadValues();
  void rulesInForceDecideWhatComesBack_data();
  void rulesInForceDecideWhatComesBack();
  void unwritableFolderIsToldOnceAndTheWindowWorksOn();
  void startUpAnswerReplacesAKeptTypedRate_data();
  void startUpAnswerReplacesAKeptTypedRate();
  void startThatChangesNothingWritesNothing();
  void lockLeftByAKilledWriterIsCleared_data();
  void lockLeftByAKilledWriterIsCleared();
  void killedWriterLeavesTheSettingsBeforeOrAfterOneChange();

 private:
  // A file of its own for every test and row: QSettings keeps what it read of
  // a file and takes a file written again with the same size within the
  // file system's clock tick for the one it read, which a row's file, of the
  // same length as the row's before, would be.
  QString file() const { return dir.filePath(QStringLiteral("seller-%1.ini").arg(serial)); }
  QTemporaryDir dir;
  int serial = 0;
};

void MemoryTest::keptFileIsInTheConfigurationFolderUnderTheAppId() {
  // Test mode points the configuration folder away from the user's own.
  const QString path = SellerMemory::DefaultPath();
  QVERIFY(path.contains(QStringLiteral("/.qttest/")));
  QVERIFY(path.endsWith(QStringLiteral(MERTSALIN_APP_ID_FOR_TESTS "/seller.ini")));
}

void MemoryTest::firstStartIsTheUsualStart() {
  QString errors;
  std::unique_ptr<KeptWindow> kept;
  errors = StandardError([&] { kept = std::make_unique<KeptWindow>(file()); });
  QVERIFY(errors.isEmpty());
  QCOMPARE(kept->prompter->asked.first().defaultAnswer, QStringLiteral("4"));
  TForm1 plain(std::make_unique<FakePrompter>());
  QVERIFY(kept->form->state() == plain.state());
  QCOMPARE(kept->find<QLabel>("lbMaxGold")->text(), plain.findChild<QLabel*>("lbMaxGold")->text());
  // The first start is kept for the next.
  QVERIFY(QFile::exists(file()));
}

void MemoryTest::everyKeptValueComesBackAfterARestart() {
  model::CalcState before;
  {
    KeptWindow w(file(), QStringLiteral("52"));
    w.form->show();
    w.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    // The pendant from its list, chosen with the keys.
    auto* list = w.find<QComboBox>("cbMain");
    QTest::mouseClick(w.find("lbPendName"), Qt::LeftButton);
    QTRY_VERIFY(list->view()->isVisible());
    list->view()->setCurrentIndex(list->model()->index(17, 0));
    QTest::keyClick(list->view(), Qt::Key_Return);
    QTRY_COMPARE(w.form->state().PendIndex, 17);
    // Its level through the level dialog, then gold.
    w.prompter->answer(QStringLiteral("78"));
    QTest::mouseClick(w.find<QSpinBox>("seLevel")->findChild<QLineEdit*>(), Qt::LeftButton);
    QTRY_COMPARE(w.form->state().PendLevel, 78);
    QTest::mouseClick(w.find("imGold"), Qt::LeftButton);
    QCOMPARE(int(w.form->state().SaleCurrency), 1);
    QTest::mouseClick(w.find("imGuild"), Qt::LeftButton);
    QTest::mouseClick(w.find("imBag"), Qt::LeftButton);
    w.find<QCheckBox>("cbLaw")->click();
    w.prompter->answer(QStringLiteral("3"));
    QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);
    w.prompter->answer(QStringLiteral("12 345"));
    QTest::mouseDClick(w.find("lbCrystPrice"), Qt::LeftButton);
    QCOMPARE(w.form->state().ReSellCount, 3);
    QCOMPARE(w.form->state().CrystRate, 12345.0);
    before = w.form->state();
  }
  KeptWindow again(file());
  // The question offers the kept level; Cancel takes it.
  QCOMPARE(again.prompter->asked.first().defaultAnswer, QStringLiteral("52"));
  QVERIFY(again.form->state() == before);
  ExpectShowsItsState(*again.form);
}

void MemoryTest::forgetGivesAFirstStart() {
  { KeptWindow w(file(), QStringLiteral("60")); }
  SellerMemory(file()).Forget();
  QVERIFY(!QFile::exists(file()));
  KeptWindow again(file());
  QCOMPARE(again.prompter->asked.first().defaultAnswer, QStringLiteral("4"));
  QVERIFY(again.form->state() == TForm1(std::make_unique<FakePrompter>()).state());
}

void MemoryTest::damagedFileGivesDefaultsForTheBadValues_data() {
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<int>("charLevel");
  QTest::addColumn<int>("pendant");
  QTest::addColumn<int>("guild");
  QTest::addColumn<int>("bag");

  const QByteArray good =
      "[General]\ncharLevel=52\nguild=1\nbag=2\nzeroTaxLaw=0\npendant=17\nlevel=78\nresales=3\ncurrency=1\n";
  QTest::newRow("garbage bytes") << QByteArray("\x00\xff\xfe garbage \x01\x02\n[[[", 17) << 4 << 0 << 0 << 0;
  QTest::newRow("an empty file") << QByteArray() << 4 << 0 << 0 << 0;
  QTest::newRow("truncated after the bag") << good.left(good.indexOf("zeroTaxLaw")) << 52 << 0 << 1 << 2;
  QTest::newRow("words where numbers belong") << QByteArray(good)
                                                     .replace("charLevel=52", "charLevel=true")
                                                     .replace("bag=2", "bag=@Variant(\\0\\0\\0\\x7f)")
                                              << 4 << 17 << 0 << 0;
  QTest::newRow("numbers out of range")
      << QByteArray(good).replace("charLevel=52", "charLevel=80") << 4 << 17 << 0 << 2;
  QTest::newRow("a guild above what the farmer group allows")
      << QByteArray(good).replace("charLevel=52", "charLevel=15") << 15 << 17 << 0 << 2;
  QTest::newRow("pendant 39") << QByteArray(good).replace("pendant=17", "pendant=39") << 52 << 0 << 1 << 2;
  QTest::newRow("pendant -1") << QByteArray(good).replace("pendant=17", "pendant=-1") << 52 << 0 << 1 << 2;
  QTest::newRow("huge numbers") << QByteArray(good)
                                       .replace("bag=2", "bag=99999999999999999999999")
                                       .replace("pendant=17", "pendant=9223372036854775807")
                                << 52 << 0 << 1 << 0;
}

void MemoryTest::damagedFileGivesDefaultsForTheBadValues() {
  QFETCH(QByteArray, contents);
  Write(file(), contents);
  std::unique_ptr<KeptWindow> w;
  const QString errors = StandardError([&] { w = std::make_unique<KeptWindow>(file()); });
  // One line that names the file.
  QCOMPARE(errors.count(u'\n'), 1);
  QVERIFY2(errors.contains(file()), qPrintable(errors));
  QTEST(w->form->state().CharLevel, "charLevel");
  QTEST(w->form->state().PendIndex, "pendant");
  QTEST(int(w->form->state().GuildKind), "guild");
  QTEST(int(w->form->state().BagKind), "bag");
  ExpectShowsItsState(*w->form);
}

void MemoryTest::rulesInForceDecideWhatComesBack_data() {
  QTest::addColumn<Rules>("rules");
  QTest::addColumn<QByteArray>("contents");
  QTest::addColumn<int>("pendant");
  QTest::addColumn<int>("level");
  QTest::addColumn<bool>("told");  // on standard error, as a damaged value is

  const QByteArray seller = "[General]\ncharLevel=52\nguild=1\nbag=2\nzeroTaxLaw=0\nresales=3\ncurrency=0\n";
  const QByteArray fortieth = seller + "pendant=39\nlevel=5\n";
  const QByteArray kristahap = seller + "pendant=17\nlevel=78\n";
  // Нубайчик, the first pendant, has one level: the kept level goes too.
  QTest::newRow("pendant 39 under the built-in rules: the first pendant")
      << Rules::BuiltIn << fortieth << 0 << 1 << true;
  QTest::newRow("pendant 39 under rules with 40 pendants: as kept")
      << Rules::OneMorePendant << fortieth << 39 << 5 << false;
  QTest::newRow("Кристахап at level 78 under the built-in rules: as kept")
      << Rules::BuiltIn << kristahap << 17 << 78 << false;
  QTest::newRow("Кристахап at level 78 under rules that end it at 70: level 1")
      << Rules::ShorterKristahap << kristahap << 17 << 1 << true;
}

void MemoryTest::rulesInForceDecideWhatComesBack() {
  QFETCH(Rules, rules);
  QFETCH(QByteArray, contents);
  QFETCH(bool, told);
  model::UseRules(Made(rules));
  Write(file(), contents);
  std::unique_ptr<KeptWindow> w;
  const QString errors = StandardError([&] { w = std::make_unique<KeptWindow>(file()); });
  QTEST(w->form->state().PendIndex, "pendant");
  QTEST(w->form->state().PendLevel, "level");
  // What the rules do have comes back whatever they refused.
  QCOMPARE(w->form->state().CharLevel, 52);
  QCOMPARE(int(w->form->state().BagKind), 2);
  QCOMPARE(w->form->state().ReSellCount, 3);
  if (told) {
    QCOMPARE(errors.count(u'\n'), 1);
    QVERIFY2(errors.contains(file()) && errors.contains(QStringLiteral("out of range")), qPrintable(errors));
  } else {
    QCOMPARE(errors, QString());
  }
  ExpectShowsItsState(*w->form);
}

void MemoryTest::unwritableFolderIsToldOnceAndTheWindowWorksOn() {
  // A folder that cannot be made, even by root: its parent is a file.
  Write(dir.filePath(QStringLiteral("plain-file")), "x");
  const QString unwritable = dir.filePath(QStringLiteral("plain-file/seller.ini"));
  std::unique_ptr<KeptWindow> w;
  const QString errors = StandardError([&] {
    w = std::make_unique<KeptWindow>(unwritable);
    QTest::mouseClick(w->find("imBag"), Qt::LeftButton);
    QTest::mouseClick(w->find("imBag"), Qt::LeftButton);
  });
  QCOMPARE(errors.count(u'\n'), 1);
  QVERIFY2(errors.contains(unwritable), qPrintable(errors));
  QCOMPARE(int(w->form->state().BagKind), 2);
  ExpectShowsItsState(*w->form);
}

// A seller of farmer group 50 who typed a crystal rate of 2000.
const QByteArray kTypedRateSeller =
    "[General]\ncharLevel=52\ncrystRate=2000\nguild=0\nbag=0\nzeroTaxLaw=1\npendant=17\nlevel=78\nresales="
    "10\n"
    "currency=1\n";

void MemoryTest::startUpAnswerReplacesAKeptTypedRate_data() {
  QTest::addColumn<QString>("answer");  // empty: Cancel
  QTest::addColumn<double>("rate");
  QTest::addColumn<QString>("shown");
  // Level 15 is farmer group 15: its rate, as the same answer gives later in the run.
  QTest::newRow("a level: its farmer group's rate")
      << "15" << model::CrystPrice(15, model::CrystRateFactor()) << " = 785";
  QTest::newRow("the kept level typed: its group's rate")
      << "52" << model::CrystPrice(50, model::CrystRateFactor()) << " = 2880";
  QTest::newRow("cancelled: the typed rate comes back") << "" << 2000.0 << " = 2000";
  QTest::newRow("no number: the typed rate comes back") << "abc" << 2000.0 << " = 2000";
}

void MemoryTest::startUpAnswerReplacesAKeptTypedRate() {
  QFETCH(QString, answer);
  QFETCH(double, rate);
  Write(file(), kTypedRateSeller);
  KeptWindow w(file(), answer);
  QCOMPARE(w.form->state().CrystRate, rate);
  QTEST(w.find<QLabel>("lbCrystPrice")->text(), "shown");
  ExpectShowsItsState(*w.form);
  // What the start ended with is what is kept for the next one.
  QCOMPARE(SellerMemory(file()).Load(), model::Remember(w.form->state()));
}

void MemoryTest::startThatChangesNothingWritesNothing() {
  // Each write replaces the file with a new one; a start that ends with the
  // kept seller, the typed rate back after a cancelled question, leaves the
  // file it read alone instead of writing it on the way.
  Write(file(), kTypedRateSeller);
  const auto inode = [&] {
    struct stat st {};
    return ::stat(QFile::encodeName(file()).constData(), &st) == 0 ? st.st_ino : 0;
  };
  const auto before = inode();
  QVERIFY(before != 0);
  {
    KeptWindow w(file());
    QCOMPARE(w.form->state().CrystRate, 2000.0);
  }
  QCOMPARE(inode(), before);
  // A change of the player's is kept at once.
  KeptWindow w(file());
  QTest::mouseClick(w.find("imBag"), Qt::LeftButton);
  QVERIFY(inode() != before);
  QCOMPARE(SellerMemory(file()).Load().BagKind, 1);
}

void MemoryTest::lockLeftByAKilledWriterIsCleared_data() {
  QTest::addColumn<bool>("held");
  QTest::addColumn<bool>("cleared");
  QTest::newRow("empty, as a kill before its first write leaves it") << false << true;
  QTest::newRow("held by a running process") << true << false;
}

void MemoryTest::lockLeftByAKilledWriterIsCleared() {
  QFETCH(bool, held);
  const QString lockPath = file() + QStringLiteral(".lock");
  QLockFile owner(lockPath);
  if (held)
    QVERIFY(owner.tryLock(0));
  else
    Write(lockPath, {});
  SellerMemory::ClearLeftLock(file());
  QTEST(!QFile::exists(lockPath), "cleared");
  if (held) QVERIFY(owner.isLocked());
}

void MemoryTest::killedWriterLeavesTheSettingsBeforeOrAfterOneChange() {
  // The writer's clicks as the model's actions, from its start at level 52.
  const auto afterChanges = [](long n) {
    model::CalcState s;
    model::SetCharLevel(s, 52);
    for (long i = 0; i < n; ++i) {
      switch (i % 5) {
        case 0:
          model::AdvanceBag(s);
          break;
        case 1:
          model::AdvanceGuild(s);
          break;
        case 2:
          model::SetZeroTaxLaw(s, !s.ZeroTaxLaw);
          break;
        case 3:
          model::ChooseCurrency(s, 1);
          break;
        case 4:
          model::ChooseCurrency(s, 0);
          break;
      }
    }
    return model::Remember(s);
  };
  // The moments of the kills come from a seeded generator, printed, so that a
  // failing run can be replayed with MERTSALIN_KILL_SEED.
  quint32 seed = 20240611;
  if (qEnvironmentVariableIsSet("MERTSALIN_KILL_SEED")) {
    bool ok = false;
    seed = qEnvironmentVariable("MERTSALIN_KILL_SEED").toUInt(&ok);
    QVERIFY2(ok, "MERTSALIN_KILL_SEED is a whole number");
  }
  qInfo("kill seed %u (MERTSALIN_KILL_SEED=%u replays it)", seed, seed);
  QRandomGenerator random(seed);
  for (int run = 0; run < 12; ++run) {
    // Each run writes a file of its own, and the lock left empty by the kill
    // before is moved beside it, the writer's to clear.
    const QString leftLock = file() + QStringLiteral(".lock");
    ++serial;
    QFile::rename(leftLock, file() + QStringLiteral(".lock"));
    QProcess writer;
    writer.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
    writer.start(QStringLiteral(KEEP_WRITER), {file()});
    QVERIFY(writer.waitForStarted());
    // The kill comes after the first change has been kept, however slowly
    // the window stands up on a busy machine: a run killed before it would
    // have nothing to check.
    QByteArray printed;
    const auto read = [&] {
      printed += writer.readAllStandardOutput();
      return printed;
    };
    QTRY_VERIFY2_WITH_TIMEOUT(
        read().startsWith("start\n0\n"),
        qPrintable(QStringLiteral("seed %1, run %2: the writer printed no change but \"%3\"")
                       .arg(seed)
                       .arg(run)
                       .arg(QString::fromUtf8(printed))),
        30000);
    const int wait = random.bounded(0, 450);
    QTest::qWait(wait);
    writer.kill();
    writer.waitForFinished();
    const QList<QByteArray> lines = read().split('\n');
    // Each change number is printed in one write, whole: the split ends in an
    // empty item.
    const QByteArray last = lines.at(lines.size() - 2);
    bool whole = false;
    const long done = last.toLong(&whole) + 1;
    const QString where =
        QStringLiteral("seed %1, run %2, killed %3 ms after the first change, last printed \"%4\"")
            .arg(seed)
            .arg(run)
            .arg(wait)
            .arg(QString::fromUtf8(last));
    QVERIFY2(whole && done >= 1, qPrintable(where));
    // The last change printed was kept; the one after it may have been too.
    SellerMemory memory(file());
    model::Remembered kept;
    const QString errors = StandardError([&] { kept = memory.Load(); });
    QVERIFY2(errors.isEmpty(), qPrintable(where + QStringLiteral(": ") + errors));
    QVERIFY2(kept == afterChanges(done) || kept == afterChanges(done + 1),
             qPrintable(QStringLiteral("%1: the file holds neither change %2 nor %3")
                            .arg(where)
                            .arg(done)
                            .arg(done + 1)));
  }
}

QTEST_MAIN(MemoryTest)
#include "memory_test.moc"
