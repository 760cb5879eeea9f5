/*
 * Ends the open print job and, only on success, leaves its destination as a notice.
 */
#include "console/print_job.h"

namespace glucoplan {

Status EndPrintJob(Console& screen, Printer& printer) {
  if (!printer.JobOpen()) return Status::Ok();
  Status ended = printer.EndJob();
  if (ended) screen.NoticeAtNextWait(printer.DestinationNote());
  return ended;
}

}  // namespace glucoplan
