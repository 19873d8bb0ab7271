// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program under the X display of $DISPLAY and prints the milliseconds from its start
// to the first paint of its top-level window: the moment the centre of the window that it maps
// first shows something other than the black root behind it (run Xvfb with -br). Then waits
// `settle` seconds and prints the program's resident memory (kB) and, over `idle` seconds
// more, how often its threads were switched to (voluntary and involuntary context switches),
// and ends it. Usage: first_paint SETTLE IDLE PROGRAM [ARGS...]
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

long StatusField(const std::string& file, const std::string& field) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + field.size());
  return 0;
}

long ContextSwitches(pid_t pid) {
  long n = 0;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task")) {
    const std::string status = task.path() / "status";
    n += StatusField(status, "voluntary_ctxt_switches:") +
         StatusField(status, "nonvoluntary_ctxt_switches:");
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4)
    return std::fprintf(stderr, "usage: first_paint SETTLE IDLE PROGRAM [ARGS...]\n"), 2;
  const double settle = std::atof(argv[1]), idle = std::atof(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) return std::fprintf(stderr, "first_paint: no display\n"), 2;
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, False);
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[3], argv + 3);
    _exit(127);
  }
  // Its window: the first top-level one mapped that names it as its owner.
  const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", False);
  auto ownedByChild = [&](Window w) {
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* data = nullptr;
    bool owned = false;
    if (XGetWindowProperty(display, w, pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items,
                           &left, &data) == Success &&
        data && items == 1 && format == 32)
      owned = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pid;
    if (data) XFree(data);
    return owned;
  };
  // A program that ends before it paints (it failed, or could not be started) is said.
  auto ended = [&] {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) != pid) return false;
    std::fprintf(stderr, "first_paint: %s ended (status %d) before it painted\n", argv[3], status);
    return true;
  };
  Window window = 0;
  while (!window) {
    if (!XPending(display)) {
      if (ended()) return 1;
      pollfd x{ConnectionNumber(display), POLLIN, 0};
      poll(&x, 1, 10);
      continue;
    }
    XEvent e;
    XNextEvent(display, &e);
    if (e.type == MapNotify && e.xmap.event == root && ownedByChild(e.xmap.window))
      window = e.xmap.window;
  }
  XWindowAttributes a;
  for (;;) {
    if (ended()) return 1;
    if (XGetWindowAttributes(display, window, &a) && a.width > 2 && a.height > 2) {
      XImage* image =
          XGetImage(display, window, a.width / 2, a.height / 2, 1, 1, AllPlanes, ZPixmap);
      const bool painted = image && XGetPixel(image, 0, 0) != 0;
      if (image) XDestroyImage(image);
      if (painted) break;
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::this_thread::sleep_for(std::chrono::duration<double>(settle));
  const long rss = StatusField("/proc/" + std::to_string(pid) + "/status", "VmRSS:");
  const long before = ContextSwitches(pid);
  std::this_thread::sleep_for(std::chrono::duration<double>(idle));
  const long wakeups = ContextSwitches(pid) - before;
  std::printf("%.1f %ld %ld\n", ms, rss, wakeups);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  XCloseDisplay(display);
  return 0;
}
