// Start-up: the character level asked before the window shows, the design-time
// texts, and the layout of the window.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QToolTip>

#include "window_steps.h"

namespace {

// What happens at start-up, in order: each question asked and each window that
// appears, with what the window's farmer-group label says as it appears.
class StartSequence : public QObject {
 public:
  // Written by two hands, this filter and SequencePrompter, into one list, so that the order
  // between a question and a window's appearance can be compared as well as the texts.
  QStringList events;

 protected:
  // Installed on the application object, the filter sees the events of every object in it, so the
  // checks below narrow them down to real windows.
  bool eventFilter(QObject* watched, QEvent* e) override {
    // QWindow objects get show events too and are no widgets. The widget check is what makes the
    // cast below valid.
    if (e->type() == QEvent::Show && watched->isWidgetType()) {
      auto* widget = static_cast<QWidget*>(watched);
      // Child widgets get a show event of their own when their window appears, and isWindow()
      // drops them. Tool tips, popups and dialogs are windows as well, but of another window type,
      // so they leave no entry.
      if (widget->isWindow() && widget->windowType() == Qt::Window) {
        // A window without such a label is still noted, with nothing after "with", so an
        // unexpected window would make the comparison of events fail.
        const auto* fg = widget->findChild<QLabel*>(QStringLiteral("lbFG"));
        events << QStringLiteral("shown %1 with %2").arg(widget->objectName(), fg ? fg->text() : QString());
      }
    }
    // False passes the event on to its receiver. With true the show event would be swallowed and
    // the window would not be shown properly.
    return false;
  }
};

// A prompter that notes, when asked, which windows exist and which show.
class SequencePrompter : public FakePrompter {
 public:
  // Keeps a reference, not a copy: the sequence must outlive the prompter and the form that owns
  // it. The test sees to this by declaring the sequence before the form.
  explicit SequencePrompter(StartSequence& sequence) : sequence_(sequence) {}
  // The note is taken before the call goes to FakePrompter, so it describes the windows at the
  // moment of asking. The answer itself still comes from the queue filled with answer().
  std::optional<Reply> InputBox(const QString& caption, const QString& prompt,
                                const QString& defaultAnswer) override {
    int built = 0, shown = 0;
    // topLevelWidgets() also lists windows that are hidden, which is how a form still inside its
    // constructor is counted as built but not as shown. The cast leaves out top-level widgets of
    // other classes.
    for (QWidget* top : QApplication::topLevelWidgets()) {
      if (!qobject_cast<TForm1*>(top)) continue;
      ++built;
      if (top->isVisible()) ++shown;
    }
    sequence_.events
        << QStringLiteral("asked %1 with %2 window built, %3 shown").arg(caption).arg(built).arg(shown);
    return FakePrompter::InputBox(caption, prompt, defaultAnswer);
  }

 private:
  StartSequence& sequence_;
};

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot whose name ends in
// _data supplies the rows for the slot of the same name. Each test builds its own window, so none
// relies on what an earlier one left behind.
class StartupTest : public QObject {
  Q_OBJECT

