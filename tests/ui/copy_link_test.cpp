// Copying a number from a price label through its popup menu, and the link to
// the wiki page of other programs.

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>
#include <QUrl>

#include "window_steps.h"

#include "opened_urls.h"

using namespace steps;

namespace {

// Drives the popup menu of the price labels and the link label in a window, then checks what
// reached the clipboard or was handed to QDesktopServices. init puts a marker text on the
// clipboard and routes these schemes to one recorder, so that copying nothing and opening nothing
// can both be seen; cleanup removes the routes. Schemes the program must refuse are listed as
// well: if one were opened, it would be recorded here instead of starting a real program.
const char* const kSchemes[] = {"https", "http", "file", "javascript", "ftp"};
// Doubles as the expected text of the rows that copy nothing; copyTakesTheNumberOfTheLabel also
// derives from it whether the copy item should be enabled.
const QString kStale = QStringLiteral("stale");

}  // namespace

class CopyLinkTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void cleanup();
  void menuHasCopyAsItsDefaultItem();
  void copyTakesTheNumberOfTheLabel_data();
  void copyTakesTheNumberOfTheLabel();
  void copiedPriceCanBePastedAndCalculated();
  void shopPriceHasNoMenu();
  void menuClosedAnyWayOpensAndCopiesAgain_data();
  void menuClosedAnyWayOpensAndCopiesAgain();
  void linkOpensTheWikiPage();
  void onlyWebAddressesAreOpened_data();
  void onlyWebAddressesAreOpened();

 private:
  // Registered by address as the URL handler, so it has to live as long as the handlers are set.
  // It is shared by the tests, hence the clearing in init.
  OpenedUrls opened;
};

// QtTest runs this before each test function and again before each data row, so a row does not see
// what the one before it copied or opened.
void CopyLinkTest::init() {
  opened.urls.clear();
  // The method is given by name and looked up at run time: renaming it in the recorder would still
  // compile, but nothing would be recorded.
  for (const char* scheme : kSchemes)
    QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &opened, "open");
  QGuiApplication::clipboard()->setText(kStale);
  // The tool tip is shared by the whole application, and one left by an earlier row could be taken
  // for this row's balloon.
  QToolTip::hideText();
}

