// The settings reader on any text: a key set is read back from the written text, and the other
// keys keep their values.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace glucoplan;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Settings settings = Settings::FromText(text, "glucoplan.conf");
  const auto hash = settings.Get(kPasswordHashKey);
  settings.Set(kPrinterKey, "lpr -P ward");
  const Settings again = Settings::FromText(settings.Text(), "glucoplan.conf");
  if (again.Get(kPrinterKey) != std::optional<std::string>("lpr -P ward")) std::abort();
  if (again.Get(kPasswordHashKey) != hash) std::abort();
  return 0;
}
