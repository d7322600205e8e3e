// The window's man page, as the build configures it: the options the program
// reads are documented, the files it keeps and reads are named where they
// really are, the "HOW TO USE" entries quote only captions the window shows and
// name every caption that acts, and man renders the page, that section
// included, without a warning. A caption renamed in display/texts.h or an
// option added to the program's --help fails here until the page follows.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "display/texts.h"
#include "display/view.h"
#include "model/answers.h"
#include "model/catalogue.h"
#include "model/state.h"
#include "rules_file.h"
#include "seller_memory.h"
#include "window_settings.h"
#include "shell.h"

namespace texts = display::texts;

namespace {

const std::string& Page() {
  static const std::string page = dist_test::ReadFile(WINDOW_MAN_PAGE);
  return page;
}

// The source of section `name`, up to the next section.
std::string Section(const std::string& name) {
  const std::size_t start = Page().find(".SH " + name + "\n");
  if (start == std::string::npos) return {};
  const std::size_t end = Page().find("\n.SH ", start + 1);
  return Page().substr(start, end == std::string::npos ? std::string::npos : end - start);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Runs of blanks as one space, none at the ends: a caption's spacing lines up
// figures in the window and is not the page's to copy.
std::string Collapsed(std::string_view text) {
  std::string out;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (blank && (out.empty() || out.back() == ' ')) continue;
    out += blank ? ' ' : c;
  }
  if (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

// A section's words as a reader gets them: the requests' arguments and the
// text lines joined, with the escapes the page uses turned into their
// characters.
std::string Prose(const std::string& section) {
  std::string joined;
  for (const auto& line : dist_test::Lines(section)) {
    if (line.rfind(".SH ", 0) == 0 || line == ".TP" || line == ".PP") continue;
    joined += line.rfind(".B ", 0) == 0 || line.rfind(".I ", 0) == 0 ? line.substr(3) : line;
    joined += ' ';
  }
  for (const auto& [escape, character] :
       std::initializer_list<std::pair<const char*, const char*>>{{"\\(lq", "\u201c"},
                                                                  {"\\(rq", "\u201d"},
                                                                  {"\\~", " "},
                                                                  {"\\-", "-"},
                                                                  {"\\fB", ""},
                                                                  {"\\fR", ""},
                                                                  {"\\fI", ""}})
    joined = ReplaceAll(joined, escape, character);
  return Collapsed(joined);
}

// What the page quotes: the text between each pair of curly quotes.
std::vector<std::string> Quotes(const std::string& prose) {
  std::vector<std::string> quotes;
  const std::string open = "\u201c", close = "\u201d";
  for (std::size_t at = prose.find(open); at != std::string::npos; at = prose.find(open, at + 1)) {
    const std::size_t end = prose.find(close, at);
    if (end == std::string::npos) break;
    quotes.push_back(prose.substr(at + open.size(), end - at - open.size()));
  }
  return quotes;
}

bool IsAmount(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789 ") == std::string::npos;
}

// Every caption the window shows: the fixed ones, and what the description
// writes for a seller of character level 50 (the page's example) and for the
// design-time window.
std::set<std::string> WindowCaptions() {
  std::set<std::string> captions;
  for (texts::Text t : {texts::kTitle, texts::kLevelCaption, texts::kCalc, texts::kMax, texts::kChange,
                        texts::kLaw, texts::kSellPriceCaption, texts::kCopy, texts::kLinkText})
    captions.insert(Collapsed(t));
  for (texts::Text t : texts::kCurrencies) captions.insert(Collapsed(t));
  for (texts::Text t : texts::kGuilds) captions.insert(Collapsed(t));
  for (const auto& row : model::PendStats) captions.insert(Collapsed(row.PendName));
  model::CalcState seller;
  model::Answer(seller, model::Dialog::CharLevel, "50");
  for (const auto& view : {display::Describe(seller), display::DesignView()})
    for (const auto& control : view.controls)
      if (control.text) captions.insert(Collapsed(*control.text));
  return captions;
}

// Whether `quote` is a caption of the window or the words before a figure in
// one ("Минимум:" of "Минимум:  1 014").
bool ShownInTheWindow(const std::string& quote, const std::set<std::string>& captions) {
  for (const auto& caption : captions)
    if (caption == quote || caption.rfind(quote + ' ', 0) == 0) return true;
  return false;
}

// The option names in roff source or plain text: a dash or two and letters,
// at the start of a word.
std::set<std::string> OptionWords(const std::string& text) {
  const std::string plain = ReplaceAll(text, "\\-", "-");
  const std::regex option(R"re((?:^|[\s\[|"(])(--?[a-z][a-z-]*))re");
  std::set<std::string> names;
  for (std::sregex_iterator m(plain.begin(), plain.end(), option), end; m != end; ++m)
    names.insert((*m)[1].str());
  return names;
}

// The options named by the tags of the entries under OPTIONS.
std::set<std::string> EntriesUnderOptions() {
  std::string tags;
  const auto lines = dist_test::Lines(Section("OPTIONS"));
  for (std::size_t i = 1; i < lines.size(); ++i)
    if (lines[i - 1] == ".TP") tags += lines[i] + '\n';
  return OptionWords(tags);
}

// What the built program prints for `option`, asked with no display, as a
// reader may ask it over ssh.
dist_test::Run AskTheWindow(const std::string& option) {
  return dist_test::Bash("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \"$1\" \"$2\"",
                         {WINDOW_EXE, option});
}

// The options of the built program as its --help lists them ("  -h, --help
// ...").
std::set<std::string> OptionsOfTheWindow() {
  const auto run = AskTheWindow("--help");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  std::string listed;
  for (const auto& line : dist_test::Lines(run.out))
    if (line.rfind("  -", 0) == 0) listed += line.substr(0, line.find("  ", 2)) + '\n';
  return OptionWords(listed);
}

class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
      setenv(name, value, 1);
    else
      unsetenv(name);
  }
  ~ScopedEnv() {
    if (old_)
      setenv(name_, old_->c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

}  // namespace

TEST(WindowManPage, HasTheSectionsAReaderLooksFor) {
  for (const char* name : {"NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "HOW TO USE", "FILES", "ENVIRONMENT",
                           "EXIT STATUS", "SEE ALSO"}) {
    const std::string text = Section(name);
    EXPECT_FALSE(text.empty()) << "no section " << name;
    EXPECT_GT(dist_test::Lines(text).size(), 1u) << name;
  }
}

TEST(WindowManPage, HasAnEntryForEveryOptionOfTheWindowAndNoOther) {
  const auto options = OptionsOfTheWindow();
  ASSERT_FALSE(options.empty()) << "found no option in the --help of " << WINDOW_EXE;
  EXPECT_EQ(OptionWords(Section("SYNOPSIS")), options) << "the synopsis and --help name different options";
  EXPECT_EQ(EntriesUnderOptions(), options) << "the entries under OPTIONS and --help name different options";
}

// The help says in a line what the page's NAME says, and the page is of the
// version the program prints.
TEST(WindowManPage, AgreesWithTheProgramOnWhatItIs) {
  const std::string name = Prose(Section("NAME"));
  const std::size_t dash = name.find(" - ");
  ASSERT_NE(dash, std::string::npos) << name;
  std::string what = name.substr(dash + 3);
  what[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(what[0])));
  const auto help = AskTheWindow("--help");
  const auto lines = dist_test::Lines(help.out);
  ASSERT_GE(lines.size(), 2u) << help.out << help.err;
  EXPECT_EQ(lines[1].rfind(what, 0), 0u) << lines[1] << "\ndoes not begin with the NAME's " << what;

  const auto version = AskTheWindow("--version");
  ASSERT_EQ(version.status, 0) << version.err;
  const auto title = dist_test::Lines(Page()).at(0);
  ASSERT_FALSE(version.out.empty());
  EXPECT_NE(title.find('"' + version.out.substr(0, version.out.size() - 1) + '"'), std::string::npos)
      << title << "\nis not of " << version.out;
}

// A file of the window's under a folder that an environment variable moves,
// and where it is when that variable is unset.
struct KeptFile {
  const char* what;
  const char* variable;
  QString (*path)();
};

void PrintTo(const KeptFile& file, std::ostream* out) { *out << file.what; }

class WindowManPageFiles : public testing::TestWithParam<KeptFile> {};

TEST_P(WindowManPageFiles, NamesTheFileWhereTheWindowHasIt) {
  const KeptFile& file = GetParam();
  const std::string files = Prose(Section("FILES"));
  {
    const ScopedEnv folder(file.variable, "/folder-of-the-test");
    const std::string kept = file.path().toStdString();
    ASSERT_EQ(kept.rfind("/folder-of-the-test/", 0), 0u) << kept;
    const std::string named =
        "$" + std::string(file.variable) + kept.substr(std::string("/folder-of-the-test").size());
    EXPECT_NE(files.find(named), std::string::npos) << files << "\ndoes not name " << named;
  }
  {
    const ScopedEnv folder(file.variable, nullptr);
    const ScopedEnv home("HOME", "/home-of-the-test");
    const std::string kept = file.path().toStdString();
    ASSERT_EQ(kept.rfind("/home-of-the-test/", 0), 0u) << kept;
    const std::string named = "~" + kept.substr(std::string("/home-of-the-test").size());
    EXPECT_NE(files.find(named), std::string::npos) << files << "\ndoes not name " << named;
  }
  const std::string environment = Prose(Section("ENVIRONMENT"));
  EXPECT_NE(environment.find(file.variable), std::string::npos)
      << environment << "\ndoes not name " << file.variable;
}

INSTANTIATE_TEST_SUITE_P(
    WindowManPage, WindowManPageFiles,
    testing::Values(KeptFile{"the kept seller", "XDG_CONFIG_HOME", &SellerMemory::DefaultPath},
                    KeptFile{"the window's own choice", "XDG_CONFIG_HOME",
                             +[] { return WindowSettings::Beside(SellerMemory::DefaultPath()); }},
                    KeptFile{"the rules", "XDG_DATA_HOME", &DataFolderRulesPath}));

TEST(WindowManPage, HowToUseQuotesOnlyWhatTheWindowShows) {
  const auto quotes = Quotes(Prose(Section("HOW TO USE")));
  ASSERT_GT(quotes.size(), 10u);
  const auto captions = WindowCaptions();
  for (const auto& quote : quotes) {
    if (IsAmount(quote)) continue;  // an example figure, not a caption
    EXPECT_TRUE(ShownInTheWindow(quote, captions)) << "\u201c" << quote << "\u201d";
  }
}

TEST(WindowManPage, HowToUseNamesEveryCaptionThatActs) {
  const auto quotes = Quotes(Prose(Section("HOW TO USE")));
  const auto quoted = [&](texts::Text caption) {
    const std::string wanted = Collapsed(caption);
    for (const auto& quote : quotes)
      if (quote == wanted || quote.rfind(wanted + ' ', 0) == 0) return true;
    return false;
  };
  // The buttons, the check box, the list, the field, the link, the copy item,
  // and the words of the captions that act or offer the copy menu.
  for (texts::Text caption :
       {texts::kChange, texts::kLevelCaption, texts::kMax, texts::kLaw, texts::kCurrencies[0],
        texts::kCurrencies[1], texts::kSellPriceCaption, texts::kCalc, texts::kCopy, texts::kLinkText,
        texts::kFarmGroupPrefix, texts::kRatePrefix, texts::kMinPrefix, texts::kMaxPrefix,
        texts::kIncomePrefix, texts::kSellTaxPrefix})
    EXPECT_TRUE(quoted(caption)) << "\u201c" << Collapsed(caption) << "\u201d is not quoted under HOW TO USE";
  for (texts::Text guild : texts::kGuilds) EXPECT_TRUE(quoted(guild)) << guild;
}

// What man shows: no warning, and every entry of the section under its
// heading. Where man is not installed there is nothing to render with
// (tools/check-install installs it and renders the installed page too).
TEST(WindowManPage, ManRendersHowToUse) {
  if (dist_test::Bash("command -v man").status != 0) GTEST_SKIP() << "man is not installed";
  const auto run = dist_test::Bash("MANWIDTH=80 man --warnings -l \"$1\"", {WINDOW_MAN_PAGE});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::size_t heading = run.out.find("\nHOW TO USE\n");
  ASSERT_NE(heading, std::string::npos) << run.out;
  const std::size_t next = run.out.find("\nFILES\n", heading);
  ASSERT_NE(next, std::string::npos) << run.out;
  // man may break a long line at a hyphen of its own (U+2010).
  const std::string shown =
      Collapsed(std::regex_replace(run.out.substr(heading, next - heading), std::regex("\u2010\n *"), ""));
  int entries = 0;
  const auto lines = dist_test::Lines(Section("HOW TO USE"));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    if (lines[i - 1] != ".TP") continue;
    ++entries;
    const std::string tag = Prose(lines[i]);
    EXPECT_NE(shown.find(tag), std::string::npos) << tag << " is not shown";
  }
  EXPECT_GE(entries, 14);
}
