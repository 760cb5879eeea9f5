#include "console/printer.h"

#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>

#include <fmt/format.h>

#include "common/data_dir.h"
#include "common/display_text.h"

namespace glucoplan {

Printer::Printer(std::filesystem::path printout_dir, std::string command)
    : printout_dir_(std::move(printout_dir)), command_(std::move(command)) {}

void Printer::Line(std::string_view text) {
  Text(text);
  job_ += '\n';
}

void Printer::Text(std::string_view text) { job_ += DisplayText(text); }

void Printer::FormFeed() { job_ += '\f'; }

void Printer::Raw(std::string_view bytes) { job_ += bytes; }

std::filesystem::path NewPrintoutPath(const std::filesystem::path& printout_dir, std::string_view name,
                                      std::string_view extension) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H%M%S", &local);
  std::filesystem::path path = printout_dir / fmt::format("{}_{}.{}", stamp, name, extension);
  for (int n = 2; FileExists(path); ++n) path = printout_dir / fmt::format("{}_{}-{}.{}", stamp, name, n, extension);
  return path;
}

std::filesystem::path Printer::NewJobPath() const { return NewPrintoutPath(printout_dir_, program_, "txt"); }

namespace {

// Runs command with text on its standard input; true when it ran and exited with 0.
bool PipeToCommand(const std::string& command, const std::string& text) {
  std::signal(SIGPIPE, SIG_IGN);
  FILE* pipe = ::popen(command.c_str(), "w");
  if (pipe == nullptr) return false;
  const bool written = std::fwrite(text.data(), 1, text.size(), pipe) == text.size();
  const int status = ::pclose(pipe);
  return written && status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

Status Printer::EndJob() {
  if (job_.empty()) return Status::Ok();
  std::string job;
  job.swap(job_);
  if (!command_.empty() && PipeToCommand(command_, job)) {
    last_destination_ = command_;
    return Status::Ok();
  }
  std::error_code error;
  std::filesystem::create_directories(printout_dir_, error);
  const auto path = NewJobPath();
  const Status saved = ReplaceFileAtomically(path, job);
  if (!saved) return FileProblem{"The printout could not be saved in " + printout_dir_.string() + "."};
  last_destination_ = path.string();
  if (!command_.empty()) {
    return FileProblem{fmt::format("The printer command \"{}\" failed; the printout was kept as {}.", command_,
                                   path.string())};
  }
  return Status::Ok();
}

}  // namespace glucoplan
