// Other rules for the window, taken as the program takes them before the
// window is built: a file named on the command line, else the one in the
// user's data folder. The window then carries the rules' name in its title and
// prices by their numbers; a file that cannot be taken is told once, on
// standard error and in the error box, and the window runs on the built-in
// rules. Every file lives in a temporary folder, the data folder too.

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "display/dialogs.h"
#include "display/texts.h"
#include "model/rules.h"
#include "rules/reader.h"
#include "rules_file.h"
#include "standard_error.h"
#include "window_steps.h"

namespace {

const QString kBuiltInTitle = QStringLiteral("Мерцалин 4 (Зурмала Онлайн)");
const QString kPatchTitle = QStringLiteral("Мерцалин 4 (Зурмала Онлайн) — правила «Патч 12 %» от 2026-12-20");

QByteArray TreeRules() {
  QFile file(QStringLiteral(MERTSALIN_GAME_RULES));
  if (!file.open(QIODevice::ReadOnly)) qFatal("cannot read %s", MERTSALIN_GAME_RULES);
  return file.readAll();
}

// The tree's rules with a name of their own and a tax of 12 % instead of 10 %
// for a guildless seller with the big bag while the law is in force: the
// start's seller.
QByteArray PatchRules() {
  QByteArray text = TreeRules();
  const auto replaceOnce = [&](const QByteArray& from, const QByteArray& to) {
    const qsizetype at = text.indexOf(from);
    if (at < 0) qFatal("game.toml has no %s", from.constData());
    text.replace(at, from.size(), to);
  };
  replaceOnce("name = \"Зурмала Онлайн\"", "name = \"Патч 12 %\"");
  replaceOnce("date = 2026-12-15", "date = 2026-12-20");
  replaceOnce("{ rate = 10, caption = \"Налог    10 %\" }", "{ rate = 12, caption = \"Налог    12 %\" }");
  return text;
}

void Write(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  QCOMPARE(file.write(bytes), bytes.size());
}

// The rules of `named` (the data folder's where empty) taken as the program
// takes them; what the error box showed in `shown`, what went to standard
// error in `told`.
void Take(const QString& named, QStringList& shown, QString& told) {
  FakePrompter box;
  told = StandardError([&] { UseRulesFile(named, box); });
  shown = box.errors;
  QVERIFY(box.asked.isEmpty());
}

// Takes them where nothing is to be told.
void TakeSilently(const QString& named) {
  QStringList shown;
  QString told;
  STEP(Take(named, shown, told));
  QCOMPARE(shown, QStringList());
  QCOMPARE(told, QString());
}

// A window built now shows the patch's rules or the built-in ones, in its
// title and the start's tax, and no error box of its own.
void ExpectWindowOn(bool patch) {
  Window w;
  QCOMPARE(w.form->windowTitle(), patch ? kPatchTitle : kBuiltInTitle);
  QCOMPARE(w.text("lbTax"), patch ? QStringLiteral("Налог    12 %") : QStringLiteral("Налог    10 %"));
  QCOMPARE(w.prompter->errors, QStringList());
}

}  // namespace

class RulesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void windowPricesByTheNamedFile();
  void dataFolderFileIsTaken();
  void namedFileComesBeforeTheDataFolders();
  void withoutAFileTheBuiltInRulesStay();
  void fileOfTheLargestSizeIsTaken();
  void fileThatCannotBeTakenIsToldOnce_data();
  void fileThatCannotBeTakenIsToldOnce();

 private:
  QString named() const { return dir.filePath(QStringLiteral("patch.toml")); }
  QString inDataFolder() const {
    return dir.filePath(QStringLiteral("data/" MERTSALIN_APP_ID_FOR_TESTS "/rules.toml"));
  }
  QTemporaryDir dir;
};

void RulesTest::initTestCase() {
  QVERIFY(dir.isValid());
  // The user's own data folder is never read.
  qputenv("XDG_DATA_HOME", QFile::encodeName(dir.filePath(QStringLiteral("data"))));
  QCOMPARE(DataFolderRulesPath(), inDataFolder());
}

void RulesTest::init() {
  QFile::remove(named());
  QFile::remove(inDataFolder());
}

void RulesTest::cleanup() { model::UseRules(model::BuiltInRules()); }

void RulesTest::windowPricesByTheNamedFile() {
  Write(named(), PatchRules());
  STEP(TakeSilently(named()));
  STEP(ExpectWindowOn(true));
  // Антивудот at level 50: 500 crystals pay 60 instead of 50.
  Window w;
  STEP(steps::startAt(w, steps::kAntivudot, 50));
  steps::typePrice(w, QStringLiteral("500"));
  QTest::mouseClick(w.find("bCalc"), Qt::LeftButton);
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  60"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:             440"));
}

void RulesTest::dataFolderFileIsTaken() {
  Write(inDataFolder(), PatchRules());
  STEP(TakeSilently(QString()));
  ExpectWindowOn(true);
}

