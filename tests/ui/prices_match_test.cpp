// The command-line price tables and the window agree: for the same inputs the
// window, driven through its controls, shows exactly the figures of the row
// that mertsalin-prices prints.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <string>
#include <vector>

#include "cli.h"
#include "numtext.h"
#include "out_buffer.h"
#include "window_fixture.h"

namespace {

struct Inputs {
  int pendant, level, resales, charLevel;
  QString rate;  // typed crystal rate, or empty
  int guild, bag;
  bool law, gold;
  QString price;  // typed sale price, or empty
};

// The CSV row that the program prints for the inputs, split into its fields.
QStringList ProgramRow(const Inputs& in) {
  std::vector<std::string> args = {
      "--pendant", std::to_string(in.pendant), "--level", std::to_string(in.level),
      "--resales", std::to_string(in.resales), "--char-level", std::to_string(in.charLevel),
      "--guild", std::to_string(in.guild), "--bag", std::to_string(in.bag),
      "--law", in.law ? "on" : "off", "--currency", in.gold ? "gold" : "crystals"};
  if (!in.rate.isEmpty()) args.insert(args.end(), {"--rate", in.rate.toStdString()});
  if (!in.price.isEmpty()) args.insert(args.end(), {"--price", in.price.toStdString()});
  std::vector<std::string_view> views(args.begin(), args.end());

  std::string error;
  prices::OutBuffer out;
  const int status = prices::RunPrices(views, out, error);
  if (status != 0) qFatal("mertsalin-prices refused the sample: %s", error.c_str());
  const QStringList lines = QString::fromStdString(out.Text()).split(u'\n', Qt::SkipEmptyParts);
  if (lines.size() != 2) qFatal("expected a header and one row");
  return lines[1].split(u',');
}

enum Column { kFarmGroup = 5, kRate = 6, kTax = 11, kMinCrys, kMaxCrys, kMinGold, kMaxGold, kShop,
              kNextUp, kSalePrice, kSaleTax, kIncome };

QString Band(const QString& prefix, const QString& field) {
  return field == QLatin1String("-1") ? QStringLiteral("         ") : prefix + Grouped(field.toLongLong());
}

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
  QTest::newRow("two-tier above 77 in gold, other guild, law") << Inputs{17, 78, 3, 40, {}, 1, 1, true, true, {}};
  QTest::newRow("exempt guild without the law") << Inputs{10, 100, 10, 79, {}, 2, 1, false, true, {}};
  QTest::newRow("96 levels at the top, typed rate") << Inputs{32, 96, 10, 20, QStringLiteral("12345"), 0, 0, true, true, {}};
  QTest::newRow("typed price above the band") << Inputs{27, 60, 8, 25, {}, 0, 1, true, false, QStringLiteral("999999")};
  QTest::newRow("typed price below the gold band") << Inputs{20, 12, 1, 55, {}, 1, 2, false, true, QStringLiteral("3")};
  QTest::newRow("15 % of a price inside the band") << Inputs{1, 50, 10, 4, {}, 0, 1, true, false, QStringLiteral("1000")};
}

void PricesMatchTest::windowShowsTheProgramsRow() {
  QFETCH(Inputs, in);
  const QStringList row = ProgramRow(in);

  Window w([&](FakePrompter& p) { p.answer(QString::number(in.charLevel)); });
  if (!in.rate.isEmpty()) {
    w.prompter->answer(in.rate);
    QTest::mouseDClick(w.find("lbCrystPrice"), Qt::LeftButton);
  }
  for (int i = 0; i < in.guild; ++i) QTest::mouseClick(w.find("lbGuild"), Qt::LeftButton);
  for (int i = 0; i < in.bag; ++i) QTest::mouseClick(w.find("imBag"), Qt::LeftButton);
  if (!in.law) w.find<QCheckBox>("cbLaw")->click();
  w.find<QComboBox>("cbMain")->setCurrentIndex(in.pendant);
  w.form->cbMainCloseUp();
  w.find<QSpinBox>("seLevel")->setValue(in.level);
  w.prompter->answer(QString::number(in.resales));
  QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);
  if (in.gold) w.form->imCryst_sClick(w.find("imGold"));
  if (!in.price.isEmpty()) {
    w.find<QLineEdit>("leSellPrice")->setText(in.price);
    w.find<QPushButton>("bCalc")->click();
  }
  QVERIFY(w.prompter->errors.isEmpty());

  QCOMPARE(w.text("lbFG").section(u' ', 1, 1), row[kFarmGroup]);
  QCOMPARE(w.text("lbCrystPrice"), QStringLiteral(" = ") + Grouped(row[kRate].toLongLong()));
  QCOMPARE(QString::number(w.form->state().TaxPercent), row[kTax]);
  QCOMPARE(w.text("lbMinCrys"), Band(QStringLiteral("Минимум:  "), row[kMinCrys]));
  QCOMPARE(w.text("lbMaxCrys"), Band(QStringLiteral("Максимум: "), row[kMaxCrys]));
  QCOMPARE(w.text("lbMinGold"), Band(QStringLiteral("Минимум:  "), row[kMinGold]));
  QCOMPARE(w.text("lbMaxGold"), Band(QStringLiteral("Максимум: "), row[kMaxGold]));
  QCOMPARE(w.text("lbDuckPrice"), QStringLiteral("В лавку:    ") + Grouped(row[kShop].toLongLong()));
  QCOMPARE(QString::number(w.form->state().NextUpPrice), row[kNextUp]);
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), row[kSalePrice]);
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  ") + Grouped(row[kSaleTax].toLongLong()));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:             ") + Grouped(row[kIncome].toLongLong()));
}

QTEST_MAIN(PricesMatchTest)
#include "prices_match_test.moc"
