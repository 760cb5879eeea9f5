#include "outbound/nightscout_upload.h"

namespace glucoplan {

UploadResult UploadToNightscout(std::string_view site, std::string_view, const nlohmann::ordered_json&) {
  return {"sending to a site is not built yet", std::string(site), 0, 0};
}

}  // namespace glucoplan
