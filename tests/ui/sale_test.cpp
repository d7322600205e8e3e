// The sale: a typed price settled by the calculate button or by Enter, the
// placeholders while a typed price waits, and the choice of the currency.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWheelEvent>

#include "window_steps.h"

using namespace steps;

namespace {

const QString kTaxPrefix = QStringLiteral("Вы заплатили налог:  ");
const QString kIncomePrefix = QStringLiteral("Вы получили:             ");
// Not the prefix with a zero added: each placeholder has one space fewer before its 0. So a
// settled income of 0 and a price still waiting for its calculation give different texts, and the
// tests can tell them apart.
const QString kTaxPlaceholder = QStringLiteral("Вы заплатили налог: 0");
const QString kIncomePlaceholder = QStringLiteral("Вы получили:            0");

// "Антивудот" at `level`; at 50 the crystal band is 300..1250 and the gold band
// 240 644..981 250 at the start's rate of 785.
void startAt(Window& w, const QString& level) { steps::startAt(w, kAntivudot, level.toInt()); }

// Opens the currency list with a click on its arrow and chooses `row`.
void chooseCurrency(Window& w, int row) {
  auto* list = w.find<QComboBox>("cbRestype");
  QStyleOptionComboBox option;
  // initFrom fills only the general fields, such as the rectangle and the state; what is special
  // to a combo box is set by hand below.
  option.initFrom(list);
  option.editable = true;
  option.subControls = QStyle::SC_All;
  // The style is asked where the arrow lies, so the click does not depend on one style's measures.
  const QRect arrow =
      list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, list);
  QTest::mouseClick(list, Qt::LeftButton, {}, arrow.center());
  QTRY_VERIFY(list->view()->isVisible());
  // A release right after the opening press is not taken as a choice, so the
  // item is chosen with the keys.
  QTest::keyClick(list->view(), row > list->view()->currentIndex().row() ? Qt::Key_Down : Qt::Key_Up);
  // A single key press moves one row, which is enough in a list of two. The row asked for must
  // therefore differ from the current one, or be the first, where Up has nowhere to go; choosing
  // gold while gold is current would fail here.
  QCOMPARE(list->view()->currentIndex().row(), row);
  QTest::keyClick(list->view(), Qt::Key_Return);
  QTRY_VERIFY(!list->view()->isVisible());
  // Work queued by the closing list gets its turn before the caller looks at the window.
  drainEvents();
}

// The values serve three ends: they are compared with the form's SaleCurrency, they index
// kSaleViews, and they match the rows of the currency list.
enum Currency { kCrystals = 0, kGold = 1 };

// What the window shows for a sale in each currency: the small picture of the
// currency (the other one hidden under it) and the list's item.
struct SaleView {
  // Object names of the two pictures, as Window::find takes them.
  const char* shown;
  const char* hidden;
  int item;
  const char* itemText;
};
// The order must follow Currency, since verifySale uses the currency as the index.
const SaleView kSaleViews[] = {
    {"imCryst_s", "imGold_S", 0, "Продажа за кристаллы"},
    {"imGold_S", "imCryst_s", 1, "Продажа за золото"},
};

// The sale is in `currency` at `price`, and every control says so.
void verifySale(Window& w, Currency currency, const QString& price) {
  // Compares the form's state first, then what the player sees. `price` is the edit's exact text,
  // without group spaces: "240644", where a label would group the digits.
  const SaleView& view = kSaleViews[currency];
  QCOMPARE(int(w.form->state().SaleCurrency), int(currency));
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), price);
  QVERIFY(w.find(view.shown)->isVisible());
  QVERIFY(!w.find(view.hidden)->isVisible());
  QCOMPARE(w.find<QComboBox>("cbRestype")->currentIndex(), view.item);
  QCOMPARE(w.find<QComboBox>("cbRestype")->currentText(), QString::fromUtf8(view.itemText));
}

}  // namespace

