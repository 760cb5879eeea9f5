// The cells of the daily entry's two screens and what each one accepts: its place and width,
// the text that shows its value, the characters it takes, what "/" does, and how the text of
// an accepted cell becomes a value. Pure functions on the day record, no screen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "common/glucose.h"
#include "common/records.h"

namespace glucoplan {

enum class CellGroup {
  // the day grid
  kGlucose,
  kInsulin,
  kReactions,
  kSick,
  // the other screen
  kKetones,
  kActivity,
  kDiet,
  kComment,
  kWeight,
};

struct CellId {
  CellGroup group = CellGroup::kGlucose;
  int index = 1;  // glucose time, insulin column, period or diet item; 1 for single cells
  friend bool operator==(const CellId&, const CellId&) = default;
};

bool OnDayGrid(CellGroup group);
int CellsInGroup(CellGroup group);  // 8, 13, 4, 1, 4, 4, 8, 1, 1

struct CellPlace {
  int row = 0;
  int col = 0;
  int width = 0;
  int usable = 0;  // characters that can be typed (the cause letter ends glucose and reaction cells)
};
// A glucose cell takes 3 characters in mg/dL and 4 in mmol/L ("55.4"); its cause letter stays
// in the 5th, so the grid keeps its shape in either unit.
CellPlace PlaceOf(CellId cell, GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// What the rules of a day need besides the day record itself.
struct EntryContext {
  Prescription prescription;
  PatientHeader header;
  std::string day_mask = std::string(13, 'n');  // DayMask in the day grid's view
  bool autoreturn = false;
  GlucoseUnit unit = GlucoseUnit::kMgPerDl;  // glucose cells are shown and typed in it

  char MaskLetter(int column) const { return day_mask[static_cast<std::size_t>(column - 1)]; }
};

// Cell texts are bytes of the PC character set, one byte a screen cell (PcScreenText shows
// them); the light shade of an unused insulin column is PC character 176.
inline constexpr char kShade = static_cast<char>(176);

// The value of a cell as a text of the cell's width (the editor's starting text).
std::string CellText(CellId cell, const DayRecord& day, const EntryContext& context);
// The weight with its unit as the other screen shows it from column 12: " 150 pounds".
std::string WeightLine(const DayRecord& day, const EntryContext& context);

// The character a typed key puts at position (0-based) of the cell, upper-cased where the cell
// wants letters; nullopt when the cell does not take it there. dot_typed: a "." was typed in
// this edit already (a glucose takes one "." in mmol/L only).
std::optional<char> AcceptedCharacter(CellId cell, char typed, int position, bool dot_typed,
                                      GlucoseUnit unit = GlucoseUnit::kMgPerDl);

// The text "/" leaves in the cell; nullopt when the cell does not take "/" (sick).
std::optional<std::string> ClearedText(CellId cell, const EntryContext& context);

// The value an accepted text stands for, of the kind its cell holds: a glucose (glucose cells),
// a dose in tenths (insulin), a whole number (reaction severity, activity, diet, weight), a
// letter (sick, ketones) or a text (comment). Reading a value of another kind is a fault of the
// caller (std::bad_variant_access).
class CellValue {
 public:
  CellValue() = default;  // the whole number 0
  static CellValue OfGlucose(Glucose glucose) { return CellValue(glucose); }
  static CellValue OfDoseTenths(long tenths) { return CellValue(DoseTenths{tenths}); }
  static CellValue OfWhole(int number) { return CellValue(WholeNumber{number}); }
  static CellValue OfLetter(char letter) { return CellValue(letter); }
  static CellValue OfText(std::string text) { return CellValue(std::move(text)); }

  Glucose glucose() const { return std::get<Glucose>(value_); }
  long DoseInTenths() const { return std::get<DoseTenths>(value_).tenths; }
  double dose() const { return static_cast<double>(DoseInTenths()) / 10.0; }
  int whole() const { return std::get<WholeNumber>(value_).number; }
  char letter() const { return std::get<char>(value_); }
  const std::string& text() const { return std::get<std::string>(value_); }
  friend bool operator==(const CellValue&, const CellValue&) = default;

 private:
  struct DoseTenths {
    long tenths;
    friend bool operator==(DoseTenths, DoseTenths) = default;
  };
  struct WholeNumber {
    int number;
    friend bool operator==(WholeNumber, WholeNumber) = default;
  };
  using Value = std::variant<WholeNumber, Glucose, DoseTenths, char, std::string>;
  explicit CellValue(Value value) : value_(std::move(value)) {}
  Value value_;
};
// On the day grid a text of only blanks or shade keeps the value, which is then `kept` (the
// cell's current value, or what "/" set in this edit). A glucose is read in the unit; a glucose
// text that shows the kept glucose keeps it, so that Return over a value stored in mg/dL and
// shown in mmol/L never changes it. nullopt when the value fails its check.
std::optional<CellValue> ReadCellText(CellId cell, std::string_view text, const CellValue& kept,
                                      GlucoseUnit unit = GlucoseUnit::kMgPerDl);
// The cell's current value in the day record, in the form ReadCellText returns.
CellValue CurrentValue(CellId cell, const DayRecord& day, const EntryContext& context);
// The value "/" sets (glucose missing, dose 0, reaction 0, activity and diet usual, weight 0).
CellValue ClearedValue(CellId cell);

}  // namespace glucoplan
