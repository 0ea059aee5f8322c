// The retaining wall's side and corner piles: defaults, angles, sheet-pile and H-beam positions,
// pile order, top and bottom points, lengths, section widths and sections, the pile at a point.
#include "Wall/KsarRetainingWall.h"

#include "Records/Wall/WallKinds.h"
#include "Site/KsarObj.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarSidePile.h"
#include "Wall/WallAngles.h"
#include "Wall/WallPointLists.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"
#include "VxEntityObj.h"

#include <cmath>
#include <vector>

namespace
{
constexpr double kEndPileTolerance = 1e-6; // m: a pile at the wall end
} // namespace

// Copies the wall's default extensions, spacing and section to a pile. Its distance and angle are
// not touched, so the code that adds a pile sets those itself.
void CKsarRetainingWall::InitSidePileDefaultData(const CString& strKey)
{
  CKsarSidePile* pPile = GetSidePile(strKey);
  // Everything is checked before the first write, so a pile is not left with new extensions but no
  // attempt at a section.
  if (!GetDBDefaultOfTemp(GetTempObj()) || !GetDBDataLast() || !pPile)
    return;
  pPile->SetProtrusion(m_d.m_dTopExtension);
  pPile->SetEmbedment(m_d.m_dBottomExtension);
  pPile->SetSpacing(m_d.m_dSidePileSpace);
  SetSidePileBeam(strKey, m_d.m_strSidePileSection);
}

// 90 degrees minus the polar angle of the excavation direction. A direction at 90 degrees gives a
// pile angle of 0. AddCornerPile uses the same convention for a shared corner, so change both
// together.
double CKsarRetainingWall::GetDefaultSidePileAngle() const
{
  const CVector v = GetVDirExcave();
  return 90.0 - ksar::wall::PolarAngle(CDPoint(v.x, v.y)) * kDegreesPerRadian;
}

// Centre distances in mm of the sheets that cover the wall, laid edge to edge from its start.
// FALSE, with an empty list, when the wall has no usable sheet section.
BOOL CKsarRetainingWall::GetDefaultSidePileDistSheet(CDoubleArray& arr) const
{
  arr.RemoveAll();
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  if (!pDB || pDB->m_nSectionKind != kSidePileSheet || !pDB->m_pSheetPile)
    return FALSE;
  const double w = pDB->m_pSheetPile->m_dB; // width per pile, mm
  if (!(w > 0.0))
    return FALSE; // a section without width gives no positions
  const double L = GetLength(TRUE);
  // The number of sheets is rounded up so that a remainder is covered. With 400 mm sheets, 2.0 m
  // takes 5 and 2.1 m takes 6. The sixth centre lies at 2200 mm, past the wall's end.
  int n = TruncToInt(L / (w * kMPerMm));
  if (L > n * w * kMPerMm)
    ++n;
  for (int i = 0; i < n; ++i)
    arr.Add(w / 2.0 + i * w);
  return TRUE;
}

