// The number dialogs opened from the window: resales left, the crystal rate and
// the character level asked again. Out-of-range answers fall back or are
// clamped silently; answers that are no number show the error box.

#include <QLineEdit>
#include <QTest>

#include "window_steps.h"

using namespace steps;

namespace {

// Opens the three number dialogs by clicking their labels, with a scripted prompter in place of
// real boxes. A test brings the window to level 50, queues what the next dialog returns, clicks,
// and then compares the question asked, the state, the labels and the errors reported. The answer
// must be queued before the click, because the dialog is answered during it. Several tests first
// type a price of 777 without calculating: a refresh overwrites it, so finding it afterwards shows
// that no refresh took place.
const QString kBadNumber = QStringLiteral("Неверное либо недопустимое числовое значение: \"%1\"");

// "Антивудот" at level 50: crystal band 300..1250 at the start's rate of 785.
void startAtLevel50(Window& w) {
  STEP(startAt(w, kAntivudot, 50));
  // Confirms the start that the numbers in the rows are worked out from.
  QCOMPARE(w.text("lbMaxCrys"), QStringLiteral("Максимум: 1250"));
}

// A price typed and not calculated: any refresh replaces it by the lower bound.
void typeUncalculatedPrice(Window& w) {
  typePrice(w, QStringLiteral("777"));
  // The placeholder 0 shows that the price is typed but not yet calculated.
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:            0"));
}

// The next dialog's answer: typed text, or "<cancel>", or "<fail>" for a box
// that cannot be shown.
void queueAnswer(Window& w, const QString& answer) {
  // The two marks are compared as whole texts; anything else, the empty text included, is passed
  // on as typed. An empty answer is therefore a different case from a cancelled dialog.
  if (answer == QLatin1String("<cancel>"))
    w.prompter->cancel();
  else if (answer == QLatin1String("<fail>"))
    w.prompter->fail();
  else
    w.prompter->answer(answer);
}

// The controls that go away when no resale is left and return together. The coin and the two small
// pictures are not listed, since their visibility follows other rules and is checked one by one.
const char* const kSaleControls[] = {"imCrys",    "lbMinGold", "lbMaxGold",   "lbMinCrys",
                                     "lbMaxCrys", "lbTax",     "cbLaw",       "lbIncome",
                                     "lbSellTax", "bCalc",     "leSellPrice", "cbRestype"};

}  // namespace

class DialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void resaleDialog_data();
  void resaleDialog();
  void noResalesReduceTheWindowUntilResalesReturn();
  void rateDialog_data();
  void rateDialog();
  void rateDialogThatCannotBeShownChangesNothing();
  void characterLevelReplacesTypedRate_data();
  void characterLevelReplacesTypedRate();
};

// An empty tax marks the rows that must end in the error box; resaleDialog branches on it.
void DialogsTest::resaleDialog_data() {
  QTest::addColumn<QString>("answer");  // or <cancel>, <fail>
  QTest::addColumn<QString>("count");
  QTest::addColumn<QString>("maxCrys");
  QTest::addColumn<QString>("price");  // the sale after the dialog
  QTest::addColumn<QString>("tax");
  // 70 % remains: 1250 becomes 875 and the lower bound of 300 becomes 210, which is the new price,
  // with a tax of 21.
  QTest::newRow("five resales take 30 % off") << "5"
                                              << "5"
                                              << "Максимум: 875"
                                              << "210"
                                              << "21";
  QTest::newRow("ten accepted") << "10"
                                << "10"
                                << "Максимум: 1250"
                                << "300"
                                << "30";
  // The count stays 10, yet the price is 300 and not 777: a number out of range is ignored but the
  // refresh still runs.
  QTest::newRow("eleven keeps the count, still refreshes") << "11"
                                                           << "10"
                                                           << "Максимум: 1250"
                                                           << "300"
                                                           << "30";
  QTest::newRow("minus one keeps the count, still refreshes") << "-1"
                                                              << "10"
                                                              << "Максимум: 1250"
                                                              << "300"
                                                              << "30";
  // Cancelling gives back the default answer, here the current 10, so it ends like typing 10 and
  // refreshes as well.
  QTest::newRow("cancel answers the count") << "<cancel>"
                                            << "10"
                                            << "Максимум: 1250"
                                            << "300"
                                            << "30";
  QTest::newRow("a box that cannot be shown answers the count") << "<fail>"
                                                                << "10"
                                                                << "Максимум: 1250"
                                                                << "300"
                                                                << "30";
  // Not a number, so the error box appears before a refresh: 777 is still in the price field.
  QTest::newRow("empty answer is an error") << ""
                                            << "10"
                                            << "Максимум: 1250"
                                            << "777"
                                            << "";
  QTest::newRow("text shows the error, no refresh") << "x"
                                                    << "10"
                                                    << "Максимум: 1250"
                                                    << "777"
                                                    << "";
}

