/*
 * Pairs every stored picture name with the function that draws it. Building a list draws nothing:
 * the caller runs each entry's function later with a scale, so the loops capture their index by
 * copy. Fixed-size web icons ignore that scale and carry their pixel count in the name.
 */
#include "pictures.h"

#include "app_icon.h"
#include "bags.h"
#include "coins.h"
#include "display/texts.h"
#include "guilds.h"
#include "model/catalogue.h"
#include "pendants.h"

namespace art {

std::vector<Picture> WindowPictures() {
  std::vector<Picture> all;
  // Numbers are padded to two digits, so index 7 becomes pendants/07. Guilds and bags below stay
  // unpadded.
  for (int i = 0; i < model::kPicturedPendants; ++i)
    all.push_back({QStringLiteral("pendants/%1").arg(i, 2, 10, QLatin1Char('0')),
                   [i](qreal s) { return DrawPendant(i, s); }});
  const auto none = display::texts::kNoPendantPicture;
  all.push_back({QString::fromUtf8(none.data(), static_cast<qsizetype>(none.size())),
                 [](qreal s) { return DrawNoPendant(s); }});
  for (int i = 0; i < 3; ++i)
    all.push_back({QStringLiteral("guilds/%1").arg(i), [i](qreal s) { return DrawGuild(i, s); }});
  for (int i = 0; i < 3; ++i)
    all.push_back({QStringLiteral("bags/%1").arg(i), [i](qreal s) { return DrawBag(i, s); }});
  all.push_back({QStringLiteral("coins/gold"), DrawGoldCoins});
  all.push_back({QStringLiteral("coins/crystal"), DrawCrystal});
  all.push_back({QStringLiteral("icons/gold_s"), DrawGoldIcon});
  all.push_back({QStringLiteral("icons/crystal_s"), DrawCrystalIcon});
  // The app icon takes a whole pixel count instead of a scale: 1.5 gives qRound(72), a 72-pixel
  // picture.
  all.push_back({QStringLiteral("app/icon"), [](qreal s) { return DrawAppIcon(qRound(48 * s)); }});
  return all;
}

QString ThemeIconName(int pixels) { return QStringLiteral("app/hicolor/%1").arg(pixels); }

std::vector<Picture> WebAppIcons() {
  // Drawn at their own size: the scale argument is unused.
  return {
      {QStringLiteral("app/web-192"), [](qreal) { return DrawAppIcon(192); }},
      {QStringLiteral("app/web-512"), [](qreal) { return DrawAppIcon(512); }},
      {QStringLiteral("app/web-maskable-512"), [](qreal) { return DrawMaskableAppIcon(512); }},
  };
}

}  // namespace art
