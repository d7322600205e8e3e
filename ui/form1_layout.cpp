// The window's controls: places, sizes, fonts and colours, in creation order
// (later pictures and labels are drawn over earlier ones; buttons, lists,
// edits, the check box and the link lie above them all). Their design-time
// texts, pictures, items and states are the description's.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCompleter>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include "accessibility.h"
#include "app_identity.h"
#include "fonts.h"
#include "form1.h"
#include "frame_centring.h"
#include "popup_menu.h"
#include "window_style.h"
#include "display/view.h"
#include "utf8.h"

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

TForm1::TForm1(std::unique_ptr<Prompter> prompter_, std::unique_ptr<SellerMemory> memory_,
               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint),
      prompter(prompter_ ? std::move(prompter_) : std::make_unique<QtPrompter>(this)),
      memory(std::move(memory_)) {
  // The kept seller comes back first: the start-up question offers the kept
  // character level.
  if (memory) {
    kept = memory->Load();
    if (!model::Recall(s, kept)) memory->ReportRefused();
  }
  // The start-up question comes before anything that it does not need, so that
  // it appears as soon as a bare window's would; its answer is applied once the
  // window has been built.
  const std::optional<Reply> charLevelAnswer = AskTyped(model::Dialog::CharLevel);

  InstallWindowStyle();
  InstallAccessibility();
  EnsureTahoma();

  setObjectName(QStringLiteral("Form1"));
  setWindowIcon(AppIcon());
  setFixedSize(634, 318);
  setFont(TahomaFont(11));
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  // The window's own text colour is the buttons', the check box's and the fields'.
  Colour(this, Ink::Text, Surface::Button);

  CreateControls();
  SetUpKeyboard();
  ConnectHandlers();

  new FrameCentring(this);

  FormCreate(charLevelAnswer);
}

TForm1::~TForm1() = default;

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

  lbPendName = NewLabel("lbPendName", {8, 9, 366, 19}, QString(),
                        TahomaFont(16, true), Ink::Maroon, false);
  lbPendName->setAlignment(Qt::AlignLeft | Qt::AlignBottom);

  lbLevel = NewLabel("lbLevel", {379, 11, 98, 16}, QString(), TahomaFont(13), Ink::Blue, true);

  lbTax = NewLabel("lbTax", {227, 284, 114, 19}, QString(),
                   TahomaFont(16, true), Ink::Red, true);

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

  lbSellTax = NewLabel("lbSellTax", {380, 296, 138, 16}, QString(),
                       fixed13, Ink::Text, true);
  lbIncome = NewLabel("lbIncome", {380, 276, 139, 16}, QString(),
                      fixed13, Ink::Text, true);

  lbMaxLevel = NewLabel("lbMaxLevel", {563, 14, 18, 13}, QString(), TahomaFont(11), Ink::Blue, false);
  lbMaxLevel->setAlignment(Qt::AlignCenter);

  lbGuild = NewLabel("lbGuild", {451, 41, 130, 19}, QString(), TahomaFont(16, true), Ink::Maroon, true);

  lbReSell = NewLabel("lbReSell", {127, 157, 52, 52}, QString(), TahomaFont(19, true), Ink::OnPicture, false);
  lbReSell->setAlignment(Qt::AlignRight | Qt::AlignBottom);

  lbFG = NewLabel("lbFG", {451, 66, 70, 19}, QString(), TahomaFont(16, true), Ink::Green, true);

  lbCrystPrice = NewLabel("lbCrystPrice", {26, 255, 43, 16}, QString(),
                          TahomaFont(13, true), Ink::Green, true);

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
  leSellPriceLabel = NewLabel("leSellPriceLabel", {380, 250 - 2 - 16, 86, 16}, QString(), TahomaFont(13),
                              Ink::Blue, false);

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

  // Everything that acts on a left click shows the pointing hand.
  for (QWidget* clickable : std::initializer_list<QWidget*>{
           imPend, lbPendName, lbReSell, lbFG, lbCrystPrice, imGuild, lbGuild, imBag, imGold, imCrys,
           imCryst_s, imGold_S})
    clickable->setCursor(Qt::PointingHandCursor);

  controlsByName.emplace(objectName().toStdString(), this);
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->objectName().isEmpty()) controlsByName.emplace(w->objectName().toStdString(), w);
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

void TForm1::SetUpKeyboard() {
  // Captions and pictures that act are buttons to the keyboard and to a screen
  // reader; the price labels offer their copy menu.
  for (Label* label : {lbPendName, lbReSell, lbGuild, lbFG, lbCrystPrice}) label->setActs(Acts::Press);
  for (PictureBox* picture : {imPend, imBag, imGuild, imGold, imCrys, imCryst_s, imGold_S})
    picture->setActs(Acts::Press);
  llBP->setActs(Acts::Follow);
  for (Label* price : {lbMinGold, lbMaxGold, lbMinCrys, lbMaxCrys, lbIncome, lbSellTax})
    price->setActs(Acts::OfferMenu);

  // The tab key only: a click acts as it always has and leaves the focus where
  // it was.
  for (QWidget* w : std::initializer_list<QWidget*>{lbReSell, imBag, imGuild, lbFG, lbCrystPrice, imGold,
                                                    imCrys, lbMinGold, lbMaxGold, lbMinCrys, lbMaxCrys,
                                                    lbIncome, lbSellTax})
    w->setFocusPolicy(Qt::TabFocus);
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
  // A screen reader reads these captions as the names of the controls beside them.
  lbGuild->setBuddy(imGuild);
  lbLevel->setBuddy(seLevel);
  leSellPriceLabel->setBuddy(leSellPrice);

  // The controls of the first version in their order, then those that only
  // the mouse reached, in reading order; hidden ones are passed over.
  QWidget* const stops[] = {bCalc,   cbMain,       seLevel,     cbLaw,     bMax,      leSellPrice, bChange,
                            llBP,    lbReSell,     imBag,       imGuild,   lbFG,      lbCrystPrice, imGold,
                            imCrys,  lbMinGold,    lbMaxGold,   lbMinCrys, lbMaxCrys, lbIncome,    lbSellTax};
  for (std::size_t i = 1; i < std::size(stops); ++i) setTabOrder(stops[i - 1], stops[i]);
}

