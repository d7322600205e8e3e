// The text colours: each control's ink chosen again from the palette whenever
// the palette changes, and the link drawn in its colour.

#include <QApplication>

#include "form1.h"

namespace {

// The text colour of an enabled control; a disabled one keeps the platform's
// disabled colour, so that it looks unusable.
void SetTextColor(QWidget* w, const QColor& color) {
  QPalette p = w->palette();
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
      p.setColor(group, role, color);
  w->setPalette(p);
}

}  // namespace

void TForm1::Colour(QWidget* w, Ink ink, Surface surface) {
  inks_.push_back({w, ink, surface});
  SetTextColor(w, InkColour(ink, QApplication::palette(this), surface));
}

void TForm1::ApplyInks() {
  // Writing the window's own palette sends it a palette change of its own.
  if (applyingInks_) return;
  applyingInks_ = true;
  const QPalette ambient = QApplication::palette(this);
  for (const Inked& inked : inks_) SetTextColor(inked.widget, InkColour(inked.ink, ambient, inked.surface));
  DrawLink();
  applyingInks_ = false;
}

void TForm1::DrawLink() {
  if (!llBP) return;
  llBP->setCaption(QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
                       .arg(linkAddress_.toHtmlEscaped(),
                            InkColour(Ink::Blue, QApplication::palette(this)).name(),
                            linkText_.toHtmlEscaped()));
}

void TForm1::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() == QEvent::PaletteChange) ApplyInks();
}

bool TForm1::event(QEvent* e) {
  const bool handled = QWidget::event(e);
  // A new desktop palette that changes only the text colours leaves the
  // window's own palette as it was, and so sends no palette change.
  if (e->type() == QEvent::ApplicationPaletteChange) ApplyInks();
  return handled;
}