 private slots:
  void asksTheCharacterLevelFirst();
  void questionComesBeforeTheWindowAppears();
  void defaultStartShowsTheDesignTimeTexts_data();
  void defaultStartShowsTheDesignTimeTexts();
  void defaultStartHints_data();
  void defaultStartHints();
  void hintShowsOnHoverAndGoesAgain();
  void defaultStartVisibilityAndState();
  void characterLevelAnswers_data();
  void characterLevelAnswers();
  void answerThatIsNoNumberKeepsTheDesignTimeTexts();
  void dialogThatCannotBeShownAnswersTheCurrentLevel();
  void twoStartsBeginFromTheSameState();
  void windowSettings();
  void controlsSitAtTheirPlaces_data();
  void controlsSitAtTheirPlaces();
  void goldIconFollowsTheRate();
  void fixedControlsHoldTheirLongestTexts_data();
  void fixedControlsHoldTheirLongestTexts();
  void widestFiguresStayInsideTheWindow();
  void noResalesLeftReducesTheWindow();
  void tabOrderFollowsTheLayout();
  void tabMovesThroughTheControls_data();
  void tabMovesThroughTheControls();
};

// No answer is queued here, since only the question itself is examined: exactly one is asked
// during construction, offering the lowest level, 4, as its default.
void StartupTest::asksTheCharacterLevelFirst() {
  Window w;
  QCOMPARE(w.prompter->asked.size(), 1);
  QCOMPARE(w.prompter->asked[0].caption, QStringLiteral("Уровень Вашего персонажа"));
  QCOMPARE(w.prompter->asked[0].prompt, QStringLiteral("Укажите число от 4 до 79"));
  QCOMPARE(w.prompter->asked[0].defaultAnswer, QStringLiteral("4"));
}

// Uses 20 because its group differs from the one shown by default. If the window appeared before
// the answer was applied, the label noted on appearing would read 4 - 6 and not 20 - 24.
void StartupTest::questionComesBeforeTheWindowAppears() {
  StartSequence sequence;
  // Must come before the form is built, and the filter must stay until the form is exposed, or
  // events at either end would be missed.
  qApp->installEventFilter(&sequence);
  {
    auto prompter = std::make_unique<SequencePrompter>(sequence);
    prompter->answer(QStringLiteral("20"));
    // As the program's entry does: build the window, then show it at once.
    TForm1 form(std::move(prompter));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
  }
  // The form is already destroyed at this point, while the list of events lives on in the sequence
  // for the comparison below.
  qApp->removeEventFilter(&sequence);
  // The window under construction exists but is hidden while the question is
  // open, and it appears with the answer already applied.
  QCOMPARE(sequence.events,
           QStringList({QStringLiteral("asked Уровень Вашего персонажа with 1 window built, 0 shown"),
                        QStringLiteral("shown Form1 with ФГ: 20 - 24")}));
}

// The rows belong together as one state: level 4 gives group 4 and its rate, 785, and a sale at 1
// crystal pays a tax of 1, which leaves an income of 0.
void StartupTest::defaultStartShowsTheDesignTimeTexts_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("text");
  QTest::newRow("title names pendant, level and resales") << "lbPendName"
                                                          << "Нубайчик (ур.1)  ПП: 10";
  QTest::newRow("level caption") << "lbLevel"
                                 << "Уровень кулона:";
  QTest::newRow("tax of the big bag") << "lbTax"
                                      << "Налог    10 %";
  // The blank gold labels hold spaces, not an empty text, and the comparison is exact, so the
  // number of spaces counts.
  QTest::newRow("no gold price: lower gold blank") << "lbMinGold"
                                                   << "         ";
  QTest::newRow("no gold price: upper gold blank") << "lbMaxGold"
                                                   << "         ";
  QTest::newRow("lower crystal bound") << "lbMinCrys"
                                       << "Минимум:  1";
  QTest::newRow("upper crystal bound") << "lbMaxCrys"
                                       << "Максимум: 3";
  QTest::newRow("tax paid on 1 crystal") << "lbSellTax"
                                         << "Вы заплатили налог:  1";
  QTest::newRow("income of 1 crystal") << "lbIncome"
                                       << "Вы получили:             0";
  QTest::newRow("highest level") << "lbMaxLevel"
                                 << "1";
  QTest::newRow("guildless") << "lbGuild"
                             << "Безгильдийный";
  QTest::newRow("ten resales") << "lbReSell"
                               << "10";
  QTest::newRow("farmer group 4") << "lbFG"
                                  << "ФГ: 4 - 6";
  QTest::newRow("rate of group 4") << "lbCrystPrice"
                                   << " = 785";
  QTest::newRow("shop price") << "lbDuckPrice"
                              << "В лавку:    589";
  QTest::newRow("sale price caption") << "leSellPriceLabel"
                                      << "Цена продажи";
}

// Control names travel as QString and are turned to Latin-1 for the lookup. The temporary byte
// array lives until the end of the full expression, so its pointer may be used inside the call but
// must not be kept beyond it.
void StartupTest::defaultStartShowsTheDesignTimeTexts() {
  QFETCH(QString, control);
  QFETCH(QString, text);
  Window w;
  QCOMPARE(w.text(control.toLatin1().constData()), text);
}

