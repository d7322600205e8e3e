// The refresh: the description of the state applied to the widgets.

#include <QCheckBox>
#include <QSignalBlocker>

#include "display/view.h"
#include "form1.h"
#include "utf8.h"

void TForm1::RefreshPrices() {
  Apply(display::Describe(s).controls);
  // Every change of the player's ends here: kept at once, so that a crash
  // loses at most the last one.
  if (memory) memory->Save(s);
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
    if (w->accessibleDescription() != w->toolTip()) w->setAccessibleDescription(w->toolTip());
  }
  // Qt announces every name it is given, changed or not: only a new one goes out.
  if (c.accessibleName)
    if (const QString name = FromUtf8(*c.accessibleName); name != w->accessibleName()) w->setAccessibleName(name);
  if (c.picture)
    if (auto* picture = qobject_cast<PictureBox*>(w))
      picture->setPicture(QStringLiteral(":/") + FromUtf8(*c.picture) + QStringLiteral(".png"));
  if (c.checked)
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
      const QSignalBlocker quiet(box);  // the state's value is no change of the player's
      box->setChecked(*c.checked);
    }
  if (auto* selector = qobject_cast<LevelSpinBox*>(w)) {
    // Writing the state's level is no change of the player's: the maximum
    // first, so that the value is never clamped by the old one.
    {
      const QSignalBlocker quiet(selector);
      if (c.maximum) selector->setMaximum(*c.maximum);
      if (c.value) selector->setValue(*c.value);
    }
    selector->announceValue();
  } else if (auto* list = qobject_cast<DropDown*>(w); list && c.value) {
    list->setCurrentIndex(*c.value);
    list->setEditText(list->currentText());
  }
  if (c.enabled) w->setEnabled(*c.enabled);
  if (c.shown) w->setVisible(*c.shown);
  if (label && c.copyable) label->setCopy(c.copy ? std::optional(FromUtf8(*c.copy)) : std::nullopt);
}
