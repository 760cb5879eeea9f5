#include "common/data_dir.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include <fmt/format.h>

#include "common/dates.h"

namespace glucoplan {

DataDir::DataDir(std::filesystem::path root, std::filesystem::path shipped_stock)
    : root_(std::move(root)), shipped_stock_(std::move(shipped_stock)) {}

DataDir::DataDir(std::filesystem::path root, std::function<std::filesystem::path()> find_stock)
    : root_(std::move(root)), find_stock_(std::move(find_stock)) {}

const std::filesystem::path& DataDir::ShippedStock() const {
  if (!shipped_stock_) shipped_stock_ = find_stock_ ? find_stock_() : std::filesystem::path();
  return *shipped_stock_;
}

std::string DataDir::PatientDataName(int patient_number) { return fmt::format("PATDAT{}", patient_number); }

std::string DataDir::PrescriptionName(int patient_number, int stock_number) {
  return stock_number != 0 ? fmt::format("PARAMS-{}", stock_number) : fmt::format("PARAM{}", patient_number);
}

std::string DataDir::FreeTextName(int patient_number, int stock_number) {
  return stock_number != 0 ? fmt::format("FREES{}", stock_number) : fmt::format("FREEP{}", patient_number);
}

std::string DataDir::UsualTimesName(int patient_number) { return fmt::format("TIMES{}", patient_number); }
std::vector<std::string> DataDir::PatientFileNames(int patient_number) {
  return {PatientDataName(patient_number), PrescriptionName(patient_number, 0), FreeTextName(patient_number, 0),
          UsualTimesName(patient_number)};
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

Expected<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t largest) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  const auto unreadable = [&] {
    return FileProblem{fmt::format("The file {} could not be read.", path.filename().string())};
  };
  if (fd < 0) {
    if (errno == ENOENT) return MissingFile(path);
    return unreadable();
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    ::close(fd);
    return unreadable();
  }
  if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) > largest) {
    ::close(fd);
    return DamagedFile(path, "it is far larger than its format allows");
  }
  std::string content;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      ::close(fd);
      return unreadable();
    }
    if (n == 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
    if (content.size() > largest) {  // a file that grows while read, or no regular file
      ::close(fd);
      return DamagedFile(path, "it is far larger than its format allows");
    }
    // A short read of a regular file that reached its size is its end: no read more to see it.
    if (S_ISREG(info.st_mode) && static_cast<std::size_t>(n) < sizeof buffer &&
        content.size() >= static_cast<std::size_t>(info.st_size)) {
      break;
    }
  }
  ::close(fd);
  return content;
}

namespace {

std::filesystem::path TemporaryPath(const std::filesystem::path& path) {
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  return temporary;
}

// Creates NAME.tmp new. A regular NAME.tmp is what a killed run left and is removed first;
// anything else there (a link planted to have the suite write through it) is refused.
int CreateTemporary(const std::filesystem::path& temporary, unsigned mode) {
  int fd = CreateNewFile(temporary, mode);
  if (fd < 0 && errno == EEXIST) {
    struct stat info {};
    if (::lstat(temporary.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return -1;
    if (!DiscardTemporary(temporary)) return -1;
    fd = CreateNewFile(temporary, mode);
  }
  return fd;
}

// The permissions for the new version of path: those of the file there, else mode.
unsigned KeptMode(const std::filesystem::path& path, unsigned mode) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return info.st_mode & 0777;
  return mode;
}

// The new bytes in NAME.tmp, synced unless asked not to; false (and no NAME.tmp) when they could not be.
bool WriteTemporary(const std::filesystem::path& temporary, std::string_view bytes, unsigned mode,
                    Durability durability = Durability::kSynced) {
  const int fd = CreateTemporary(temporary, mode);
  if (fd < 0) return false;
  const bool written = WriteAllBytes(fd, bytes) && (durability == Durability::kUnsynced || SyncToDisk(fd));
  const bool closed = ::close(fd) == 0;
  if (written && closed) return true;
  DiscardTemporary(temporary);
  return false;
}

// The same file name in the backup folder, "NAME." followed by the time of the copy.
std::string BackupPrefix(const std::filesystem::path& path) { return path.filename().string() + "."; }

std::string TimeStamp() {
  const ClockTime now = ClockNow();
  return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", now.date.year, now.date.month, now.date.day, now.hour,
                     now.minute, now.second);
}

// path itself, or path-01, path-02 ... when a copy of the same second is there already.
std::filesystem::path UnusedName(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(path, error))) return path;
  for (int n = 1; n < 100; ++n) {
    std::filesystem::path next = path;
    next += fmt::format("-{:02}", n);
    if (!std::filesystem::exists(std::filesystem::symlink_status(next, error))) return next;
  }
  return {};
}