void StartupTest::defaultStartHints_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("hint");
  QTest::newRow("single-level pendant shows the shop figure") << "imPend"
                                                              << "Цена в лавке: 3 кри/зел";
  QTest::newRow("title") << "lbPendName"
                         << "Для выбора кулона кликните по названию";
  QTest::newRow("tax") << "lbTax"
                       << "Текущий налог на продажу";
  QTest::newRow("guild") << "imGuild"
                         << "Безгильдийный";
  QTest::newRow("bag") << "imBag"
                       << "Рюкзачубище: 12 мест";
  QTest::newRow("gold picture") << "imGold"
                                << "Цена золотом";
  QTest::newRow("crystal picture") << "imCrys"
                                   << "Цена кристаллами";
  QTest::newRow("toggle to gold") << "imCryst_s"
                                  << "Кликните, для оплаты золотом";
  QTest::newRow("toggle to crystals") << "imGold_S"
                                      << "Кликните, для оплаты кристаллами";
  QTest::newRow("resales") << "lbReSell"
                           << "Количество перепродаж. Кликните, чтобы изменить...";
  QTest::newRow("farmer group") << "lbFG"
                                << "Ваша фермерская группа (продавца)";
  QTest::newRow("rate") << "lbCrystPrice"
                        << "Цена кристалла";
  QTest::newRow("rate gold icon") << "imG"
                                  << "Цена кристалла";
  QTest::newRow("calculate") << "bCalc"
                             << "Расчитать доход с продажи по этой цене";
  // The line break in this hint is a carriage return followed by a line feed. The comparison is
  // exact, so a bare line feed would fail.
  QTest::newRow("law, two lines")
      << "cbLaw"
      << "Толстосумы освобождены от налога.\r\nДругие гильдии платят на 50% больше.";
  QTest::newRow("max") << "bMax"
                       << "Установить максимальный уровень";
  QTest::newRow("crystal icon has none") << "imC"
                                         << "";
}

void StartupTest::defaultStartHints() {
  QFETCH(QString, control);
  QFETCH(QString, hint);
  Window w;
  QCOMPARE(w.find(control.toLatin1().constData())->toolTip(), hint);
}

// QTRY_VERIFY polls for up to five seconds by default, so the hint has to come within that time
// after the moves, and then go again within the same time without the pointer leaving the bag.
void StartupTest::hintShowsOnHoverAndGoesAgain() {
  Window w;
  w.show();
  QWidget* bag = w.find("imBag");
  QTest::mouseMove(bag, QPoint(90, 90));
  // Goes to a neighbouring point because a move to where the pointer already is may count as no
  // movement at all. Both points lie near the middle of the picture, which is 180 by 180.
  QTest::mouseMove(bag, QPoint(91, 91));
  QTRY_VERIFY(QToolTip::isVisible());
  QCOMPARE(QToolTip::text(), QStringLiteral("Рюкзачубище: 12 мест"));
  // A hint does not stay while the pointer rests on the picture.
  QTRY_VERIFY(!QToolTip::isVisible());
}

