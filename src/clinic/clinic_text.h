// The clinic view as plain text for the terminal: a heading (when, the period, the folders),
// the folders and patients that could not be read, then one line per patient in the order of
// urgency with its flags in words on the line below.
#pragma once

#include <string>

#include "clinic/clinic_view.h"

namespace glucoplan {

std::string ClinicText(const ClinicView& view);

}  // namespace glucoplan
