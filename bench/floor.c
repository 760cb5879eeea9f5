/* The smallest useful process: prints one line, as `glucoplan --version` does. */
#include <stdio.h>

int main(void) {
  puts("glucoplan 86.1");
  return 0;
}