void TForm1::Colour(QWidget* w, Ink ink, Surface surface) {
  inks.push_back({w, ink, surface});
  SetTextColor(w, InkColour(ink, QApplication::palette(this), surface));
}

void TForm1::ApplyInks() {
  // Writing the window's own palette sends it a palette change of its own.
  if (applyingInks) return;
  applyingInks = true;
  const QPalette ambient = QApplication::palette(this);
  for (const Inked& inked : inks) SetTextColor(inked.widget, InkColour(inked.ink, ambient, inked.surface));
  DrawLink();
  applyingInks = false;
}

void TForm1::DrawLink() {
  if (!llBP) return;
  llBP->setCaption(QStringLiteral("<a href=\"%1\" style=\"color:%2\">%3</a>")
                       .arg(linkAddress.toHtmlEscaped(), InkColour(Ink::Blue, QApplication::palette(this)).name(),
                            linkText.toHtmlEscaped()));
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

void TForm1::ConnectHandlers() {
  // A caption or picture acts alike on its click and on Space or a screen
  // reader's press (the rate on its double click).
  connect(imPend, &PictureBox::clicked, this, &TForm1::lbPendNameClick);
  connect(imPend, &PictureBox::activated, this, &TForm1::lbPendNameClick);
  connect(lbPendName, &Label::clicked, this, &TForm1::lbPendNameClick);
  connect(lbPendName, &Label::activated, this, &TForm1::lbPendNameClick);
  connect(bChange, &QPushButton::clicked, this, &TForm1::lbPendNameClick);
  connect(cbMain, &DropDown::closedUp, this, &TForm1::cbMainCloseUp);
  connect(seLevel, &QSpinBox::valueChanged, this, &TForm1::seLevelChange);
  connect(seLevel, &LevelSpinBox::fieldClicked, this, &TForm1::seLevelClick);
  connect(bMax, &QPushButton::clicked, this, &TForm1::bMaxClick);
  connect(lbReSell, &Label::clicked, this, &TForm1::lbReSellClick);
  connect(lbReSell, &Label::activated, this, &TForm1::lbReSellClick);
  connect(lbFG, &Label::clicked, this, &TForm1::lbFGClick);
  connect(lbFG, &Label::activated, this, &TForm1::lbFGClick);
  connect(lbCrystPrice, &Label::doubleClicked, this, &TForm1::lbCrystPriceDblClick);
  connect(lbCrystPrice, &Label::activated, this, &TForm1::lbCrystPriceDblClick);
  connect(imGuild, &PictureBox::clicked, this, &TForm1::imGuildClick);
  connect(imGuild, &PictureBox::activated, this, &TForm1::imGuildClick);
  connect(lbGuild, &Label::clicked, this, &TForm1::imGuildClick);
  connect(lbGuild, &Label::activated, this, &TForm1::imGuildClick);
  connect(imBag, &PictureBox::clicked, this, &TForm1::imBagClick);
  connect(imBag, &PictureBox::activated, this, &TForm1::imBagClick);
  // Not its click: a screen reader switches the box without one. The refresh
  // writes the box without a signal.
  connect(cbLaw, &QCheckBox::toggled, this, &TForm1::cbLawClick);
  connect(imGold, &PictureBox::clicked, this, &TForm1::imGoldClick);
  connect(imGold, &PictureBox::activated, this, &TForm1::imGoldClick);
  connect(imCrys, &PictureBox::clicked, this, &TForm1::imCrysClick);
  connect(imCrys, &PictureBox::activated, this, &TForm1::imCrysClick);
  for (PictureBox* toggle : {imCryst_s, imGold_S}) {
    connect(toggle, &PictureBox::clicked, this, &TForm1::imCryst_sClick);
    connect(toggle, &PictureBox::activated, this, &TForm1::imCryst_sClick);
  }
  connect(cbRestype, &DropDown::closedUp, this, &TForm1::cbRestypeCloseUp);
  connect(leSellPrice, &PriceEdit::keyReleased, this, &TForm1::leSellPriceKeyUp);
  connect(bCalc, &QPushButton::clicked, this, &TForm1::bCalcClick);
  connect(llBP, &QLabel::linkActivated, this, &TForm1::llBPLinkClick);
  connect(llBP, &Label::activated, this, [this] { llBPLinkClick(linkAddress); });
  connect(MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);

  for (Label* price : {lbMinGold, lbMaxGold, lbMinCrys, lbMaxCrys, lbSellTax, lbIncome}) {
    price->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(price, &QWidget::customContextMenuRequested, this,
            [this, price](const QPoint& at) { OpenCopyMenu(price, at, false); });
    // From the keyboard or a screen reader the menu opens under the label.
    connect(price, &Label::menuRequested, this,
            [this, price] { OpenCopyMenu(price, QPoint(0, price->height()), true); });
  }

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

QString TForm1::WikiHost() { return QStringLiteral(MERTSALIN_WIKI_HOST); }
