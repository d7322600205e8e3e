#pragma once

// How the desktop knows the calculator: one reverse-DNS id names its desktop
// entry, its AppStream metadata and its icon in the icon theme.

#include <QIcon>
#include <QString>

// The application id, set at build time.
QString AppId();

// The icon theme's icon of that id, as installed; the bundled picture where the
// theme has none (a build run in place, or an install outside the theme's paths).
QIcon AppIcon();
