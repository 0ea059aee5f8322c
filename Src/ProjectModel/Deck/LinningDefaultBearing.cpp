// The deck's default bearing-beam layout: every retaining wall the deck lies along gets wall beams on
// its excavation face, at a depth below the wall top (by offset) or at a fixed elevation.
#include "Deck/KsarLinning.h"

#include "Deck/BearingWallFace.h"
#include "Deck/KsarBearingBeam.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include "TwinVector.h"

// Rebuilds the deck's bearing beams from the retaining walls. Both public entries share one path,
// and the flag they pass decides only where the beam height comes from: the wall face's top points
// lowered by an offset, or a cut through the wall at a fixed elevation. Each wall must first pass
// the test that the deck outline lies along it. Both ways end in AddWallBearingBeams, which turns
// successive points into beams.
void CKsarLinning::SetDefaultBearingBeamByOffset()
{
  SetDefaultBearingBeams(true);
}

void CKsarLinning::SetDefaultBearingBeamByElev()
{
  SetDefaultBearingBeams(false);
}

void CKsarLinning::SetDefaultBearingBeams(bool bByOffset)
{
  // Clearing comes before the site check, so without a site the deck ends up with no bearing
  // beams, including those placed by hand.
  RemoveAllBearingBeam();
  const CKsarObj* pSite = GetTempObj();
  if (!pSite)
    return;
  CStringArray keys;
  pSite->GetArrKeyRetWall(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    if (!pSite->GetRetainingWall(keys[i]))
      continue;
    if (bByOffset)
      CreateBearingBeamByOffset(GetKey(), keys[i]);
    else
      CreateBearingBeamByElev(GetKey(), keys[i]);
  }
}

// Returns 1 or 0; a deck or wall that cannot be found also counts as 0.
int CKsarLinning::IsCreateBearingBeam(const CString& strDeckKey, const CString& strWallKey) const
{
  const CKsarObj* pSite = GetTempObj();
  CKsarLinning* pDeck = pSite ? pSite->GetLining(strDeckKey) : nullptr;
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr;
  if (!pDeck || !pWall)
    return 0;
  return IsDeckOutlineAlongWall(pDeck->GetOutline3D(), *pWall) ? 1 : 0;
}

void CKsarLinning::GetExcvWallForBearing(CVectorArray& points, const CString& strWallKey) const
{
  // Emptied first, so an unknown wall yields no points and therefore no beams.
  points.RemoveAll();
  const CKsarObj* pSite = GetTempObj();
  if (const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr)
    GetWallFaceTopPoints(points, *pWall);
}

void CKsarLinning::CreateBearingBeamByOffset(const CString& strDeckKey, const CString& strWallKey)
{
  CreateWallBearingBeams(strDeckKey, strWallKey, true);
}

void CKsarLinning::CreateBearingBeamByElev(const CString& strDeckKey, const CString& strWallKey)
{
  CreateWallBearingBeams(strDeckKey, strWallKey, false);
}

// The offset and elevation come from the deck under strDeckKey, but the beams are added to this
// object, so the key should be this deck's own, as SetDefaultBearingBeams passes it.
void CKsarLinning::CreateWallBearingBeams(const CString& strDeckKey, const CString& strWallKey, bool bByOffset)
{
  const CKsarObj* pSite = GetTempObj();
  const CKsarLinning* pDeck = pSite ? pSite->GetLining(strDeckKey) : nullptr;
  const CKsarRetainingWall* pWall = pSite ? pSite->GetRetainingWall(strWallKey) : nullptr;
  if (!pDeck || !pWall || !IsCreateBearingBeam(strDeckKey, strWallKey))
    return;
  // Half the side-pile section toward the excavation.
  const CVector e = pWall->GetVDirExcave();
  const CVector vShift = e * (0.0005 * pWall->GetMaxHeightSidePileBeam());
  const CDPoint vDirExcave(e.x, e.y);
  if (bByOffset)
  {
    // The entered offset below the face's top points.
    CVectorArray top;
    GetExcvWallForBearing(top, strWallKey);
    // A positive offset lowers the beams, since vDown is subtracted: 500 mm puts them 0.5 m below
    // the top points.
    const CVector vDown(0.0, 0.0, pDeck->GetBearingOffsetFrTop() * kMPerMm);
    AddWallBearingBeams(strWallKey, pWall->GetName(), top, vShift - vDown, vDirExcave);
    return;
  }
  CTwinVectorArray stretches;
  pWall->GetCrossWithLayer(pDeck->GetBearingElev() * kMPerMm, stretches);
  for (INT_PTR i = 0; i < stretches.GetSize(); ++i)
  {
    const CTwinVector tv = stretches.GetAt(i);
    // Stretches shorter than 1 cm are dropped so that they leave no sliver beams.
    if (tv.GetDist() < 0.01)
      continue;
    // The stretch runs in the wall's direction; the beam runs back along it, as the face's top does.
    CVectorArray ends;
    ends.Add(tv.m_v2);
    ends.Add(tv.m_v1);
    AddWallBearingBeams(strWallKey, pWall->GetName(), ends, vShift, vDirExcave);
  }
}

void CKsarLinning::AddWallBearingBeams(const CString& strWallKey, const CString& strWallName,
                                       const CVectorArray& points, const CVector& vShift,
                                       const CDPoint& vDirExcave)
{
  // Three points give two beams; an empty list or a single point gives none.
  for (INT_PTR i = 0; i + 1 < points.GetSize(); ++i)
  {
    const CVector vStt = points.GetAt(i) + vShift;
    const CVector vEnd = points.GetAt(i + 1) + vShift;
    CKsarBearingBeam* pBeam = AddBearingBeam();
    pBeam->m_strSttKind = "흙막이벽";
    pBeam->m_strSttMember = strWallName;
    pBeam->SetKeyRetWall(strWallKey);
    pBeam->SetKeyLinning(GetKey());
    pBeam->SetIdxPieceBracket(0);
    pBeam->SetDBIndex(0);
    pBeam->SetPartFlag(0);
    pBeam->SetDouble(FALSE);
    // This flag lets SetBearingBeamTopEL lower the beam under a crossing bearing and keeps
    // SetBearingBeamSttEndPos from lengthening it.
    pBeam->SetWallBeam(TRUE);
    pBeam->SetOnWall(TRUE);
    pBeam->SetPosPlanStt(CDPoint(vStt.x, vStt.y));
    pBeam->SetPosPlanEnd(CDPoint(vEnd.x, vEnd.y));
    pBeam->SetRef(vStt, vEnd);
    pBeam->SetLine1(vStt, vEnd);
    pBeam->SetDirExcave(vDirExcave);
  }
}