// Runs after a failed test too, so no handler is left pointing at the recorder.
void CopyLinkTest::cleanup() {
  for (const char* scheme : kSchemes) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void CopyLinkTest::menuHasCopyAsItsDefaultItem() {
  Window w;
  auto* menu = w.find<QMenu>("pmMin");
  auto* item = w.find<QAction>("MenuItem1");
  auto* explain = w.find<QAction>("MenuItem2");
  // Copying first, then how the figure was worked out (explanation_test).
  QCOMPARE(menu->actions(), (QList<QAction*>{item, explain}));
  QCOMPARE(item->text(), QStringLiteral("Копировать"));
  QCOMPARE(explain->text(), QStringLiteral("Как посчитано…"));
  QCOMPARE(menu->defaultAction(), item);
}

// Level 1 means that no level is answered, and an empty typed text that no price is typed.
void CopyLinkTest::copyTakesTheNumberOfTheLabel_data() {
  QTest::addColumn<QString>("level");
  QTest::addColumn<QString>("typed");  // typed and not calculated before the copy
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("copied");
  QTest::newRow("upper crystal bound") << "100"
                                       << ""
                                       << "lbMaxCrys"
                                       << "4975";
  QTest::newRow("lower crystal bound") << "100"
                                       << ""
                                       << "lbMinCrys"
                                       << "1194";
  // The number is copied as the label shows it, spaces included;
  // copiedPriceCanBePastedAndCalculated relies on the price field accepting that form.
  QTest::newRow("lower gold bound keeps its group spaces") << "50"
                                                           << ""
                                                           << "lbMinGold"
                                                           << "240 644";
  QTest::newRow("upper gold bound keeps its group spaces") << "50"
                                                           << ""
                                                           << "lbMaxGold"
                                                           << "981 250";
  // The tax of 120 and the income of 1074 in the next row add up to 1194, the lower crystal bound
  // at level 100: that is the price the window calculates with when none is typed.
  QTest::newRow("tax paid") << "100"
                            << ""
                            << "lbSellTax"
                            << "120";
  QTest::newRow("income") << "100"
                          << ""
                          << "lbIncome"
                          << "1074";
  // A label that shows no amount offers no copy, and the clipboard keeps its text.
  QTest::newRow("tax placeholder copies nothing") << "50"
                                                  << "400"
                                                  << "lbSellTax" << kStale;
  // The typed 400 is not calculated, so the label holds its placeholder 0, which must not be
  // copied as if it were an amount.
  QTest::newRow("income placeholder copies nothing") << "50"
                                                     << "400"
                                                     << "lbIncome" << kStale;
  QTest::newRow("blank lower gold bound copies nothing") << "1"
                                                         << ""
                                                         << "lbMinGold" << kStale;
  QTest::newRow("blank upper gold bound copies nothing") << "1"
                                                         << ""
                                                         << "lbMaxGold" << kStale;
}

void CopyLinkTest::copyTakesTheNumberOfTheLabel() {
  QFETCH(QString, level);
  QFETCH(QString, typed);
  QFETCH(QString, label);
  QFETCH(QString, copied);
  Window w;
  w.show();
  STEP(choosePendant(w, kAntivudot));
  // The rows of level 1 use the pendant as choosePendant leaves it.
  if (level != QLatin1String("1")) answerLevel(w, level);
  if (!typed.isEmpty()) typePrice(w, typed);
  STEP(copyFrom(w, label.toLatin1().constData()));
  // Rows that copy nothing must also find the item disabled, not just without effect.
  QCOMPARE(w.find<QAction>("MenuItem1")->isEnabled(), copied != kStale);
  QCOMPARE(QGuiApplication::clipboard()->text(), copied);
  STEP(expectCopiedBalloon(w.find(label.toLatin1().constData()), copied != kStale ? copied : QString()));
}

// Takes a bound the whole way round: from the label to the clipboard, into the price field and
// through the calculation.
void CopyLinkTest::copiedPriceCanBePastedAndCalculated() {
  Window w;
  w.show();
  STEP(choosePendant(w, kAntivudot));
  answerLevel(w, QStringLiteral("50"));
  // The sale has to be for gold before a gold bound makes sense as its price.
  QTest::mouseClick(w.find("imGold"), Qt::LeftButton);
  STEP(copyFrom(w, "lbMaxGold"));
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("981 250"));
  auto* edit = w.find<QLineEdit>("leSellPrice");
  // Selects what the field already holds, so that the paste replaces it instead of adding to it.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(edit->text(), QStringLiteral("981 250"));
  QTest::mouseClick(w.find("bCalc"), Qt::LeftButton);
  // Calculating writes the price back without its group spaces, and the state holds the same
  // number.
  QCOMPARE(edit->text(), QStringLiteral("981250"));
  QCOMPARE(w.form->state().SellPrice, 981250);
}

void CopyLinkTest::shopPriceHasNoMenu() {
  Window w;
  w.show();
  auto* menu = w.find<QMenu>("pmMin");
  rightClick(w.find("lbDuckPrice"));
  // There is nothing to wait for when a menu should stay closed, so the events are handled once
  // and the menu is looked at.
  QCoreApplication::processEvents();
  QVERIFY(!menu->isVisible());
  // The same right click on a price label does open it.
  rightClick(w.find("lbMinCrys"));
  // Shows that rightClick does open the menu where there is one, which gives the check above its
  // meaning.
  QTRY_VERIFY(menu->isVisible());
  menu->close();
}