// The name of a new copy: after the newest there (the names sort by time), NAME.stamp-01 and
// on within one second; when the clock went back, just a name not in use.
std::filesystem::path NextBackupName(const std::filesystem::path& stamped,
                                     const std::vector<std::filesystem::path>& copies) {
  std::filesystem::path name = stamped;
  for (int n = 1; n < 100 && !copies.empty() && copies.back() >= name; ++n) {
    name = stamped;
    name += fmt::format("-{:02}", n);
  }
  return !copies.empty() && copies.back() >= name ? UnusedName(stamped) : name;
}

Status MakeBackupDir(const std::filesystem::path& backup_dir) {
  if (MakeFolder(backup_dir, 0700)) return SyncFolder(backup_dir.parent_path());
  struct stat info {};
  if (errno == EEXIST && ::lstat(backup_dir.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return Status::Ok();
  return FileProblem{fmt::format("The folder {} could not be made.", backup_dir.filename().string())};
}

}  // namespace

Status SyncFolder(const std::filesystem::path& folder) {
  const std::filesystem::path name = folder.empty() ? std::filesystem::path(".") : folder;
  const int fd = ::open(name.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return FileProblem{fmt::format("The folder {} could not be synced.", name.string())};
  const bool synced = SyncToDisk(fd);
  ::close(fd);
  if (!synced) return FileProblem{fmt::format("The folder {} could not be synced.", name.string())};
  return Status::Ok();
}

Status MakePrivateFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path made;
  for (const auto& part : folder) {
    made /= part;
    if (!std::filesystem::exists(made, error)) (void)MakeFolder(made, 0700);
  }
  if (!std::filesystem::is_directory(folder, error)) {
    return FileProblem{fmt::format("The folder {} could not be made.", folder.string())};
  }
  return Status::Ok();
}

bool KeepsBackups(std::string_view name) {
  for (std::string_view prefix : {"PATDAT", "PARAMS-", "PARAM", "FREEP", "FREES", "TIMES"}) {
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) continue;
    const std::string_view number = name.substr(prefix.size());
    return std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
  }
  return false;
}

bool IsSuiteFile(std::string_view name) {
  return KeepsBackups(name) || name == DataDir::MasterName() || name == DataDir::SettingsName() ||
         name == DataDir::PendingName();
}

namespace {

// The dated copies of path in backup/, oldest first, and (when asked) the temporary files of
// copies a crash cut short.
std::vector<std::filesystem::path> ListBackups(const std::filesystem::path& path,
                                               std::vector<std::filesystem::path>* leftovers) {
  std::vector<std::filesystem::path> copies;
  const auto backup_dir = path.parent_path() / "backup";
  const std::string prefix = BackupPrefix(path);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(backup_dir, error)) {
    const std::string name = entry.path().filename().string();
    if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0 || !entry.is_regular_file(error)) {
      continue;
    }
    if (!name.ends_with(".tmp")) {
      copies.push_back(entry.path());
    } else if (leftovers != nullptr) {
      leftovers->push_back(entry.path());
    }
  }
  std::sort(copies.begin(), copies.end());  // the names sort by the time of the copy
  return copies;
}

}  // namespace

std::vector<std::filesystem::path> BackupCopies(const std::filesystem::path& path) {
  return ListBackups(path, nullptr);
}

