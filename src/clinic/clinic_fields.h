// What the four writers of the clinic view share: the made time, the folder of a problem, and a
// row's numbers as short texts ("-" where a number has no meaning).
#pragma once

#include <string>

#include "clinic/clinic_view.h"

namespace glucoplan {

// The sentence every page for a physician carries.
inline constexpr std::string_view kPhysicianCaveat =
    "Every dose the suite suggests must be confirmed by the patient's physician.";

// "Monday, January 4, 2027 at 07:30".
std::string MadeText(const ClockTime& made);
// "2027-01-04T07:30:00".
std::string MadeIso(const ClockTime& made);
// "folder 2 (/srv/b)" or "folder 1, patient 3".
std::string ProblemPlace(const ClinicView& view, const ClinicProblem& problem);

std::string MeanText(const ClinicRow& row);                // in the row's unit; "-" without readings
std::string VariationText(const ClinicRow& row);           // "35.2"; "-" without spread
std::string LastSavedText(const ClinicRow& row);           // "01/14/86 (3 d)"; "none"
std::string OptionalDays(const std::optional<int>& days);  // "12"; "-"
// The unit of the view's headings and legend: mmol/L when every folder shows mmol/L, else
// mg/dL. A row always shows its own folder's unit (MixedUnits: some row is in another).
GlucoseUnit HeadingUnit(const ClinicView& view);
bool MixedUnits(const ClinicView& view);
// The headings of the three shares of readings: "70-180", "<70", "<54" in mg/dL; "3.9-10.0",
// "<3.9", "<3.0" in mmol/L.
struct ShareHeadings {
  std::string in_range;
  std::string below_70;
  std::string below_54;
};
ShareHeadings ShareHeadingsOf(GlucoseUnit unit);
// The legend's sentence for a view of mixed units; empty when all folders show one unit.
std::string MixedUnitsNote(const ClinicView& view);

// The flags in words (in the row's unit), the call-the-doctor checks met after "call the doctor": "severe low; call
// the doctor (3 hypoglycemic reactions in 7 days)".
std::string FlagsText(const ClinicRow& row);

}  // namespace glucoplan
