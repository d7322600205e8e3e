#pragma once

// The few control kinds the window needs beyond what Qt Widgets offers as is.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QSpinBox>
#include <QWidget>
#include <optional>

// Tells a click from the release that ends a double click: the second press of
// a double click must not act again on a control whose event is a click.
class ClickFilter {
 public:
  // Whether a release of the mouse on `widget` is a click.
  bool isClick(const QWidget* widget, const QMouseEvent* release);
  void doubleClickPressed() { endsDoubleClick_ = true; }

 private:
  bool endsDoubleClick_ = false;
};

// A label that reports clicks, and optionally sizes itself to its caption.
class Label : public QLabel {
  Q_OBJECT
 public:
  Label(QWidget* parent, const QString& name, bool autoSize);
  // Sets the text and, for a self-sizing label, its size to fit it.
  void setCaption(const QString& text);
  // A price label's amount as its copy item puts it on the clipboard; nothing
  // while the label shows no amount.
  void setCopy(std::optional<QString> amount) { copy_ = std::move(amount); }
  const std::optional<QString>& copy() const { return copy_; }

 signals:
  void clicked();
  void doubleClicked();

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  bool autoSize_;
  ClickFilter clicks_;
  std::optional<QString> copy_;
};

// A picture scaled proportionally into its box, decoded on first paint, from
// its "@2x" file on a screen above 100 %.
class PictureBox : public QWidget {
  Q_OBJECT
 public:
  PictureBox(QWidget* parent, const QString& name, const QString& picture);
  void setPicture(const QString& picture);
  const QString& picture() const { return picture_; }

 signals:
  void clicked();

 protected:
  void paintEvent(QPaintEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

 private:
  ClickFilter clicks_;
  QString picture_;
  QPixmap pixmap_;  // empty until first painted
  qreal pixmapRatio_ = 0;  // the device pixel ratio pixmap_ was chosen for
};

// The level selector: the number can be stepped, not typed; a click on the
// number field (not on the arrows) is reported.
class LevelSpinBox : public QSpinBox {
  Q_OBJECT
 public:
  LevelSpinBox(QWidget* parent, const QString& name);

 signals:
  void fieldClicked();

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  ClickFilter clicks_;
};

// The sale price: only digits can be typed, a paste is taken as it is, and every
// released key is reported. Taking focus selects the whole price, so that typing
// replaces it.
class PriceEdit : public QLineEdit {
  Q_OBJECT
 public:
  PriceEdit(QWidget* parent, const QString& name);

 signals:
  void keyReleased();

 protected:
  void focusInEvent(QFocusEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
};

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
  bool dropDownOnTyping_ = false;
  bool closePending_ = false;
};

// A popup menu that is kept for the whole run and only hidden when it goes.
// Qt 6.4 keeps about 150 bytes for good each time a kept menu is closed (by a
// choice, Escape or a click outside), which a long session of copying adds up;
// hiding it instead keeps nothing.
class PopupMenu : public QMenu {
  Q_OBJECT
 public:
  using QMenu::QMenu;

 protected:
  void closeEvent(QCloseEvent* e) override;
};

