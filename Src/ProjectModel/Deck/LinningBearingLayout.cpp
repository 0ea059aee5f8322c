// The deck's bearing beams placed at two picked points over the deck middle piles: their lines, the
// lowering of the wall beams they cross and the lengthening past the girders; and the elevations
// along a beam and under a segment.
#include "Deck/KsarLinning.h"

#include "Deck/DeckCatalogue.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarMainGirder.h"
#include "Member/SmartContainers.h"
#include "Support/MemberCatalogue.h"

#include "Catalogue/KsarDBDefault.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Units/LengthUnits.h"

#include <optional>

namespace
{
double SectionHeight(const CDBMatBeam* p)
{
  return p ? p->m_dH * kMPerMm : 0.0;
}

// The reference line moved sideways by dShift (m, right positive), at the reference elevations.
void ShiftedLine(const CKsarBearingBeam& beam, double dShift, CVector& vStt, CVector& vEnd)
{
  CDPoint a = beam.GetRefStt();
  CDPoint b = beam.GetRefEnd();
  GetXyOffsetSegment(a, b, dShift);
  vStt = CVector(a.x, a.y, beam.GetRefStt().z);
  vEnd = CVector(b.x, b.y, beam.GetRefEnd().z);
}
} // namespace

CKsarBearingBeam* CKsarLinning::CreateBearingAtPos(CVector& vStt, CVector& vEnd, LONG nSingle)
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  const CKsarDBPieceBracket* pBracket = pDB ? pDB->GetPieceBracket(0) : nullptr;
  // Checked before AddBearingBeam, so a failed lookup leaves no half-filled beam in the deck.
  if (!pBracket)
    return nullptr;
  const CKsarDBMidPile* pPile = GetSelectedLMidPile(GetTempObj());
  CKsarBearingBeam* pBeam = AddBearingBeam();
  pBeam->SetWallBeam(FALSE);
  pBeam->SetOnWall(FALSE);
  pBeam->SetIndex(static_cast<LONG>(GetBearingSize()));
  pBeam->SetDouble(nSingle == 0);
  // The middle pile's section is used only when the bracket's flag is set and a pile is selected;
  // otherwise the bracket's own section applies.
  pBeam->GetOwnBeam() = (pBracket->m_bPieceFlag && pPile) ? *pPile->m_pBeam : *pBracket->m_pBeam;
  pBeam->SetLine1(vStt, vEnd);
  pBeam->SetRef(vStt, vEnd);
  pBeam->SetPosPlanStt(vStt);
  pBeam->SetPosPlanEnd(vEnd);
  SetDoubleBearingPos(pBeam);
  // The crossing test runs on the line before SetBearingBeamSttEndPos lengthens it, so a wall beam
  // reached only by the lengthening is not lowered here.
  SetBearingBeamTopEL(pBeam->GetKey());
  SetBearingBeamSttEndPos(pBeam->GetKey());
  return pBeam;
}

void CKsarLinning::SetSingleBearingPos(CKsarBearingBeam* pBeam)
{
  const CDBMatBeam* pPile = pBeam ? GetSelectedLMidPileBeam(pBeam->GetTempObj()) : nullptr;
  if (!pPile)
    return;
  CVector vStt;
  CVector vEnd;
  ShiftedLine(*pBeam, -0.0005 * pPile->m_dH, vStt, vEnd);
  pBeam->SetLine1(vStt, vEnd);
}

void CKsarLinning::SetDoubleBearingPos(CKsarBearingBeam* pBeam)
{
  const CDBMatBeam* pPile = pBeam ? GetSelectedLMidPileBeam(pBeam->GetTempObj()) : nullptr;
  // Without a selected pile, both lines stay as they were.
  if (!pPile)
    return;
  CVector vStt;
  CVector vEnd;
  ShiftedLine(*pBeam, -0.0005 * pPile->m_dH, vStt, vEnd);
  pBeam->SetLine1(vStt, vEnd);
  ShiftedLine(*pBeam, 0.0005 * pPile->m_dH, vStt, vEnd);
  pBeam->SetLine2(vStt, vEnd);
}

void CKsarLinning::SetBearingBeamTopEL(const CString& strKey)
{
  const CKsarBearingBeam* pBeam = GetBearing(strKey);
  if (!pBeam || pBeam->IsWallBeam())
    return;
  const double HB = SectionHeight(pBeam->GetBeam());
  const double zTop = pBeam->GetLine1Stt().z;
  for (CKsarBearingBeam& other : SmartItems<CKsarBearingBeam>(m_mapBearing))
  {
    if (&other == pBeam || !other.IsWallBeam())
      continue;
    if (!GetXyMatchSegAndSeg(pBeam->GetLine1Stt(), pBeam->GetLine1End(), other.GetLine1Stt(),
                             other.GetLine1End(), nullptr, 0.001))
      continue;
    // Half of both section heights separates the two lines: with zTop 10.0 and heights of 0.3 and
    // 0.4 m, the wall beam goes to 9.65. Its old elevation plays no part, so a second call changes
    // nothing. Both ends get the same z, which leaves the wall beam level even when the bearing
    // slopes.
    const double z = zTop - (HB + SectionHeight(other.GetBeam())) * 0.5;
    CVector a = other.GetLine1Stt();
    CVector b = other.GetLine1End();
    a.z = z;
    b.z = z;
    other.SetLine1(a, b);
  }
}

