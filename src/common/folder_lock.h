// The lock that lets one Glucoplan at a time work on a data folder: an advisory lock on the
// folder itself (no lock file that could be deleted under a running suite), held for as long as
// the object lives and released by the system when the process ends however it ends.
#pragma once

#include <filesystem>
#include <string>

namespace glucoplan {

class FolderLock {
 public:
  enum class State {
    kLocked,
    kHeldByAnother,  // another Glucoplan is running on the folder
    kReadOnly,       // the folder (or its disk) cannot be written by this user
    kForeign,        // the folder belongs to another user and cannot be written
    kUnusable,       // the folder cannot be opened
  };

  // A writer holds the folder alone; readers (views that never write there) share it with each
  // other but not with a writer, and need no right to write.
  enum class Mode { kWriter, kReader };

  explicit FolderLock(const std::filesystem::path& dir, Mode mode = Mode::kWriter);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool locked() const { return state_ == State::kLocked; }
  State state() const { return state_; }
  // Why the folder is not locked, as a sentence naming it; empty when it is.
  std::string Problem(const std::string& shown_dir) const;

 private:
  int fd_ = -1;
  State state_ = State::kUnusable;
};

}  // namespace glucoplan
