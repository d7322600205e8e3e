/*
 * Reads the remembered seller values from an ini file and writes them back when they change. Load
 * and a successful Save both set saved_, which Save compares with, so an unchanged state touches
 * no file. Reading and writing trouble is reported once each per object and does not stop the
 * caller.
 */
#include "seller_memory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSettings>
#include <QStandardPaths>
#include <chrono>
#include <cstdio>

#include "app_identity.h"
#include "model/numbers.h"

SellerMemory::SellerMemory(QString path) : path_(std::move(path)) {}

QString SellerMemory::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + AppId() +
         QStringLiteral("/seller.ini");
}

model::Remembered SellerMemory::Load() {
  model::Remembered kept;
  // saved_ is not set here, so the first Save writes even if nothing was changed.
  if (!QFileInfo::exists(path_)) return kept;  // a first start
  QSettings file(path_, QSettings::IniFormat);
  bool whole = file.status() == QSettings::NoError;
  for (const model::RememberedKey& key : model::kRememberedKeys) {
    const QVariant value = file.value(QLatin1String(key.name.data(), key.name.size()));
    if (!value.isValid()) {
      // An absent key counts as damage only if it is marked always.
      whole = whole && !key.always;
      continue;
    }
    // Read as a typed answer is read: a whole number or nothing.
    const auto number = model::StrToInt64(value.toString().toStdString());
    if (number)
      kept.*key.field = number;
    else
      whole = false;
  }
  if (!whole) Report("damaged, its good values are used and the defaults for the rest");
  saved_ = kept;
  return kept;
}

void SellerMemory::ReportRefused() { Report("holds values out of range, the defaults are used for them"); }

void SellerMemory::Save(const model::CalcState& s) {
  const model::Remembered kept = model::Remember(s);
  if (saved_ == kept) return;
  QDir().mkpath(QFileInfo(path_).absolutePath());
  ClearLeftLock(path_);
  QSettings file(path_, QSettings::IniFormat);
  // Without this, a value that is now unset would keep its old entry.
  file.clear();
  for (const model::RememberedKey& key : model::kRememberedKeys)
    if (const auto& v = kept.*key.field)
      file.setValue(QLatin1String(key.name.data(), key.name.size()), QString::number(*v));
  // Writes now, so that status() below tells how the write went.
  file.sync();
  if (file.status() == QSettings::NoError) {
    // Set only on success: after a failure the next Save tries again.
    saved_ = kept;
  } else if (!writeReported_) {
    writeReported_ = true;
    std::fprintf(stderr, "mertsalin: %s: cannot be written, the settings are not kept\n",
                 qPrintable(QDir::toNativeSeparators(path_)));
  }
}

void SellerMemory::ClearLeftLock(const QString& settingsPath) {
  // Taken for stale once a second old without an owner to ask; waited for a
  // little longer, so that a lock left just now is cleared too.
  QLockFile lock(settingsPath + QStringLiteral(".lock"));
  lock.setStaleLockTime(std::chrono::seconds(1));
  if (lock.tryLock(std::chrono::seconds(2))) lock.unlock();
}

void SellerMemory::Forget() {
  QFile::remove(path_);
  // Otherwise a Save of the same values would be skipped and the file stay gone.
  saved_.reset();
}

void SellerMemory::Report(const char* what) {
  // Damage and refusal share this flag: after one, the other is not told.
  if (damageReported_) return;
  damageReported_ = true;
  std::fprintf(stderr, "mertsalin: %s: %s\n", qPrintable(QDir::toNativeSeparators(path_)), what);
}
