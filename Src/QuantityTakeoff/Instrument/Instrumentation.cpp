// CKsarOutBMObj::MakeBMInstrumentation: installation and rental of the site's monitoring instruments
// per type, then the reporting, management and analysis items of the monitoring period.
#include "Site/KsarOutBMObj.h"

#include "Site/BMRecord.h"

#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"

namespace
{

// Writes the monitoring records into one list of the site's quantities. Instruments are counted
// per type first, and those counts decide which types get an installation and a rental record. The
// reporting, management and analysis items follow only if the list is not empty by then, so they
// must come last.
constexpr int kInstrumentation = 23;

} // namespace

void CKsarOutBMObj::MakeBMInstrumentation()
{
  if (!m_pTempObj)
    return;
  const CStringArray& names = m_pTempObj->m_arrInstrumentName;
  const LONG nMonths = m_pTempObj->GetPtrTmpOptBMData()->m_nMonthInstrument;
  CBMDataTempList& list = m_arrBMData[kInstrumentation];

  CLongArray counts;
  // One count is added per name, zero included, so that counts and names share their index in both
  // loops below.
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
    counts.Add(m_pTempObj->GetInstrumentationCount(CString(), static_cast<LONG>(i)));

  // One record serves as a template for all types; only its size text changes between additions.
  CBMDataTemp install = bm::NewRecord(106);
  install.m_nUnitCode = 3;
  install.m_strUnit = "개소";
  install.m_nLevelTotal = static_cast<int>(GetLevelTotal(106));
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
  {
    if (counts[i] <= 0)
      continue;
    install.m_strSize[0] = names[i];
    bm::AddCounted(list, install, static_cast<int>(counts[i]));
  }

  // Every type with instruments is rented for the whole period, whatever its count.
  CBMDataTemp rental = bm::NewRecord(107);
  rental.m_nUnitCode = 3;
  rental.m_strUnit = "개월";
  rental.m_nLevelTotal = 2;
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
  {
    if (counts[i] <= 0)
      continue;
    rental.m_strSize[0] = names[i];
    bm::AddCounted(list, rental, static_cast<int>(nMonths));
  }
  // The test looks at the list itself, not at the counts.
  if (list.GetSize() == 0)
    return;

  CBMDataTemp report = bm::NewRecord(108);
  report.m_nUnitCode = -1;
  report.m_strUnit = "회";
  report.m_nLevelTotal = 2;
  // The two reports are entered as items with no formula and a quantity of 0.
  for (const char* text : {"월간보고서", "최종보고서"})
  {
    report.m_strSize[0] = text;
    bm::AddMeasured(list, report, CString(), 0.0);
  }

  // Both codes are counted once per month of the period, whatever the number of instruments.
  for (LONG nCode : {109L, 110L})
  {
    CBMDataTemp r = bm::NewRecord(nCode);
    r.m_nUnitCode = 3;
    r.m_strUnit = "회";
    r.m_nLevelTotal = static_cast<int>(GetLevelTotal(nCode));
    bm::AddCounted(list, r, static_cast<int>(nMonths));
  }
}
