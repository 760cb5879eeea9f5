#include "outbound/local_instant.h"

#include <gtest/gtest.h>

#include "outbound/test_zone.h"

namespace glucoplan {
namespace {

TEST(LocalInstant, ClockTimesWithTheOffsetInForce) {
  const testing::ScopedZone zone("America/New_York");
  const struct {
    FullDate date;
    int minute;
    const char* iso;
    std::int64_t epoch_seconds;
  } kCases[] = {
      {{1986, 10, 14}, 7 * 60 + 30, "1986-10-14T07:30:00-04:00", 529673400},
      {{1987, 1, 31}, 22 * 60, "1987-01-31T22:00:00-05:00", 539146800},
      // 1986-10-26 01:30 comes twice: the first, still in summer time.
      {{1986, 10, 26}, 90, "1986-10-26T01:30:00-04:00", 530688600},
      {{1986, 10, 26}, 7 * 60, "1986-10-26T07:00:00-05:00", 530712000},
      // 1987-04-05 02:30 is skipped: read an hour on.
      {{1987, 4, 5}, 150, "1987-04-05T03:30:00-04:00", 544606200},
      {{1987, 4, 5}, 180, "1987-04-05T03:00:00-04:00", 544604400},
      // Past midnight: the next date.
      {{1986, 12, 31}, 24 * 60 + 15, "1987-01-01T00:15:00-05:00", 536476500},
  };
  for (const auto& c : kCases) {
    const LocalInstant instant = LocalInstantOf(c.date, c.minute);
    EXPECT_EQ(instant.iso(), c.iso);
    EXPECT_EQ(instant.epoch_ms, c.epoch_seconds * 1000) << c.iso;
  }
}

// A date's clock times asked of the zone once give what each asked alone gives, on the dates
// of a change of the offset too (an hour, half an hour) and past midnight.
TEST(LocalInstant, DayInstantsAgreeWithEachClockTimeAlone) {
  for (const char* name : {"America/New_York", "Europe/London", "Australia/Lord_Howe", "UTC"}) {
    const testing::ScopedZone zone(name);
    for (int year = 1986; year <= 1987; ++year) {
      for (int month = 1; month <= 12; ++month) {
        for (int day = 1; day <= MonthLength(month, year % 100); ++day) {
          const FullDate date{year, month, day};
          const DayInstants instants(date);
          for (const int minute : {0, 90, 150, 180, 7 * 60 + 30, 1439, 1440 + 15, 1440 + 150, 2879}) {
            const LocalInstant alone = LocalInstantOf(date, minute);
            const LocalInstant of_day = instants.At(minute);
            ASSERT_EQ(of_day.iso(), alone.iso()) << name << " " << minute;
            ASSERT_EQ(of_day.epoch_ms, alone.epoch_ms) << alone.iso();
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace glucoplan
