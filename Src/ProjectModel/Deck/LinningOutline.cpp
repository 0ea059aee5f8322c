// The deck's outline: forming it from a polygon, the edge lines and the inner line pattern drawn
// from it, the deck's group items in the 3-D entity tree and user-defined areas from a polygon.
#include "Deck/KsarLinning.h"

#include "Deck/KsarUserDefLinning.h"
#include "Site/KsarObj.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Units/LengthUnits.h"
#include "VxEntityObj.h"
#include "VxLtEntityItem.h"

#include <cmath>
#include <memory>

namespace
{
// Unit direction a->b in plan; the raw difference for coincident points.
CDPoint PlanUnit(const CDPoint& a, const CDPoint& b)
{
  const CDPoint d = b - a;
  const double len = d.GetLength();
  return len > 0.0 ? d / len : d;
}

bool SamePlanPoint(const CDPoint& a, const CDPoint& b)
{
  return std::fabs(a.x - b.x) <= 1e-5 && std::fabs(a.y - b.y) <= 1e-5;
}

// The chord of the outline along the infinite line through p0 along dir: the first edge the line
// meets, then the first other edge meeting it at a different point. FALSE when no edge gives a pair.
BOOL ClipLineByOutline(const CDPointArray& outline, const CDPoint& p0, const CDPoint& dir, CDPoint& c1,
                       CDPoint& c2)
{
  const INT_PTR n = outline.GetSize();
  for (INT_PTR j = 0; j + 1 < n; ++j)
  {
    CDPoint first;
    if (!GetXyMatchSegAndLine(outline[j], outline[j + 1], p0, dir, &first))
      continue;
    for (INT_PTR m = 0; m + 1 < n; ++m)
    {
      CDPoint second;
      if (m == j || !GetXyMatchSegAndLine(outline[m], outline[m + 1], p0, dir, &second))
        continue;
      if (!SamePlanPoint(first, second))
      {
        c1 = first;
        c2 = second;
        return TRUE;
      }
    }
  }
  return FALSE;
}

// Lines parallel to a-b at f x spacing, 2 f x spacing, ... to its right (f = +1) or left (f = -1),
// clipped by the outline, until a line misses it.
void AppendOffsetFamily(const CDPointArray& outline, CDPoint a, CDPoint b, double dOffset, double dZ,
                        CVectorArray& arrStt, CVectorArray& arrEnd)
{
  const CDPoint dir = b - a;
  for (;;)
  {
    GetXyOffsetSegment(a, b, dOffset);
    CDPoint c1;
    CDPoint c2;
    if (!ClipLineByOutline(outline, a, dir, c1, c2))
      return;
    arrStt.Add(CVector(c1.x, c1.y, dZ));
    arrEnd.Add(CVector(c2.x, c2.y, dZ));
  }
}
} // namespace

void CKsarLinning::SetOutlineFromPolygon(const CVectorArray& polygon)
{
  m_d.m_arrOutline.RemoveAll();
  m_d.m_arrOutline3D.RemoveAll();
  m_d.m_bUse = 1;
  m_d.m_nValue55 = 0;
  if (polygon.GetSize() == 0)
    return;
  const double dTop = GetTopElevation(polygon);
  // A deck without a bearing elevation of its own bears at the outline's top, the walls' top, less
  // the beams' offset: beams laid by hand then stand where the recommended ones do.
  if (m_d.m_dBearingElev == 0.0)
    m_d.m_dBearingElev = dTop * kMmPerM - m_d.m_dBearingOffsetFrTop;
  for (INT_PTR i = 0; i <= polygon.GetSize(); ++i)
  {
    const CVector& v = polygon[i < polygon.GetSize() ? i : 0];
    m_d.m_arrOutline.Add(CDPoint(v.x, v.y));
    m_d.m_arrOutline3D.Add(CVector(v.x, v.y, dTop));
  }
}

double CKsarLinning::GetTopElevation(const CVectorArray& points)
{
  if (points.GetSize() == 0)
    return 0.0;
  double dTop = points[0].z;
  for (INT_PTR i = 1; i < points.GetSize(); ++i)
    dTop = std::max(dTop, points[i].z);
  return dTop;
}

