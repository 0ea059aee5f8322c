// The strut levels that brace a deck middle pile, and its buckling length from them.
#include "Site/DeckPileBracing.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace
{
constexpr double kSameLevel = 1e-10; // m

// Plan distance (m) from point q to the segment a-b.
double PlanDistanceToSegment(const CVector& q, const CVector& a, const CVector& b)
{
  // Works on x and y only; the heights of the points are ignored.
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double dLen2 = dx * dx + dy * dy;
  // t is the foot of the perpendicular as a fraction of a-b, clamped so that points beyond an end
  // measure to that end. For a = (0,0), b = (10,0), q = (12,1), t is 1 and the distance is
  // hypot(2, 1). A strut of no plan length uses t = 0, which avoids dividing by zero.
  const double t = dLen2 > 0 ? std::clamp(((q.x - a.x) * dx + (q.y - a.y) * dy) / dLen2, 0.0, 1.0) : 0.0;
  return std::hypot(q.x - (a.x + t * dx), q.y - (a.y + t * dy));
}

// Whether one of the level's struts passes through the pile at plan point q of half depth dHalf (m).
BOOL TiesPile(const CKsarSppStep& step, const CVector& q, double dHalf)
{
  for (const CKsarStrut& strut : SmartItems<const CKsarStrut>(step.m_mapStrut))
  {
    const CKsarDBStrut* pType = strut.GetDBStrut();
    const CDBMatBeam* pBeam = pType ? pType->GetBeam(0) : nullptr;
    // Without a type or beam the strut counts as a bare line, and only the pile's half depth is
    // left.
    const double dReach = dHalf + (pBeam ? 0.5 * pBeam->m_dB * kMPerMm : 0.0);
    if (PlanDistanceToSegment(q, strut.GetPositionStt(), strut.GetPositionEnd()) <= dReach)
      return TRUE;
  }
  return FALSE;
}
} // namespace

CDeckPileBracing GetDeckPileBracing(const CKsarObj& site, LONG nSec, const CString& strDeckKey,
                                    const CString& strPileKey)
{
  CDeckPileBracing out;
  const CKsarMapSoilAnalysis* pSection = site.GetDesingSec(nSec);
  const CKsarLinning* pDeck = site.GetLining(strDeckKey);
  const CKsarLMidPile* pPile = pDeck ? pDeck->GetMidPile(strPileKey) : nullptr;
  if (!pSection || !pPile)
    return out;
  out.bFound = TRUE;
  const CVector vTop = pPile->GetPositionStt();
  out.dTop = vTop.z;
  // Capped at the pile's top so that the free length cannot become negative. A tip at -5 m with
  // 3000 mm embedded gives -2 m.
  out.dEmbedTop = std::min(out.dTop, pPile->GetPositionEnd().z + pPile->GetUnderDepth() * kMPerMm);
  const CDBMatBeam* pSectionOfPile = pPile->GetDBMatBeam();
  const double dHalf = pSectionOfPile ? 0.5 * pSectionOfPile->m_dH * kMPerMm : 0.0;

  const CKsarDanmyun* pDanmyun = pSection->GetDanmyun();
  for (LONG i = 0; i < pDanmyun->GetDanmyunStandSize(); ++i)
  {
    const CKsarDanmyunStand* p = pDanmyun->GetDanmyunStand(i);
    const CKsarSppStep* pStep = p && p->GetType() == static_cast<LONG>(EDanmyunStandType::Strut)
                                    ? site.GetDataSppStepKey(p->GetStepKey())
                                    : nullptr;
    if (!pStep)
      continue;
    // Levels at or beyond either end of the free length are skipped, so every segment measured
    // below is positive.
    const double z = pStep->GetElevation();
    if (z >= out.dTop || z <= out.dEmbedTop || !TiesPile(*pStep, vTop, dHalf))
      continue;
    // Several stands can lead to the same elevation; it is listed once.
    if (std::none_of(out.arrLevels.begin(), out.arrLevels.end(),
                     [z](double v) { return std::fabs(v - z) < kSameLevel; }))
      out.arrLevels.push_back(z);
  }
  std::sort(out.arrLevels.begin(), out.arrLevels.end(), std::greater<double>());
  // The segments are measured downward, so the levels must already be sorted from the top. With
  // top 10, levels 7 and 4 and embedment top 0, the segments are 3, 3 and 4, and the length is 4.
  double dAbove = out.dTop;
  for (const double z : out.arrLevels)
  {
    out.dLength = std::max(out.dLength, dAbove - z);
    dAbove = z;
  }
  // The last segment, down to the embedment; without levels it is the whole free length.
  out.dLength = std::max(out.dLength, dAbove - out.dEmbedTop);
  return out;
}
