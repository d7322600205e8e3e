#pragma once

// The calculator's one window.
//
//   click / key / dialog answer ──> handler ──> model action (model/actions.h)
//                                                    │ changes the one CalcState
//   every label, picture, hint and visibility <── RefreshPrices ◄┘
//
// A handler asks what only a window can ask (which pendant, which dialog and
// its answer, the error box), hands the answer to one model action and then
// refreshes. The refresh writes the whole window from the state; the window
// computes no price itself and never reads state back from a control.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>

#include "controls.h"
#include "model/state.h"
#include "prompter.h"

class QCheckBox;
class QMenu;
class QAction;
class QPushButton;

// One of the window's number dialogs: its texts and how its answer is read.
struct NumberDialog {
  QString caption;
  QString prompt;
  bool removeSpaces = false;    // a rate copied from a label keeps its digit-group spaces
  bool wide = false;            // read as a 64-bit number rather than a 32-bit one
  bool stopIfNotShown = false;  // a box that cannot be shown ends the handler silently
};

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Asks the character level through the prompter, builds the window from its
  // layout and runs FormCreate, all before the window is first shown.
  explicit TForm1(std::unique_ptr<Prompter> prompter = nullptr, QWidget* parent = nullptr);
  ~TForm1() override;

  const model::CalcState& state() const { return s; }

  // The host of the "other programs" link, set at build time.
  static QString WikiHost();

  // Start-up: the law hint, then the answer to the character-level question
  // applied as SetFGData applies it.
  void FormCreate(const QString& charLevelAnswer);
  // Asks the character level and applies the answer.
  void SetFGData();
  // Writes the whole window from the state.
  void RefreshPrices();
  // Shows the sale controls, or hides them for a pendant with no resales left.
  void PP0();
  // Writes the sale: its price, tax and income.
  void RefreshSale();
  // Writes the sale's tax and income.
  void RefreshSellTax();
  // Opens a web address on the desktop; Params is unused.
  void ShellOpen(const QString& Url, const QString& Params);

 public slots:
  void lbPendNameClick();
  void cbMainCloseUp();
  void seLevelChange();
  void seLevelClick();
  void bMaxClick();
  void lbReSellClick();
  void lbFGClick();
  void lbCrystPriceDblClick();
  void imGuildClick();
  void imBagClick();
  void cbLawClick();
  // Serves the four currency pictures; Sender tells them apart.
  void imCryst_sClick(QObject* Sender);
  void cbRestypeCloseUp();
  void leSellPriceKeyUp();
  void bCalcClick();
  void llBPLinkClick(const QString& Link);
  // The copy item of the price labels' menu.
  void MenuItem1Click();

 private:
  void CreateControls();
  void ConnectHandlers();
  Label* NewLabel(const char* name, QRect geometry, const QString& text, const QFont& font,
                  const QColor& color, bool autoSize);
  // Name of the chosen pendant, its level and the resales left.
  QString PendTitle() const;
  // The grouped amount that the price label `label` shows; nothing for a blank
  // band or a sale result still waiting for the calculate button.
  std::optional<std::int64_t> ShownAmount(const Label* label) const;

  // Number dialogs (form1_dialogs.cpp): the dialog's answer as typed, or its
  // default answer on Cancel; nothing when the dialog stops its handler.
  std::optional<QString> Ask(const NumberDialog& dialog, const QString& defaultAnswer);
  // The answer as a whole number; an answer that is none shows the error box.
  std::optional<std::int64_t> Parse(const NumberDialog& dialog, const QString& answer);
  std::optional<std::int64_t> AskNumber(const NumberDialog& dialog, const QString& defaultAnswer);
  // The two halves of SetFGData: the question, and the rule applied to its answer.
  QString AskCharLevel();
  void ApplyCharLevelAnswer(const QString& answer);

  model::CalcState s;
  std::unique_ptr<Prompter> prompter;

  ImageList ilMain;   // the pendants' pictures, by catalogue row
  ImageList ilGuild;  // the guilds' pictures, by GuildKind
  ImageList ilBags;   // the bags' pictures, by BagKind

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
  DropDown* cbRestype = nullptr;  // the sale's currency
  Label* llBP = nullptr;          // the link to the wiki's other programs
  QMenu* pmMin = nullptr;         // the copy menu of the price labels
  QAction* MenuItem1 = nullptr;
  QPointer<Label> pmMinComponent;  // the label the copy menu was opened on
  bool saleTyped = false;  // the sale labels wait for the calculate button
};
