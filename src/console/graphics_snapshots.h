// The --snapshots pictures: every graphics screen shown at an input wait becomes a PNG file
// NNN-PROGRAM.png in a folder, NNN counting the pictures of the run from 001. A screen shown
// again unchanged at the next wait is not written twice.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/graphics_screen.h"

namespace glucoplan {

class GraphicsSnapshots {
 public:
  explicit GraphicsSnapshots(std::filesystem::path dir) : dir_(std::move(dir)) {}

  // Creates the folder when missing; a message when it cannot be used.
  std::optional<std::string> Prepare() const;
  // Writes the screen as the next picture (or nothing when it is the one written last).
  void Take(const GraphicsScreen& screen, std::string_view program);

  int taken() const { return taken_; }
  // The first picture that could not be written, as a message; nullopt when all were.
  const std::optional<std::string>& first_problem() const { return first_problem_; }

 private:
  std::filesystem::path dir_;
  int taken_ = 0;
  std::optional<GraphicsScreen> last_;
  std::optional<std::string> first_problem_;
};

}  // namespace glucoplan
