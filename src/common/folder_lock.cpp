/*
 * Opens the folder and puts a non-blocking flock on that descriptor, shared for a reader and
 * exclusive for a writer, so that a busy folder is reported at once instead of waited for. The
 * constructor settles the state for the object's whole life; Problem only puts it into words, and
 * closing the descriptor in the destructor gives the lock up.
 */
#include "common/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace glucoplan {

FolderLock::FolderLock(const std::filesystem::path& dir, Mode mode) {
  fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  if (mode == Mode::kReader) {
    state_ = ::flock(fd_, LOCK_SH | LOCK_NB) == 0 ? State::kLocked : State::kHeldByAnother;
    return;
  }
  // A folder the suite cannot write is said to be so, before anyone is told it is busy.
  if (::faccessat(fd_, ".", W_OK, AT_EACCESS) != 0) {
    struct stat info {};
    // errno still holds faccessat's reason and is tested before fstat can overwrite it; a
    // read-only disk gives kReadOnly whoever owns the folder.
    const bool foreign = errno != EROFS && ::fstat(fd_, &info) == 0 && info.st_uid != ::geteuid();
    state_ = foreign ? State::kForeign : State::kReadOnly;
    return;
  }
  state_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0 ? State::kLocked : State::kHeldByAnother;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

std::string FolderLock::Problem(const std::string& shown_dir) const {
  switch (state_) {
    case State::kLocked: return "";
    case State::kHeldByAnother: return "another Glucoplan is already running on the data folder " + shown_dir;
    case State::kReadOnly: return "the data folder " + shown_dir + " is read-only; Glucoplan needs to write there";
    case State::kForeign: return "the data folder " + shown_dir + " belongs to another user and cannot be written";
    case State::kUnusable: break;
  }
  return "the data folder " + shown_dir + " cannot be opened";
}

}  // namespace glucoplan
