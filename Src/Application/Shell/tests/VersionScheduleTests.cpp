// The version-check schedule: which codes check on which stored dates, the next date it gives, and
// stored dates that do not count.
#include "Startup/VersionSchedule.h"

#include <gtest/gtest.h>

namespace
{

using namespace std::chrono;

TEST(VersionSchedule, ChecksWhenDueAndGivesTomorrow)
{
  // Fixed so that the rows can be worked out by hand; a due check with a stored date then always
  // gives 20240316.
  const year_month_day today = 2024y / March / 15;
  struct Case
  {
    const char* name;
    int code;
    // The earliest day for code 2. Codes 3 and 4 count from the day before it: 20240310 means a
    // check on 9 March, 6 days ago and not due, while 20240309 means 8 March, 7 days ago and due.
    // For code 4, 20240214 means 13 February, which is 31 days ago because February 2024 has 29
    // days.
    const char* stored;
    bool check;
    // Empty when no date is to be stored. That holds for rows that are not due, but also for codes
    // 0 and 1, which check without keeping a date.
    const char* next;
  };
  // clang-format off
  const Case cases[] = {
    {"code absent (0): every start, no date",      0, "",         true,  ""},
    {"code 1: every start, no date",               1, "20240320", true,  ""},
    {"code 2, today stored",                       2, "20240315", true,  "20240316"},
    {"code 2, tomorrow stored",                    2, "20240316", false, ""},
    {"code 2, an old date",                        2, "20230101", true,  "20240316"},
    // The stored date is the day after the last check.
    {"code 3, checked a week minus a day ago",     3, "20240310", false, ""},
    {"code 3, checked a week ago",                 3, "20240309", true,  "20240316"},
    {"code 4, checked 30 days ago",                4, "20240215", false, ""},
    {"code 4, checked 31 days ago",                4, "20240214", true,  "20240316"},
    {"code 3 without a date is due",               3, "",         true,  "20240316"},
    {"code 4 without a date is due",               4, "",         true,  "20240316"},
    {"7 characters count as absent",               2, "2024031",  true,  "20240316"},
    {"9 characters count as absent",               4, "202403155", true, "20240316"},
    {"letters count as absent",                    4, "2024O315", true,  "20240316"},
    {"day 32 of February rolls over to 3 March",   2, "20240232", true,  "20240316"},
    {"month 13 rolls over to next January",        2, "20241315", false, ""},
    {"code 9 never checks",                        9, "",         false, ""},
    {"negative code never checks",                -1, "",         false, ""},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // An overflowing date is carried on, not rejected: 20240232 becomes 3 March and is due, while
    // 20241315 becomes 15 January 2025 and is still ahead. A text of the wrong length or with
    // letters counts as no date, which makes codes 2 to 4 due.
    const CVersionSchedule schedule = ScheduleVersionCheck(c.code, today, c.stored);
    EXPECT_EQ(schedule.bCheck != FALSE, c.check);
    EXPECT_EQ(schedule.strNextDate, c.next);
  }
}

TEST(VersionSchedule, NextDatesAreWrittenNormalisedAndStoredOverflowIsRead)
{
  struct Case
  {
    const char* name;
    // Varies here, unlike in the test above, because the next date has to cross month ends, a leap
    // day and a year end.
    year_month_day today;
    // 20240132 reads as 1 February, so it is due on that day but not on 31 January.
    const char* stored;
    bool check;
    const char* next;
  };
  // clang-format off
  const Case cases[] = {
    {"31 January gives 1 February",                    2024y / January / 31,  "",         true,  "20240201"},
    {"28 February of a leap year gives the 29th",      2024y / February / 28, "",         true,  "20240229"},
    {"28 February of another year gives 1 March",      2023y / February / 28, "",         true,  "20230301"},
    {"31 December gives the next year",                2023y / December / 31, "",         true,  "20240101"},
    {"day 32 of January stored is 1 February: due",    2024y / February / 1,  "20240132", true,  "20240202"},
    {"day 32 of January stored, 31 January: not due",  2024y / January / 31,  "20240132", false, ""},
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Code 2 is used throughout because it compares today with the stored date directly, without a
    // week or month in between.
    const CVersionSchedule schedule = ScheduleVersionCheck(2, c.today, c.stored);
    EXPECT_EQ(schedule.bCheck != FALSE, c.check);
    EXPECT_EQ(schedule.strNextDate, c.next);
  }
  // The real date differs on each run, so only its validity can be checked.
  EXPECT_TRUE(GetLocalToday().ok());
}

} // namespace
