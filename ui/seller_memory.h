#pragma once

// Where the window keeps the seller between runs: an ini file in the user's
// configuration folder (which follows XDG_CONFIG_HOME), named by the
// application id. Each write replaces the whole file at once, so a reader or a
// killed process sees the settings before a change or after it, never a mix.
// Problems are told once each on standard error; the window works on without.

#include <QString>
#include <optional>

#include "model/remembered.h"

namespace model {
struct CalcState;
}

class SellerMemory {
 public:
  explicit SellerMemory(QString path = DefaultPath());

  // $XDG_CONFIG_HOME/<application id>/seller.ini, or its like elsewhere.
  static QString DefaultPath();
  const QString& path() const { return path_; }

  // What was kept; nothing on a first start. A file that cannot be read, or
  // that lacks a value or holds one that is no whole number, gives what could
  // be read and is reported.
  model::Remembered Load();
  // A kept value that the game's rules refused: reported, once.
  void ReportRefused();
  // Keeps what the state holds, unless that is what was kept last.
  void Save(const model::CalcState& s);
  // Removes what was kept.
  void Forget();

  // The settings are written under a lock file beside them. A process killed
  // between creating that lock and writing its id into it leaves an empty one,
  // which Qt takes for stale only when it is 30 s old, and every save would
  // wait till then: such a lock, gone a second without an owner, is removed.
  // A lock that names a running process stays.
  static void ClearLeftLock(const QString& settingsPath);

 private:
  void Report(const char* what);

  QString path_;
  std::optional<model::Remembered> saved_;
  bool damageReported_ = false;
  bool writeReported_ = false;
};
