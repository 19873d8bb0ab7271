#include "text_file.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <optional>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "input_error.h"

namespace kestrane::solver {

namespace {

std::string reason(int error) { return std::strerror(error); }

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        std::swap(m_fd, other.m_fd);
        return *this;
    }
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

bool writeAll(int fd, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The temporary file beside `path` of one process: NAME.tmp.PID.ATTEMPT.
std::filesystem::path temporaryPath(const std::filesystem::path& path, long pid, int attempt)
{
    std::filesystem::path temp = path;
    temp += ".tmp." + std::to_string(pid) + "." + std::to_string(attempt);
    return temp;
}

// The process id in a temporary file name of `name`, if it is one.
std::optional<long> temporaryOwner(const std::string& candidate, const std::string& name)
{
    const std::string prefix = name + ".tmp.";
    if (candidate.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const std::string rest = candidate.substr(prefix.size());
    const std::size_t dot = rest.find('.');
    auto digitsOnly = [](std::string_view s) {
        return !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dot == std::string::npos || !digitsOnly(std::string_view(rest).substr(0, dot)) ||
        !digitsOnly(std::string_view(rest).substr(dot + 1)))
        return std::nullopt;
    return std::stol(rest.substr(0, dot));
}

}  // namespace

void removeFile(const std::filesystem::path& path)
{
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw std::runtime_error(path.filename().string() + ": the earlier file cannot be removed (" + reason(errno) +
                                 ")");
}

void removeStaleTemporaries(const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    std::error_code error;
    const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const auto owner = temporaryOwner(it->path().filename().string(), name);
        if (owner && *owner != ::getpid() && ::kill(static_cast<pid_t>(*owner), 0) != 0 && errno == ESRCH)
            ::unlink(it->path().c_str());
    }
}

std::string readTextFile(const std::filesystem::path& path, const std::string& displayName)
{
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        throw InputError(displayName, 0, "cannot be opened (" + reason(errno) + ")");
    std::string text;
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw InputError(displayName, 0, "cannot be read (" + reason(errno) + ")");
        if (n == 0)
            break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view content)
{
    const std::string name = path.filename().string();
    std::filesystem::path temp;
    FileDescriptor fd(-1);
    // A name left over by a process that died with our number is passed over.
    for (int attempt = 0; attempt < 100 && fd.get() < 0; ++attempt) {
        temp = temporaryPath(path, ::getpid(), attempt);
        fd = FileDescriptor(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
        if (fd.get() < 0 && errno != EEXIST)
            break;
    }
    if (fd.get() < 0) {
        const int error = errno;
        throw std::runtime_error(name + ": cannot create " + temp.filename().string() + " (" + reason(error) + ")");
    }
    const bool written = writeAll(fd.get(), content);
    const int writeError = errno;
    const bool closed = ::close(fd.release()) == 0;
    if (!written || !closed) {
        ::unlink(temp.c_str());
        throw std::runtime_error(name + ": cannot be written (" + reason(written ? errno : writeError) + ")");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw std::runtime_error(name + ": cannot be replaced (" + reason(error) + ")");
    }
}

}  // namespace kestrane::solver