void StartupTest::defaultStartVisibilityAndState() {
  Window w;
  // Needed for the checks below: isVisible() is false for every control of a window that is not
  // shown, so the hidden ones would pass for the wrong reason and the visible toggle would fail.
  w.show();
  QVERIFY(!w.find("imGold_S")->isVisible());
  QVERIFY(!w.find("cbMain")->isVisible());
  QVERIFY(w.find("imCryst_s")->isVisible());
  QVERIFY(!w.find("seLevel")->isEnabled());
  QVERIFY(!w.find("cbRestype")->isEnabled());

  QCOMPARE(w.find<QPushButton>("bCalc")->text(), QStringLiteral("Расcчитать"));
  // A Cyrillic letter at index 2 is followed by a Latin one at index 3 that looks the same.
  // Retyping the caption in one alphabet changes nothing on the screen but breaks this check and
  // the one above.
  QCOMPARE(w.find<QPushButton>("bCalc")->text().at(3), QChar(u'c'));  // Latin c
  QCOMPARE(w.find<QPushButton>("bMax")->text(), QStringLiteral("Max"));
  QCOMPARE(w.find<QPushButton>("bChange")->text(), QStringLiteral("Сменить кулон"));
  QCOMPARE(w.find<QCheckBox>("cbLaw")->text(), QStringLiteral("Закон о нулевом налоге"));
  QVERIFY(w.find<QCheckBox>("cbLaw")->isChecked());
  QCOMPARE(w.find<QLineEdit>("leSellPrice")->text(), QStringLiteral("1"));
  QCOMPARE(w.find<QComboBox>("cbRestype")->currentText(), QStringLiteral("Продажа за кристаллы"));
  QCOMPARE(w.find<QComboBox>("cbRestype")->count(), 2);
  QCOMPARE(w.find<QComboBox>("cbMain")->currentText(), QStringLiteral("Нубайчик"));
  QCOMPARE(w.find<QComboBox>("cbMain")->count(), 39);
  // Other tests pick this pendant by its index, 17, as widestFiguresStayInsideTheWindow does. A
  // change in the order of the list shows up here by name.
  QCOMPARE(w.find<QComboBox>("cbMain")->itemText(17), QStringLiteral("Кристахап"));
  QCOMPARE(w.find<QSpinBox>("seLevel")->value(), 1);
  // With a highest level of 1 there is nothing to choose from, which goes with the selector being
  // disabled above.
  QCOMPARE(w.find<QSpinBox>("seLevel")->maximum(), 1);
  QVERIFY(w.text("llBP").contains(QStringLiteral(">Другие программы...</a>")));

  const auto& s = w.form->state();
  QCOMPARE(s.FarmGroup, 4);
  // The state keeps the full fraction, while the label shows 785. QCOMPARE allows a tiny relative
  // difference between doubles, so the last digit need not match bit for bit.
  QCOMPARE(s.CrystRate, 785.4545454545455);
  QCOMPARE(s.TaxPercent, 10.0);
  QCOMPARE(s.MinCrys, 1);
  QCOMPARE(s.MaxCrys, 3);
  // The value -1 stands for no gold price, and the two gold labels are blank with it.
  QCOMPARE(s.MinGold, -1);
  QCOMPARE(s.SellPrice, 1);
  QCOMPARE(s.SellTax, 1);
  QCOMPARE(s.Income, 0);
}

// From level 15 on a group starts at a multiple of five: 17 belongs to 15 - 19 and 79 to 75 - 79.
// Below that the groups are uneven, 4 - 6 and 7 - 14, so both get rows of their own.
void StartupTest::characterLevelAnswers_data() {
  QTest::addColumn<QString>("answer");
  QTest::addColumn<int>("charLevel");
  QTest::addColumn<QString>("farmGroup");
  QTest::addColumn<QString>("rate");
  QTest::newRow("default answer") << "4" << 4 << "ФГ: 4 - 6"
                                  << " = 785";
  // Four digits are never grouped.
  QTest::newRow("highest level") << "79" << 79 << "ФГ: 75 - 79"
                                 << " = 7593";
  QTest::newRow("level 7 starts group 7") << "7" << 7 << "ФГ: 7 - 14"
                                          << " = 785";
  QTest::newRow("level 15 groups by fives") << "17" << 17 << "ФГ: 15 - 19"
                                            << " = 785";
  QTest::newRow("group 35 has its own rate") << "35" << 35 << "ФГ: 35 - 39"
                                             << " = 1047";
  // A number outside 4 to 79 is dropped without a message: the test expects no errors, and the
  // window stays at level 4. Text that is no number does bring a message, as a later test checks.
  QTest::newRow("above range keeps level 4") << "80" << 4 << "ФГ: 4 - 6"
                                             << " = 785";
  QTest::newRow("below range keeps level 4") << "3" << 4 << "ФГ: 4 - 6"
                                             << " = 785";
  QTest::newRow("leading spaces are read") << "  50" << 50 << "ФГ: 50 - 54"
                                           << " = 2880";
}

void StartupTest::characterLevelAnswers() {
  QFETCH(QString, answer);
  QFETCH(int, charLevel);
  QFETCH(QString, farmGroup);
  QFETCH(QString, rate);
  Window w([&](FakePrompter& p) { p.answer(answer); });
  QCOMPARE(w.form->state().CharLevel, charLevel);
  QCOMPARE(w.text("lbFG"), farmGroup);
  QCOMPARE(w.text("lbCrystPrice"), rate);
  QVERIFY(w.prompter->errors.isEmpty());
  // The tax keeps its default; a start never picks a guild.
  QCOMPARE(w.form->state().TaxPercent, 10.0);
  QCOMPARE(w.text("lbGuild"), QStringLiteral("Безгильдийный"));
}

