// The seller's guild, bag and the zero-tax law: each click moves the tax and
// refreshes the prices; the guild is open only from farmer group 20 on.

#include <QCheckBox>
#include <QLineEdit>
#include <QTest>

#include "window_steps.h"

using namespace steps;

namespace {

// One expected stop of the guild cycle. The strings are UTF-8 and go through QString::fromUtf8
// before comparison; tax is the exact caption, its uneven spacing included.
struct Guild {
  const char* name;
  const char* tax;
  double percent;
};

// A window whose seller has the given character level.
Window StartAs(const QString& charLevel) {
  // The answer goes in through the constructor's callback because the caller has no window, and so
  // no prompter, to set it on until construction is over.
  return Window([&](FakePrompter& p) { p.answer(charLevel); });
}

// Compared whole in both law tests, so the \r\n line break is part of what must match.
const QString kLawOffHint =
    QStringLiteral("Толстосумы платят половину налога.\r\nДругие гильдии платят стандартный налог.");

}  // namespace

// Qt Test runs the private slots as tests and calls a slot named like a test plus _data first to
// fill its rows; renaming one of a pair without the other breaks the link. No window is shared: a
// test builds its own for each row, so clicks never carry over.
class MarketTest : public QObject {
  Q_OBJECT

 private slots:
  void guildCycleFromFarmerGroup20_data();
  void guildCycleFromFarmerGroup20();
  void guildStaysGuildlessBelowFarmerGroup20_data();
  void guildStaysGuildlessBelowFarmerGroup20();
  void newCharacterLevelResetsOrKeepsTheGuild_data();
  void newCharacterLevelResetsOrKeepsTheGuild();
  void bagCycle();
  void lawOffHalvesTheExemptGuildsTax();
  void lawChangesOnlyTheHintForGuildless();
  void taxCaptionOfEveryCell_data();
  void taxCaptionOfEveryCell();
};

void MarketTest::guildCycleFromFarmerGroup20_data() {
  // The column name must equal the variable named in QFETCH, which looks the value up by that
  // name.
  QTest::addColumn<QString>("control");
  QTest::newRow("guild caption") << "lbGuild";
  QTest::newRow("guild picture") << "imGuild";
}

void MarketTest::guildCycleFromFarmerGroup20() {
  QFETCH(QString, control);
  // 20 is the lowest level at which the guild can be changed, so this also checks the edge of the
  // rule.
  Window w = StartAs(QStringLiteral("20"));
  w.show();
  QCOMPARE(w.text("lbFG"), QStringLiteral("ФГ: 20 - 24"));
  // Listed in click order, starting from guildless. The bag stays at its initial 10 %, so the
  // other guild pays 10 * 1.5 = 15, the exempt one 0, and the third click returns to the plain 10.
  const Guild cycle[] = {{"Другая гильдия", "Налог    15  %", 15.0},
                         {"Толстосум", "Налог    0   %", 0.0},
                         {"Безгильдийный", "Налог    10 %", 10.0}};
  for (int i = 0; i < 3; ++i) {
    // The byte array from toLatin1 is a temporary that lives until the end of this statement, so
    // the pointer must not be kept for later.
    QTest::mouseClick(w.find(control.toLatin1().constData()), Qt::LeftButton);
    const QString name = QString::fromUtf8(cycle[i].name);
    QCOMPARE(w.text("lbGuild"), name);
    QCOMPARE(w.find("imGuild")->toolTip(), name);
    // Pictures are numbered by guild kind, and the cycle starts after kind 0: i = 0, 1, 2 gives
    // 1.png, 2.png, 0.png.
    QCOMPARE(w.find<PictureBox>("imGuild")->picture(), QStringLiteral(":/guilds/%1.png").arg((i + 1) % 3));
    QCOMPARE(w.text("lbTax"), QString::fromUtf8(cycle[i].tax));
    QCOMPARE(w.form->state().TaxPercent, cycle[i].percent);
  }
}

void MarketTest::guildStaysGuildlessBelowFarmerGroup20_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("guild caption") << "lbGuild";
  QTest::newRow("guild picture") << "imGuild";
}

