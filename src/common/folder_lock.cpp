#include "common/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace glucoplan {

FolderLock::FolderLock(const std::filesystem::path& dir) {
  fd_ = ::open((dir / "glucoplan.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  locked_ = fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace glucoplan
