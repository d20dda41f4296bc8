#include "engine/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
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

}  // namespace engine