// Each test builds a window of its own, and those that paste fill the clipboard first, so the
// tests do not lean on one another's order. Most begin at level 50, where both currencies have a
// band, and level 1 serves as the case without a gold price.
class SaleTest : public QObject {
  Q_OBJECT

 private slots:
  void typedPriceIsSettled_data();
  void typedPriceIsSettled();
  void enterInAnyControlSettles_data();
  void enterInAnyControlSettles();
  void enterNeedsTheCalculateButton_data();
  void enterNeedsTheCalculateButton();
  void typingShowsPlaceholders_data();
  void typingShowsPlaceholders();
  void pastedGroupedPriceIsSettled();
  void pastedTextIsKeptShort_data();
  void pastedTextIsKeptShort();
  void fiveDigitAmountsAreGrouped();
  void noGoldPriceKeepsCrystals_data();
  void noGoldPriceKeepsCrystals();
  void noGoldPriceListChoiceKeepsCrystals();
  void currencyPictures_data();
  void currencyPictures();
  void goldPictureInGoldDiscardsTypedPrice();
  void currencyListChoosesGoldAndFocusesThePrice();
  void levelWithoutGoldPriceEndsAGoldSale();
  void goldSaleKeepsItsToggleThroughNoResales();
  void keypadEnterSettlesToo();
  void closedCurrencyListChoosesByKeysAndWheel_data();
  void closedCurrencyListChoosesByKeysAndWheel();
};

// The loop adds four rules at level 50, each settled by Enter and by the button, with a tax of 10
// %. `bagClicks` chooses the rate: no click leaves 10 %, one gives 15 % and two give 20 %.
void SaleTest::typedPriceIsSettled_data() {
  QTest::addColumn<QString>("level");
  QTest::addColumn<int>("bagClicks");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("byEnter");
  QTest::addColumn<QString>("price");
  QTest::addColumn<QString>("tax");
  QTest::addColumn<QString>("income");
  for (bool enter : {true, false}) {
    const char* how = enter ? ", by Enter" : ", by the button";
    // Returns the new row so that the caller can go on with <<. The name may be a temporary,
    // because Qt Test keeps its own copy of it.
    auto row = [&](const char* rule) -> QTestData& {
      return QTest::newRow(qPrintable(QLatin1String(rule) + QLatin1String(how)));
    };
    row("below the band: the lower bound") << "50" << 0 << "5" << enter << "300"
                                           << "30"
                                           << "270";
    row("inside the band: as typed") << "50" << 0 << "500" << enter << "500"
                                     << "50"
                                     << "450";
    row("above the band: the upper bound") << "50" << 0 << "99999" << enter << "1250"
                                           << "125"
                                           << "1125";
    // An emptied edit is not read as zero. The price settled before, 300 from the start, is used
    // and written back.
    row("empty: the settled price again") << "50" << 0 << "" << enter << "300"
                                          << "30"
                                          << "270";
  }
  // Level 10: band 60..250; the eight-place bag taxes 15 %.
  QTest::newRow("15 % of 100 pays 16") << "10" << 1 << "100" << false << "100"
                                       << "16"
                                       << "84";
  // 15 % of 99 is 14.85, which is rounded up to 15. The income, 84, is the same as in the row for
  // a price of 100.
  QTest::newRow("15 % of 99 pays 15") << "10" << 1 << "99" << false << "99"
                                      << "15"
                                      << "84";
  // 250 is the upper bound at level 10, so it is kept as typed; 20 % of it is exactly 50 and needs
  // no rounding.
  QTest::newRow("20 % of 250 pays 50") << "10" << 2 << "250" << false << "250"
                                       << "50"
                                       << "200";
  // The zero in front does not change the number, and the edit shows 100 afterwards because the
  // settled price is written back.
  QTest::newRow("leading zeros are read") << "10" << 0 << "0100" << false << "100"
                                          << "10"
                                          << "90";
}

