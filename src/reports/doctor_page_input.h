// What the doctor's page is made from, read from the patient's files: the days of the period,
// the day before it when the file holds it, and the prescription.
#pragma once

#include "common/patient_file.h"
#include "common/result.h"
#include "reports/doctor_page_metrics.h"
#include "reports/report_dialogue.h"

namespace glucoplan {

// Fails with the problem of the first day record that cannot be read.
Expected<DoctorPageInput> ReadDoctorPageInput(const PatientFile& file, const CalendarRecord& calendar,
                                              const Prescription& prescription, const ReportRange& range);

}  // namespace glucoplan
