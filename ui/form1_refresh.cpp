// The refresh: the description of the state applied to the widgets.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QSignalBlocker>

#include "display/view.h"
#include "form1.h"
#include "utf8.h"

void TForm1::RefreshPrices() {
  Apply(display::Describe(s_).controls);
  // The gold sign stays one pixel right of the rate, however wide it is.
  imG->move(lbCrystPrice->x() + lbCrystPrice->width() + 1, imG->y());
}

void TForm1::Keep() {
  if (memory_) memory_->Save(s_);
}

void TForm1::Changed() {
  RefreshPrices();
  // Kept at once, so that a crash loses at most the last change.
  Keep();
}

void TForm1::Apply(std::span<const display::ControlView> controls) {
  for (const display::ControlView& c : controls) Apply(c);
}

void TForm1::Apply(const display::ControlView& c) {
  // The copy menu's items are actions, not widgets.
  for (QAction* item : {MenuItem1, MenuItem2})
    if (c.name == item->objectName().toStdString()) {
      if (c.text) item->setText(FromUtf8(*c.text));
      return;
    }
  const auto found = controlsByName_.find(c.name);
  if (found == controlsByName_.end()) return;
  QWidget* w = found->second;
  auto* label = qobject_cast<Label*>(w);

  // A list's items before its chosen item.
  if (c.items)
    if (auto* list = qobject_cast<DropDown*>(w)) {
      list->clear();
      for (const std::string& item : *c.items) list->addItem(FromUtf8(item));
    }
  if (c.link) linkAddress_ = FromUtf8(*c.link);
  if (c.text) {
    if (w == this)
      setWindowTitle(FromUtf8(*c.text));
    else if (w == llBP)
      linkText_ = FromUtf8(*c.text);  // drawn in the link colour of the palette
    else if (label)
      label->setCaption(FromUtf8(*c.text));
    else if (auto* edit = qobject_cast<QLineEdit*>(w))
      edit->setText(FromUtf8(*c.text));
    else if (auto* button = qobject_cast<QAbstractButton*>(w))
      button->setText(FromUtf8(*c.text));
  }
  if (c.maxLength)
    if (auto* edit = qobject_cast<QLineEdit*>(w)) edit->setMaxLength(*c.maxLength);
  if (w == llBP && (c.text || c.link)) DrawLink();
  if (c.hint) {
    w->setToolTip(FromUtf8(*c.hint));
    // A screen reader reads the hint as the description.
    if (w->accessibleDescription() != w->toolTip()) w->setAccessibleDescription(w->toolTip());
  }
  // Qt announces every name it is given, changed or not: only a new one goes out.
  if (c.accessibleName)
    if (const QString name = FromUtf8(*c.accessibleName); name != w->accessibleName())
      w->setAccessibleName(name);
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
      if (c.minimum) selector->setMinimum(*c.minimum);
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
  if (label && c.copyable) {
    label->setCopy(c.copy ? std::optional(FromUtf8(*c.copy)) : std::nullopt);
    PriceStop(label);
  }
}

void TForm1::PriceStop(Label* price) {
  const bool stop = price->copy() || price->acts() != Acts::Nothing;
  price->setFocusPolicy(stop ? Qt::TabFocus : Qt::NoFocus);
  if (!stop && price->hasFocus()) focusNextPrevChild(true);
}
