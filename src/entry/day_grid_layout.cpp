/*
 * Builds the fixed text of the two daily entry screens, 19 rows of 80 columns each, and their
 * title row. The screen functions copy a template, overwrite parts of it as the regimen and the
 * advanced flag require, and convert the rows to UTF-8 last. Editing is done on char32_t strings
 * because there one element is one screen column, while a box character takes three bytes in
 * UTF-8. Rows and columns are given as screen positions counted from 1, and kFirstRow turns a row
 * into an index.
 */
#include "entry/day_grid_layout.h"

#include "common/display_text.h"
#include "common/regimen.h"
#include "common/text.h"

namespace glucoplan {

namespace {

// Every row has to stay 80 characters wide, as Put finds its place by column alone. The top border
// is screen row 2 and the row with INTE is row 5, which DayGridLines relies on, so a row inserted
// above would make its changes land in the wrong place.
constexpr std::u32string_view kGrid[] = {
    U"╔══════════════════════════════════════════════════════════════════════════════╗",
    U"║                  GLUCOSE              INSULIN     HYPOGLYCEMIC               ║",
    U"║                                     Regular        REACTIONS                 ║",
    U"║            │2-4am│Befor│After│    │Rout│Supp│INTE│  │Hypo│                   ║",
    U"║            ├─────┼─────┼─────┤    ├────┼────┼────┤  ├────┤                   ║",
    U"║ Breakfast  │     │     │     │    │    │    │    │  │    │ Bedtime-breakfast ║",
    U"║            └─────┼─────┼─────┤    ├────┼────┼────┤  ├────┤                   ║",
    U"║ Lunch            │     │     │    │    │    │    │  │    │ Breakfast-lunch   ║",
    U"║                  ├─────┼─────┤    ├────┼────┼────┤  ├────┤                   ║",
    U"║ Dinner           │     │     │    │    │    │    │  │    │ Lunch-dinner      ║",
    U"║                  ├─────┼─────┘    ├────┼────┼────┤  ├────┤                   ║",
    U"║ Bedtime          │     │          │    │    │    │  │    │ Dinner-bedtime    ║",
    U"║                  └─────┘          └────┴────┴────┘  └────┘                   ║",
    U"║                                   Sick:                                      ║",
    U"╠══════════════════════════════════════════════════════════════════════════════╣",
    U"║  <──┘ if CORRECT       /  - to DELETE     <─── to BACKSPACE                  ║",
    U"║  F1 - Glucose          F2 - Insulin       F3 - Hypo            F4  - Sick    ║",
    U"║  F6 - Other screen     F8 - New date      F9 - Suggestions     F10 - Done    ║",
    U"╚══════════════════════════════════════════════════════════════════════════════╝",
};

// Regimen 6: columns 47 to 54 of rows 5 to 14, where the basal rate column stands alone.
constexpr std::u32string_view kBasalColumn[] = {
    U"││Basl│ ", U"┤├────┤ ", U"││    │ ", U"┤└────┘ ", U"│       ",
    U"┤       ", U"│       ", U"┤       ", U"│       ", U"┘       ",
};

// The suggestions text stands at row 19 from column 45, as in kGrid, which lets BlankSuggestions
// serve both screens. Moving it in one template means moving it in the other.
constexpr std::u32string_view kOther[] = {
    U"╔══════════════════════════════════════════════════════════════════════════════╗",
    U"║                     URINARY                           DIET (amount eaten)    ║",
    U"║                   │ KETONES │ACTIVITY │              │ during  │snack aft│   ║",
    U"║                   ├─────────┼─────────┤              ├─────────┼─────────┤   ║",
    U"║ Bedtime-breakfast │         │         │    Breakfast │         │         │   ║",
    U"║                   ├─────────┼─────────┤              ├─────────┼─────────┤   ║",
    U"║ Breakfast-lunch   │         │         │    Lunch     │         │         │   ║",
    U"║                   ├─────────┼─────────┤              ├─────────┼─────────┤   ║",
    U"║ Lunch-dinner      │         │         │    Dinner    │         │         │   ║",
    U"║                   ├─────────┼─────────┤              ├─────────┼─────────┤   ║",
    U"║ Dinner-bedtime    │         │         │    Bedtime   │         │         │   ║",
    U"║                   └─────────┴─────────┘              └─────────┴─────────┘   ║",
    U"║ Comment:                                                                     ║",
    U"║ Weight :                                                                     ║",
    U"╠══════════════════════════════════════════════════════════════════════════════╣",
    U"║  <──┘ if CORRECT       /  - to DELETE     <─── to BACKSPACE    F1  - Ketones ║",
    U"║  F2 - Activity         F3 - Diet          F4 - Comments        F5  - Weight  ║",
    U"║  F6 - Other screen     F8 - New date      F9 - Suggestions     F10 - Done    ║",
    U"╚══════════════════════════════════════════════════════════════════════════════╝",
};

constexpr int kFirstRow = 2;
constexpr int kSuggestionsRow = 19;
constexpr int kSuggestionsCol = 45;
// Its 16 characters set how many columns BlankSuggestions clears, so it has to match the text in
// the templates.
constexpr std::u32string_view kSuggestions = U"F9 - Suggestions";

// Puts text into line (a row of the frame) from 1-based column col on.
void Put(std::u32string& line, int col, std::u32string_view text) {
  // Replaces as many characters as it writes, so a text that fits leaves the row's length alone:
  // eight characters from column 47 cover indexes 46 to 53. A text that ran past the end would
  // lengthen the row.
  line.replace(static_cast<std::size_t>(col - 1), text.size(), text);
}

std::vector<std::string> Encode(const std::vector<std::u32string>& rows) {
  std::vector<std::string> lines;
  for (const auto& row : rows) lines.push_back(EncodeUtf8(row));
  return lines;
}

void BlankSuggestions(std::vector<std::u32string>& rows) {
  // Blanks are written instead of erasing the text, so the right border stays in column 80.
  Put(rows[kSuggestionsRow - kFirstRow], kSuggestionsCol, std::u32string(kSuggestions.size(), U' '));
}

}  // namespace

std::string TitleRow(std::string_view patient_name, const Date& date) {
  const std::string long_date = LongDate(date);
  // The date ends in column 79: one of 20 characters starts in column 60, and the name is padded
  // to the 59 columns before it.
  const int date_col = 80 - static_cast<int>(long_date.size());
  std::string row = " ";
  row += patient_name;
  return PadRight(row, date_col - 1) + long_date;
}

std::vector<std::string> DayGridLines(int regimen, std::string_view intermediate_insulin, bool advanced) {
  std::vector<std::u32string> rows(std::begin(kGrid), std::end(kGrid));
  if (UsesPump(regimen)) {
    // Row 5 is rows[3] and takes entry 0; row 14 is rows[12] and takes entry 9. The eight columns
    // replace the third insulin column: column 47 becomes the right edge of the second one, and a
    // single framed cell remains beside the Breakfast row.
    for (int row = 5; row <= 14; ++row) Put(rows[row - kFirstRow], 47, kBasalColumn[row - 5]);
  } else {
    // The heading stands between the lines in columns 47 and 52, so it has to be four characters:
    // a shorter one would leave the end of INTE standing, and a longer one would overwrite the
    // line. It is decoded first so that a character beyond ASCII still counts as one column.
    Put(rows[5 - kFirstRow], 48, DecodeDisplayText(ThirdColumnHeading(regimen, intermediate_insulin)));
  }
  if (!advanced) BlankSuggestions(rows);
  return Encode(rows);
}

std::vector<std::string> OtherScreenLines(bool advanced) {
  std::vector<std::u32string> rows(std::begin(kOther), std::end(kOther));
  if (!advanced) BlankSuggestions(rows);
  return Encode(rows);
}

}  // namespace glucoplan