// Unlike a number out of range, this answer is reported, once, with the text quoted as it was
// typed. Start-up then goes on, and the labels keep the figures they have by default.
void StartupTest::answerThatIsNoNumberKeepsTheDesignTimeTexts() {
  Window w([](FakePrompter& p) { p.answer(QStringLiteral("abc")); });
  QCOMPARE(w.prompter->errors,
           QStringList{QStringLiteral("Неверное либо недопустимое числовое значение: \"abc\"")});
  QCOMPARE(w.text("lbFG"), QStringLiteral("ФГ: 4 - 6"));
  QCOMPARE(w.text("lbCrystPrice"), QStringLiteral(" = 785"));
  QCOMPARE(w.text("lbMinCrys"), QStringLiteral("Минимум:  1"));
  QCOMPARE(w.text("lbMaxCrys"), QStringLiteral("Максимум: 3"));
  QCOMPARE(w.text("lbDuckPrice"), QStringLiteral("В лавку:    589"));
  QCOMPARE(w.text("lbSellTax"), QStringLiteral("Вы заплатили налог:  1"));
  // The window says group 4, so the first later refresh prices at its rate too.
  QCOMPARE(w.form->state().CrystRate, 785.4545454545455);
  // The click on the bag makes the window write its figures anew. Had the rate been left unset
  // behind the default texts, the wrong figures would appear only now.
  QTest::mouseClick(w.find("imBag"), Qt::LeftButton);
  QCOMPARE(w.text("lbCrystPrice"), QStringLiteral(" = 785"));
  QCOMPARE(w.text("lbDuckPrice"), QStringLiteral("В лавку:    589"));
}

// Differs from a bad answer in that nothing is reported: the window is built with level 4 as if
// that had been the reply.
void StartupTest::dialogThatCannotBeShownAnswersTheCurrentLevel() {
  Window w([](FakePrompter& p) { p.fail(); });
  QVERIFY(w.prompter->errors.isEmpty());
  QCOMPARE(w.form->state().CharLevel, 4);
  QCOMPARE(w.text("lbFG"), QStringLiteral("ФГ: 4 - 6"));
}

// Guards against state shared between windows. The first one changes both the level and the bag
// and is destroyed before the second is built, so anything kept outside the form would show as
// group 75 - 79 or as another bag.
void StartupTest::twoStartsBeginFromTheSameState() {
  {
    Window first([](FakePrompter& p) { p.answer(QStringLiteral("79")); });
    QTest::mouseClick(first.find("imBag"), Qt::LeftButton);
  }
  Window second;
  QCOMPARE(second.form->state().CharLevel, 4);
  QCOMPARE(second.form->state().BagKind, 0);
  QCOMPARE(second.text("lbFG"), QStringLiteral("ФГ: 4 - 6"));
  QCOMPARE(second.text("lbTax"), QStringLiteral("Налог    10 %"));
}

void StartupTest::windowSettings() {
  Window w;
  w.show();
  QCOMPARE(w.form->objectName(), QStringLiteral("Form1"));
  QCOMPARE(w.form->windowTitle(), QStringLiteral("Мерцалин 4 (Зурмала Онлайн)"));
  // The size, the minimum and the maximum are all the same, which fixes the window at 634 by 318.
  // The places in controlsSitAtTheirPlaces count on that area.
  QCOMPARE(w.form->size(), QSize(634, 318));
  QCOMPARE(w.form->minimumSize(), QSize(634, 318));
  QCOMPARE(w.form->maximumSize(), QSize(634, 318));
  QVERIFY(!(w.form->windowFlags() & Qt::WindowMaximizeButtonHint));
  QVERIFY(w.form->windowFlags() & Qt::WindowMinimizeButtonHint);
  QVERIFY(!w.form->windowIcon().isNull());
}

