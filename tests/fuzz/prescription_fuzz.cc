// The prescription reader on any bytes: a text it reads is written and read back to the same
// items, and the written text is a fixed point of reading and writing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/prescription_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glucoplan;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (HeaderOnly header_only : {HeaderOnly::kNo, HeaderOnly::kYes}) {
    Prescription read;
    if (!ParsePrescription(text, header_only, &read, "PARAM1")) continue;
    if (header_only == HeaderOnly::kYes) continue;  // the rest of the items are the defaults
    const std::string written = FormatPrescription(read);
    Prescription again;
    if (!ParsePrescription(written, HeaderOnly::kNo, &again, "PARAM1")) std::abort();
    if (FormatPrescription(again) != written) std::abort();
    if (!(again == read)) std::abort();
  }
  return 0;
}
