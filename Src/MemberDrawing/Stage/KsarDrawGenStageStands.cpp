// CKsarDrawGen: the supports of an analysis stage and of the construction-stage page's preview, in
// front view across the pit, by their construction-stand types.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawGuards.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Members/Rakers/RakerParts.h"
#include "Sections/SectionGeometry.h"
#include "Stage/StageFrame.h"

#include "Catalogue/KsarDBDefault.h"
#include "Construction/ConstructionRecords.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Arrays/NumberArrays.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>

using namespace KsarDraw;

namespace
{

constexpr LONG kStandDeck = static_cast<LONG>(ConstructionStandKind::StrutOld);
constexpr LONG kStandStrut = static_cast<LONG>(ConstructionStandKind::Strut);
constexpr LONG kStandTie = static_cast<LONG>(ConstructionStandKind::TieCable);
constexpr LONG kStandAnchor = static_cast<LONG>(ConstructionStandKind::Anchor);
constexpr LONG kStandRaker = static_cast<LONG>(ConstructionStandKind::Raker);
constexpr LONG kStandBolt = static_cast<LONG>(ConstructionStandKind::RockBolt);
// Section-stand types the user stand's reference wale is read from.
constexpr LONG kSectionStrut = 0;
constexpr LONG kSectionTie = 1;
constexpr LONG kStepDataSupport = 2;
// The trimmed band reaches this far (mm) beyond the figure's extreme levels, the break line half as far.
constexpr double kTrimRight = 16000.0;
constexpr double kTrimMargin = 2000.0;
constexpr double kBreakMargin = 1000.0;
// A user anchor is free over this length (mm) at most; the rest is its anchorage.
constexpr double kUserAnchorFree = 4500.0;
// Constant lengths of the anchor figure (mm).
constexpr double kAnchorHead = 800.0;

// Everything a support figure of one stage reads, and the canvases it draws on: D for the members
// cut at the break line, O for the ones drawn whole.
struct CStandScene
{
  CKsarDrawGen& gen;
  CKsarDrawDBData& figures;
  const CKsarDBDefault* pDB;
  const CStageRefs& refs;
  const CStageWall& wall;
  LONG nSite;
  CSkedra& D;
  CSkedra& O;
};

CDRect TrimRect(const CStageWall& wall)
{
  return CDRect(kStageBreakX, wall.toeY - kTrimMargin, kTrimRight, wall.topY + kTrimMargin);
}

CDBMatBeam* WaleSection(CKsarWale* pWale)
{
  return pWale ? pWale->GetDBMatBeam() : nullptr;
}

// The strut's levels (mm) at the side's wall (near) and at the other (far): from the section stand's
// ends, the end at the side's wall first; a level of 0 comes from the strut's own ends instead.
std::pair<double, double> StrutLevels(const CKsarDanmyunStand& s, const CKsarStrut& strut,
                                      const CString& strWall)
{
  double zNear = s.GetVPosStt().z;
  double zFar = s.GetVPosEnd().z;
  if (s.GetRtWall2() == strWall)
    std::swap(zNear, zFar);
  const bool bFirst = strut.GetKeyDataRWall1() == strWall;
  const double a = strut.GetPositionStt().z;
  const double b = strut.GetPositionEnd().z;
  if (zNear == 0.0)
    zNear = bFirst ? a : b;
  if (zFar == 0.0)
    zFar = bFirst ? b : a;
  return {zNear * kMmPerM, zFar * kMmPerM};
}

// The tie cable's level (mm) at the side's wall, the same way.
double TieLevel(const CKsarDanmyunStand& s, const CKsarTieCable& tie, const CString& strWall)
{
  const bool bTieFirst = tie.GetKeyDataRWall1() == strWall;
  double z = 0.0;
  if (s.GetRtWall1() == strWall)
    z = s.GetVPosStt().z != 0.0 ? s.GetVPosStt().z
                                : (bTieFirst ? tie.GetPositionStt() : tie.GetPositionEnd()).z;
  else
    z = s.GetVPosEnd().z != 0.0 ? s.GetVPosEnd().z
                                : (bTieFirst ? tie.GetPositionEnd() : tie.GetPositionStt()).z;
  return z * kMmPerM;
}

// The catalogue index of the side's wall's top segment (the tie figure's wall sections).
LONG TopWallIndex(const CKsarRetainingWall& wall)
{
  return wall.GetBitDBIndex(wall.GetBitKeyOfTopElev());
}

// The deck's girders between the wall line and the opposite wall at their ends' levels, read from the
// design section of the analysed side. False without the deck record or its lining.
bool DrawDeckStand(const CStandScene& x, const CConstructionStand& stand)
{
  const CKsarDanmyunRegularLinning* pRec = x.refs.pDanmyun->GetRegularLinning(stand.m_strKeySource);
  if (!pRec || !x.refs.pSite->GetLining(pRec->m_strLinningKey))
    return false;
  const INT_PTR n = std::min({pRec->m_arrMainGirderKey.GetSize(), pRec->m_arrMainGirderStt.GetSize(),
                              pRec->m_arrMainGirderEnd.GetSize()});
  for (INT_PTR i = 0; i < n; ++i)
    x.gen.DrawCrossSection_MainGirder(&x.D, x.nSite, x.refs.nDesignSec, pRec->m_strLinningKey,
                                      pRec->m_arrMainGirderKey[i],
                                      CDPoint(0.0, pRec->m_arrMainGirderStt[i].z * kMmPerM),
                                      CDPoint(kStageWidth, pRec->m_arrMainGirderEnd[i].z * kMmPerM));
  return true;
}

// A stand of the model (not a user stand) by its type, its member found through its section stand.
// With a preview level (mm) every head stands there and a strut is level; otherwise the heads stand
// at the section stand's start level (the member's when that is 0). False when a record it needs is
// missing; nJackSide alternates after a strut.
bool DrawModelStand(const CStandScene& x, const CConstructionStand& stand, std::optional<double> previewLevel,
                    LONG& nJackSide)
{
  if (stand.m_nType == kStandDeck)
    return DrawDeckStand(x, stand);
  const CKsarDanmyunStand* s = x.refs.pDanmyun->GetDanmyunStand(stand.m_nNumberSource);
  CKsarSppStep* pStep = s ? x.refs.pSite->GetDataSppStepKey(s->GetStepKey()) : nullptr;
  if (!pStep)
    return false;
  const CString strKey = s->GetKey();
  const CString strWall = x.refs.pSide->GetGUID();
  const double w = x.wall.w;
  auto head = [&](const CVector& memberStt)
  {
    if (previewLevel)
      return *previewLevel;
    return (s->GetVPosStt().z != 0.0 ? s->GetVPosStt().z : memberStt.z) * kMmPerM;
  };
  switch (stand.m_nType)
  {
  case kStandStrut:
  {
    const CKsarStrut* pStrut = pStep->GetDataStrut(strKey);
    CKsarWale* pWale =
        pStrut ? FindStandWale(pStep, x.refs.pSite, pStrut->GetKeyDataWale1(), pStrut->GetKeyDataWale2())
               : nullptr;
    if (!pWale)
      return false;
    auto [zNear, zFar] = StrutLevels(*s, *pStrut, strWall);
    if (previewLevel)
      zNear = *previewLevel, zFar = 0.0;
    x.figures.DrawStrutFront(&x.D, CDPoint(w, zNear), CDPoint(w, x.wall.topY), CDPoint(w, x.wall.toeY),
                             CDPoint(kStageWidth - w, x.wall.topY), CDPoint(kStageWidth - w, x.wall.toeY),
                             stand.m_nIndexMember, 0, nJackSide, 0, 1, WaleSection(pWale), zFar);
    nJackSide = nJackSide == 0 ? 1 : 0;
    return true;
  }
  case kStandTie:
  {
    const CKsarTieCable* pTie = pStep->GetDataTieCable(strKey);
    if (!pTie)
      return false;
    const double z = previewLevel ? *previewLevel : TieLevel(*s, *pTie, strWall);
    const LONG i = TopWallIndex(*x.wall.pWall);
    x.figures.DrawTieFront(&x.D, CDPoint(-w, z), stand.m_nIndexMember, i, i, 2.0 * w + kStageWidth, 1, 0, 1.0,
                           0, 0);
    return true;
  }
  case kStandAnchor:
  {
    const CKsarEarthAnchor* pAnchor = pStep->GetDataEarthAnchor(strKey);
    CKsarWale* pWale =
        pAnchor ? FindStandWale(pStep, x.refs.pSite, pAnchor->GetKeyDataWale(), pAnchor->GetKeyDataWale())
                : nullptr;
    if (!pWale)
      return false;
    x.figures.DrawAnchorSide(&x.O, CDPoint(w, head(pAnchor->GetPositionStt())), pAnchor->GetIdxDB(),
                             pAnchor->GetLenBond(), pAnchor->GetLenFree(), kAnchorHead, 0, 0, kAnchorHead, 0,
                             0.0, 1, 0, 0, 0, WaleSection(pWale));
    return true;
  }
  case kStandRaker:
  {
    const CKsarRaker* pRaker = pStep->GetDataRaker(strKey);
    CKsarWale* pWale =
        pRaker ? FindStandWale(pStep, x.refs.pSite, pRaker->GetKeyDataWale(), pRaker->GetKeyDataWale())
               : nullptr;
    const CKsarDBRaker* pRecord = pRaker && x.pDB ? x.pDB->GetRaker(pRaker->GetIdxDB()) : nullptr;
    if (!pWale || !pRecord)
      return false;
    const double angle = s->GetAngle() != 0.0 ? s->GetAngle() : pRecord->m_dAngle;
    const CDBMatBeam* pSection = WaleSection(pWale);
    x.figures.DrawRaker(&x.O, pRaker->GetIdxDB(), pRaker->GetIdxBaseDB(), pSection ? pSection->m_nID : -1,
                        CDPoint(-w, head(pRaker->GetPositionStt())), s->GetWidth(), angle, 0, 0, 1, 0, 1.0, 0,
                        0, 0, 1, RakerBlockTopDrop(x.figures.m_pDBDrawStd, *pRaker));
    return true;
  }
  case kStandBolt:
  {
    const CKsarRockBolt* pBolt = pStep->GetDataRockBolt(strKey);
    const CKsarDBRockBolt* pRecord = pBolt && x.pDB ? x.pDB->GetRockBolt(pBolt->GetIdxDB()) : nullptr;
    if (!pRecord)
      return false;
    x.figures.DrawRockBoltDanmyeon(&x.O, pBolt->GetIdxDB(), CDPoint(w, head(pBolt->GetPositionStt())),
                                   pRecord->m_dLength * kMmPerM, 1, 0);
    return true;
  }
  default:
  {
    const CKsarSoilNail* pNail = pStep->GetDataSoilNail(strKey);
    const CKsarDBSoilNail* pRecord = pNail && x.pDB ? x.pDB->GetSoilNail(pNail->GetIdxDB()) : nullptr;
    if (!pRecord)
      return false;
    x.figures.DrawSoilNailFront(&x.O, pNail->GetIdxDB(), CDPoint(w, head(pNail->GetPositionStt())),
                                pRecord->m_dAngle, kSectionSoilNailLength * kMmPerM, 1, 0, 0, 0, 0);
    return true;
  }
  }
}

// The canvases of one stage's supports: the collecting M, D and O in environment 58, the break line K
// in environment 56.
struct CStandCanvases
{
  CSkedra M, D, O, K;
  CStandCanvases(const CKsarDBDrawStd* pStd, CSkedra* pDom)
      : M(MakeChild(pStd, pDom)), D(MakeChild(pStd, pDom, 58)), O(MakeChild(pStd, pDom, 58)),
        K(MakeChild(pStd, pDom, 56))
  {
  }
  // D cut at the break line and collected.
  void Collect(const CStageWall& wall)
  {
    D.TrimByRect(TrimRect(wall), 1);
    Merge(&M, D);
  }
  // The break line, then everything into the caller's canvas.
  void Finish(const CStageWall& wall, CSkedra* pDom)
  {
    K.CutLightning(kStageBreakX, wall.topY + kBreakMargin, kStageBreakX, wall.toeY - kBreakMargin, 1, 0.5);
    Merge(&M, O);
    Merge(&M, K);
    Merge(pDom, M);
  }
};

} // namespace

