#include "common/output_path.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <string>
#include <system_error>

#include <fmt/format.h>

#include "common/file_calls.h"

namespace glucoplan {

namespace {

// What resolved (absolute, links followed) is of the data folder when it is one of its own
// files, as the message names it: "file PATDAT1", "kept copy backup/PATDAT1.20260105-101500",
// "folder printout/"; empty when it is none of them.
std::string OwnFileOfDataFolder(const DataDir& dir, const std::filesystem::path& resolved) {
  std::error_code error;
  const auto folder = std::filesystem::weakly_canonical(std::filesystem::absolute(dir.root(), error), error);
  if (error) return "";
  const auto relative = resolved.lexically_relative(folder);
  if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".") return "";
  const std::string first = relative.begin()->string();
  const bool alone = std::distance(relative.begin(), relative.end()) == 1;
  for (const auto& own_folder : {dir.BackupDir(), dir.PrintoutDir()}) {
    if (first == own_folder.filename() && alone) return "folder " + first + "/";
  }
  if (first == dir.BackupDir().filename()) return "kept copy " + relative.string();
  if (!alone) return "";  // under printout/ or a folder of the user's
  std::string_view name = first;
  if (name.ends_with(".tmp")) name.remove_suffix(4);  // removed by the next start
  return IsSuiteFile(name) ? "file " + first : "";
}

Status WriteThrough(const std::filesystem::path& path, std::string_view bytes) {
  // A reader that went away makes the write fail (and the run say so) instead of ending the run.
  std::signal(SIGPIPE, SIG_IGN);
  const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);  // never created, never truncated
  const auto failed = [&](int code) {
    return FileProblem{fmt::format("{} could not be written ({})", path.string(),
                                   std::error_code(code, std::generic_category()).message())};
  };
  if (fd < 0) return failed(errno);
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !(S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode))) {
    ::close(fd);
    return failed(EINVAL);  // no longer the device it was when checked
  }
  errno = 0;
  const bool written = WriteAllBytes(fd, bytes);
  const int code = errno != 0 ? errno : EIO;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) return failed(written ? errno : code);
  return Status::Ok();
}

}  // namespace

Expected<OutputTarget> CheckOutputPath(const DataDir& dir, std::string_view named) {
  if (named == "-") return OutputTarget{OutputWay::kStandardOutput, {}};
  if (named.empty()) return FileProblem{"the file name is empty"};
  const std::filesystem::path path(named);
  std::error_code error;
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return FileProblem{fmt::format("{} is a folder; name a file to write", named)};
    if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) return OutputTarget{OutputWay::kWriteThrough, path};
    if (!S_ISREG(info.st_mode)) {
      return FileProblem{
          fmt::format("{} is neither a file, a character device nor a FIFO; name a file to write", named)};
    }
  }
  // A file there, or none yet (a link to nothing is replaced itself): the path it resolves to.
  std::filesystem::path resolved = std::filesystem::weakly_canonical(std::filesystem::absolute(path, error), error);
  if (error) resolved = path;
  if (const std::string own = OwnFileOfDataFolder(dir, resolved); !own.empty()) {
    return FileProblem{fmt::format("{} is the data folder's own {}; name another file", named, own)};
  }
  return OutputTarget{OutputWay::kReplace, resolved};
}

Status WriteOutput(const OutputTarget& target, std::string_view bytes, std::ostream& standard_output,
                   Durability durability) {
  switch (target.way) {
    case OutputWay::kStandardOutput:
      standard_output.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      standard_output.flush();
      if (!standard_output) return FileProblem{"the standard output could not be written"};
      return Status::Ok();
    case OutputWay::kWriteThrough: return WriteThrough(target.path, bytes);
    case OutputWay::kReplace: break;
  }
  return ReplaceFileAtomically(target.path, bytes, {.durability = durability});
}

Status MakeStreamedOutputFile(const OutputTarget& target) {
  if (target.way != OutputWay::kReplace) return Status::Ok();
  const int fd = CreateNewFile(target.path, 0600);
  if (fd < 0) return errno == EEXIST ? Status::Ok() : Status(UnwritableFile(target.path));
  ::close(fd);
  return Status::Ok();
}

Status WriteOutputFile(const DataDir& dir, std::string_view named, std::string_view bytes,
                       std::ostream& standard_output, Durability durability) {
  const auto target = CheckOutputPath(dir, named);
  if (!target) return target.problem();
  return WriteOutput(*target, bytes, standard_output, durability);
}

}  // namespace glucoplan
