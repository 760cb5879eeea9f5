// The data folder and the names of its files, with the ways files change: a record written in
// place (patient data file, patient_file.h), a whole file replaced atomically (everything else),
// a pair of files replaced together, the dated backups kept before an overwrite, and a file
// deleted.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/file_calls.h"  // every change of a file goes through its door
#include "common/result.h"

namespace glucoplan {

class DataDir {
 public:
  // root: the folder holding MASTER, PATDATn ...; shipped_stock: the stock prescriptions
  // delivered with the suite, copied into root by first-time setup.
  explicit DataDir(std::filesystem::path root, std::filesystem::path shipped_stock = {});
  // The same with the stock found by find_stock when first asked for: only first-time setup
  // and a new patient need it, so most runs never look for it.
  DataDir(std::filesystem::path root, std::function<std::filesystem::path()> find_stock);

  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& ShippedStock() const;
  std::filesystem::path Path(std::string_view file_name) const { return root_ / file_name; }

  static std::string MasterName() { return "MASTER"; }
  static std::string PatientDataName(int patient_number);                     // PATDAT7
  static std::string PrescriptionName(int patient_number, int stock_number);  // PARAM7, PARAMS-3
  static std::string FreeTextName(int patient_number, int stock_number);      // FREEP7, FREES3
  static std::string UsualTimesName(int patient_number);                      // TIMES7 (common/usual_times.h)
  // A patient's files: PATDAT7, PARAM7, FREEP7 and the usual times TIMES7.
  static std::vector<std::string> PatientFileNames(int patient_number);
  static std::string SettingsName() { return "glucoplan.conf"; }
  // The record of a pair of files being replaced together (ReplaceFilesTogether).
  static std::string PendingName() { return "glucoplan.pending"; }
  std::filesystem::path PrintoutDir() const { return root_ / "printout"; }
  // backup/: the dated copies of the patients' and the stock files.
  std::filesystem::path BackupDir() const { return root_ / "backup"; }

 private:
  std::filesystem::path root_;
  std::function<std::filesystem::path()> find_stock_;
  mutable std::optional<std::filesystem::path> shipped_stock_;
};

// The largest text files the readers of the data folder take whole (prescription, instructions,
// settings); a larger file is damaged, never read into memory.
inline constexpr std::size_t kLargestTextFile = 64 * 1024;
inline constexpr std::size_t kAnySize = static_cast<std::size_t>(-1);

// The whole content of a file; a problem naming the file when it is missing or unreadable, or
// (damaged) larger than largest bytes.
Expected<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t largest = kAnySize);

// Replaces (or creates) a file whole, so that a failure or a crash at any point leaves the old
// file or the new one: NAME.tmp created new (a planted link is never followed), written, synced,
// renamed over NAME, the folder synced. A patient's or stock file is first copied to backup/.
// Whether the new file and its rename are synced to the disk. Patient data, prescriptions, the
// registry and the settings are; a print job (a copy of what was printed, no patient data) is
// not, so that a crash may lose the job being written but never a patient file.
enum class Durability { kSynced, kUnsynced };
struct ReplaceOptions {
  // A new file's permissions, exactly (the umask narrows nothing): readable by its owner only.
  // A file replaced keeps the permissions it had, so a user who chose to share it keeps that.
  unsigned mode = 0600;
  Durability durability = Durability::kSynced;
};
Status ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes, ReplaceOptions options = {});

// Files of the folder replaced together: all the new contents are written and synced first, then
// the pending record naming them, then the renames in order. A crash before the pending record
// leaves every old file (its temporary files are removed at the next start); one after it is
// completed at the next start (FinishInterruptedChanges). The patient's or stock files named in
// deleted are removed after the renames, as part of the same change (a roster delete: the
// registry and the patient's files). A problem after the pending record is only that of a file
// that could not be deleted: the rest of the change is made.
struct NewContent {
  std::string file_name;
  std::string bytes;
};
Status ReplaceFilesTogether(const DataDir& dir, const std::vector<NewContent>& files,
                            const std::vector<std::string>& deleted = {});

// At the start of the suite, under the lock: completes a replacement of files together that a
// crash interrupted and removes the temporary files a crash left behind.
Status FinishInterruptedChanges(const DataDir& dir);

// True for the files whose overwrite keeps a dated copy: a patient's PATDATn, PARAMn, FREEPn,
// TIMESn and the stock PARAMS-k, FREESk.
bool KeepsBackups(std::string_view file_name);
// The files of the suite in a data folder: these, MASTER, the settings and the pending record.
bool IsSuiteFile(std::string_view file_name);
inline constexpr int kBackupsKept = 5;  // the newest copies of each file in backup/
// Copies an existing file to backup/NAME.YYYYMMDD-HHMMSS (the time of the copy) and removes the
// oldest copies beyond kBackupsKept; nothing when the file is absent.
Status KeepBackupCopy(const std::filesystem::path& path);
// The dated copies of a file, oldest first.
std::vector<std::filesystem::path> BackupCopies(const std::filesystem::path& path);
// Moves files of the folder into a new folder backup/NAME-YYYYMMDD-HHMMSS (first-time setup run
// again); returns that folder. Files not there are skipped. A move that fails part-way is undone.
Expected<std::filesystem::path> MoveIntoBackupFolder(const DataDir& dir, std::string_view folder_name,
                                                     const std::vector<std::string>& file_names);
// The undo of that move (a setup that failed after it): the files are put back into the folder,
// a name taken there meanwhile never overwritten, and the backup folder removed when left empty.
Status MoveBackFromBackupFolder(const DataDir& dir, const std::filesystem::path& folder,
                                const std::vector<std::string>& file_names);

// Deletes a file; one that is not there counts as deleted.
Status DeleteFile(const std::filesystem::path& path);
bool FileExists(const std::filesystem::path& path);
// Makes the folder's list of files (a rename, a new or deleted file) lasting.
Status SyncFolder(const std::filesystem::path& folder);
// Makes a folder with the folders missing above it, each 0700 whatever the umask (the data
// folder, printout/, backup/); a folder already there keeps its permissions. A problem naming
// the folder when it is not there afterwards.
Status MakePrivateFolder(const std::filesystem::path& folder);

// "The file PATDAT3 is missing." and the like: the sentence every orderly message uses.
FileProblem MissingFile(const std::filesystem::path& path);
FileProblem DamagedFile(const std::filesystem::path& path, std::string_view what);
FileProblem UnwritableFile(const std::filesystem::path& path);
}  // namespace glucoplan
