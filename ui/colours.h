#pragma once

// The window's text colours: the design's on a light face, and on a dark face
// a lighter shade of the same hue that keeps the text readable.

#include <QColor>

class QPalette;

enum class Ink {
  Text,       // black; on a dark face the palette's own text colour
  Maroon,     // the pendant's title, the guild
  Green,      // the farmer group, the crystal rate
  Blue,       // the level, the sale price caption, Max, the link
  Red,        // the tax
  OnPicture,  // white over the pendant picture, whatever the face
  Face,       // the face colour itself, so that the text does not show
};

// What a caption lies on: the window's face (the palette's button colour), or
// a button, whose bevel a style draws lighter than the face.
enum class Surface { Face, Button };

// Whether the palette's window face is dark: text on it must be light.
bool IsDark(const QPalette& palette);

// The colour of `ink` on `surface` in `palette`.
QColor InkColour(Ink ink, const QPalette& palette, Surface surface = Surface::Face);

// The contrast ratio of two opaque colours, from 1 (none) to 21 (black on
// white), as the Web Content Accessibility Guidelines measure it.
double ContrastRatio(const QColor& a, const QColor& b);
