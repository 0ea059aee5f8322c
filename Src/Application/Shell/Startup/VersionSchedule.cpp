// The schedule's date arithmetic on std::chrono days.
#include "Startup/VersionSchedule.h"

#include "Numbers.h"

#include <ctime>
#include <optional>
#include <string>

namespace
{

using std::chrono::days;
using std::chrono::sys_days;

// The stored date as a day, months and days rolled over; nothing unless it is 8 digits.
std::optional<sys_days> ReadStoredDate(const CString& text)
{
  if (text.GetLength() != 8)
    return std::nullopt;
  for (int i = 0; i < 8; ++i)
    if (text[i] < '0' || text[i] > '9')
      return std::nullopt;
  const int year = _ttoi(text.Left(4));
  const int month = _ttoi(text.Mid(4, 2));
  const int day = _ttoi(text.Mid(6, 2));
  // Month 0 is December of the year before, 13 January of the next; day 0 the last of the month before.
  const int monthIndex = year * 12 + month - 1;
  const int normYear = monthIndex >= 0 ? monthIndex / 12 : (monthIndex - 11) / 12;
  const unsigned normMonth = static_cast<unsigned>(monthIndex - normYear * 12 + 1);
  const sys_days first{std::chrono::year(normYear) / std::chrono::month(normMonth) / 1};
  return first + days(day - 1);
}

CString FormatDate(sys_days day)
{
  const std::chrono::year_month_day ymd(day);
  CString text;
  text.Format("%04d%02d%02d", static_cast<int>(ymd.year()),
              static_cast<int>(static_cast<unsigned>(ymd.month())),
              static_cast<int>(static_cast<unsigned>(ymd.day())));
  return text;
}

} // namespace

CVersionSchedule ScheduleVersionCheck(int nCode, std::chrono::year_month_day today,
                                      const CString& strStoredDate)
{
  CVersionSchedule schedule;
  if (nCode == 0 || nCode == 1)
  {
    schedule.bCheck = TRUE;
    return schedule;
  }
  int interval = 0;
  switch (nCode)
  {
  case 2:
    interval = 0;
    break;
  case 3:
    interval = 6;
    break;
  case 4:
    interval = 30;
    break;
  default:
    return schedule;
  }
  const sys_days now(today);
  const std::optional<sys_days> last = ReadStoredDate(strStoredDate);
  if (last && now < *last + days(interval))
    return schedule;
  schedule.bCheck = TRUE;
  schedule.strNextDate = FormatDate(now + days(1));
  return schedule;
}

std::chrono::year_month_day GetLocalToday()
{
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::year(local.tm_year + 1900) /
         std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)) /
         std::chrono::day(static_cast<unsigned>(local.tm_mday));
}