void RulesTest::namedFileComesBeforeTheDataFolders() {
  // The data folder's file, damaged, is not even read.
  Write(inDataFolder(), "name = \n");
  Write(named(), PatchRules());
  STEP(TakeSilently(named()));
  ExpectWindowOn(true);
}

void RulesTest::withoutAFileTheBuiltInRulesStay() {
  STEP(TakeSilently(QString()));
  QVERIFY(model::BuiltInRulesInForce());
  ExpectWindowOn(false);
}

void RulesTest::fileOfTheLargestSizeIsTaken() {
  // Filled up to the limit with a comment.
  QByteArray text = PatchRules() + "# ";
  text += QByteArray(qsizetype(rules::kMaxFileBytes) - text.size() - 1, 'x') + '\n';
  QCOMPARE(std::size_t(text.size()), rules::kMaxFileBytes);
  Write(named(), text);
  STEP(TakeSilently(named()));
  ExpectWindowOn(true);
}

void RulesTest::fileThatCannotBeTakenIsToldOnce_data() {
  QTest::addColumn<QString>("path");         // empty: the test's file, or the data folder's
  QTest::addColumn<bool>("inDataFolder");    // the test's file is the data folder's, and nothing is named
  QTest::addColumn<QByteArray>("contents");  // of the test's file
  // What the reader's line says after the file's name (FILE in it).
  QTest::addColumn<QString>("says");

  const QByteArray good = PatchRules();
  const QByteArray tooBig = good + "# " + QByteArray(qsizetype(rules::kMaxFileBytes), 'x') + '\n';
  QTest::newRow("a number out of its range: its line and column")
      << QString() << false << QByteArray(good).replace("divisor = 22", "divisor = 0")
      << R"(^FILE:\d+:\d+: .*divisor must be a whole number from 1 to \d+$)";
  QTest::newRow("no TOML: its line and column")
      << QString() << false << QByteArray("name = \"Патч\"\ndate = \n") << R"(^FILE:2:\d+: .+$)";
  QTest::newRow("the data folder's file, damaged")
      << QString() << true << QByteArray(good).replace("divisor = 22", "divisor = 0")
      << R"(^FILE:\d+:\d+: .+$)";
  QTest::newRow("a control character in a key, escaped")
      << QString() << false << QByteArray("\"\\u001b[2J\" = 1\n") + good
      << R"(^FILE:1:\d+: unknown key "\\x1b\[2J"$)";
  QTest::newRow("one byte more than a rules file may hold")
      << QString() << false << tooBig.left(qsizetype(rules::kMaxFileBytes) + 1)
      << R"(^FILE: larger than a rules file may be \(1048576 bytes\)$)";
  QTest::newRow("a file that never ends, not read whole")
      << QStringLiteral("/dev/zero") << false << QByteArray()
      << R"(^FILE: larger than a rules file may be \(1048576 bytes\)$)";
  QTest::newRow("no such file") << dir.filePath(QStringLiteral("missing.toml")) << false << QByteArray()
                                << R"(^FILE: cannot be read: .+$)";
  QTest::newRow("a folder") << dir.path() << false << QByteArray() << R"(^FILE: cannot be read: .+$)";
}

void RulesTest::fileThatCannotBeTakenIsToldOnce() {
  QFETCH(QString, path);
  QFETCH(bool, inDataFolder);
  QFETCH(QByteArray, contents);
  QFETCH(QString, says);
  const QString file = !path.isEmpty() ? path : inDataFolder ? this->inDataFolder() : named();
  if (path.isEmpty()) Write(file, contents);

  QStringList shown;
  QString told;
  STEP(Take(inDataFolder ? QString() : file, shown, told));
  QVERIFY(model::BuiltInRulesInForce());
  // Once in the box: the words, then the reader's line.
  QCOMPARE(shown.size(), 1);
  const QString prefix = QString::fromUtf8(display::texts::kRulesRefused.data(),
                                           qsizetype(display::texts::kRulesRefused.size()));
  QVERIFY2(shown[0].startsWith(prefix), qPrintable(shown[0]));
  const QString line = shown[0].mid(prefix.size());
  const QRegularExpression wanted(says.replace(QStringLiteral("FILE"), QRegularExpression::escape(file)));
  QVERIFY2(wanted.match(line).hasMatch(),
           qPrintable(line + QStringLiteral("\ndoes not match ") + wanted.pattern()));
  for (const QChar c : line) QVERIFY2(c.category() != QChar::Other_Control, qPrintable(line));
  // And the same line once on standard error.
  QCOMPARE(told, QStringLiteral("mertsalin: ") + line + QStringLiteral("; the built-in rules are used\n"));

  // The window runs on the built-in rules and shows no box of its own.
  ExpectWindowOn(false);
}

QTEST_MAIN(RulesTest)
#include "rules_test.moc"
