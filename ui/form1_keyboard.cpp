// What the keyboard reaches: the tab stops and their order, the controls that
// take the focus for others, the captions that name their neighbours, and
// Enter.

#include <QCheckBox>
#include <QPushButton>
#include <QShortcut>
#include <vector>

#include "form1.h"

void TForm1::SetUpKeyboard() {
  // The tab stops: the controls of the first version in their order, then
  // those that only the mouse reached, in reading order, the price labels
  // last; hidden ones are passed over.
  std::vector<QWidget*> stops = {bCalc, cbMain, seLevel, cbLaw, bMax, leSellPrice, bChange, llBP};
  const std::size_t mouseOnly = stops.size();
  stops.insert(stops.end(), {lbReSell, imBag, imGuild, lbFG, lbCrystPrice, imGold, imCrys});
  for (Label* price : PriceLabels()) stops.push_back(price);
  // Those that only the mouse reached take the tab key only: a click acts as it
  // always has and leaves the focus where it was.
  for (std::size_t i = mouseOnly; i < stops.size(); ++i) stops[i]->setFocusPolicy(Qt::TabFocus);
  // A control that repeats another's action is no stop of its own: that one
  // takes the focus for it (the change button for the title and the pendant
  // picture, the guild picture for its name, the coin that each small toggle
  // chooses). Not as Qt's focus proxy, which Qt 6 still stops at on the way
  // round.
  lbPendName->setFocusStandIn(bChange);
  imPend->setFocusStandIn(bChange);
  lbGuild->setFocusStandIn(imGuild);
  imCryst_s->setFocusStandIn(imGold);
  imGold_S->setFocusStandIn(imCrys);
  // A screen reader reads these captions as the labels of the controls beside
  // them (the pendant's title and the guild's name those of their pictures,
  // which act for them).
  lbPendName->setBuddy(imPend);
  lbGuild->setBuddy(imGuild);
  lbLevel->setBuddy(seLevel);
  leSellPriceLabel->setBuddy(leSellPrice);

  for (std::size_t i = 1; i < stops.size(); ++i) setTabOrder(stops[i - 1], stops[i]);

  // A plain window has no default button of its own: Enter anywhere in it
  // clicks the calculate button while that is shown.
  for (int key : {Qt::Key_Return, Qt::Key_Enter}) {
    auto* enter = new QShortcut(QKeySequence(key), this);
    enter->setContext(Qt::WindowShortcut);
    connect(enter, &QShortcut::activated, this, [this] {
      if (bCalc->isVisibleTo(this)) bCalc->click();
    });
  }
}
