/*
 * Builds the clinic page as one string: the style, an intro with period, folders, problems and
 * legend, then the patient table cut into sections for print. ClinicHtml drives it and calls Row
 * for each patient, which in turn calls RangeBar, Sparkline and Flags for its markup. Free text
 * goes through Escape once, at the point where it enters the markup, and finished markup is
 * inserted as it is. Headings and legend use one unit for the view, rows their own.
 */
#include "clinic/clinic_html.h"

#include <fmt/compile.h>
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <iterator>

#include "clinic/clinic_fields.h"
#include "common/glucose.h"

namespace glucoplan {

namespace {

// Sized so that a printed page holds the heading and 25 patients with two lines of flags each.
constexpr std::string_view kStyle = R"(
body { font-family: sans-serif; font-size: 8.5pt; color: #111; margin: 10px; }
h1 { font-size: 12pt; margin: 0 0 2px 0; }
p, ul { margin: 1px 0; }
.caveat { font-weight: bold; }
.folders span { margin-right: 14px; }
.problems { color: #7a2200; }
.problems ul { padding-left: 18px; }
.legend { font-size: 7pt; color: #333; }
table { border-collapse: collapse; width: 100%; margin-top: 4px; table-layout: fixed; }
th, td { border-bottom: 1px solid #ccc; padding: 1px 3px; text-align: right; vertical-align: middle; white-space: nowrap; }
th { background: #e8ecf2; font-size: 7.5pt; white-space: normal; }
td.name, th.name, td.flags, th.flags { text-align: left; }
td.flags { white-space: normal; font-size: 6.5pt; line-height: 1.05; }
td { overflow: hidden; text-overflow: ellipsis; }
tr { break-inside: avoid; }
svg { display: block; }
.flag { display: inline-block; border-radius: 3px; padding: 0 2px; margin: 0 2px 1px 0; border: 1px solid; }
.flag.severe_low, .flag.below_54 { background: #b00020; color: #fff; border-color: #b00020; }
.flag.below_70 { background: #ffb3a8; color: #5a0000; border-color: #d0402f; }
.flag.no_data { background: #d9d9d9; color: #222; border-color: #777; }
.flag.above_250 { background: #ffd27f; color: #4a2a00; border-color: #c07a00; }
.flag.call_doctor { background: #fff; color: #b00020; border-color: #b00020; font-weight: bold; }
.page { break-after: page; }
.page:last-of-type { break-after: auto; }
@page { size: letter landscape; margin: 7mm; }
@media print { body { margin: 0; } }
)";

// Each character is looked at once, so the ampersand of a replacement is not escaped again: "<3.9"
// becomes "&lt;3.9". Text that was already escaped would be changed a second time, so call it once
// per text. Both kinds of quotes are replaced, which makes the result fit for quoted attributes
// too. Other bytes, including those of UTF-8 letters, pass unchanged.
std::string Escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// The colours of the five ranges of readings, lowest first.
constexpr std::array<std::string_view, kReadingRanges> kRangeColours = {"#b00020", "#f26b5b", "#3c9a4a", "#f2c14e",
                                                                        "#e07b00"};

// Draws the five ranges side by side in a bar 60 units wide, with the percentages spelled out in
// the title.
std::string RangeBar(const ClinicRow& row) {
  constexpr int kWidth = 60;
  constexpr int kHeight = 9;
  std::string title;
  std::string rects;
  // Without readings a grey box takes the place of the bar, so the column doesn't look as if its
  // picture were missing.
  if (row.readings.count == 0) {
    rects = fmt::format(FMT_COMPILE(R"(<rect x="0" y="0" width="{}" height="{}" fill="#eee" stroke="#999"/>)"), kWidth,
                        kHeight);
    title = "no readings";
  } else {
    int x = 0;
    for (int k = 0; k < kReadingRanges; ++k) {
      const int percent = row.readings.range_percents[static_cast<std::size_t>(k)];
      // Integer division rounds each width down, so the last range takes what is left and the bar
      // always ends at 60. Shares of 3, 7, 71, 14 and 5% give widths 1, 4, 42 and 8, which leaves
      // 5 for the last, where its own share would give 3.
      const int width = k == kReadingRanges - 1 ? kWidth - x : percent * kWidth / 100;
      // A range too narrow to draw gets no rectangle, but its percentage still appears in the
      // title.
      if (width > 0) {
        rects += fmt::format(FMT_COMPILE(R"(<rect x="{}" y="0" width="{}" height="{}" fill="{}"/>)"), x, width, kHeight,
                             kRangeColours[static_cast<std::size_t>(k)]);
      }
      x += width;
      title += fmt::format(FMT_COMPILE("{}{} {}%"), k == 0 ? "" : ", ",
                           ReadingRangeNames(row.unit)[static_cast<std::size_t>(k)], percent);
    }
  }
  return fmt::format(
      FMT_COMPILE(
          R"(<svg class="range" width="{}" height="{}" viewBox="0 0 {} {}" role="img"><title>{}</title>{}</svg>)"),
      kWidth, kHeight, kWidth, kHeight, title, rects);
}

// The scale of the daily means, in mg/dL.
constexpr int kSparkLowest = 40;
constexpr int kSparkHighest = 400;

// Daily means on a scale of 40 to 400 mg/dL, with the band 70-180 (its title in the row's unit);
// a day without readings breaks the line.
std::string Sparkline(const ClinicRow& row) {
  constexpr double kWidth = 72;
  constexpr double kHeight = 16;
  constexpr double kLow = kSparkLowest;
  constexpr double kHigh = kSparkHighest;
  // SVG counts y downwards, so the scale is turned over: 40 mg/dL lies at 16, the bottom, and 400
  // at 0, the top. Means outside the scale are held at its edge, so 450 is drawn at the top. The
  // band's edges come out at 9.8 for 180 and 14.7 for 70.
  const auto y = [&](double mg) { return kHeight - (std::clamp(mg, kLow, kHigh) - kLow) / (kHigh - kLow) * kHeight; };
  const std::size_t days = row.daily_means.size();
  const auto x = [&](std::size_t i) {
    // The first day lies at 0 and the last at the full width; 14 days are 72/13, about 5.5, apart.
    // A single day would divide by zero, so it is put in the middle, at 36.
    return days <= 1 ? kWidth / 2 : static_cast<double>(i) * kWidth / static_cast<double>(days - 1);
  };
  // The band goes in first because SVG paints in order, and the line must lie on top of it.
  std::string shapes = fmt::format(FMT_COMPILE(R"(<rect x="0" y="{:.1f}" width="{}" height="{:.1f}" fill="#d6ecd9"/>)"),
                                   y(180), kWidth, y(70) - y(180));
  std::string points;
  int shown = 0;
  double last_x = 0;
  double last_y = 0;
  // A run of days with readings is a line; a day alone between days without is a dot.
  const auto end_line = [&] {
    if (shown > 1)
      shapes += R"(<polyline fill="none" stroke="#1f4e9c" stroke-width="1.2" points=")" + points + R"("/>)";
    if (shown == 1)
      fmt::format_to(std::back_inserter(shapes),
                     FMT_COMPILE(R"(<circle cx="{:.1f}" cy="{:.1f}" r="1.4" fill="#1f4e9c"/>)"), last_x, last_y);
    // Both are reset so that the next run starts afresh. With nothing collected the call draws
    // nothing, which makes several empty days in a row harmless.
    points.clear();
    shown = 0;
  };
  for (std::size_t i = 0; i < days; ++i) {
    const auto& mean = row.daily_means[i];
    if (!mean) {
      end_line();
      continue;
    }
    last_x = x(i);
    // Daily means are placed in mg/dL whatever the row's unit is; only the title is converted.
    last_y = y(*mean);
    fmt::format_to(std::back_inserter(points), FMT_COMPILE("{}{:.1f},{:.1f}"), points.empty() ? "" : " ", last_x,
                   last_y);
    ++shown;
  }
  // The loop ends a run only at a day without readings, so a run that reaches the last day is
  // drawn here.
  end_line();
  return fmt::format(
      FMT_COMPILE(
          R"(<svg class="spark" width="{}" height="{}" viewBox="0 0 {} {}" role="img"><title>daily means, {}-{} {}</title>{}</svg>)"),
      kWidth, kHeight, kWidth, kHeight, GlucoseDigits(Glucose{kSparkLowest}, row.unit),
      GlucoseDigits(Glucose{kSparkHighest}, row.unit), UnitName(row.unit), shapes);
}

// One coloured label per flag, in the order of row.flags. The key from ClinicFlagKey becomes the
// second CSS class, so it has to match a .flag selector in kStyle to get its colour.
std::string Flags(const ClinicRow& row) {
  std::string html;
  for (ClinicFlag flag : row.flags) {
    std::string words(ClinicFlagText(flag, row.unit));
    if (flag == ClinicFlag::kCallDoctor) {
      std::string checks;
      for (const ClinicCallDoctor& met : row.call_doctor) checks += (checks.empty() ? "" : ", ") + CallDoctorText(met);
      words += ": " + checks;
    }
    // The words are escaped after they are put together, so the flag's text and the checks are
    // covered by one call.
    html += fmt::format(FMT_COMPILE(R"(<span class="flag {}">{}</span>)"), ClinicFlagKey(flag), Escape(words));
  }
  return html;
}

// The columns' widths in percent of the page, the flags' the widest; {} {} {}: the headings of
// the shares.
constexpr std::string_view kHeadFormat =
    R"(<colgroup><col style="width:1.8%"><col style="width:2.2%"><col style="width:9.5%"><col style="width:2.2%">)"
    R"(<col style="width:3.8%"><col style="width:7.9%"><col style="width:2.8%"><col style="width:3.5%"><col style="width:5.5%">)"
    R"(<col style="width:3.6%"><col style="width:3.3%"><col style="width:3.3%"><col style="width:4.4%"><col style="width:2.8%">)"
    R"(<col style="width:3%"><col style="width:2.2%"><col style="width:6%"><col style="width:32.2%"></colgroup>)"
    R"(<thead><tr><th>F</th><th>No</th><th class="name">Name</th><th>Reg</th><th>Days</th><th>Last saved</th>)"
    R"(<th>Rd/d</th><th>Mean</th><th>Readings by range</th><th>{}</th><th>{}</th><th>{}</th>)"
    R"(<th>Lows m/M/S</th><th>CV</th><th>Other</th><th>Rx</th><th>Daily means</th><th class="flags">Flags</th></tr></thead>)";

// The cells must stay in the order of the columns and headings in kHeadFormat, 18 of each; a new
// column needs a change in all three places. RangeBar, Sparkline and Flags return markup and must
// not be escaped, or their tags would show as text. The data attributes repeat the folder and
// patient number, the folder counted from 1 as in the first cell.
std::string Row(const ClinicRow& row) {
  return fmt::format(
      FMT_COMPILE(
          R"(<tr class="patient" data-folder="{}" data-number="{}"><td>{}</td><td>{}</td><td class="name">{}</td><td>{}</td>)"
          R"(<td>{}/{}</td><td>{}</td><td>{:.1f}</td><td>{}</td><td>{}</td><td>{}%</td><td>{}%</td><td>{}%</td>)"
          R"(<td>{}/{}/{}</td><td>{}</td><td>{}</td><td>{}</td><td>{}</td><td class="flags">{}</td></tr>)"),
      row.folder + 1, row.number, row.folder + 1, row.number, Escape(row.name), row.regimen, row.days_with_data,
      row.days, Escape(LastSavedText(row)), row.readings.per_day, Escape(MeanText(row)), RangeBar(row),
      row.PercentInRange(), row.PercentBelow70(), row.PercentBelow54(), row.reactions[1], row.reactions[2],
      row.reactions[3], VariationText(row), row.days_other_dose, OptionalDays(row.days_since_change), Sparkline(row),
      Flags(row));
}

}  // namespace

// Rows are written in the order the view holds them. Nothing is sorted here, so "the most urgent
// first" relies on the view.
std::string ClinicHtml(const ClinicView& view) {
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">\n<title>Glucoplan clinic "
      "view</title>\n<style>";
  html += kStyle;
  html += "</style></head><body>\n<div class=\"intro\">\n<h1>Glucoplan clinic view</h1>\n";
  html += fmt::format("<p class=\"period\">Period: {}. {} patients, the most urgent first. Made {}.</p>\n",
                      Escape(view.period.Text()), view.rows.size(), Escape(MadeText(view.made)));
  html += "<p class=\"caveat\">" + Escape(kPhysicianCaveat) + "</p>\n<p class=\"folders\">";
  for (std::size_t i = 0; i < view.folders.size(); ++i) {
    // units runs parallel to folders: the entry at the same index is that folder's unit.
    html += fmt::format("<span>Folder {}: {} ({})</span>", i + 1, Escape(view.folders[i]), UnitName(view.units[i]));
  }
  html += "</p>\n";
  if (!view.problems.empty()) {
    html += "<div class=\"problems\">Not shown:<ul>";
    for (const ClinicProblem& problem : view.problems) {
      html += fmt::format("<li class=\"problem {}\">{}: {}</li>", ClinicProblemKey(problem.kind),
                          Escape(ProblemPlace(view, problem)), Escape(problem.message));
    }
    html += "</ul></div>\n";
  }
  const GlucoseUnit unit = HeadingUnit(view);
  const auto& ranges = ReadingRangeNames(unit);
  const std::string note = MixedUnitsNote(view);
  html += fmt::format(
      "<p class=\"legend\">Days: with data/in the period. Last saved: and the days since, on the computer clock. "
      "Rd/d: readings a day. Mean: in the folder's unit. Readings by range: {}, {}, {}, {} and {} {}.{} Lows: "
      "hypoglycemic reactions mild/moderate/severe. CV: coefficient of variation, %. Other: days a dose was taken "
      "other than suggested. Rx: days since the prescription was changed. Daily means: {}-{} {}, the band {}.</p>\n"
      "</div>\n",
      ranges[0], ranges[1], ranges[2], ranges[3], ranges[4], UnitName(unit), note.empty() ? "" : " " + Escape(note),
      GlucoseDigits(Glucose{kSparkLowest}, unit), GlucoseDigits(Glucose{kSparkHighest}, unit), UnitName(unit),
      ranges[2]);
  const ShareHeadings headings = ShareHeadingsOf(unit);
  // The headings are filled in once and the result is repeated at the top of each section. The two
  // lower shares begin with "<" and need escaping; the in-range heading is just two numbers and a
  // dash.
  const std::string head =
      fmt::format(fmt::runtime(kHeadFormat), headings.in_range, Escape(headings.below_70), Escape(headings.below_54));
  // The test for first == 0 lets a view without patients still get one section with the table's
  // headings. 25 rows make one section; 26 make two, starting at rows 0 and 25.
  for (std::size_t first = 0; first < view.rows.size() || first == 0; first += kClinicPatientsPerPage) {
    html += "<section class=\"page\"><table>";
    html += head;
    html += "<tbody>\n";
    // The last section may be short: with 26 rows the second one ends at 26, not 50.
    const std::size_t end = std::min(view.rows.size(), first + kClinicPatientsPerPage);
    for (std::size_t i = first; i < end; ++i) html += Row(view.rows[i]) + "\n";
    html += "</tbody></table></section>\n";
    if (view.rows.empty()) break;
  }
  html += "</body></html>\n";
  return html;
}

}  // namespace glucoplan
