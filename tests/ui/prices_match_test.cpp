// The command-line price tables and the window agree: for the same inputs the
// window, driven through its controls, shows exactly the figures of the row
// that mertsalin-prices prints. Every figure is read off the window as a user
// would read it, and every field of the program's output by its column's name.

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <string>
#include <vector>

#include "cli.h"
#include "out_buffer.h"
#include "window_steps.h"

using namespace steps;

namespace {

struct Inputs {
  int pendant, level, resales, charLevel;
  QString rate;  // typed crystal rate, or empty
  int guild, bag;
  bool law, gold;
  QString price;  // typed sale price, or empty
};

using Record = QHash<QString, QString>;

// The program's CSV output for the arguments, each row keyed by the header.
QList<Record> Program(std::vector<std::string> args) {
  std::vector<std::string_view> views(args.begin(), args.end());
  std::string error;
  prices::OutBuffer out;
  const int status = prices::RunPrices(views, out, error);
  if (status != 0) qFatal("mertsalin-prices refused the sample: %s", error.c_str());
  const QStringList lines = QString::fromStdString(out.Text()).split(u'\n', Qt::SkipEmptyParts);
  if (lines.isEmpty()) qFatal("mertsalin-prices printed no header");
  const QStringList header = lines[0].split(u',');
  QList<Record> records;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QStringList fields = lines[i].split(u',');
    if (fields.size() != header.size()) qFatal("a row does not match the header");
    Record record;
    for (qsizetype k = 0; k < header.size(); ++k) record.insert(header[k], fields[k]);
    records.append(record);
  }
  return records;
}

// The row that the program prints for the inputs.
Record ProgramRow(const Inputs& in) {
  std::vector<std::string> args = {
      "--pendant", std::to_string(in.pendant), "--level",      std::to_string(in.level),
      "--resales", std::to_string(in.resales), "--char-level", std::to_string(in.charLevel),
      "--guild",   std::to_string(in.guild),   "--bag",        std::to_string(in.bag),
      "--law",     in.law ? "on" : "off",      "--currency",   in.gold ? "gold" : "crystals"};
  if (!in.rate.isEmpty()) args.insert(args.end(), {"--rate", in.rate.toStdString()});
  if (!in.price.isEmpty()) args.insert(args.end(), {"--price", in.price.toStdString()});
  const auto rows = Program(args);
  if (rows.size() != 1) qFatal("expected one row");
  return rows[0];
}

// A field of a record by its column's name; a name the program does not print
// fails the test run.
QString Field(const Record& record, const char* name) {
  const auto at = record.find(QString::fromLatin1(name));
  if (at == record.end()) qFatal("no column named %s", name);
  return *at;
}

const QString kNoPrice = QStringLiteral("         ");  // nine spaces

// The amount that a caption shows after its prefix, with the digit-group
// spaces taken out; -1 for a band label that shows no price. A caption of
// another form comes back whole, in brackets, so that the comparison shows it.
QString Amount(const QString& caption, const QString& prefix) {
  if (caption == kNoPrice) return QStringLiteral("-1");
  if (!caption.startsWith(prefix)) return u'[' + caption + u']';
  return caption.mid(prefix.size()).remove(u' ');
}

// The rate in the tax caption: "Налог", spaces, the rate, spaces, "%".
QString TaxRate(const QString& caption) {
  const QString word = QStringLiteral("Налог");
  if (!caption.startsWith(word) || !caption.endsWith(u'%')) return u'[' + caption + u']';
  return caption.mid(word.size(), caption.size() - word.size() - 1).remove(u' ');
}

// The pendant picture's hint: the next upgrade's price, nothing at the top
// level, or the shop figure of a single-level pendant.
struct Hint {
  QString nextUp;  // as the program prints it: -1 for the shop figure, 0 for none
  QString shopFigure;
};

Hint ReadHint(const QString& hint) {
  const QString upgrade = QStringLiteral("Цена следующего улучшения: ");
  const QString shop = QStringLiteral("Цена в лавке: ");
  const QString suffix = QStringLiteral(" кри/зел");
  if (hint.isEmpty()) return {QStringLiteral("0"), {}};
  if (!hint.endsWith(suffix)) return {u'[' + hint + u']', {}};
  const QString figure = hint.chopped(suffix.size());
  if (figure.startsWith(upgrade)) return {figure.mid(upgrade.size()), {}};
  if (figure.startsWith(shop)) return {QStringLiteral("-1"), figure.mid(shop.size())};
  return {u'[' + hint + u']', {}};
}

const char* const kGuildNames[] = {"Безгильдийный", "Другая гильдия", "Толстосум"};
const char* const kBagHints[] = {"Рюкзачубище: 12 мест", "Черносумля: 8 мест", "Висючка: 4 места"};

}  // namespace

Q_DECLARE_METATYPE(Inputs)

class PricesMatchTest : public QObject {
  Q_OBJECT

 private slots:
  void windowShowsTheProgramsRow_data();
  void windowShowsTheProgramsRow();
};

