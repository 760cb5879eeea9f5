/*
 * Turns a Print Screen key into one of two prints: the graphics dump, sent byte by byte and closed
 * as a job, or the text rows. The dump is tried first, and its outcome decides whether the text
 * print still runs.
 */
#include "screendump/print_screen_routine.h"

#include "console/screen_print.h"

namespace glucoplan {

std::uint8_t ShiftFlags(KeyCode key) {
  switch (key) {
    case KeyCode::kPrintScreenLeft: return kLeftShift;
    case KeyCode::kPrintScreenRight: return kRightShift;
    case KeyCode::kPrintScreenBoth: return kLeftShift | kRightShift;
    default: return 0;
  }
}

void ServePrintScreen(Console& console, Printer& printer, ScreenDumpState* dump, KeyCode key) {
  if (dump != nullptr) {
    const PrintScreenPress press{static_cast<int>(console.video_mode()), ShiftFlags(key), console.graphics().memory()};
    const DumpOutcome outcome =
        HandlePrintScreen(*dump, press, [&](std::uint8_t byte) { return printer.SendCode(byte); });
    // A busy press has sent no byte, so it returns before EndCodeJob and cannot close the job
    // under way.
    if (outcome == DumpOutcome::kBusy) return;
    if (outcome != DumpOutcome::kNotGraphics) {
      const Printer::CodeJobEnd end = printer.EndCodeJob(kScreenDumpJobName);
      if (!end.answered) {
        // All bytes may have been taken, leaving the status ready, before the printer command
        // fails; the error is then set here.
        dump->status = kDumpError;
        console.ShowNotice(kPrinterDidNotAnswer);
      } else if (!end.saved) {
        console.ShowNotice(end.saved.problem().message);
      } else {
        console.ShowNotice(printer.DestinationNote());
      }
      return;
    }
  }
  // The routine that was there before the dump: the text rows (a graphics screen has none).
  if (!console.ShowsGraphics()) PrintTextScreen(console.screen(), printer);
}

void SetPrintScreenRoutine(Console& console, Printer& printer, ScreenDumpState* dump) {
  console.SetPrintScreenHandler(
      [&console, &printer, dump](KeyCode key) { ServePrintScreen(console, printer, dump, key); });
}

}  // namespace glucoplan
