/*
 * Writes a numbered PNG for each graphics screen that differs from the one before, and remembers
 * the first failure instead of stopping the run.
 */
#include "console/graphics_snapshots.h"

#include <fmt/format.h>

#include "common/data_dir.h"
#include "console/graphics_picture.h"

namespace glucoplan {

std::optional<std::string> GraphicsSnapshots::Prepare() const {
  if (!MakePrivateFolder(dir_)) {
    return "the snapshot folder " + dir_.string() + " cannot be used";
  }
  return std::nullopt;
}

void GraphicsSnapshots::Take(const GraphicsScreen& screen, std::string_view program) {
  if (last_ && *last_ == screen) return;
  // Both are updated before the write, so a picture that fails keeps its number and is not tried
  // again while the screen stays the same.
  last_ = screen;
  ++taken_;
  const std::filesystem::path path = dir_ / fmt::format("{:03d}-{}.png", taken_, program);
  auto png = GraphicsScreenPng(screen);
  Status written = png ? ReplaceFileAtomically(path, *png) : png.status();
  if (!written && !first_problem_)
    first_problem_ = "the snapshot " + path.string() + " was not written: " + written.problem().message;
}

}  // namespace glucoplan
