// Starts a program on the current X display and measures, from the moment it
// is started: the time until its first top-level window (the start-up dialog)
// is mapped, and, after answering that dialog with Enter, the time until the
// next one (the main window) is mapped; then its peak resident memory.
//
//   watch_startup <program> [args...]
// prints one line: dialog_ms window_ms peak_rss_kb

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long PeakRssKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

// Waits for the next top-level window to be mapped; false after the timeout.
bool WaitForMap(Display* display, double timeoutMs, Clock::time_point start, double& at) {
  const int fd = ConnectionNumber(display);
  const double deadline = MsSince(start) + timeoutMs;
  while (MsSince(start) < deadline) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && !event.xmap.override_redirect) {
        at = MsSince(start);
        return true;
      }
    }
    fd_set fds;
    FD_ZERO(&fds);
    FD_SET(fd, &fds);
    timeval tv{0, 1000};
    select(fd + 1, &fds, nullptr, nullptr, &tv);
  }
  return false;
}

void PressEnter(Display* display) {
  const KeyCode enter = XKeysymToKeycode(display, XK_Return);
  XTestFakeKeyEvent(display, enter, True, CurrentTime);
  XTestFakeKeyEvent(display, enter, False, CurrentTime);
  XFlush(display);
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: watch_startup <program> [args...]\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "watch_startup: no X display\n");
    return 1;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, False);

  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    execv(argv[1], argv + 1);
    std::perror("watch_startup: exec");
    _exit(127);
  }

  double dialogMs = -1, windowMs = -1;
  bool ok = WaitForMap(display, 20000, start, dialogMs);
  if (ok) {
    // The dialog takes keys once it has the focus; repeat Enter until the main
    // window appears.
    for (int tries = 0; tries < 400 && windowMs < 0; ++tries) {
      PressEnter(display);
      WaitForMap(display, 25, start, windowMs);
    }
    ok = windowMs >= 0;
  }
  const long peak = PeakRssKb(child);
  kill(child, SIGTERM);
  waitpid(child, nullptr, 0);
  XCloseDisplay(display);
  if (!ok) {
    std::fprintf(stderr, "watch_startup: %s showed no dialog and window in time\n", argv[1]);
    return 1;
  }
  std::printf("%.1f %.1f %ld\n", dialogMs, windowMs, peak);
  return 0;
}
