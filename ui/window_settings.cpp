/*
 * Keeps one flag, whether the window stays above others, in an ini file of its own. Each call
 * opens the file anew and holds no copy of the value, so OnTop gives what is on disk. SetOnTop
 * makes the folder and clears a left lock before it writes.
 */
#include "window_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <cstdio>

#include "seller_memory.h"

namespace {

const QString kOnTop = QStringLiteral("window/onTop");

}  // namespace

WindowSettings::WindowSettings(QString path) : path_(std::move(path)) {}

QString WindowSettings::Beside(const QString& sellerPath) {
  // For /a/seller.ini this gives /a/window.ini.
  return QFileInfo(sellerPath).absolutePath() + QStringLiteral("/window.ini");
}

bool WindowSettings::OnTop() const {
  if (!QFileInfo::exists(path_)) return false;
  // Anything but "true" (a damaged value included) leaves the window as
  // other windows are.
  return QSettings(path_, QSettings::IniFormat).value(kOnTop).toString() == QLatin1String("true");
}

void WindowSettings::SetOnTop(bool on) {
  QDir().mkpath(QFileInfo(path_).absolutePath());
  SellerMemory::ClearLeftLock(path_);
  QSettings file(path_, QSettings::IniFormat);
  file.setValue(kOnTop, on ? QStringLiteral("true") : QStringLiteral("false"));
  file.sync();
  // status() reflects the write because sync() came first; later failures of this object stay
  // silent.
  if (file.status() != QSettings::NoError && !writeReported_) {
    writeReported_ = true;
    std::fprintf(stderr, "mertsalin: %s: cannot be written, the settings are not kept\n",
                 qPrintable(QDir::toNativeSeparators(path_)));
  }
}

void WindowSettings::Forget() { QFile::remove(path_); }