void DialogsTest::resaleDialog() {
  QFETCH(QString, answer);
  QFETCH(QString, count);
  QFETCH(QString, maxCrys);
  QFETCH(QString, price);
  QFETCH(QString, tax);
  Window w;
  STEP(startAtLevel50(w));
  typeUncalculatedPrice(w);
  // The start asked questions of its own, so the list is emptied to leave the one this click
  // causes.
  w.prompter->asked.clear();
  queueAnswer(w, answer);
  QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);

  // Exactly one question: a refused answer is not asked again.
  QCOMPARE(w.prompter->asked.size(), 1);
  QCOMPARE(w.prompter->asked[0].caption, QStringLiteral("Количество перепродаж"));
  QCOMPARE(w.prompter->asked[0].prompt, QStringLiteral("Укажите число от 0 до 10"));
  // The default offered is the count before the dialog.
  QCOMPARE(w.prompter->asked[0].defaultAnswer, QStringLiteral("10"));
  // The count appears in its label, in the state and in the pendant's title; the three have to
  // agree after accepted and refused answers alike.
  QCOMPARE(w.text("lbReSell"), count);
  QCOMPARE(w.form->state().ReSellCount, count.toInt());
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антивудот (ур.50)  ПП: ") + count);
  QCOMPARE(w.text("lbMaxCrys"), maxCrys);
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), price);
  // In the error rows the box quotes the answer as it was typed, and the income still shows the
  // placeholder, so nothing was recalculated.
  if (tax.isEmpty()) {
    QCOMPARE(w.prompter->errors, QStringList{kBadNumber.arg(answer)});
    QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:            0"));
  } else {
    QVERIFY(w.prompter->errors.isEmpty());
    QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  ") + tax);
  }
}

// Goes down to 0 and back up to 10 in the same window, to show that what is hidden at 0 comes back
// and the bounds are restored.
void DialogsTest::noResalesReduceTheWindowUntilResalesReturn() {
  Window w;
  STEP(startAtLevel50(w));
  w.prompter->answer(QStringLiteral("0"));
  QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антивудот (ур.50)  ПП: 0"));
  for (const char* name : kSaleControls) QVERIFY2(!w.find(name)->isVisible(), name);
  // While the sale is reduced neither small picture may show, whichever currency is chosen.
  QVERIFY(!w.find("imCryst_s")->isVisible());
  QVERIFY(!w.find("imGold_S")->isVisible());
  QVERIFY(w.find("imGold")->isVisible());
  // Still recomputed behind the hidden labels: 40 % of the full value is left.
  QCOMPARE(w.text("lbMaxCrys"), QStringLiteral("Максимум: 500"));
  // The lower bound shrinks in the same way: 40 % of 300 is 120.
  QCOMPARE(w.text("lbMinCrys"), QStringLiteral("Минимум:  120"));

  w.prompter->answer(QStringLiteral("10"));
  QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Антивудот (ур.50)  ПП: 10"));
  for (const char* name : kSaleControls) QVERIFY2(w.find(name)->isVisible(), name);
  QVERIFY(w.find("imCryst_s")->isVisible());
  // The sale is still for crystals, so of the two small pictures just the crystal returns.
  QVERIFY(!w.find("imGold_S")->isVisible());
  QCOMPARE(w.text("lbMaxCrys"), QStringLiteral("Максимум: 1250"));
}

