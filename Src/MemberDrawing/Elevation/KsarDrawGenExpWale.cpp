// CKsarDrawGen: the wales of the developed elevation and the cut-out rectangles they leave on each
// wall for the walls and side piles drawn after them.
#include "Sections/KsarDrawGen.h"

#include "Elevation/DevelopedWalls.h"
#include "Elevation/ElevationOptions.h"
#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"
#include "Skedra/Skedra.h"

#include <cmath>
#include <optional>

using namespace KsarDraw;

namespace
{

// The section of a wale met before any wale with a named section.
constexpr double kDefaultWaleSize = 300.0;
// Environment of the wales.
constexpr LONG kWaleEnv = 35;

CDPoint Plan(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// The foot on the wall line (through U1 along u) of the line through P square to the wale.
CDPoint FootOnWall(const CDPoint& P, const CDPoint& n, const CDPoint& U1, const CDPoint& u)
{
  CDPoint foot;
  return GetXyMatchLineAndLine(P, n, U1, u, &foot) ? foot : P;
}

// The wall line of the developed outline: its first upper point and the plan direction to the last.
struct CWallLine
{
  CDPoint F;
  CDPoint u;
};

std::optional<CWallLine> WallLineOf(const CKsarRetainingWall& wall)
{
  CVectorArray upper, lower;
  wall.GetSoilWallIpPoint_Exp_Gen(upper, lower);
  if (upper.GetSize() == 0)
    return std::nullopt;
  const CDPoint F = Plan(upper[0]);
  return CWallLine{F, UnitOrRaw(F, Plan(upper[upper.GetSize() - 1]))};
}

} // namespace

void CKsarDrawGen::DrawSideWale_Exp(CSkedra* pDom, LONG)
{
  // The cut-outs belong to this drawing only: nothing of an earlier drawing may cut the walls.
  m_mapCutOut.clear();
  if (!m_pDBDrawStd || !m_pDBDrawStd->m_pDrawMaterial ||
      !IsElevationOptionOn(m_pDBDrawStd, kElevationWaleOption))
    return;
  CKsarObj* pSite = m_pDBDrawStd->GetSite();
  if (!pSite)
    return;
  CSkedra child = MakeChild(m_pDBDrawStd, pDom, kWaleEnv);
  CKsarDrawMaterial& material = *m_pDBDrawStd->m_pDrawMaterial;
  std::optional<CDBMatBeam> reference;
  for (const CDevelopedWall& w : CDevelopedWalls(*pSite, m_arrKeyRetWall))
  {
    std::vector<CDRect>& cutOuts = m_mapCutOut[w.strKey];
    const std::optional<CWallLine> line = WallLineOf(*w.pWall);
    if (!line)
      continue;
    const CDPoint U1 = Plan(w.U1);
    for (const CKsarSppStep* pStep : ksar::site::MapMembers<CKsarSppStep>(pSite->m_mapSppStep))
    {
      for (const CKsarWale* pWale : ksar::site::MapMembers<CKsarWale>(pStep->m_mapWale))
      {
        CVector S, E;
        if (pWale->GetKeySppStep() != pStep->GetKey() || !pWale->IsbUse() ||
            pWale->GetKeyRWall() != w.strKey || !pWale->GetBeamPosStt(S) || !pWale->GetBeamPosEnd(E))
          continue;
        const CDPoint n = UnitOrRaw(Plan(S), Plan(E)).GetRotateCCW90();
        const CDPoint Ps = FootOnWall(Plan(S), n, U1, line->u);
        const CDPoint Pe = FootOnWall(Plan(E), n, U1, line->u);
        CDBMatBeam section = *pWale->GetDBMatBeam();
        if (!reference && !section.m_strName.IsEmpty())
          reference = section;
        if (section.m_strName.IsEmpty())
        {
          if (reference)
            section = *reference;
          else
            section.m_dH = section.m_dB = kDefaultWaleSize;
        }
        const double H = reference ? reference->m_dH : section.m_dH;
        const double dS = kMmPerM * (Ps - U1).GetLength();
        const double dE = kMmPerM * (Pe - U1).GetLength();
        if (dS >= w.dLength && dE >= w.dLength)
          continue;
        const CDPoint toStart = UnitOrRaw(line->F, Ps);
        const double s =
            std::fabs(toStart.x - line->u.x) <= kSmallTol && std::fabs(toStart.y - line->u.y) <= kSmallTol
                ? 1.0
                : -1.0;
        const double X1 = w.dOffset + s * dS;
        const double X2 = w.dOffset + dE;
        const double zS = kMmPerM * S.z;
        const double zE = kMmPerM * E.z;
        if (dS > H)
          material.DrawHBeam_Section(&child, &section, CDPoint(w.dOffset + s * (dS - H / 2.0), zS),
                                     CDPoint(0, 0));
        if (w.dLength - dE > H)
          material.DrawHBeam_Section(&child, &section, CDPoint(w.dOffset + dE + H / 2.0, zE), CDPoint(0, 0));
        const double B = section.m_dB;
        auto member = [&](double o)
        {
          material.DrawHBeam_Plane(&child, &section, CDPoint(X1, zS + o), CDPoint(X2, zE + o), 2,
                                   CDPoint(0, 1), CDPoint(0, 1), 1, 1, 0);
          cutOuts.emplace_back(X1, zS + o + B / 2.0, X2, zE + o - B / 2.0);
        };
        if (pWale->GetBeamCount() == 1)
          member(0.0);
        else if (pWale->GetBeamCount() == 2)
        {
          const double o = (B + pWale->GetBeamSpace()) / 2.0;
          member(o);
          member(-o);
        }
      }
    }
  }
  Merge(pDom, child);
}
