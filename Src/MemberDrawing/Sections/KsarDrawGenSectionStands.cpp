// CKsarDrawGen: the struts and tie cables a design section cuts, on its cross section.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Sections/SectionGeometry.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace KsarDraw;

namespace
{

// Section-stand types drawn here.
constexpr LONG kStandStrut = 0;
constexpr LONG kStandTie = 1;
// A corner strut is drawn over this part of its length.
constexpr double kCornerPart = 2.0 / 3.0;
// How far along a corner strut (mm) its side is judged.
constexpr double kCornerProbe = 50.0;

// StrutOrder adds an entry only once the level and the strut are found, so the drawing loop uses
// all three pointers without checking them. They are borrowed from the site and the section.
struct CStrutStand
{
  const CKsarDanmyunStand* pStand;
  CKsarSppStep* pStep;
  CKsarStrut* pStrut;
};

// The strut stands in drawing order: by level elevation, highest first, a later stand first among
// equal levels; stands without their level or strut are left out.
std::vector<CStrutStand> StrutOrder(const CKsarObj& site, const CKsarDanmyun& danmyun)
{
  std::vector<CStrutStand> order;
  for (INT_PTR i = 0; i < danmyun.GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* pStand = danmyun.GetDanmyunStand(static_cast<LONG>(i));
    if (!pStand || pStand->GetType() != kStandStrut)
      continue;
    CKsarSppStep* pStep = site.GetDataSppStepKey(pStand->GetStepKey());
    CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(pStand->GetKey()) : nullptr;
    if (pStrut)
      order.push_back({pStand, pStep, pStrut});
  }
  // Reversing first is what puts a later stand ahead of an earlier one at the same level, as the
  // stable sort then keeps that order. Stands 1, 2 and 3 at levels -2, -5 and -2 become 3, 2, 1
  // and end as 3, 1, 2.
  std::reverse(order.begin(), order.end());
  std::stable_sort(order.begin(), order.end(),
                   [](const CStrutStand& a, const CStrutStand& b)
                   { return a.pStep->GetElevation() > b.pStep->GetElevation(); });
  return order;
}

// One side of the section as the supports see it: its record, its wall's side-pile half width and
// the level of the support's end at its wall.
struct CStandSide
{
  // A null record means that the support does not meet this side; the drawing loop chooses its
  // figure by testing it.
  const CKsarAnalysisSoilInfo* pSide = nullptr;
  double w = 0.0;
  double z = 0.0;
};

// A side without a wall gives 0, so its figure starts on the wall line itself instead of being
// dropped.
double HalfPileWidth(const CKsarObj& site, const CKsarAnalysisSoilInfo& side)
{
  const CKsarRetainingWall* pWall = site.GetRetainingWall(side.GetGUID());
  return pWall ? pWall->GetWidthSidePile(1) : 0.0;
}

// The "STRUT" leader with the section name, once per name in the list.
void StandLabel(CKsarDBDrawStd* pStd, CSkedra& C, std::vector<CString>& labelled, const CString& strName,
                const CDPoint& anchor, double dRise, double dSign, LONG nCode)
{
  // Environment 40 stays selected on C afterwards, which is why the strut loop selects 37 again
  // for each stand.
  SelectEnv(pStd, &C, 40);
  C.GiSiArrowExtend(anchor.x, anchor.y, dRise * C.GetScaleDim(), dSign * C.GetTextWidth(strName), nCode,
                    "STRUT", strName, 0);
  // Names are recorded only here, after the leader is drawn, so a member that could not be
  // labelled leaves its name free for a later one.
  labelled.push_back(strName);
}

bool IsLabelled(const std::vector<CString>& labelled, const CString& strName)
{
  return std::find(labelled.begin(), labelled.end(), strName) != labelled.end();
}

// The 3-D beam length (mm) of a member, when its beam gives both ends.
bool BeamLength(const CKsarSmartData& member, double& dLength)
{
  CVector a, b;
  if (!member.GetBeamPosStt(a) || !member.GetBeamPosEnd(b))
    return false;
  // The beam ends are in metres and only their distance is converted: ends 3 m and 4 m apart along
  // two axes give 5000. dLength is left as it was when an end is missing.
  dLength = (b - a).GetLength() * kMmPerM;
  return true;
}

} // namespace