void CKsarLinning::SetBokgongOutLine(CVectorArray& arrStt, CVectorArray& arrEnd, double /*dUnused*/) const
{
  arrStt.RemoveAll();
  arrEnd.RemoveAll();
  const CDPointArray& outline = m_d.m_arrOutline;
  // The inside is read from the turn at the second corner, so three corners are needed (the closing
  // repeat of the first point is no corner).
  INT_PTR nCorners = outline.GetSize();
  if (nCorners > 1 && SamePlanPoint(outline[0], outline[nCorners - 1]))
    --nCorners;
  if (m_d.m_arrOutline3D.GetSize() == 0 || nCorners < 3)
    return;
  const double dZ = m_d.m_arrOutline3D[0].z + 0.2;
  const double dTurn = GetXyAngleAtPoint(outline[0], outline[1], outline[2]);
  for (INT_PTR i = 0; i + 1 < outline.GetSize(); ++i)
  {
    const CDPoint& a = outline[i];
    const CDPoint& b = outline[i + 1];
    const CDPoint u = PlanUnit(a, b);
    const CDPoint s = dTurn < 0.0 ? u.GetRotateCCW90() : u.GetRotateCW90();
    arrStt.Add(CVector(a.x + s.x, a.y + s.y, dZ));
    arrEnd.Add(CVector(b.x + s.x, b.y + s.y, dZ));
  }
}

void CKsarLinning::SetBokgongInLine(CVectorArray& arrStt, CVectorArray& arrEnd, double dSpace) const
{
  arrStt.RemoveAll();
  arrEnd.RemoveAll();
  const CDPointArray& outline = m_d.m_arrOutline;
  // A spacing of 0 would never move the lines off the edge.
  if (m_d.m_arrOutline3D.GetSize() == 0 || outline.GetSize() < 2 || !(dSpace > 0.0))
    return;
  INT_PTR k = 1;
  double dLongest = -1.0;
  for (INT_PTR i = 1; i < outline.GetSize(); ++i)
  {
    const double dLen = (outline[i] - outline[i - 1]).GetLength();
    if (dLen >= dLongest)
    {
      dLongest = dLen;
      k = i;
    }
  }
  if (k >= m_d.m_arrOutline3D.GetSize())
    return;
  const CDPoint a = outline[k - 1];
  const CDPoint b = outline[k];
  const double dZ = m_d.m_arrOutline3D[k].z + 0.2;
  const CDPoint v = PlanUnit(a, b).GetRotateCCW90();
  const CDPoint across = a + v * (b - a).GetLength();
  for (const double f : {1.0, -1.0})
    AppendOffsetFamily(outline, a, b, f * dSpace, dZ, arrStt, arrEnd);
  for (const double f : {1.0, -1.0})
    AppendOffsetFamily(outline, a, across, f * dSpace, dZ, arrStt, arrEnd);
}

void CKsarLinning::MakeLinningObj()
{
  CKsarObj* pSite = GetTempObj();
  CVxLtEntityItem* pDeckItem = pSite ? pSite->GetLtItemLinning() : nullptr;
  if (!pDeckItem)
    return;
  if (!pDeckItem->GetChildItem(m_d.m_strLinningName))
  {
    CVxLtEntityItem* pOwn = pDeckItem->TakeLtEtt(new CVxEntityObj, m_d.m_strLinningName);
    for (const char* name : {"복공면", "복공판", "주형받침보", "주형보", "주형브레이싱", "주형스티프너",
                             "사용자정의복공", "중간파일"})
      pOwn->TakeLtEtt(new CVxEntityObj, CString(name));
  }
}

CKsarUserDefLinning* CKsarLinning::CreateUserDefLinning(CVectorArray polygon, double dThick)
{
  for (INT_PTR i = 0; i < polygon.GetSize(); ++i)
    for (INT_PTR j = polygon.GetSize() - 1; j > i; --j)
      if ((polygon[j] - polygon[i]).GetLength() < 1e-10)
        polygon.RemoveAt(j);
  if (polygon.GetSize() == 0)
    return nullptr;
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  const CKsarDBBokgong* pPlate = pDB ? pDB->GetBokgong(m_d.m_nIdxBokgong) : nullptr;
  CKsarUserDefLinning* pArea = AddUserDefLinning();
  pArea->SetIndex(static_cast<LONG>(GetUserDefLinningSize()));
  const double dUsed = dThick != 0.0 ? dThick : (pPlate ? pPlate->m_dDim[2] * kMPerMm : 0.0);
  pArea->SetThick(dUsed);
  const CVector vCentre = polygon.GetCenter();
  pArea->SetPosBase(vCentre);
  pArea->SetPosTop(vCentre + CVector(0.0, 0.0, dUsed));
  pArea->GetPolygon() = polygon;
  return pArea;
}
