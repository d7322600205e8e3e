#pragma once

// The calculator's one window.
//
//   click / key / dialog answer ──> handler ──> model action (model/actions.h,
//                                                    │        model/answers.h)
//                                                    │ changes the one CalcState
//   display::Describe (display/view.h) ◄─────────────┘
//        │ every text, hint, picture, shown and enabled state
//        └──> RefreshPrices applies it to the widgets
//
// form1.cpp builds the window and connects every control to its handler (the
// captions and pictures that act from one table), form1_layout.cpp places the
// controls, form1_keyboard.cpp sets up the tab stops and Enter; the handlers
// are in form1_handlers.cpp and form1_dialogs.cpp, RefreshPrices in
// form1_refresh.cpp.
//
// The text colours are the design's on a light palette and lighter shades of
// the same hues on a dark one (ui/colours.h); they follow a change of palette
// (form1_colours.cpp).
//
// A handler asks what only a window can ask (which pendant, which dialog and
// its answer, the error box), hands the answer to one model action, refreshes
// and then keeps the seller. The window computes no price, builds no text and
// never reads state back from a control: its fixed captions, pictures, list
// items and start-up states are the description's too (display::DesignView).

#include <QPointer>
#include <QString>
#include <QWidget>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "colours.h"
#include "drop_down.h"
#include "label.h"
#include "level_spin_box.h"
#include "picture_box.h"
#include "price_edit.h"
#include "model/answers.h"
#include "model/state.h"
#include "prompter.h"
#include "seller_memory.h"
#include "start_options.h"
#include "window_settings.h"

namespace display {
struct ControlView;
}

