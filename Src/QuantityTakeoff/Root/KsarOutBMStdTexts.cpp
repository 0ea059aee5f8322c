// CKsarOutBMStd: the classifications the builders and the report share: standard-length classes,
// sheet names, grouting kind texts and the grouping of main girders.
#include "Root/KsarOutBMStd.h"

#include "Site/BMRecord.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarMainGirder.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"

#include "Text/Rounding.h"

#include <algorithm>
#include <iterator>

namespace
{

// The length class of a length: c = the whole part of length / 3 (multiplied by the double nearest
// 1/3, as the classes were defined), b = 3c.
int ClassOf(double dLength)
{
  return TruncToInt(dLength * 0.3333333333333333);
}

CString RangeText(int a, int b)
{
  CString s;
  s.Format("%d ~ %d m", a, b);
  return s;
}

// clang-format off
const char* const kGroutingKinds[] = {"S.G.R", "J.S.P", "S.I.G", "C.C.P", "L.W", "M.c.G", "M.S.G",
                                      "C.F", "N.D.S", "A.S.G", "B.G.I", "S.R.C", "S.Q.J"};
// clang-format on

} // namespace

CString CKsarOutBMStd::GetStringStdLen(double dLength)
{
  const int c = ClassOf(dLength);
  if (c <= 0)
    return "3m 미만";
  const int b = 3 * c;
  if (b <= dLength && dLength <= b + 2)
    return RangeText(b, b + 2);
  if (b + 2 < dLength && dLength < b + 3)
    return RangeText(b + 2, b + 4);
  if (b + 3 <= dLength && dLength <= b + 5)
    return RangeText(b + 3, b + 5);
  return CString();
}

LONG CKsarOutBMStd::GetIdxUnitStdLen(double dLength)
{
  const int c = ClassOf(dLength);
  if (c <= 0)
    return c;
  const int b = 3 * c;
  return b + 3 <= dLength && dLength <= b + 5 ? c + 1 : c;
}

CString CKsarOutBMStd::GetSheetName(LONG nSite, LONG nPart) const
{
  switch (nPart)
  {
  case 1:
    return "강재집계";
  case 3:
    return "총괄집계";
  case 6:
    return "토공집계표";
  case 10:
    return "강재총괄집계";
  default:
    break;
  }
  const CKsarObj* pTempObj = m_pDataStd ? m_pDataStd->GetTempObj(nSite) : nullptr;
  if (!pTempObj)
    return CString();
  const char* part = "";
  switch (nPart)
  {
  case 0:
    part = "강재인발산출근거";
    break;
  case 2:
    part = "흙막이공 산출근거";
    break;
  case 4:
    part = "흙막이공 산출도면";
    break;
  case 5:
    part = "강재매몰산출근거";
    break;
  case 7:
    part = "토공사 수량산출서";
    break;
  case 8:
    part = "토공_절토계산";
    break;
  case 9:
    part = "토공_면고르기계산";
    break;
  case 11:
    part = "토공량 단면 삽도(절토)";
    break;
  default:
    break;
  }
  CString s;
  s.Format("%s - %s", pTempObj->GetName().GetString(), part);
  return s;
}

CString CKsarOutBMStd::GetStringKindGroutingBM(LONG nKind)
{
  if (nKind < 0 || nKind >= static_cast<LONG>(std::size(kGroutingKinds)))
    return CString();
  return kGroutingKinds[nKind];
}

int CKsarOutBMStd::GetMainGirderSmallClass(CDoubleArray dArrLength,
                                           const CTypedPtrArray<CPtrArray, CKsarMainGirder*>& girders,
                                           CStringArray& names, CStringArray& lengthTexts,
                                           CDoubleArray& counts) const
{
  lengthTexts.RemoveAll();
  names.RemoveAll();
  counts.RemoveAll();
  const CKsarDBDefault* pDefault =
      m_pDataStd && m_pDataStd->m_pDBDataStd ? m_pDataStd->m_pDBDataStd->m_pDBDefault.get() : nullptr;
  if (!pDefault || dArrLength.GetSize() == 0 || girders.GetSize() == 0)
    return 0;
  const INT_PTR n = std::min(dArrLength.GetSize(), girders.GetSize());
  for (INT_PTR d = 0; d < n; ++d)
  {
    const CString strText = GetStringStdLen(dArrLength[d]);
    const CKsarMainGirder* pGirder = girders.GetAt(d);
    if (!pGirder)
      continue;
    const CKsarDBMainGirder* pRecord = bm::MainGirderType(*pDefault, pGirder->GetDBIndex());
    const CDBMatBeam* pBeam = pRecord ? pRecord->m_pBeam.get() : nullptr;
    if (!pBeam)
      continue;
    bool bMatched = false;
    const INT_PTR nPairs = std::min(names.GetSize(), lengthTexts.GetSize());
    for (INT_PTR i = 0; i < nPairs; ++i)
    {
      if (names[i] == pBeam->m_strName && lengthTexts[i] == strText)
      {
        counts[i] += 1.0;
        bMatched = true;
      }
    }
    if (!bMatched)
    {
      names.Add(pBeam->m_strName);
      lengthTexts.Add(strText);
      counts.Add(1.0);
    }
  }
  return lengthTexts.GetSize() > 0 ? 1 : 0;
}
