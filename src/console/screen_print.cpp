#include "console/screen_print.h"

namespace glucoplan {

void PrintTextScreen(const TextScreen& screen, Printer& printer) {
  for (int row = 1; row <= kScreenRows; ++row) printer.Line(screen.RowText(row));
  // A job of the running program may be open: the screen print stays part of it.
}

}  // namespace glucoplan
