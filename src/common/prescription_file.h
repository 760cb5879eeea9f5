// The text forms of the prescription file (PARAMn, PARAMS-k) and of the additional
// instructions file (FREEPn, FREESk): the writers' exact bytes and the tolerant readers.
#pragma once

#include <string>
#include <string_view>

#include "common/data_dir.h"
#include "common/records.h"
#include "common/result.h"

namespace glucoplan {

enum class HeaderOnly { kNo, kYes };

// The file text: one line, strings followed by ",", numbers in numeric print form, each
// glucose limit pair split by the blanks up to the next 14-column print zone.
std::string FormatPrescription(const Prescription& prescription);
// Reads the items in file order into *into (items 1-9 only with header_only; the rest of *into
// is left as it was). Fails with a description of what is wrong.
Status ParsePrescription(std::string_view text, HeaderOnly header_only, Prescription* into,
                         const std::filesystem::path& path);

std::string FormatFreeText(const Instructions& lines);
// The 15 lines, each ending in a comma, of at most 70 characters of text (no control bytes);
// after them only line ends and blanks. Anything else is a damaged file.
Expected<Instructions> ParseFreeText(std::string_view text, const std::filesystem::path& path);

// patient_number's own files when stock_number is 0, else stock prescription stock_number.
Expected<Prescription> LoadPrescription(const DataDir& dir, int patient_number, int stock_number = 0,
                                        HeaderOnly header_only = HeaderOnly::kNo);
Status SavePrescription(const DataDir& dir, const Prescription& prescription, int patient_number, int stock_number = 0);
Expected<Instructions> LoadFreeText(const DataDir& dir, int patient_number, int stock_number = 0);
Status SaveFreeText(const DataDir& dir, const Instructions& lines, int patient_number, int stock_number = 0);

// A prescription with its additional instructions, as they are copied between patients and the
// stock prescriptions: loaded and saved together, so that a crash leaves both old or both new.
struct PrescriptionFiles {
  Prescription prescription;
  Instructions instructions = BlankInstructions();
};
Expected<PrescriptionFiles> LoadPrescriptionFiles(const DataDir& dir, int patient_number, int stock_number = 0);
Status SavePrescriptionFiles(const DataDir& dir, const PrescriptionFiles& files, int patient_number,
                             int stock_number = 0);

}  // namespace glucoplan
