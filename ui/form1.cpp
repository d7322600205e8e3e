// The window's construction: the start-up question first, then the controls,
// the keyboard and the connections, then FormCreate.

#include <QAction>
#include <QCheckBox>
#include <QPushButton>

#include "accessibility.h"
#include "app_identity.h"
#include "fonts.h"
#include "form1.h"
#include "frame_centring.h"
#include "window_style.h"
#include "display/view.h"
#include "utf8.h"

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

  for (Label* price : PriceLabels()) {
    price->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(price, &QWidget::customContextMenuRequested, this,
            [this, price](const QPoint& at) { OpenCopyMenu(price, at, false); });
    // From the keyboard or a screen reader the menu opens under the label.
    connect(price, &Label::menuRequested, this,
            [this, price] { OpenCopyMenu(price, QPoint(0, price->height()), true); });
  }
}

std::vector<Label*> TForm1::PriceLabels() const {
  std::vector<Label*> labels;
  for (std::string_view name : display::kPriceLabels)
    labels.push_back(findChild<Label*>(FromUtf8(name), Qt::FindDirectChildrenOnly));
  return labels;
}

QString TForm1::WikiHost() { return QStringLiteral(MERTSALIN_WIKI_HOST); }