// Each point holds a pile's distance in mm as x and its beta angle as y, in order along the wall.
BOOL CKsarRetainingWall::GetSidePileDistance(CDPointArray* pArr) const
{
  if (!pArr)
    return FALSE;
  pArr->RemoveAll();
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  if (pDB && pDB->m_nSectionKind == kSidePileSheet)
  {
    CDoubleArray sheet;
    // For a sheet-pile wall the return value tells whether sheet positions exist, while pArr
    // itself stays empty.
    return GetDefaultSidePileDistSheet(sheet);
  }
  CStringArray keys;
  GetSortedSidePileKeyArray(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (const CKsarSidePile* pPile = GetSidePile(keys[i]))
      pArr->Add(CDPoint(pPile->GetDistance(), pPile->GetBeamBetaAngle()));
  return pArr->GetSize() > 0;
}

// Computes where a pile should stand from the wall's outline and the pile's own settings. The ends
// of the beam already built come from GetVPosSidePileMade instead.
BOOL CKsarRetainingWall::GetVPosSidePile(const CString& strKey, CVector& ptTop, CVector& ptBottom) const
{
  const CKsarSidePile* pPile = GetSidePile(strKey);
  if (!pPile)
    return FALSE;
  const double d = pPile->GetDistance() * kMPerMm;
  ptTop = GetDistVectorByType(1, d, 0.0);
  ptBottom = GetDistVectorByType(2, d, 0.0);
  // Top and bottom must lie above each other in plan before the pile is accepted. The outputs have
  // already been written when this fails, so use them only on TRUE.
  if (!CVxEntityObj::EQUAL_CDPoint(ptTop, ptBottom, 0.0001))
    return FALSE;
  const CVector vOffset = GetVDirExcave() * (pPile->GetOffset() * kMPerMm);
  // Protrusion raises the top and embedment lowers the bottom, both in mm. An outline from 10 to 2
  // with 300 and 1500 gives a pile from 10.3 to 0.5.
  ptTop.z += pPile->GetProtrusion() * kMPerMm;
  ptBottom.z -= pPile->GetEmbedment() * kMPerMm;
  ptTop += vOffset;
  ptBottom += vOffset;
  return TRUE;
}

// The wall's upper end points frame the list, so it holds at least two points even without piles.
// With bMM all points are in mm, otherwise in metres.
void CKsarRetainingWall::GetArrVPosSidePile(CVectorArray* pArr, int bMM) const
{
  if (!pArr)
    return;
  pArr->RemoveAll();
  const double k = bMM ? kMmPerM : 1.0;
  pArr->Add(GetIPUpper(TRUE) * k);
  CStringArray keys;
  GetSortedSidePileKeyArray(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarSidePile* pPile = GetSidePile(keys[i]);
    CVector vStt;
    CVector vEnd;
    if (!pPile || !pPile->GetBeamPosStt(vStt) || !pPile->GetBeamPosEnd(vEnd))
      continue;
    // A top within a millimetre of the plan origin is left out, like a beam without a position.
    if (CDPoint(vStt.x, vStt.y).GetLength() <= 0.001)
      continue;
    pArr->Add(vStt * k);
  }
  pArr->Add(GetIPUpper(FALSE) * k);
}

// Sheet piles are measured from the wall's outline at their distance. Other kinds are measured
// between the ends of the built beam, and have length 0 until it exists.
double CKsarRetainingWall::GetLenSidePile(const CString& strKey) const
{
  const CKsarSidePile* pPile = GetSidePile(strKey);
  if (!pPile)
    return 0.0;
  if (GetSidePileBeamType() == kSidePileSheet)
    return GetLenSheetPile(pPile->GetDistance());
  CVector vTop;
  CVector vBottom;
  return GetVPosSidePileMade(strKey, vTop, vBottom) ? (vTop - vBottom).GetLength() : 0.0;
}

// Uses the wall's own extensions, not those of a pile. An outline from 10 to 2 with 300 and 1500
// mm gives 8 + 1.8 = 9.8 m.
double CKsarRetainingWall::GetLenSheetPile(double dDistMM) const
{
  const double d = dDistMM * kMPerMm;
  CVector T = GetDistVectorByType(1, d, 0.0);
  CVector B = GetDistVectorByType(2, d, 0.0);
  T.z += m_d.m_dTopExtension * kMPerMm;
  B.z -= m_d.m_dBottomExtension * kMPerMm;
  return (T - B).GetLength();
}

// This overload takes the index of a sheet, the one above a distance in mm. The argument's type
// alone decides between them, so keep an index a LONG and a distance a double.
double CKsarRetainingWall::GetLenSheetPile(LONG i) const
{
  CDoubleArray arr;
  if (!GetDefaultSidePileDistSheet(arr) || i < 0 || i >= arr.GetSize())
    return 0.0;
  return GetLenSheetPile(arr[i]);
}

double CKsarRetainingWall::GetWidthSidePile(int bHalf) const
{
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  if (!pDB)
    return 0.0;
  switch (pDB->m_nSectionKind)
  {
  case 0:
  {
    // The beam built on the wall goes before the record's, as in GetThickSidePile, so that width
    // and thickness describe the same section.
    const CDBMatBeam* pBeam = GetSidePileBeamBuilt();
    return pBeam ? pBeam->m_dH * (bHalf ? 0.5 : 1.0) : 0.0;
  }
  case 1:
    return pDB->m_pPipe ? pDB->m_pPipe->m_dDia * (bHalf ? 0.5 : 1.0) : 0.0;
  case 2:
  {
    const CDBMatSheetPile* pSheet = pDB->m_pSheetPile.get();
    if (!pSheet)
      return 0.0;
    if (pSheet->m_nBoxType == 0)
      return (bHalf ? pSheet->m_dH : pSheet->m_dB) + pSheet->m_dT / 2.0;
    CKsarDBDefault* pCat = GetDBDefaultOfTemp(GetTempObj());
    if (!pCat || pSheet->m_nBoxType < 1 || pSheet->m_nBoxType > 3)
      return 0.0;
    // The catalogue sections named by m_nLeft and m_nRight make up the box. bHalf plays no part
    // for box types 1 to 3.
    const CDBMatSheetPile* pA = pCat->SetCalcDataSheetPile(CString(), 0, pSheet->m_nLeft);
    const double hA = pA ? pA->m_dH : 0.0; // read before the next lookup refills the record
    if (pSheet->m_nBoxType != 1)
      return hA + 30.0;
    const CDBMatSheetPile* pB = pCat->SetCalcDataSheetPile(CString(), 0, pSheet->m_nRight);
    const double hB = pB ? pB->m_dH : 0.0;
    // Half of the gap between the two sections, plus the left section and a margin of 10. A height
    // of 1000 with sections of 200 each gives 300 + 200 + 10 = 510.
    return (pSheet->m_dH - hA - hB) / 2.0 + hA + 10.0;
  }
  case 3:
    return bHalf ? pDB->m_dThick * 500.0 : 0.0;
  default:
    return 0.0;
  }
}

// ---- corner piles -------------------------------------------------------------------------------------

void CKsarRetainingWall::SetDataDefaultCornerPile(int /*nUnused*/)
{
  // Adds a pile at each wall end that has none, judged by the smallest and largest pile distance.
  // A wall without listed distances gets none, and that includes sheet-pile walls, for which
  // GetSidePileDistance leaves the list empty.
  CDPointArray dist;
  GetSidePileDistance(&dist);
  if (dist.GetSize() == 0)
    return;
  double dMin = dist[0].x;
  double dMax = dist[0].x;
  for (INT_PTR i = 1; i < dist.GetSize(); ++i)
  {
    dMin = std::min(dMin, dist[i].x);
    dMax = std::max(dMax, dist[i].x);
  }
  // Both extremes were taken before this point, so the pile added at the start can't influence the
  // test at the end.
  SetDataDefaultCornerPileStt(dMin);
  SetDataDefaultCornerPileEnd(dMax);
}

// A smallest distance above 0 means that no pile stands at the start.
void CKsarRetainingWall::SetDataDefaultCornerPileStt(double dMin)
{
  if (dMin > 0.0 && GetTempObj())
    AddCornerPile(FALSE);
}

void CKsarRetainingWall::SetDataDefaultCornerPileEnd(double dMax)
{
  // The pile distances are mm, the length m: compared with a tolerance, not exactly.
  if (GetTempObj() && std::fabs(dMax * kMPerMm - GetLength(TRUE)) > kEndPileTolerance)
    AddCornerPile(TRUE);
}

void CKsarRetainingWall::AddCornerPile(int bEnd)
{
  // The site is used unchecked here: both callers test GetTempObj first, and a new caller must do
  // the same.
  const CKsarRetainingWall* pOther = GetTempObj()->GetNeighborRetainingWall(this, bEnd);
  const bool bMatch = pOther && (bEnd ? IsMatchEndWithOtherRetWall(pOther) : IsMatchSttWithOtherRetWall(pOther));
  // Without a neighbour that meets this corner, the pile stands square to this wall.
  double dAngle = GetDefaultSidePileAngle();
  if (bMatch)
  {
    CStringArray keys;
    pOther->GetSortedSidePileKeyArray(keys);
    // At a shared corner nothing is added while the neighbour has no piles, or while its pile near
    // the corner has no built position.
    if (keys.GetSize() == 0)
      return;
    // The neighbour's pile nearest the shared corner is its first when its start touches this
    // wall, otherwise its last.
    const CString strKey = pOther->IsMatchSttWithOtherRetWall(this) ? keys[0] : keys[keys.GetSize() - 1];
    const CKsarSidePile* pNear = pOther->GetSidePile(strKey);
    CVector vStt;
    if (!pNear || !pNear->GetBeamPosStt(vStt))
      return;
    if (CVxEntityObj::EQUAL_CDPoint(vStt, GetIPUpper(bEnd ? FALSE : TRUE), 1e-6))
      return; // the neighbour already has a pile at the corner
    const CVector e1 = GetVDirExcave();
    const CVector e2 = pOther->GetVDirExcave();
    const double t1 = ksar::wall::PolarAngle(CDPoint(e1.x, e1.y));
    const double t2 = ksar::wall::PolarAngle(CDPoint(e2.x, e2.y));
    // The pile takes the mean of the two walls' excavation directions. Directions at 90 and 0
    // degrees give 90 - 45 = 45.
    dAngle = 90.0 - (t1 + t2) * kDegreesPerRadian * 0.5;
  }
  CKsarSidePile* pPile = AddSidePile();
  // Wall lengths are in metres and pile distances in mm, hence the factor.
  pPile->SetDistance(bEnd ? GetLength(TRUE) * kMmPerM : 0.0);
  pPile->SetAngle(dAngle);
  InitSidePileDefaultData(pPile->GetKey());
}

// ---- order, spacing, sections -------------------------------------------------------------------------

CString CKsarRetainingWall::GetSidePileFirstKey() const
{
  // First in the map's own order, which need not be the pile nearest the wall's start. Use
  // GetSortedSidePileKeyArray for that.
  const CMapStringToPtr::CPair* p = m_mapSidePile.PGetFirstAssoc();
  return p ? p->key : CString();
}

// Gives the pile keys by rising distance from the wall's start. Methods here rely on the first and
// last key being the outermost piles.
void CKsarRetainingWall::GetSortedSidePileKeyArray(CStringArray& keys) const
{
  keys.RemoveAll();
  CDoubleArray dist;
  for (const CMapStringToPtr::CPair* p = m_mapSidePile.PGetFirstAssoc(); p; p = m_mapSidePile.PGetNextAssoc(p))
    if (const CKsarSidePile* pPile = GetSidePile(p->key))
    {
      keys.Add(p->key);
      dist.Add(pPile->GetDistance());
    }
  // Neighbours are swapped only when strictly out of order, so piles at equal distances keep their
  // map order. Both arrays must be swapped together, as dist[i] belongs to keys[i].
  for (INT_PTR n = keys.GetSize(); n > 1; --n)
    for (INT_PTR i = 0; i + 1 < n; ++i)
      if (dist[i] > dist[i + 1])
      {
        std::swap(dist[i], dist[i + 1]);
        const CString s = keys[i];
        keys[i] = keys[i + 1];
        keys[i + 1] = s;
      }
}

void CKsarRetainingWall::GetSortedSidePileKeyArray(CStringList& keys) const
{
  keys.RemoveAll();
  CStringArray arr;
  GetSortedSidePileKeyArray(arr);
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    keys.AddTail(arr[i]);
}

// Finds the first pile along the wall that stands square, passing over turned ones such as a
// corner pile at 45 degrees. If none is square the last pile is returned, and null when there are
// no piles.
CKsarSidePile* CKsarRetainingWall::GetNearestPureSidePile() const
{
  CStringArray keys;
  GetSortedSidePileKeyArray(keys);
  CKsarSidePile* pLast = nullptr;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CKsarSidePile* pPile = GetSidePile(keys[i]);
    if (!pPile)
      continue;
    pLast = pPile;
    // The fraction is cut off before the test, so 90.4 counts as square but 89.9 becomes 89 and
    // doesn't.
    if (TruncToInt(pPile->GetAngle()) % 90 == 0)
      return pPile;
  }
  return pLast;
}