namespace {

// The bytes of the file at path equal bytes (without reading a file of another length).
bool HoldsBytes(const std::filesystem::path& path, std::string_view bytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error || size != bytes.size()) return false;
  auto content = ReadWholeFile(path, bytes.size());
  return content && *content == bytes;
}

// A copy of from in the new file temporary (synced), read and written in pieces: a damaged file
// of any size is copied without being held in memory.
bool CopyToTemporary(const std::filesystem::path& from, const std::filesystem::path& temporary) {
  const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return false;
  const int out = CreateTemporary(temporary, 0600);
  bool copied = out >= 0;
  char buffer[65536];
  while (copied) {
    const ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      copied = n == 0;
      break;
    }
    copied = WriteAllBytes(out, std::string_view(buffer, static_cast<std::size_t>(n)));
  }
  ::close(in);
  if (out < 0) return false;
  copied = copied && SyncToDisk(out);
  copied = ::close(out) == 0 && copied;
  if (!copied) DiscardTemporary(temporary);
  return copied;
}

}  // namespace

Status KeepBackupCopy(const std::filesystem::path& path) {
  if (!FileExists(path)) return Status::Ok();
  const auto backup_dir = path.parent_path() / "backup";
  // A copy a crash cut short is removed here, when the next copy of its file is made: the start
  // then never has to look through backup/, which grows with every change.
  std::vector<std::filesystem::path> leftovers;
  std::vector<std::filesystem::path> copies = ListBackups(path, &leftovers);
  for (const auto& leftover : leftovers) {
    if (Status deleted = DeleteFile(leftover); !deleted) return deleted;
  }
  if (!copies.empty()) {
    // The newest copy holding these very bytes already keeps them.
    if (auto current = ReadWholeFile(path, kLargestTextFile); current && HoldsBytes(copies.back(), *current)) {
      return Status::Ok();
    }
  }
  if (Status made = MakeBackupDir(backup_dir); !made) return made;
  const auto backup = NextBackupName(backup_dir / (BackupPrefix(path) + TimeStamp()), copies);
  if (backup.empty()) return UnwritableFile(backup_dir / path.filename());
  const auto temporary = TemporaryPath(backup);
  if (!CopyToTemporary(path, temporary) || !RenameOver(temporary, backup)) {
    DiscardTemporary(temporary);
    return FileProblem{
        fmt::format("The file {} could not be copied to backup/ before the change.", path.filename().string())};
  }
  if (Status synced = SyncFolder(backup_dir); !synced) return synced;
  copies.push_back(backup);
  for (std::size_t i = 0; i + kBackupsKept < copies.size(); ++i) {
    if (Status deleted = DeleteFile(copies[i]); !deleted) return deleted;
  }
  return Status::Ok();
}

namespace {

// A copy of a patient's or stock file before bytes replace it; none when they are its bytes.
Status KeepBackupBeforeChange(const std::filesystem::path& path, std::string_view bytes) {
  if (!KeepsBackups(path.filename().string()) || !FileExists(path) || HoldsBytes(path, bytes)) return Status::Ok();
  return KeepBackupCopy(path);
}

}  // namespace

Status ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes, ReplaceOptions options) {
  if (Status kept = KeepBackupBeforeChange(path, bytes); !kept) return kept;
  const auto temporary = TemporaryPath(path);
  if (!WriteTemporary(temporary, bytes, KeptMode(path, options.mode), options.durability)) return UnwritableFile(path);
  if (!RenameOver(temporary, path)) {
    DiscardTemporary(temporary);
    return UnwritableFile(path);
  }
  if (options.durability == Durability::kUnsynced) return Status::Ok();
  // The rename is made lasting. Its failure is no failure of the change: the new file is in
  // place and whole, and a power cut before the folder reaches the disk shows the old one, also
  // whole. Reporting it would call a change made a change refused.
  (void)SyncFolder(path.parent_path());
  return Status::Ok();
}

