// The one-page report for the doctor, laid out from its metrics on a Letter or A4 page: the
// header, glucose by time of day, the meter readings and their ranges, lows, insulin, the
// prescription in brief and the daily strip. Takes plain data, reads no file.
#pragma once

#include <string>
#include <string_view>

#include "common/dates.h"
#include "reports/doctor_page_metrics.h"
#include "reports/glucose_units.h"

namespace glucoplan {

enum class Paper { kLetter, kA4 };

struct DoctorPage {
  std::string patient_name;  // the name field as held in the file (its padding is dropped)
  Date first_date;
  Date last_date;
  std::string printed_date;  // "Tuesday, May 14, 2024"
  Paper paper = Paper::kLetter;
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;
  DoctorPageMetrics metrics;  // computed in the same unit (DoctorPageInput::unit)
};

// The page as a PDF; empty when it could not be drawn.
std::string DrawDoctorPage(const DoctorPage& page);

// Numbers as the page shows them: one decimal always ("3.0", "31.6"), and a percentage ("6.9%").
std::string OneDecimalText(double value);
std::string PercentText(double value);

}  // namespace glucoplan
