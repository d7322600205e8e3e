// The window under whatever style the desktop sets: ctest starts this test
// once per style and platform theme (QT_STYLE_OVERRIDE, -style,
// QT_QPA_PLATFORMTHEME), naming in STYLE_TEST_DESKTOP what that desktop is:
// "<style the desktop chose> <light|dark>[ gtk3]". Every control's text must
// fit the room its style gives it, measured from the widgets (the font's
// metrics against the content rectangle the style reports); the controls are
// drawn by the window's own style, while the palette stays the desktop's, and
// on a light one every caption is the design's colour exactly.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleFactory>
#include <QStyleOptionSpinBox>
#include <QTextDocument>
#include <QTest>
#include <memory>
#include <optional>

#include "acting_controls.h"
#include "colours.h"
#include "window_style.h"

using namespace steps;

namespace {

// What ctest says the desktop is.
struct Desktop {
  QString style;  // as Qt names it, lower case
  bool dark = false;
  bool gtk = false;  // the GTK platform theme is loaded
};

Desktop ThisDesktop() {
  const QStringList words = qEnvironmentVariable("STYLE_TEST_DESKTOP").split(u' ', Qt::SkipEmptyParts);
  Desktop d;
  if (!words.isEmpty()) d.style = words[0];
  d.dark = words.contains(QStringLiteral("dark"));
  d.gtk = words.contains(QStringLiteral("gtk3"));
  return d;
}

// Whether a shared library whose file name holds `name` is loaded.
bool Loaded(const char* name) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(name);
}

// A line edit draws its text inside the style's contents rectangle, less its
// text margins and the two pixels a side and one above and below that
// QLineEdit keeps.
QRect LineEditRoom(const QLineEdit* e) {
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->rect();
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  opt.midLineWidth = 0;
  opt.state |= QStyle::State_Sunken;
  if (e->isReadOnly()) opt.state |= QStyle::State_ReadOnly;
  opt.features = QStyleOptionFrame::None;
  return e->style()
      ->subElementRect(QStyle::SE_LineEditContents, &opt, e)
      .marginsRemoved(e->textMargins())
      .adjusted(2, 1, -2, -1);
}

QStyleOptionComboBox ComboOption(const QComboBox* list) {
  QStyleOptionComboBox opt;
  opt.initFrom(list);
  opt.editable = list->isEditable();
  opt.frame = list->hasFrame();
  opt.currentText = list->currentText();
  opt.subControls = QStyle::SC_All;
  return opt;
}

QStyleOptionSpinBox SpinOption(const QAbstractSpinBox* spin) {
  QStyleOptionSpinBox opt;
  opt.initFrom(spin);
  opt.frame = spin->hasFrame();
  opt.buttonSymbols = spin->buttonSymbols();
  opt.subControls =
      QStyle::SC_SpinBoxFrame | QStyle::SC_SpinBoxEditField | QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown;
  return opt;
}

QStyleOptionButton ButtonOption(const QAbstractButton* button) {
  QStyleOptionButton opt;
  opt.initFrom(button);
  opt.text = button->text();
  opt.icon = button->icon();
  opt.iconSize = button->iconSize();
  if (auto* push = qobject_cast<const QPushButton*>(button)) {
    if (push->isDefault()) opt.features |= QStyleOptionButton::DefaultButton;
    if (push->autoDefault()) opt.features |= QStyleOptionButton::AutoDefaultButton;
    if (push->isFlat()) opt.features |= QStyleOptionButton::Flat;
  }
  return opt;
}

// A button's caption as drawn: an ampersand marks the shortcut letter.
QString Drawn(QString text) {
  text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
  text.remove(u'&');
  return text.replace(u'\x01', u'&');
}

// One control's text and the room for it, in the control's coordinates.
struct Room {
  QString text;
  QRect room;
  QFont font;
};

// The text a control shows and where its style lets it draw it; nothing for
// a control that shows no text of its own (a picture, the field inside a
// list or a spin box, which its list or spin box measures).
std::optional<Room> RoomOf(QWidget* w) {
  QStyle* style = w->style();
  if (auto* check = qobject_cast<QCheckBox*>(w)) {
    const QStyleOptionButton opt = ButtonOption(check);
    return Room{Drawn(check->text()), style->subElementRect(QStyle::SE_CheckBoxContents, &opt, check),
                check->font()};
  }
  if (auto* push = qobject_cast<QPushButton*>(w)) {
    const QStyleOptionButton opt = ButtonOption(push);
    return Room{Drawn(push->text()), style->subElementRect(QStyle::SE_PushButtonContents, &opt, push),
                push->font()};
  }
  if (auto* list = qobject_cast<QComboBox*>(w)) {
    const QStyleOptionComboBox opt = ComboOption(list);
    const QRect field = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, list);
    if (!list->isEditable()) return Room{list->currentText(), field, list->font()};
    const QLineEdit* edit = list->lineEdit();
    return Room{edit->text(), LineEditRoom(edit).translated(edit->pos()).intersected(field), edit->font()};
  }
  if (auto* spin = qobject_cast<QAbstractSpinBox*>(w)) {
    const QStyleOptionSpinBox opt = SpinOption(spin);
    const QRect field = style->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, spin);
    const QLineEdit* edit = spin->findChild<QLineEdit*>();
    return Room{edit->text(), LineEditRoom(edit).translated(edit->pos()).intersected(field), edit->font()};
  }
  if (auto* edit = qobject_cast<QLineEdit*>(w)) {
    if (qobject_cast<QComboBox*>(w->parentWidget()) || qobject_cast<QAbstractSpinBox*>(w->parentWidget()))
      return std::nullopt;
    return Room{edit->text(), LineEditRoom(edit), edit->font()};
  }
  if (auto* label = qobject_cast<QLabel*>(w)) {
    if (label->text().isEmpty() || label->wordWrap()) return std::nullopt;
    QString text = label->text();
    if (Qt::mightBeRichText(text)) {
      QTextDocument doc;
      doc.setHtml(text);
      text = doc.toPlainText();
    }
    const int indent = label->indent() < 0 ? 0 : label->indent();
    return Room{text, label->contentsRect().adjusted(indent, 0, 0, 0), label->font()};
  }
  return std::nullopt;
}

