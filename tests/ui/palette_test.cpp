// The captions on light and dark palettes, measured from the drawn window: on
// the light palette every caption keeps the design's exact colour; on a dark
// one each reads against what lies behind it, in a lighter shade of its own
// hue. A change of palette while the window is open is followed.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QStyle>
#include <QTest>
#include <cmath>

#include "acting_controls.h"

using namespace steps;

namespace {

enum class Theme { Light, FusionDark, AdwaitaDark, DimDark, HighContrast };

QPalette Dark(const QColor& face, const QColor& base, const QColor& text) {
  QPalette p;
  for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
    p.setColor(role, face);
  p.setColor(QPalette::Base, base);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
                                   QPalette::ToolTipText, QPalette::HighlightedText})
    p.setColor(role, text);
  p.setColor(QPalette::ToolTipBase, face);
  p.setColor(QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
  p.setColor(QPalette::Link, QColor(0x2a, 0x82, 0xda));
  p.setColor(QPalette::Light, face.lighter(150));
  p.setColor(QPalette::Midlight, face.lighter(125));
  p.setColor(QPalette::Mid, face.darker(120));
  p.setColor(QPalette::Dark, face.darker(150));
  p.setColor(QPalette::Shadow, Qt::black);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, QColor(0x7f, 0x7f, 0x7f));
  return p;
}

QPalette PaletteOf(Theme theme) {
  switch (theme) {
    case Theme::Light:
      return QApplication::style()->standardPalette();
    // Qt's Fusion style in its usual dark scheme.
    case Theme::FusionDark:
      return Dark(QColor(0x35, 0x35, 0x35), QColor(0x2a, 0x2a, 0x2a), Qt::white);
    // GNOME's dark scheme.
    case Theme::AdwaitaDark:
      return Dark(QColor(0x24, 0x24, 0x24), QColor(0x1e, 0x1e, 0x1e), Qt::white);
    // A lighter dark face with grey text, on which the shades must be lightened further.
    case Theme::DimDark:
      return Dark(QColor(0x4a, 0x4a, 0x4a), QColor(0x40, 0x40, 0x40), QColor(0xe0, 0xe0, 0xe0));
    case Theme::HighContrast:
      return Dark(Qt::black, Qt::black, Qt::white);
  }
  return {};
}

double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Relative luminance and contrast ratio as the Web Content Accessibility
// Guidelines define them.
double Luminance(QRgb c) {
  return 0.2126 * Channel(qRed(c) / 255.0) + 0.7152 * Channel(qGreen(c) / 255.0) +
         0.0722 * Channel(qBlue(c) / 255.0);
}

double Contrast(QRgb a, QRgb b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A caption as drawn: its strongest pixel (the ink) and the worst contrast of
// that ink against whatever lies behind the caption's pixels.
struct Measured {
  int pixels = 0;  // that the caption changes
  QRgb ink = 0;
  double contrast = 0;
};

// The caption's pixels are those that change when only its text goes: a label
// is hidden, a button, field or list loses its text for the moment.
Measured Measure(TForm1& form, QWidget* control) {
  const QRect place = control->geometry();
  const QImage with = form.grab(place).toImage().convertToFormat(QImage::Format_RGB32);
  QString kept;
  if (qobject_cast<QLabel*>(control)) {
    control->hide();
  } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
    kept = button->text();
    button->setText(QString());
  } else if (auto* list = qobject_cast<QComboBox*>(control)) {
    list->lineEdit()->setText(QString());
  } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
    kept = edit->text();
    edit->setText(QString());
  }
  const QImage without = form.grab(place).toImage().convertToFormat(QImage::Format_RGB32);
  if (qobject_cast<QLabel*>(control)) control->show();
  if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(kept);
  if (auto* list = qobject_cast<QComboBox*>(control)) list->setEditText(list->currentText());
  if (auto* edit = qobject_cast<QLineEdit*>(control); edit && !qobject_cast<QComboBox*>(control->parent()))
    edit->setText(kept);

  Measured m;
  double strongest = 0;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x) {
      const QRgb drawn = with.pixel(x, y), behind = without.pixel(x, y);
      if (drawn == behind) continue;
      ++m.pixels;
      if (const double c = Contrast(drawn, behind); c > strongest) {
        strongest = c;
        m.ink = drawn;
      }
    }
  m.contrast = 21;
  for (int y = 0; y < with.height(); ++y)
    for (int x = 0; x < with.width(); ++x)
      if (with.pixel(x, y) != without.pixel(x, y))
        m.contrast = std::min(m.contrast, Contrast(m.ink, without.pixel(x, y)));
  return m;
}

QString Describe(QRgb c) { return QColor(c).name(); }

