/*
 * Turns a patient's saved days into events and writes them as a Nightscout document or a FHIR
 * Bundle, or hands the Nightscout document to the uploader. RunOutboundExport first takes the
 * options and settles conflicts, then checks the output path, and only then opens the patient, so
 * a mistyped command fails before any day is read. Day records, calendar and usual times meet in
 * EventsOfDays, whose list feeds both formats and the count in the closing message.
 */
#include "outbound/outbound_export.h"

#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "common/dates.h"
#include "common/display_text.h"
#include "common/http_client.h"
#include "common/output_path.h"
#include "common/text.h"
#include "common/usual_times.h"
#include "console/exit_status.h"
#include "console/verb_patient.h"
#include "outbound/day_events.h"
#include "outbound/fhir_bundle.h"
#include "outbound/nightscout_document.h"
#include "outbound/nightscout_upload.h"

namespace glucoplan {
namespace {

enum class Format { kNightscout, kFhir };

// An unknown name gives nullopt, which the caller reports only after any leftover arguments.
std::optional<Format> FormatNamed(std::string_view name) {
  if (name == "nightscout") return Format::kNightscout;
  if (name == "fhir") return Format::kFhir;
  return std::nullopt;
}

// days[i] is the record of day first_day + i, so a skipped day must still advance i, or later
// dates would shift. Days without events are left out too, which makes the list's size the count
// of days exported.
std::vector<DayEvents> EventsOfDays(std::span<const DayRecord> days, int first_day, const CalendarRecord& calendar,
                                    const ClockOfDay& clock, std::string_view intermediate_insulin) {
  std::vector<DayEvents> events;
  for (std::size_t i = 0; i < days.size(); ++i) {
    if (!days[i].Saved()) continue;
    const Date date = DayNumberToWindowDate(first_day + static_cast<int>(i), calendar);
    DayEvents day =
        DayToEvents(days[i], FullDate{FullYear(date.year), date.month, date.day}, clock, intermediate_insulin);
    if (!day.Empty()) events.push_back(std::move(day));
  }
  return events;
}

FhirPatient FhirPatientOf(const VerbPatient& patient) {
  FhirPatient fhir;
  fhir.number = patient.number;
  fhir.name = DisplayText(Trim(patient.header.name));
  fhir.gender = patient.header.gender;
  const PatientHeader& header = patient.header;
  // The birth date stays unset unless the profile was entered and the date exists: 2/30 is
  // dropped. The month is tested before MonthLength is called with it, which the short-circuit of
  // && ensures.
  if (header.ProfileEntered() && header.birth_month >= 1 && header.birth_month <= 12 && header.birth_day >= 1 &&
      header.birth_day <= MonthLength(header.birth_month, header.birth_year)) {
    const Date birth{header.birth_month, header.birth_day, header.birth_year, header.birth_weekday};
    // The stored birth year is resolved with the help of today's date, unlike a record's year in
    // EventsOfDays, which FullYear resolves alone.
    fhir.birth = FullDate{BirthYear(birth, ClockToday()), birth.month, birth.day};
  }
  return fhir;
}

std::string UsualTimesWords(const UsualTimes& times) {
  return fmt::format("breakfast {}, lunch {}, dinner {}, bedtime {}", FormatClockTime(times.breakfast),
                     FormatClockTime(times.lunch), FormatClockTime(times.dinner), FormatClockTime(times.bedtime));
}

}  // namespace

int RunOutboundExport(VerbContext& context, VerbArguments& args, std::string_view format_name) {
  const std::optional<Format> format = FormatNamed(format_name);
  const std::optional<int> chosen = TakePatientOption(args);
  const PeriodOptions period_options = TakePeriodOptions(args);
  const std::optional<std::string> out_path = args.Value("--out");
  const std::optional<std::string> site = args.Value("--nightscout");
  const std::optional<std::string> token = args.Value("--token");
  // Finish comes after the options were taken, because what is left over then is an unknown
  // argument. Each later check runs only while error is empty, so the first problem wins: xml with
  // --nightscout reports the format alone.
  std::string error = args.Finish();
  if (error.empty() && !format) error = fmt::format("no export format \"{}\" (csv, nightscout or fhir)", format_name);
  if (error.empty() && site && format != Format::kNightscout) error = "--nightscout sends only --format nightscout";
  if (error.empty() && site && out_path) error = "--nightscout and --out cannot go together";
  if (error.empty() && token && !site) error = "--token is for --nightscout";
  if (!error.empty()) {
    context.err << EscapedMessageText("glucoplan: export: " + error) << "\n";
    return kExitUsage;
  }
  // Without --out the path is "-", which means standard output.
  const auto target = CheckOutputPath(context.dir, out_path.value_or("-"));
  if (!target) {
    context.err << EscapedMessageText("glucoplan: export: " + target.problem().message) << "\n";
    return kExitUsage;
  }
  VerbFailure failure;
  auto opened = OpenPatientPeriod(context.dir, chosen, period_options, &failure, PrescriptionPart::kHeader);
  if (!opened) {
    context.err << EscapedMessageText("glucoplan: export: " + failure.message) << "\n";
    return failure.exit_status;
  }
  VerbPatient& patient = opened->patient;
  const DayPeriod& period = opened->period;
  const auto days = patient.file.ReadDayRecords(period.first_day, period.last_day, patient.calendar);
  const auto times = ReadUsualTimes(context.dir, patient.number);
  if (!days || !times) {
    // When both reads failed, the day records' problem is the one shown.
    context.err << EscapedMessageText("glucoplan: " + (days ? times.problem() : days.problem()).message) << "\n";
    return kExitError;
  }
  // The insulin's name as the suite shows it: a byte of the PC character set becomes its
  // character, so that the documents are UTF-8 throughout.
  const std::vector<DayEvents> events =
      EventsOfDays(*days, period.first_day, patient.calendar, ClockFromUsualTimes(*times),
                   DisplayText(patient.prescription.intermediate_insulin));
  const std::string what = format == Format::kFhir ? "FHIR" : "Nightscout";
  // Counts the days that have events, not the days in the period: one gives "1 day", two give "2
  // days".
  const std::string summary =
      fmt::format("{} {} of patient {} ({})", events.size(), events.size() == 1 ? "day" : "days", patient.number,
                  DisplayText(Trim(patient.header.name)));
  const std::string clock_words =
      fmt::format("clock times from the patient's usual times ({})", UsualTimesWords(*times));
  if (site) {
    // A typed token goes before one from the environment; with neither, the empty string makes the
    // request go out without a token.
    const UploadResult sent = UploadToNightscout(*site, SiteToken(token).value_or(""), NightscoutDocument(events));
    if (!sent.problem.empty()) {
      context.err << EscapedMessageText("glucoplan: export: " + sent.problem) << "\n";
      return kExitError;
    }
    context.out << fmt::format("Sent {} to {}: {} entries, {} treatments; {}\n", summary, sent.site, sent.entries,
                               sent.treatments, clock_words);
    return kExitOk;
  }
  // The Bundle's glucoses are in the run's unit; Nightscout's `mbg` and `glucose` are mg/dL by
  // the site's definition, whatever the unit.
  JsonText json;
  if (format == Format::kFhir) {
    WriteFhirBundle(json, FhirPatientOf(patient), events, context.unit);
  } else {
    WriteNightscoutDocument(json, events);
  }
  json.EndLine();
  // Not synced: the file can be made again at any time (the patient file is only read).
  if (const Status written = WriteOutput(*target, json.View(), context.out, Durability::kUnsynced); !written) {
    context.err << EscapedMessageText("glucoplan: " + written.problem().message) << "\n";
    return kExitError;
  }
  // The document itself went to standard output, so a summary there would spoil it. Past this
  // point --out was given, so *out_path holds a value.
  if (target->way == OutputWay::kStandardOutput) return kExitOk;
  context.out << EscapedMessageText(fmt::format("Exported {} to {} as {}; {}", summary, *out_path, what, clock_words))
              << "\n";
  return kExitOk;
}

}  // namespace glucoplan
