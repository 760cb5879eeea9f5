// The line printer. Each print job is kept as it is printed and, when the job ends, becomes a
// file under DIR/printout/ named by date, time and program, or is piped to the configured
// printer command (kept as a file when the command fails).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "common/result.h"

namespace glucoplan {

// A path for a new file under printout_dir named by the clock and what made it,
// YYYY-MM-DD_HHMMSS_NAME.EXTENSION, with -2, -3 ... after NAME while that file exists.
std::filesystem::path NewPrintoutPath(const std::filesystem::path& printout_dir, std::string_view name,
                                      std::string_view extension);

class Printer {
 public:
  // command: empty to keep jobs as files, else a shell command that reads a job on its input.
  Printer(std::filesystem::path printout_dir, std::string command);

  // The program whose output follows (names the job file).
  void SetProgram(std::string_view program_name) { program_ = program_name; }

  void Line(std::string_view text);    // the text (made printable) and a line end
  void Text(std::string_view text);    // the text without a line end
  void FormFeed();                     // character 12
  void Raw(std::string_view bytes);    // bytes as they are (printer escape codes)
  bool JobOpen() const { return !job_.empty(); }

  // Ends the job (nothing to do when none is open). The problem says what failed and where the
  // printout was kept.
  Status EndJob();
  // Where the last finished job went: the file, or the command.
  const std::string& LastDestination() const { return last_destination_; }

 private:
  std::filesystem::path NewJobPath() const;

  std::filesystem::path printout_dir_;
  std::string command_;
  std::string program_ = "GLUCOPLAN";
  std::string job_;
  std::string last_destination_;
};

}  // namespace glucoplan
