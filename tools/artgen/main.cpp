// Draws every picture of the calculator into the assets folder.
//
// Usage: artgen <assets-dir>
//
// The output is committed, so the drawing must stay deterministic: no random
// numbers, no fonts (their rendering differs between machines).

#include <QDir>
#include <QFileInfo>
#include <QImageWriter>
#include <cstdio>

#include "app_icon.h"
#include "pictures.h"

namespace {

bool Save(const QImage& img, const QString& dir, const QString& name) {
  const QString path = dir + QLatin1Char('/') + name + QStringLiteral(".png");
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QImage out = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32)
                                           : img.convertToFormat(QImage::Format_RGB888);
  QImageWriter w(path, "png");
  w.setQuality(0);  // for PNG this means strongest compression, not lossy
  if (!w.write(out)) {
    std::fprintf(stderr, "artgen: cannot write %s: %s\n", qPrintable(path), qPrintable(w.errorString()));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // No QGuiApplication: painting on a QImage needs none, so the tool runs on a
  // machine without a display.
  if (argc != 2) {
    std::fprintf(stderr, "usage: artgen <assets-dir>\n");
    return 2;
  }
  const QString dir = QString::fromLocal8Bit(argv[1]);
  bool ok = true;
  for (const art::Picture& picture : art::WindowPictures()) {
    ok &= Save(picture.draw(1), dir, picture.name);
    ok &= Save(picture.draw(2), dir, picture.name + QStringLiteral("@2x"));
  }
  for (int pixels : art::kThemeIconSizes)
    ok &= Save(art::DrawAppIcon(pixels), dir, art::ThemeIconName(pixels));
  for (const art::Picture& icon : art::WebAppIcons()) ok &= Save(icon.draw(1), dir, icon.name);
  return ok ? 0 : 1;
}
