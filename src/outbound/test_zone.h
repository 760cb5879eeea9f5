// Tests of local clock times run in a named zone with summer time, whatever the machine's; the
// zone before it comes back at the end of the scope.
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace glucoplan::testing {

class ScopedZone {
 public:
  explicit ScopedZone(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ScopedZone() {
    if (old_)
      setenv("TZ", old_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }
  ScopedZone(const ScopedZone&) = delete;
  ScopedZone& operator=(const ScopedZone&) = delete;

 private:
  std::optional<std::string> old_;
};

}  // namespace glucoplan::testing
