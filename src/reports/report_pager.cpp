/*
 * Sends report lines to the screen, the printer or both, and turns pages or pauses as the paging
 * rules ask. Text passes through Emit, except the title repeated after a pause, which goes to the
 * screen alone. Line keeps separate counts for page and screen, and ShowPageHeader restarts both.
 * Title and headings must be set before the page that shows them is started.
 */
#include "reports/report_pager.h"

#include "console/print_job.h"
#include "console/prompts.h"

namespace glucoplan {

ReportPager::ReportPager(Console& screen, Printer& printer, ReportOutput output, PagingRules rules)
    : screen_(screen), printer_(printer), output_(output), rules_(rules) {}

void ReportPager::Emit(std::string_view text) {
  if (output_ != ReportOutput::kPrinterOnly) screen_.PrintLine(text);
  if (ToPrinter()) {
    printer_.Line(text);
    printed_ = true;
  }
}

void ReportPager::ShowPageHeader() {
  page_count_ = 0;
  screen_count_ = 0;
  std::vector<std::string> header = title_ ? title_(page_) : std::vector<std::string>{};
  header.insert(header.end(), headings_.begin(), headings_.end());
  for (const std::string& line : header) {
    Emit(line);
    ++page_count_;
    ++screen_count_;
  }
}

void ReportPager::NewPage(Numbering numbering) {
  // A form feed before anything was printed would put out an empty first page.
  if (printed_) FormFeed();
  page_ = numbering == Numbering::kRestart ? 1 : page_ + 1;
  if (output_ != ReportOutput::kPrinterOnly) screen_.Clear();
  ShowPageHeader();
}

void ReportPager::ContinuePage() {
  if (ToPrinter()) FormFeed();
  ++page_;
  ShowPageHeader();
}

void ReportPager::Section(const ReportSection& section) {
  SetHeadings(section.headings);
  NewPage();
  Lines(section.lines);
}

void ReportPager::Line(std::string_view text) {
  if (text == kFormFeedLine) {
    FormFeed();
    return;
  }
  Emit(text);
  // The page is counted and turned first; the line then counts on the screen, so a line that
  // filled the page counts once more below the new page header.
  ++page_count_;
  // The header counts too: with page_lines 60 and a 5-line header, the 55th line after it turns
  // the page.
  if (rules_.page_lines > 0 && page_count_ >= rules_.page_lines && (ToPrinter() || rules_.pages_on_screen)) {
    ContinuePage();
  }
  ++screen_count_;
  if (ToScreen() && rules_.screen_lines > 0 && screen_count_ >= rules_.screen_lines) ScreenPause();
}

void ReportPager::Lines(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) Line(line);
}

void ReportPager::Note(std::string_view text) { Emit(text); }

void ReportPager::FormFeed() {
  if (!ToPrinter()) return;
  printer_.FormFeed();
  printed_ = true;
}

void ReportPager::EndBlock() {
  // With 3 blocks per page, the first two calls return here and the third resets the count and
  // feeds. A rule of 0 returns before counting.
  if (rules_.blocks_per_page == 0 || ++blocks_ < rules_.blocks_per_page) return;
  blocks_ = 0;
  FormFeed();
}

void ReportPager::ScreenPause() {
  PauseOnScreen();
  // PauseOnScreen has already zeroed screen_count_, so the title lines printed below count toward
  // the next pause. They leave page_count_ alone, as the page has not changed.
  if (!rules_.pause_clears_screen) return;
  screen_.Clear();
  if (!title_) return;
  for (const std::string& line : title_(page_)) {
    screen_.PrintLine(line);
    ++screen_count_;
  }
}

void ReportPager::PauseOnScreen() {
  if (!ToScreen()) return;
  PressAnyKey(screen_);
  screen_count_ = 0;
}

void ReportPager::WaitKeyOnScreen() {
  if (ToScreen()) screen_.ReadKey();
}

Status ReportPager::EndPrintout() {
  // Cleared so that the next report's NewPage does not begin with a form feed; page_ and the line
  // counts keep their values.
  printed_ = false;
  return EndPrintJob(screen_, printer_);
}

}  // namespace glucoplan