// Text is drawn smoothed: its strongest pixel may stop a few steps short of
// the colour it is drawn in.
bool Near(QRgb drawn, const QColor& colour) {
  return std::abs(qRed(drawn) - colour.red()) <= 8 && std::abs(qGreen(drawn) - colour.green()) <= 8 &&
         std::abs(qBlue(drawn) - colour.blue()) <= 8;
}

// The colour a control draws its caption in (a list's, its field's).
QColor TextColour(QWidget* control) {
  if (auto* list = qobject_cast<QComboBox*>(control)) control = list->lineEdit();
  return control->palette().color(QPalette::Active, control->foregroundRole());
}

// The window's pixels, whatever format the grab came in.
QImage Pixels(TForm1& form) { return form.grab().toImage().convertToFormat(QImage::Format_RGB32); }

struct Caption {
  const char* control;
  const char* what;
  QColor design;   // on the light palette
  bool largeBold;  // 18.66 px bold or more: 3:1 is enough
};

const QColor kBlack(0, 0, 0), kMaroon(128, 0, 0), kGreen(0, 128, 0), kBlue(0, 0, 255), kRed(255, 0, 0),
    kWhite(255, 255, 255);

const Caption kCaptions[] = {
    {"lbPendName", "pendant title, maroon", kMaroon, false},
    {"lbLevel", "level caption, blue", kBlue, false},
    {"lbMaxLevel", "highest level, blue", kBlue, false},
    {"lbTax", "tax, red", kRed, false},
    {"lbGuild", "guild, maroon", kMaroon, false},
    {"lbFG", "farmer group, green", kGreen, false},
    {"lbCrystPrice", "crystal rate, green", kGreen, false},
    {"lbReSell", "resales, white on the pendant", kWhite, true},
    {"lbMinGold", "lower gold bound, black", kBlack, false},
    {"lbMaxGold", "upper gold bound, black", kBlack, false},
    {"lbMinCrys", "lower crystal bound, black", kBlack, false},
    {"lbMaxCrys", "upper crystal bound, black", kBlack, false},
    {"lbSellTax", "tax paid, black", kBlack, false},
    {"lbIncome", "income, black", kBlack, false},
    {"leSellPriceLabel", "sale price caption, blue", kBlue, false},
    {"llBP", "link, blue", kBlue, false},
    {"bMax", "Max, blue", kBlue, false},
    {"bCalc", "calculate button, black", kBlack, false},
    {"bChange", "change button, black", kBlack, false},
    {"cbLaw", "law caption, black", kBlack, false},
    {"leSellPrice", "sale price, black", kBlack, false},
    {"cbRestype", "currency list, black", kBlack, false},
};

// Whether `c` is a shade of the design colour's hue: a red stays a red, a
// green a green, a blue a blue (on a lighter dark face, a pale one).
bool SameHue(const QColor& design, const QColor& c) {
  if (c.hsvSaturation() == 0) return false;
  const int apart = std::abs(design.hsvHue() - c.hsvHue());
  return std::min(apart, 360 - apart) <= 20;
}

class PaletteGuard {
 public:
  explicit PaletteGuard(const QPalette& p) : kept_(QApplication::palette()) { QApplication::setPalette(p); }
  ~PaletteGuard() {
    QApplication::setPalette(kept_);
    drainEvents();
  }

 private:
  QPalette kept_;
};

// The window every row measures: everything shown, a gold price, the sale
// list enabled.
void Open(Window& w) { STEP(acting::start(w, false)); }

}  // namespace

Q_DECLARE_METATYPE(Theme)

class PaletteTest : public QObject {
  Q_OBJECT

 private slots:
  void captionsRead_data();
  void captionsRead();
  void backgroundIsTheButtonFace_data();
  void backgroundIsTheButtonFace();
  void shopPriceStaysOutOfSight_data();
  void shopPriceStaysOutOfSight();
  void paletteChangeIsFollowed_data();
  void paletteChangeIsFollowed();
};

void PaletteTest::captionsRead_data() {
  QTest::addColumn<Theme>("theme");
  QTest::addColumn<QString>("control");
  QTest::addColumn<QColor>("design");
  QTest::addColumn<bool>("largeBold");
  const struct {
    Theme theme;
    const char* name;
  } themes[] = {{Theme::Light, "light: exactly the design"},
                {Theme::FusionDark, "Fusion dark"},
                {Theme::AdwaitaDark, "Adwaita dark"},
                {Theme::DimDark, "dim dark face, grey text"},
                {Theme::HighContrast, "high contrast, white on black"}};
  for (const auto& theme : themes)
    for (const Caption& caption : kCaptions)
      QTest::addRow("%s: %s", theme.name, caption.what)
          << theme.theme << caption.control << caption.design << caption.largeBold;
}

