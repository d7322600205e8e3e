#include "colours.h"

#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {

// The design, for a light face.
QColor LightInk(Ink ink) {
  switch (ink) {
    case Ink::Text:
      return {0, 0, 0};
    case Ink::Maroon:
      return {128, 0, 0};
    case Ink::Green:
      return {0, 128, 0};
    case Ink::Blue:
      return {0, 0, 255};
    case Ink::Red:
      return {255, 0, 0};
    case Ink::OnPicture:
      return {255, 255, 255};
    case Ink::Face:
      break;
  }
  return {};
}

// Shades of the same hues that stand 4.5:1 or more on Fusion's dark face
// (#353535) and anything darker.
QColor DarkShade(Ink ink) {
  switch (ink) {
    case Ink::Maroon:
      return {255, 140, 140};
    case Ink::Green:
      return {96, 208, 96};
    case Ink::Blue:
      return {140, 170, 255};
    case Ink::Red:
      return {255, 112, 112};
    default:
      break;
  }
  return {};
}

// Normal-size text needs 4.5:1; every caption is held to it, the large bold
// ones included.
constexpr double kReadable = 4.5;

// Lightens `color` in its own hue until it reads on `behind`: a dark theme's
// face may be lighter than the one the shades were chosen on.
QColor Readable(QColor color, const QColor& behind) {
  QColor hsl = color.toHsl();
  while (ContrastRatio(hsl, behind) < kReadable && hsl.lightness() < 255)
    hsl.setHsl(hsl.hslHue(), hsl.hslSaturation(), std::min(255, hsl.lightness() + 8));
  return hsl.toRgb();
}

// What lies behind a caption. On a dark face, Fusion draws a button's bevel
// up to some 40 % lighter than the face (the default button most).
QColor Behind(const QPalette& palette, Surface surface) {
  const QColor face = palette.color(QPalette::Button);
  return surface == Surface::Button ? face.lighter(145) : face;
}

double Channel(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

double Luminance(const QColor& c) {
  return 0.2126 * Channel(c.redF()) + 0.7152 * Channel(c.greenF()) + 0.0722 * Channel(c.blueF());
}

}  // namespace

bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

QColor InkColour(Ink ink, const QPalette& palette, Surface surface) {
  if (ink == Ink::Face) return palette.color(QPalette::Button);
  if (!IsDark(palette) || ink == Ink::OnPicture) return LightInk(ink);
  const QColor behind = Behind(palette, surface);
  if (ink == Ink::Text) return Readable(palette.color(QPalette::WindowText), behind);
  return Readable(DarkShade(ink), behind);
}

double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
