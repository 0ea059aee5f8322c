// The wall segment: copy, stream, catalogue record and its outline with the depths applied.
#include "Wall/KsarRetainingWallBit.h"

#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"
#include "Wall/KsarRetainingWall.h"

#include "Catalogue/KsarDBDefault.h"

#include <algorithm>

CKsarRetainingWallBit& CKsarRetainingWallBit::operator=(const CKsarRetainingWallBit& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  // The column positions and the excavation-side boundary are stored data too: a copy keeps them.
  m_d = src.m_d;
  return *this;
}

void CKsarRetainingWallBit::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarRetainingWallBit::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarRetainingWallBit>(pSrc);
}

void CKsarRetainingWallBit::Serialize(CArchive& ar)
{
  SerializeMember(
      ar, *this, m_d, 3, "CKsarRetainingWallBit",
      [](CArchive& a, CData& f, int v)
      {
        IoAll(a, f.m_strKeyRWall, f.m_nIdxDB);
        if (v > 0)
          IoAll(a, f.m_dProtrusion, f.m_dUnderDepth);
        if (v > 1)
          IoAll(a, f.m_dAddDistStt, f.m_dAddDistEnd);
        if (v > 2)
          f.m_arrCipScwDist.Serialize(a);
        f.m_arrUpper.Serialize(a);
        f.m_arrLower.Serialize(a);
        f.m_arrBoundaryExcv.Serialize(a);
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}

CKsarDBRetainingWall* CKsarRetainingWallBit::GetDBDataBit() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetRetainingWall(m_d.m_nIdxDB, 0) : nullptr;
}

CKsarRetainingWall* CKsarRetainingWallBit::GetRetainingWall() const
{
  const CKsarObj* pObj = GetTempObj();
  return pObj ? pObj->GetRetainingWall(m_d.m_strKeyRWall) : nullptr;
}

void CKsarRetainingWallBit::GetVecArrUpperApplyDepth(CVectorArray& out) const
{
  out = m_d.m_arrUpper;
  for (INT_PTR i = 0; i < out.GetSize(); ++i)
    out[i].z += m_d.m_dProtrusion;
}

void CKsarRetainingWallBit::GetVecArrLowerApplyDepth(CVectorArray& out) const
{
  out = m_d.m_arrLower;
  for (INT_PTR i = 0; i < out.GetSize(); ++i)
    out[i].z -= m_d.m_dUnderDepth;
}

namespace
{
void JoinRows(CVectorArray& out, const CVectorArray& upper, CVectorArray lower)
{
  out = upper;
  lower.Reverse();
  out += lower;
}
} // namespace

void CKsarRetainingWallBit::GetBoundary(CVectorArray& out) const
{
  JoinRows(out, m_d.m_arrUpper, m_d.m_arrLower);
}

void CKsarRetainingWallBit::GetBoundaryApplyDepth(CVectorArray& out) const
{
  CVectorArray upper;
  CVectorArray lower;
  GetVecArrUpperApplyDepth(upper);
  GetVecArrLowerApplyDepth(lower);
  JoinRows(out, upper, std::move(lower));
}

double CKsarRetainingWallBit::GetElevation(const CVectorArray& arr, int bHighest)
{
  if (arr.GetSize() == 0)
    return 0.0;
  double d = arr[0].z;
  for (INT_PTR i = 1; i < arr.GetSize(); ++i)
    d = bHighest ? std::max(d, arr[i].z) : std::min(d, arr[i].z);
  return d;
}

double CKsarRetainingWallBit::GetMaxMinElev(int bHighest) const
{
  CVectorArray outline;
  GetBoundaryApplyDepth(outline);
  return GetElevation(outline, bHighest);
}
