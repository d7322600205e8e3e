#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <algorithm>
#include <cstddef>
#include <limits>
#include <string_view>

#include "utf8/quote.h"

#ifndef MERTSALIN_VERSION
#error "MERTSALIN_VERSION must come from the build"
#endif
#ifndef MERTSALIN_APP_ID
#error "MERTSALIN_APP_ID must come from the build"
#endif

namespace {

// The program's own options, in the order of --help.
struct OwnOption {
  const char* letter;  // a one-letter spelling, or none
  const char* name;
  const char* value;  // what the option's value is called, or none
  const char* help;
};

constexpr int kForget = 0, kRules = 1, kCharLevel = 2, kOnTop = 3, kHelp = 4, kVersion = 5;
constexpr OwnOption kOwn[] = {
    {nullptr, "forget", nullptr, "start as on a first start, with what was kept removed"},
    {nullptr, "rules", "FILE", "price by the game's numbers in FILE (a patch's rules)"},
    {nullptr, "char-level", "N", "answer the start-up question with character level N"},
    {nullptr, "on-top", nullptr, "keep the window above other windows for this run"},
    {"h", "help", nullptr, "this text"},
    {nullptr, "version", nullptr, "the program's version"},
};

// What QApplication takes out of the arguments under Qt 6.4 on Linux, each
// after one dash or two: a value always as the next argument, and for -style
// and -stylesheet also after "=".
struct QtOption {
  const char* name;
  bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    // QGuiApplication's
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"style", true},
    {"reverse", false},
    {"testability", false},
    // QApplication's
    {"stylesheet", true},
    {"widgetcount", false},
    {"qdevel", false},
    {"qdebug", false},
    // the xcb platform's, left in the arguments on any other
    {"display", true},
    {"geometry", true},
    {"title", true},
    {"icon", true},
    {"name", true},
    {"visual", true},
    {"nograb", false},
    {"dograb", false},
};

const QtOption* FindQtOption(const QString& name) {
  for (const auto& option : kQtOptions)
    if (name == QLatin1String(option.name)) return &option;
  return nullptr;
}

// "-h, --help" as --help lists it, "-h or --help" as an error line does.
std::string Names(const OwnOption& option, std::string_view between) {
  std::string text;
  if (option.letter) {
    text += '-';
    text += option.letter;
    text += between;
  }
  text += "--";
  text += option.name;
  if (option.value) {
    text += ' ';
    text += option.value;
  }
  return text;
}

std::string Allowed() {
  std::string text = "; allowed: ";
  for (const auto& option : kOwn) text += Names(option, " or ") + ", ";
  return text + "and the Qt toolkit's options such as -platform\n";
}

// The column where --help starts the words on an option, as mertsalin-prices
// has it.
constexpr std::size_t kColumn = 22;

std::string HelpText() {
  std::string text =
      "Usage: mertsalin [OPTION]...\n"
      "Market calculator of the browser game Zurmala Online: opens its window, which\n"
      "first asks for the character level.\n"
      "\n";
  for (const auto& option : kOwn) {
    std::string label = "  " + Names(option, ", ");
    label.resize(std::max(label.size() + 1, kColumn), ' ');
    text += label + option.help + "\n";
  }
  text +=
      "\n"
      "It also takes the Qt toolkit's options, such as -platform offscreen, -style\n"
      "fusion or -display :1. A bad argument gives one line on standard error and\n"
      "exit status 2; --help and --version need no display.\n"
      "\n"
      "Without --rules the window takes the rules of a patch from\n"
      "  $XDG_DATA_HOME/" MERTSALIN_APP_ID
      "/rules.toml\n"
      "(~/.local/share/... when XDG_DATA_HOME is unset) where that file exists. A\n"
      "rules file with a mistake is told, and the built-in rules are used.\n"
      "\n"
      "With --char-level the window starts without asking for the character level,\n"
      "as if N had been typed there; a level the game does not have (or no number)\n"
      "is asked for as usual. Ctrl+T in the window keeps it above other windows or\n"
      "lets it go, and that choice is kept for the next start; --on-top keeps it\n"
      "above for this run whatever was kept.\n";
  return text;
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// A typed argument between quotes, made safe to print on one line.
std::string Quote(const QString& text) { return utf8::Quoted(Utf8(text)); }

// Qt's words on the arguments ("Missing value after '-platform'."), on one
// line whatever was typed.
std::string OneLine(const QString& text) {
  std::string quoted = utf8::Quoted(Utf8(text), std::numeric_limits<std::size_t>::max());
  return quoted.substr(1, quoted.size() - 2);
}

// How the option the parser names without its dashes ("bogus") was typed,
// with any "=value".
QString Typed(const QStringList& arguments, const QString& name) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& arg = arguments[i];
    if (arg == QLatin1String("--")) break;
    if (!arg.startsWith(QLatin1Char('-'))) continue;
    const QString bare = arg.mid(arg.startsWith(QLatin1String("--")) ? 2 : 1);
    if (bare.left(bare.indexOf(QLatin1Char('='))) == name) return arg;
  }
  return QLatin1Char('-') + name;
}

