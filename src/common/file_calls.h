// The one door of the suite's file-changing calls. Every write of bytes, sync, rename and delete
// of a file the suite writes (the data folder, backup/, printout/, a file or device named for
// --out) is made here, and each is first put to the file-call hook: what a test installs to make
// the call fail as a full or broken disk would refuse it, or to end the process there as a kill
// or a power cut would. Nothing outside the tests installs one.
//
// The other calls that change the folder are made here too but never put to the hook: a new
// file created empty, a folder made or removed when empty, and a temporary file of the suite's
// own discarded. None of them can leave a file half-done; the kill check (tests/crash_check.py)
// kills the suite at them as at every other file-changing system call.
//
// The suite's only other writes are streams that are no files of record: the terminal, the
// printer command's pipe, the standard output and the transcript of a scripted run. The test
// of this door (file_calls_test.cpp) fails when a file-changing call is made anywhere else.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string_view>

namespace glucoplan {

enum class FileCall { kWrite, kSync, kRename, kDelete };

// Asked before each counted call: true refuses it (the call is not made and fails, errno EIO).
using FileCallHook = std::function<bool(FileCall)>;
// Puts hook between the suite and its files (an empty one: none); returns the one it replaces.
FileCallHook SetFileCallHook(FileCallHook hook);

// ---- counted calls: each is one call to the hook, however many system calls it takes
// All of bytes at the file position (kWrite).
bool WriteAllBytes(int fd, std::string_view bytes);
// All of bytes at offset, in place (kWrite).
bool WriteAllBytesAt(int fd, std::string_view bytes, off_t offset);
bool SyncToDisk(int fd);  // the file's bytes, or a folder's list of files (kSync)
bool RenameOver(const std::filesystem::path& from, const std::filesystem::path& to);  // kRename
// True when the file is gone, also when it was not there (kDelete).
bool UnlinkFile(const std::filesystem::path& path);

// ---- calls never put to the hook
// A new empty file with the mode exactly (the umask narrows nothing); a link or anything else
// there is never followed (-1, errno EEXIST). The open descriptor, or -1 with errno.
int CreateNewFile(const std::filesystem::path& path, unsigned mode);
// mkdir with the mode exactly, whatever the umask.
bool MakeFolder(const std::filesystem::path& folder, unsigned mode);
bool RemoveEmptyFolder(const std::filesystem::path& folder);
// Removes a temporary file of the suite's own: one a failed change leaves, or a killed run left.
bool DiscardTemporary(const std::filesystem::path& path);

// ---- the fault countdown, a hook for tests
// Counts every counted call; the Nth from now fails as a full or broken disk would refuse it, or
// ends the process there (kill loops) and a test checks that nothing is left half-done.
enum class FaultEffect {
  kFail,        // the call fails
  kEndProcess,  // the process ends at once (_exit with kFaultExitStatus), the call not made
};
inline constexpr int kFaultExitStatus = 86;
// Installs the countdown hook (1: the next counted call) with its count at 0; with 0 it counts
// and refuses nothing.
void SetFileFault(int nth_call, FaultEffect effect = FaultEffect::kFail);
// The counted calls since the countdown was last set.
int CountedFileCalls();

}  // namespace glucoplan
