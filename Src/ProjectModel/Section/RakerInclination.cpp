// Inclination, length and projections of a raker against the designed ground line of a design
// section.
#include "Section/RakerInclination.h"

#include "Catalogue/KsarDBDefault.h"
#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Text/Rounding.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace
{
// An upper bound on the refinement: a raker whose passes never agree still ends, with the value of
// the last pass.
constexpr int kMaxPasses = 31;
constexpr LONG kDefaultWaleSectionId = 26;

// 90 less the size of the angle at the vertex from towards c to towards r, degrees.
double Inclination(const CDPoint& c, const CDPoint& vertex, const CDPoint& r)
{
  // The angle at the vertex is measured from the vertical, so 90 less it is the slope from the
  // horizontal: 35.2644 rounds to 35.264 and gives 54.736. Dropping the sign makes a base to the
  // left and one to the right give the same slope.
  return 90.0 - std::fabs(RoundHalfUp(GetXyAngleAtPoint(c, vertex, r) * kDegreesPerRadian, 3));
}
} // namespace

// The first segment in list order that meets either vertical fixes the base point; the vertical
// ahead is tried before the one behind within each segment.
double GetRakerAngleOnSurface(const CDPointArray& surface, const CDPoint& pt, const RakerSizes& sizes,
                              int bLength)
{
  // The side of the base: 1 ahead of pt, -1 behind or when no segment is met. It mirrors the depth
  // offsets below.
  double s = -1.0;
  CDPoint f;
  for (INT_PTR i = 1; i < surface.GetSize(); ++i)
  {
    CDPoint hit;
    if (GetXyMatchSegAndLine(surface[i - 1], surface[i], CDPoint(pt.x + sizes.dWidth, pt.y),
                             CDPoint(0.0, 1.0), &hit))
    {
      s = 1.0;
      f = hit;
      break;
    }
    if (GetXyMatchSegAndLine(surface[i - 1], surface[i], CDPoint(pt.x - sizes.dWidth, pt.y),
                             CDPoint(0.0, 1.0), &hit))
    {
      f = hit;
      break;
    }
  }
  // The upper end starts one raker depth off the wale point and half a raker width below it: pt
  // (1000, 5000) with Hr and Br 300 and the base ahead gives (1300, 4850).
  const CDPoint top(pt.x + s * sizes.dHr, pt.y - sizes.dBr / 2.0);
  const CDPoint base(f.x - 1.5 * s * sizes.dHp - 12.0, f.y);
  // Straight under the upper end at base level, so the angle at the upper end is taken from the
  // vertical.
  const CDPoint below(top.x, f.y);
  // The length uses this first upper end; the refinement below moves only the point that the
  // inclination is taken from.
  if (bLength)
    return (top - base).GetLength();
  double q = Inclination(below, top, base);
  // The drop of the upper end depends on the slope and the slope on that drop, so each pass
  // recomputes one from the other.
  for (int j = 0; j < kMaxPasses; ++j)
  {
    const double dCos = std::cos(ToRadian(q));
    // A vertical raker has no sloped depth to refine.
    if (std::fabs(dCos) < 1e-12)
      return q;
    // Half the raker depth measured vertically across a beam sloping at q: Hr 300 at 60 degrees
    // drops 300 / (2 x 0.5) = 300. The x stays that of the first upper end, which keeps the
    // reference line to the point below vertical.
    const CDPoint d(pt.x + s * sizes.dHr, pt.y - sizes.dHr / (2.0 * dCos));
    const double n = Inclination(below, d, base);
    if (std::fabs(q - n) < 0.001 || j == kMaxPasses - 1)
      return n;
    q = n;
  }
  return q;
}

double GetRakerProjection(const CDPoint& pt, double dAngle, double dWaleDepth, double dWidth, int bVertical)
{
  const CDPoint e(pt.x + dWaleDepth, pt.y);
  // Negated so that a positive inclination runs downwards as x grows. With pt (0, 10000), wale
  // depth 300, width 3000 and 45 degrees, the line starts at x 300 and meets x 3000 at y 7300:
  // both projections are 2700.
  const double a = ToRadian(-dAngle);
  CDPoint meet;
  if (!GetXyMatchLineAndLine(e, CDPoint(std::cos(a), std::sin(a)), CDPoint(pt.x + dWidth, 0.0),
                             CDPoint(0.0, -1.0), &meet))
    meet = CDPoint();
  return bVertical ? std::fabs(pt.y - meet.y) : std::fabs(e.x - meet.x);
}

double GetRakerAngAndLen(const CKsarRaker& raker, LONG nAna, const CString& strStepKey, const CDPoint& pt,
                         int bLength)
{
  const CKsarObj* pSite = raker.GetTempObj();
  if (!pSite || !pSite->GetDataSppStepKey(strStepKey))
    return 0.0;
  const CKsarMapSoilAnalysis* pSection = pSite->GetAnalysisByElas(nAna);
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarDBRaker* pDB = raker.GetDBRaker();
  if (!pDanmyun)
    return bLength ? 3000.0 : (pDB ? pDB->m_dAngle : 0.0);
  // A raker or raker-pile section that is not found leaves its sizes at 0, so its offsets drop out
  // of the geometry.
  RakerSizes sizes;
  if (const CDBMatBeam* pBeam = raker.GetDBMatBeam())
  {
    sizes.dHr = pBeam->m_dH;
    sizes.dBr = pBeam->m_dB;
  }
  if (const CDBMatBeam* pPile = raker.GetDBMatBeamBase())
    sizes.dHp = pPile->m_dH;
  sizes.dWidth = raker.GetRakerBaseWidth() * kMmPerM;
  return GetRakerAngleOnSurface(pDanmyun->m_arrDesignedSurface, pt, sizes, bLength);
}

double GetRakerHorOrVerLength(const CKsarRaker& raker, LONG nAna, const CString& strStepKey,
                              const CDPoint& pt, int bVertical)
{
  const CKsarObj* pSite = raker.GetTempObj();
  const CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(strStepKey) : nullptr;
  if (!raker.GetDBMatBeamBase() || !pStep || !pSite->GetAnalysisByElas(nAna))
    return 0.0;
  const CKsarWale* pWale = pStep->GetWale(raker.GetDistance());
  const LONG nId = pWale ? pWale->GetDBMatBeam()->m_nID : kDefaultWaleSectionId;
  const double dAngle = GetRakerAngAndLen(raker, nAna, strStepKey, pt, 0);
  double dWaleDepth = 0.0;
  if (CKsarDBDefault* pDB = GetDBDefaultOfTemp(pSite))
  {
    CString strId;
    strId.Format("%d", static_cast<int>(nId));
    // Two lookups: the section id, as text, gives the section name, and the name gives the section
    // whose depth is used. If either the database or the section is missing, the depth stays 0 and
    // the raker line starts at pt itself.
    const CString strName = pDB->m_DBControl.GetDataOnFindDB("HSteel", "Field1", strId, "Field2");
    if (const CDBMatBeam* pWaleBeam = pDB->SetCalcData(0, strName))
      dWaleDepth = pWaleBeam->m_dH;
  }
  return GetRakerProjection(pt, dAngle, dWaleDepth, raker.GetRakerBaseWidth() * kMmPerM, bVertical);
}