void DialogsTest::rateDialog_data() {
  QTest::addColumn<QString>("answer");  // or <cancel>
  QTest::addColumn<double>("rate");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("minGold");
  QTest::addColumn<QString>("maxGold");
  QTest::addColumn<QStringList>("errors");
  // The upper bound is 1250 crystals times the rate: 1250 × 12 345 = 15 431 250.
  QTest::newRow("digit groups with spaces are read") << "12 345" << 12345.0 << " = 12 345"
                                                     << "Минимум:  3 780 894"
                                                     << "Максимум: 15 431 250" << QStringList();
  // Clamped to 9 999 999, the upper bound is 12 499 998 750. That is beyond 32 bits, so the row
  // also guards the width of the gold numbers.
  QTest::newRow("above the top is clamped") << "10000000" << 9999999.0 << " = 9 999 999"
                                            << "Минимум:  3 062 499 932"
                                            << "Максимум: 12 499 998 750" << QStringList();
  // A rate below 1 is raised to 1, and the upper gold bound then equals the crystal bound of 1250.
  QTest::newRow("zero becomes 1") << "0" << 1.0 << " = 1"
                                  << "Минимум:  544"
                                  << "Максимум: 1250" << QStringList();
  QTest::newRow("negative becomes 1") << "-5" << 1.0 << " = 1"
                                      << "Минимум:  544"
                                      << "Максимум: 1250" << QStringList();
  // With the spaces removed the number is above 9 223 372 036 854 775 807, the top of a signed
  // 64-bit integer. It is reported as an error and not clamped like the ten million above, and the
  // old rate stays.
  QTest::newRow("beyond 64 bits is an error quoted without spaces")
      << "123 456 789 012 345 678 90" << 785.4545454545455 << " = 785"
      << "Минимум:  240 644"
      << "Максимум: 981 250" << QStringList{kBadNumber.arg(QStringLiteral("12345678901234567890"))};
  QTest::newRow("text is an error") << "abc" << 785.4545454545455 << " = 785"
                                    << "Минимум:  240 644"
                                    << "Максимум: 981 250"
                                    << QStringList{kBadNumber.arg(QStringLiteral("abc"))};
  QTest::newRow("empty answer is an error with nothing quoted")
      << "" << 785.4545454545455 << " = 785"
      << "Минимум:  240 644"
      << "Максимум: 981 250" << QStringList{kBadNumber.arg(QString())};
  // The spaces are removed before the text is read and quoted, so the box quotes nothing, as for
  // an empty answer.
  QTest::newRow("only spaces is an error") << "   " << 785.4545454545455 << " = 785"
                                           << "Минимум:  240 644"
                                           << "Максимум: 981 250" << QStringList{kBadNumber.arg(QString())};
  // Cancelling gives back the default, the whole number 785, which replaces the stored 785.4545.
  // The label and the bounds do not move, as they already used the whole rate: 1250 × 785 = 981
  // 250.
  QTest::newRow("cancel rounds the rate to whole gold") << "<cancel>" << 785.0 << " = 785"
                                                        << "Минимум:  240 644"
                                                        << "Максимум: 981 250" << QStringList();
}

// The label is opened by a double click, unlike the resale count and the farmer group, which take
// a single one.
void DialogsTest::rateDialog() {
  QFETCH(QString, answer);
  QFETCH(double, rate);
  QFETCH(QString, label);
  QFETCH(QString, minGold);
  QFETCH(QString, maxGold);
  QFETCH(QStringList, errors);
  Window w;
  STEP(startAtLevel50(w));
  w.prompter->asked.clear();
  queueAnswer(w, answer);
  QTest::mouseDClick(w.find("lbCrystPrice"), Qt::LeftButton);

  QCOMPARE(w.prompter->asked.size(), 1);
  QCOMPARE(w.prompter->asked[0].caption, QStringLiteral("Цена кристалла"));
  QCOMPARE(w.prompter->asked[0].prompt, QStringLiteral("Укажите число от 1 до 9 999 999"));
  // The default is the rate as shown, without its fraction; this is why cancelling can change the
  // stored rate.
  QCOMPARE(w.prompter->asked[0].defaultAnswer, QStringLiteral("785"));
  QCOMPARE(w.form->state().CrystRate, rate);
  QCOMPARE(w.text("lbCrystPrice"), label);
  QCOMPARE(w.text("lbMinGold"), minGold);
  QCOMPARE(w.text("lbMaxGold"), maxGold);
  // Compares the whole list, so a row without errors also proves that no box appeared.
  QCOMPARE(w.prompter->errors, errors);
}

