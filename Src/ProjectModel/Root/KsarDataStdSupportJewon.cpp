// The member classes and sections that occur in the steel take-off of the sites, as texts and
// class codes, each listed once.
#include "Root/KsarDataStd.h"

#include "Site/KsarObj.h"
#include "Site/TempJewon.h"

#include <cmath>
#include <functional>

namespace
{

// Every take-off record of the selected sites (every site for a negative index), null entries
// skipped.
void ForEachJewon(const CKsarDataStd& root, LONG nTempObj,
                  const std::function<void(const CTempJewon&)>& visit)
{
  for (INT_PTR i = 0; i < root.GetTempObjSize(); ++i)
  {
    const CKsarObj* pTempObj = root.GetTempObj(i);
    if (!pTempObj || (nTempObj >= 0 && i != nTempObj))
      continue;
    for (INT_PTR j = 0; j < pTempObj->m_arrJewon.GetSize(); ++j)
      if (const auto* pJewon = dynamic_cast<const CTempJewon*>(pTempObj->m_arrJewon.GetAt(j)))
        visit(*pJewon);
  }
}

// A record counts as used when its number of pieces is above 0.
bool IsUsedJewon(const CTempJewon& jewon)
{
  return jewon.m_dCount > 0.0;
}

} // namespace

void CKsarDataStd::GetJewonStandard(LONG nTempObj, CStringArray* pArr, int bUsedOnly) const
{
  if (!pArr)
    return;
  pArr->RemoveAll();
  for (INT_PTR i = 0; i < GetTempObjSize(); ++i)
    if (nTempObj < 0 || i == nTempObj)
      GetJewonStandard(GetTempObj(i), pArr, bUsedOnly);
  RemoveSameString(pArr);
}

void CKsarDataStd::GetJewonStandard(const CKsarObj* pTempObj, CStringArray* pArr, int bUsedOnly)
{
  if (!pTempObj || !pArr)
    return;
  for (INT_PTR j = 0; j < pTempObj->m_arrJewon.GetSize(); ++j)
  {
    const auto* pJewon = dynamic_cast<const CTempJewon*>(pTempObj->m_arrJewon.GetAt(j));
    if (!pJewon || (bUsedOnly && !IsUsedJewon(*pJewon)))
      continue;
    CString strText;
    strText.Format("%s%s", pJewon->GetStringClassBig(), pJewon->GetStringJewon());
    pArr->Add(strText);
  }
  RemoveSameString(pArr);
}

void CKsarDataStd::GetJewonBigClass(LONG nTempObj, CStringArray* pArr) const
{
  if (!pArr)
    return;
  pArr->RemoveAll();
  ForEachJewon(*this, nTempObj, [pArr](const CTempJewon& jewon) { pArr->Add(jewon.GetStringClassBig()); });
  RemoveSameString(pArr);
}

void CKsarDataStd::GetJewonBigClass(LONG nTempObj, CDoubleArray* pArr) const
{
  if (!pArr)
    return;
  pArr->RemoveAll();
  ForEachJewon(*this, nTempObj,
               [pArr](const CTempJewon& jewon)
               {
                 const double dCode = static_cast<double>(jewon.m_nClassBig);
                 for (INT_PTR i = 0; i < pArr->GetSize(); ++i)
                   if (std::fabs(pArr->GetAt(i) - dCode) < 1e-10)
                     return;
                 pArr->Add(dCode);
               });
}
