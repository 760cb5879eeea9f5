// The lock that lets one Glucoplan at a time work on a data folder: held for as long as the
// object lives, released by the system when the process ends however it ends.
#pragma once

#include <filesystem>

namespace glucoplan {

class FolderLock {
 public:
  explicit FolderLock(const std::filesystem::path& dir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool locked() const { return locked_; }

 private:
  int fd_ = -1;
  bool locked_ = false;
};

}  // namespace glucoplan
