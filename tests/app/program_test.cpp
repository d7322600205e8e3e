// The built program as a child process, with no display in its environment:
// --help, --version and a bad argument are answered without one, and a real
// start with Qt's options gets past the reading of its arguments to the
// start-up question.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Named(const std::vector<std::string>& args) {
  std::string name = "mertsalin";
  for (const auto& arg : args) name += " " + arg;
  return name;
}

// A folder of the test's own, removed with what it holds.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = testing::TempDir() + "/mertsalin_cli_XXXXXX";
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The environment of the test without any display, with the child's
// configuration, data and run-time folders in `home`, so that no kept seller
// or rules file of the user's is read or removed and Qt has nothing to warn
// about.
std::vector<std::string> Environment(const std::string& home) {
  std::vector<std::string> env;
  for (char** var = environ; *var; ++var) {
    const std::string entry = *var;
    const std::string name = entry.substr(0, entry.find('='));
    if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "QT_QPA_PLATFORM" ||
        name == "XDG_CONFIG_HOME" || name == "XDG_DATA_HOME" || name == "XDG_RUNTIME_DIR")
      continue;
    env.push_back(entry);
  }
  env.push_back("XDG_CONFIG_HOME=" + home + "/config");
  env.push_back("XDG_DATA_HOME=" + home + "/data");
  env.push_back("XDG_RUNTIME_DIR=" + home + "/runtime");
  mkdir((home + "/config").c_str(), 0700);
  mkdir((home + "/data").c_str(), 0700);
  mkdir((home + "/runtime").c_str(), 0700);
  return env;
}

// Starts the program with standard output into `out` and standard error into
// the pipe `errPipe`; the child dies with the test.
pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, const std::string& out,
            int errPipe) {
  std::vector<char*> argv{const_cast<char*>(MERTSALIN_EXE)};
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (const auto& entry : env) envp.push_back(const_cast<char*>(entry.c_str()));
  envp.push_back(nullptr);
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (outFd < 0 || dup2(outFd, 1) < 0 || dup2(errPipe, 2) < 0) _exit(127);
    execve(MERTSALIN_EXE, argv.data(), envp.data());
    _exit(127);
  }
  return pid;
}

struct Ran {
  std::optional<int> exitStatus;  // none when it was ended by a signal
  std::string out;
  std::string err;
};

// Runs the program to its end, its standard output into `device` if given
// (and then not read back).
Ran RunProgram(const std::vector<std::string>& args, const std::string& device = {}) {
  TempFolder home;
  int pipeFds[2];
  if (home.path().empty() || pipe2(pipeFds, O_CLOEXEC) != 0)
    return {std::nullopt, "", "the test could not set up the run"};
  const std::string out = device.empty() ? home.path() + "/out.txt" : device;
  const pid_t pid = Spawn(args, Environment(home.path()), out, pipeFds[1]);
  close(pipeFds[1]);
  std::string err;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) != 0;)
    if (n > 0)
      err.append(buffer, static_cast<std::size_t>(n));
    else if (errno != EINTR)
      break;
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return {WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt,
          device.empty() ? ReadFile(out) : std::string(), err};
}

const std::string& Help() {
  static const std::string help = RunProgram({"--help"}).out;
  return help;
}

struct Case {
  std::vector<std::string> args;
  int exitStatus;
  enum { Help, Version, Refusal } says;
  std::string names = {};  // what the refusal's one line quotes
};

void PrintTo(const Case& c, std::ostream* out) { *out << Named(c.args); }

class WithoutDisplay : public testing::TestWithParam<Case> {};

