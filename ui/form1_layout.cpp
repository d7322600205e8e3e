// The window's controls: places, sizes, fonts and colours, in creation order
// (later pictures and labels are drawn over earlier ones; buttons, lists,
// edits, the check box and the link lie above them all). Their design-time
// texts, pictures, items and states are the description's.

#include <QCheckBox>
#include <QCompleter>
#include <QPushButton>

#include "fonts.h"
#include "form1.h"
#include "popup_menu.h"
#include "display/view.h"

namespace {

// Space left between a caption and the control beside it.
constexpr int kCaptionGap = 3;

// Closes up the letters of `w`'s caption in `font` until it fits `room` pixels,
// whichever face stands in for Tahoma.
void FitLetters(QWidget* w, QFont font, int room) {
  for (qreal spacing = 0; spacing >= -0.75; spacing -= 0.125) {
    font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    w->setFont(font);
    if (w->sizeHint().width() <= room) return;
  }
}

}  // namespace

Label* TForm1::NewLabel(const char* name, QRect geometry, const QString& text, const QFont& font, Ink ink,
                        bool autoSize) {
  auto* label = new Label(this, QString::fromLatin1(name), autoSize);
  label->setFont(font);
  Colour(label, ink);
  label->setGeometry(geometry);
  label->setCaption(text);
  return label;
}