// Some places overlap on purpose of the layout: the pendant list lies over the title, and the two
// toggles share one spot. The resales figure spans 127 to 179 across and 157 to 209 down, inside
// the pendant picture, which ends at 188 and 215.
void StartupTest::controlsSitAtTheirPlaces_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QRect>("geometry");
  QTest::newRow("pendant picture") << "imPend" << QRect(8, 35, 180, 180);
  QTest::newRow("pendant title") << "lbPendName" << QRect(8, 9, 366, 19);
  QTest::newRow("pendant list over the title") << "cbMain" << QRect(8, 9, 366, 24);
  QTest::newRow("guild picture") << "imGuild" << QRect(380, 35, 60, 60);
  QTest::newRow("bag picture") << "imBag" << QRect(194, 35, 180, 180);
  QTest::newRow("gold picture") << "imGold" << QRect(380, 91, 65, 65);
  QTest::newRow("crystal picture") << "imCrys" << QRect(380, 150, 65, 65);
  QTest::newRow("crystal toggle") << "imCryst_s" << QRect(483, 252, 18, 18);
  QTest::newRow("gold toggle in the same place") << "imGold_S" << QRect(483, 252, 18, 18);
  QTest::newRow("highest level") << "lbMaxLevel" << QRect(563, 14, 18, 13);
  QTest::newRow("resales over the picture corner") << "lbReSell" << QRect(127, 157, 52, 52);
  QTest::newRow("crystal icon") << "imC" << QRect(8, 254, 18, 18);
  QTest::newRow("calculate") << "bCalc" << QRect(509, 250, 68, 24);
  QTest::newRow("level selector") << "seLevel" << QRect(479, 10, 45, 22);
  QTest::newRow("law") << "cbLaw" << QRect(8, 281, 180, 29);
  QTest::newRow("max") << "bMax" << QRect(528, 9, 33, 24);
  QTest::newRow("sale price") << "leSellPrice" << QRect(380, 250, 97, 24);
  QTest::newRow("sale price caption above") << "leSellPriceLabel" << QRect(380, 232, 86, 16);
  QTest::newRow("change pendant") << "bChange" << QRect(52, 215, 90, 24);
  QTest::newRow("currency list") << "cbRestype" << QRect(196, 250, 178, 24);
}

void StartupTest::controlsSitAtTheirPlaces() {
  QFETCH(QString, control);
  QFETCH(QRect, geometry);
  // The window is never shown here, so the places must already be set once the constructor is
  // done. Geometry is relative to the parent widget, not to the screen.
  Window w;
  QCOMPARE(w.find(control.toLatin1().constData())->geometry(), geometry);
}

void StartupTest::goldIconFollowsTheRate() {
  Window w([](FakePrompter& p) {
    // Answers are used up in the order they are queued: the cancel goes to the level question at
    // start-up, the number to the rate dialog that the double click opens.
    p.cancel();
    p.answer(QStringLiteral("9 999 999"));
  });
  auto* rate = w.find("lbCrystPrice");
  // The icon stands one pixel to the right of the rate label, whose width follows its text. The
  // same sum is checked again after the rate grows from three digits to seven, so the icon must be
  // moved on each change.
  QCOMPARE(w.find("imG")->x(), rate->x() + rate->width() + 1);
  const int narrow = w.find("imG")->x();
  QTest::mouseDClick(rate, Qt::LeftButton);
  QCOMPARE(w.text("lbCrystPrice"), QStringLiteral(" = 9 999 999"));
  QCOMPARE(w.find("imG")->x(), rate->x() + rate->width() + 1);
  QVERIFY(w.find("imG")->x() > narrow);
}

// These controls have a fixed size, so a longer text or a wider font would be cut off. The rows
// give the longest text for each, such as a title with a three-digit level and a two-digit count
// of resales.
void StartupTest::fixedControlsHoldTheirLongestTexts_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("text");
  QTest::newRow("longest title") << "lbPendName"
                                 << "Красная диаволица (ур.100)  ПП: 10";
  QTest::newRow("highest level of all") << "lbMaxLevel"
                                        << "100";
  QTest::newRow("most resales") << "lbReSell"
                                << "10";
  QTest::newRow("sale price caption") << "leSellPriceLabel"
                                      << "Цена продажи";
  QTest::newRow("law box with its caption") << "cbLaw"
                                            << "Закон о нулевом налоге";
  QTest::newRow("calculate") << "bCalc"
                             << "Расcчитать";
  QTest::newRow("max") << "bMax"
                       << "Max";
  QTest::newRow("change pendant") << "bChange"
                                  << "Сменить кулон";
}