void MarketTest::guildStaysGuildlessBelowFarmerGroup20() {
  QFETCH(QString, control);
  Window w;  // farmer group 4
  w.show();
  STEP(choosePendant(w, kAntivudot));
  answerLevel(w, QStringLiteral("50"));
  QTest::mouseClick(w.find("imBag"), Qt::LeftButton);  // 15 %
  for (int click = 0; click < 3; ++click) {
    // Typing a price moves the sale away from the lower bound before each click. Without it the
    // second and third rounds would find 300 and 45 already there and prove no refresh.
    typePrice(w, QStringLiteral("777"));
    // One space stands before this 0, while the amounts after a refresh have two; the comparison
    // is exact.
    QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог: 0"));
    QTest::mouseClick(w.find(control.toLatin1().constData()), Qt::LeftButton);
    QCOMPARE(w.text("lbGuild"), QStringLiteral("Безгильдийный"));
    QCOMPARE(w.find("imGuild")->toolTip(), QStringLiteral("Безгильдийный"));
    QCOMPARE(w.text("lbTax"), QStringLiteral("Налог    15 %"));
    // Refreshed all the same: the sale restarts at the lower bound.
    QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), QStringLiteral("300"));
    // 15 % of the lower bound of 300 is 45, which leaves an income of 255.
    QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  45"));
    QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:             255"));
  }
}

void MarketTest::newCharacterLevelResetsOrKeepsTheGuild_data() {
  QTest::addColumn<QString>("level");
  QTest::addColumn<QString>("guild");
  QTest::addColumn<QString>("tax");
  // The number of the expected guild picture; the test also uses it to tell the exempt guild (2)
  // from guildless (0).
  QTest::addColumn<int>("picture");
  QTest::newRow("below 20 resets to guildless") << "10"
                                                << "Безгильдийный"
                                                << "Налог    10 %" << 0;
  QTest::newRow("19 is still below group 20") << "19"
                                              << "Безгильдийный"
                                              << "Налог    10 %" << 0;
  QTest::newRow("another level of 20 or more keeps it") << "35"
                                                        << "Толстосум"
                                                        << "Налог    0   %" << 2;
  QTest::newRow("the same level keeps it") << "24"
                                           << "Толстосум"
                                           << "Налог    0   %" << 2;
}

void MarketTest::newCharacterLevelResetsOrKeepsTheGuild() {
  QFETCH(QString, level);
  QFETCH(QString, guild);
  QFETCH(QString, tax);
  QFETCH(int, picture);
  Window w = StartAs(QStringLiteral("24"));
  w.show();
  // Two clicks lead from guildless past the other guild to the exempt one, whose zero tax makes a
  // later reset to 10 % visible.
  QTest::mouseClick(w.find("lbGuild"), Qt::LeftButton);
  QTest::mouseClick(w.find("lbGuild"), Qt::LeftButton);
  QCOMPARE(w.text("lbGuild"), QStringLiteral("Толстосум"));
  QCOMPARE(w.text("lbTax"), QStringLiteral("Налог    0   %"));

  // The answer has to be in place before the click, since the click on the farmer group is what
  // asks for the level.
  w.prompter->answer(level);
  QTest::mouseClick(w.find("lbFG"), Qt::LeftButton);
  QCOMPARE(w.text("lbGuild"), guild);
  QCOMPARE(w.find("imGuild")->toolTip(), guild);
  QCOMPARE(w.find<PictureBox>("imGuild")->picture(), QStringLiteral(":/guilds/%1.png").arg(picture));
  QCOMPARE(w.text("lbTax"), tax);
  // The start-up sale of one crystal follows the new tax.
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  ") + (picture == 2 ? u'0' : u'1'));
}

