// SPDX-License-Identifier: GPL-3.0-or-later
#include "launch_pool.h"

#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace kestrane::judge {

namespace {

// Messages on a helper's socket: a request (the program, its arguments, its folder and limits),
// then from the helper 'P' with the solver's pid once it runs, and 'R' with the RunResult.
class Writer {
 public:
  // Copies the value's bytes as they lie in memory. That is enough here, since both ends are forks
  // of one process with the same types and byte order. T must be a plain type without pointers.
  template <typename T>
  void number(T value) {
    m_text.append(reinterpret_cast<const char*>(&value), sizeof value);
  }
  void raw(std::string_view s) { m_text.append(s.data(), s.size()); }
  // The length goes in front, so a text may hold any bytes, NULs included.
  void text(std::string_view s) {
    number<std::uint32_t>(static_cast<std::uint32_t>(s.size()));
    raw(s);
  }
  const std::string& bytes() const { return m_text; }

 private:
  std::string m_text;
};

// Reads values in the order in which Writer wrote them, and throws when a message is too short. It
// keeps a view, so the bytes must outlive it.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : m_bytes(bytes) {}
  template <typename T>
  T number() {
    T value{};
    if (m_at + sizeof value > m_bytes.size()) throw std::runtime_error("short message");
    std::memcpy(&value, m_bytes.data() + m_at, sizeof value);
    m_at += sizeof value;
    return value;
  }
  std::string text() {
    const auto size = number<std::uint32_t>();
    if (m_at + size > m_bytes.size()) throw std::runtime_error("short message");
    std::string s(m_bytes.substr(m_at, size));
    m_at += size;
    return s;
  }

 private:
  std::string_view m_bytes;
  std::size_t m_at = 0;
};

bool sendAll(int fd, const std::string& bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    // send may take just a part, so the loop goes on from there. MSG_NOSIGNAL turns a closed peer
    // into an error that is returned, instead of a SIGPIPE that would end the process.
    const ssize_t n = ::send(fd, bytes.data() + at, bytes.size() - at, MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    at += static_cast<std::size_t>(n);
  }
  return true;
}

bool receiveAll(int fd, char* data, std::size_t size) {
  for (std::size_t at = 0; at < size;) {
    const ssize_t n = ::recv(fd, data + at, size - at, 0);
    if (n < 0 && errno == EINTR) continue;
    // 0 means that the other end is closed. A message cut off in the middle counts as failed, like
    // an error.
    if (n <= 0) return false;
    at += static_cast<std::size_t>(n);
  }
  return true;
}

// A message: its kind and its bytes.
bool sendMessage(int fd, char kind, const std::string& bytes) {
  Writer message;
  message.number(kind);
  message.number<std::uint32_t>(static_cast<std::uint32_t>(bytes.size()));
  message.raw(bytes);
  return sendAll(fd, message.bytes());
}

std::optional<std::pair<char, std::string>> receiveMessage(int fd) {
  // Five bytes, the kind and then the size. They are added up rather than taken from a struct,
  // where padding would put the size elsewhere than sendMessage does.
  char head[sizeof(char) + sizeof(std::uint32_t)];
  if (!receiveAll(fd, head, sizeof head)) return std::nullopt;
  std::uint32_t size;
  std::memcpy(&size, head + 1, sizeof size);
  std::string bytes(size, '\0');
  if (!receiveAll(fd, bytes.data(), size)) return std::nullopt;
  return std::pair{head[0], std::move(bytes)};
}

std::string resultBytes(const RunResult& r) {
  Writer w;
  // The order and the types must match resultOf, because the bytes carry no names. The flags
  // travel as single characters.
  w.number<char>(r.started), w.text(r.startError), w.number<char>(r.exited);
  w.number(r.exitStatus), w.number(r.signal), w.number<char>(r.timedOut);
  w.number(r.seconds), w.number(r.peakKb), w.text(r.output);
  return w.bytes();
}

RunResult resultOf(std::string_view bytes) {
  Reader r(bytes);
  RunResult out;
  out.started = r.number<char>(), out.startError = r.text(), out.exited = r.number<char>();
  out.exitStatus = r.number<int>(), out.signal = r.number<int>(), out.timedOut = r.number<char>();
  out.seconds = r.number<double>(), out.peakKb = r.number<long>(), out.output = r.text();
  return out;
}