void SaleTest::typedPriceIsSettled() {
  QFETCH(QString, level);
  QFETCH(int, bagClicks);
  QFETCH(QString, typed);
  QFETCH(bool, byEnter);
  QFETCH(QString, price);
  QFETCH(QString, tax);
  QFETCH(QString, income);
  Window w;
  STEP(startAt(w, level));
  // Each click on the picture moves on to the next bag, and with it to the next tax rate.
  for (int i = 0; i < bagClicks; ++i) QTest::mouseClick(w.find("imBag"), Qt::LeftButton);
  auto* edit = w.find<QLineEdit>("leSellPrice");
  typePrice(w, typed);
  // Typing alone does not clamp: "5" stays "5" below a band that starts at 300. The bounds apply
  // only when the price is settled.
  QCOMPARE(edit->text(), typed);
  if (byEnter)
    QTest::keyClick(edit, Qt::Key_Return);
  else
    QTest::mouseClick(w.find("bCalc"), Qt::LeftButton);
  QCOMPARE(edit->text(), price);
  QCOMPARE(w.text("lbSellTax"), kTaxPrefix + tax);
  QCOMPARE(w.text("lbIncome"), kIncomePrefix + income);
}

// Each of these controls can take the focus and answers to keys of its own, so Enter could be used
// up there instead of reaching the calculation.
void SaleTest::enterInAnyControlSettles_data() {
  QTest::addColumn<QString>("control");
  QTest::newRow("law check box") << "cbLaw";
  QTest::newRow("Max button") << "bMax";
  QTest::newRow("level selector") << "seLevel";
  QTest::newRow("change button") << "bChange";
}

void SaleTest::enterInAnyControlSettles() {
  QFETCH(QString, control);
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  typePrice(w, QStringLiteral("500"));
  QWidget* focus = w.find(control.toLatin1().constData());
  focus->setFocus(Qt::TabFocusReason);
  // The focus arrives only once the window is active, which may take a few turns of the event
  // loop.
  QTRY_COMPARE(QApplication::focusWidget(), focus);
  QTest::keyClick(focus, Qt::Key_Return);
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), QStringLiteral("500"));
  QCOMPARE(w.text("lbSellTax"), kTaxPrefix + QStringLiteral("50"));
  QCOMPARE(w.text("lbIncome"), kIncomePrefix + QStringLiteral("450"));
  // Enter only calculates: nothing else changed.
  QVERIFY(w.find<QCheckBox>("cbLaw")->isChecked());
  QCOMPARE(w.form->state().PendLevel, 50);
  QVERIFY(!w.find("cbMain")->isVisible());
}

void SaleTest::enterNeedsTheCalculateButton_data() {
  QTest::addColumn<QString>("resales");
  QTest::addColumn<bool>("settled");
  QTest::newRow("resales left: Enter calculates") << "1" << true;
  QTest::newRow("no resales: no button, Enter does nothing") << "0" << false;
}

void SaleTest::enterNeedsTheCalculateButton() {
  QFETCH(QString, resales);
  QFETCH(bool, settled);
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  // The answer is queued before the click, because the click on the label asks for the number of
  // resales at once.
  w.prompter->answer(resales);
  QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);
  QCOMPARE(w.find("bCalc")->isVisible(), settled);
  // Taken before the edit is changed, as the value that must survive when Enter does nothing.
  const auto lowerBound = w.form->state().SellPrice;
  // Counts the button's own signal, so the test shows that Enter works through the button and not
  // by some other way to the same price.
  QSignalSpy calculated(w.find<QPushButton>("bCalc"), &QPushButton::clicked);
  // Whatever the edit holds (it cannot be typed into while hidden).
  w.find<QLineEdit>("leSellPrice")->setText(QStringLiteral("400"));
  // The key goes to the form itself, since without resales the edit is hidden and could not have
  // the focus.
  QTest::keyClick(w.form.get(), Qt::Key_Return);
  QCOMPARE(calculated.count(), settled ? 1 : 0);
  // 400 lies inside the band 300..1250, so it is settled without clamping and cannot be mistaken
  // for the lower bound.
  QCOMPARE(w.form->state().SellPrice, settled ? 400 : lowerBound);
}