Expected<std::filesystem::path> MoveIntoBackupFolder(const DataDir& dir, std::string_view folder_name,
                                                     const std::vector<std::string>& file_names) {
  if (Status made = MakeBackupDir(dir.BackupDir()); !made) return made.problem();
  const auto folder = UnusedName(dir.BackupDir() / fmt::format("{}-{}", folder_name, TimeStamp()));
  if (folder.empty() || !MakeFolder(folder, 0700)) {
    return FileProblem{fmt::format("The folder {} could not be made.", folder.filename().string())};
  }
  // A move that fails part-way is undone: the caller finds the folder as it was.
  const auto undone = [&](FileProblem problem) -> Expected<std::filesystem::path> {
    (void)MoveBackFromBackupFolder(dir, folder, file_names);
    return problem;
  };
  if (Status synced = SyncFolder(dir.BackupDir()); !synced) return undone(synced.problem());
  for (const std::string& name : file_names) {
    if (!FileExists(dir.Path(name))) continue;
    if (!RenameOver(dir.Path(name), folder / name)) {
      return undone({fmt::format("The file {} could not be moved to {}.", name, folder.filename().string())});
    }
  }
  // The new folder's list first: a file is never in neither folder.
  if (Status synced = SyncFolder(folder); !synced) return undone(synced.problem());
  if (Status synced = SyncFolder(dir.root()); !synced) return undone(synced.problem());
  return folder;
}

Status MoveBackFromBackupFolder(const DataDir& dir, const std::filesystem::path& folder,
                                const std::vector<std::string>& file_names) {
  Status status = Status::Ok();
  for (const std::string& name : file_names) {
    if (!FileExists(folder / name)) continue;
    std::error_code error;
    const bool taken = std::filesystem::exists(std::filesystem::symlink_status(dir.Path(name), error));
    if (taken || !RenameOver(folder / name, dir.Path(name))) {
      if (status) {
        status = FileProblem{
            fmt::format("The file {} could not be moved back from backup/{}.", name, folder.filename().string())};
      }
    }
  }
  // The folder's list first, as for the move: a file is never in neither folder.
  (void)SyncFolder(dir.root());
  if (RemoveEmptyFolder(folder)) (void)SyncFolder(dir.BackupDir());  // only when left empty
  return status;
}

namespace {

// A 64-bit FNV-1a hash: tells a temporary file from one of other bytes.
std::uint64_t ContentHash(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// The pending record: a line "NAME LENGTH HASH" for each file, its new bytes' length and hash.
// Only a NAME.tmp of exactly these bytes is renamed when the record is completed: a record left
// from another change can never put a part of a file in place.
std::string PendingLine(const NewContent& file) {
  return fmt::format("{} {} {:016x}\n", file.file_name, file.bytes.size(), ContentHash(file.bytes));
}

// A deletion's line: "NAME deleted".
std::string PendingDeletionLine(std::string_view file_name) { return fmt::format("{} deleted\n", file_name); }

struct PendingFile {
  std::string name;
  std::size_t length = 0;
  std::uint64_t hash = 0;
  bool deleted = false;  // removed once the replacements are in place
};

std::vector<PendingFile> PendingFiles(std::string_view text) {
  std::vector<PendingFile> files;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string line(text.substr(at, end - at));
    at = end + 1;
    char name[256] = {};
    char word[8] = {};
    unsigned long long length = 0, hash = 0;
    if (std::sscanf(line.c_str(), "%255s %llu %llx", name, &length, &hash) == 3) {
      // Only the suite's own files of this folder: the record can never send a rename elsewhere.
      if (!IsSuiteFile(name) || std::string_view(name) == DataDir::PendingName()) continue;
      files.push_back({name, static_cast<std::size_t>(length), static_cast<std::uint64_t>(hash)});
    } else if (std::sscanf(line.c_str(), "%255s %7s", name, word) == 2 && std::string_view(word) == "deleted") {
      // Only a patient's or stock file: never the registry, the settings or anything else.
      if (KeepsBackups(name)) files.push_back({name, 0, 0, true});
    }
  }
  return files;
}

}  // namespace

