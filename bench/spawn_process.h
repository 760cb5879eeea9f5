// Whole-process timing: runs the glucoplan executable (or any program) with its arguments, its
// standard output thrown away, and waits for it to end (a benchmark checks its exit status); and the floor every such benchmark is
// measured against, `glucoplan --version`. Included once per benchmark executable.
#pragma once

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace glucoplan {

// The program's exit status; -1 when it could not be started or did not end by itself.
inline int Spawn(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (started != 0 || waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline void BM_VersionFloor(benchmark::State& state) {
  for (auto _ : state) Spawn({GLUCOPLAN_EXE, "--version"});
}
BENCHMARK(BM_VersionFloor)->Unit(benchmark::kMillisecond);

}  // namespace glucoplan