class QCheckBox;
class QMenu;
class QAction;
class QPushButton;

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Recalls the seller kept in `memory` (none: a first start that keeps
  // nothing), asks the character level through the prompter, builds the
  // window from its layout and runs FormCreate, all before the window is first
  // shown. `options`: what the command line asked of the start (an answer to
  // the start-up question given in advance, the window kept on top).
  explicit TForm1(std::unique_ptr<Prompter> prompter = nullptr,
                  std::unique_ptr<SellerMemory> memory = nullptr, QWidget* parent = nullptr,
                  const StartOptions& options = {});
  ~TForm1() override;

  const model::CalcState& state() const { return s_; }

  // The host of the "other programs" link, set at build time.
  static QString WikiHost();

  // Start-up: the reply to the character-level question (none: its box could
  // not be shown, and its default answer stands) applied as SetFGData applies
  // it, then the kept seller finished and kept.
  void FormCreate(const std::optional<Reply>& charLevelAnswer);
  // Asks the character level and applies the answer.
  void SetFGData();
  // Writes the whole window from the state.
  void RefreshPrices();
  // Keeps the seller, where the window was given a memory.
  void Keep();
  // Opens a web address on the desktop; Params is unused.
  void ShellOpen(const QString& Url, const QString& Params);
  // Whether the window stays above other windows (form1_on_top.cpp).
  bool onTop() const;

 public slots:
  void lbPendNameClick();
  void cbMainCloseUp();
  void seLevelChange();
  void seLevelClick();
  void bMaxClick();
  void lbReSellClick();
  void lbFGClick();
  void lbCrystPriceDblClick();
  // Asks the income wanted from the sale and settles the sale at the lowest
  // price that nets it; says so when the band cannot.
  void lbIncomeDblClick();
  void imGuildClick();
  void imBagClick();
  void cbLawClick();
  // The big coin and crystal choose their currency; the small picture beside
  // the price, either of the two, switches to the other.
  void imGoldClick();
  void imCrysClick();
  void imCryst_sClick();
  void cbRestypeCloseUp();
  void leSellPriceKeyUp();
  void bCalcClick();
  void llBPLinkClick(const QString& Link);
  // The copy item of the price labels' menu.
  void MenuItem1Click();
  // Its second item: how the label's figure was worked out.
  void MenuItem2Click();
  // Ctrl+T: the window kept above other windows, or let go; the choice is
  // kept for the next start.
  void ToggleOnTop();

 protected:
  // A change of palette, the window's or the desktop's, chooses the inks again.
  void changeEvent(QEvent* e) override;
  bool event(QEvent* e) override;

 private:
  // The controls with their places, sizes and fonts (form1_layout.cpp).
  void CreateControls();
  Label* NewLabel(const char* name, QRect geometry, const QString& text, const QFont& font, Ink ink,
                  bool autoSize);
  // What the keyboard reaches (form1_keyboard.cpp): tab stops, the controls
  // that take the focus for others, the captions that name their neighbours,
  // and Enter.
  void SetUpKeyboard();
  // Every control's signals to its handler (form1.cpp); for a caption or
  // picture also what it does to a screen reader and the pointing hand.
  void ConnectHandlers();
  // The window above the others from the start, for this run or as kept,
  // and the key that switches it.
  void SetUpOnTop(bool forThisRun);
  // The labels that display::kPriceLabels names, in its order.
  std::vector<Label*> PriceLabels() const;
  // A price label is a tab stop while it has an amount to copy or acts on
  // its own; the focus leaves one that stops being one.
  void PriceStop(Label* price);
  // Says what the copy put on the clipboard, in a balloon at the label.
  void ReportCopied(Label* price, const QString& amount);
  // Colours (form1_colours.cpp): the text colour of a control, kept to be
  // chosen again when the palette changes.
  void Colour(QWidget* w, Ink ink, Surface surface = Surface::Face);
  void ApplyInks();
  // The link's caption, in the link colour of the palette.
  void DrawLink();
  // A change of the player's: shown, then kept.
  void Changed();
  // The copy menu on a price label, from a right click or from the keyboard.
  void OpenCopyMenu(Label* price, QPoint at, bool byKeyboard);
  // The link's address opened, as a click on the link opens it: the link's
  // action for Space and a screen reader.
  void FollowLink();
  // The description, or a part of it, applied to the controls it names.
  void Apply(std::span<const display::ControlView> controls);
  void Apply(const display::ControlView& control);

  // Number dialogs (form1_dialogs.cpp): the answer as typed, or the default
  // answer on Cancel; nothing when the dialog stops its handler.
  std::optional<QString> Ask(model::Dialog dialog);
  // The answer handed to the model; an answer that is no whole number shows
  // the error box, a change refreshes the window.
  model::Outcome Answer(model::Dialog dialog, const QString& answer);
  // The dialog's reply; nothing if its box could not be shown.
  std::optional<Reply> AskTyped(model::Dialog dialog);
  // Asks, answers and keeps the seller; the answer taken, or nothing when the
  // dialog stopped its handler.
  std::optional<QString> AskAndAnswer(model::Dialog dialog);

  model::CalcState s_;
  std::unique_ptr<Prompter> prompter_;
  std::unique_ptr<SellerMemory> memory_;
  model::Remembered kept_;  // what the start recalled
  // The window's own settings, kept beside the seller where there is a memory.
  std::unique_ptr<WindowSettings> settings_;

  // The pictures of the pendants, guilds and bags are the description's, by
  // name: picture i of a set is the catalogue row, GuildKind or BagKind i.
  PictureBox* imPend = nullptr;
  Label* lbPendName = nullptr;
  Label* lbLevel = nullptr;
  Label* lbTax = nullptr;  // the tax rate
  PictureBox* imGuild = nullptr;
  PictureBox* imBag = nullptr;
  PictureBox* imGold = nullptr;
  Label* lbMinGold = nullptr;
  PictureBox* imCrys = nullptr;
  Label* lbMinCrys = nullptr;
  Label* lbMaxGold = nullptr;
  Label* lbMaxCrys = nullptr;
  PictureBox* imCryst_s = nullptr;  // small toggle: the sale is in crystals
  PictureBox* imGold_S = nullptr;   // small toggle: the sale is in gold
  Label* lbSellTax = nullptr;
  Label* lbIncome = nullptr;
  Label* lbMaxLevel = nullptr;
  Label* lbGuild = nullptr;
  Label* lbReSell = nullptr;      // resales left, on the pendant picture
  Label* lbFG = nullptr;          // the seller's farmer group
  Label* lbCrystPrice = nullptr;  // gold value of one crystal
  PictureBox* imG = nullptr;      // gold sign right of the crystal rate
  PictureBox* imC = nullptr;      // crystal sign left of it
  Label* lbDuckPrice = nullptr;   // what the shop pays
  QPushButton* bCalc = nullptr;
  DropDown* cbMain = nullptr;  // the pendant list, shown over the title while open
  LevelSpinBox* seLevel = nullptr;
  QCheckBox* cbLaw = nullptr;
  QPushButton* bMax = nullptr;
  PriceEdit* leSellPrice = nullptr;
  Label* leSellPriceLabel = nullptr;
  QPushButton* bChange = nullptr;
  DropDown* cbRestype = nullptr;   // the sale's currency
  Label* llBP = nullptr;           // the link to the wiki's other programs
  QMenu* pmMin = nullptr;          // the copy menu of the price labels
  QAction* MenuItem1 = nullptr;    // copy
  QAction* MenuItem2 = nullptr;    // how it was worked out
  QPointer<Label> pmMinComponent;  // the label the copy menu was opened on
  QString linkAddress_;            // where llBP leads
  QString linkText_;               // what it says

  struct Inked {
    QWidget* widget;
    Ink ink;
    Surface surface;
  };
  std::vector<Inked> inks_;
  bool applyingInks_ = false;

  // The controls that the description names, by object name.
  std::map<std::string, QWidget*, std::less<>> controlsByName_;
};