void StartupTest::fixedControlsHoldTheirLongestTexts() {
  QFETCH(QString, control);
  QFETCH(QString, text);
  Window w;
  QWidget* widget = w.find(control.toLatin1().constData());
  const QFontMetrics metrics(widget->font());
  int needed = metrics.horizontalAdvance(text);
  // A check box needs room for its box and the gap beside it as well, so its own size hint
  // replaces the measured width. The row's text therefore plays no part in this case.
  if (qobject_cast<QCheckBox*>(widget)) needed = widget->sizeHint().width();
  if (qobject_cast<QPushButton*>(widget)) needed += 4;  // the button's frame
  QVERIFY2(needed <= widget->width(), qPrintable(QStringLiteral("%1 > %2").arg(needed).arg(widget->width())));
}

void StartupTest::widestFiguresStayInsideTheWindow() {
  // The two-tier pendant at its top level, sold for gold at the highest rate,
  // has the longest figures the window can show.
  Window w([](FakePrompter& p) {
    p.answer(QStringLiteral("79"));
    // Stays in the queue until the rate is double-clicked below; the level question takes the 79
    // first.
    p.answer(QStringLiteral("9999999"));
  });
  // The order of these steps matters: the pendant has to be chosen before Max is pressed, because
  // the highest level of the starting pendant is 1. The check for level 100 proves that the choice
  // was applied.
  w.find<QComboBox>("cbMain")->setCurrentIndex(17);
  // The index is set from code without opening the list, so the handler for its closing is called
  // directly.
  w.form->cbMainCloseUp();
  w.form->bMaxClick();
  w.form->lbCrystPriceDblClick();
  w.form->imGoldClick();
  QCOMPARE(w.form->state().PendLevel, 100);
  const QRect client = w.form->rect();
  // Hidden labels are checked too, since findChildren() does not look at visibility. A failure
  // names the label and the text that made it too wide.
  for (QLabel* label : w.form->findChildren<QLabel*>())
    QVERIFY2(client.contains(label->geometry()), qPrintable(label->objectName() + ": " + label->text()));
  // Checked by name because it is pushed to the right by the rate label, which is at its widest
  // here.
  QVERIFY(client.contains(w.find("imG")->geometry()));
}

// With no resales left the controls for selling to others go, while the shop price, the rate and
// the pendant stay. The cancel answers the level question, and the 0 answers the dialog opened by
// the click on the resales.
void StartupTest::noResalesLeftReducesTheWindow() {
  Window w([](FakePrompter& p) {
    p.cancel();
    p.answer(QStringLiteral("0"));
  });
  w.show();
  QTest::mouseClick(w.find("lbReSell"), Qt::LeftButton);
  QCOMPARE(w.text("lbReSell"), QStringLiteral("0"));
  QCOMPARE(w.text("lbPendName"), QStringLiteral("Нубайчик (ур.1)  ПП: 0"));
  // One toggle, imGold_S, is hidden from the start; it is listed because reducing the window must
  // not bring it up either.
  for (const char* name :
       {"imCrys", "lbMinGold", "lbMaxGold", "lbMinCrys", "lbMaxCrys", "lbTax", "cbLaw", "lbIncome",
        "lbSellTax", "bCalc", "leSellPrice", "cbRestype", "imCryst_s", "imGold_S", "leSellPriceLabel"})
    QVERIFY2(!w.find(name)->isVisible(), name);
  for (const char* name : {"imGold", "lbDuckPrice", "imC", "lbCrystPrice", "imG", "imPend", "lbFG"})
    QVERIFY2(w.find(name)->isVisible(), name);
  // The sale is still recomputed: the shop price and bounds follow the resales.
  QCOMPARE(w.text("lbDuckPrice"), QStringLiteral("В лавку:    236"));
  QCOMPARE(w.text("lbMaxCrys"), QStringLiteral("Максимум: 2"));
}

