#pragma once

class QKeyEvent;

// Space on a focused control that acts: taken down on the press and acted on
// at the release, as a push button does, so that a dialog opened by it never
// receives the release and a held key acts once.
class SpaceKey {
 public:
  // Space without a modifier (the keypad's counts): a control that acts on
  // Space takes its release too, whether or not that completes a press.
  static bool isSpace(const QKeyEvent* e);

  bool press(const QKeyEvent* e);
  // Whether the release completes a press on the same control.
  bool release(const QKeyEvent* e);
  void cancel() { down_ = false; }

 private:
  bool down_ = false;
};
