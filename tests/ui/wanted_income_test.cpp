// The income wanted from a sale, asked by a double click on "Вы получили:" or
// Space on it: the sale is settled at the lowest price of the band that nets at
// least the answer, found here by trying every price of the band, and the
// window shows it as the calculate button shows a typed price.

#include <QLineEdit>
#include <QTest>
#include <cstdint>
#include <optional>

#include "acting_controls.h"
#include "display/explain.h"
#include "model/sale.h"
#include "utf8.h"

using namespace steps;

namespace {

const QString kBadNumber = QStringLiteral("Неверное либо недопустимое числовое значение: \"%1\"");
// Typed into the price field and not calculated: only a refresh replaces it.
const QString kTyped = QStringLiteral("777");

enum class Way { DoubleClick, Space };

// What the answer does.
enum class Does {
  LowestPrice,  // settles at the lowest price netting the amount
  BandTop,      // no price nets it: settles at the top and says so
  Nothing,      // no amount to aim at
  ErrorBox,     // no number
};

// Кристахап at level 100, a seller of character level 50, a sale for crystals.
Window Started() {
  return Window([](FakePrompter& p) { p.answer(QStringLiteral("50")); });
}

void StartAtKristahap(Window& w) {
  STEP(startAt(w, kKristahap, 100));
  QCOMPARE(w.form->state().SaleCurrency, 0);
}

// The lowest price of the band whose sale nets at least `wanted`, by trying
// them all; nothing when none does.
std::optional<std::int64_t> LowestPriceNetting(const model::CalcState& s, std::int64_t wanted) {
  for (std::int64_t price = model::BandBottom(s); price <= model::BandTop(s); ++price)
    if (model::SaleAt(s, price).Income >= wanted) return price;
  return std::nullopt;
}

// The answer as the test means it: "<top income>" and "<above top>" stand for
// what a sale at the band's top nets, and one more.
QString Resolved(const QString& answer, const model::CalcState& s) {
  const std::int64_t top = model::SaleAt(s, model::BandTop(s)).Income;
  if (answer == QLatin1String("<top income>")) return QString::number(top);
  if (answer == QLatin1String("<above top>")) return QString::number(top + 1);
  return answer;
}

void AskBy(Window& w, Way way) {
  QWidget* income = w.find("lbIncome");
  if (way == Way::DoubleClick) {
    QTest::mouseDClick(income, Qt::LeftButton);
  } else {
    income->setFocus(Qt::TabFocusReason);
    QVERIFY(income->hasFocus());
    QTest::keyClick(income, Qt::Key_Space);
  }
  drainEvents();
}

}  // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(Does)

class WantedIncomeTest : public QObject {
  Q_OBJECT

 private slots:
  void answerSettlesTheSale_data();
  void answerSettlesTheSale();
};

void WantedIncomeTest::answerSettlesTheSale_data() {
  QTest::addColumn<QString>("answer");  // as typed; "<cancel>" cancels the box
  QTest::addColumn<Does>("does");
  QTest::addColumn<Way>("way");
  struct Row {
    const char* rule;
    const char* answer;
    Does does;
  };
  const Row rows[] = {
      {"5 000, digit group and all, nets at least 5000 at the lowest such price", "5 000", Does::LowestPrice},
      {"an income the band's bottom already nets settles at the bottom", "1", Does::LowestPrice},
      {"the top's own income is reached, at the lowest price netting it", "<top income>", Does::LowestPrice},
      {"one more than the top nets settles at the top and says so", "<above top>", Does::BandTop},
      {"far more than the band gives settles at the top and says so", "999 999 999", Does::BandTop},
      {"cancel answers the current income, which the sale nets already: nothing changes", "<cancel>",
       Does::Nothing},
      {"0 asks for nothing and changes nothing", "0", Does::Nothing},
      {"a negative amount asks for nothing and changes nothing", "-5000", Does::Nothing},
      {"junk is no number: the error box, nothing changes", "5000 кри", Does::ErrorBox},
      {"an empty answer is no number: the error box", "", Does::ErrorBox},
  };
  for (const Row& row : rows) {
    for (const Way way : {Way::DoubleClick, Way::Space}) {
      const QString tag =
          QString::fromUtf8(row.rule) +
          (way == Way::DoubleClick ? QStringLiteral(", by double click") : QStringLiteral(", by Space"));
      QTest::newRow(tag.toUtf8().constData()) << QString::fromUtf8(row.answer) << row.does << way;
    }
  }
}

