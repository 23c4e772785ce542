// The desktop's clock, which seeds the seat weights: the time of day in UTC. CTest runs this
// program in a time zone far from UTC (TZ, which Wine takes from the host), where a clock that read
// the local time would be hours off.
#include "win_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace paxtrim::window {
namespace {

constexpr int kDay = 24 * 60 * 60;

int SecondOfDay(const SYSTEMTIME& time) { return (time.wHour * 60 + time.wMinute) * 60 + time.wSecond; }

// The C run-time's UTC, apart from the call under test.
int UtcSecondOfDay() {
  const std::time_t now = std::time(nullptr);
  const std::tm* utc = std::gmtime(&now);
  return (utc->tm_hour * 60 + utc->tm_min) * 60 + utc->tm_sec;
}

TEST(DesktopClock, ReadsTheTimeOfDayInUtcAwayFromUtc) {
  SYSTEMTIME utc;
  SYSTEMTIME local;
  GetSystemTime(&utc);
  GetLocalTime(&local);
  const int apart = (SecondOfDay(local) - SecondOfDay(utc) + kDay) % kDay;
  const char* zone = std::getenv("TZ");
  // Else a local clock would pass as well.
  ASSERT_GE(std::min(apart, kDay - apart), 30 * 60) << "local time is UTC's here; TZ=" << (zone ? zone : "(unset)");

  WinDesktop desktop(nullptr, "paxtrim");
  for (int tries = 0; tries < 3; ++tries) {
    const int before = UtcSecondOfDay();
    const UtcTimeOfDay read = desktop.UtcTime();
    const int after = UtcSecondOfDay();
    if (after < before) continue;  // midnight came between
    const int second = (read.hour * 60 + read.minute) * 60 + read.second;
    EXPECT_GE(second, before);
    EXPECT_LE(second, after);
    EXPECT_GE(read.millisecond, 0);
    EXPECT_LT(read.millisecond, 1000);
    return;
  }
  FAIL() << "midnight came between every reading";
}

}  // namespace
}  // namespace paxtrim::window
