#include "worksheets/worksheet_page.h"

#include <gtest/gtest.h>

#include "common/text.h"
#include "fixture.h"

namespace glucoplan::testing {
namespace {

TEST(WorksheetPage, InsulinBoxesOfTheRegimen) {
  struct Case {
    int regimen;
    std::string well, sick;
    int line;  // of the first day block (1 = its date line)
    std::string text;
  };
  const Case cases[] = {
      // Regimen 1: at lunch only the supplement box is open.
      {1, "N", "Y", 7, "Lunch              |     |     |    |****|    |****|  |    | Breakfast-lunch"},
      {1, "N", "Y", 11, "Bedtime            |     |          |****|    |****|  |    | Dinner-bedtime"},
      // Regimen 2 with no bedtime supplement at all: only the bedtime NPH box is open.
      {2, "N", "N", 11, "Bedtime            |     |          |****|****|    |  |    | Dinner-bedtime"},
      {2, "N", "N", 3, "             |2-4am|Befor|After|    |Rout|Supp|NPH |  |Hypo|"},
      // Regimen 6: the basal rate beside the breakfast boxes, two boxes in the later rows.
      {6, "Y", "Y", 3, "             |2-4am|Befor|After|    |Rout|Supp||Basl| |Hypo|"},
      {6, "Y", "Y", 5, "Breakfast    |     |     |     |    |    |    ||    | |    | Bedtime-breakfast"},
      {6, "Y", "Y", 8, "                   |-----|-----|    |----|----|       |----|"},
      {6, "Y", "Y", 9, "Dinner             |     |     |    |    |    |       |    | Lunch-dinner"},
      {4, "Y", "Y", 3, "             |2-4am|Befor|After|    |Rout|Supp|Ultr|  |Hypo|"},
      // A regimen outside 1..7 blocks nothing.
      {0, "Y", "Y", 9, "Dinner             |     |     |    |    |    |    |  |    | Lunch-dinner"},
  };
  for (const Case& c : cases) {
    WorksheetInput input{PadRight("Test Patient", kNameLength), TypicalPrescription(), false};
    input.prescription.regimen = c.regimen;
    input.prescription.bedtime_supp_well = c.well;
    input.prescription.bedtime_supp_sick = c.sick;
    const auto lines = BuildWorksheetPage(input);
    EXPECT_EQ(lines[static_cast<std::size_t>(c.line + 1)], c.text) << c.regimen << " line " << c.line;
  }
}

}  // namespace
}  // namespace glucoplan::testing
