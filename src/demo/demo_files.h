// Writes a demo installation into a data folder the way the suite's own programs build their
// files: each patient started as a new patient is, then filled; the stock prescriptions and
// the physician password as first-time setup puts them; the registry last, so that a run cut
// short never looks like an installation.
#pragma once

#include <optional>

#include "common/data_dir.h"
#include "common/glucose_unit.h"
#include "common/result.h"
#include "common/settings.h"
#include "demo/demo_data.h"

namespace glucoplan {

// The first problem stops the writing; the registry is then not written. With a unit, the
// folder's glucose_unit setting is written too (the days stay in mg/dL); without one the settings
// hold no unit, and the folder is in mg/dL.
Status WriteDemoData(const DataDir& dir, Settings& settings, const DemoData& data,
                     std::optional<GlucoseUnit> unit = std::nullopt);

}  // namespace glucoplan
