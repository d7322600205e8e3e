#pragma once

// What the window keeps of its own between runs, beside the seller's file and
// apart from it (the seller's keys are the model's, shared with the page):
// whether it stays above other windows. An ini file written whole at once,
// as the seller's is; a failed write is told once on standard error and the
// window works on without.

#include <QString>

class WindowSettings {
 public:
  explicit WindowSettings(QString path);

  // window.ini in the folder of the seller's file `sellerPath`.
  static QString Beside(const QString& sellerPath);
  const QString& path() const { return path_; }

  // Whether the window was last kept above the others; not on a first start.
  bool OnTop() const;
  void SetOnTop(bool on);
  // Removes what was kept.
  void Forget();

 private:
  QString path_;
  bool writeReported_ = false;
};