void MarketTest::bagCycle() {
  Window w;
  w.show();
  STEP(choosePendant(w, kAntivudot));
  answerLevel(w, QStringLiteral("50"));  // lower bound 300
  // The seller is guildless, so the bag's rate applies unchanged: 15, 20 and 10 % of 300 give 45,
  // 60 and 30. The third click is back at the bag the window starts with.
  const struct {
    const char* hint;
    const char* tax;
    const char* paid;
  } cycle[] = {{"Черносумля: 8 мест", "Налог    15 %", "45"},
               {"Висючка: 4 места", "Налог    20 %", "60"},
               {"Рюкзачубище: 12 мест", "Налог    10 %", "30"}};
  for (int i = 0; i < 3; ++i) {
    QTest::mouseClick(w.find("imBag"), Qt::LeftButton);
    QCOMPARE(w.find("imBag")->toolTip(), QString::fromUtf8(cycle[i].hint));
    QCOMPARE(w.find<PictureBox>("imBag")->picture(), QStringLiteral(":/bags/%1.png").arg((i + 1) % 3));
    QCOMPARE(w.text("lbTax"), QString::fromUtf8(cycle[i].tax));
    QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  ") + QString::fromUtf8(cycle[i].paid));
  }
}

// The law is on at the start, so the exempt guild's tax goes up here, from 0 to half the bag's
// rate, and returns to 0 when the law is switched back on.
void MarketTest::lawOffHalvesTheExemptGuildsTax() {
  Window w = StartAs(QStringLiteral("30"));
  w.show();
  STEP(choosePendant(w, kAntivudot));
  answerLevel(w, QStringLiteral("50"));
  QTest::mouseClick(w.find("imGuild"), Qt::LeftButton);
  QTest::mouseClick(w.find("imGuild"), Qt::LeftButton);
  QCOMPARE(w.text("lbTax"), QStringLiteral("Налог    0   %"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:             300"));

  auto* law = w.find<QCheckBox>("cbLaw");
  QTest::mouseClick(law, Qt::LeftButton);
  // Confirms that the click really toggled the box, so that a failure further down concerns the
  // tax and not a missed click.
  QVERIFY(!law->isChecked());
  QCOMPARE(w.form->state().ZeroTaxLaw, false);
  // Half of the bag's 10 % is 5 %; on 300 that is 15 paid and 285 received.
  QCOMPARE(w.text("lbTax"), QStringLiteral("Налог    5  %"));
  QCOMPARE(law->toolTip(), kLawOffHint);
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  15"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:             285"));

  QTest::mouseClick(law, Qt::LeftButton);
  QVERIFY(law->isChecked());
  QCOMPARE(w.text("lbTax"), QStringLiteral("Налог    0   %"));
  QCOMPARE(law->toolTip(),
           QStringLiteral("Толстосумы освобождены от налога.\r\nДругие гильдии платят на 50% больше."));
}

// The rate stays at 10 % with the law on or off, but the click still recalculates the sale, so a
// typed price is lost.
void MarketTest::lawChangesOnlyTheHintForGuildless() {
  Window w;
  w.show();
  STEP(choosePendant(w, kAntivudot));
  answerLevel(w, QStringLiteral("50"));
  // A price other than the lower bound, so that the return to 300 below can only come from the
  // click on the law.
  typePrice(w, QStringLiteral("777"));
  QTest::mouseClick(w.find("cbLaw"), Qt::LeftButton);
  QCOMPARE(w.find("cbLaw")->toolTip(), kLawOffHint);
  QCOMPARE(w.text("lbTax"), QStringLiteral("Налог    10 %"));
  QCOMPARE(w.form->state().TaxPercent, 10.0);
  // The prices are refreshed all the same.
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), QStringLiteral("300"));
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  30"));
}

