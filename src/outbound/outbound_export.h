// `export --format nightscout|fhir`: a patient's saved days of the period as a Nightscout
// document or a FHIR R4 Bundle, on standard output, in the file of `--out`, or (Nightscout)
// sent to a site with `--nightscout URL [--token T]`. The clock time of each time of day is the
// patient's usual time for it (ClockFromUsualTimes), and the export says so.
#pragma once

#include <string_view>

#include "console/verb_arguments.h"
#include "console/verb_context.h"

namespace glucoplan {

// args: the export's arguments after `--format` was taken; format: its value.
int RunOutboundExport(VerbContext& context, VerbArguments& args, std::string_view format);

}  // namespace glucoplan
