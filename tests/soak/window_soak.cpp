// A soak of the real window: thousands of random clicks, double clicks, wheel
// turns, keys, pastes, lists and menus, with every number dialog answered by
// random text or cancelled, and the window checked against a fresh model
// evaluation after every event. A run is fixed by its seed; a failure prints
// the seed and the shortest event list that still fails, found by halving.
//
//   window_soak [--events N] [--seed S] [--warmup W] [--memory-limit-kb K] [--trace T]
//
// Memory: resident memory (under AddressSanitizer, the live heap, since its
// quarantine holds freed memory on purpose) is read after W warm-up events and
// at the end; with a limit, a growth above it fails the run.

#include <QApplication>
#include <QDesktopServices>
#include <QTextStream>
#include <cstddef>
#include <fstream>
#include <optional>
#include <string>
#include <malloc.h>
#include <unistd.h>

#include "soak_events.h"
#include "soak_window.h"

#if defined(__SANITIZE_ADDRESS__)
#define SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SOAK_ASAN 1
#endif
#endif
#ifdef SOAK_ASAN
// AddressSanitizer's own count of the bytes allocated and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

struct Options {
  std::size_t events = 10000;
  std::uint64_t seed = 1;
  std::size_t warmup = 0;  // 0: a tenth of the events
  long memoryLimitKb = 0;  // 0: report only
  std::size_t trace = 0;   // print the memory every so many events; 0: never
};

std::optional<Options> Parse(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const unsigned long long v = std::stoull(argv[i + 1]);
    if (name == "--events")
      o.events = v;
    else if (name == "--seed")
      o.seed = v;
    else if (name == "--warmup")
      o.warmup = v;
    else if (name == "--memory-limit-kb")
      o.memoryLimitKb = static_cast<long>(v);
    else if (name == "--trace")
      o.trace = v;
    else
      return std::nullopt;
  }
  if (argc % 2 == 0) return std::nullopt;
  if (o.warmup == 0) o.warmup = o.events / 10;
  return o;
}

// Bytes in use: the live heap under AddressSanitizer, resident memory otherwise.
long MemoryBytes() {
#ifdef SOAK_ASAN
  return static_cast<long>(__sanitizer_get_current_allocated_bytes());
#else
  std::ifstream statm("/proc/self/statm");
  long size = 0, resident = 0;
  statm >> size >> resident;
  return resident * sysconf(_SC_PAGESIZE);
#endif
}

struct Failure {
  std::size_t index;  // the event after which the check failed
  QString what;
};

// Plays the events on a new window and checks it after each.
std::optional<Failure> Replay(const soak::Script& script) {
  soak::SoakWindow window(script.startAnswer);
  if (QString what = window.Check(); !what.isEmpty())
    return Failure{0, QStringLiteral("at start-up: ") + what};
  for (std::size_t i = 0; i < script.events.size(); ++i) {
    window.Play(script.events[i]);
    if (QString what = window.Check(); !what.isEmpty()) return Failure{i, what};
  }
  return std::nullopt;
}

// The shortest list that still fails, by dropping halves, then quarters, and
// so on, of what is left, for as long as the rest still fails.
soak::Script Shrink(soak::Script failing) {
  for (std::size_t chunk = failing.events.size() / 2; chunk >= 1; chunk /= 2) {
    for (std::size_t start = 0; start < failing.events.size();) {
      soak::Script candidate = failing;
      const auto from = candidate.events.begin() + static_cast<std::ptrdiff_t>(start);
      candidate.events.erase(
          from, from + static_cast<std::ptrdiff_t>(std::min(chunk, candidate.events.size() - start)));
      if (const auto f = Replay(candidate)) {
        candidate.events.resize(f->index + 1);
        failing = candidate;
      } else {
        start += chunk;
      }
    }
  }
  return failing;
}

// The offscreen platform warns on every popup that it cannot raise it or grab
// the keyboard; those are counted, not printed.
long quietWarnings = 0;
QtMessageHandler defaultHandler = nullptr;

void Messages(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support"))) {
    ++quietWarnings;
    return;
  }
  defaultHandler(type, context, text);
}

}  // namespace

int main(int argc, char** argv) {
  defaultHandler = qInstallMessageHandler(Messages);
  QApplication app(argc, argv);
  const auto options = Parse(argc, argv);
  QTextStream out(stdout);
  if (!options) {
    out << "usage: window_soak [--events N] [--seed S] [--warmup W] [--memory-limit-kb K] [--trace T]\n";
    return 2;
  }
  soak::LinkCatcher links;
  QDesktopServices::setUrlHandler(QStringLiteral("https"), &links, "open");
  QDesktopServices::setUrlHandler(QStringLiteral("http"), &links, "open");

  out << "window_soak: seed " << options->seed << ", " << options->events << " events\n";
  out.flush();

  soak::Script script;
  std::optional<Failure> failure;
  long before = 0, after = 0;
  long dialogs = 0, errors = 0, popups = 0;
  {
    soak::SoakWindow window(QStringLiteral("4"));
    const auto spots = window.Spots();
    const QSize size = window.Size();
    script = soak::MakeScript(options->seed, options->events, spots, size);
  }
  {
    soak::SoakWindow window(script.startAnswer);
    if (QString what = window.Check(); !what.isEmpty())
      failure = Failure{0, QStringLiteral("at start-up: ") + what};
    for (std::size_t i = 0; i < script.events.size() && !failure; ++i) {
      if (i == options->warmup) before = MemoryBytes();
      if (options->trace && i % options->trace == 0)
        out << "after " << i << " events: " << MemoryBytes() / 1024 << " KB\n" << Qt::flush;
      window.Play(script.events[i]);
      if (QString what = window.Check(); !what.isEmpty()) failure = Failure{i, what};
    }
    after = MemoryBytes();
    dialogs = window.Prompts().dialogs;
    errors = window.Prompts().errors;
    popups = window.popupsClosed;
  }

  if (failure) {
    out << "FAULT after event " << failure->index << " of seed " << options->seed << ": " << failure->what
        << "\n";
    soak::Script failing = script;
    failing.events.resize(failure->index + 1);
    out << "shrinking " << failing.events.size() << " events...\n";
    out.flush();
    const soak::Script shortest = Shrink(failing);
    const auto again = Replay(shortest);
    out << "shortest failing list (" << shortest.events.size() << " events, start-up answer \""
        << shortest.startAnswer << "\"):\n";
    for (std::size_t i = 0; i < shortest.events.size(); ++i)
      out << "  " << i << ": " << soak::Describe(shortest.events[i]) << "\n";
    if (again) out << "fails with: " << again->what << "\n";
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    return 1;
  }

  QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
  QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
  const long growth = after - before;
  out << "0 faults in " << script.events.size() << " events; " << dialogs << " dialogs answered (" << errors
      << " error boxes), " << popups << " lists and menus closed, " << links.opened << " links caught\n";
#ifdef SOAK_ASAN
  out << "live heap ";
#else
  out << "resident memory ";
#endif
  out << "after " << options->warmup << " warm-up events: " << before / 1024
      << " KB; at the end: " << after / 1024 << " KB; growth " << growth / 1024 << " KB\n";
#ifndef SOAK_ASAN
  out << "heap in use at the end: " << static_cast<long>(mallinfo2().uordblks) / 1024 << " KB\n";
#endif
  if (options->memoryLimitKb > 0 && growth > options->memoryLimitKb * 1024) {
    out << "memory grew by more than " << options->memoryLimitKb << " KB\n";
    return 1;
  }
  return 0;
}