CommandLine Refused(std::string line) {
  return {.action = CommandLine::Action::Refuse,
          .forget = false,
          .rules = {},
          .text = "mertsalin: " + std::move(line),
          .exitStatus = 2};
}

// `qtOptionsIn`: whether Qt's options may still be among the arguments; else
// the platform whose QApplication took those it knows.
CommandLine Read(const QStringList& arguments, bool qtOptionsIn, const QString& platform) {
  QCommandLineParser parser;
  // Qt's options are words after a single dash, so "-platform" is one option
  // and not -p -l -a ...; the same makes "-x" an unknown option "x".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  QList<QCommandLineOption> own;
  for (const auto& option : kOwn) {
    QStringList names{QLatin1String(option.name)};
    if (option.letter) names.prepend(QLatin1String(option.letter));
    own << QCommandLineOption(names, QString(), option.value ? QLatin1String(option.value) : QString());
  }
  parser.addOptions(own);
  if (qtOptionsIn) {
    for (const auto& option : kQtOptions) {
      QCommandLineOption qt(QLatin1String(option.name), QString(),
                            option.takesValue ? QStringLiteral("value") : QString());
      qt.setFlags(QCommandLineOption::HiddenFromHelp);
      parser.addOption(qt);
    }
  }

  if (!parser.parse(arguments)) {
    if (parser.unknownOptionNames().isEmpty()) {
      QString error = parser.errorText();
      if (error.endsWith(QLatin1Char('.'))) error.chop(1);
      if (!error.isEmpty()) error[0] = error[0].toLower();
      return Refused(OneLine(error) + "\n");
    }
    const QString name = parser.unknownOptionNames().constFirst();
    const QString typed = Typed(arguments, name);
    const qsizetype equals = typed.indexOf(QLatin1Char('='));
    if (const QtOption* qt = FindQtOption(name)) {
      // Only after QApplication: before it every one of them is known.
      if (qt->takesValue && equals >= 0)
        return Refused(Quote(typed) + ": Qt takes the value of -" + Utf8(name) + " as the next argument\n");
      return Refused(Quote(typed.left(equals)) + " is a Qt option that the " + Utf8(platform) +
                     " platform does not take\n");
    }
    return Refused(Quote(typed.left(equals)) + " is an unknown option" + Allowed());
  }
  // The window opens no files.
  if (!parser.positionalArguments().isEmpty())
    return Refused(Quote(parser.positionalArguments().constFirst()) + " is not an option" + Allowed());

  CommandLine line;
  if (parser.isSet(own[kHelp])) {
    line.action = CommandLine::Action::Help;
    line.text = HelpText();
  } else if (parser.isSet(own[kVersion])) {
    line.action = CommandLine::Action::Version;
    line.text = "mertsalin " MERTSALIN_VERSION "\n";
  } else {
    line.forget = parser.isSet(own[kForget]);
    // Given more than once, the last one counts.
    line.rules = parser.value(own[kRules]);
    if (parser.isSet(own[kRules]) && line.rules.isEmpty())
      return Refused(Quote(Typed(arguments, QStringLiteral("rules"))) + " names no file\n");
    // Whatever is given goes to the question's own reading, which asks as
    // usual for anything it does not take.
    if (parser.isSet(own[kCharLevel])) line.charLevel = parser.value(own[kCharLevel]);
    line.onTop = parser.isSet(own[kOnTop]);
  }
  return line;
}

}  // namespace

CommandLine ReadCommandLine(const QStringList& arguments) { return Read(arguments, true, QString()); }

CommandLine ReadCommandLineLeft(const QStringList& arguments, const QString& platform) {
  return Read(arguments, false, platform);
}