// Where the window is looked at: the first start's design-time captions (the
// currency list disabled), the seller started, a pendant with a sale for gold,
// and the highest level of a pendant.
enum class Moment { FirstStart, Started, GoldSale, HighestLevel };

Window WindowAt(Moment moment) {
  Window w = moment == Moment::FirstStart ? Window() : acting::startedWindow();
  if (moment == Moment::GoldSale || moment == Moment::HighestLevel) acting::start(w, true);
  if (moment == Moment::HighestLevel) QTest::mouseClick(w.find("bMax"), Qt::LeftButton);
  w.show();
  return w;
}

struct Caption {
  const char* control;
  QColor design;
};

const QColor kBlack(0, 0, 0), kMaroon(128, 0, 0), kGreen(0, 128, 0), kBlue(0, 0, 255), kRed(255, 0, 0);

const Caption kCaptions[] = {
    {"lbPendName", kMaroon},  {"lbLevel", kBlue},
    {"lbMaxLevel", kBlue},    {"lbTax", kRed},
    {"lbGuild", kMaroon},     {"lbFG", kGreen},
    {"lbCrystPrice", kGreen}, {"lbMinGold", kBlack},
    {"lbIncome", kBlack},     {"leSellPriceLabel", kBlue},
    {"bMax", kBlue},          {"bCalc", kBlack},
    {"bChange", kBlack},      {"cbLaw", kBlack},
    {"leSellPrice", kBlack},  {"cbRestype", kBlack},
};

QColor TextColour(QWidget* control) {
  if (auto* list = qobject_cast<QComboBox*>(control)) control = list->lineEdit();
  return control->palette().color(QPalette::Active, control->foregroundRole());
}

// Answers as the fake does, and notes which style the application draws with
// when the question is asked.
class StyleNotingPrompter : public FakePrompter {
 public:
  std::optional<Reply> InputBox(const QString& caption, const QString& prompt,
                                const QString& defaultAnswer) override {
    drawnBy.append(dynamic_cast<WindowStyle*>(QApplication::style()) ? QStringLiteral("the window's style")
                                                                     : QApplication::style()->name());
    return FakePrompter::InputBox(caption, prompt, defaultAnswer);
  }
  QStringList drawnBy;
};

}  // namespace

Q_DECLARE_METATYPE(Moment)

class StyleTest : public QObject {
  Q_OBJECT

 private slots:
  // First: the style is installed once in a run, by the first window.
  void startUpQuestionIsDrawnByTheWindowsStyle();
  void drawnByTheWindowsStyle();
  void paletteIsTheDesktops();
  void textsFit_data();
  void textsFit();
  void listsShowTheirArrow_data();
  void listsShowTheirArrow();
  void levelKeepsItsArrows();
  void captionColours();
};

void StyleTest::startUpQuestionIsDrawnByTheWindowsStyle() {
  auto prompter = std::make_unique<StyleNotingPrompter>();
  StyleNotingPrompter* noted = prompter.get();
  noted->answer(QStringLiteral("50"));
  TForm1 form(std::move(prompter));
  QCOMPARE(noted->drawnBy, QStringList{QStringLiteral("the window's style")});
}

void StyleTest::drawnByTheWindowsStyle() {
  const Desktop desktop = ThisDesktop();
  QVERIFY2(!desktop.style.isEmpty(), "STYLE_TEST_DESKTOP names no style");
  if (desktop.gtk) QVERIFY2(Loaded("libqgtk3"), "the GTK platform theme is not loaded");
  Window w = acting::startedWindow();
  w.show();
  const auto* style = dynamic_cast<WindowStyle*>(w.form->style());
  QVERIFY(style);
  QCOMPARE(style->desktopStyleName(), desktop.style);
  QCOMPARE(style->baseStyle()->name(), QString::fromLatin1(kWindowStyleName).toLower());
  for (QWidget* control : w.form->findChildren<QWidget*>())
    QVERIFY2(control->style() == style, qPrintable(control->objectName()));
}