TEST_P(WithoutDisplay, Answers) {
  const Case& c = GetParam();
  SCOPED_TRACE(Named(c.args));
  const Ran run = RunProgram(c.args);
  ASSERT_TRUE(run.exitStatus.has_value()) << "ended by a signal; standard error:\n" << run.err;
  EXPECT_EQ(*run.exitStatus, c.exitStatus) << run.err;
  switch (c.says) {
    case Case::Help:
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.out.rfind("Usage: mertsalin [OPTION]...\n", 0), 0u) << run.out;
      for (const char* option : {"  --forget ", "  -h, --help ", "  --version "})
        EXPECT_NE(run.out.find(option), std::string::npos) << option << " is not in\n" << run.out;
      EXPECT_EQ(run.out, Help());
      break;
    case Case::Version:
      EXPECT_EQ(run.err, "");
      EXPECT_EQ(run.out, "mertsalin " PROJECT_VERSION_TEXT "\n");
      break;
    case Case::Refusal: {
      EXPECT_EQ(run.out, "");
      const auto lines = Lines(run.err);
      ASSERT_EQ(lines.size(), 1u) << run.err;
      EXPECT_EQ(lines[0].rfind("mertsalin: ", 0), 0u) << lines[0];
      EXPECT_NE(lines[0].find(c.names), std::string::npos) << lines[0] << " does not name " << c.names;
      break;
    }
  }
}

const Case kWithoutDisplay[] = {
    {{"--help"}, 0, Case::Help},
    {{"-h"}, 0, Case::Help},
    {{"--forget", "--help"}, 0, Case::Help},
    {{"-platform", "xcb", "-display", ":99", "--help"}, 0, Case::Help},
    {{"--version"}, 0, Case::Version},
    {{"-style", "fusion", "--version"}, 0, Case::Version},
    {{"--bogus"}, 2, Case::Refusal, "'--bogus'"},
    {{"-x"}, 2, Case::Refusal, "'-x'"},
    {{"stray"}, 2, Case::Refusal, "'stray'"},
    {{"--help", "--bogus"}, 2, Case::Refusal, "'--bogus'"},
    {{"-platform", "xcb", "--forget", "stray"}, 2, Case::Refusal, "'stray'"},
    {{"-platform"}, 2, Case::Refusal, "'-platform'"},
};

INSTANTIATE_TEST_SUITE_P(Program, WithoutDisplay, testing::ValuesIn(kWithoutDisplay));

// A full disk or a closed pipe loses the help; the status says so.
TEST(Program, TellsWhenStandardOutputCannotBeWritten) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    const Ran run = RunProgram({option}, "/dev/full");
    EXPECT_EQ(run.exitStatus, std::optional<int>(1)) << run.err;
    EXPECT_EQ(run.err, "mertsalin: cannot write to standard output\n");
  }
}

// A start on Qt's offscreen platform, which needs no display. The kept seller
// is removed by --forget only once both readings of the arguments accepted
// them, QApplication exists and the rules are in force, just before the
// start-up question, which nothing answers here: its removal is the sign that
// the program got there, and the program is then ended. A program that ends
// by itself first was refused, and says why. A rules file it refuses is told
// on standard error before the error box, which nothing answers either: with
// `untilTold` that line is the sign to end it.
struct Start {
  bool forgot;                    // the kept seller was removed, the program still running
  std::optional<int> exitStatus;  // of a program that ended by itself
  std::string err;
  bool keptFileStayed;
  int signal = 0;  // that ended it, if not the test's SIGTERM
};

// Files to write before the start, by their path under the test's folder.
using Files = std::vector<std::pair<std::string, std::string>>;

// "{home}" in an argument stands for the test's folder.
std::vector<std::string> InHome(std::vector<std::string> args, const std::string& home) {
  for (auto& arg : args)
    for (std::size_t at = arg.find("{home}"); at != std::string::npos; at = arg.find("{home}", at))
      arg.replace(at, 6, home);
  return args;
}