// What counts is the number in the edit and not the keystrokes: the results stay while the edit
// holds the settled 1 or nothing, and give way to the placeholders as soon as it holds another
// number.
void SaleTest::typingShowsPlaceholders_data() {
  QTest::addColumn<bool>("erase");
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("text");
  QTest::addColumn<bool>("placeholders");
  QTest::newRow("the same number retyped keeps the results") << false << "1"
                                                             << "1" << false;
  QTest::newRow("emptied edit keeps the results") << true << ""
                                                  << "" << false;
  // A refused letter does not replace the selection either, so the selected "1" is still there
  // afterwards.
  QTest::newRow("letters are dropped and keep the results") << false << "abc"
                                                            << "1" << false;
  QTest::newRow("a space is dropped") << false << " "
                                      << "1" << false;
  QTest::newRow("another number shows the placeholders") << false << "5"
                                                         << "5" << true;
  // The 2 replaces the selected "1", the x is refused and the 5 is added: "25".
  QTest::newRow("only the digits of a mix arrive") << false << "2x5"
                                                   << "25" << true;
  QTest::newRow("a digit added shows the placeholders") << true << "12"
                                                        << "12" << true;
}

void SaleTest::typingShowsPlaceholders() {
  QFETCH(bool, erase);
  QFETCH(QString, typed);
  QFETCH(QString, text);
  QFETCH(bool, placeholders);
  Window w;  // one crystal settled: tax 1, income 0
  w.show();
  auto* edit = w.find<QLineEdit>("leSellPrice");
  // Everything is selected, so the first accepted character replaces the old price. The rows with
  // `erase` empty the edit first and type into nothing.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  if (erase) QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClicks(edit, typed);
  QCOMPARE(edit->text(), text);
  QCOMPARE(w.text("lbSellTax"), placeholders ? kTaxPlaceholder : kTaxPrefix + u'1');
  QCOMPARE(w.text("lbIncome"), placeholders ? kIncomePlaceholder : kIncomePrefix + u'0');
  // The settled sale itself waits for the calculation.
  QCOMPARE(w.form->state().SellPrice, 1);
}

// A space is refused when typed but kept when pasted inside a grouped number. Settling reads
// through it and writes the price back plain, so "1 000" becomes "1000", taxed with 100.
void SaleTest::pastedGroupedPriceIsSettled() {
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  auto* edit = w.find<QLineEdit>("leSellPrice");
  QGuiApplication::clipboard()->setText(QStringLiteral("1 000"));
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(edit->text(), QStringLiteral("1 000"));
  QTest::mouseClick(w.find("bCalc"), Qt::LeftButton);
  QCOMPARE(edit->text(), QStringLiteral("1000"));
  QCOMPARE(w.form->state().SellPrice, 1000);
  QCOMPARE(w.text("lbSellTax"), kTaxPrefix + QStringLiteral("100"));
  QCOMPARE(w.text("lbIncome"), kIncomePrefix + QStringLiteral("900"));
}

void SaleTest::pastedTextIsKeptShort_data() {
  QTest::addColumn<QString>("pasted");
  QTest::addColumn<QString>("kept");
  QTest::addColumn<qint64>("settled");
  // The smallest 64-bit number: 19 digits, a minus sign and six group spaces make 26 characters,
  // well within the 64 that the edit keeps. Being negative, it settles at the lower bound, 300.
  const QString longest = QStringLiteral("-9 223 372 036 854 775 808");
  QTest::newRow("the longest price with its group spaces fits whole") << longest << longest << qint64(300);
  QTest::newRow("a long grouped price fits and settles clamped")
      << QStringLiteral("9 999 999 999") << QStringLiteral("9 999 999 999") << qint64(1250);
  // Sixty-four sevens are far beyond a 64-bit number. The sale is expected at 300, not at the
  // upper bound of 1250 that the row above reaches with a large number that can still be read.
  QTest::newRow("a thousand digits keep their first 64")
      << QString(1000, u'7') << QString(64, u'7') << qint64(300);
}

