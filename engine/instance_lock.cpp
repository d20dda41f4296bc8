#include "engine/instance_lock.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

InstanceLock::InstanceLock(const std::filesystem::path& file) {
  fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) {
    problem_ = std::strerror(errno);
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::kHeld;
    return;
  }
  const int error = errno;
  if (error == EWOULDBLOCK) {
    outcome_ = Outcome::kTaken;
  } else {
    problem_ = std::strerror(error);
  }
  ::close(fd_);
  fd_ = -1;
}

InstanceLock::~InstanceLock() {
  // Closing the file drops the lock; the empty file stays for the next start.
  if (fd_ >= 0) ::close(fd_);
}

std::filesystem::path ShowRequests::PipeFor(const std::filesystem::path& lockFile) {
  std::filesystem::path pipe = lockFile;
  pipe += ".show";
  return pipe;
}

ShowRequests::ShowRequests(const std::filesystem::path& lockFile, std::function<void()> onRequest)
    : onRequest_(std::move(onRequest)) {
  const std::filesystem::path path = PipeFor(lockFile);
  struct stat info {};
  // Something else by that name (left by hand, say) gives way to the pipe.
  if (::lstat(path.c_str(), &info) == 0 && !S_ISFIFO(info.st_mode)) ::unlink(path.c_str());
  if (::mkfifo(path.c_str(), 0600) != 0 && errno != EEXIST) {
    problem_ = std::strerror(errno);
    return;
  }
  // Opened for writing too, so that the pipe never reads as closed between two requests.
  pipe_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
  if (pipe_ < 0 || ::pipe2(stop_, O_CLOEXEC) != 0) {
    problem_ = std::strerror(errno);
    return;
  }
  watcher_ = std::thread([this] { Watch(); });
}

ShowRequests::~ShowRequests() {
  if (watcher_.joinable()) {
    const char stop = 's';
    (void)!::write(stop_[1], &stop, 1);
    watcher_.join();
  }
  for (const int fd : {pipe_, stop_[0], stop_[1]}) {
    if (fd >= 0) ::close(fd);
  }
}

void ShowRequests::Watch() {
  for (;;) {
    pollfd watched[2] = {{pipe_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (::poll(watched, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (watched[1].revents != 0) return;
    if ((watched[0].revents & POLLIN) == 0) continue;
    // Several starts in a row ask once between them.
    char bytes[64];
    while (::read(pipe_, bytes, sizeof bytes) > 0) {
    }
    onRequest_();
  }
}

bool AskToShow(const std::filesystem::path& lockFile) {
  const std::filesystem::path path = ShowRequests::PipeFor(lockFile);
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISFIFO(info.st_mode)) return false;
  // Without a reader (the holder ended, or is an older game) the open fails at once.
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const char request = '!';
  const bool sent = ::write(fd, &request, 1) == 1;
  ::close(fd);
  return sent;
}

}  // namespace engine
