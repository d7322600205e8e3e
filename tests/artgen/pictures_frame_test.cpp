// Every pendant lies inside its picture, so the window's picture frame cuts
// nothing off, and every window picture's 2x file is the same design at twice
// the size.

#include <QTest>

#include "model/catalogue.h"
#include "pendants.h"
#include "pictures.h"

namespace {

// How many pixels of the picture's outermost ring, `width` pixels wide, are
// not fully transparent.
int InkOnTheEdge(const QImage& picture, int width) {
  int inked = 0;
  for (int row = 0; row < picture.height(); ++row)
    for (int col = 0; col < picture.width(); ++col) {
      const bool edge =
          row < width || col < width || row >= picture.height() - width || col >= picture.width() - width;
      if (edge && qAlpha(picture.pixel(col, row)) != 0) ++inked;
    }
  return inked;
}

// The mean difference of the colour channels of the 2x picture brought down to
// the 1x size and the 1x picture.
double MeanDifference(const QImage& twice, const QImage& once) {
  const QImage down = twice.scaled(once.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                          .convertToFormat(QImage::Format_ARGB32);
  const QImage base = once.convertToFormat(QImage::Format_ARGB32);
  double sum = 0;
  for (int row = 0; row < base.height(); ++row)
    for (int col = 0; col < base.width(); ++col) {
      const QRgb p = down.pixel(col, row), q = base.pixel(col, row);
      sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) +
             std::abs(qAlpha(p) - qAlpha(q));
    }
  return sum / (4.0 * base.width() * base.height());
}

}  // namespace

class PicturesFrameTest : public QObject {
  Q_OBJECT

 private slots:
  void pendantLiesInsideItsFrame_data();
  void pendantLiesInsideItsFrame();
  void twiceSizeIsTheSameDesign_data();
  void twiceSizeIsTheSameDesign();
};

// The blank medallion of a pendant without a picture of its own.
constexpr int kNoPendant = -1;

void PicturesFrameTest::pendantLiesInsideItsFrame_data() {
  QTest::addColumn<int>("pendant");
  QTest::addColumn<qreal>("scale");
  for (qreal scale : {1.0, 2.0}) {
    for (int id = 0; id < model::kPicturedPendants; ++id)
      QTest::addRow("pendant %d at %gx keeps off the edge", id, scale) << id << scale;
    QTest::addRow("the blank pendant at %gx keeps off the edge", scale) << kNoPendant << scale;
  }
}

void PicturesFrameTest::pendantLiesInsideItsFrame() {
  QFETCH(int, pendant);
  QFETCH(qreal, scale);
  const QImage alone = pendant == kNoPendant ? art::DrawNoPendant(scale, art::Backdrop::None)
                                             : art::DrawPendant(pendant, scale, art::Backdrop::None);
  QCOMPARE(alone.size(), QSize(180, 180) * scale);
  // One design pixel all round: the ring, the chain and the shadow stay inside.
  QCOMPARE(InkOnTheEdge(alone, qRound(scale)), 0);
}

void PicturesFrameTest::twiceSizeIsTheSameDesign_data() {
  QTest::addColumn<int>("index");
  const auto pictures = art::WindowPictures();
  for (int i = 0; i < int(pictures.size()); ++i)
    QTest::addRow("%s@2x is %s at twice the size", qPrintable(pictures[i].name), qPrintable(pictures[i].name))
        << i;
}

void PicturesFrameTest::twiceSizeIsTheSameDesign() {
  QFETCH(int, index);
  const art::Picture picture = art::WindowPictures().at(index);
  const QImage once = picture.draw(1), twice = picture.draw(2);
  QCOMPARE(twice.size(), once.size() * 2);
  // Brought down, the 2x picture differs from the 1x one only by antialiasing:
  // up to 4.5 levels on average for the 18 px icons, where the edges are a
  // large part of the picture, while two neighbouring pictures differ by 9 or more.
  const double difference = MeanDifference(twice, once);
  QVERIFY2(difference < 6, qPrintable(QStringLiteral("mean difference %1").arg(difference)));
}

QTEST_GUILESS_MAIN(PicturesFrameTest)
#include "pictures_frame_test.moc"
