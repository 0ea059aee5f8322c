// The sync's tie-cable, anchor, raker, nail and rock-bolt steps: per pair of faces (tie cables) or
// per face, and per support level, the member of the kind nearest to the face point becomes a stand.
#include "AnalysisSection/SectionSync.h"

#include "AnalysisSection/SectionSyncMembers.h"

#include "Commands/OutputSectionPiece.h"
#include "Member/SmartContainers.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Units/LengthUnits.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// clang-format off
constexpr LONG kStandTieCable = 1, kStandAnchor = 2, kStandRaker = 3, kStandSoilNail = 4, kStandRockBolt = 5;
// clang-format on

// A member near a face: the end nearer to it and its key.
struct CNearMember
{
  CDPoint ptNear;
  CString strKey;
};

// The candidate nearest to p (the earlier on a tie); null for none.
const CNearMember* Nearest(const std::vector<CNearMember>& candidates, const CDPoint& p)
{
  // The strict comparison keeps the first of equals: distances 2.0, 1.5, 1.5 give the second
  // entry. The result points into the caller's vector, so it is valid only while that vector lives
  // unchanged.
  const CNearMember* pBest = nullptr;
  double dBest = 0.0;
  for (const CNearMember& c : candidates)
  {
    const double d = std::hypot(c.ptNear.x - p.x, c.ptNear.y - p.y);
    if (!pBest || d < dBest)
      pBest = &c, dBest = d;
  }
  return pBest;
}

// The wall key of the wale a raker, nail or bolt is drilled from: the wale of its first reference in
// its own level, else anywhere in the site; empty without one.
CString WallOfWale(const CKsarObj& site, const CKsarSppStep& step, const CKsarSmartData& member)
{
  // Two lookups are chained here: the member's first reference names the wale, and the wale's
  // first reference is taken as the wall key. The level is asked before the site, so a wale of the
  // member's own level wins.
  const CString strWale = member.GetKeyRefFirst();
  const CKsarWale* pWale = step.GetWale(strWale);
  if (!pWale)
    pWale = site.GetWale(strWale);
  return pWale ? pWale->GetKeyRefFirst() : CString();
}

// How one of the four single-wall kinds is tied to a wall and stored.
template <class T> struct CKindRule;
// An anchor carries its wall key itself, so the site and level go unused here. They stay in the
// signature because the shared template calls Wall the same way for all four kinds.
template <> struct CKindRule<CKsarEarthAnchor>
{
  static constexpr LONG nType = kStandAnchor;
  static const CKsarEarthAnchor* Get(const CKsarSppStep& s, const CString& k)
  {
    return s.GetDataEarthAnchor(k);
  }
  static const CMapStringToPtr& Map(const CKsarSppStep& s) { return s.m_mapEarthAnchor; }
  static CString Wall(const CKsarObj&, const CKsarSppStep&, const CKsarEarthAnchor& m)
  {
    return m.GetKeyDataRWall();
  }
};
// A raker has to be traced to its wall through its wale, as do nails and bolts below. Map supplies
// the level's members to scan, and Get fetches the chosen one again by key.
template <> struct CKindRule<CKsarRaker>
{
  static constexpr LONG nType = kStandRaker;
  static const CKsarRaker* Get(const CKsarSppStep& s, const CString& k) { return s.GetDataRaker(k); }
  static const CMapStringToPtr& Map(const CKsarSppStep& s) { return s.m_mapRaker; }
  static CString Wall(const CKsarObj& site, const CKsarSppStep& s, const CKsarRaker& m)
  {
    return WallOfWale(site, s, m);
  }
};
template <> struct CKindRule<CKsarSoilNail>
{
  static constexpr LONG nType = kStandSoilNail;
  static const CKsarSoilNail* Get(const CKsarSppStep& s, const CString& k) { return s.GetDataSoilNail(k); }
  static const CMapStringToPtr& Map(const CKsarSppStep& s) { return s.m_mapSoilNail; }
  static CString Wall(const CKsarObj& site, const CKsarSppStep& s, const CKsarSoilNail& m)
  {
    return WallOfWale(site, s, m);
  }
};
template <> struct CKindRule<CKsarRockBolt>
{
  static constexpr LONG nType = kStandRockBolt;
  static const CKsarRockBolt* Get(const CKsarSppStep& s, const CString& k) { return s.GetDataRockBolt(k); }
  static const CMapStringToPtr& Map(const CKsarSppStep& s) { return s.m_mapRockBolt; }
  static CString Wall(const CKsarObj& site, const CKsarSppStep& s, const CKsarRockBolt& m)
  {
    return WallOfWale(site, s, m);
  }
};

