// The clinic view as one self-contained web page: inline CSS and SVG, no script, font or picture
// from outside. The table in pages of 25 patients for print, a bar of the shares of readings by
// range and a line of daily means per patient, the flags in colour and in words, the period, the
// time it was made and the physician caveat.
#pragma once

#include <string>

#include "clinic/clinic_view.h"

namespace glucoplan {

inline constexpr int kClinicPatientsPerPage = 25;

std::string ClinicHtml(const ClinicView& view);

}  // namespace glucoplan
