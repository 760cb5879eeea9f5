// The clinic view's numbers are the doctor's page's for the same patient and period.
#include <gtest/gtest.h>

#include "clinic/clinic_view.h"
#include "common/open_patient.h"
#include "doctor_page_fixture.h"
#include "reports/doctor_page_input.h"

namespace glucoplan::testing {
namespace {

// Computes the same patient's numbers by two routes, through ReadClinicView and through the
// doctor's page, and expects them to agree for three periods. A change to one route alone shows up
// here.
TEST(ClinicMetrics, TheDoctorsPagesNumbersForTheSamePeriod) {
  FixtureDir fixture;
  AddDoctorPagePatient(fixture);
  struct Case {
    ClinicPeriod period;
    const char* from;
    const char* to;
  };
  // The first case gives no dates: with the clock at February 5, its 14 days end the day before,
  // so they run from January 22 to February 4. The other two give their dates, and the 14 has no
  // effect on them.
  const Case kCases[] = {
      {{14, std::nullopt, std::nullopt}, "01/22/86", "02/04/86"},
      {{14, "01/01/86", "02/04/86"}, "01/01/86", "02/04/86"},
      {{14, "01/10/86", "01/12/86"}, "01/10/86", "01/12/86"},
  };
  for (const Case& c : kCases) {
    const ClinicView view = ReadClinicView({{fixture.root()}, c.period, {{1986, 2, 5}, 9, 0, 0}});
    ASSERT_EQ(view.rows.size(), 1u) << c.from;
    const ClinicRow& row = view.rows[0];

    const OpenedPatient patient = Must(OpenPatient(fixture.dir(), 1));
    // The range carries each date as text and as a day number, the latter looked up in the
    // patient's own calendar.
    const ReportRange range{c.from, c.to, DayOfText(c.from, patient.calendar)->day_number,
                            DayOfText(c.to, patient.calendar)->day_number};
    const DoctorPageMetrics page = ComputeDoctorPageMetrics(
        Must(ReadDoctorPageInput(patient.file, patient.calendar, patient.prescription, range)));

    // Without readings, both sides could agree on zeros and prove nothing.
    ASSERT_GT(page.readings.count, 0) << c.from;
    EXPECT_EQ(row.first_date, ParseDate(c.from));
    EXPECT_EQ(row.days, page.days) << c.from;
    EXPECT_EQ(row.days_with_data, page.days_with_data) << c.from;
    EXPECT_EQ(row.readings.count, page.readings.count) << c.from;
    // Exact equality, with no tolerance, holds only while both routes do the same arithmetic.
    EXPECT_EQ(row.readings.per_day, page.readings.per_day) << c.from;
    EXPECT_EQ(row.readings.mean, page.readings.mean) << c.from;
    EXPECT_EQ(row.readings.variation_percent, page.readings.variation_percent) << c.from;
    EXPECT_EQ(row.readings.range_counts, page.readings.range_counts) << c.from;
    EXPECT_EQ(row.readings.range_percents, page.readings.range_percents) << c.from;
    EXPECT_EQ(row.reactions, page.lows.by_severity) << c.from;
    EXPECT_EQ(row.days_other_dose, page.insulin.days_different) << c.from;
  }
  // The whole period holds lows and doses taken otherwise, so the comparison above saw them.
  const ClinicView whole = ReadClinicView({{fixture.root()}, {14, "01/01/86", "02/04/86"}, {{1986, 2, 5}, 9, 0, 0}});
  EXPECT_GT(whole.rows[0].reactions[1] + whole.rows[0].reactions[2] + whole.rows[0].reactions[3], 0);
  EXPECT_GT(whole.rows[0].days_other_dose, 0);
}

}  // namespace
}  // namespace glucoplan::testing
