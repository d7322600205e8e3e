#pragma once

#include <QComboBox>

// A drop-down list with an edit field that reports when its list has closed,
// after the choice made in the list has been applied.
class DropDown : public QComboBox {
  Q_OBJECT
 public:
  DropDown(QWidget* parent, const QString& name);
  void hidePopup() override;
  // Typing into the edit field opens the list.
  void setDropDownOnTyping(bool on) { dropDownOnTyping_ = on; }

 signals:
  void closedUp();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void ReportClose();
  // Tells a screen reader where the focus is once the list has gone.
  void TellFocusBack();
  bool dropDownOnTyping_ = false;
  bool closePending_ = false;
};