// Even positions in mm between the margins at the wall's start and end.
void CKsarRetainingWall::GetDefaultSidePileDistHBeam(CDoubleArray& arr, double dSpacing) const
{
  arr.RemoveAll();
  if (!GetTempObj() || !(dSpacing > 0.0))
    return; // no spacing: no positions (and no division by it)
  const double L = GetLength(TRUE) * kMmPerM;
  const double a = m_d.m_dSidePileDistStt;
  const double b = m_d.m_dSidePileDistEnd;
  // The added 1 counts the pile at the start margin. A 10000 mm wall with margins of 500 and a
  // spacing of 1800 gives 9000 / 1800 + 1 = 6 piles, from 500 to 9500. If the spacing doesn't
  // divide evenly, the rest is left at the wall's end.
  const int n = TruncToInt((L - a - b) / dSpacing + 1.0);
  for (int i = 0; i < n; ++i)
    arr.Add(a + dSpacing * i);
  ksar::wall::RemoveRepeatedValues(arr);
  ksar::wall::SortAscending(arr);
}

// The result of the call can be ignored because the list is emptied on failure, which gives 0.
LONG CKsarRetainingWall::GetSheetPileSize() const
{
  CDoubleArray arr;
  GetDefaultSidePileDistSheet(arr);
  return static_cast<LONG>(arr.GetSize());
}