void PaletteTest::captionsRead() {
  QFETCH(Theme, theme);
  QFETCH(QString, control);
  QFETCH(QColor, design);
  QFETCH(bool, largeBold);
  const QPalette palette = PaletteOf(theme);
  PaletteGuard guard(palette);
  Window w = acting::startedWindow();
  STEP(Open(w));
  const Measured m = Measure(*w.form, w.find(control.toLatin1().constData()));
  QVERIFY2(m.pixels > 20, "no caption drawn");
  QWidget* shown = w.find(control.toLatin1().constData());
  const QColor colour = TextColour(shown);
  const QString seen = QStringLiteral("ink %1 drawn in %2, contrast %3")
                           .arg(Describe(m.ink), colour.name())
                           .arg(m.contrast, 0, 'f', 2);
  QVERIFY2(Near(m.ink, colour), qPrintable(seen));
  if (theme == Theme::Light) {
    QVERIFY2(colour == design, qPrintable(seen));
    return;
  }
  QVERIFY2(m.contrast >= (largeBold ? 3.0 : 4.5), qPrintable(seen));
  if (design == kBlack) {
    // Black text takes the palette's own text colour: a grey no darker than
    // it (lighter only where the palette's own would not read).
    QVERIFY2(
        colour.hsvSaturation() == 0 && colour.lightness() >= palette.color(QPalette::WindowText).lightness(),
        qPrintable(seen));
  } else if (design != kWhite) {
    QVERIFY2(SameHue(design, colour), qPrintable(seen));
    QVERIFY2(colour.lightness() > design.lightness(), qPrintable(seen));
  }
}

void PaletteTest::backgroundIsTheButtonFace_data() {
  QTest::addColumn<Theme>("theme");
  QTest::newRow("light") << Theme::Light;
  QTest::newRow("Fusion dark") << Theme::FusionDark;
  QTest::newRow("high contrast") << Theme::HighContrast;
}

void PaletteTest::backgroundIsTheButtonFace() {
  QFETCH(Theme, theme);
  const QPalette palette = PaletteOf(theme);
  PaletteGuard guard(palette);
  Window w = acting::startedWindow();
  w.show();
  const QImage drawn = w.form->grab().toImage();
  // Corners and gaps that no control covers.
  for (const QPoint at : {QPoint(2, 2), QPoint(w.form->width() - 3, w.form->height() - 3), QPoint(190, 300)})
    QCOMPARE(drawn.pixelColor(at * w.form->devicePixelRatioF()), palette.color(QPalette::Button));
}

void PaletteTest::shopPriceStaysOutOfSight_data() {
  QTest::addColumn<Theme>("theme");
  QTest::newRow("light") << Theme::Light;
  QTest::newRow("Fusion dark") << Theme::FusionDark;
  QTest::newRow("dim dark") << Theme::DimDark;
}

void PaletteTest::shopPriceStaysOutOfSight() {
  QFETCH(Theme, theme);
  PaletteGuard guard(PaletteOf(theme));
  Window w = acting::startedWindow();
  STEP(Open(w));
  auto* shop = w.find<QLabel>("lbDuckPrice");
  QVERIFY(shop->isVisible());
  QVERIFY(!shop->text().trimmed().isEmpty());
  QCOMPARE(shop->palette().color(QPalette::WindowText), shop->palette().color(QPalette::Button));
  // Drawn in the face colour: hiding it changes no pixel it does not share
  // with the crystal bound below it.
  const Measured m = Measure(*w.form, shop);
  const QRect shared = shop->geometry().intersected(w.find("lbMinCrys")->geometry());
  QVERIFY2(m.pixels <= shared.width() * shared.height(), qPrintable(QString::number(m.pixels)));
}

void PaletteTest::paletteChangeIsFollowed_data() {
  QTest::addColumn<Theme>("theme");
  QTest::newRow("light, then Fusion dark, then light again") << Theme::FusionDark;
  QTest::newRow("light, then high contrast, then light again") << Theme::HighContrast;
}

void PaletteTest::paletteChangeIsFollowed() {
  QFETCH(Theme, theme);
  // Each window is grabbed while it is the active one, as it would be seen.
  Window changing = acting::startedWindow();
  STEP(Open(changing));
  const QImage light = Pixels(*changing.form);
  {
    PaletteGuard guard(PaletteOf(theme));
    drainEvents();
    STEP(changing.show());
    const QImage followed = Pixels(*changing.form);
    QVERIFY(followed != light);
    // The same as a window started on that palette.
    Window dark = acting::startedWindow();
    STEP(Open(dark));
    QCOMPARE(followed, Pixels(*dark.form));
  }
  STEP(changing.show());
  QCOMPARE(Pixels(*changing.form), light);
}

QTEST_MAIN(PaletteTest)
#include "palette_test.moc"