void CopyLinkTest::menuClosedAnyWayOpensAndCopiesAgain_data() {
  QTest::addColumn<int>("way");  // 0 Escape, 1 a click outside, 2 its item
  QTest::newRow("closed by Escape") << 0;
  QTest::newRow("closed by a click outside") << 1;
  QTest::newRow("closed by copying") << 2;
}

void CopyLinkTest::menuClosedAnyWayOpensAndCopiesAgain() {
  QFETCH(int, way);
  Window w;
  w.show();
  auto* menu = w.find<QMenu>("pmMin");
  // Repeated because a trace left by one way of closing would show when the menu is opened the
  // next time.
  for (int round = 0; round < 3; ++round) {
    rightClick(w.find("lbMaxCrys"));
    QTRY_VERIFY(menu->isVisible());
    if (way == 0) QTest::keyClick(menu, Qt::Key_Escape);
    // Sent to the window's handle near its corner, outside the menu, as a click beside an open
    // popup arrives.
    if (way == 1) QTest::mouseClick(w.form->windowHandle(), Qt::LeftButton, {}, QPoint(2, 2));
    if (way == 2)
      QTest::mouseClick(menu, Qt::LeftButton, {},
                        menu->actionGeometry(w.find<QAction>("MenuItem1")).center());
    QTRY_VERIFY(!menu->isVisible());
    // At the starting level the upper crystal bound is 3. Escape and the click outside must leave
    // the marker in place.
    QCOMPARE(QGuiApplication::clipboard()->text(), way == 2 ? QStringLiteral("3") : kStale);
  }
  // Whichever way it went, the menu still copies.
  STEP(copyFrom(w, "lbMinCrys"));
  // The number 1 differs from both the marker and the 3 of the rounds, so it cannot be left over
  // from them.
  QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("1"));
}

void CopyLinkTest::linkOpensTheWikiPage() {
  Window w;
  w.show();
  auto* link = w.find<QLabel>("llBP");
  // The label's text is HTML; the document strips the markup and leaves the words a player reads.
  QTextDocument shown;
  shown.setHtml(link->text());
  QCOMPARE(shown.toPlainText(), QStringLiteral("Другие программы..."));
  // A click on the first letters of the link text.
  QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(6, link->height() / 2));
  // Comparing whole lists also proves that one click opens one page. The host comes from the form,
  // so it is not repeated here.
  QCOMPARE(opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://") + TForm1::WikiHost() +
                                         QStringLiteral("/index.php?title=Programms"))});
  QCOMPARE(opened.urls.first().scheme(), QStringLiteral("https"));
  QCOMPARE(opened.urls.first().host(), TForm1::WikiHost());
  QCOMPARE(opened.urls.first().query(), QStringLiteral("title=Programms"));
}

void CopyLinkTest::onlyWebAddressesAreOpened_data() {
  QTest::addColumn<QString>("address");
  QTest::addColumn<bool>("opens");
  QTest::newRow("web page") << "https://wiki.zurmala.example/index.php?title=Programms" << true;
  QTest::newRow("local file") << "file:///etc/passwd" << false;
  QTest::newRow("script") << "javascript:alert(1)" << false;
  QTest::newRow("file transfer") << "ftp://x/y" << false;
  QTest::newRow("no scheme") << "/etc/passwd" << false;
  QTest::newRow("empty") << "" << false;
}

void CopyLinkTest::onlyWebAddressesAreOpened() {
  QFETCH(QString, address);
  QFETCH(bool, opens);
  Window w;
  // Calls the opening function directly: addresses such as these cannot be reached by clicking the
  // link.
  w.form->ShellOpen(address, QString());
  // Refused addresses must leave the recorder empty; init cleared it before this row.
  QCOMPARE(opened.urls.size(), opens ? 1 : 0);
  if (opens) QCOMPARE(opened.urls.first(), QUrl(address));
}

QTEST_MAIN(CopyLinkTest)
#include "copy_link_test.moc"
