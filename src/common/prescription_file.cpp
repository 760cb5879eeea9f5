#include "common/prescription_file.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "common/numbers.h"
#include "common/text.h"

namespace glucoplan {

namespace {

// Writes the items in file order; positions count from the start of the file (one line).
class PrescriptionWriter {
 public:
  void String(std::string_view value) { line_.Add(value).Add(","); }
  void Number(double value) { line_.Number(value); }
  void NextZone() { line_.NextZone(); }
  std::string Text() const { return line_.str(); }

 private:
  PrintLine line_;
};

// Reads items separated by any mix of commas, blanks and line ends; a run of them, such as
// ",," or " , ", is one separator, so no item is ever read from between two of them.
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : text_(text) {}

  // From the first character that is no separator to the next comma or line end.
  bool String(std::string* out) {
    ++items_;
    SkipSeparators();
    if (AtEnd()) return false;
    const std::size_t start = at_;
    while (!AtEnd() && text_[at_] != ',' && !IsLineEnd(text_[at_])) ++at_;
    *out = std::string(text_.substr(start, at_ - start));
    return true;
  }

  // False at the end of the text or for an item that is not a number.
  bool Number(double* out) {
    ++items_;
    SkipSeparators();
    if (AtEnd()) return false;
    const std::size_t start = at_;
    while (!AtEnd() && !IsSeparator(text_[at_])) ++at_;
    const std::string_view token = text_.substr(start, at_ - start);
    if (ParseTenths(token, out)) return true;
    if (!ParseToken(token, out)) return false;
    // A number of more digits than the print form holds was not written by the writer: written
    // back, it would be another number.
    double back = 0;
    return ParseToken(ShortestDigits(*out), &back) && back == *out;
  }

  bool Integer(int* out) {
    double value = 0;
    if (!Number(&value) || std::fabs(value) > 32767) return false;
    *out = static_cast<int>(std::round(value));
    return true;
  }

  // True when nothing but separators is left.
  bool OnlySeparatorsLeft() {
    SkipSeparators();
    return AtEnd();
  }

  // The number of the item read last (or failed): 1 for the first item of the file.
  int items() const { return items_; }
  bool AtEnd() const { return at_ >= text_.size(); }

