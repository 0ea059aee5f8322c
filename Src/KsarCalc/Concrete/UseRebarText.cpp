// The rebar texts of a concrete section, for the driver and the reports.
#include "Concrete/UseRebarText.h"

#include "Driver/KsarCalcStd.h"
#include "Units/LengthUnits.h"

namespace
{

CString SetText(const CConcBarSet& set, char cLetter, double dSpacingShare)
{
  // The text stays empty for a count of 0, which also keeps the division from running. A count of
  // 5 per metre with share 1.0 gives a spacing of 200, and share 0.5 gives 100.
  CString strText;
  if (set.m_dCount != 0)
    strText.Format("%c%.0f@%.0f", cLetter, set.m_dDia, kMmPerM / set.m_dCount * dSpacingShare);
  return strText;
}

bool HasBars(const CConcBarGroup& group)
{
  for (const CConcBarSet& set : group.m_set)
    if (set.m_dDia != 0 && set.m_dCount != 0)
      return true;
  return false;
}
} // namespace

CString GetRebarGroupText(const CConcBarGroup& group, char cLetter)
{
  const CString strFirst = SetText(group.m_set[0], cLetter, 1.0);
  const CString strSecond = SetText(group.m_set[1], cLetter, 1.0);
  if (strSecond.IsEmpty())
    return strFirst;
  // Sets are compared by their rounded texts, so spacings of 124.8 and 125 mm at one diameter
  // count as equal.
  if (strSecond == strFirst)
    return SetText(group.m_set[0], cLetter, 0.5);
  return strFirst + "," + strSecond;
}

CString CKsarCalcStd::GetStringUseRebar(const CConcBasic* pSection, int bHighStrength) const
{
  if (!pSection)
    return CString();
  const char cLetter = bHighStrength ? 'H' : 'D';
  CString strText = GetRebarGroupText(pSection->GetMainBarGroup(), cLetter);
  const CConcBarGroup second = pSection->GetSecondBarGroup();
  // The test keeps an empty second group from leaving a trailing "+". With both groups the result
  // reads like "D25@125+D22@250".
  if (HasBars(second))
    strText += "+" + GetRebarGroupText(second, cLetter);
  return strText;
}
