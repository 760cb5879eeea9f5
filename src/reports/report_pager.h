// The one way a report reaches the user: every line goes to the screen and, when the printer
// was chosen, to the printer too, with the screen pauses, printed pages, form feeds and
// repeated page headers that the report's paging rules ask for. Reports only build lines.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/result.h"
#include "console/console.h"
#include "console/printer.h"
#include "reports/report_text.h"

namespace glucoplan {

enum class ReportOutput {
  kScreen,            // shown on the screen only
  kScreenAndPrinter,  // shown on the screen and printed
  kPrinterOnly,       // printed only (forms and printouts)
};

struct PagingRules {
  // Counted lines that fill a printed page; the line that fills it is followed by a form feed
  // and the page header of the next page. 0: pages end only where the report says.
  int page_lines = 0;
  // A full page starts the next page (with its header, no form feed) on the screen too.
  bool pages_on_screen = false;
  // Counted lines the screen holds before a pause (PauseOnScreen). 0: no pauses.
  int screen_lines = 0;
  // After such a pause the screen is cleared and the title block shown again; otherwise the
  // lines simply go on below the pause.
  bool pause_clears_screen = false;
  // Blocks (EndBlock) a printed page holds before a form feed, whatever their lines. 0: none.
  int blocks_per_page = 0;
};

// The title block of a page, given its number.
using TitleBlock = std::function<std::vector<std::string>(int page)>;

class ReportPager {
 public:
  ReportPager(Console& screen, Printer& printer, ReportOutput output, PagingRules rules = {});

  bool ToScreen() const { return output_ == ReportOutput::kScreen; }
  bool ToPrinter() const { return output_ != ReportOutput::kScreen; }

  void SetTitle(TitleBlock title) { title_ = std::move(title); }
  void SetHeadings(std::vector<std::string> headings) { headings_ = std::move(headings); }

  enum class Numbering { kNext, kRestart };
  // Starts a page of a new section or report: a form feed first unless nothing was printed
  // yet, the page number raised by 1 (or set to 1), the screen cleared, then the title block
  // and the headings.
  void NewPage(Numbering numbering = Numbering::kNext);
  // Goes on to the next page of the same section: a form feed on the printer, the page number
  // raised by 1, the title block and the headings; the screen is not cleared.
  void ContinuePage();
  // NewPage with the section's headings, then its lines.
  void Section(const ReportSection& section);

  // A counted line: it may fill the page or the screen, which then pages or pauses.
  void Line(std::string_view text);
  // Counted lines; kFormFeedLine stands for a form feed.
  void Lines(const std::vector<std::string>& lines);
  // A line that is shown and printed but counted neither on the page nor on the screen.
  void Note(std::string_view text);
  void FormFeed();
  // A block of lines ended: the page that holds blocks_per_page of them ends with a form feed.
  void EndBlock();

  // With screen output: PressAnyKey.
  void PauseOnScreen();
  // With screen output: a key (nothing is shown).
  void WaitKeyOnScreen();

  int page() const { return page_; }
  int LinesOnPage() const { return page_count_; }
  // Ends the print job (nothing when nothing was printed) and says at the next wait where it
  // went; the problem says where it was kept.
  Status EndPrintout();

 private:
  void Emit(std::string_view text);
  void ShowPageHeader();
  void ScreenPause();

  Console& screen_;
  Printer& printer_;
  ReportOutput output_;
  PagingRules rules_;
  TitleBlock title_;
  std::vector<std::string> headings_;
  int page_ = 0;
  int page_count_ = 0;    // counted lines on the current page
  int screen_count_ = 0;  // counted lines since the screen was cleared or paused
  int blocks_ = 0;        // blocks on the current printed page
  bool printed_ = false;  // something was printed in this printout
};

}  // namespace glucoplan