void TForm1::CreateControls() {
  const QFont fixed13 = FixedFont(13);

  imPend = new PictureBox(this, QStringLiteral("imPend"), QString());
  imPend->setGeometry(8, 35, 180, 180);

  lbPendName = NewLabel("lbPendName", {8, 9, 366, 19}, QString(), TahomaFont(16, true), Ink::Maroon, false);
  lbPendName->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

  lbLevel = NewLabel("lbLevel", {379, 11, 98, 16}, QString(), TahomaFont(13), Ink::Blue, true);

  lbTax = NewLabel("lbTax", {227, 284, 114, 19}, QString(), TahomaFont(16, true), Ink::Red, true);

  imGuild = new PictureBox(this, QStringLiteral("imGuild"), QString());
  imGuild->setGeometry(380, 35, 60, 60);

  imBag = new PictureBox(this, QStringLiteral("imBag"), QString());
  imBag->setGeometry(194, 35, 180, 180);

  imGold = new PictureBox(this, QStringLiteral("imGold"), QString());
  imGold->setGeometry(380, 91, 65, 65);

  lbMinGold = NewLabel("lbMinGold", {451, 99, 36, 16}, QString(), fixed13, Ink::Text, true);

  imCrys = new PictureBox(this, QStringLiteral("imCrys"), QString());
  imCrys->setGeometry(380, 150, 65, 65);

  lbMinCrys = NewLabel("lbMinCrys", {451, 165, 73, 16}, QString(), fixed13, Ink::Text, true);
  lbMaxGold = NewLabel("lbMaxGold", {451, 127, 40, 16}, QString(), fixed13, Ink::Text, true);
  lbMaxCrys = NewLabel("lbMaxCrys", {450, 190, 74, 16}, QString(), fixed13, Ink::Text, true);

  imCryst_s = new PictureBox(this, QStringLiteral("imCryst_s"), QString());
  imCryst_s->setGeometry(483, 252, 18, 18);

  imGold_S = new PictureBox(this, QStringLiteral("imGold_S"), QString());
  imGold_S->setGeometry(483, 252, 18, 18);

  lbSellTax = NewLabel("lbSellTax", {380, 296, 138, 16}, QString(), fixed13, Ink::Text, true);
  lbIncome = NewLabel("lbIncome", {380, 276, 139, 16}, QString(), fixed13, Ink::Text, true);

  lbMaxLevel = NewLabel("lbMaxLevel", {563, 14, 18, 13}, QString(), TahomaFont(11), Ink::Blue, false);
  lbMaxLevel->setAlignment(Qt::AlignCenter);

  lbGuild = NewLabel("lbGuild", {451, 41, 130, 19}, QString(), TahomaFont(16, true), Ink::Maroon, true);

  lbReSell = NewLabel("lbReSell", {127, 157, 52, 52}, QString(), TahomaFont(19, true), Ink::OnPicture, false);
  lbReSell->setAlignment(Qt::AlignRight | Qt::AlignBottom);

  lbFG = NewLabel("lbFG", {451, 66, 70, 19}, QString(), TahomaFont(16, true), Ink::Green, true);

  lbCrystPrice =
      NewLabel("lbCrystPrice", {26, 255, 43, 16}, QString(), TahomaFont(13, true), Ink::Green, true);

  imG = new PictureBox(this, QStringLiteral("imG"), QString());
  imG->setGeometry(71, 254, 18, 18);

  imC = new PictureBox(this, QStringLiteral("imC"), QString());
  imC->setGeometry(8, 254, 18, 18);

  // Drawn in the face colour: kept up to date but not meant to stand out.
  lbDuckPrice = NewLabel("lbDuckPrice", {451, 150, 86, 16}, QString(), fixed13, Ink::Face, true);

  bCalc = new QPushButton(this);
  bCalc->setObjectName(QStringLiteral("bCalc"));
  bCalc->setGeometry(509, 250, 68, 24);
  bCalc->setDefault(true);

  cbMain = new DropDown(this, QStringLiteral("cbMain"));
  cbMain->setGeometry(8, 9, 366, 24);
  cbMain->setFont(TahomaFont(13));
  Colour(cbMain, Ink::Text);
  cbMain->setMaxVisibleItems(20);

  seLevel = new LevelSpinBox(this, QStringLiteral("seLevel"));
  seLevel->setGeometry(479, 10, 45, 22);

  cbLaw = new QCheckBox(this);
  cbLaw->setObjectName(QStringLiteral("cbLaw"));
  cbLaw->setGeometry(8, 281, 180, 29);
  cbLaw->setLayoutDirection(Qt::RightToLeft);  // caption left of the box

  bMax = new QPushButton(this);
  bMax->setObjectName(QStringLiteral("bMax"));
  bMax->setGeometry(528, 9, 33, 24);
  bMax->setFont(TahomaFont(11));
  Colour(bMax, Ink::Blue, Surface::Button);

  leSellPrice = new PriceEdit(this, QStringLiteral("leSellPrice"));
  leSellPrice->setGeometry(380, 250, 97, 24);
  leSellPrice->setFont(TahomaFont(13));
  leSellPriceLabel =
      NewLabel("leSellPriceLabel", {380, 250 - 2 - 16, 86, 16}, QString(), TahomaFont(13), Ink::Blue, false);

  bChange = new QPushButton(this);
  bChange->setObjectName(QStringLiteral("bChange"));
  bChange->setGeometry(52, 215, 90, 24);

  cbRestype = new DropDown(this, QStringLiteral("cbRestype"));
  cbRestype->setGeometry(196, 250, 178, 24);
  cbRestype->setFont(TahomaFont(13));
  cbRestype->setCompleter(nullptr);
  cbRestype->setDropDownOnTyping(true);
  cbRestype->setFocusPolicy(Qt::ClickFocus);

  llBP = NewLabel("llBP", {230, 222, 111, 17}, QString(), TahomaFont(11), Ink::Blue, true);
  llBP->setTextFormat(Qt::RichText);
  llBP->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  llBP->setOpenExternalLinks(false);
  llBP->setFocusPolicy(Qt::StrongFocus);

  pmMin = new PopupMenu(this);
  pmMin->setObjectName(QStringLiteral("pmMin"));
  MenuItem1 = pmMin->addAction(QString());
  MenuItem1->setObjectName(QStringLiteral("MenuItem1"));
  pmMin->setDefaultAction(MenuItem1);  // drawn bold
  MenuItem2 = pmMin->addAction(QString());
  MenuItem2->setObjectName(QStringLiteral("MenuItem2"));

  controlsByName_.emplace(objectName().toStdString(), this);
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->objectName().isEmpty()) controlsByName_.emplace(w->objectName().toStdString(), w);
  // The design-time texts, pictures, items and states.
  Apply(display::DesignView().controls);
  // The pendant list completes a typed name in place; its items are there now.
  cbMain->completer()->setCompletionMode(QCompleter::InlineCompletion);

  // The captions end clear of the controls beside them, whichever face
  // stands in for Tahoma: the level's before the selector, the law's within
  // its 180 px beside the box (the gap is the style's).
  FitLetters(lbLevel, lbLevel->font(), seLevel->x() - kCaptionGap - lbLevel->x());
  lbLevel->adjustSize();
  FitLetters(cbLaw, TahomaFont(13, true), cbLaw->width());
}