void PricesMatchTest::windowShowsTheProgramsRow_data() {
  QTest::addColumn<Inputs>("in");
  //                                      pendant lvl resales char rate guild bag law gold price
  QTest::newRow("start state") << Inputs{0, 1, 10, 4, {}, 0, 0, true, false, {}};
  QTest::newRow("single level, no resales") << Inputs{0, 1, 0, 4, {}, 0, 1, true, false, {}};
  QTest::newRow("level 1 asked in gold sells in crystals") << Inputs{1, 1, 10, 4, {}, 0, 0, true, true, {}};
  QTest::newRow("mid level in gold") << Inputs{1, 50, 10, 4, {}, 0, 0, true, true, {}};
  QTest::newRow("mid level, five resales, big group") << Inputs{4, 37, 5, 60, {}, 0, 2, true, false, {}};
  QTest::newRow("two-tier top of basic tier") << Inputs{17, 77, 10, 30, {}, 0, 0, true, false, {}};
  QTest::newRow("two-tier above 77 in gold, other guild, law")
      << Inputs{17, 78, 3, 40, {}, 1, 1, true, true, {}};
  QTest::newRow("exempt guild without the law") << Inputs{10, 100, 10, 79, {}, 2, 1, false, true, {}};
  QTest::newRow("96 levels at the top, typed rate")
      << Inputs{32, 96, 10, 20, QStringLiteral("12345"), 0, 0, true, true, {}};
  QTest::newRow("typed price above the band")
      << Inputs{27, 60, 8, 25, {}, 0, 1, true, false, QStringLiteral("999999")};
  QTest::newRow("typed price below the gold band")
      << Inputs{20, 12, 1, 55, {}, 1, 2, false, true, QStringLiteral("3")};
  QTest::newRow("15 % of a price inside the band")
      << Inputs{1, 50, 10, 4, {}, 0, 1, true, false, QStringLiteral("1000")};
}

void PricesMatchTest::windowShowsTheProgramsRow() {
  QFETCH(Inputs, in);
  const Record row = ProgramRow(in);

  Window w([&](FakePrompter& p) { p.answer(QString::number(in.charLevel)); });
  w.show();
  if (!in.rate.isEmpty()) {
    w.prompter->answer(in.rate);
    QTest::mouseDClick(w.find("lbCrystPrice"), Qt::LeftButton);
  }
  for (int i = 0; i < in.guild; ++i) QTest::mouseClick(w.find("lbGuild"), Qt::LeftButton);
  for (int i = 0; i < in.bag; ++i) QTest::mouseClick(w.find("imBag"), Qt::LeftButton);
  if (!in.law) QTest::mouseClick(w.find("cbLaw"), Qt::LeftButton);
  STEP(startAt(w, in.pendant, in.level));
  w.prompter->answer(QString::number(in.resales));
  QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);
  if (in.gold) QTest::mouseClick(w.find("imGold"), Qt::LeftButton);
  if (!in.price.isEmpty()) {
    typePrice(w, in.price);
    QTest::mouseClick(w.find("bCalc"), Qt::LeftButton);
  }
  QVERIFY(w.prompter->errors.isEmpty());
  QCOMPARE(w.prompter->pending(), 0);

  // What is priced, and who sells it.
  QCOMPARE(w.text("lbPendName"), Field(row, "name") + QStringLiteral(" (ур.") + Field(row, "level") +
                                     QStringLiteral(")  ПП: ") + Field(row, "resales"));
  QCOMPARE(Amount(w.text("lbFG"), QStringLiteral("ФГ: ")).section(u'-', 0, 0), Field(row, "farm_group"));
  QCOMPARE(Amount(w.text("lbCrystPrice"), QStringLiteral(" = ")), Field(row, "rate"));
  QCOMPARE(w.text("lbGuild"), QString::fromUtf8(kGuildNames[Field(row, "guild").toInt()]));
  QCOMPARE(w.find("imBag")->toolTip(), QString::fromUtf8(kBagHints[Field(row, "bag").toInt()]));
  QCOMPARE(w.find<QCheckBox>("cbLaw")->isChecked(), Field(row, "law") == QLatin1String("1"));
  QCOMPARE(TaxRate(w.text("lbTax")), Field(row, "tax_percent"));

  // The band, the shop price and the next upgrade.
  QCOMPARE(Amount(w.text("lbMinCrys"), QStringLiteral("Минимум:  ")), Field(row, "min_crys"));
  QCOMPARE(Amount(w.text("lbMaxCrys"), QStringLiteral("Максимум: ")), Field(row, "max_crys"));
  QCOMPARE(Amount(w.text("lbMinGold"), QStringLiteral("Минимум:  ")), Field(row, "min_gold"));
  QCOMPARE(Amount(w.text("lbMaxGold"), QStringLiteral("Максимум: ")), Field(row, "max_gold"));
  // Drawn in the face colour, but its text is there.
  QCOMPARE(Amount(w.text("lbDuckPrice"), QStringLiteral("В лавку:    ")), Field(row, "shop_price"));
  const Hint hint = ReadHint(w.find("imPend")->toolTip());
  QCOMPARE(hint.nextUp, Field(row, "next_up_price"));
  if (hint.nextUp == QLatin1String("-1")) {
    const auto pendants = Program({"--list"});
    QCOMPARE(hint.shopFigure, Field(pendants.at(in.pendant), "BasicPrice"));
  }

  // The sale.
  QCOMPARE(QString::number(w.find<QComboBox>("cbRestype")->currentIndex()), Field(row, "currency"));
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), Field(row, "sale_price"));
  QCOMPARE(Amount(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  ")), Field(row, "sale_tax"));
  QCOMPARE(Amount(w.text("lbIncome"), QStringLiteral("Вы получили:             ")), Field(row, "income"));
}

QTEST_MAIN(PricesMatchTest)
#include "prices_match_test.moc"
