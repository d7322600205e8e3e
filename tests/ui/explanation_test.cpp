// "Как посчитано…", the second item of the price labels' menu: chosen with the
// mouse or from the keyboard, it shows how the label's own figure was worked
// out, as the description tells it for the state the window is in.

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>

#include "acting_controls.h"
#include "display/explain.h"
#include "utf8.h"

using namespace steps;

namespace {

const QString kStale = QStringLiteral("stale");

enum class Way { Mouse, Keyboard };

// Opens the menu on `label` and chooses its second item: a right click and a
// click on the item, or Shift+F10 on the focused label, Down and Enter.
void ChooseExplanation(Window& w, const char* label, Way way) {
  auto* menu = w.find<QMenu>("pmMin");
  auto* item = w.find<QAction>("MenuItem2");
  QWidget* shown = w.find(label);
  if (way == Way::Mouse) {
    rightClick(shown);
    QTRY_VERIFY(menu->isVisible());
    QVERIFY(item->isEnabled());
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
  } else {
    shown->setFocus(Qt::TabFocusReason);
    QVERIFY(shown->hasFocus());
    QTest::keyClick(shown, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(menu->isVisible());
    // The platform's news of the menu's window, as a player's next key would
    // find it told.
    drainEvents();
    QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), item);
    QTest::keyClick(menu, Qt::Key_Return);
  }
  QTRY_VERIFY(!menu->isVisible());
}

}  // namespace

Q_DECLARE_METATYPE(Way)

class ExplanationTest : public QObject {
  Q_OBJECT

 private slots:
  void init();
  void explanationOfTheLabelsFigure_data();
  void explanationOfTheLabelsFigure();
};

void ExplanationTest::init() { QGuiApplication::clipboard()->setText(kStale); }

void ExplanationTest::explanationOfTheLabelsFigure_data() {
  QTest::addColumn<QString>("label");
  QTest::addColumn<int>("level");  // of Антивудот, for a seller of character level 50
  QTest::addColumn<QString>("caption");
  QTest::addColumn<Way>("way");
  struct Row {
    const char* label;
    int level;
    const char* caption;
  };
  const Row rows[] = {
      {"lbMinGold", 50, "Как посчитано: Минимум в золоте"},
      {"lbMaxGold", 50, "Как посчитано: Максимум в золоте"},
      {"lbMinCrys", 50, "Как посчитано: Минимум в кристаллах"},
      {"lbMaxCrys", 100, "Как посчитано: Максимум в кристаллах"},
      {"lbIncome", 100, "Как посчитано: Вы получили"},
      {"lbSellTax", 100, "Как посчитано: Вы заплатили налог"},
  };
  for (const Row& row : rows)
    for (const Way way : {Way::Mouse, Way::Keyboard})
      QTest::newRow(qPrintable(QStringLiteral("%1 explains its own figure, %2")
                                   .arg(QString::fromLatin1(row.label), way == Way::Mouse
                                                                            ? QStringLiteral("by mouse")
                                                                            : QStringLiteral("by keyboard"))))
          << QString::fromLatin1(row.label) << row.level << QString::fromUtf8(row.caption) << way;
  // Nothing to copy there, and still a figure to explain.
  QTest::newRow("a blank gold bound explains why it is blank, by mouse")
      << "lbMinGold" << 1 << "Как посчитано: Минимум в золоте" << Way::Mouse;
}

void ExplanationTest::explanationOfTheLabelsFigure() {
  QFETCH(QString, label);
  QFETCH(int, level);
  QFETCH(QString, caption);
  QFETCH(Way, way);
  Window w = Window([](FakePrompter& p) { p.answer(QStringLiteral("50")); });
  STEP(startAt(w, kAntivudot, level));
  const QByteArray name = label.toLatin1();
  const auto* shown = w.find<Label>(name.constData());
  STEP(ChooseExplanation(w, name.constData(), way));

  const auto expected = display::DescribeExplanation(w.form->state(), name.toStdString());
  QVERIFY(expected);
  QTRY_COMPARE(w.prompter->explained.size(), 1);
  QCOMPARE(w.prompter->explained[0].caption, caption);
  QCOMPARE(w.prompter->explained[0].caption, FromUtf8(expected->caption));
  QCOMPARE(w.prompter->explained[0].text, FromUtf8(expected->text));
  // The steps end at the figure the label shows.
  if (shown->copy())
    QVERIFY2(w.prompter->explained[0].text.contains(*shown->copy()), qPrintable(*shown->copy()));
  // Only the explanation: nothing copied, nothing asked, the focus back on the label.
  QCOMPARE(QGuiApplication::clipboard()->text(), kStale);
  QCOMPARE(w.prompter->pending(), 0);
  QVERIFY(w.prompter->errors.isEmpty());
  if (way == Way::Keyboard) QCOMPARE(QApplication::focusWidget(), shown);
}

QTEST_MAIN(ExplanationTest)
#include "explanation_test.moc"
