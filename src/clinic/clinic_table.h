// The clinic view as a table for other tools: one documented set of fields, the same for CSV and
// JSON (see the README's "The clinic view"), numbers as numbers.
#pragma once

#include <string>

#include "clinic/clinic_view.h"

namespace glucoplan {

// A header line, a line per folder or patient that could not be read (status "busy", "folder"
// or "patient"), then a line per patient (status "ok") in the order of urgency.
std::string ClinicCsv(const ClinicView& view);
// One object: schema, made, period, folders, problems, patients.
std::string ClinicJson(const ClinicView& view);

}  // namespace glucoplan
