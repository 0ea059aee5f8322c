// The sync's deck step: one regular-deck record per deck the section cuts, with the bearing beams of
// that deck crossing the section line in order along it, each beam's wall support and side settled
// first; then the deck's main girders and deck middle piles at the section.
#include "AnalysisSection/SectionSync.h"

#include "AnalysisSection/SectionSyncMembers.h"

#include "Command/MemberEttKinds.h"
#include "Commands/DeckEntities.h"
#include "Commands/OutputSectionPiece.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Plane/LineMatch.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/DBMatBeam.h"
#include "Units/LengthUnits.h"
#include "VxLtEntityItem.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// clang-format off
constexpr double kClashTol = 0.0001; // m, the section piece against a deck zone
constexpr double kSegTol   = 0.001;  // plan segment meetings
constexpr double kCrossTol = 1e-9;   // a girder segment against the section rectangle
constexpr double kWallReach = 3.0;   // m across a beam, to a wall's top-line end
// clang-format on

// The deck entities under the site's deck item, depth first in tree order, by kind.
std::vector<CSmartMemberEntity*> DeckEntitiesOfKind(const CKsarObj& site, VxEttKind kind)
{
  std::vector<CSmartMemberEntity*> out;
  CVxLtEntityItem* pDecks = site.GetLtItemLinning();
  if (!pDecks)
    return out;
  CPtrList list;
  pDecks->GetListEntitiesBelow(list);
  for (POSITION pos = list.GetHeadPosition(); pos;)
    if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(static_cast<CVxEntityObj*>(list.GetNext(pos)));
        pEtt && pEtt->GetEttKind() == kind)
      out.push_back(pEtt);
  return out;
}

// Whether the section line runs along one of the girders, within half its flange of the girder's
// axis over part of its length: there it lies in the seam between two rows of boards, meeting none,
// yet cuts the deck the girder carries.
bool RunsAlongAGirder(const std::vector<CSmartMemberEntity*>& girders, const CVector& c0, const CVector& c2)
{
  const CDPoint a = PlanOf(c0);
  const CDPoint d = PlanOf(c2) - a;
  const double dLength = d.GetLength();
  if (dLength <= 0.0)
    return false;
  const CDPoint u = d / dLength;
  for (const CSmartMemberEntity* pEtt : girders)
  {
    const auto* pGirder = dynamic_cast<const CSmartBeamMainGirder*>(pEtt);
    const CDBMatBeam* pBeam =
        pGirder && pGirder->GetMainGirder() ? pGirder->GetMainGirder()->GetBeam() : nullptr;
    const double dHalf = pBeam ? pBeam->m_dB * 0.5 * kMPerMm : 0.0;
    const CDPoint s = PlanOf(pEtt->GetPositionStt()) - a;
    const CDPoint e = PlanOf(pEtt->GetPositionEnd()) - a;
    const double ts = s.x * u.x + s.y * u.y, te = e.x * u.x + e.y * u.y;
    const double ns = std::fabs(s.x * u.y - s.y * u.x), ne = std::fabs(e.x * u.y - e.y * u.x);
    if (ns <= dHalf && ne <= dHalf && std::max(ts, te) > 0.0 && std::min(ts, te) < dLength)
      return true;
  }
  return false;
}

// One bearing beam crossing the section line: its key, crossing point, cardinal point, flag point.
struct CCrossedBearing
{
  CString strKey;
  CVector vCross;
  double dCardinal = 0.0;
  CVector vFlags;
};

// The beam's side flag from the section's sides: by its wall key, else (the key naming none of the
// section's walls) by the first side wall whose top-line start or end lies within 3 m across the beam
// with its foot on the beam, which then becomes the beam's wall.
void SettleBearingSide(CKsarBearingBeam& beam, const CKsarDanmyun& danmyun, const CKsarObj& site,
                       const CVector& s, const CVector& e)
{
  BOOL bFound = FALSE;
  for (LONG i = 0; i < danmyun.GetAnalysisSoilInfoSize(); ++i)
  {
    const CKsarAnalysisSoilInfo* pSide = danmyun.GetAnalysisSoilInfo(i);
    if (pSide->GetGUID() != beam.GetKeyRetWall())
      continue;
    beam.SetSideFlag(pSide->m_ptSideDir.x == 1.0 ? 1 : 0);
    bFound = TRUE;
  }
  if (bFound)
    return;
  const CDPoint d =
      (PlanOf(e) - PlanOf(s)).GetLength() > 0.0 ? (PlanOf(e) - PlanOf(s)).GetUnitVector() : CDPoint();
  const CDPoint n = CDPoint(-d.y, d.x) * kWallReach;
  for (LONG i = 0; i < danmyun.GetAnalysisSoilInfoSize(); ++i)
  {
    const CKsarAnalysisSoilInfo* pSide = danmyun.GetAnalysisSoilInfo(i);
    const CKsarRetainingWall* pWall = site.GetRetainingWall(pSide->GetGUID());
    if (!pWall)
      continue;
    const CDPoint a = PlanOf(pWall->GetIPUpper(1));
    const CDPoint f = PlanOf(pWall->GetIPUpper(0));
    if (GetXyMatchSegAndSeg(PlanOf(s), PlanOf(e), a + n, a - n, nullptr, kSegTol) ||
        GetXyMatchSegAndSeg(PlanOf(s), PlanOf(e), f + n, f - n, nullptr, kSegTol))
    {
      beam.SetKeyRetWall(pSide->GetGUID());
      beam.SetSideFlag(pSide->m_ptSideDir.x == 1.0 ? 1 : 0);
      return;
    }
  }
}
} // namespace

