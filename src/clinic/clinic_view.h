// The clinic view of one or more data folders: every patient's row in the order of urgency, and
// a line for each folder that was busy or could not be read and each patient whose files could
// not be read. Read only: each folder's lock is taken as a reader, nothing is written there.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "clinic/clinic_row.h"
#include "common/dates.h"
#include "common/result.h"
#include "reports/glucose_units.h"

namespace glucoplan {

// The period of every patient: the last `days` days up to the patient's "Today's date", or the
// same dates for all.
struct ClinicPeriod {
  int days = 14;
  std::optional<std::string> from;  // MM/DD/YY, with `to`
  std::optional<std::string> to;
  std::string Text() const;  // "the last 14 days up to each patient's Today's date", "01/01/86 to 01/14/86"
};

enum class ClinicProblemKind { kBusy, kFolder, kPatient };

struct ClinicProblem {
  ClinicProblemKind kind = ClinicProblemKind::kFolder;
  int folder = 0;
  int number = 0;       // the patient's, for kPatient
  std::string message;  // a sentence, without the folder's name
};
std::string_view ClinicProblemKey(ClinicProblemKind kind);  // "busy", "folder", "patient"

struct ClinicView {
  std::vector<std::string> folders;  // as given, printable
  std::vector<GlucoseUnit> units;    // each folder's
  ClinicPeriod period;
  ClockTime made;
  std::vector<ClinicRow> rows;  // in the order of urgency
  std::vector<ClinicProblem> problems;
};

struct ClinicRequest {
  std::vector<std::filesystem::path> folders;
  ClinicPeriod period;
  ClockTime now;
  // How long a folder held by a running suite is waited for before it is reported busy.
  std::chrono::milliseconds busy_wait{2000};
  // The unit of every folder when --units was given; else each folder's own setting.
  std::optional<GlucoseUnit> unit = std::nullopt;
};

ClinicView ReadClinicView(const ClinicRequest& request);

// How a folder shows glucose: its settings' glucose_unit (mg/dL when none is set); the problem
// when the settings cannot be read or the value is neither mg nor mmol.
Expected<GlucoseUnit> FolderGlucoseUnit(const std::filesystem::path& folder);

}  // namespace glucoplan
