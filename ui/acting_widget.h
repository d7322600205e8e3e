#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <initializer_list>

#include "acting.h"
#include "click_filter.h"
#include "space_key.h"

// What a caption and a picture that act have in common, on either widget: what
// they do (Acts), the control that takes their focus, a click told from a double
// click, Space acted on at its release and the menu keys. Self is the widget
// built on Base; it declares the signals emitted here (clicked, doubleClicked,
// activated, menuRequested), as only a class that moc reads can.
template <class Self, class Base>
class ActingWidget : public Base, public Acting {
 public:
  using Base::Base;

  void setActs(Acts acts) { acts_ = acts; }
  Acts acts() const override { return acts_; }
  void setOffersMenu(bool offers) { offersMenu_ = offers; }
  bool offersMenu() const override { return offersMenu_; }
  void setFocusStandIn(QWidget* w) { standIn_ = w; }
  QWidget* focusStandIn() const override { return standIn_; }
  void activate() override;
  void requestMenu() override;

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;

  // The focus frame, drawn over what the control painted.
  void PaintFocusFrame(std::initializer_list<QColor> rings);

 private:
  Self& self() { return static_cast<Self&>(*this); }
  bool Presses() const { return acts_ == Acts::Press || acts_ == Acts::Follow; }

  Acts acts_ = Acts::Nothing;
  bool offersMenu_ = false;
  QPointer<QWidget> standIn_;
  ClickFilter clicks_;
  SpaceKey space_;
};