void CSectionSync::SyncAnalysisBokgong(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun || m_arrSectionCorner.GetSize() < 3)
    return;
  CKsarObj* pSite = m_pSite;
  const CVector c0 = m_arrSectionCorner[0];
  const CVector c2 = m_arrSectionCorner[2];
  const CVector cLast = m_arrSectionCorner[m_arrSectionCorner.GetSize() - 1];
  const std::vector<CSmartMemberEntity*> bearings = DeckEntitiesOfKind(*pSite, kEttKindBearingBeam);
  const std::vector<CSmartMemberEntity*> girders = DeckEntitiesOfKind(*pSite, kEttKindMainGirder);
  if (!pSite->IsMeetLinningBoardAtDanmyeon(c0, c2) && !RunsAlongAGirder(girders, c0, c2))
    return;
  int nNumber = 1;
  for (CSmartMemberEntity* pZoneEtt : DeckEntitiesOfKind(*pSite, kEttKindDeckZone))
  {
    const auto* pZone = dynamic_cast<const CSmartPieceRegularLinning*>(pZoneEtt);
    CKsarLinning* pDeck = pZone ? pZone->GetLinning() : nullptr;
    if (!pDeck || pDeck->GetBearingSize() == 0 || !pPiece->IsClashEntity(*pZone, kClashTol))
      continue;
    CKsarDanmyunRegularLinning* pRec = pDanmyun->AddRegularLinning(-1);
    pRec->m_strLinningKey = pDeck->GetKey();
    pRec->m_strText.Format("복공%d", nNumber++);

    // Only this deck's beams: a section through two decks keeps each deck's beams in its own record.
    std::vector<CCrossedBearing> crossed;
    for (CSmartMemberEntity* pEtt : bearings)
    {
      CKsarBearingBeam* pBeam = pDeck->GetBearing(pEtt->GetKeyData());
      if (!pBeam)
        continue;
      const CVector s = pEtt->GetPositionStt();
      const CVector e = pEtt->GetPositionEnd();
      pBeam->SetWallSupportFlag(pSite->IsStickPointAtRetain(s) ? 1 : 0);
      CDPoint x;
      if (!GetXyMatchSegAndSeg(PlanOf(s), PlanOf(e), PlanOf(c0), PlanOf(c2), &x, kSegTol))
        continue;
      const double dPlan = (PlanOf(e) - PlanOf(s)).GetLength();
      const double z = dPlan > 0.0 ? s.z + (e.z - s.z) * (x - PlanOf(s)).GetLength() / dPlan : s.z;
      const CVector k(x.x, x.y, z);
      if (std::any_of(crossed.begin(), crossed.end(),
                      [&](const CCrossedBearing& c) { return (c.vCross - k).IsZero(); }))
        continue;
      // The flags are settled before they are recorded, so the record carries this sync's flags.
      if (pBeam->GetWallSupportFlag())
        SettleBearingSide(*pBeam, *pDanmyun, *pSite, s, e);
      const double c = static_cast<double>(pEtt->GetCardinalPoint());
      crossed.push_back(
          {pEtt->GetKeyData(), k, c,
           CVector(c, pBeam->GetWallSupportFlag() ? 1.0 : 0.0, pBeam->GetSideFlag() ? 1.0 : 0.0)});
    }
    // In order along the section: the nearest to the reference point first, the later on a tie.
    while (!crossed.empty())
    {
      std::size_t nBest = 0;
      for (std::size_t i = 1; i < crossed.size(); ++i)
        if ((crossed[i].vCross - pDanmyun->m_vOrigin).GetLength() <=
            (crossed[nBest].vCross - pDanmyun->m_vOrigin).GetLength())
          nBest = i;
      const CCrossedBearing& b = crossed[nBest];
      pRec->m_arrText2.Add(b.strKey);
      pRec->m_arrPoint1.Add(b.vCross);
      pRec->m_arrValue.Add(std::trunc(b.dCardinal));
      pRec->m_arrPoint2.Add(b.vFlags);
      crossed.erase(crossed.begin() + static_cast<std::ptrdiff_t>(nBest));
    }

    pDanmyun->GetCrossSectionMainGrider(pDeck->GetKey(), c0, c2);
    if (pRec->m_arrMainGirderKey.GetSize() == 0)
      for (CSmartMemberEntity* pEtt : girders)
      {
        CVector x;
        if (pDeck->GetMainGirder(pEtt->GetKeyData()) &&
            pPiece->GetCrossToLine(x, pEtt->GetPositionStt(), pEtt->GetPositionEnd(), TRUE, CVector(), FALSE,
                                   kCrossTol))
        {
          pRec->m_arrText4.Add(pEtt->GetKey());
          pRec->m_arrPoint3.Add(x);
        }
      }
    pDanmyun->GetCrossSectionMidPile(pDeck->GetKey(), c0, cLast);
  }
}