// Per face and level, the member of the kind on the face's wall nearest to the face point.
template <class T> void SyncSingleWallKind(CKsarObj& site, CKsarDanmyun& danmyun, double dRange)
{
  using Rule = CKindRule<T>;
  // Sides are read from the records the wall step added, so this yields nothing before that step
  // has run. A side whose wall the site no longer finds is skipped.
  for (LONG i = 0; i < danmyun.GetAnalysisSoilInfoSize(); ++i)
  {
    const CKsarAnalysisSoilInfo* pInfo = danmyun.GetAnalysisSoilInfo(i);
    const CKsarRetainingWall* pWall = pInfo ? site.GetRetainingWall(pInfo->GetGUID()) : nullptr;
    if (!pWall)
      continue;
    const CString strWall = pInfo->GetGUID();
    const CDPoint p = PlanOf(pInfo->m_vPos);
    // Each level is searched on its own, so a face gets at most one stand of this kind per level.
    // With three levels, one face can gain up to three.
    for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(site.m_mapSppStep))
    {
      std::vector<CNearMember> candidates;
      for (const T& member : SmartItems<const T>(Rule::Map(step)))
      {
        CVector s, e;
        CDPoint ptNear;
        // The order of the tests matters: GetBeamEnds fills s and e, which the crossing test then
        // reads, and that test supplies ptNear for the ranking. The range is converted from mm to
        // m, so 5000 becomes 5.
        if (Rule::Wall(site, step, member) == strWall && ksar::support::GetBeamEnds(&member, s, e) &&
            site.IsCrossSectionStand(p, PlanOf(s), PlanOf(e), ptNear, dRange * kMPerMm))
          candidates.push_back({ptNear, member.GetKey()});
      }
      // A candidate holds only a key and a point, so the winner is looked up and its ends are read
      // again. Failing here, before a stand is added, means a level without a match leaves no
      // blank stand behind.
      const CNearMember* pChosen = Nearest(candidates, p);
      const T* pMember = pChosen ? Rule::Get(step, pChosen->strKey) : nullptr;
      CVector s, e;
      if (!pMember || !ksar::support::GetBeamEnds(pMember, s, e))
        continue;
      CKsarDanmyunStand* pStand = danmyun.AddDanmyunStand(-1);
      pStand->SetKey(pMember->GetKey());
      pStand->SetStepKey(step.GetKey());
      pStand->SetType(Rule::nType);
      pStand->SetRtWall1(strWall);
      const CVector d = e - s;
      const double dPlan = std::hypot(d.x, d.y);
      // A rock bolt records its full 3-D length, the other kinds their plan length. For d = (3, 4,
      // 12) m that is 13000 mm for a bolt and 5000 mm for an anchor or nail.
      pStand->SetWidth((Rule::nType == kStandRockBolt ? d.GetLength() : dPlan) * kMmPerM);
      pStand->SetVPosStt(s);
      pStand->SetVPosEnd(e);
      // The side the member reaches the section from, by its tip.
      pStand->SetDir(danmyun.IsSingleStandAtCrossSection(strWall, e));
      // A raker also needs its slope and rise. With a length of 5 m and a height difference of 3
      // m, h is 4 m, giving a width of 4000 mm, an angle of about 36.9 degrees and an added length
      // of 3000 mm.
      if (Rule::nType == kStandRaker)
      {
        const double dz = std::fabs(s.z - e.z);
        // The clamp to zero keeps rounding on a near-vertical member from passing a negative
        // number to the square root.
        const double h = std::sqrt(std::max(d.GetLength() * d.GetLength() - dz * dz, 0.0));
        pStand->SetWidth(h * kMmPerM);
        // An upright raker has h = 0, so it is given 90 degrees directly instead of dividing by
        // zero.
        pStand->SetAngle(h > 0.0 ? std::atan(dz / h) * kDegreesPerRadian : 90.0);
        pStand->SetAddLength(dz * kMmPerM);
      }
    }
  }
}
} // namespace

