#include "fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace {

const char* const kWineTahoma = "/usr/share/wine/fonts/tahoma.ttf";

// Set when the window runs on Wine's Tahoma. Wine's bold Tahoma draws its
// Cyrillic letters with regular-weight outlines on bold advances: captions come
// out thin and torn apart ("Безгильдийны й"). Its regular face is sound, and
// DejaVu Sans Bold, narrowed to Tahoma Bold's widths, stands in for the bold.
bool boldSubstitute = false;

}  // namespace

void EnsureTahoma() {
  if (boldSubstitute || QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
  if (!QFile::exists(QString::fromLatin1(kWineTahoma))) return;
  QFontDatabase::addApplicationFont(QString::fromLatin1(kWineTahoma));
  boldSubstitute = true;
}

QFont TahomaFont(int pixelSize, bool bold) {
  QFont font(QStringLiteral("Tahoma"));
  if (bold && boldSubstitute) {
    font = QFont(QStringLiteral("DejaVu Sans"));
    font.setStretch(90);
  }
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QFont FixedFont(int pixelSize) {
  QFont font(QStringLiteral("DejaVu Sans Mono"));
  font.setStyleHint(QFont::Monospace);
  font.setFixedPitch(true);
  font.setPixelSize(pixelSize);
  // Narrowed so that the longest figures (eleven-digit gold amounts at the
  // highest crystal rate) still end inside the window.
  font.setStretch(80);
  return font;
}
