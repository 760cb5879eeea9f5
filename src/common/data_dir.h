// The data folder and the names of its files, with the ways files change: a record written in
// place (patient data file, patient_file.h), a whole file replaced atomically (everything else),
// a copy kept before an overwrite, and a file deleted.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/result.h"

namespace glucoplan {

class DataDir {
 public:
  // root: the folder holding MASTER, PATDATn ...; shipped_stock: the stock prescriptions
  // delivered with the suite, copied into root by first-time setup.
  explicit DataDir(std::filesystem::path root, std::filesystem::path shipped_stock = {});

  const std::filesystem::path& root() const { return root_; }
  const std::filesystem::path& shipped_stock() const { return shipped_stock_; }
  std::filesystem::path Path(std::string_view file_name) const { return root_ / file_name; }

  static std::string MasterName() { return "MASTER"; }
  static std::string PatientDataName(int patient_number);                   // PATDAT7
  static std::string PrescriptionName(int patient_number, int stock_number);  // PARAM7, PARAMS-3
  static std::string FreeTextName(int patient_number, int stock_number);      // FREEP7, FREES3
  static std::string SettingsName() { return "glucoplan.conf"; }
  std::filesystem::path PrintoutDir() const { return root_ / "printout"; }

 private:
  std::filesystem::path root_;
  std::filesystem::path shipped_stock_;
};

// The whole content of a file; a problem naming the file when it is missing or unreadable.
Expected<std::string> ReadWholeFile(const std::filesystem::path& path);
// Replaces (or creates) a file whole: a temporary file in the same folder, flushed, renamed.
Status ReplaceFileAtomically(const std::filesystem::path& path, std::string_view bytes);
// Writes a file the suite makes for the user (the doctor's page) the same way but without waiting
// for the disk: nobody ever sees half of it, and a page lost to a crash is simply made again.
Status WriteOutputFile(const std::filesystem::path& path, std::string_view bytes);
// Keeps a copy of an existing file as NAME.BAK before it is overwritten; nothing when absent.
Status KeepBackupCopy(const std::filesystem::path& path);
// Deletes a file; one that is not there counts as deleted.
Status DeleteFile(const std::filesystem::path& path);
bool FileExists(const std::filesystem::path& path);

// "The file PATDAT3 is missing." and the like: the sentence every orderly message uses.
FileProblem MissingFile(const std::filesystem::path& path);
FileProblem DamagedFile(const std::filesystem::path& path, std::string_view what);
FileProblem UnwritableFile(const std::filesystem::path& path);

// ---------------------------------------------------------------- file faults, for tests only
// Every call that changes a file is counted: each write of bytes (a whole file, records in
// place, a file created), each rename and each delete. A test arms the countdown so that the
// Nth counted call from then on fails as a full or broken disk would refuse it, and checks that
// nothing is left half-done. Nothing outside the tests arms it.
enum class FileCall { kWrite, kRename, kDelete };
enum class FaultEffect { kFail };  // what the Nth call does
// Arms the countdown (1: the next counted call) and restarts the count of calls; 0 disarms it.
void SetFileFault(int nth_call, FaultEffect effect = FaultEffect::kFail);
// The counted calls since the countdown was last set.
int CountedFileCalls();
// Asked by every counted call before it touches the file: true when this one is to fail.
bool FileCallFails(FileCall call);

}  // namespace glucoplan