 private:
  static bool IsLineEnd(char c) { return c == '\r' || c == '\n' || c == '\x1a'; }
  static bool IsSeparator(char c) { return c == ',' || c == ' ' || IsLineEnd(c); }
  void SkipSeparators() {
    while (!AtEnd() && IsSeparator(text_[at_])) ++at_;
  }
  // The items the writer writes nearly always: at most five digits before the point and at most
  // one after it, such as "150", "-2.5" or ".5". Read exactly as the general reader reads them
  // (whole tenths divided by ten rounds as the decimal text does), and always written back alike,
  // so they need neither the general reader nor the check of the print form.
  static bool ParseTenths(std::string_view token, double* out) {
    std::size_t at = 0;
    const bool negative = token[0] == '-';
    if (negative || token[0] == '+') ++at;
    long tenths = 0;
    int digits = 0;
    while (at < token.size() && token[at] >= '0' && token[at] <= '9') {
      if (++digits > 5) return false;
      tenths = tenths * 10 + (token[at++] - '0');
    }
    tenths *= 10;
    if (at < token.size() && token[at] == '.') {
      if (at + 2 != token.size() || token[at + 1] < '0' || token[at + 1] > '9') return false;
      tenths += token[at + 1] - '0';
      ++digits;
      at = token.size();
    }
    if (digits == 0 || at != token.size()) return false;
    const double value = static_cast<double>(tenths) / 10.0;
    *out = negative ? -value : value;
    return true;
  }
  static bool ParseToken(std::string_view token, double* out) {
    bool negative = false;
    if (token[0] == '-' || token[0] == '+') {
      negative = token[0] == '-';
      token.remove_prefix(1);
    }
    std::string normal = "0" + std::string(token);
    const char* end = normal.data() + normal.size();
    double value = 0;
    const auto result = std::from_chars(normal.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return false;
    *out = negative ? -value : value;
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int items_ = 0;
};

}  // namespace

std::string FormatPrescription(const Prescription& p) {
  PrescriptionWriter w;
  w.String(p.bedtime_supp_sick);
  w.String(p.bedtime_supp_well);
  w.String(p.suggestions_allowed);
  w.Number(p.days_to_wait);
  w.Number(p.regimen);
  w.String(p.date_of_change);
  w.String(p.intermediate_insulin);
  w.String(p.autoreturn);
  w.String(p.illegal_insulins_allowed);
  for (int t = 1; t <= 8; ++t) {
    w.Number(p.glucose_upper[t]);
    w.NextZone();
    w.Number(p.glucose_lower[t]);
  }
  for (int slot = 1; slot <= 6; ++slot) w.Number(p.call_doctor[slot]);
  for (int s = 1; s <= 4; ++s) {
    for (int j = 1; j <= 30; ++j) w.Number(p.supplement_tables[s][j]);
  }
  for (int period = 1; period <= 4; ++period) {
    const HyperRule& rule = p.hyper_rule[period];
    w.Number(p.hypo_reduction[period]);
    w.Number(rule.hyper_no_hypo_count);
    w.Number(rule.hyper_high_count);
    w.Number(rule.hyper_days);
    w.Number(rule.hyper_increase);
  }
  return w.Text();
}

Status ParsePrescription(std::string_view text, HeaderOnly header_only, Prescription* into,
                         const std::filesystem::path& path) {
  ItemReader r(text);
  Prescription p = *into;
  auto fail = [&] { return DamagedFile(path, fmt::format("item {} is missing or not readable", r.items())); };
  if (!r.String(&p.bedtime_supp_sick) || !r.String(&p.bedtime_supp_well) || !r.String(&p.suggestions_allowed) ||
      !r.Integer(&p.days_to_wait) || !r.Integer(&p.regimen) || !r.String(&p.date_of_change) ||
      !r.String(&p.intermediate_insulin) || !r.String(&p.autoreturn) || !r.String(&p.illegal_insulins_allowed)) {
    return fail();
  }
  if (header_only == HeaderOnly::kNo) {
    for (int t = 1; t <= 8; ++t) {
      if (!r.Integer(&p.glucose_upper[t]) || !r.Integer(&p.glucose_lower[t])) return fail();
    }
    for (int slot = 1; slot <= 6; ++slot) {
      if (!r.Integer(&p.call_doctor[slot])) return fail();
    }
    for (int s = 1; s <= 4; ++s) {
      for (int j = 1; j <= 30; ++j) {
        if (!r.Number(&p.supplement_tables[s][j])) return fail();
      }
    }
    for (int period = 1; period <= 4; ++period) {
      HyperRule& rule = p.hyper_rule[period];
      if (!r.Number(&p.hypo_reduction[period]) || !r.Number(&rule.hyper_no_hypo_count) ||
          !r.Number(&rule.hyper_high_count) || !r.Number(&rule.hyper_days) || !r.Number(&rule.hyper_increase)) {
        return fail();
      }
    }
    // Items left over mean the items above were not the ones the writer wrote there.
    if (!r.OnlySeparatorsLeft()) return DamagedFile(path, "it holds more items than a prescription has");
  }
  *into = p;
  return Status::Ok();
}

std::string FormatFreeText(const Instructions& lines) {
  std::string text;
  for (const std::string& line : lines) {
    std::string padded = PadRight(line, kInstructionLength);
    for (char& c : padded) {
      if (c == ',') c = ' ';  // a comma would split the line when read back
    }
    text += padded;
    text += ',';
  }
  return text;
}

Expected<Instructions> ParseFreeText(std::string_view text, const std::filesystem::path& path) {
  Instructions lines = BlankInstructions();
  std::size_t at = 0;
  for (int i = 1; i <= kInstructionLines; ++i) {
    const std::size_t comma = text.find(',', at);
    if (comma == std::string_view::npos) {
      return DamagedFile(path, fmt::format("it holds {} of the 15 lines", i - 1));
    }
    std::string line;
    for (char c : text.substr(at, comma - at)) {
      if (c == '\r' || c == '\n') continue;
      // Text of the keyboard or the PC character set only: any other control byte is no line.
      if (static_cast<unsigned char>(c) < 0x20 || c == '\x7f') {
        return DamagedFile(path, fmt::format("line {} holds a control character", i));
      }
      line += c;
    }
    if (line.size() > static_cast<std::size_t>(kInstructionLength)) {
      return DamagedFile(path, fmt::format("line {} is longer than {} characters", i, kInstructionLength));
    }
    lines[i] = PadRight(line, kInstructionLength);
    at = comma + 1;
  }
  for (char c : text.substr(at)) {
    if (c != '\r' && c != '\n' && c != ' ' && c != '\x1a') return DamagedFile(path, "it holds more than the 15 lines");
  }
  return lines;
}

Expected<Prescription> LoadPrescription(const DataDir& dir, int patient_number, int stock_number,
                                        HeaderOnly header_only) {
  const auto path = dir.Path(DataDir::PrescriptionName(patient_number, stock_number));
  auto text = ReadWholeFile(path, kLargestTextFile);
  if (!text) return text.problem();
  Prescription prescription;
  if (Status status = ParsePrescription(*text, header_only, &prescription, path); !status) return status.problem();
  return prescription;
}

Status SavePrescription(const DataDir& dir, const Prescription& prescription, int patient_number, int stock_number) {
  return ReplaceFileAtomically(dir.Path(DataDir::PrescriptionName(patient_number, stock_number)),
                               FormatPrescription(prescription));
}

Expected<Instructions> LoadFreeText(const DataDir& dir, int patient_number, int stock_number) {
  const auto path = dir.Path(DataDir::FreeTextName(patient_number, stock_number));
  auto text = ReadWholeFile(path, kLargestTextFile);
  if (!text) return text.problem();
  return ParseFreeText(*text, path);
}

Status SaveFreeText(const DataDir& dir, const Instructions& lines, int patient_number, int stock_number) {
  return ReplaceFileAtomically(dir.Path(DataDir::FreeTextName(patient_number, stock_number)), FormatFreeText(lines));
}

Expected<PrescriptionFiles> LoadPrescriptionFiles(const DataDir& dir, int patient_number, int stock_number) {
  auto prescription = LoadPrescription(dir, patient_number, stock_number);
  if (!prescription) return prescription.problem();
  auto instructions = LoadFreeText(dir, patient_number, stock_number);
  if (!instructions) return instructions.problem();
  return PrescriptionFiles{std::move(*prescription), std::move(*instructions)};
}

Status SavePrescriptionFiles(const DataDir& dir, const PrescriptionFiles& files, int patient_number, int stock_number) {
  return ReplaceFilesTogether(
      dir, {{DataDir::PrescriptionName(patient_number, stock_number), FormatPrescription(files.prescription)},
            {DataDir::FreeTextName(patient_number, stock_number), FormatFreeText(files.instructions)}});
}

}  // namespace glucoplan