// Struts come first, from the highest level down, then the tie cables in list order. Both go into
// the child C, which is merged into pDom once at the end.
void CKsarDrawGen::DrawCrossSection_DoubleStand(CSkedra* pDom, LONG nSite, LONG nDesignSec)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs || refs->pDanmyun->GetDanmyunStandSize() == 0)
    return;
  const CKsarObj& site = *refs->pSite;
  const CKsarDanmyun& danmyun = *refs->pDanmyun;
  const INT_PTR nSides = danmyun.GetAnalysisSoilInfoSize();
  CKsarDrawDBData& figures = *m_pDBDrawStd->m_pDrawDBData;
  CSkedra C = MakeChild(m_pDBDrawStd, pDom);
  // The lists are separate, so a strut and a tie cable with the same section name each get a
  // leader.
  std::vector<CString> strutLabels, tieLabels;
  // Each flag changes between 0 and 1 from one drawn figure to the next. Full struts, left corner
  // struts and right corner struts alternate independently of one another.
  LONG nFlagRegular = 0, nFlagLeft = 0, nFlagRight = 0;

  for (const CStrutStand& s : StrutOrder(site, danmyun))
  {
    SelectEnv(m_pDBDrawStd, &C, 37);
    const CKsarStrut& strut = *s.pStrut;
    const double J = s.pStep->GetElevation() * kMmPerM;
    // A strut without a wale is passed over before any flag changes, so it does not disturb the
    // alternation of the others.
    CKsarWale* pWale = FindStandWale(s.pStep, &site, strut.GetKeyDataWale1(), strut.GetKeyDataWale2());
    if (!pWale)
      continue;
    const CString m = s.pStand->GetRtWall1();
    const CString o = s.pStand->GetRtWall2();
    CVector S = GetVectorInMm(strut.GetPositionStt());
    // After the swap S is the end at wall m and E the end at wall o, whichever way round the strut
    // was stored. The side levels below are picked by that rule.
    CVector E = GetVectorInMm(strut.GetPositionEnd());
    if (strut.IsUseRWall(m, o) && strut.GetKeyDataRWall1() != m)
      std::swap(S, E);

    // The sides the strut meets: left A and right B.
    CStandSide A, B;
    if (!s.pStand->IsCorner())
    {
      // For an ordinary strut the order of the section's sides decides: the first matching side
      // becomes A, the left one, and a later match becomes B.
      for (INT_PTR i = 0; i < nSides; ++i)
      {
        const CKsarAnalysisSoilInfo* pSide = danmyun.GetAnalysisSoilInfo(static_cast<LONG>(i));
        if (!pSide || (pSide->GetGUID() != m && pSide->GetGUID() != o))
          continue;
        CStandSide& target = A.pSide ? B : A;
        target = {pSide, HalfPileWidth(site, *pSide), (pSide->GetGUID() == m ? S : E).z};
      }
    }
    else if (const CKsarAnalysisSoilInfo* pFirst = danmyun.GetAnalysisSoilInfo(0))
    {
      // A corner strut may meet just one side, so list order cannot tell left from right. The
      // distance in plan from the first side's point decides instead.
      const CDPoint P0 = SidePlanPoint(*pFirst);
      for (INT_PTR i = 0; i < nSides; ++i)
      {
        const CKsarAnalysisSoilInfo* pSide = danmyun.GetAnalysisSoilInfo(static_cast<LONG>(i));
        if (!pSide || (pSide->GetGUID() != m && pSide->GetGUID() != o))
          continue;
        const CVector& end = pSide->GetGUID() == m ? S : E;
        const CVector& other = pSide->GetGUID() == m ? E : S;
        // Q lies a short way along the strut from its end at this wall, and so shows which way the
        // strut leaves the wall.
        const CDPoint Q = CDPoint(end.x, end.y) +
                          UnitOrRaw(CDPoint(end.x, end.y), CDPoint(other.x, other.y)) * kCornerProbe;
        // The first side is left by definition. Another side is left when the strut runs away from
        // P0: with the side 10000 from P0, a Q at 10050 makes it left and one at 9950 makes it
        // right.
        const bool bLeft = i == 0 || (P0 - Q).GetLength() > (P0 - SidePlanPoint(*pSide)).GetLength();
        (bLeft ? A : B) = {pSide, HalfPileWidth(site, *pSide), end.z};
      }
    }

    CDBMatBeam* pWaleSection = pWale->GetDBMatBeam();
    const LONG nIdx = strut.GetIdxDB();
    // With both sides found the strut spans the section. The wall lines are moved inwards by the
    // half widths, so walls at x 0 and 10000 with half width 150 are passed as 150 and 9850.
    if (A.pSide && B.pSide)
    {
      const CDPoint& a1 = A.pSide->m_ptWallTop;
      const CDPoint& a2 = A.pSide->m_ptWallBottom;
      const CDPoint& b1 = B.pSide->m_ptWallTop;
      const CDPoint& b2 = B.pSide->m_ptWallBottom;
      figures.DrawStrutFront(&C, CDPoint(A.w, A.z), CDPoint(a1.x + A.w, a1.y), CDPoint(a2.x + A.w, a2.y),
                             CDPoint(b1.x - B.w, b1.y), CDPoint(b2.x - B.w, b2.y), nIdx, 0, nFlagRegular, 0,
                             1, pWaleSection, B.z);
      nFlagRegular = !nFlagRegular;
    }
    else if (s.pStand->IsCorner() && (A.pSide || B.pSide))
    {
      // The length is measured between the strut's ends in space, so a corner strut of 9000 is
      // drawn 6000 long.
      const double L = kCornerPart * (E - S).GetLength();
      const CStandSide& side = A.pSide ? A : B;
      // The sign turns both the wall offset and the drawn length into the section: towards +x from
      // a left side and towards -x from a right one.
      const double sign = A.pSide ? 1.0 : -1.0;
      const CDPoint& t = side.pSide->m_ptWallTop;
      const CDPoint& b = side.pSide->m_ptWallBottom;
      // This is a reference, so the change after drawing reaches the counter of the side that was
      // used.
      LONG& nFlag = A.pSide ? nFlagLeft : nFlagRight;
      figures.DrawConerStrutFront(&C, CDPoint(side.w, side.z), CDPoint(t.x + sign * side.w, t.y),
                                  CDPoint(b.x + sign * side.w, b.y), sign * L, nIdx, 0, nFlag, 0, 1,
                                  pWaleSection);
      nFlag = !nFlag;
    }
    else
      continue;

    // The label, once per section name.
    const CDBMatBeam* pSection = strut.GetDBMatBeam();
    double Lb = 0.0;
    // A strut skipped here has already been drawn; only its leader is missing.
    if (!pSection || IsLabelled(strutLabels, pSection->m_strName) || !BeamLength(strut, Lb))
      continue;
    CDPoint anchor;
    if (A.pSide && B.pSide)
    {
      // The leader starts on the line between the two wall tops at the strut's end levels, 0.57 of
      // the beam length from the left: 5700 for a beam of 10000.
      const CDPoint from(A.pSide->m_ptWallTop.x, A.z);
      const CDPoint u = UnitOrRaw(from, CDPoint(B.pSide->m_ptWallTop.x, B.z));
      anchor = from + u * (0.57 * Lb);
    }
    else
    {
      // One of the two sides is set here, because a strut with neither has already been passed
      // over.
      const CKsarAnalysisSoilInfo& side = A.pSide ? *A.pSide : *B.pSide;
      anchor = CDPoint(side.m_ptWallTop.x + 0.2 * Lb, J - 0.5 * pSection->m_dH);
    }
    StandLabel(m_pDBDrawStd, C, strutLabels, pSection->m_strName, anchor, 8.0, -1.0, 5);
  }

  for (INT_PTR i = 0; i < danmyun.GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* pStand = danmyun.GetDanmyunStand(static_cast<LONG>(i));
    if (!pStand || pStand->GetType() != kStandTie)
      continue;
    CKsarSppStep* pStep = site.GetDataSppStepKey(pStand->GetStepKey());
    const CKsarTieCable* pTie = pStep ? pStep->GetDataTieCable(pStand->GetKey()) : nullptr;
    // The wale only has to exist; nothing from it is used for the cable's figure.
    if (!pTie || !FindStandWale(pStep, &site, pTie->GetKeyDataWale1(), pTie->GetKeyDataWale2()))
      continue;
    const double J = pStep->GetElevation() * kMmPerM;
    const CKsarAnalysisSoilInfo *pA = nullptr, *pB = nullptr;
    // A and B follow the stand's first and second wall here, not the order of the sides, so A may
    // lie to the right of B.
    for (INT_PTR k = 0; k < nSides; ++k)
    {
      const CKsarAnalysisSoilInfo* pSide = danmyun.GetAnalysisSoilInfo(static_cast<LONG>(k));
      if (pSide && pSide->GetGUID() == pStand->GetRtWall1())
        pA = pSide;
      if (pSide && pSide->GetGUID() == pStand->GetRtWall2())
        pB = pSide;
    }
    const CKsarRetainingWall* pWallA = pA ? site.GetRetainingWall(pA->GetGUID()) : nullptr;
    const CKsarRetainingWall* pWallB = pB ? site.GetRetainingWall(pB->GetGUID()) : nullptr;
    // Both sides are required for their x positions, whereas a missing wall is tolerated with a
    // width of 0 and an index of -1.
    if (!pA || !pB)
      continue;
    const double xA = pA->m_ptWallTop.x, xB = pB->m_ptWallTop.x;
    const double wA = HalfPileWidth(site, *pA), wB = HalfPileWidth(site, *pB);
    const LONG nWallA = pWallA ? pWallA->GetBitDBIndex(pWallA->GetBitKeyOfTopElev()) : -1;
    const LONG nWallB = pWallB ? pWallB->GetBitDBIndex(pWallB->GetBitKeyOfTopElev()) : -1;
    figures.DrawTieFront(&C, CDPoint(xA - wA / 2.0, J), pTie->GetIdxDB(), nWallA, nWallB,
                         std::fabs(xA - xB) + wA + wB, 1, 0, 1.0, 0, 0);
    const CDBMatBeam* pSection = pTie->GetDBMatBeam();
    double Lb = 0.0;
    if (!pSection || IsLabelled(tieLabels, pSection->m_strName) || !BeamLength(*pTie, Lb))
      continue;
    // Both points have y 0, so the direction is purely horizontal and runs from A to B even when B
    // is on the left. A beam of 8000 puts the leader 4000 from A, at the level's height.
    const CDPoint u = UnitOrRaw(CDPoint(xA, 0), CDPoint(xB, 0));
    StandLabel(m_pDBDrawStd, C, tieLabels, pSection->m_strName, CDPoint(xA, J) + u * (0.5 * Lb), 6.0, 1.0, 1);
  }
  Merge(pDom, C);
}
