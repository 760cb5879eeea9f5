// Where a view named with --out is written: the file replaced whole, as the doctor's page is
// written today. The one place to change when the suite's check of a user-named output path
// comes.
#pragma once

#include <filesystem>
#include <string_view>

#include "common/result.h"

namespace glucoplan {

Status WriteClinicOutput(const std::filesystem::path& path, std::string_view bytes);

}  // namespace glucoplan
