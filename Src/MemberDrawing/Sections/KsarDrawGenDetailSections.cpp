// CKsarDrawGen: the detail sections of one support of a design section, cut out of the section at a
// large scale: an earth anchor's head, a strut's jack connection and a raker detail.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Entry/MemberLayers.h"
#include "Members/KsarDrawDBData.h"
#include "Sections/SectionGeometry.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/TypeDanmyeonDetail.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

using namespace KsarDraw;

namespace
{

// Compared with the stand's GetType to choose the detail; kDetailRaker is compared with m_nValue1
// of a detail record instead.
constexpr LONG kStandStrut = 0;
constexpr LONG kStandAnchor = 2;
constexpr LONG kDetailRaker = 1;
// The H section every raker detail shows.
constexpr const char* kRakerDetailSection = "H-300x300x10x15";

// The stand nStand of the design section of the entry object's site when its type is nType.
const CKsarDanmyunStand* FindStand(const std::optional<CCrossSectionRefs>& refs, LONG nStand, LONG nType)
{
  // A result that is not null also proves that refs holds a value, and the callers rely on this
  // when they go on to dereference refs.
  const CKsarDanmyunStand* pStand = refs ? refs->pDanmyun->GetDanmyunStand(nStand) : nullptr;
  return pStand && pStand->GetType() == nType ? pStand : nullptr;
}

// The wale of a detailed support: the level's by key 1, by key 2, then the site's by key 1, by key 2
// (the level's wale at distance 0 is not tried).
CKsarWale* StandWaleOnLevelOrSite(const CKsarSppStep& step, const CKsarObj& site, const CString& strKey1,
                                  const CString& strKey2)
{
  if (CKsarWale* pWale = FindStandWale(&step, nullptr, strKey1, strKey2, 2))
    return pWale;
  if (CKsarWale* pWale = site.GetWale(strKey1))
    return pWale;
  return site.GetWale(strKey2);
}

// The unit vector at deg degrees from the x axis; 90 gives (0, 1) up to rounding.
CDPoint DirOfDegrees(double deg)
{
  const double r = ToRadianPiFirst(deg);
  return CDPoint(std::cos(r), std::sin(r));
}

} // namespace

// Chooses the detail from the type of the stand. A stand that is neither anchor nor strut adds
// nothing, and raker details are not reached from here because they are numbered by detail, not by
// stand.
void CKsarDrawGen::DrawDetailDanmyeon(CSkedra* pDom, LONG nDesignSec, LONG nStand)
{
  const std::optional<CCrossSectionRefs> refs =
      FindCrossSection(m_pDBDrawStd, m_pDBDrawStd->m_nObj, nDesignSec);
  const CKsarDanmyunStand* pStand = refs ? refs->pDanmyun->GetDanmyunStand(nStand) : nullptr;
  if (!pStand)
    return;
  CSkedra D = MakeChild(m_pDBDrawStd, pDom);
  if (pStand->GetType() == kStandAnchor)
    DrawDetailDanmyeonAnchor(&D, nDesignSec, nStand);
  else if (pStand->GetType() == kStandStrut)
    DrawDetailDanmyeonStrut(&D, nDesignSec, nStand);
  Merge(pDom, D);
}

// Finds the section and stand again from their numbers, so it does not depend on
// DrawDetailDanmyeon having run. All records are resolved before anything is drawn, and one that
// is missing leaves pDom unchanged.
void CKsarDrawGen::DrawDetailDanmyeonAnchor(CSkedra* pDom, LONG nDesignSec, LONG nStand)
{
  const std::optional<CCrossSectionRefs> refs =
      FindCrossSection(m_pDBDrawStd, m_pDBDrawStd->m_nObj, nDesignSec);
  const CKsarDanmyunStand* pStand = FindStand(refs, nStand, kStandAnchor);
  if (!pStand || !m_pDBDrawStd->m_pDrawDBData)
    return;
  const CKsarObj& site = *refs->pSite;
  const CKsarSppStep* pStep = site.GetDataSppStepKey(pStand->GetStepKey());
  const CKsarEarthAnchor* pAnchor = pStep ? pStep->GetDataEarthAnchor(pStand->GetKey()) : nullptr;
  // The wale only has to exist. The H section drawn further down is taken from the anchor's
  // catalogue record, not from this wale.
  if (!pAnchor || !StandWaleOnLevelOrSite(*pStep, site, pAnchor->GetKeyDataWale(), CString()))
    return;
  const CKsarAnalysisSoilInfo* pSide = refs->pDanmyun->GetAnalysisSoilInfo(pStand->GetRtWall1());
  const CKsarRetainingWall* pWall = site.GetRetainingWall(pStand->GetRtWall1());
  const CKsarDBAnchor* pType = pAnchor->GetDBEarthAnchor();
  if (!pSide || !pWall || !pType)
    return;
  CSkedra A = MakeChild(m_pDBDrawStd, pDom);
  CSkedra B = MakeChild(m_pDBDrawStd, pDom);
  const double s = A.GetScaleDim();
  const bool bFlag = pStand->GetDir() != 0;
  // The side's distance from the section origin in mm, which is its x on the section.
  const double E = (SidePlanPoint(*pSide) - GetPointInMm(refs->pDanmyun->m_vOrigin)).GetLength();
  const double w = pWall->GetWidthSidePile(1);
  // The head lies off the wall line by w, on the side given by the stand's direction. With E
  // 10000, w 150 and an elevation of 12.5 m it is at (10150, 12500) with bFlag and at (9850,
  // 12500) without.
  const CDPoint head(bFlag ? E + w : E - w, pStep->GetElevation() * kMmPerM);
  // The direction from the head across the wale's depth, back towards the wall line: to the left
  // with bFlag, to the right without.
  const double k = bFlag ? -1.0 : 1.0;

  m_pDBDrawStd->m_pDrawDBData->DrawAnchorSide(&A, head, pAnchor->GetIdxDB(), 3000.0, 2000.0, 1000.0, 0,
                                              bFlag ? 0 : 1, 800.0, 0, 0.0, 0, 1, 1, 1, nullptr);
  // The trim comes before the wale and the break lines are added, so it cuts only the anchor.
  A.TrimByCircle(head, 55.0 * s, 1);
  // The wale's H section under the head seen from its side, between two break lines.
  SelectEnv(m_pDBDrawStd, &A, kEnvWale);
  const double H = pType->m_pWale->m_dH, tf = pType->m_pWale->m_dT2;
  // The two flanges seen from the side. For H 300 and tf 15 the lines are 0, 15, 285 and 300 from
  // the head, measured in direction k.
  for (double dx : {0.0, k * tf, k * (H - tf), k * H})
    A.LineTo(head.x + dx, head.y - 50.0 * s, head.x + dx, head.y + 50.0 * s);
  SelectEnv(m_pDBDrawStd, &A, 56);
  // With bFlag the head is the right end of the wale, so the ends are sorted before the break
  // lines are extended 6 paper units past each.
  const double xmin = std::min(head.x, head.x + k * H), xmax = std::max(head.x, head.x + k * H);
  for (double y : {head.y + 50.0 * s, head.y - 50.0 * s})
    A.CutLightning(xmax + 6.0 * s, y, xmin - 6.0 * s, y, 0, 0.5);
  // The tendon's break line where it leaves the circle, turned across the tendon.
  SelectEnv(m_pDBDrawStd, &B, 56);
  const double a = pType->m_dAngle;
  // Q is where the tendon meets the trim circle, hence the same radius of 55 paper units. A
  // positive angle points down on either side: 30 gives 210 degrees with bFlag and 330 without.
  const CDPoint Q = head + DirOfDegrees(bFlag ? 180.0 + a : 360.0 - a) * (55.0 * s);
  B.CutLightning(Q.x, Q.y + 15.0 * s, Q.x, Q.y - 15.0 * s, 1, 0.5);
  // The break line is drawn upright and then turned about Q by the tendon's slope, which sets it
  // square to the tendon. It has a canvas of its own so that the turn leaves the anchor and wale
  // in A alone.
  B.Rotate(Q, DirOfDegrees(bFlag ? a : -a));
  A << B;
  Merge(pDom, A);
}

