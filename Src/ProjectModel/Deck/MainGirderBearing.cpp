// A main girder against the bearing beams of its deck: whether an end rests on a beam, which beam
// carries each end, whether that beam lies along a wall, and the girder's plan rectangle.
#include "Deck/KsarMainGirder.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"

#include "Arrays/DPointArray.h"
#include "Arrays/VectorArray.h"
#include "Polygon/Containment.h"
#include "Units/LengthUnits.h"

#include <cmath>
#include <utility>
#include <vector>

// Decides which bearing beam carries a girder end, and builds wall and plan checks on top of that.
// The basic test takes the end in question first and the other end second, so swapping the two
// points tests the other end. GetCrossedBearing runs it over the deck's beams and keeps the
// closest hit, which IsAroundRetWall then checks against the site's walls. The rectangle methods
// are separate and use only the girder's own axis and width.
int CKsarMainGirder::IsCrossedBearing(const CString& strBearingKey, const CVector& a, const CVector& b) const
{
  const CKsarObj* pSite = GetTempObj();
  const CKsarLinning* pDeck = pSite ? pSite->GetLining(m_d.m_strKeyLinning) : nullptr;
  const CKsarBearingBeam* pBearing = pDeck ? pDeck->GetBearing(strBearingKey) : nullptr;
  const CDBMatBeam* pGirderBeam = GetBeam();
  const CDBMatBeam* pBearingBeam = pBearing ? pBearing->GetBeam() : nullptr;
  // Without both sections there are no heights to measure the end against.
  if (!pBearingBeam || !pGirderBeam)
    return 0;
  const double hg = pGirderBeam->m_dH * kMPerMm;
  const double hb = pBearingBeam->m_dH * kMPerMm;
  CVector X;
  if (!pBearing->GetCrossRectBearingWithSeg(X, a, b))
    return 0;
  // The comparison is strict, so a crossing halfway between the points counts for neither end.
  if (!((CDPoint(X) - CDPoint(a)).GetLength() < (CDPoint(X) - CDPoint(b)).GetLength()))
    return 0;
  CVector vLocal;
  pBearing->GetDistDataAxisFrStt(vLocal, a);
  // The end may lie from one bearing height below the beam's reference line to one girder height
  // above it: 400 mm and 600 mm sections allow -0.4 to 0.6 m, widened by 0.01 mm for rounding.
  return (-hb - 0.00001 <= vLocal.z && vLocal.z <= hg + 0.00001) ? 1 : 0;
}

// Returns null when the end rests on no beam. The pointer refers to the deck's own beam and must
// not be deleted.
CKsarBearingBeam* CKsarMainGirder::GetCrossedBearing(bool bAtStart) const
{
  const CKsarObj* pSite = GetTempObj();
  const CKsarLinning* pDeck = pSite ? pSite->GetLining(m_d.m_strKeyLinning) : nullptr;
  CVector S;
  CVector E;
  if (!pDeck || !GetBeamPosStt(S) || !GetBeamPosEnd(E))
    return nullptr;
  const CVector& vEnd = bAtStart ? S : E;
  const CVector& vOther = bAtStart ? E : S;
  std::vector<std::pair<double, CKsarBearingBeam*>> records;
  for (CKsarBearingBeam& beam : SmartItems<CKsarBearingBeam>(pDeck->GetMapBearing()))
  {
    if (!IsCrossedBearing(beam.GetKey(), vEnd, vOther))
      continue;
    CVector vLocal;
    beam.GetDistDataAxisFrStt(vLocal, vEnd);
    // Ranked by sideways distance from the beam's axis, on either side: offsets of -0.2 and 0.05
    // pick the second beam.
    records.emplace_back(std::fabs(vLocal.y), &beam);
  }
  // Stable exchange sort: equal distances keep map order.
  for (size_t i = 0; i + 1 < records.size(); ++i)
    for (size_t j = 0; j + 1 < records.size() - i; ++j)
      if (records[j].first > records[j + 1].first)
        std::swap(records[j], records[j + 1]);
  return records.empty() ? nullptr : records.front().second;
}

CKsarBearingBeam* CKsarMainGirder::GetCrossedBearingWithStt() const
{
  return GetCrossedBearing(true);
}

CKsarBearingBeam* CKsarMainGirder::GetCrossedBearingWithEnd() const
{
  return GetCrossedBearing(false);
}

// The corners run around the rectangle, so they can be used as a polygon directly. Without a
// section the width is 0 and it collapses onto the axis.
void CKsarMainGirder::GetRectangle(CVectorArray& arr) const
{
  arr.RemoveAll();
  CVector S;
  CVector E;
  if (!GetBeamPosStt(S) || !GetBeamPosEnd(E))
    return;
  const CVector d = GetBeamDirStt();
  const CVector n(-d.y, d.x, 0.0);
  const CDBMatBeam* pBeam = GetBeam();
  const double w = 0.5 * (pBeam ? pBeam->m_dB * kMPerMm : 0.0);
  arr.Add(S + n * w);
  arr.Add(E + n * w);
  arr.Add(E - n * w);
  arr.Add(S - n * w);
}

int CKsarMainGirder::IsInsidePosInRectBearing(const CVector& p) const
{
  CVectorArray rect;
  GetRectangle(rect);
  if (rect.GetSize() == 0)
    return 0;
  CDPointArray plan;
  // The index runs one past the last corner and wraps, repeating the first corner to close the
  // polygon.
  for (INT_PTR i = 0; i <= rect.GetSize(); ++i)
    plan.Add(CDPoint(rect[i % rect.GetSize()]));
  return IsXyPointInPolygon(p, &plan) ? 1 : 0;
}

int CKsarMainGirder::IsAroundRetWall(bool bAtStart) const
{
  const CKsarObj* pSite = GetTempObj();
  const CKsarBearingBeam* pBearing = pSite ? GetCrossedBearing(bAtStart) : nullptr;
  if (!pBearing)
    return 0;
  CStringArray keys;
  pSite->GetArrKeyRetWall(keys);
  // A key whose wall cannot be found is skipped, and the first wall near the beam settles the
  // answer.
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (pSite->GetRetainingWall(keys[i]) && pBearing->IsAroundRetWall(keys[i]))
      return 1;
  return 0;
}

int CKsarMainGirder::IsAroundRetWallWithStt() const
{
  return IsAroundRetWall(true);
}

int CKsarMainGirder::IsAroundRetWallWithEnd() const
{
  return IsAroundRetWall(false);
}