Start StartProgram(const std::vector<std::string>& given, const Files& files = {}, bool untilTold = false) {
  TempFolder home;
  if (home.path().empty()) return {false, std::nullopt, "the test could not make its folder", false};
  const auto env = Environment(home.path());
  const auto args = InHome(given, home.path());
  for (const auto& [path, contents] : files) {
    const std::filesystem::path file = home.path() + "/" + path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << contents;
  }
  const std::string folder = home.path() + "/config/" MERTSALIN_APP_ID;
  const std::string kept = folder + "/seller.ini";
  mkdir(folder.c_str(), 0700);
  std::ofstream(kept) << "[seller]\n";
  const int watch = inotify_init1(IN_CLOEXEC);
  int pipeFds[2];
  if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_DELETE) < 0 || pipe2(pipeFds, O_CLOEXEC) != 0)
    return {false, std::nullopt, "the test could not watch " + folder, false};

  const pid_t pid = Spawn(args, env, home.path() + "/out.txt", pipeFds[1]);
  close(pipeFds[1]);
  Start start{false, std::nullopt, "", false};
  bool ended = false;
  // A guard against a program that neither removes the file nor ends (one
  // that dropped --forget), so that the test fails rather than hangs; a start
  // takes a fraction of a second.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (!ended && !start.forgot && !(untilTold && start.err.find('\n') != std::string::npos)) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now())
            .count();
    if (left <= 0) break;
    pollfd fds[2] = {{watch, POLLIN, 0}, {pipeFds[0], POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(left)) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents & POLLIN) {
      alignas(inotify_event) char events[4096];
      const ssize_t n = read(watch, events, sizeof events);
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len && std::strcmp(event->name, "seller.ini") == 0) start.forgot = true;
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    if (fds[1].revents & (POLLIN | POLLHUP)) {
      char buffer[4096];
      const ssize_t n = read(pipeFds[0], buffer, sizeof buffer);
      if (n > 0) start.err.append(buffer, static_cast<std::size_t>(n));
      if (n == 0) ended = true;
    }
  }
  // Still running: removed the file and waits on the question, or is stuck.
  if (!ended) kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  // Ended by itself, then: it did not wait on the question.
  if (WIFEXITED(status)) {
    start.exitStatus = WEXITSTATUS(status);
    start.forgot = false;
  } else if (WIFSIGNALED(status) && (ended || WTERMSIG(status) != SIGTERM)) {
    start.signal = WTERMSIG(status);
    start.forgot = false;
  }
  for (char buffer[4096]; read(pipeFds[0], buffer, sizeof buffer) > 0;) {
  }
  close(pipeFds[0]);
  close(watch);
  start.keptFileStayed = access(kept.c_str(), F_OK) == 0;
  return start;
}

class OnOffscreen : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(OnOffscreen, GetsToTheStartUpQuestion) {
  SCOPED_TRACE(Named(GetParam()));
  const Start start = StartProgram(GetParam());
  EXPECT_TRUE(start.forgot) << (start.exitStatus ? "ended with status " + std::to_string(*start.exitStatus)
                                : start.signal   ? "ended by signal " + std::to_string(start.signal)
                                                 : std::string("never removed the kept seller"))
                            << "; standard error:\n"
                            << start.err;
  EXPECT_FALSE(start.keptFileStayed);
  EXPECT_EQ(start.err.find("mertsalin:"), std::string::npos) << start.err;
}

INSTANTIATE_TEST_SUITE_P(Program, OnOffscreen,
                         testing::Values(std::vector<std::string>{"-platform", "offscreen", "--forget"},
                                         std::vector<std::string>{"--forget", "--platform", "offscreen",
                                                                  "-style", "fusion", "-reverse"},
                                         std::vector<std::string>{"-style=fusion", "-platform", "offscreen",
                                                                  "-forget"},
                                         // The title is "--help": the program starts.
                                         std::vector<std::string>{"-qwindowtitle", "--help", "-platform",
                                                                  "offscreen", "--forget"}));

