// The cap beam's bar records and the drawings made of them: the two bar shapes and the schedule.
#include "Members/WallFigures/CipCapRebars.h"

#include "Members/KsarDrawDBData.h"
#include "Members/WallFigures/CipFigure.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "QnBaseDrawStd.h"
#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Site/KsarObj.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace KsarDraw
{

namespace
{

// Builds the two bar records of a cap beam from the site's options and the wall's cover, then
// draws them. Each drawing method rebuilds its own records through CapRebarsOf, so the methods
// share no state and can be called in any order. A refused site or wall ends the call before
// anything is drawn.
double PositiveOrZero(double v)
{
  return std::isfinite(v) && v > 0.0 ? v : 0.0;
}

} // namespace

CCipCapRebars MakeCipCapRebars(const CKsarObj& site, const CKsarDBRetainingWall& wall)
{
  const CKsarOptBMData& options = site.m_OptBMData;
  // Without a CIP record the cover counts as 0. CapRebarsOf never gets here with such a wall,
  // because ReadCipFigure refuses it first.
  const double c = wall.m_pCIP ? wall.m_pCIP->m_dCover : 0.0;
  CCipCapRebars bars;
  bars.main.m_sMark = "1";
  bars.main.m_nTypeRebar = 1;
  bars.main.m_dEa = 4.0;
  bars.main.m_dDia = options.GetDiaCapMainRebar();
  bars.main.m_dLengthA = 1055.0;
  bars.main.m_dLengthAdd = 55.0;
  bars.main.m_bLengthAdd = TRUE;
  bars.tie.m_sMark = "2";
  bars.tie.m_nTypeRebar = 3;
  bars.tie.m_dEa = 2.3;
  bars.tie.m_dDia = options.GetDiaCapTieRebar();
  // A 0.8 m wide cap with cover 80 gives 800 − 160 = 640; at 0.1 m the result would be −60 and
  // becomes 0.
  bars.tie.m_dLengthA = PositiveOrZero(options.m_dCapBeamWidth * kMmPerM - 2.0 * c);
  bars.tie.m_dLengthB = PositiveOrZero(options.m_dCapBeamHeight * kMmPerM - 2.0 * c);
  bars.tie.m_dLengthAdd = 0.0;
  bars.tie.m_bLengthAdd = FALSE;
  return bars;
}

} // namespace KsarDraw

using namespace KsarDraw;

namespace
{

// The records of the site and wall type, or false without the site or with a wall the CIP figures
// refuse.
bool CapRebarsOf(const CKsarDBDrawStd* pStd, LONG nSite, LONG nWall, CCipCapRebars& bars)
{
  const CKsarObj* pSite = CipSite(pStd, nSite);
  CCipFigure wall;
  // Scale 1.0 keeps true sizes; the figure serves only to check the wall and supply its record.
  if (!pSite || !ReadCipFigure(pStd, nWall, 1.0, wall))
    return false;
  bars = MakeCipCapRebars(*pSite, *wall.pWall);
  return true;
}

} // namespace

void CKsarDrawDBData::DrawCIPCapRebar_Main(CSkedra* pDom, LONG nSite, LONG nWall)
{
  CCipCapRebars bars;
  if (pDom && CapRebarsOf(m_pDBDrawStd, nSite, nWall, bars))
    DrawBarShape(m_pDBDrawStd, pDom, bars.main);
}

void CKsarDrawDBData::DrawCIPCapRebar_Tie(CSkedra* pDom, LONG nSite, LONG nWall)
{
  CCipCapRebars bars;
  if (pDom && CapRebarsOf(m_pDBDrawStd, nSite, nWall, bars))
    DrawBarShape(m_pDBDrawStd, pDom, bars.tie);
}

void CKsarDrawDBData::DrawCIPCAPRebar_BOM(CSkedra* pDom, LONG nSite, LONG nWall)
{
  CCipCapRebars bars;
  // Read again because CapRebarsOf keeps its figure to itself, and the table needs pCip for m_dFy.
  CCipFigure wall;
  if (!pDom || !CapRebarsOf(m_pDBDrawStd, nSite, nWall, bars) ||
      !ReadCipFigure(m_pDBDrawStd, nWall, 1.0, wall))
    return;
  // Holds plain pointers into bars and does not own them, so bars must outlive the table call.
  CTypedPtrArray<CObArray, CRebar*> rebars;
  rebars.Add(&bars.main);
  rebars.Add(&bars.tie);
  double count = 0.0, length = 0.0, weight = 0.0, weightExtra = 0.0, extraRate = 0.0;
  CSkedra table = MakeChild(m_pDBDrawStd, pDom, 55);
  CQnBaseDrawStd::DrawRebarTable(&table, 0, 5, CDPoint(0.0, 0.0), count, length, weight, weightExtra,
                                 extraRate, rebars, wall.pCip->m_dFy, 0, "", nullptr, 1, 1);
  Merge(pDom, table);
}
