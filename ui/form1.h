#pragma once

// The calculator's one window.
//
//   click / key / dialog answer ──> handler ──> model::CalcState (the one state)
//                                      │
//                                      └──> RefreshTaxes (guild, bag, law) ──> RefreshPrices
//                                                                               │
//   labels, pictures, sale fields <── written from the state ───────────────────┘
//
// Handlers change the state through the model and then refresh; the refresh
// writes every computed figure from the state into the controls. The window
// computes no price itself and never reads state back from a label.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

#include "controls.h"
#include "model/state.h"
#include "prompter.h"

class QCheckBox;
class QMenu;
class QAction;
class QPushButton;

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

  // Start-up: the defaults, the law hint, and the start-up answer to the
  // character-level question applied as SetFGData applies it.
  void FormCreate(const QString& charLevelAnswer);
  // Asks the character level and applies the answer.
  void SetFGData();
  void RefreshPrices();
  void PP0();
  void RefreshTaxes();
  void RefreshSellTax();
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
  void imCryst_sClick(QObject* Sender);
  void cbRestypeCloseUp();
  void leSellPriceKeyUp();
  void bCalcClick();
  void llBPLinkClick(const QString& Link);
  void MenuItem1Click();

 private:
  void CreateControls();
  void ConnectHandlers();
  Label* NewLabel(const char* name, QRect geometry, const QString& text, const QFont& font,
                  const QColor& color, bool autoSize);
  // Name of catalogue row `row`, the level and the resales left.
  QString PendTitle(int row) const;
  // The typed answer of a number dialog; nothing when the handler must stop.
  std::optional<QString> AskNumber(const QString& caption, const QString& prompt,
                                   const QString& defaultAnswer, bool fallbackOnFailure);
  void ReportBadNumber();
  // The two halves of SetFGData: the question, and the rule applied to its answer.
  QString AskCharLevel();
  void ApplyCharLevelAnswer(const QString& answer);

  model::CalcState s;
  std::unique_ptr<Prompter> prompter;

  ImageList ilMain;
  ImageList ilGuild;
  ImageList ilBags;

  PictureBox* imPend = nullptr;
  Label* lbPendName = nullptr;
  Label* lbLevel = nullptr;
  Label* lbTax = nullptr;
  PictureBox* imGuild = nullptr;
  PictureBox* imBag = nullptr;
  PictureBox* imGold = nullptr;
  Label* lbMinGold = nullptr;
  PictureBox* imCrys = nullptr;
  Label* lbMinCrys = nullptr;
  Label* lbMaxGold = nullptr;
  Label* lbMaxCrys = nullptr;
  PictureBox* imCryst_s = nullptr;
  PictureBox* imGold_S = nullptr;
  Label* lbSellTax = nullptr;
  Label* lbIncome = nullptr;
  Label* lbMaxLevel = nullptr;
  Label* lbGuild = nullptr;
  Label* lbReSell = nullptr;
  Label* lbFG = nullptr;
  Label* lbCrystPrice = nullptr;
  PictureBox* imG = nullptr;
  PictureBox* imC = nullptr;
  Label* lbDuckPrice = nullptr;
  QPushButton* bCalc = nullptr;
  DropDown* cbMain = nullptr;
  LevelSpinBox* seLevel = nullptr;
  QCheckBox* cbLaw = nullptr;
  QPushButton* bMax = nullptr;
  PriceEdit* leSellPrice = nullptr;
  Label* leSellPriceLabel = nullptr;
  QPushButton* bChange = nullptr;
  DropDown* cbRestype = nullptr;
  Label* llBP = nullptr;
  QMenu* pmMin = nullptr;
  QAction* MenuItem1 = nullptr;
  QPointer<Label> pmMinComponent;  // the label the copy menu was opened on
};