void SaleTest::pastedTextIsKeptShort() {
  QFETCH(QString, pasted);
  QFETCH(QString, kept);
  QFETCH(qint64, settled);
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  auto* edit = w.find<QLineEdit>("leSellPrice");
  QGuiApplication::clipboard()->setText(pasted);
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(edit->text(), kept);
  // True only for the row that was cut; the other two keep 26 and 13 characters.
  if (kept.size() == 64) {
    // Pasting again appends nothing once the field is full.
    QTest::keyClick(edit, Qt::Key_End);
    // The End key has dropped the selection, so this paste would add to the text and not replace
    // it.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(edit->text(), kept);
  }
  QTest::mouseClick(w.find("bCalc"), Qt::LeftButton);
  QCOMPARE(w.form->state().SellPrice, settled);
}

void SaleTest::fiveDigitAmountsAreGrouped() {
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  // A click on the picture starts the gold sale at the lower bound of its band, 240 644.
  QTest::mouseClick(w.find("imGold"), Qt::LeftButton);
  // 10 % of 240 644, rounded up.
  QCOMPARE(w.text("lbSellTax"), kTaxPrefix + QStringLiteral("24 065"));
  // 10 % is 24 064.4, so the tax is 24 065 and 240 644 - 24 065 = 216 579 is left.
  QCOMPARE(w.text("lbIncome"), kIncomePrefix + QStringLiteral("216 579"));
  typePrice(w, QStringLiteral("981250"));
  QTest::mouseClick(w.find("bCalc"), Qt::LeftButton);
  // The edit keeps its digits together even in gold; only the two labels group them. The price is
  // the band's upper bound, 1250 crystals at 785, and is not clamped.
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), QStringLiteral("981250"));
  QCOMPARE(w.text("lbSellTax"), kTaxPrefix + QStringLiteral("98 125"));
  QCOMPARE(w.text("lbIncome"), kIncomePrefix + QStringLiteral("883 125"));
}

// None of the three pictures may start a gold sale at a level that has no gold price, not even the
// small one, which otherwise toggles.
void SaleTest::noGoldPriceKeepsCrystals_data() {
  QTest::addColumn<QString>("picture");
  QTest::newRow("large gold picture") << "imGold";
  QTest::newRow("large crystal picture") << "imCrys";
  QTest::newRow("small crystal toggle") << "imCryst_s";
}

void SaleTest::noGoldPriceKeepsCrystals() {
  QFETCH(QString, picture);
  Window w;
  STEP(startAt(w, QStringLiteral("1")));
  // A label of nothing but spaces is how the window shows that there is no gold price.
  QCOMPARE(w.text("lbMinGold"), QStringLiteral("         "));
  QVERIFY(!w.find("cbRestype")->isEnabled());
  // 20 differs from the lower bound of 6, so finding 6 after the click proves that the click
  // refreshed the sale and did not just leave it alone.
  typePrice(w, QStringLiteral("20"));
  QTest::mouseClick(w.find(picture.toLatin1().constData()), Qt::LeftButton);
  // Still refreshed: the lower crystal bound is back in the edit.
  STEP(verifySale(w, kCrystals, QStringLiteral("6")));
  QVERIFY(!w.find("cbRestype")->isEnabled());
  // 10 % of 6 is 0.6, rounded up to a whole crystal.
  QCOMPARE(w.text("lbSellTax"), kTaxPrefix + u'1');
}

void SaleTest::noGoldPriceListChoiceKeepsCrystals() {
  Window w;
  STEP(startAt(w, QStringLiteral("1")));
  // The list is disabled without a gold price; enabled here to reach its
  // close-up with "gold" chosen.
  w.find("cbRestype")->setEnabled(true);
  // Gold is really chosen in the list here, so the refusal has to come from what runs when the
  // choice is made and not from the disabled control.
  STEP(chooseCurrency(w, 1));
  STEP(verifySale(w, kCrystals, QStringLiteral("6")));
  // The refused choice also takes back the enabling done above.
  QVERIFY(!w.find("cbRestype")->isEnabled());
}

