// What a player notices in the first minutes: a double click counts once, the
// pointer shows what reacts to a click, the dialogs speak Russian and show
// their whole title, typing replaces the price, disabled looks disabled, and
// captions end clear of their neighbours.

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "toolkit_russian.h"
#include "window_steps.h"

using namespace steps;

// Drives the real window through its own widgets and compares the form's state or a widget's
// properties with what is expected. Each Window gets a FakePrompter, so its number dialogs never
// block; only the dialog button test opens a real modal dialog, through QtPrompter. Qt Test runs a
// slot once for each row of the matching slot ending in _data, and QFETCH reads the columns by
// name, so the names must agree in both. The tests share only the Russian catalogue, which is
// installed before the first of them runs.
class FirstMinutesTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void doubleClickCountsOnce_data();
  void doubleClickCountsOnce();
  void rateStillOpensOnDoubleClick();
  void pointerShowsWhatReactsToAClick_data();
  void pointerShowsWhatReactsToAClick();
  void dialogButtonsSpeakRussianAndFitTheTitle_data();
  void dialogButtonsSpeakRussianAndFitTheTitle();
  void focusSelectsThePrice_data();
  void focusSelectsThePrice();
  void disabledCurrencyListLooksDisabled();
  void levelCaptionEndsClearOfTheSelector();
};

void FirstMinutesTest::initTestCase() {
  // A failed check here makes Qt Test skip the other tests, so a missing catalogue is reported
  // once and not as wrong button texts.
  QVERIFY2(InstallToolkitRussian(), "Qt's Russian catalogue (qt6-translations-l10n) is missing");
}

void FirstMinutesTest::doubleClickCountsOnce_data() {
  QTest::addColumn<QString>("control");
  // The numbers are the state expected after the double click. The zeros matter as well: they show
  // that the other two settings stayed put.
  QTest::addColumn<int>("guild");
  QTest::addColumn<int>("bag");
  QTest::addColumn<int>("currency");
  // At character level 50 with Антивудот at level 50, so that every control acts.
  QTest::newRow("bag steps one size") << "imBag" << 0 << 1 << 0;
  QTest::newRow("guild picture steps one kind") << "imGuild" << 1 << 0 << 0;
  QTest::newRow("guild caption steps one kind") << "lbGuild" << 1 << 0 << 0;
  QTest::newRow("gold picture chooses gold once") << "imGold" << 0 << 0 << 1;
  // A toggle that counted both clicks would be back at 0, so 1 proves a single switch.
  QTest::newRow("crystal toggle switches once") << "imCryst_s" << 0 << 0 << 1;
}

void FirstMinutesTest::doubleClickCountsOnce() {
  QFETCH(QString, control);
  QFETCH(int, guild);
  QFETCH(int, bag);
  QFETCH(int, currency);
  // The start-up question is asked while the window is being built, so its answer has to be queued
  // from this callback and not afterwards.
  Window w([](FakePrompter& p) { p.answer(QStringLiteral("50")); });
  w.show();
  STEP(choosePendant(w, kAntivudot));
  answerLevel(w, QStringLiteral("50"));
  // A double click as the platform delivers it: press and release, then the
  // double-click press and its release (QTest's double click sends only the
  // double-click press).
  QWidget* target = w.find(control.toLatin1().constData());
  QTest::mouseClick(target, Qt::LeftButton);
  QTest::mouseDClick(target, Qt::LeftButton);
  // This release gives a control that acts on release its second chance to count.
  QTest::mouseRelease(target, Qt::LeftButton);
  QCOMPARE(w.form->state().GuildKind, guild);
  QCOMPARE(w.form->state().BagKind, bag);
  QCOMPARE(w.form->state().SaleCurrency, currency);
}

void FirstMinutesTest::rateStillOpensOnDoubleClick() {
  Window w;
  // Queued after construction, so the start-up question, already answered as a cancel, cannot use
  // up the rate's answer.
  w.prompter->answer(QStringLiteral("1234"));
  QTest::mouseDClick(w.find("lbCrystPrice"), Qt::LeftButton);
  QCOMPARE(w.prompter->asked.size(), 2);  // the start-up question, then the rate
  QCOMPARE(w.prompter->asked.last().caption, QStringLiteral("Цена кристалла"));
  QCOMPARE(w.form->state().CrystRate, 1234.0);
}

void FirstMinutesTest::pointerShowsWhatReactsToAClick_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<bool>("hand");
  for (const char* name : {"imPend", "lbPendName", "lbReSell", "lbFG", "lbCrystPrice", "lbIncome", "imGuild",
                           "lbGuild", "imBag", "imGold", "imCrys", "imCryst_s", "imGold_S"})
    QTest::newRow(name) << name << true;
  // Labels that only show figures keep the arrow.
  for (const char* name : {"lbMinCrys", "lbTax", "lbDuckPrice", "lbLevel"})
    QTest::newRow(name) << name << false;
}