void WantedIncomeTest::answerSettlesTheSale() {
  QFETCH(QString, answer);
  QFETCH(Does, does);
  QFETCH(Way, way);
  Window w = Started();
  STEP(StartAtKristahap(w));
  typePrice(w, kTyped);
  const model::CalcState before = w.form->state();
  const QString typed = Resolved(answer, before);
  w.prompter->asked.clear();
  if (answer == QLatin1String("<cancel>"))
    w.prompter->cancel();
  else
    w.prompter->answer(typed);
  STEP(AskBy(w, way));

  // One question, the same as a double click or Space asks, with the current
  // income to offer.
  QCOMPARE(w.prompter->asked.size(), 1);
  QCOMPARE(w.prompter->asked[0].caption, QStringLiteral("Доход с продажи"));
  QCOMPARE(w.prompter->asked[0].prompt, QStringLiteral("Сколько Вы хотите получить?"));
  QCOMPARE(w.prompter->asked[0].defaultAnswer, QString::number(before.Income));
  QCOMPARE(w.prompter->pending(), 0);
  const model::CalcState& after = w.form->state();
  auto* field = w.find<QLineEdit>("leSellPrice");

  if (does == Does::Nothing || does == Does::ErrorBox) {
    QVERIFY(after == before);
    QCOMPARE(field->text(), kTyped);  // not refreshed
    // Quoted as it was read: without its spaces.
    QCOMPARE(w.prompter->errors, does == Does::ErrorBox
                                     ? QStringList{kBadNumber.arg(QString(typed).remove(u' '))}
                                     : QStringList());
    QVERIFY(w.prompter->told.isEmpty());
    return;
  }

  const std::int64_t wanted = QString(typed).remove(u' ').toLongLong();
  const std::optional<std::int64_t> lowest = LowestPriceNetting(before, wanted);
  QCOMPARE(lowest.has_value(), does == Does::LowestPrice);
  const std::int64_t price = lowest.value_or(model::BandTop(before));
  const model::Sale sale = model::SaleAt(before, price);
  QCOMPARE(after.SellPrice, price);
  QCOMPARE(after.SellTax, sale.Tax);
  QCOMPARE(after.Income, sale.Income);
  QCOMPARE(field->text(), QString::number(price));
  QCOMPARE(w.text("lbIncome").remove(u' '), QStringLiteral("Выполучили:") + QString::number(sale.Income));
  QVERIFY(w.prompter->errors.isEmpty());
  if (does == Does::BandTop) {
    const auto outOfReach = display::IncomeOutOfReachText(after, typed.toStdString());
    QVERIFY(outOfReach);
    QCOMPARE(w.prompter->told, QStringList{FromUtf8(*outOfReach)});
  } else {
    QVERIFY(w.prompter->told.isEmpty());
  }

  // The window as the calculate button leaves it with that price typed.
  Window calculated = Started();
  STEP(StartAtKristahap(calculated));
  typePrice(calculated, QString::number(price));
  QTest::mouseClick(calculated.find("bCalc"), Qt::LeftButton);
  QVERIFY(calculated.form->state() == after);
  QCOMPARE(acting::shows(*w.form), acting::shows(*calculated.form));
}

QTEST_MAIN(WantedIncomeTest)
#include "wanted_income_test.moc"