void CKsarDrawGen::DrawBackAnalysisSection_Stand(CSkedra* pDom, LONG nSite, LONG nAna, LONG nStep,
                                                 LONG nOrder)
{
  const std::optional<CStage> stage = FindStage(m_pDBDrawStd, nSite, nAna);
  if (!stage || !stage->refs.pModel)
    return;
  const auto& [refs, wall] = *stage;
  const CKsarAnaysisConstruction& model = *refs.pModel;
  const CStageSupports counted = CountedSupports(model, nStep, nOrder);
  const std::set<LONG> ordered = SupportsInstalledByOrders(model);
  CStandCanvases c(m_pDBDrawStd, pDom);
  const CStandScene scene{
      *this, *m_pDBDrawStd->m_pDrawDBData, m_pDBDrawStd->GetDBDefault(), refs, wall, nSite, c.D, c.O};
  LONG nJackSide = 0;
  const int nStands = CountOf(model.GetStandSize());
  for (LONG q = 0; q < nStands; ++q)
  {
    const CConstructionStand* pStand = model.GetStand(q);
    if (!pStand || counted.removed.count(q))
      continue;
    const bool bInstalled = counted.installed.count(q) > 0;
    if (IsUserStand(*pStand))
    {
      if (!bInstalled)
        continue;
      DrawBackAnalysisSection_Stand_User(&c.D, nSite, nAna, nStep, nOrder, q, nJackSide);
    }
    else
    {
      // A stand the model installs by an order stands once that order is counted; one taken over from
      // the excavation stages (no installing order) stands from the start. The whole excavation
      // (no step counted) shows them all.
      if (nStep >= 0 && ordered.count(q) && !bInstalled)
        continue;
      if (!DrawModelStand(scene, *pStand, std::nullopt, nJackSide))
        continue;
    }
    c.Collect(wall);
  }
  c.Finish(wall, pDom);
}

