#pragma once

#include <QFont>

// The window's face is Tahoma; where the system has none, the metric-compatible
// copy from Debian's fonts-wine is used.
void EnsureTahoma();

// Tahoma at a pixel size.
QFont TahomaFont(int pixelSize, bool bold = false);

// The fixed-pitch face of the price labels, so that the numbers of a pair line up.
QFont FixedFont(int pixelSize);
