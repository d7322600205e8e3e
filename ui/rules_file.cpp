#include "rules_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstdio>
#include <limits>
#include <optional>

#include "app_identity.h"
#include "display/dialogs.h"
#include "model/rules.h"
#include "prompter.h"
#include "rules/reader.h"
#include "utf8.h"
#include "utf8/quote.h"

namespace {

// The reader's line made safe to print and show: a key or a name in the file,
// or the file's own name, may hold control or direction characters.
std::string OneLine(const std::string& text) {
  const std::string quoted = utf8::Quoted(text, std::numeric_limits<std::size_t>::max());
  return quoted.substr(1, quoted.size() - 2);
}

rules::ReadResult ReadRules(const QString& path) {
  const std::string name = QDir::toNativeSeparators(path).toStdString();
  const auto refused = [&](const std::string& why) {
    return rules::ReadResult{std::nullopt, name + ": " + why};
  };
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return refused("cannot be read: " + file.errorString().toStdString());
  // One byte past the limit is enough to tell a file too large, whatever its
  // size, so that neither a huge file nor one that never ends (a device, a
  // pipe) is read whole.
  const QByteArray text = file.read(static_cast<qint64>(rules::kMaxFileBytes) + 1);
  if (file.error() != QFileDevice::NoError)
    return refused("cannot be read: " + file.errorString().toStdString());
  if (static_cast<std::size_t>(text.size()) > rules::kMaxFileBytes)
    return refused("larger than a rules file may be (" + std::to_string(rules::kMaxFileBytes) + " bytes)");
  return rules::Read(std::string_view(text.constData(), static_cast<std::size_t>(text.size())), name);
}

}  // namespace

QString DataFolderRulesPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + AppId() +
         QStringLiteral("/rules.toml");
}

void UseRulesFile(const QString& named, Prompter& prompter) {
  QString path = named;
  if (path.isEmpty()) {
    path = DataFolderRulesPath();
    // No file there is the usual case. A link that leads nowhere is a file
    // the player meant to be read, and is told like one that cannot be.
    const QFileInfo there(path);
    if (!there.exists() && !there.isSymLink()) return;
  }
  rules::ReadResult read = ReadRules(path);
  if (read.rules) {
    model::UseRules(std::move(*read.rules));
    return;
  }
  const std::string error = OneLine(read.error);
  std::fprintf(stderr, "mertsalin: %s; the built-in rules are used\n", error.c_str());
  prompter.ErrorBox(FromUtf8(display::RulesRefusedText(error)));
}