void StyleTest::paletteIsTheDesktops() {
  const Desktop desktop = ThisDesktop();
  Window w = acting::startedWindow();
  w.show();
  QCOMPARE(IsDark(QApplication::palette()), desktop.dark);
  // What the desktop's own style would make of the platform's palette.
  std::unique_ptr<QStyle> own(QStyleFactory::create(desktop.style));
  QVERIFY(own);
  QPalette expected = own->standardPalette();
  own->polish(expected);
  if (!desktop.gtk)
    QCOMPARE(QApplication::palette().color(QPalette::Window), expected.color(QPalette::Window));
  // The window's face is the palette's button colour.
  const QImage drawn = w.form->grab().toImage();
  QCOMPARE(drawn.pixelColor(QPoint(2, 2) * w.form->devicePixelRatioF()),
           QApplication::palette().color(QPalette::Button));
}

void StyleTest::textsFit_data() {
  QTest::addColumn<Moment>("moment");
  QTest::newRow("first start") << Moment::FirstStart;
  QTest::newRow("started") << Moment::Started;
  QTest::newRow("sale for gold") << Moment::GoldSale;
  QTest::newRow("highest pendant level") << Moment::HighestLevel;
}

void StyleTest::textsFit() {
  QFETCH(Moment, moment);
  Window w = WindowAt(moment);
  int measured = 0;
  for (QWidget* control : w.form->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(w.form.get()) || control->isWindow()) continue;
    const std::optional<Room> room = RoomOf(control);
    if (!room || room->text.isEmpty()) continue;
    ++measured;
    const QFontMetrics metrics(room->font);
    const QString seen = QStringLiteral("%1 \"%2\": %3 x %4 px in %5 x %6")
                             .arg(control->objectName(), room->text)
                             .arg(metrics.horizontalAdvance(room->text))
                             .arg(metrics.height())
                             .arg(room->room.width())
                             .arg(room->room.height());
    QVERIFY2(metrics.horizontalAdvance(room->text) <= room->room.width(), qPrintable(seen));
    QVERIFY2(metrics.ascent() + metrics.descent() <= room->room.height() + 1, qPrintable(seen));
    QVERIFY2(control->rect().contains(room->room), qPrintable(seen));
  }
  // The buttons, the check box, both lists, the level and the price field at least.
  QVERIFY2(measured >= 7, qPrintable(QString::number(measured)));
}

void StyleTest::listsShowTheirArrow_data() {
  QTest::addColumn<Moment>("moment");
  QTest::addColumn<QString>("list");
  QTest::newRow("currency list, disabled") << Moment::FirstStart << "cbRestype";
  QTest::newRow("currency list, enabled") << Moment::GoldSale << "cbRestype";
}

void StyleTest::listsShowTheirArrow() {
  QFETCH(Moment, moment);
  QFETCH(QString, list);
  Window w = WindowAt(moment);
  auto* combo = w.find<QComboBox>(list.toLatin1().constData());
  QCOMPARE(combo->isEnabled(), moment != Moment::FirstStart);
  const QStyleOptionComboBox opt = ComboOption(combo);
  const QRect arrow =
      combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, combo);
  const QRect field =
      combo->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, combo);
  QVERIFY2(arrow.width() >= 8 && arrow.height() >= 8,
           qPrintable(QStringLiteral("%1 x %2").arg(arrow.width()).arg(arrow.height())));
  QVERIFY(combo->rect().contains(arrow));
  QVERIFY(!arrow.intersects(field));
  QVERIFY(!arrow.intersects(combo->lineEdit()->geometry()));
}

void StyleTest::levelKeepsItsArrows() {
  Window w = WindowAt(Moment::HighestLevel);
  auto* level = w.find<QSpinBox>("seLevel");
  const QStyleOptionSpinBox opt = SpinOption(level);
  const QRect field =
      level->style()->subControlRect(QStyle::CC_SpinBox, &opt, QStyle::SC_SpinBoxEditField, level);
  for (QStyle::SubControl arrow : {QStyle::SC_SpinBoxUp, QStyle::SC_SpinBoxDown}) {
    const QRect r = level->style()->subControlRect(QStyle::CC_SpinBox, &opt, arrow, level);
    QVERIFY(r.width() >= 8 && r.height() >= 4);
    QVERIFY(level->rect().contains(r));
    QVERIFY(!r.intersects(field));
  }
}

void StyleTest::captionColours() {
  const Desktop desktop = ThisDesktop();
  Window w = WindowAt(Moment::GoldSale);
  const QPalette palette = QApplication::palette();
  for (const Caption& caption : kCaptions) {
    QWidget* control = w.find(caption.control);
    const QColor colour = TextColour(control);
    const QString seen = QStringLiteral("%1 in %2").arg(caption.control, colour.name());
    if (!desktop.dark) {
      QVERIFY2(colour == caption.design, qPrintable(seen));
    } else {
      QVERIFY2(colour != caption.design, qPrintable(seen));
      QVERIFY2(ContrastRatio(colour, palette.color(QPalette::Button)) >= 4.5, qPrintable(seen));
    }
  }
}

QTEST_MAIN(StyleTest)
#include "style_test.moc"