// Reads the order from the focus chain without pressing a key. The chain holds hidden and disabled
// widgets too, so the pendant list and the locked level selector appear here although Tab would
// pass them over; tabMovesThroughTheControls covers that side.
void StartupTest::tabOrderFollowsTheLayout() {
  Window w;
  QWidget* first = w.find("bCalc");
  QStringList stops;
  QWidget* at = first;
  // The chain is a ring, so the walk normally ends on coming back to the first button. The limit
  // on the number of stops ends it if the chain never leads back there.
  do {
    // A control's inner edit field hands its focus to the control itself.
    if ((at->focusPolicy() & Qt::TabFocus) && !at->focusProxy()) stops << at->objectName();
    at = at->nextInFocusChain();
  } while (at != first && stops.size() <= 50);
  // The currency list is not a tab stop. After the link come the controls
  // that only the mouse reached once, in reading order; the gold bounds,
  // blank at the start's level 1, have nothing to copy and are no stops.
  QCOMPARE(stops,
           QStringList({"bCalc", "cbMain", "seLevel", "cbLaw", "bMax", "leSellPrice", "bChange", "llBP", "lbReSell",
                        "imBag", "imGuild", "lbFG", "lbCrystPrice", "imGold", "imCrys", "lbMinCrys", "lbMaxCrys",
                        "lbIncome", "lbSellTax"}));
}

// Covers what a user meets when pressing Tab: steps forward and back, the wrap at both ends, and
// controls that are skipped because they are hidden, locked or no tab stop.
void StartupTest::tabMovesThroughTheControls_data() {
  QTest::addColumn<bool>("levels");  // a pendant of many levels at level 50, else the start
  QTest::addColumn<QString>("from");
  QTest::addColumn<bool>("back");
  QTest::addColumn<QString>("to");
  QTest::newRow("calculate, then the level (the pendant list is hidden)")
      << true << "bCalc" << false << "seLevel";
  QTest::newRow("level, then the law") << true << "seLevel" << false << "cbLaw";
  QTest::newRow("law, then Max") << true << "cbLaw" << false << "bMax";
  QTest::newRow("Max, then the price") << true << "bMax" << false << "leSellPrice";
  QTest::newRow("price, then change pendant: the currency list is no tab stop")
      << true << "leSellPrice" << false << "bChange";
  QTest::newRow("change pendant, then the link") << true << "bChange" << false << "llBP";
  QTest::newRow("the link, then the resales") << true << "llBP" << false << "lbReSell";
  QTest::newRow("the last price label, then round to calculate") << true << "lbSellTax" << false << "bCalc";
  QTest::newRow("back from calculate to the last price label") << true << "bCalc" << true << "lbSellTax";
  QTest::newRow("back from the law to the level") << true << "cbLaw" << true << "seLevel";
  // In the starting state both the hidden pendant list and the disabled level selector lie between
  // these two, so a single Tab passes over both.
  QTest::newRow("a locked level selector is passed over") << false << "bCalc" << false << "cbLaw";
}

void StartupTest::tabMovesThroughTheControls() {
  QFETCH(bool, levels);
  QFETCH(QString, from);
  QFETCH(bool, back);
  QFETCH(QString, to);
  Window w;
  w.show();
  if (levels) {
    STEP(steps::startAt(w, steps::kAntivudot, 50));
    // Makes sure that the currency list is enabled. Otherwise Tab could skip it merely for being
    // disabled, and the row from the price to the change button would prove nothing about its
    // focus policy.
    QVERIFY(w.find("cbRestype")->isEnabled());
  }
  QWidget* start = w.find(from.toLatin1().constData());
  start->setFocus(Qt::TabFocusReason);
  // Focus arrives only once the window is active, which may take a moment after show(), so this
  // waits. A key sent earlier would start from the wrong place.
  QTRY_COMPARE(QApplication::focusWidget(), start);
  // The link label stops once more on its link before the focus leaves it.
  for (int key = 0; key < 2 && QApplication::focusWidget() == start; ++key)
    QTest::keyClick(start, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
  // By now the key was pressed once, or twice if the focus had not left the start after the first
  // press. A control that holds the focus for longer than that fails here.
  QCOMPARE(QApplication::focusWidget(), w.find(to.toLatin1().constData()));
}

// Supplies main() with an application object and runs the slots of the class. The moc file must be
// included after the class because its Q_OBJECT stands in a source file; StartSequence needs none,
// as it only overrides a virtual method.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
