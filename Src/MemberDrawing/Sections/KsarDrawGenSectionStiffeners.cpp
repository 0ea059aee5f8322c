// CKsarDrawGen: the horizontal and vertical stiffeners a design section cuts, on its cross section,
// with one leader per support level.
#include "Sections/KsarDrawGen.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Sections/LevelLabels.h"
#include "Sections/SectionGeometry.h"
#include "Sections/StiffenerEndOn.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"

#include "Plane/LineMatch.h"
#include "Sections/DBMatBeam.h"
#include "Skedra/Skedra.h"

#include <functional>

using namespace KsarDraw;

namespace
{

constexpr LONG kStandHStiff = 6;
constexpr LONG kStandVStiff = 8;
constexpr LONG kEnvHStiff = 47;
constexpr LONG kEnvVStiff = 48;
constexpr LONG kCardinalTop = 2;

// The stiffener of each stand of the type with its level, in list order; stands without their level
// or stiffener are left out.
template <class T, class Find>
void ForEachStiffener(const CKsarObj& site, const CKsarDanmyun& danmyun, LONG nType, Find find,
                      const std::function<void(const CKsarDanmyunStand&, const CKsarSppStep&, T&)>& draw)
{
  // The type is tested before any lookup, and find is called only with a level that exists, so the
  // callbacks receive valid references and need no null checks on them.
  for (INT_PTR i = 0; i < danmyun.GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* pStand = danmyun.GetDanmyunStand(static_cast<LONG>(i));
    if (!pStand || pStand->GetType() != nType)
      continue;
    const CKsarSppStep* pStep = site.GetDataSppStepKey(pStand->GetStepKey());
    T* pStiff = pStep ? find(*pStep, pStand->GetKey()) : nullptr;
    if (pStiff)
      draw(*pStand, *pStep, *pStiff);
  }
}

// One leader per level in environment 40 for the levels with at least nMin members.
void LabelLevels(const CKsarDBDrawStd* pStd, CSkedra& D, const std::vector<CLevelMark>& marks, size_t nMin,
                 double dRise, LONG nCode, const char* pszTitle)
{
  for (const CLevelLabel& label : LevelLabels(marks))
  {
    // The threshold lets a caller leave sparse levels without text: with nMin 2, a level holding a
    // single stiffener gets no leader.
    if (label.nCount < nMin)
      continue;
    // The figures are already on D in their own environment, so the change to 40 concerns the
    // leaders alone.
    SelectEnv(pStd, &D, 40);
    D.GiSiArrowExtend(label.point.x, label.point.y, dRise * D.GetScaleDim(), D.GetTextWidth(label.strName),
                      nCode, pszTitle, label.strName, 0);
  }
}

// The facing of a channel stiffener from A to B (plan, mm): away from the end nearer to where the
// section's line through P0 along dir crosses it; without a crossing (1, 0) for a stiffener of a
// non-zero type, else (0, 1).
CDPoint ChannelFacing(const CDPoint& A, const CDPoint& B, const CDPoint& P0, const CDPoint& dir,
                      int nStiffType)
{
  CDPoint X;
  // With A at 0, B at 6000 and the crossing at 2000, B is farther and the result is (-1, 0). Equal
  // distances also give (-1, 0), since the comparison is strict.
  if (GetXyMatchSegAndLine(A, B, P0, dir, &X))
    return (A - X).GetLength() > (B - X).GetLength() ? CDPoint(1.0, 0.0) : CDPoint(-1.0, 0.0);
  return nStiffType != 0 ? CDPoint(1.0, 0.0) : CDPoint(0.0, 1.0);
}

} // namespace