// The large pictures set a currency, so clicking one twice changes nothing more. The small one
// toggles, and since the picture changes with the currency, the names in `clicks` have to
// alternate.
void SaleTest::currencyPictures_data() {
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<bool>("gold");
  QTest::newRow("large gold picture sells for gold") << QStringList{"imGold"} << true;
  QTest::newRow("large crystal picture after gold") << QStringList{"imGold", "imCrys"} << false;
  QTest::newRow("large crystal picture in crystals") << QStringList{"imCrys"} << false;
  QTest::newRow("large gold picture twice stays gold") << QStringList{"imGold", "imGold"} << true;
  QTest::newRow("small crystal picture toggles to gold") << QStringList{"imCryst_s"} << true;
  QTest::newRow("small gold picture toggles back") << QStringList{"imCryst_s", "imGold_S"} << false;
  QTest::newRow("small pictures toggle on and on")
      << QStringList{"imCryst_s", "imGold_S", "imCryst_s"} << true;
}

void SaleTest::currencyPictures() {
  QFETCH(QStringList, clicks);
  QFETCH(bool, gold);
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  for (const QString& picture : clicks) {
    QWidget* target = w.find(picture.toLatin1().constData());
    // Checks each picture just before its click, so a row cannot pass by clicking one that the
    // player would not see at that moment.
    QVERIFY2(target->isVisible(), qPrintable(picture));
    QTest::mouseClick(target, Qt::LeftButton);
  }
  // Whatever the way there, each switch ends at the lower bound of the currency's band.
  verifySale(w, gold ? kGold : kCrystals, gold ? QStringLiteral("240644") : QStringLiteral("300"));
}

void SaleTest::goldPictureInGoldDiscardsTypedPrice() {
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  QTest::mouseClick(w.find("imGold"), Qt::LeftButton);
  // 500000 lies inside the gold band, so the return to 240644 below comes from dropping the typed
  // price and not from clamping it.
  typePrice(w, QStringLiteral("500000"));
  QCOMPARE(w.text("lbIncome"), kIncomePlaceholder);
  QTest::mouseClick(w.find("imGold"), Qt::LeftButton);
  STEP(verifySale(w, kGold, QStringLiteral("240644")));
  QCOMPARE(w.text("lbSellTax"), kTaxPrefix + QStringLiteral("24 065"));
}

void SaleTest::currencyListChoosesGoldAndFocusesThePrice() {
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  // The focus starts away from the price, so that finding it there later shows that the choice
  // moved it.
  w.find("cbLaw")->setFocus();
  QCOMPARE(w.form->focusWidget(), w.find("cbLaw"));
  STEP(chooseCurrency(w, 1));
  STEP(verifySale(w, kGold, QStringLiteral("240644")));
  // Offscreen, the closed list does not hand the activation back by itself.
  w.form->activateWindow();
  // QApplication::focusWidget() names a widget only while a window of the program is active, so
  // this has to hold before the comparison that follows.
  QTRY_VERIFY(w.form->isActiveWindow());
  QCOMPARE(QApplication::focusWidget(), w.find("leSellPrice"));
  // Typed gold prices are clamped into the gold band.
  typePrice(w, QStringLiteral("5"));
  QTest::keyClick(w.find("leSellPrice"), Qt::Key_Return);
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), QStringLiteral("240644"));

  // The way back to crystals is taken through the list as well, and starts again from the lower
  // crystal bound.
  STEP(chooseCurrency(w, 0));
  STEP(verifySale(w, kCrystals, QStringLiteral("300")));
}