// Works like the anchor detail but needs a strut on the step and a wale, whose own section is
// passed to the connection drawing.
void CKsarDrawGen::DrawDetailDanmyeonStrut(CSkedra* pDom, LONG nDesignSec, LONG nStand)
{
  const std::optional<CCrossSectionRefs> refs =
      FindCrossSection(m_pDBDrawStd, m_pDBDrawStd->m_nObj, nDesignSec);
  const CKsarDanmyunStand* pStand = FindStand(refs, nStand, kStandStrut);
  if (!pStand || !m_pDBDrawStd->m_pDrawDBData)
    return;
  const CKsarObj& site = *refs->pSite;
  const CKsarSppStep* pStep = site.GetDataSppStepKey(pStand->GetStepKey());
  const CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(pStand->GetKey()) : nullptr;
  if (!pStrut)
    return;
  CKsarWale* pWale =
      StandWaleOnLevelOrSite(*pStep, site, pStrut->GetKeyDataWale1(), pStrut->GetKeyDataWale2());
  if (!pWale)
    return;
  CSkedra D = MakeChild(m_pDBDrawStd, pDom);
  // The connection is drawn about the canvas origin, not at the strut's place in the section, and
  // the trim circle below uses the same point.
  CDPoint P(0.0, 0.0);
  m_pDBDrawStd->m_pDrawDBData->DrawSangseJackConnectSingleWale(&D, pStrut->GetIdxDB(), 0, P, 1.0, 0, 1, 1,
                                                               pWale->GetDBMatBeam());
  SelectEnv(m_pDBDrawStd, &D, 58);
  D.TrimByCircle(P, 50.0 * D.GetScaleDim(), 1);
  Merge(pDom, D);
}

// nDetail indexes the section's detail records, not its stands. Only a record whose m_nValue1 is
// kDetailRaker is drawn.
void CKsarDrawGen::DrawDetailDanmyeonRaker(CSkedra* pDom, LONG nDesignSec, LONG nDetail)
{
  const std::optional<CCrossSectionRefs> refs =
      FindCrossSection(m_pDBDrawStd, m_pDBDrawStd->m_nObj, nDesignSec);
  const CTypeDanmyeonDetail* pDetail = refs ? refs->pDanmyun->GetTypeDanmyeonDetail(nDetail) : nullptr;
  CKsarDBDefault* pCatalogue = m_pDBDrawStd->GetDBDefault();
  if (!pDetail || !pCatalogue || !m_pDBDrawStd->m_pDrawDBData || pDetail->m_nValue1 != kDetailRaker)
    return;
  CSkedra D = MakeChild(m_pDBDrawStd, pDom);
  // The section is looked up by its name, so the drawing gets the row that the current catalogue
  // holds for it.
  const LONG nSection = pCatalogue->ReadRowID("HSteel", "Field2", kRakerDetailSection);
  // The flag is inverted on the way: an m_nValue3 of 0 is passed as 1, and every other value as 0.
  m_pDBDrawStd->m_pDrawDBData->DrawSangseRakerDetail(&D, pDetail->m_nValue2, pDetail->m_nValue4, nSection,
                                                     pDetail->m_nValue3 == 0 ? 1 : 0, 0.8, 1);
  Merge(pDom, D);
}
