// The line printer. Each print job is kept as it is printed and, when the job ends, becomes a
// file under DIR/printout/ named by date, time and program, or is piped to the configured
// printer command (kept as a file when the command fails). Jobs of printer codes (the screen
// dump's bit images) go the same way, apart from the text, each with a picture of its paper.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "common/result.h"

namespace glucoplan {

// A name for new files under printout_dir, by the clock and what made them, without the
// extension: YYYY-MM-DD_HHMMSS_NAME, with -2, -3 ... after NAME while a file of that name with
// one of the extensions exists.
std::filesystem::path NewPrintoutStem(const std::filesystem::path& printout_dir, std::string_view name,
                                      std::initializer_list<std::string_view> extensions);

class Printer {
 public:
  // command: empty to keep jobs as files, else a shell command that reads a job on its input.
  // refusal: why the settings' printer command is not run (Settings::CommandOf); each job is
  // then kept as a file and its end says so.
  Printer(std::filesystem::path printout_dir, std::string command, std::string refusal = {});

  // The program whose output follows (names the job file).
  void SetProgram(std::string_view program_name) { program_ = program_name; }

  void Line(std::string_view text);  // the text (made printable) and a line end
  void Text(std::string_view text);  // the text without a line end
  void FormFeed();                   // character 12
  void Raw(std::string_view bytes);  // bytes as they are (printer escape codes)
  bool JobOpen() const { return !job_.empty(); }

  // Ends the job (nothing to do when none is open). The problem says what failed and where the
  // printout was kept.
  Status EndJob();
  // Where the last finished job went: the file, or the command.
  const std::string& LastDestination() const { return last_destination_; }
  // The same as the user is told it: "Printed to printout/NAME" (the file's place in the data
  // folder), or that the printer command took it.
  std::string DestinationNote() const;

  // A job of printer codes, byte by byte, apart from any open job of text: false when the
  // printer did not take the byte (it timed out).
  bool SendCode(std::uint8_t byte);
  struct CodeJobEnd {
    bool answered = true;  // false: the printer timed out, or its command failed or left bytes unread
    Status saved;          // a problem when the job's file or its picture could not be written, or
                           // when it was kept because the printer command may not run (refusal)
  };
  // Ends the job of codes (nothing to do when it holds no byte): piped to the command, or kept
  // as DIR/printout/kStampProgram.prn when there is none or it failed; beside it, either way,
  // the picture of the paper the printer makes of it, kStampProgram.png.
  CodeJobEnd EndCodeJob(std::string_view program);
  // Test seam: from now on the printer takes the first `bytes` bytes of each job of codes and
  // then times out.
  void TimeOutAfter(std::size_t bytes) { time_out_after_ = bytes; }

 private:
  static constexpr std::size_t kJobRoom = std::size_t{1} << 20;
  void StartJob();

  std::filesystem::path printout_dir_;
  std::string command_;
  std::string refusal_;
  std::string program_ = "GLUCOPLAN";
  std::string job_;
  std::string last_destination_;
  bool last_piped_ = false;  // the last job went to the command
  std::string code_job_;
  bool code_job_cut_ = false;
  std::optional<std::size_t> time_out_after_;
};

}  // namespace glucoplan
