#pragma once

#include <QLabel>
#include <optional>

#include "acting_widget.h"

// A label that reports clicks, and optionally sizes itself to its caption.
class Label : public ActingWidget<Label, QLabel> {
  Q_OBJECT
  Q_INTERFACES(Acting)
 public:
  Label(QWidget* parent, const QString& name, bool autoSize);
  // Sets the text and, for a self-sizing label, its size to fit it.
  void setCaption(const QString& text);
  // A price label's amount as its copy item puts it on the clipboard; nothing
  // while the label shows no amount.
  void setCopy(std::optional<QString> amount) { copy_ = std::move(amount); }
  const std::optional<QString>& copy() const { return copy_; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  void clicked();
  void doubleClicked();
  void activated();
  // The keyboard or a screen reader asks for the label's menu.
  void menuRequested();

 protected:
  bool focusNextPrevChild(bool next) override;
  void paintEvent(QPaintEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;

 private:
  // Qt 6 gives a label that takes the focus a text engine of its own, which
  // sets a plain caption a pixel higher than a label without focus and may size
  // it otherwise. Such a label of ours sizes and draws its caption as one
  // without focus does, so that the window looks as it always has.
  bool DrawsPlain() const;
  int PlainAlignment() const;

  bool autoSize_;
  std::optional<QString> copy_;
};

// The shared piece is compiled once for it, in acting_widget.cpp.
extern template class ActingWidget<Label, QLabel>;
