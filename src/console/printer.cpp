#include "console/printer.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>

#include <fmt/format.h>

#include "common/data_dir.h"
#include "common/dates.h"
#include "common/display_text.h"
#include "console/graphics_picture.h"
#include "console/printed_paper.h"

namespace glucoplan {

namespace {

// A print job is no patient data: it is replaced without the syncs (see Durability).
const ReplaceOptions kPrintJob{.durability = Durability::kUnsynced};

// The notice of a job of codes kept because the settings' printer command may not run (one row).
constexpr std::string_view kPrinterCommandNotRun = "Kept in printout/: the settings' printer command is not trusted.";

}  // namespace

Printer::Printer(std::filesystem::path printout_dir, std::string command, std::string refusal)
    : printout_dir_(std::move(printout_dir)), command_(std::move(command)), refusal_(std::move(refusal)) {}

void Printer::Line(std::string_view text) {
  Text(text);
  job_ += '\n';
}

void Printer::Text(std::string_view text) {
  StartJob();
  AppendDisplayText(job_, text);
}

void Printer::FormFeed() {
  StartJob();
  job_ += '\f';
}

void Printer::Raw(std::string_view bytes) {
  StartJob();
  job_ += bytes;
}

void Printer::StartJob() {
  // Room for the longest printouts at once: the memory is only mapped, each page taken when the
  // job reaches it, so a long job is neither copied nor faulted in again as it grows.
  if (job_.capacity() < kJobRoom) job_.reserve(kJobRoom);
}

std::filesystem::path NewPrintoutStem(const std::filesystem::path& printout_dir, std::string_view name,
                                      std::initializer_list<std::string_view> extensions) {
  const ClockTime now = ClockNow();
  const std::string stamp = fmt::format("{:04}-{:02}-{:02}_{:02}{:02}{:02}", now.date.year, now.date.month,
                                        now.date.day, now.hour, now.minute, now.second);
  const auto taken = [&](const std::filesystem::path& stem) {
    for (std::string_view extension : extensions) {
      if (FileExists(stem.string() + std::string(extension))) return true;
    }
    return false;
  };
  std::filesystem::path stem = printout_dir / fmt::format("{}_{}", stamp, name);
  for (int n = 2; taken(stem); ++n) stem = printout_dir / fmt::format("{}_{}-{}", stamp, name, n);
  return stem;
}

namespace {

// Writes bytes to the pipe of a running command; false when the command ended before it took
// them all, or the pipe failed. *ended tells whether the command was found ended (and reaped).
bool WriteWhileRunning(int fd, std::string_view bytes, pid_t pid, int* status, bool* ended) {
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN) return false;
    if (::waitpid(pid, status, WNOHANG) == pid) {
      *ended = true;
      return false;
    }
    pollfd ready{fd, POLLOUT, 0};
    ::poll(&ready, 1, 50);
  }
  return true;
}

// Runs command through the shell with bytes on its standard input; true when it read them all
// and exited with 0. Our copy of the pipe's reading end stays open so that what the command
// left unread can still be counted once it has ended.
bool PipeToCommand(const std::string& command, std::string_view bytes) {
  std::signal(SIGPIPE, SIG_IGN);
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[0], STDIN_FILENO);
  const char* argv[] = {"sh", "-c", command.c_str(), nullptr};
  pid_t pid = 0;
  const int spawned = ::posix_spawn(&pid, "/bin/sh", &actions, nullptr, const_cast<char* const*>(argv), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    ::close(fds[0]);
    ::close(fds[1]);
    return false;
  }
  int status = 0;
  bool ended = false;
  const bool written = WriteWhileRunning(fds[1], bytes, pid, &status, &ended);
  ::close(fds[1]);
  while (!ended) {
    if (::waitpid(pid, &status, 0) == pid) {
      ended = true;
    } else if (errno != EINTR) {
      break;
    }
  }
  int unread = 0;
  if (::ioctl(fds[0], FIONREAD, &unread) != 0) unread = -1;
  ::close(fds[0]);
  return written && ended && unread == 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Status Printer::EndJob() {
  if (job_.empty()) return Status::Ok();
  std::string job;
  job.swap(job_);
  last_piped_ = !command_.empty() && PipeToCommand(command_, job);
  if (last_piped_) {
    last_destination_ = command_;
    return Status::Ok();
  }
  (void)MakePrivateFolder(printout_dir_);  // a folder that cannot be made fails the job's file
  const auto path = NewPrintoutStem(printout_dir_, program_, {".txt"}).string() + ".txt";
  const Status saved = ReplaceFileAtomically(path, job, kPrintJob);
  if (!saved) return FileProblem{"The printout could not be saved in " + printout_dir_.string() + "."};
  last_destination_ = path;
  if (!refusal_.empty()) return FileProblem{fmt::format("{} The printout was kept as {}.", refusal_, path)};
  if (!command_.empty()) {
    return FileProblem{fmt::format("The printer command \"{}\" failed; the printout was kept as {}.", command_, path)};
  }
  return Status::Ok();
}

std::string Printer::DestinationNote() const {
  if (last_piped_) return "Sent to the printer command: " + command_;
  const std::filesystem::path file(last_destination_);
  return "Printed to " + (printout_dir_.filename() / file.filename()).string();
}

bool Printer::SendCode(std::uint8_t byte) {
  if (code_job_cut_ || (time_out_after_ && code_job_.size() >= *time_out_after_)) {
    code_job_cut_ = true;
    return false;
  }
  code_job_ += static_cast<char>(byte);
  return true;
}

Printer::CodeJobEnd Printer::EndCodeJob(std::string_view program) {
  CodeJobEnd end;
  end.answered = !code_job_cut_;
  code_job_cut_ = false;
  if (code_job_.empty()) return end;
  std::string job;
  job.swap(code_job_);
  (void)MakePrivateFolder(printout_dir_);  // a folder that cannot be made fails the job's file
  const std::string stem = NewPrintoutStem(printout_dir_, program, {".prn", ".png"}).string();
  const bool piped = !command_.empty() && PipeToCommand(command_, job);
  if (!command_.empty() && !piped) end.answered = false;
  last_piped_ = piped;
  if (piped) {
    last_destination_ = command_;
  } else if (ReplaceFileAtomically(stem + ".prn", job, kPrintJob)) {
    last_destination_ = stem + ".prn";
  } else {
    end.saved = FileProblem{"The printout could not be saved in " + printout_dir_.string() + "."};
  }
  if (!refusal_.empty() && end.saved) end.saved = FileProblem{std::string(kPrinterCommandNotRun)};
  const auto picture = PaperPng(ReadPrinterCodes(job));
  if (!picture) {
    if (end.saved) end.saved = picture.problem();
  } else if (!ReplaceFileAtomically(stem + ".png", *picture, kPrintJob) && end.saved) {
    end.saved = FileProblem{"The picture of the printout could not be saved in " + printout_dir_.string() + "."};
  }
  return end;
}

}  // namespace glucoplan
