#include "common/data_dir.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include <fmt/format.h>

namespace glucoplan {

DataDir::DataDir(std::filesystem::path root, std::filesystem::path shipped_stock)
    : root_(std::move(root)), shipped_stock_(std::move(shipped_stock)) {}

std::string DataDir::PatientDataName(int patient_number) { return fmt::format("PATDAT{}", patient_number); }

std::string DataDir::PrescriptionName(int patient_number, int stock_number) {
  return stock_number != 0 ? fmt::format("PARAMS-{}", stock_number) : fmt::format("PARAM{}", patient_number);
}

std::string DataDir::FreeTextName(int patient_number, int stock_number) {
  return stock_number != 0 ? fmt::format("FREES{}", stock_number) : fmt::format("FREEP{}", patient_number);
}

FileProblem MissingFile(const std::filesystem::path& path) {
  return {fmt::format("The file {} is missing.", path.filename().string())};
}

FileProblem DamagedFile(const std::filesystem::path& path, std::string_view what) {
  return {fmt::format("The file {} is damaged ({}).", path.filename().string(), what)};
}

FileProblem UnwritableFile(const std::filesystem::path& path) {
  return {fmt::format("The file {} could not be written.", path.filename().string())};
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(path, error);
}

Expected<std::string> ReadWholeFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return MissingFile(path);
    return FileProblem{fmt::format("The file {} could not be read.", path.filename().string())};
  }
  std::string content;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return FileProblem{fmt::format("The file {} could not be read.", path.filename().string())};
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return content;
}

namespace {

struct FileFault {
  int countdown = 0;  // 0: disarmed
  FaultEffect effect = FaultEffect::kFail;
  int calls = 0;
};

FileFault& Fault() {
  static FileFault fault;
  return fault;
}

}  // namespace

void SetFileFault(int nth_call, FaultEffect effect) { Fault() = {nth_call, effect, 0}; }

int CountedFileCalls() { return Fault().calls; }

bool FileCallFails(FileCall /*call*/) {
  FileFault& fault = Fault();
  ++fault.calls;
  if (fault.countdown == 0 || --fault.countdown != 0) return false;
  return fault.effect == FaultEffect::kFail;
}

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// The bytes into a temporary file in the same folder (flushed to the disk when synced), then
// renamed over path.
Status WriteThenRename(const std::filesystem::path& path, std::string_view bytes, bool synced) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return UnwritableFile(path);
  const bool written = !FileCallFails(FileCall::kWrite) && WriteAll(fd, bytes) && (!synced || ::fsync(fd) == 0);
  const bool closed = ::close(fd) == 0;
  if (!written || !closed || FileCallFails(FileCall::kRename) || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return UnwritableFile(path);
  }
  return Status::Ok();
}

}  // namespace

Status ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  return WriteThenRename(path, bytes, true);
}

Status WriteOutputFile(const std::filesystem::path& path, std::string_view bytes) {
  return WriteThenRename(path, bytes, false);
}

Status KeepBackupCopy(const std::filesystem::path& path) {
  if (!FileExists(path)) return Status::Ok();
  auto content = ReadWholeFile(path);
  if (!content) return content.problem();
  std::filesystem::path backup = path;
  backup += ".BAK";
  return ReplaceFileAtomically(backup, *content);
}

Status DeleteFile(const std::filesystem::path& path) {
  if (FileCallFails(FileCall::kDelete) || (::unlink(path.c_str()) != 0 && errno != ENOENT)) {
    return FileProblem{fmt::format("The file {} could not be deleted.", path.filename().string())};
  }
  return Status::Ok();
}

}  // namespace glucoplan
