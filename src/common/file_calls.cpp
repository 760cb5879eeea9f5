/*
 * Wraps the system calls that change files, so that tests can make a chosen one fail. The counted
 * calls first ask one process-wide hook and, when refused, return failure without touching the
 * file; the remaining calls go straight to the system. The fault countdown is itself such a hook,
 * so setting it replaces whatever hook was installed before.
 */
#include "common/file_calls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace glucoplan {

namespace {

FileCallHook& Hook() {
  static FileCallHook hook;
  return hook;
}

// True when the hook lets the call be made.
bool Allowed(FileCall call) {
  const FileCallHook& hook = Hook();
  // The hook answers true to refuse, the reverse of this function's result.
  if (!hook || !hook(call)) return true;
  errno = EIO;
  return false;
}

}  // namespace

// Handing back the old hook lets a caller restore it afterwards.
FileCallHook SetFileCallHook(FileCallHook hook) { return std::exchange(Hook(), std::move(hook)); }

bool WriteAllBytes(int fd, std::string_view bytes) {
  if (!Allowed(FileCall::kWrite)) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    // A signal came before anything was written, so the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    // A write may take just part of the bytes; the loop goes on with the rest. After a failure the
    // part already written stays in the file.
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool WriteAllBytesAt(int fd, std::string_view bytes, off_t offset) {
  if (!Allowed(FileCall::kWrite)) return false;
  while (!bytes.empty()) {
    const ssize_t n = ::pwrite(fd, bytes.data(), bytes.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
    // pwrite does not move the file position, so the offset must advance with the bytes.
    offset += static_cast<off_t>(n);
  }
  return true;
}

bool SyncToDisk(int fd) { return Allowed(FileCall::kSync) && ::fsync(fd) == 0; }

bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to) {
  return Allowed(FileCall::kRename) && ::rename(from.c_str(), to.c_str()) == 0;
}

bool UnlinkFile(const std::filesystem::path& path) {
  // A refused call stops at the first test, so a leftover ENOENT cannot turn it into success.
  return Allowed(FileCall::kDelete) && (::unlink(path.c_str()) == 0 || errno == ENOENT);
}

int CreateNewFile(const std::filesystem::path& path, unsigned mode) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
  // The umask may have narrowed the mode given to open, so fchmod sets it again.
  if (fd < 0 || ::fchmod(fd, mode) == 0) return fd;
  // Kept because close and unlink may overwrite errno.
  const int code = errno;
  ::close(fd);
  ::unlink(path.c_str());
  errno = code;
  return -1;
}

bool MakeFolder(const std::filesystem::path& folder, unsigned mode) {
  if (::mkdir(folder.c_str(), mode) != 0) return false;
  (void)::chmod(folder.c_str(), mode);
  return true;
}

bool RemoveEmptyFolder(const std::filesystem::path& folder) { return ::rmdir(folder.c_str()) == 0; }

// Unlike UnlinkFile, a file that is already missing gives false.
bool DiscardTemporary(const std::filesystem::path& path) { return ::unlink(path.c_str()) == 0; }

namespace {

struct Countdown {
  int countdown = 0;  // 0: refuses nothing
  FaultEffect effect = FaultEffect::kFail;
  int calls = 0;
};

Countdown& TheCountdown() {
  static Countdown countdown;
  return countdown;
}

}  // namespace

void SetFileFault(int nth_call, FaultEffect effect) {
  TheCountdown() = {nth_call, effect, 0};
  SetFileCallHook([](FileCall) {
    Countdown& fault = TheCountdown();
    ++fault.calls;
    // With 3, two calls pass and the third is refused; the countdown then rests at 0 and later
    // calls pass.
    if (fault.countdown == 0 || --fault.countdown != 0) return false;
    // _exit runs no destructors or exit handlers and flushes no streams, much as a kill would.
    if (fault.effect == FaultEffect::kEndProcess) ::_exit(kFaultExitStatus);
    return true;
  });
}

int CountedFileCalls() { return TheCountdown().calls; }

}  // namespace glucoplan