Status ReplaceFilesTogether(const DataDir& dir, const std::vector<NewContent>& files,
                            const std::vector<std::string>& deleted) {
  for (const std::string& name : deleted) {
    if (!KeepsBackups(name)) return FileProblem{fmt::format("The file {} is not one to delete.", name)};
  }
  for (const NewContent& file : files) {
    if (Status kept = KeepBackupBeforeChange(dir.Path(file.file_name), file.bytes); !kept) return kept;
  }
  const auto remove_temporaries = [&] {
    for (const NewContent& file : files) DiscardTemporary(TemporaryPath(dir.Path(file.file_name)));
  };
  std::string pending;
  for (const NewContent& file : files) {
    const auto path = dir.Path(file.file_name);
    if (!WriteTemporary(TemporaryPath(path), file.bytes, KeptMode(path, ReplaceOptions{}.mode))) {
      remove_temporaries();
      return UnwritableFile(path);
    }
    pending += PendingLine(file);
  }
  for (const std::string& name : deleted) pending += PendingDeletionLine(name);
  if (Status recorded = ReplaceFileAtomically(dir.Path(DataDir::PendingName()), pending); !recorded) {
    remove_temporaries();
    return recorded;
  }
  // From here on the change is made: what a failure or a crash leaves undone is completed from
  // the pending record at the next start.
  for (const NewContent& file : files) {
    const auto path = dir.Path(file.file_name);
    if (!RenameOver(TemporaryPath(path), path)) return UnwritableFile(path);
  }
  // A file that cannot be deleted is reported; the rest of the change stands.
  Status removed = Status::Ok();
  for (const std::string& name : deleted) {
    if (Status gone = DeleteFile(dir.Path(name)); !gone && removed) removed = gone;
  }
  (void)SyncFolder(dir.root());  // as in ReplaceFileAtomically: the files are in place
  // The change is made; a record left behind is removed at the next start and, naming these
  // bytes only, can rename nothing else meanwhile.
  (void)DeleteFile(dir.Path(DataDir::PendingName()));
  return removed;
}

Status FinishInterruptedChanges(const DataDir& dir) {
  const auto pending_path = dir.Path(DataDir::PendingName());
  if (FileExists(pending_path)) {
    // A record that cannot be read names nothing that could be checked: it is only removed.
    const auto pending = ReadWholeFile(pending_path, kLargestTextFile);
    const std::vector<PendingFile> files = PendingFiles(pending ? *pending : std::string());
    for (const PendingFile& file : files) {
      if (file.deleted) continue;  // after every replacement, below
      const auto path = dir.Path(file.name);
      const auto temporary = TemporaryPath(path);
      struct stat info {};
      if (::lstat(temporary.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;  // renamed already
      auto bytes = ReadWholeFile(temporary, file.length);
      if (!bytes || bytes->size() != file.length || ContentHash(*bytes) != file.hash) continue;  // not these bytes
      if (!RenameOver(temporary, path)) return UnwritableFile(path);
    }
    for (const PendingFile& file : files) {
      if (!file.deleted) continue;
      if (Status deleted = DeleteFile(dir.Path(file.name)); !deleted) return deleted;
    }
    (void)SyncFolder(dir.root());  // as in ReplaceFileAtomically: the files are in place
    if (Status deleted = DeleteFile(pending_path); !deleted) return deleted;
  }
  // Temporary files no pending record names are parts of replacements a crash cut short. Only
  // the suite's own: a folder shared with other files loses none of theirs. Only the folder
  // itself is looked through, so that a start costs the same however many backups there are; a
  // backup copy cut short is removed with the next copy of its file (KeepBackupCopy).
  std::vector<std::filesystem::path> left;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir.root(), error)) {
    const std::string name = entry.path().filename().string();
    if (name.ends_with(".tmp") && IsSuiteFile(std::string_view(name).substr(0, name.size() - 4))) {
      left.push_back(entry.path());
    }
  }
  for (const auto& path : left) {
    if (Status deleted = DeleteFile(path); !deleted) return deleted;
  }
  return Status::Ok();
}

Status DeleteFile(const std::filesystem::path& path) {
  if (!UnlinkFile(path)) {
    return FileProblem{fmt::format("The file {} could not be deleted.", path.filename().string())};
  }
  return Status::Ok();
}

}  // namespace glucoplan