void CKsarDrawGen::DrawBackAnalysisSection_Stand_User(CSkedra* pDom, LONG nSite, LONG nAna, LONG, LONG,
                                                      LONG nStand, LONG& nJackSide)
{
  const std::optional<CStage> stage = FindStage(m_pDBDrawStd, nSite, nAna);
  if (!stage || !stage->refs.pModel)
    return;
  const auto& [refs, wall] = *stage;
  const CKsarObj& site = *refs.pSite;
  const CKsarRetainingWall& rw = *wall.pWall;
  // The reference level: the top of the side's own side pile as built, else the side's plan point.
  double L0 = refs.pSide->m_vPos.z;
  CVector top, toe;
  if (const CKsarSidePile* pPile = FindSidePileOfSide(rw, *refs.pSide, true);
      pPile && rw.GetVPosSidePileMade(pPile->GetKey(), top, toe))
    L0 = top.z;
  const CKsarAnaysisConstruction& model = *refs.pModel;
  const CConstructionStand* pStand = model.GetStand(nStand);
  if (!pStand || !IsUserStand(*pStand))
    return;

  // The reference wale: the first wale of the model's struts and tie cables.
  CKsarWale* pWale = nullptr;
  const int nStands = CountOf(model.GetStandSize());
  for (LONG q = 0; q < nStands && !pWale; ++q)
  {
    const CConstructionStand* p = model.GetStand(q);
    const CKsarDanmyunStand* s =
        p && !IsUserStand(*p) ? refs.pDanmyun->GetDanmyunStand(p->m_nNumberSource) : nullptr;
    const CKsarSppStep* pStep = s ? site.GetDataSppStepKey(s->GetStepKey()) : nullptr;
    if (!pStep)
      continue;
    if (s->GetType() == kSectionStrut)
    {
      if (const CKsarStrut* pStrut = pStep->GetDataStrut(s->GetKey()))
        pWale = pStep->GetWale(pStrut->GetKeyDataWale1());
    }
    else if (s->GetType() == kSectionTie)
    {
      if (const CKsarTieCable* pTie = pStep->GetDataTieCable(s->GetKey()))
        pWale = pStep->GetWale(pTie->GetKeyDataWale1());
    }
  }
  if (!pWale)
    return;

  const double K = (L0 - pStand->m_dDepth) * kMmPerM;
  const double L = pStand->m_dLength * kMmPerM;
  if (!AllFinite({K, L}))
    return;
  const double w = wall.w;
  const LONG nIdx = pStand->m_nIndexMember;
  CKsarDrawDBData& figures = *m_pDBDrawStd->m_pDrawDBData;
  const CKsarDBDefault* pDB = m_pDBDrawStd->GetDBDefault();
  CSkedra A = MakeChild(m_pDBDrawStd, pDom, 58);
  switch (pStand->m_nType)
  {
  case kStandStrut:
    figures.DrawStrutFront(&A, CDPoint(w, K), CDPoint(w, wall.topY), CDPoint(w, wall.toeY),
                           CDPoint(kStageWidth - w, wall.topY), CDPoint(kStageWidth - w, wall.toeY), nIdx, 0,
                           nJackSide, 0, 1, WaleSection(pWale), K);
    nJackSide = nJackSide == 0 ? 1 : 0;
    break;
  case kStandTie:
  {
    const LONG i = TopWallIndex(rw);
    figures.DrawTieFront(&A, CDPoint(-w, K), nIdx, i, i, 2.0 * w + kStageWidth, 1, 0, 1.0, 0, 0);
    break;
  }
  case kStandAnchor:
  {
    // The free length is taken first; an anchorage of 0 would mean the figure's default, so a short
    // anchor keeps 1 mm of it.
    const double dFree = std::min(kUserAnchorFree, L);
    const double dBond = std::max(L - dFree, 1.0);
    figures.DrawAnchorSide(&A, CDPoint(w, K), nIdx, dBond, dFree, kAnchorHead, 0, 0, kAnchorHead, 0, 0.0, 1,
                           0, 0, 0, WaleSection(pWale));
    break;
  }
  case kStandRaker:
  {
    const CKsarDBRaker* pRecord = pDB ? pDB->GetRaker(nIdx) : nullptr;
    if (!pRecord)
      return;
    const CDBMatBeam* pSection = WaleSection(pWale);
    figures.DrawRaker(&A, nIdx, 0, pSection ? pSection->m_nID : -1, CDPoint(-w, K), L, pRecord->m_dAngle, 0,
                      0, 1, 0, 1.0, 0, 0, 0, 1, 0.0);
    break;
  }
  case kStandBolt:
    figures.DrawRockBoltDanmyeon(&A, nIdx, CDPoint(w, K), L, 1, 0);
    break;
  default:
  {
    const CKsarDBSoilNail* pRecord = pDB ? pDB->GetSoilNail(nIdx) : nullptr;
    if (!pRecord)
      return;
    figures.DrawSoilNailFront(&A, nIdx, CDPoint(w, K), pRecord->m_dAngle, L, 1, 0, 0, 0, 0);
    break;
  }
  }
  Merge(pDom, A);
}

