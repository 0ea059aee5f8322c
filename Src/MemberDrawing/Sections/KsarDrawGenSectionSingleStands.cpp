// CKsarDrawGen: the earth anchors, rakers, soil nails and rock bolts a design section cuts, on its
// cross section.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Members/Rakers/RakerParts.h"
#include "Sections/SectionGeometry.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

using namespace KsarDraw;

namespace
{

constexpr LONG kStandAnchor = 2;
constexpr LONG kStandRaker = 3;
constexpr LONG kStandNail = 4;
constexpr LONG kStandBolt = 5;

// What every single stand needs before its figure: its level, member, wale, the section x of its
// wall (S) and that wall's side-pile half width (w).
struct CSingleStand
{
  const CKsarDanmyunStand& stand;
  CKsarSppStep& step;
  CKsarWale& wale;
  double S;
  double w;
};

// The plan distance (mm) of a side from the section's origin.
double SideDistance(const CKsarDanmyun& danmyun, const CKsarAnalysisSoilInfo& side)
{
  return (SidePlanPoint(side) - GetPointInMm(danmyun.m_vOrigin)).GetLength();
}

} // namespace

void CKsarDrawGen::DrawCrossSection_SingleStand(CSkedra* pDom, LONG nSite, LONG nDesignSec)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs || refs->pDanmyun->GetDanmyunStandSize() == 0)
    return;
  const CKsarObj& site = *refs->pSite;
  const CKsarDanmyun& danmyun = *refs->pDanmyun;
  const CKsarDBDefault* pDB = m_pDBDrawStd->GetDBDefault();
  CKsarDrawDBData& figures = *m_pDBDrawStd->m_pDrawDBData;
  CSkedra C = MakeChild(m_pDBDrawStd, pDom);

  // The stand of the pass's kind with its member and, when the member's wale and the side of its
  // wall are found, the figure drawn by draw.
  auto walk = [&](LONG nType, auto findMember, auto draw)
  {
    for (INT_PTR i = 0; i < danmyun.GetDanmyunStandSize(); ++i)
    {
      const CKsarDanmyunStand* pStand = danmyun.GetDanmyunStand(static_cast<LONG>(i));
      if (!pStand || pStand->GetType() != nType)
        continue;
      CKsarSppStep* pStep = site.GetDataSppStepKey(pStand->GetStepKey());
      auto* pMember = pStep ? findMember(*pStep, pStand->GetKey()) : nullptr;
      if (!pMember)
        continue;
      const CString strWale = pMember->GetKeyDataWale();
      CKsarWale* pWale = FindStandWale(pStep, &site, strWale, strWale);
      const CKsarAnalysisSoilInfo* pSide = danmyun.GetAnalysisSoilInfo(pStand->GetRtWall1());
      const CKsarRetainingWall* pWall = pSide ? site.GetRetainingWall(pSide->GetGUID()) : nullptr;
      if (!pWale || !pWall)
        continue;
      draw(*pMember,
           CSingleStand{*pStand, *pStep, *pWale, SideDistance(danmyun, *pSide), pWall->GetWidthSidePile(1)});
    }
  };
  // The direction flag is 0 when the member's tip lies beyond the wall line towards +x. Anchors, nails
  // and bolts start on the wall's pit face, away from their tip, and run through the wall into the
  // ground; a raker's foot lies in the pit, so it starts on the face towards its tip.
  auto pitFaceX = [](const CSingleStand& s) { return s.stand.GetDir() ? s.S + s.w : s.S - s.w; };
  auto startLevel = [](const CSingleStand& s) { return s.stand.GetVPosStt().z * kMmPerM; };

  walk(
      kStandAnchor, [](CKsarSppStep& step, const CString& key) { return step.GetDataEarthAnchor(key); },
      [&](CKsarEarthAnchor& anchor, const CSingleStand& s)
      {
        const CDPoint head(pitFaceX(s), s.step.GetElevation() * kMmPerM);
        figures.DrawAnchorSide(&C, head, anchor.GetIdxDB(), anchor.GetLenBond(), anchor.GetLenFree(), 800.0,
                               0, s.stand.GetDir() ? 0 : 1, 800.0, 0, 0.0, 0, 1, 0, 0, s.wale.GetDBMatBeam());
      });
  walk(
      kStandRaker, [](CKsarSppStep& step, const CString& key) { return step.GetDataRaker(key); },
      [&](CKsarRaker& raker, const CSingleStand& s)
      {
        const CKsarDBRaker* pRecord = pDB ? pDB->GetRaker(raker.GetIdxDB()) : nullptr;
        if (!pRecord)
          return;
        const CDPoint head(s.stand.GetDir() ? s.S - s.w : s.S + s.w, startLevel(s));
        const double angle = s.stand.GetAngle() != 0.0 ? s.stand.GetAngle() : pRecord->m_dAngle;
        const CDBMatBeam* pWaleSection = s.wale.GetDBMatBeam();
        figures.DrawRaker(&C, raker.GetIdxDB(), raker.GetIdxBaseDB(), pWaleSection ? pWaleSection->m_nID : -1,
                          head, s.stand.GetWidth(), angle, s.stand.GetDir(), 0, 1, 0, 1.0, 0, 0, 0, 1,
                          RakerBlockTopDrop(m_pDBDrawStd, raker));
      });
  walk(
      kStandNail, [](CKsarSppStep& step, const CString& key) { return step.GetDataSoilNail(key); },
      [&](CKsarSoilNail& nail, const CSingleStand& s)
      {
        const CKsarDBSoilNail* pRecord = pDB ? pDB->GetSoilNail(nail.GetIdxDB()) : nullptr;
        if (!pRecord)
          return;
        figures.DrawSoilNailFront(&C, nail.GetIdxDB(), CDPoint(pitFaceX(s), startLevel(s)), pRecord->m_dAngle,
                                  kSectionSoilNailLength * kMmPerM, s.stand.GetDir(), 0, 0, 0, 0);
      });
  walk(
      kStandBolt, [](CKsarSppStep& step, const CString& key) { return step.GetDataRockBolt(key); },
      [&](CKsarRockBolt& bolt, const CSingleStand& s)
      {
        const CKsarDBRockBolt* pRecord = pDB ? pDB->GetRockBolt(bolt.GetIdxDB()) : nullptr;
        if (!pRecord)
          return;
        figures.DrawRockBoltDanmyeon(&C, bolt.GetIdxDB(), CDPoint(pitFaceX(s), startLevel(s)),
                                     pRecord->m_dLength * kMmPerM, s.stand.GetDir(), 0);
      });
  Merge(pDom, C);
}
