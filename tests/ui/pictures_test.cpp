// The window's pictures at the screen's scale (run at 100 % and at 200 %): every
// picture control keeps its box in device-independent pixels and shows the
// picture file drawn for that scale, not the 1x picture blown up; and every
// picture the description can name is compiled in, at both scales.

#include <QFile>
#include <QIcon>
#include <QPainter>
#include <QTest>

#include "display/view.h"
#include "model/actions.h"
#include "model/catalogue.h"
#include "model/rules.h"
#include "model/state.h"
#include "window_steps.h"

namespace {

// The file Qt's @2x convention names for a screen of `ratio`.
QString FileFor(QString picture, qreal ratio) {
  if (ratio > 1) picture.insert(picture.lastIndexOf(QLatin1Char('.')), QStringLiteral("@2x"));
  return picture;
}

// The largest difference of one colour channel between two pictures of one size.
int LargestDifference(const QImage& a, const QImage& b) {
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  int largest = 0;
  for (int row = 0; row < x.height(); ++row)
    for (int col = 0; col < x.width(); ++col) {
      const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q))});
    }
  return largest;
}

// The built-in rules with one pendant more, which has no picture of its own.
model::Rules WithOneMorePendant() {
  model::Rules rules = model::BuiltInRules();
  rules.Name = "Патч";
  rules.Date = "2026-12-20";
  rules.Pendants.push_back({10, 10, "Новичок", 100, 100});
  return rules;
}

// `file` pixel for pixel over the colour the control paints behind a picture.
QImage OverBackground(const QString& file, QSize size, const QColor& background) {
  QImage out(size, QImage::Format_ARGB32_Premultiplied);
  out.fill(background);
  QImage picture(file);
  picture.setDevicePixelRatio(1);
  QPainter(&out).drawImage(0, 0, picture);
  return out;
}

}  // namespace

class PicturesTest : public QObject {
  Q_OBJECT

 private slots:
  void cleanup() { model::UseRules(model::BuiltInRules()); }
  void controlShowsThePictureForTheScale_data();
  void controlShowsThePictureForTheScale();
  void windowIconHasThePictureForTheScale();
  void everyPendantsPictureIsCompiledIn();
};

void PicturesTest::controlShowsThePictureForTheScale_data() {
  QTest::addColumn<QString>("control");
  QTest::addColumn<QString>("picture");
  QTest::addColumn<QSize>("box");
  QTest::addColumn<int>("pendant");  // chosen first; one beyond the built-in ones puts a patch in force
  QTest::newRow("imPend: the first pendant in its 180 px box") << "imPend"
                                                               << ":/pendants/00.png" << QSize(180, 180) << 0;
  QTest::newRow("imPend: a pendant without a picture of its own, the blank one")
      << "imPend"
      << ":/pendants/none.png" << QSize(180, 180) << model::kPicturedPendants;
  QTest::newRow("imBag: the big backpack in its 180 px box") << "imBag"
                                                             << ":/bags/0.png" << QSize(180, 180) << 0;
  QTest::newRow("imGuild: no guild in its 60 px box") << "imGuild"
                                                      << ":/guilds/0.png" << QSize(60, 60) << 0;
  QTest::newRow("imGold: gold coins with alpha in a 65 px box") << "imGold"
                                                                << ":/coins/gold.png" << QSize(65, 65) << 0;
  QTest::newRow("imCrys: a crystal with alpha in a 65 px box") << "imCrys"
                                                               << ":/coins/crystal.png" << QSize(65, 65) << 0;
  QTest::newRow("imCryst_s: the small crystal in an 18 px box")
      << "imCryst_s"
      << ":/icons/crystal_s.png" << QSize(18, 18) << 0;
  QTest::newRow("imG: the small gold coin in an 18 px box") << "imG"
                                                            << ":/icons/gold_s.png" << QSize(18, 18) << 0;
  QTest::newRow("imC: the small crystal in an 18 px box") << "imC"
                                                          << ":/icons/crystal_s.png" << QSize(18, 18) << 0;
}

void PicturesTest::controlShowsThePictureForTheScale() {
  QFETCH(QString, control);
  QFETCH(QString, picture);
  QFETCH(QSize, box);
  QFETCH(int, pendant);
  if (pendant >= model::PendantCount()) model::UseRules(WithOneMorePendant());
  Window w;
  w.show();
  if (pendant != 0) STEP(steps::choosePendant(w, pendant));
  QWidget* shown = w.find(control.toLatin1().constData());
  QCOMPARE(shown->size(), box);
  const qreal ratio = shown->devicePixelRatioF();
  // A file that is not there would pass as a control that draws nothing.
  QVERIFY2(!QImage(FileFor(picture, ratio)).isNull(), qPrintable(FileFor(picture, ratio)));
  const QImage drawn = shown->grab().toImage();
  QCOMPARE(drawn.size(), box * ratio);
  const QImage expected =
      OverBackground(FileFor(picture, ratio), drawn.size(), shown->palette().color(shown->backgroundRole()));
  QVERIFY2(LargestDifference(drawn, expected) <= 2,
           qPrintable(QStringLiteral("%1 at %2x is not drawn from %3")
                          .arg(control)
                          .arg(ratio)
                          .arg(FileFor(picture, ratio))));
}

void PicturesTest::windowIconHasThePictureForTheScale() {
  // The icon theme has none on a build machine, so the bundled picture shows.
  Window w;
  const qreal ratio = qApp->devicePixelRatio();
  const QImage icon = w.form->windowIcon().pixmap(QSize(48, 48), ratio).toImage();
  QImage expected(FileFor(QStringLiteral(":/app/icon.png"), ratio));
  QCOMPARE(icon.size(), expected.size());
  QCOMPARE(LargestDifference(icon, expected), 0);
}

// A picture that the description names and the resources lack would leave its
// control empty without a word.
void PicturesTest::everyPendantsPictureIsCompiledIn() {
  model::UseRules(WithOneMorePendant());
  for (int pendant = 0; pendant < model::PendantCount(); ++pendant) {
    model::CalcState s;
    model::ChoosePendant(s, pendant);
    const std::string name = *display::Describe(s).Find("imPend")->picture;
    for (const char* scale : {"", "@2x"}) {
      const QString file =
          QStringLiteral(":/%1%2.png").arg(QString::fromStdString(name), QLatin1String(scale));
      QVERIFY2(QFile::exists(file), qPrintable(QStringLiteral("pendant %1: no %2").arg(pendant).arg(file)));
    }
  }
}

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
