// The root's alignment list, its drawing detail types gathered from the sites, and two angle helpers.
#include "Root/KsarDataStd.h"

#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"
#include "Site/TempJewon.h"

#include "LineInfoApp.h"
#include "ObjectContainers.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

// Holds the root's alignments in an untyped array and finds them by position, with null for a
// position outside the list. The detail types are rebuilt in two steps: the sites refresh their
// own, then copies are gathered kind by kind in a working list and filtered into the final one.
// The angle helpers chain too: one forms a cross product, the other measures its bearing in the
// x-y plane.
void CKsarDataStd::AddTalvane(CLineInfoApp* pLineApp)
{
  if (pLineApp)
    m_arrTalvane.Add(pLineApp);
}

CLineInfoApp* CKsarDataStd::GetTalvane(INT_PTR nIndex) const
{
  if (nIndex < 0 || nIndex >= m_arrTalvane.GetSize())
    return nullptr;
  return static_cast<CLineInfoApp*>(m_arrTalvane[nIndex]);
}

CLineInfo* CKsarDataStd::GetLineInfo(INT_PTR nIndex, LONG nLine) const
{
  const CLineInfoApp* pLineApp = GetTalvane(nIndex);
  return pLineApp ? pLineApp->GetLine(nLine) : nullptr;
}

void CKsarDataStd::RemoveLineInfo(INT_PTR nIndex, LONG nLine)
{
  CLineInfoApp* pLineApp = GetTalvane(nIndex);
  if (!pLineApp)
    return;
  // Read before the deletion: a count of 1 means the last line is going, and the alignment then
  // leaves the list and is deleted with it.
  const LONG nCount = pLineApp->GetLinesu();
  pLineApp->DeleteLineInfo(nLine);
  if (nCount < 2)
  {
    m_arrTalvane.RemoveAt(nIndex);
    delete pLineApp;
  }
}


CSkedraDetailType* CKsarDataStd::AddDetail(INT_PTR nPos)
{
  return InsertDetailType(m_arrSkedraDetailType, nPos);
}

CSkedraDetailType* CKsarDataStd::GetDetailUse(INT_PTR nPos)
{
  return InsertDetailType(m_arrSkedraDetailTypeUse, nPos);
}

CSkedraDetailType* CKsarDataStd::GetDetail(INT_PTR nIndex) const
{
  return GetDetailTypeAt(m_arrSkedraDetailType, nIndex);
}

void CKsarDataStd::SetSkedraDetail(int nKind)
{
  constexpr int kKinds = 19;
  for (INT_PTR i = 0; i < m_arrTempObj.GetSize(); ++i)
    static_cast<CKsarObj*>(m_arrTempObj[i])->SetSkedraDetail(nKind);
  DeleteObArrayEntries(m_arrSkedraDetailType);
  for (int k = 0; k < kKinds; ++k)
  {
    DeleteObArrayEntries(m_arrSkedraDetailTypeUse);
    for (INT_PTR i = 0; i < m_arrTempObj.GetSize(); ++i)
    {
      const CObArray& arrSite = static_cast<CKsarObj*>(m_arrTempObj[i])->m_arrDetail;
      for (INT_PTR j = 0; j < arrSite.GetSize(); ++j)
      {
        const auto* pDetail = static_cast<const CSkedraDetailType*>(arrSite[j]);
        if (pDetail && pDetail->m_nType == k)
          *GetDetailUse(m_arrSkedraDetailTypeUse.GetSize()) = *pDetail;
      }
    }
    for (INT_PTR j = 0; j < m_arrSkedraDetailTypeUse.GetSize(); ++j)
    {
      const auto* pUse = static_cast<const CSkedraDetailType*>(m_arrSkedraDetailTypeUse[j]);
      bool bSeen = false;
      // Within one kind the first copy of an m_nIndex wins: gathered indices 3, 5, 3, 7 give 3, 5,
      // 7. The same index under another kind is kept, since the working list is emptied before
      // each kind.
      for (INT_PTR k = 0; k < j && !bSeen; ++k)
        bSeen = static_cast<const CSkedraDetailType*>(m_arrSkedraDetailTypeUse[k])->m_nIndex == pUse->m_nIndex;
      if (!bSeen)
        *AddDetail(m_arrSkedraDetailType.GetSize()) = *pUse;
    }
  }
}

void CKsarDataStd::ShellSortTempJewonList(CObArray& arr, BOOL (CTempJewon::*pAfter)(const CTempJewon&) const)
{
  ::ShellSortTempJewonList(arr, pAfter);
}

// Cross product q x v, where q is the unit vector at dAngle in the x-z plane. At angle 0, q is (1,
// 0, 0), so v = (0, 0, 1) gives (0, -1, 0).
CVector CKsarDataStd::GetVectorAngle(const CVector& v, double dAngle)
{
  const double a = ToRadian(dAngle);
  const CVector q(std::cos(a), 0.0, std::sin(a));
  return CVector(q.y * v.z - q.z * v.y, q.z * v.x - q.x * v.z, q.x * v.y - q.y * v.x);
}

double CKsarDataStd::GetDegreeAngle(const CVector& v, double dAngle)
{
  const CVector r = GetVectorAngle(v, dAngle);
  const double dLen = std::sqrt(r.x * r.x + r.y * r.y);
  if ((r.x == 0.0 && r.y == 0.0) || dLen == 0.0)
    return 0.0;
  // The clamp keeps a rounded ratio just above 1 from giving NaN. acos covers only half a turn, so
  // a negative y is mirrored: (0, -1) goes from 90 to 270 degrees.
  double dTheta = std::acos(std::clamp(r.x / dLen, -1.0, 1.0));
  if (r.y < 0.0)
    dTheta = 2.0 * std::numbers::pi - dTheta;
  return dTheta * kDegreesPerRadian;
}