void CSectionSync::SyncAnalysisTieCable(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun)
    return;
  CKsarObj* pSite = m_pSite;
  const LONG nSides = static_cast<LONG>(pDanmyun->GetAnalysisSoilInfoSize());
  // Gathered once, ahead of the pair loops, over all levels; each entry pairs a member key with
  // its level key, and the inner loop filters by level.
  const std::vector<CLevelMember> collected = CollectOnSectionWalls<CKsarTieCable>(
      *pSite, *pDanmyun,
      [](const CKsarSppStep& step) -> const CMapStringToPtr& { return step.m_mapTieCable; });
  // Starting b at a + 1 visits each pair once: three sides give (0,1), (0,2) and (1,2). Distances
  // are measured from the face of side a alone.
  for (LONG a = 0; a < nSides; ++a)
    for (LONG b = a + 1; b < nSides; ++b)
    {
      const CString strA = pDanmyun->GetAnalysisSoilInfo(a)->GetGUID();
      const CString strB = pDanmyun->GetAnalysisSoilInfo(b)->GetGUID();
      const CDPoint p = PlanOf(pDanmyun->GetAnalysisSoilInfo(a)->m_vPos);
      for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
      {
        std::vector<CNearMember> candidates;
        for (const auto& [strKey, strStep] : collected)
        {
          const CKsarTieCable* pTie = strStep == step.GetKey() ? step.GetDataTieCable(strKey) : nullptr;
          CVector s, e;
          CDPoint ptNear;
          if (!pTie)
            continue;
          const CString w1 = pTie->GetKeyDataRWall1(), w2 = pTie->GetKeyDataRWall2();
          // A cable may name its two walls in either order, so both faces are compared with both
          // keys. The reach uses a factor of 0.002, so a range of 5000 gives 10 here against 5 for
          // the single-wall kinds.
          if ((w1 == strA || w2 == strA) && (w1 == strB || w2 == strB) &&
              ksar::support::GetBeamEnds(pTie, s, e) &&
              pSite->IsCrossSectionStand(p, PlanOf(s), PlanOf(e), ptNear, pSection->m_dMaxRange * 0.002))
            candidates.push_back({ptNear, strKey});
        }
        const CNearMember* pChosen = Nearest(candidates, p);
        const CKsarTieCable* pTie = pChosen ? step.GetDataTieCable(pChosen->strKey) : nullptr;
        CVector s, e;
        if (!pTie || !ksar::support::GetBeamEnds(pTie, s, e))
          continue;
        CKsarDanmyunStand* pStand = pDanmyun->AddDanmyunStand(-1);
        pStand->SetKey(pTie->GetKey());
        pStand->SetStepKey(step.GetKey());
        pStand->SetType(kStandTieCable);
        // The walls follow the order of the sides, while the start and end below keep the cable's
        // own direction, so the start need not lie at the first wall.
        pStand->SetRtWall1(strA);
        pStand->SetRtWall2(strB);
        pStand->SetWidth((e - s).GetLength() * kMmPerM);
        pStand->SetVPosStt(s);
        pStand->SetVPosEnd(e);
        pStand->SetBothSide(1);
      }
    }
}

void CSectionSync::SyncAnalysisSingleWallKinds(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection,
                                               LONG nType)
{
  CKsarDanmyun* pDanmyun = BeginSyncStep(pPiece, pSection);
  if (!pDanmyun)
    return;
  CKsarObj* pSite = m_pSite;
  // The reach comes from the section being filled, not from the range given to the constructor.
  const double dRange = pSection->m_dMaxRange;
  switch (nType)
  {
  case kStandAnchor:
    SyncSingleWallKind<CKsarEarthAnchor>(*pSite, *pDanmyun, dRange);
    break;
  case kStandRaker:
    SyncSingleWallKind<CKsarRaker>(*pSite, *pDanmyun, dRange);
    break;
  case kStandSoilNail:
    SyncSingleWallKind<CKsarSoilNail>(*pSite, *pDanmyun, dRange);
    break;
  case kStandRockBolt:
    SyncSingleWallKind<CKsarRockBolt>(*pSite, *pDanmyun, dRange);
    break;
  // Any other type, tie cables included, adds no stand.
  default:
    break;
  }
}

// This step and the three below differ only in the type they pass, which picks the template
// instance. Stands are appended, so Run's table order puts anchors before rakers, nails and bolts.
void CSectionSync::SyncAnalysisAnchor(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  SyncAnalysisSingleWallKinds(pPiece, pSection, kStandAnchor);
}

void CSectionSync::SyncAnalysisRaker(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  SyncAnalysisSingleWallKinds(pPiece, pSection, kStandRaker);
}

void CSectionSync::SyncAnalysisSoilNail(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  SyncAnalysisSingleWallKinds(pPiece, pSection, kStandSoilNail);
}

void CSectionSync::SyncAnalysisRockBolt(CSmartPieceOutputSec* pPiece, CKsarMapSoilAnalysis* pSection)
{
  SyncAnalysisSingleWallKinds(pPiece, pSection, kStandRockBolt);
}