// Each stiffener is drawn end-on and leaves a mark with its level and section name. The leaders
// wait until the walk is over, because the number of members on a level is known only then.
void CKsarDrawGen::DrawCrossSection_HStiff(CSkedra* pDom, LONG nSite, LONG nDesignSec)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs || refs->pDanmyun->GetDanmyunStandSize() == 0)
    return;
  const CKsarObj& site = *refs->pSite;
  // The first side may be missing; the facing then works with default points instead of the
  // section's line.
  const CKsarAnalysisSoilInfo* pFirst = refs->pDanmyun->GetAnalysisSoilInfo(0);
  CKsarDrawMaterial& material = *m_pDBDrawStd->m_pDrawMaterial;
  CSkedra D = MakeChild(m_pDBDrawStd, pDom);
  std::vector<CLevelMark> marks;
  ForEachStiffener<CKsarHStiffner>(
      site, *refs->pDanmyun, kStandHStiff,
      [](const CKsarSppStep& step, const CString& key) { return step.GetDataHStiffner(key); },
      [&](const CKsarDanmyunStand& stand, const CKsarSppStep& step, CKsarHStiffner& stiff)
      {
        SelectEnv(m_pDBDrawStd, &D, kEnvHStiff);
        CVector a, b;
        const CDBMatBeam* pSection = stiff.GetDBMatBeam();
        // A stiffener without a section or with a missing beam end leaves no mark either, so it
        // does not count towards its level's leader.
        if (!pSection || !stiff.GetBeamPosStt(a) || !stiff.GetBeamPosEnd(b))
          return;
        const double H = pSection->m_dH;
        // The stored point is shifted to the middle of the section: at y 1000 with H 300, cardinal
        // point 2 gives 1150 and other values give 850.
        const CDPoint p(stand.GetPos().x,
                        stand.GetPos().y + (stiff.GetBeamCardinalPoint() == kCardinalTop ? H : -H) / 2.0);
        marks.push_back({p, step.GetStep(), pSection->m_strName});
        const CDPoint P0 = pFirst ? SidePlanPoint(*pFirst) : CDPoint();
        const CDPoint dir = pFirst ? pFirst->m_ptDirExcave : CDPoint();
        // The facing callback captures a, b, P0 and dir by reference. They live only for this
        // stiffener, so the callback must not be kept beyond the call.
        DrawStiffenerEndOn(
            *this, material, D, site, *pSection, p, stiff.GetBeamBetaAngle(),
            [&] { return ChannelFacing(GetPointInMm(a), GetPointInMm(b), P0, dir, stiff.GetStiffType()); });
      });
  // A minimum of 1 lets a level with a single stiffener have its leader.
  LabelLevels(m_pDBDrawStd, D, marks, 1, 8.0, 1, "수평보강재");
  Merge(pDom, D);
}

// The stiffeners are seen lengthwise here and outlined directly with lines, so neither the
// material shapes nor a facing is needed.
void CKsarDrawGen::DrawCrossSection_VStiff(CSkedra* pDom, LONG nSite, LONG nDesignSec)
{
  const std::optional<CCrossSectionRefs> refs = FindCrossSection(m_pDBDrawStd, nSite, nDesignSec);
  if (!refs || refs->pDanmyun->GetDanmyunStandSize() == 0)
    return;
  CSkedra D = MakeChild(m_pDBDrawStd, pDom);
  std::vector<CLevelMark> marks;
  ForEachStiffener<CKsarVStiffner>(
      *refs->pSite, *refs->pDanmyun, kStandVStiff,
      [](const CKsarSppStep& step, const CString& key) { return step.GetDataVStiffner(key); },
      [&](const CKsarDanmyunStand& stand, const CKsarSppStep& step, CKsarVStiffner& stiff)
      {
        SelectEnv(m_pDBDrawStd, &D, kEnvVStiff);
        const CDBMatBeam* pSection = stiff.GetDBMatBeam();
        if (!pSection)
          return;
        // The outline is a box of width m_dB about the line between the stand's two points. Each
        // edge is drawn from both points, so a leaning stiffener keeps its slope.
        const double g = pSection->m_dB / 2.0;
        const CDPoint P1 = stand.GetPointStt(), P2 = stand.GetPointEnd();
        D.LineTo(P1.x - g, P1.y, P1.x + g, P1.y);
        D.LineTo(P2.x - g, P2.y, P2.x + g, P2.y);
        D.LineTo(P1.x - g, P1.y, P2.x - g, P2.y);
        D.LineTo(P1.x + g, P1.y, P2.x + g, P2.y);
        // The mark sits below P1 by two thirds of the height plus two thirds of the section depth:
        // a height of 3000 and m_dH 300 give 2000 + 200 = 2200.
        const double drop = 2.0 / 3.0 * std::fabs(P1.y - P2.y) + 2.0 / 3.0 * pSection->m_dH;
        marks.push_back({CDPoint(P1.x, P1.y - drop), step.GetStep(), pSection->m_strName});
      });
  // Levels with only one vertical stiffener stay without a leader, unlike the horizontal ones.
  LabelLevels(m_pDBDrawStd, D, marks, 2, 5.0, 0, "수직보강재");
  Merge(pDom, D);
}