// Copies a catalogue section into the pile by value. The copy matters, since a later lookup may
// refill the catalogue's record. A section that isn't found leaves the pile's present one in
// place.
void CKsarRetainingWall::SetSidePileBeam(const CString& strKey, const CString& strSection)
{
  CKsarSidePile* pPile = GetSidePile(strKey);
  const CKsarDBRetainingWall* pDB = GetDBDataLast();
  CKsarDBDefault* pCat = GetDBDefaultOfTemp(GetTempObj());
  if (!pPile || !pDB || !pCat)
    return;
  switch (pDB->m_nSectionKind)
  {
  case 0:
    if (const CDBMatBeam* p = pCat->SetCalcData(0, strSection))
      pPile->GetMatBeam() = *p;
    break;
  case 1:
    if (const CDBMatOBeam* p = pCat->SetCalcDataOBeam(strSection, 0))
      pPile->GetMatOBeam() = *p;
    break;
  case 2:
    if (const CDBMatSheetPile* p = pCat->SetCalcDataSheetPile(strSection, 0, 0))
      pPile->GetMatSheetPile() = *p;
    break;
  default:
    break;
  }
}

BOOL CKsarRetainingWall::GetVPosSidePileMade(const CString& strKey, CVector& ptTop, CVector& ptBottom) const
{
  // Reads the ends of the beam as built, whereas GetVPosSidePile computes them anew from the
  // wall's outline.
  return ksar::support::GetBeamEnds(GetSidePile(strKey), ptTop, ptBottom);
}

