// The window's construction: the start-up question first, then the controls,
// the keyboard and the connections, then FormCreate.

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <variant>

#include "accessibility.h"
#include "app_identity.h"
#include "fonts.h"
#include "form1.h"
#include "frame_centring.h"
#include "window_style.h"
#include "display/view.h"
#include "utf8.h"

namespace {

// What a caption or picture does. Each does it on Space and on a screen
// reader's press as well; the pointer is a hand over those that the mouse
// acts on here (a link's own click is the label's).
enum class Does {
  Press,        // a button, on a click
  DoubleClick,  // a button, on a double click
  Follow,       // a link
};

using Handler = void (TForm1::*)();

struct Clickable {
  std::variant<Label*, PictureBox*> control;
  Handler handler;
  Does does;
};

template <class Control>
void Wire(TForm1* form, Control* control, Handler handler, Does does) {
  control->setActs(does == Does::Follow ? Acts::Follow : Acts::Press);
  if (does != Does::Follow) control->setCursor(Qt::PointingHandCursor);
  if (does == Does::Press) QObject::connect(control, &Control::clicked, form, handler);
  if (does == Does::DoubleClick) QObject::connect(control, &Control::doubleClicked, form, handler);
  QObject::connect(control, &Control::activated, form, handler);
}

}  // namespace

TForm1::TForm1(std::unique_ptr<Prompter> givenPrompter, std::unique_ptr<SellerMemory> givenMemory,
               QWidget* parent, const StartOptions& options)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      prompter_(givenPrompter ? std::move(givenPrompter) : std::make_unique<QtPrompter>(this)),
      memory_(std::move(givenMemory)) {
  // The kept seller comes back first: the start-up question offers the kept
  // character level.
  if (memory_) {
    kept_ = memory_->Load();
    if (!model::Recall(s_, kept_)) memory_->ReportRefused();
    settings_ = std::make_unique<WindowSettings>(WindowSettings::Beside(memory_->path()));
  }
  // The start-up question comes before anything that it does not need, so that
  // it appears as soon as a bare window's would; its answer is applied once the
  // window has been built. Only the style goes first, so that the question
  // looks as the later ones do whatever the desktop's style.
  InstallWindowStyle();
  // An answer given in advance is taken as the question takes a typed one;
  // one that the question would not take as it is gets the question.
  const std::optional<Reply> charLevelAnswer =
      options.charLevel && model::TakesCharLevel(s_, options.charLevel->toStdString())
          ? std::optional<Reply>(*options.charLevel)
          : AskTyped(model::Dialog::CharLevel);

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
  SetUpOnTop(options.onTop);

  new FrameCentring(this);

  FormCreate(charLevelAnswer);
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers() {
  // A caption or picture acts alike on its click (the rate and the income on
  // their double click) and on Space or a screen reader's press.
  const Clickable clickables[] = {
      {imPend, &TForm1::lbPendNameClick, Does::Press},
      {lbPendName, &TForm1::lbPendNameClick, Does::Press},
      {lbReSell, &TForm1::lbReSellClick, Does::Press},
      {lbFG, &TForm1::lbFGClick, Does::Press},
      {lbCrystPrice, &TForm1::lbCrystPriceDblClick, Does::DoubleClick},
      {lbIncome, &TForm1::lbIncomeDblClick, Does::DoubleClick},
      {imGuild, &TForm1::imGuildClick, Does::Press},
      {lbGuild, &TForm1::imGuildClick, Does::Press},
      {imBag, &TForm1::imBagClick, Does::Press},
      {imGold, &TForm1::imGoldClick, Does::Press},
      {imCrys, &TForm1::imCrysClick, Does::Press},
      {imCryst_s, &TForm1::imCryst_sClick, Does::Press},
      {imGold_S, &TForm1::imCryst_sClick, Does::Press},
      {llBP, &TForm1::FollowLink, Does::Follow},
  };
  for (const Clickable& c : clickables)
    std::visit([&](auto* control) { Wire(this, control, c.handler, c.does); }, c.control);
  // A click on the link is the label's own.
  connect(llBP, &QLabel::linkActivated, this, &TForm1::llBPLinkClick);

  // The price labels offer their copy menu: where a right click was made, and
  // from the keyboard or a screen reader under the label. The income's offers
  // it besides its own question.
  for (Label* price : PriceLabels()) {
    price->setOffersMenu(true);
    price->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(price, &QWidget::customContextMenuRequested, this,
            [this, price](const QPoint& at) { OpenCopyMenu(price, at, false); });
    connect(price, &Label::menuRequested, this,
            [this, price] { OpenCopyMenu(price, QPoint(0, price->height()), true); });
  }
  // Only now is it known which of them act besides.
  for (Label* price : PriceLabels()) PriceStop(price);
  connect(MenuItem1, &QAction::triggered, this, &TForm1::MenuItem1Click);
  // Its box runs until it is closed: a screen reader that pressed the item is
  // answered first, and the box opens on the next turn of the event loop.
  connect(MenuItem2, &QAction::triggered, this, &TForm1::MenuItem2Click, Qt::QueuedConnection);

  connect(bChange, &QPushButton::clicked, this, &TForm1::lbPendNameClick);
  connect(cbMain, &DropDown::closedUp, this, &TForm1::cbMainCloseUp);
  connect(seLevel, &QSpinBox::valueChanged, this, &TForm1::seLevelChange);
  connect(seLevel, &LevelSpinBox::fieldClicked, this, &TForm1::seLevelClick);
  connect(seLevel, &LevelSpinBox::topRequested, this, &TForm1::bMaxClick);
  connect(bMax, &QPushButton::clicked, this, &TForm1::bMaxClick);
  // Not its click: a screen reader switches the box without one. The refresh
  // writes the box without a signal.
  connect(cbLaw, &QCheckBox::toggled, this, &TForm1::cbLawClick);
  connect(cbRestype, &DropDown::closedUp, this, &TForm1::cbRestypeCloseUp);
  connect(leSellPrice, &PriceEdit::keyReleased, this, &TForm1::leSellPriceKeyUp);
  connect(bCalc, &QPushButton::clicked, this, &TForm1::bCalcClick);
}

std::vector<Label*> TForm1::PriceLabels() const {
  std::vector<Label*> labels;
  for (std::string_view name : display::kPriceLabels)
    labels.push_back(findChild<Label*>(FromUtf8(name), Qt::FindDirectChildrenOnly));
  return labels;
}

QString TForm1::WikiHost() { return QStringLiteral(MERTSALIN_WIKI_HOST); }
