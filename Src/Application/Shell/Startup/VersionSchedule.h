// The version-check schedule: from the stored schedule code and the date from which the next check
// is due, whether to check now and which date to store next. A pure function of its inputs.
#pragma once

#include "String.h"
#include "Types.h"

#include <chrono>

struct CVersionSchedule
{
  BOOL bCheck = FALSE;
  CString strNextDate; // "yyyymmdd" to store as "Settings"/"LastRunDate"; empty: store nothing
};

// Codes 0 and 1 check at every start and give no date; 2 checks when today is on or after the
// stored date, 3 when it is at least 6 days after it, 4 at least 30 days after it, each giving
// tomorrow as the next date; any other code never checks. The stored date counts only as exactly
// 8 digits "yyyymmdd"; months and days past their end roll over ("20240132" is 1 February 2024).
// Without a valid stored date codes 2-4 are due, so a first check happens and a date is stored.
CVersionSchedule ScheduleVersionCheck(int nCode, std::chrono::year_month_day today,
                                      const CString& strStoredDate);

// Today's date in the local time zone.
std::chrono::year_month_day GetLocalToday();