CString CKsarRetainingWall::GetSidePileSkeyAtPoint(const CVector& point) const
{
  // Finds the pile nearest to a point by walking the sorted piles from the wall end closer to it,
  // and stops once the walk has passed the point. The result is empty without piles.
  CStringArray keys;
  GetSortedSidePileKeyArray(keys);
  const INT_PTR n = keys.GetSize();
  if (n == 0)
    return CString();
  auto builtTop = [this](const CString& strKey, CVector& v)
  {
    const CKsarSidePile* pPile = GetSidePile(strKey);
    return pPile && pPile->GetBeamPosStt(v);
  };
  CVector v0;
  CVector vn;
  builtTop(keys[0], v0);
  builtTop(keys[n - 1], vn);
  // The walk starts at the nearer end, so fewer piles are visited before it stops.
  const bool bBackward = (point - v0).GetLength() > (point - vn).GetLength();

  const CDPoint P(point.x * kMmPerM, point.y * kMmPerM);
  CString strResult;
  double dBest = 0.0;
  CDPoint dirFirst;
  bool bFirst = true;
  for (INT_PTR k = 0; k < n; ++k)
  {
    const CString& strKey = keys[bBackward ? n - 1 - k : k];
    if (!GetSidePile(strKey))
      continue;
    CVector vTop;
    builtTop(strKey, vTop);
    const CDPoint A(vTop.x * kMmPerM, vTop.y * kMmPerM);
    const double d = (A - P).GetLength();
    const CDPoint dir = (A - P).GetUnitVector();
    if (bFirst)
    {
      strResult = strKey;
      if (n == 1)
        break;
      dBest = d;
      dirFirst = dir;
      bFirst = false;
      continue;
    }
    // On equal distances the later pile of the walk wins. This test comes before the direction
    // test, so the first pile beyond the point is still compared.
    if (dBest >= d)
    {
      strResult = strKey;
      dBest = d;
    }
    // The direction from the point to the piles flips once the walk passes it. With piles at 0, 2,
    // 4, 6 and 8 and the point at 5.5, the walk takes 8, then 6, finds 4 farther away on the other
    // side, and stops with 6.
    if (std::fabs(dir.x - dirFirst.x) > 1e-5 || std::fabs(dir.y - dirFirst.y) > 1e-5)
      break;
  }
  return strResult;
}