void CKsarDrawGen::DrawBackAnalysisPreView_Stand(CSkedra* pDom, LONG nSite, LONG nAna,
                                                 const CDoubleArray& installed, const CDoubleArray& removed)
{
  const std::optional<CStage> stage = FindStage(m_pDBDrawStd, nSite, nAna);
  if (!stage || !stage->refs.pModel)
    return;
  const auto& [refs, wall] = *stage;
  const CKsarAnaysisConstruction& model = *refs.pModel;
  // The supports of the removed list's support records, and the ones the installed list installs.
  auto supports = [&model](const CDoubleArray& list)
  {
    std::set<LONG> out;
    for (const LONG i : StepDataIndices(list))
      if (const CConstructionStepData* p = model.GetStepData(i); p && p->m_nType == kStepDataSupport)
        out.insert(p->m_nIndex);
    return out;
  };
  const std::set<LONG> R = supports(removed);
  const std::set<LONG> I = supports(installed);
  CStandCanvases c(m_pDBDrawStd, pDom);
  const CStandScene scene{
      *this, *m_pDBDrawStd->m_pDrawDBData, m_pDBDrawStd->GetDBDefault(), refs, wall, nSite, c.D, c.O};
  LONG nJackSide = 0;
  const int nStands = CountOf(model.GetStandSize());
  for (LONG q = 0; q < nStands; ++q)
  {
    const CConstructionStand* pStand = model.GetStand(q);
    if (!pStand || R.count(q))
      continue;
    if (IsUserStand(*pStand))
    {
      if (!I.count(q))
        continue;
      DrawBackAnalysisSection_Stand_User(&c.D, nSite, nAna, -1, -1, q, nJackSide);
    }
    else
    {
      const double zP = wall.topY - pStand->m_dDepth * kMmPerM;
      if (!std::isfinite(zP) || !DrawModelStand(scene, *pStand, zP, nJackSide))
        continue;
    }
    c.Collect(wall);
  }
  c.Finish(wall, pDom);
}