void FirstMinutesTest::pointerShowsWhatReactsToAClick() {
  QFETCH(QString, control);
  QFETCH(bool, hand);
  Window w;
  const QWidget* widget = w.find(control.toLatin1().constData());
  QCOMPARE(widget->cursor().shape() == Qt::PointingHandCursor, hand);
}

void FirstMinutesTest::dialogButtonsSpeakRussianAndFitTheTitle_data() {
  QTest::addColumn<QString>("caption");
  QTest::newRow("character level") << "Уровень Вашего персонажа";
  QTest::newRow("resales") << "Количество перепродаж";
  QTest::newRow("rate") << "Цена кристалла";
  QTest::newRow("income wanted") << "Доход с продажи";
}

void FirstMinutesTest::dialogButtonsSpeakRussianAndFitTheTitle() {
  QFETCH(QString, caption);
  QtPrompter prompter(nullptr);
  QStringList buttons;
  int width = 0;
  // InputBox does not return until its dialog closes, so the timer is set first and fires inside
  // the dialog's own event loop. The captured locals outlive it because this function is still
  // waiting there.
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    QVERIFY(dialog);
    for (auto* button : dialog->findChildren<QPushButton*>()) buttons << button->text();
    width = dialog->width();
    // Comes last, since it ends the dialog that the texts and the width are read from.
    dialog->reject();
  });
  const auto reply = prompter.InputBox(caption, QStringLiteral("Укажите число"), QStringLiteral("7"));
  // A cancel still gives a reply, marked as cancelled and carrying the default answer, here 7.
  QVERIFY(reply && reply->cancelled);
  QCOMPARE(reply->text, QStringLiteral("7"));
  // Button order differs between platforms; sorted, the Latin OK comes before the Cyrillic
  // caption.
  buttons.sort();
  QCOMPARE(buttons, QStringList({QStringLiteral("OK"), QStringLiteral("Отмена")}));
  // A title takes no part in a dialog's layout, so a short prompt like this one could leave the
  // dialog narrower than its caption.
  QVERIFY2(width > QFontMetrics(QApplication::font()).horizontalAdvance(caption),
           qPrintable(QString::number(width)));
}

void FirstMinutesTest::focusSelectsThePrice_data() {
  QTest::addColumn<QString>("how");
  QTest::newRow("click") << "click";
  QTest::newRow("tab") << "tab";
  QTest::newRow("currency choice") << "currency";
}

void FirstMinutesTest::focusSelectsThePrice() {
  QFETCH(QString, how);
  Window w;
  // Keyboard focus goes only to widgets of a shown window.
  w.show();
  STEP(choosePendant(w, kAntivudot));
  answerLevel(w, QStringLiteral("50"));
  auto* edit = w.find<QLineEdit>("leSellPrice");
  if (how == QLatin1String("click")) {
    QTest::mouseClick(edit, Qt::LeftButton, {}, edit->rect().center());
  } else if (how == QLatin1String("tab")) {
    w.find("bMax")->setFocus();  // the price comes next in the tab order
    QTest::keyClick(w.find("bMax"), Qt::Key_Tab);
  } else {
    auto* list = w.find<QComboBox>("cbRestype");
    list->setCurrentIndex(1);
    // Setting the index from code opens no popup, so nothing closes either, and the close-up
    // handler has to be called by hand.
    w.form->cbRestypeCloseUp();
  }
  // Retries while events run, because the selection may be made only after the focus event. If it
  // were missing, the 5 typed next would join the old digits instead of replacing them.
  QTRY_COMPARE(edit->selectedText(), edit->text());
  QTest::keyClicks(edit, QStringLiteral("5"));
  QCOMPARE(edit->text(), QStringLiteral("5"));
}

void FirstMinutesTest::disabledCurrencyListLooksDisabled() {
  Window w;  // level 1: no gold price, the currency list is disabled
  auto* list = w.find<QComboBox>("cbRestype");
  QVERIFY(!list->isEnabled());
  const QPalette platform = QApplication::style()->standardPalette();
  QCOMPARE(list->palette().color(QPalette::Disabled, QPalette::Text),
           platform.color(QPalette::Disabled, QPalette::Text));
  // A text colour set for a role without naming a group also covers the disabled group, which
  // would make both colours equal.
  QVERIFY(list->palette().color(QPalette::Disabled, QPalette::Text) !=
          list->palette().color(QPalette::Active, QPalette::Text));
}

void FirstMinutesTest::levelCaptionEndsClearOfTheSelector() {
  Window w;
  const auto* caption = w.find<QLabel>("lbLevel");
  // Measures the end of the text, as the label's box may be wider than its caption. Both x values
  // count from the parent, so the comparison holds only while caption and selector share one. With
  // the selector at 100, an end of 98 passes and 99 fails.
  const int textEnd = caption->x() + caption->fontMetrics().horizontalAdvance(caption->text());
  QVERIFY2(textEnd < w.find("seLevel")->x() - 1,
           qPrintable(QStringLiteral("%1 runs into %2").arg(textEnd).arg(w.find("seLevel")->x())));
}

QTEST_MAIN(FirstMinutesTest)
#include "first_minutes_test.moc"