// Covers the 2 * 3 * 3 = 18 combinations of law, guild and bag. The bag gives 10, 15 or 20 %.
// Under the law the other guild pays 1.5 times that and the exempt one nothing; without it they
// pay the full rate and half. For 8 places that makes 22.5 and 0, then 15 and 7.5.
void MarketTest::taxCaptionOfEveryCell_data() {
  QTest::addColumn<bool>("law");
  // Also the expected GuildKind, as the clicks start from kind 0; a count of 3 would wrap round to
  // 0 and no longer match. The bag column works the same way with BagKind.
  QTest::addColumn<int>("guild");  // clicks on the guild caption
  QTest::addColumn<int>("bag");    // clicks on the bag
  QTest::addColumn<QString>("caption");
  QTest::addColumn<double>("percent");
  // The game's captions follow no rule of spacing: each cell has its own.
  QTest::newRow("law, guildless, 12 places: the bag's rate") << true << 0 << 0 << "Налог    10 %" << 10.0;
  QTest::newRow("law, guildless, 8 places: the bag's rate") << true << 0 << 1 << "Налог    15 %" << 15.0;
  QTest::newRow("law, guildless, 4 places: the bag's rate") << true << 0 << 2 << "Налог    20 %" << 20.0;
  QTest::newRow("law, other guild, 12 places: half again, two spaces")
      << true << 1 << 0 << "Налог    15  %" << 15.0;
  QTest::newRow("law, other guild, 8 places: half again") << true << 1 << 1 << "Налог   22.5 %" << 22.5;
  QTest::newRow("law, other guild, 4 places: half again, two spaces")
      << true << 1 << 2 << "Налог    30  %" << 30.0;
  QTest::newRow("law, exempt guild, 12 places: nothing") << true << 2 << 0 << "Налог    0   %" << 0.0;
  QTest::newRow("law, exempt guild, 8 places: nothing") << true << 2 << 1 << "Налог    0   %" << 0.0;
  QTest::newRow("law, exempt guild, 4 places: nothing") << true << 2 << 2 << "Налог    0   %" << 0.0;
  QTest::newRow("no law, guildless, 12 places: the bag's rate") << false << 0 << 0 << "Налог    10 %" << 10.0;
  QTest::newRow("no law, guildless, 8 places: the bag's rate") << false << 0 << 1 << "Налог    15 %" << 15.0;
  QTest::newRow("no law, guildless, 4 places: the bag's rate") << false << 0 << 2 << "Налог    20 %" << 20.0;
  QTest::newRow("no law, other guild, 12 places: the bag's rate")
      << false << 1 << 0 << "Налог    10 %" << 10.0;
  QTest::newRow("no law, other guild, 8 places: the bag's rate, one space")
      << false << 1 << 1 << "Налог    15 %" << 15.0;
  QTest::newRow("no law, other guild, 4 places: the bag's rate")
      << false << 1 << 2 << "Налог    20 %" << 20.0;
  QTest::newRow("no law, exempt guild, 12 places: half, two spaces")
      << false << 2 << 0 << "Налог    5  %" << 5.0;
  QTest::newRow("no law, exempt guild, 8 places: half") << false << 2 << 1 << "Налог   7.5 %" << 7.5;
  QTest::newRow("no law, exempt guild, 4 places: half") << false << 2 << 2 << "Налог    10 %" << 10.0;
}

void MarketTest::taxCaptionOfEveryCell() {
  QFETCH(bool, law);
  QFETCH(int, guild);
  QFETCH(int, bag);
  QFETCH(QString, caption);
  QFETCH(double, percent);
  Window w = StartAs(QStringLiteral("20"));  // guilds open from farmer group 20
  w.show();
  for (int i = 0; i < guild; ++i) QTest::mouseClick(w.find("lbGuild"), Qt::LeftButton);
  for (int i = 0; i < bag; ++i) QTest::mouseClick(w.find("imBag"), Qt::LeftButton);
  // The box starts checked, so only the rows without the law need a click. It comes last, when
  // guild and bag are already set, so the new rate must be worked out from both.
  if (!law) QTest::mouseClick(w.find("cbLaw"), Qt::LeftButton);
  QCOMPARE(w.find<QCheckBox>("cbLaw")->isChecked(), law);
  QCOMPARE(int(w.form->state().GuildKind), guild);
  QCOMPARE(int(w.form->state().BagKind), bag);
  QCOMPARE(w.text("lbTax"), caption);
  QCOMPARE(w.form->state().TaxPercent, percent);
}

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// after it; Qt Test finds the slots through that meta-object.
QTEST_MAIN(MarketTest)
#include "market_test.moc"
