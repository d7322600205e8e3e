// The refresh: the description of the state applied to the widgets.

#include <QCheckBox>
#include <QSignalBlocker>

#include "display/view.h"
#include "form1.h"
#include "utf8.h"

void TForm1::RefreshPrices() {
  Apply(display::Describe(s).controls);
  // The gold sign stays one pixel right of the rate, however wide it is.
  imG->move(lbCrystPrice->x() + lbCrystPrice->width() + 1, imG->y());
}

void TForm1::Apply(std::span<const display::ControlView> controls) {
  for (const display::ControlView& c : controls) Apply(c);
}

void TForm1::Apply(const display::ControlView& c) {
  const auto found = controlsByName.find(c.name);
  if (found == controlsByName.end()) return;
  QWidget* w = found->second;
  auto* label = qobject_cast<Label*>(w);

  if (c.text) {
    if (label)
      label->setCaption(FromUtf8(*c.text));
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
      edit->setText(FromUtf8(*c.text));
  }
  if (c.hint) {
    w->setToolTip(FromUtf8(*c.hint));
    // A screen reader reads the hint as the description.
    w->setAccessibleDescription(w->toolTip());
  }
  if (c.accessibleName) w->setAccessibleName(FromUtf8(*c.accessibleName));
  if (c.picture)
    if (auto* picture = qobject_cast<PictureBox*>(w))
      picture->setPicture(QStringLiteral(":/") + FromUtf8(*c.picture) + QStringLiteral(".png"));
  if (c.checked)
    if (auto* box = qobject_cast<QCheckBox*>(w)) box->setChecked(*c.checked);
  if (auto* selector = qobject_cast<LevelSpinBox*>(w)) {
    // Writing the state's level is no change of the player's: the maximum
    // first, so that the value is never clamped by the old one.
    const QSignalBlocker quiet(selector);
    if (c.maximum) selector->setMaximum(*c.maximum);
    if (c.value) selector->setValue(*c.value);
  } else if (auto* list = qobject_cast<DropDown*>(w); list && c.value) {
    list->setCurrentIndex(*c.value);
    list->setEditText(list->currentText());
  }
  if (c.enabled) w->setEnabled(*c.enabled);
  if (c.shown) w->setVisible(*c.shown);
  if (label && c.copyable) label->setCopy(c.copy ? std::optional(FromUtf8(*c.copy)) : std::nullopt);
}