// The helper: runs each request and answers, until the judge closes its end. The terminal's
// Ctrl-C is the judge's to handle (it ends the solvers' groups), so the helper blocks it.
[[noreturn]] void serve(int socket) {
  sigset_t stop;
  sigemptyset(&stop);
  for (int s : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stop, s);
  ::sigprocmask(SIG_BLOCK, &stop, nullptr);
  // No exception may leave this function: the stack above it is a copy of the judge's. _exit
  // likewise skips the judge's exit handlers and does not flush its copied output buffers.
  try {
    while (auto request = receiveMessage(socket)) {
      Reader r(request->second);
      const std::string program = r.text();
      std::vector<std::string> args(r.number<std::uint32_t>());
      for (std::string& a : args) a = r.text();
      const std::string folder = r.text();
      RunLimits limits;
      limits.seconds = r.number<double>();
      limits.memoryBytes = r.number<std::uint64_t>();
      // No groups are passed, because a helper's copy of them would be unknown to the judge. The
      // pid is sent instead as soon as the solver runs, and LaunchPool::run registers it there.
      const RunResult result = runProgram(program, args, folder, limits, nullptr, [&](pid_t pid) {
        Writer w;
        w.number(pid);
        sendMessage(socket, 'P', w.bytes());
      });
      if (!sendMessage(socket, 'R', resultBytes(result))) break;
    }
  } catch (...) {
    ::_exit(1);
  }
  ::_exit(0);
}

}  // namespace

LaunchPool::LaunchPool(unsigned count) {
  for (unsigned i = 0; i < count; ++i) {
    int ends[2];
    // Fewer helpers than asked for are accepted, even none, in which case run() starts the
    // programs directly. SOCK_CLOEXEC keeps the socket out of the solvers.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) break;
    const pid_t pid = ::fork();
    // The child has copies of the judge's ends for all earlier helpers. Left open, they would keep
    // those helpers waiting for requests after the judge closed its own, and the destructor would
    // wait with them.
    if (pid == 0) {
      // Only its own end stays open, so that each helper sees the end of its socket.
      for (const Helper& h : m_all) ::close(h.socket);
      ::close(ends[0]);
      serve(ends[1]);
    }
    ::close(ends[1]);
    if (pid < 0) {
      ::close(ends[0]);
      break;
    }
    m_all.push_back({ends[0], pid});
  }
  m_free = m_all;
  m_live = m_all.size();
}

LaunchPool::~LaunchPool() {
  // Closing comes first, since that is what ends the helpers' loops. Failed helpers are still in
  // m_all and are collected here too.
  for (const Helper& h : m_all) ::close(h.socket);
  for (const Helper& h : m_all)
    while (::waitpid(h.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

LaunchPool::Helper LaunchPool::take() {
  std::unique_lock lock(m_mutex);
  m_freed.wait(lock, [&] { return !m_free.empty() || m_live == 0; });
  // No helper is left alive. The default Helper, with socket -1, tells run() to do the work
  // itself.
  if (m_free.empty()) return {};
  const Helper h = m_free.back();
  m_free.pop_back();
  return h;
}

void LaunchPool::giveBack(Helper helper) {
  {
    std::lock_guard lock(m_mutex);
    m_free.push_back(helper);
  }
  m_freed.notify_one();
}

void LaunchPool::lose() {
  {
    std::lock_guard lock(m_mutex);
    --m_live;
  }
  // Wakes all the waiting threads: if this was the last helper, none will be given back, and each
  // of them has to go on without one.
  m_freed.notify_all();
}

RunResult LaunchPool::run(const std::string& program, const std::vector<std::string>& args,
                          const std::filesystem::path& folder, const RunLimits& limits,
                          ProcessGroups* groups) {
  const Helper helper = take();
  if (helper.socket < 0) return runProgram(program, args, folder, limits, groups);
  Writer w;
  w.text(program);
  w.number<std::uint32_t>(static_cast<std::uint32_t>(args.size()));
  for (const std::string& a : args) w.text(a);
  w.text(folder.string());
  w.number(limits.seconds);
  w.number<std::uint64_t>(limits.memoryBytes);
  pid_t solver = -1;
  // The exchange is one request, then 'P' if the solver started, then 'R'. A failed send or the
  // end of the socket leads past the loop to the direct run.
  if (sendMessage(helper.socket, 'Q', w.bytes())) {
    while (auto message = receiveMessage(helper.socket)) {
      if (message->first == 'P') {
        solver = Reader(message->second).number<pid_t>();
        // If the group is not accepted, the solver is ended at once; the negative pid addresses
        // its whole process group. The loop still waits for 'R', so that the helper is ready for
        // the next request.
        if (groups && !groups->add(solver)) ::kill(-solver, SIGKILL);
        continue;
      }
      if (groups && solver > 0) groups->remove(solver);
      // The answer has been received in full, so the helper can serve another thread while this
      // one decodes it.
      giveBack(helper);
      return resultOf(message->second);
    }
  }
  // The helper is gone (it is not given back): what it started is ended, and the program is
  // run directly instead.
  if (solver > 0) {
    ::kill(-solver, SIGKILL);
    if (groups) groups->remove(solver);
  }
  // Lowers the count before the direct run, so that waiting threads need not wait for that run to
  // end.
  lose();
  return runProgram(program, args, folder, limits, groups);
}

}  // namespace kestrane::judge