void SaleTest::levelWithoutGoldPriceEndsAGoldSale() {
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  QTest::mouseClick(w.find("imGold"), Qt::LeftButton);
  STEP(verifySale(w, kGold, QStringLiteral("240644")));
  // Level 1 has no gold price, so the gold sale cannot go on: the window must fall back to
  // crystals at 6 and disable the list.
  answerLevel(w, QStringLiteral("1"));
  STEP(verifySale(w, kCrystals, QStringLiteral("6")));
  QVERIFY(!w.find("cbRestype")->isEnabled());
  // A gold price again does not bring the gold sale back.
  answerLevel(w, QStringLiteral("50"));
  STEP(verifySale(w, kCrystals, QStringLiteral("300")));
  QVERIFY(w.find("cbRestype")->isEnabled());
}

// Without resales both small pictures are hidden, whatever the currency. The currency itself must
// be kept meanwhile, so that the gold picture, and not the crystal one, returns with the resales.
void SaleTest::goldSaleKeepsItsToggleThroughNoResales() {
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  QTest::mouseClick(w.find("imGold"), Qt::LeftButton);
  w.prompter->answer(QStringLiteral("0"));
  QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);
  QVERIFY(!w.find("imGold_S")->isVisible());
  QVERIFY(!w.find("imCryst_s")->isVisible());
  w.prompter->answer(QStringLiteral("10"));
  QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);
  STEP(verifySale(w, kGold, QStringLiteral("240644")));
}

// The keypad sends Key_Enter, a different key from the Key_Return used in the other tests, so it
// needs a check of its own.
void SaleTest::keypadEnterSettlesToo() {
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  typePrice(w, QStringLiteral("600"));
  QTest::keyClick(w.find("leSellPrice"), Qt::Key_Enter, Qt::KeypadModifier);
  QCOMPARE(w.text("lbSellTax"), kTaxPrefix + QStringLiteral("60"));
  QCOMPARE(w.text("lbIncome"), kIncomePrefix + QStringLiteral("540"));
}

void SaleTest::closedCurrencyListChoosesByKeysAndWheel_data() {
  QTest::addColumn<QList<int>>("steps");  // +1 down or -1 up; 2 and -2 the wheel
  QTest::addColumn<int>("currency");
  QTest::newRow("down arrow chooses gold") << QList<int>{1} << 1;
  QTest::newRow("down then up is crystals again") << QList<int>{1, -1} << 0;
  QTest::newRow("wheel towards the player chooses gold") << QList<int>{2} << 1;
  // There is no item above the first one, so the key must neither wrap round to gold nor disturb
  // the crystal sale.
  QTest::newRow("up from the first item keeps crystals") << QList<int>{-1} << 0;
}

void SaleTest::closedCurrencyListChoosesByKeysAndWheel() {
  // Inside this function the name hides the namespace `steps`; startAt is still found through the
  // using directive.
  QFETCH(QList<int>, steps);
  QFETCH(int, currency);
  Window w;
  STEP(startAt(w, QStringLiteral("50")));
  auto* list = w.find<QComboBox>("cbRestype");
  for (const int step : steps) {
    // A choice sends the focus on to the price, so it comes back each time.
    list->setFocus();
    QTRY_VERIFY(list->hasFocus());
    if (step == 1 || step == -1) {
      QTest::keyClick(QApplication::focusWidget(), step == 1 ? Qt::Key_Down : Qt::Key_Up);
    } else {
      const QPointF at = list->rect().center();
      // One notch of a wheel is 120. A negative value turns it towards the player and moves down
      // the list, so a step of 2 gives -120 and chooses gold.
      QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, step > 0 ? -120 : 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(list, &wheel);
    }
    drainEvents();
  }
  // The choices were made on the closed list; had a key or the wheel opened it, the rows would be
  // testing something else.
  QVERIFY(!list->view()->isVisible());
  STEP(verifySale(w, currency == 1 ? kGold : kCrystals,
                  currency == 1 ? QStringLiteral("240644") : QStringLiteral("300")));
}

QTEST_MAIN(SaleTest)
#include "sale_test.moc"