// A Qt option that the offscreen platform does not take is left by
// QApplication and refused, before anything kept is touched.
TEST(OnOffscreen, RefusesWhatQtLeft) {
  const Start start = StartProgram({"-platform", "offscreen", "-display", ":99", "--forget"});
  ASSERT_EQ(start.exitStatus, std::optional<int>(2)) << start.err;
  const auto lines = Lines(start.err);
  ASSERT_EQ(lines.size(), 1u) << start.err;
  EXPECT_EQ(lines[0], "mertsalin: '-display' is a Qt option that the offscreen platform does not take");
  EXPECT_TRUE(start.keptFileStayed);
}

// Other rules: the file --rules names, else the data folder's. A file taken
// lets the program on to the start-up question without a word; one refused is
// told in one line that names the file and the place of the mistake, and the
// program waits on the error box rather than ending.
std::string TreeRules() { return ReadFile(MERTSALIN_GAME_RULES); }

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string PatchRules() { return Replaced(TreeRules(), "name = \"Зурмала Онлайн\"", "name = \"Патч\""); }
std::string DamagedRules() { return Replaced(TreeRules(), "divisor = 22", "divisor = 0"); }

const std::string kDataFolderRules = "data/" MERTSALIN_APP_ID "/rules.toml";

// The starts below take the tree's file with a change made to it.
TEST(WithRules, TheFilesDifferFromTheTrees) {
  ASSERT_NE(TreeRules(), "");
  EXPECT_NE(PatchRules(), TreeRules());
  EXPECT_NE(DamagedRules(), TreeRules());
}

struct RulesStart {
  const char* rule;
  std::vector<std::string> args;
  Files files;
  // A pattern of what the one line on standard error says after the test's
  // folder; empty: nothing is told.
  std::string told;
};

void PrintTo(const RulesStart& c, std::ostream* out) { *out << c.rule; }

class WithRules : public testing::TestWithParam<RulesStart> {};

TEST_P(WithRules, TakesOrTellsTheFile) {
  const RulesStart& c = GetParam();
  std::vector<std::string> args{"-platform", "offscreen", "--forget"};
  args.insert(args.end(), c.args.begin(), c.args.end());
  const bool refused = !c.told.empty();
  const Start start = StartProgram(args, c.files, refused);
  EXPECT_FALSE(start.exitStatus.has_value())
      << "ended with status " << *start.exitStatus << ": " << start.err;
  EXPECT_EQ(start.signal, 0) << start.err;
  if (!refused) {
    EXPECT_TRUE(start.forgot) << start.err;
    EXPECT_EQ(start.err, "");
    return;
  }
  // Told before anything else, and waiting on the error box.
  EXPECT_FALSE(start.forgot);
  const auto lines = Lines(start.err);
  ASSERT_EQ(lines.size(), 1u) << start.err;
  const std::regex told("^mertsalin: (.*)" + c.told + "; the built-in rules are used$");
  std::smatch match;
  ASSERT_TRUE(std::regex_match(lines[0], match, told)) << lines[0] << "\ndoes not match " << c.told;
  EXPECT_NE(match[1].str().find("/mertsalin_cli_"), std::string::npos)
      << "does not name the test's file: " << lines[0];
}

INSTANTIATE_TEST_SUITE_P(
    Program, WithRules,
    testing::Values(
        RulesStart{"named", {"--rules", "{home}/patch.toml"}, {{"patch.toml", PatchRules()}}, ""},
        RulesStart{"named_with_equals", {"--rules={home}/patch.toml"}, {{"patch.toml", PatchRules()}}, ""},
        RulesStart{"in_the_data_folder", {}, {{kDataFolderRules, PatchRules()}}, ""},
        RulesStart{"named_before_a_damaged_one_in_the_data_folder",
                   {"--rules", "{home}/patch.toml"},
                   {{"patch.toml", PatchRules()}, {kDataFolderRules, DamagedRules()}},
                   ""},
        RulesStart{
            "named_and_damaged",
            {"--rules", "{home}/patch.toml"},
            {{"patch.toml", DamagedRules()}},
            "/patch\\.toml:[0-9]+:[0-9]+: crystal_rate: divisor must be a whole number from 1 to [0-9]+"},
        RulesStart{"damaged_in_the_data_folder",
                   {},
                   {{kDataFolderRules, DamagedRules()}},
                   "/data/" MERTSALIN_APP_ID "/rules\\.toml:[0-9]+:[0-9]+: crystal_rate: divisor must be .*"},
        RulesStart{"named_and_missing",
                   {"--rules", "{home}/missing.toml"},
                   {},
                   "/missing\\.toml: cannot be read: .+"}),
    [](const auto& info) { return std::string(info.param.rule); });

}  // namespace