void CKsarLinning::SetBearingBeamSttEndPos(const CString& strKey)
{
  CKsarBearingBeam* pBeam = GetBearing(strKey);
  if (!pBeam || pBeam->IsWallBeam())
    return;
  const CVector d = (pBeam->GetLine1End() - pBeam->GetLine1Stt()).Normalized();
  const CDPoint P1 = pBeam->GetLine1Stt();
  const CDPoint P2 = pBeam->GetLine1End();
  const CDPoint d2 = (P2 - P1).GetLength() > 0.0 ? (P2 - P1) / (P2 - P1).GetLength() : CDPoint();
  const CKsarDBMainGirder* pType = GetMainGirderDB(pBeam->GetLine1Stt(), pBeam->GetLine1End());
  // Half the girder spacing is the length wanted beyond the outer girders. Without a girder type
  // it is 0, and neither end moves.
  const double w = pType ? 0.5 * pType->m_dGirderSpace * kMPerMm : 0.0;
  std::optional<CDPoint> nearest;
  std::optional<CDPoint> farthest;
  for (const CKsarMainGirder& girder : SmartItems<const CKsarMainGirder>(m_mapMainGirder))
  {
    CVector GA;
    CVector GB;
    if (!girder.GetBeamPosStt(GA) || !girder.GetBeamPosEnd(GB))
      continue;
    CDPoint X;
    if (!GetXyMatchSegAndSeg(P1, P2, GA, GB, &X, 0.001))
    {
      // A girder that misses the beam still counts if the beam's line, carried on, meets it within
      // 0.1 m of either end. This catches beams picked slightly short of a girder.
      if (!GetXyMatchSegAndLine(GA, GB, P1, d2, &X))
        continue;
      if ((X - P1).GetLength() > 0.1 && (X - P2).GetLength() > 0.1)
        continue;
    }
    if (!nearest || (X - P1).GetLength() < (*nearest - P1).GetLength())
      nearest = X;
    if (!farthest || (X - P1).GetLength() >= (*farthest - P1).GetLength())
      farthest = X;
  }
  // The first accepted girder sets both points, so testing nearest also covers farthest.
  if (!nearest)
    return;
  const double dNear = (P1 - *nearest).GetLength();
  const double dFar = (P2 - *farthest).GetLength();
  if (dNear < w)
  {
    const CVector shift = d * (w - dNear);
    pBeam->SetLine1(pBeam->GetLine1Stt() - shift, pBeam->GetLine1End());
    pBeam->SetLine2(pBeam->GetLine2Stt() - shift, pBeam->GetLine2End());
  }
  if (dFar < w)
  {
    const CVector shift = d * (w - dFar);
    pBeam->SetLine1(pBeam->GetLine1Stt(), pBeam->GetLine1End() + shift);
    pBeam->SetLine2(pBeam->GetLine2Stt(), pBeam->GetLine2End() + shift);
  }
}

// Interpolates by plan distance from the start, without clamping: from 10.0 to 10.5 over 20 m, a
// point 4 m along gives 10.1. An unknown key returns 0.0, which a caller cannot tell from a real
// elevation of 0.
double CKsarLinning::GetHeightAtBearing(const CString& strKey, CDPoint pt) const
{
  const CKsarBearingBeam* pBeam = GetBearing(strKey);
  if (!pBeam)
    return 0.0;
  const double z1 = pBeam->GetLine1Stt().z;
  const double z2 = pBeam->GetLine1End().z;
  const double dLen = (pBeam->GetPosPlanEnd() - pBeam->GetPosPlanStt()).GetLength();
  // Coincident plan ends give no slope: the start's elevation holds along the whole beam.
  if (dLen == 0.0)
    return z1;
  return z1 + (pt - pBeam->GetPosPlanStt()).GetLength() * (z2 - z1) / dLen;
}

double CKsarLinning::GetTopBearingBeam_NoFix(CDPoint a, CDPoint b) const
{
  bool bFirstGirder = true;
  std::optional<double> zGirder;
  for (const CKsarMainGirder& girder : SmartItems<const CKsarMainGirder>(m_mapMainGirder))
  {
    CVector GA;
    CVector GB;
    CDPoint X;
    // The first crossed girder in map order wins, not the nearest one.
    if (!bFirstGirder || !girder.GetBeamPosStt(GA) || !girder.GetBeamPosEnd(GB) ||
        !GetXyMatchSegAndSeg(a, b, GA, GB, &X, 0.001))
      continue;
    bFirstGirder = false;
    const double dLen = (CDPoint(GB) - CDPoint(GA)).GetLength();
    const double t = dLen > 0.0 ? (X - CDPoint(GA)).GetLength() / dLen : 0.0;
    // A crossing a quarter of the way from 10.0 to 11.0 gives 10.25.
    zGirder = GA.z + t * (GB.z - GA.z);
  }
  // -1.0 is also the "nothing found" answer, so a girder at exactly that elevation falls through.
  if (zGirder && *zGirder != -1.0)
    return *zGirder;
  std::optional<double> zWall;
  for (const CKsarBearingBeam& beam : SmartItems<const CKsarBearingBeam>(m_mapBearing))
  {
    // The fallback takes the first wall beam's start elevation without testing whether the beam
    // meets the segment.
    if (!zWall && beam.IsWallBeam())
      zWall = beam.GetLine1Stt().z;
  }
  return zWall ? *zWall : -1.0;
}