// Differs from the resale dialog, where a box that cannot be shown counts as the current answer
// and refreshes. Here the action ends at once, and even the fraction of the rate is kept, which a
// cancelled dialog would drop.
void DialogsTest::rateDialogThatCannotBeShownChangesNothing() {
  Window w;
  STEP(startAtLevel50(w));
  typeUncalculatedPrice(w);
  w.prompter->fail();
  QTest::mouseDClick(w.find("lbCrystPrice"), Qt::LeftButton);
  // The list is not cleared in this test, so the count includes the questions asked by the start.
  QCOMPARE(w.prompter->asked.size(), 3);
  QVERIFY(w.prompter->errors.isEmpty());
  QCOMPARE(w.form->state().CrystRate, 785.4545454545455);
  // Stopped before the refresh: the typed price is still there.
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), QStringLiteral("777"));
  QCOMPARE(w.text("lbIncome"), QStringLiteral("Вы получили:            0"));
}

// A typed rate of 12 345 lasts until the character level is answered again. Any answer that yields
// a level brings back the rate of its farmer group, even when the level is the same.
void DialogsTest::characterLevelReplacesTypedRate_data() {
  QTest::addColumn<QString>("answer");  // or <cancel>
  QTest::addColumn<QString>("farmGroup");
  QTest::addColumn<QString>("rate");
  // Cancelling gives back the current level 4, and that is enough to replace the typed rate.
  QTest::newRow("cancelled: the group's rate again") << "<cancel>"
                                                     << "ФГ: 4 - 6"
                                                     << " = 785";
  QTest::newRow("the same level") << "4"
                                  << "ФГ: 4 - 6"
                                  << " = 785";
  QTest::newRow("another level of the same rate") << "10"
                                                  << "ФГ: 7 - 14"
                                                  << " = 785";
  // 80 is not taken: level 4 stands in for it, without an error box, and its group's rate is set.
  QTest::newRow("out of range: the current level again") << "80"
                                                         << "ФГ: 4 - 6"
                                                         << " = 785";
  QTest::newRow("a group with its own rate") << "40"
                                             << "ФГ: 40 - 44"
                                             << " = 1571";
  // The error ends the action before the group or the rate is touched.
  QTest::newRow("no number: the typed rate stays") << "x"
                                                   << "ФГ: 4 - 6"
                                                   << " = 12 345";
}

void DialogsTest::characterLevelReplacesTypedRate() {
  QFETCH(QString, answer);
  QFETCH(QString, farmGroup);
  QFETCH(QString, rate);
  Window w;
  STEP(startAtLevel50(w));
  w.prompter->answer(QStringLiteral("12345"));
  QTest::mouseDClick(w.find("lbCrystPrice"), Qt::LeftButton);
  // Makes sure the typed rate was taken, or the rows that expect 785 would pass without it being
  // replaced.
  QCOMPARE(w.text("lbCrystPrice"), QStringLiteral(" = 12 345"));

  // Drops the questions of the start and of the rate dialog, so that the next one is at index 0.
  w.prompter->asked.clear();
  queueAnswer(w, answer);
  QTest::mouseClick(w.find("lbFG"), Qt::LeftButton);
  QCOMPARE(w.prompter->asked.size(), 1);
  QCOMPARE(w.prompter->asked[0].caption, QStringLiteral("Уровень Вашего персонажа"));
  QCOMPARE(w.prompter->asked[0].defaultAnswer, QStringLiteral("4"));
  QCOMPARE(w.text("lbFG"), farmGroup);
  QCOMPARE(w.text("lbCrystPrice"), rate);
  // Of these answers just the text x is no number; the out-of-range 80 must stay silent.
  QCOMPARE(w.prompter->errors.isEmpty(), answer != QLatin1String("x"));
  // The gold band follows the rate that is shown.
  const qint64 shownRate = QString(rate).remove(u' ').remove(u'=').toLongLong();
  // For level 40 this is 1250 × 1571 = 1 963 750, for the typed rate that stays 15 431 250. The
  // check catches a rate label that was updated while the gold bound was not.
  QCOMPARE(w.form->state().MaxGold, 1250 * shownRate);
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
