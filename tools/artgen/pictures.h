#pragma once

// Every picture artgen draws, by the name it is stored under in assets/.

#include <QImage>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace art {

struct Picture {
  QString name;                             // path under assets/ without ".png"
  std::function<QImage(qreal scale)> draw;  // at `scale` times the design size
};

// The window's pictures. Each is stored as drawn at 1× and, with Qt's "@2x"
// suffix, at 2× for screens at 200 % (Qt scales that one down for 150 %).
std::vector<Picture> WindowPictures();

// The sizes of the icon that the desktop's icon theme gets, each drawn for its
// own size; stored as app/hicolor/<size>.png.
inline constexpr std::array<int, 8> kThemeIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
QString ThemeIconName(int pixels);

// The icons the page's web app manifest offers, each drawn for its size: the
// two sizes browsers ask for, and one for launchers that mask it to a shape.
std::vector<Picture> WebAppIcons();

}  // namespace art