namespace {

// The seller's file that a start writes once the start-up question is
// answered; nothing if the program ended, or wrote none before the guard. Qt
// writes it whole under a temporary name, or with no name at all, and then
// links it in: seen as created or moved in.
std::optional<std::string> KeptAfterStart(const std::vector<std::string>& given) {
  TempFolder home;
  if (home.path().empty()) return std::nullopt;
  const auto env = Environment(home.path());
  const std::string folder = home.path() + "/config/" MERTSALIN_APP_ID;
  mkdir(folder.c_str(), 0700);
  const int watch = inotify_init1(IN_CLOEXEC);
  int pipeFds[2];
  if (watch < 0 || inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_CLOSE_WRITE) < 0 ||
      pipe2(pipeFds, O_CLOEXEC) != 0)
    return std::nullopt;
  const pid_t pid = Spawn(given, env, home.path() + "/out.txt", pipeFds[1]);
  close(pipeFds[1]);
  std::optional<std::string> kept;
  // A guard against a program that waits on the question, so that the test
  // fails rather than hangs; a start takes a fraction of a second.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  bool ended = false;
  while (!kept && !ended) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - std::chrono::steady_clock::now())
            .count();
    if (left <= 0) break;
    pollfd fds[2] = {{watch, POLLIN, 0}, {pipeFds[0], POLLIN, 0}};
    if (poll(fds, 2, static_cast<int>(left)) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[0].revents & POLLIN) {
      alignas(inotify_event) char events[4096];
      const ssize_t n = read(watch, events, sizeof events);
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(events + at);
        if (event->len && std::strcmp(event->name, "seller.ini") == 0) {
          std::ifstream file(folder + "/seller.ini");
          kept = std::string(std::istreambuf_iterator<char>(file), {});
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    if (fds[1].revents & (POLLIN | POLLHUP)) {
      char buffer[4096];
      if (read(pipeFds[0], buffer, sizeof buffer) <= 0) ended = true;
    }
  }
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  close(pipeFds[0]);
  close(watch);
  return kept;
}

struct GivenLevel {
  std::vector<std::string> args;
  const char* kept;  // the line of the level in the seller's file
};

void PrintTo(const GivenLevel& c, std::ostream* out) { *out << Named(c.args); }

class WithCharLevel : public testing::TestWithParam<GivenLevel> {};

// A level the question takes starts the window without asking: the seller is
// kept at once, with that level.
TEST_P(WithCharLevel, StartsWithoutTheQuestion) {
  std::vector<std::string> args{"-platform", "offscreen"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const auto kept = KeptAfterStart(args);
  ASSERT_TRUE(kept.has_value()) << "the program kept no seller: it waited on the question or ended";
  EXPECT_NE(kept->find(GetParam().kept), std::string::npos) << *kept;
}

INSTANTIATE_TEST_SUITE_P(Program, WithCharLevel,
                         testing::Values(GivenLevel{{"--char-level", "50"}, "charLevel=50\n"},
                                         GivenLevel{{"--char-level=79", "--on-top"}, "charLevel=79\n"},
                                         GivenLevel{{"--char-level", "80", "--char-level", "4"},
                                                    "charLevel=4\n"}));

}  // namespace
