// The retaining-wall sheet: two wall types a page side by side, each with its plan, its section
// detail and the wall figure of the calculation workbook; and the C.I.P wall sheet: one wall type a
// page with its pile and cap-beam figures and the rebar schedule.
#include "Details/PageDetail.h"

#include "Catalogue/KsarDBDefault.h"
#include "Details/DetailEntries.h"
#include "Details/DetailFigure.h"
#include "Details/DetailSheetRun.h"
#include "Members/KsarDrawDBData.h"
#include "Pages/BlockPlacement.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Site/SkedraDetailType.h"

#include <cmath>

namespace
{
// The wall kind of the slurry wall, whose workbook figure is drawn smaller.
constexpr LONG kWallKindSlurry = 5;
} // namespace

// nType picks one of three drawings of the wall type: 0 the plan, 1 the section detail, 2 the
// workbook figure. The drawing itself happens in the lambda handed to PlaceMemberFigure, which
// supplies the catalogue entry, the canvas and the detail record; another nType returns false from
// it and draws nothing.
CDRect CKsarPageDetail::DrawFigureSoilWall(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                           const CString& strLabel)
{
  // Without a set the catalogue stays null. The lambda then has no wall record, and only the size
  // of the workbook figure depends on that record.
  const CKsarDBDefault* pDB = GetSet() ? DetailCatalogue(*GetSet()) : nullptr;
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                           [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                           {
                             const CKsarDBRetainingWall* pWall = pDB ? pDB->GetRetainingWall(d.m_nIndex, 0) : nullptr;
                             CKsarDrawDBData& fig = *entry.m_pDrawDBData;
                             const CDPoint o(0.0, 0.0);
                             switch (nType)
                             {
                             case 0:
                               fig.DrawSoilWallPlan(&c, 0, d.m_nIndex, o, o, o, CDPointArray(), 1, 1.0, 0, 0, 0, 1, 1, 0);
                               return true;
                             case 1:
                               fig.DrawSangseSoilWallSection(&c, d.m_nIndex, 0, o, 1.0, 1);
                               return true;
                             case 2:
                               // The factor is 0.8 for a slurry wall and 1.5 for other kinds. The
                               // pointer is tested first, so a wall without a record also gets
                               // 1.5.
                               fig.DrawExcelSoilWall(&c, d.m_nIndex,
                                                     pWall && pWall->m_nWallKind == kWallKindSlurry ? 0.8 : 1.5, 0, 0, 0,
                                                     0.0);
                               return true;
                             default:
                               return false;
                             }
                           });
}

// Each slot is drawn at fixed sheet points, its figures at heights 450, 350 and 200, so a tall
// figure does not push the next one down. This differs from DrawSheetCIP, where the points follow
// the extents already drawn.
void CKsarPageDetail::DrawSheetSoilWall(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailSoilWall);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    // Begin comes before any drawing because the titles below use the name it is given to fill.
    // When it declines, the whole slot is left out and the next one goes on.
    if (!run.Begin(slot, strName))
      continue;
    // Two columns 390 apart: slot 0 starts at 50 and any other slot at 440, so the layout has room
    // for two wall types. In the right column the plan stands at x 440 and its title at 440 + 150
    // = 590.
    const double x0 = slot.nSlot == 0 ? 50.0 : 440.0;
    const LONG p = slot.nPos;
    CString strText;
    run.Progress("평면도 출력중....", 30);
    run.Figure(DrawFigureSoilWall(run.F(), 0, p, run.Key(900), x0, 450.0, run.Label("흙막이벽 평면도_%d")));
    strText.Format("흙막이벽-%s", strName.GetString());
    // Titles stand 20 above the y of their figure, here 470 over 450 and below 370 over 350.
    // Moving a figure means moving its title by the same amount.
    run.Title(strText, x0 + 150.0, 470.0, 901, "흙막이벽 평면도 제목_%d", 1);
    run.Progress("단면상세 출력중....", 60);
    run.Figure(
        DrawFigureSoilWall(run.F(), 1, p, run.Key(910), x0 + 50.0, 350.0, run.Label("흙막이벽 단면상세_%d")));
    strText.Format("흙막이벽 단면상세 - %s", strName.GetString());
    run.Title(strText, x0 + 150.0, 370.0, 911, "흙막이벽 단면상세 제목_%d", 1);
    run.Progress("3D 단면 출력중....", 90);
    // The workbook figure gets no title of its own; its key 920 is the last one a slot uses.
    run.Figure(DrawFigureSoilWall(run.F(), 2, p, run.Key(920), x0 + 50.0, 200.0, run.Label("흙막이벽 3D_%d")));
  }
}

// Types 0 to 3 draw the pile body and its rebar from the wall index alone; types 4 to 8 draw the
// cap beam and also need the site. The numbers are the ones DrawSheetCIP passes, so both must
// change together.
CDRect CKsarPageDetail::DrawFigureCIP(CSkedra* pF, LONG nType, LONG nPos, LONG nKey, double x, double y,
                                      const CString& strLabel)
{
  // The site is taken from m_nTemp, which GetDetail also reads, so the slot's site has to be
  // current before this is called.
  const LONG nSite = m_nTemp;
  return PlaceMemberFigure(*this, pF, nPos, nKey, x, y, strLabel,
                           [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                           {
                             CKsarDrawDBData& fig = *entry.m_pDrawDBData;
                             const LONG i = d.m_nIndex;
                             switch (nType)
                             {
                             case 0:
                               fig.DrawCIP_Plan(&c, i, 1.0);
                               return true;
                             case 1:
                               fig.DrawCIP_Section(&c, i, 1.0);
                               return true;
                             case 2:
                               fig.DrawCIPRebar_Main(&c, i);
                               return true;
                             case 3:
                               fig.DrawCIPRebar_Tie(&c, i);
                               return true;
                             case 4:
                               fig.DrawCIPCapSide(&c, nSite, i, 1.0);
                               return true;
                             case 5:
                               fig.DrawCIPCapSection(&c, nSite, i, 1.0);
                               return true;
                             case 6:
                               fig.DrawCIPCapPlan(&c, nSite, i, 1.0);
                               return true;
                             case 7:
                               fig.DrawCIPCapRebar_Main(&c, nSite, i);
                               return true;
                             case 8:
                               fig.DrawCIPCapRebar_Tie(&c, nSite, i);
                               return true;
                             default:
                               return false;
                             }
                           });
}

// Places the schedule under key base 1790 and its title under 1791. The extent returned is that of
// the schedule alone, so the title never counts in a layout.
CDRect CKsarPageDetail::DrawTableCIPRebar(CSkedra* pF, LONG nPos, LONG nSlot, double x, double y)
{
  const LONG nSite = m_nTemp;
  const CDRect rc = PlaceMemberFigure(*this, pF, nPos, BlockKey(1790, nSlot), x, y,
                                      DetailSlotLabel("철근 재료표_%d", nSlot),
                                      [&](CKsarDBDrawStd& entry, CSkedra& c, const CSkedraDetailType& d)
                                      {
                                        entry.m_pDrawDBData->DrawCIPCAPRebar_BOM(&c, nSite, d.m_nIndex);
                                        return true;
                                      });
  CKsarOutDrawStd* pSet = GetSet();
  // The title is skipped when the set, the canvas or the detail is missing: the first two are
  // dereferenced below, and a title without its detail would stand over nothing.
  if (!pSet || !pF || !GetDetail(nPos))
    return rc;
  // Centred over the schedule; the label has no number field.
  const double S = pF->GetScaleDim();
  CSkedra title(pF);
  // The extent is in canvas units, so it is divided by S before it is added to x in sheet mm. With
  // S 20, a schedule 4000 wide measures 200 mm and its title centres at x + 100.
  PlaceSheetTitle(*pSet, *pF, title, "철근 재료표", -1.0, 1, CDPoint(std::fabs(rc.right - rc.left) / S / 2.0 + x, y + 30.0),
                  S, BlockKey(1791, nSlot), "철근 재료표 제목_&d");
  return rc;
}

// Lays out three groups from left to right: pile plan over section, the pile's two rebar details,
// then the cap beam with its rebar and schedule. Each extent feeds a later point, so the figures
// must be drawn in this order.
void CKsarPageDetail::DrawSheetCIP(CSkedra* pDom)
{
  CDetailSheetRun run(*this, *pDom, kDetailCIP);
  for (const CDetailSlot& slot : run.Slots())
  {
    CString strName;
    if (!run.Begin(slot, strName))
      continue;
    const LONG p = slot.nPos;
    const double S = run.Sk();
    // Each figure stands at a point that follows the extents of the ones before.
    run.Progress("본체 Plan 출력중....", 20);
    const CDRect rcP = run.Figure(DrawFigureCIP(run.F(), 0, p, run.Key(1700), 50.0, 450.0, run.Label("본체 Plan_%d")));
    // With the closing TRUE the x is given in canvas units: half the raw extent plus the figure's
    // left edge times S. The y stays in sheet mm.
    run.Title("CIP 본체", std::fabs(rcP.right - rcP.left) / 2.0 + S * 50.0, 480.0, 1701, "본체 Plan 제목_%d", 1, TRUE);
    run.Progress("본체 Section 출력중....", 30);
    // The section hangs 50 below the plan: a plan 120 high puts it at 450 - 120 - 50 = 280.
    const CDRect rcE = run.Figure(DrawFigureCIP(run.F(), 1, p, run.Key(1710), 50.0, 450.0 - run.Height(rcP) - 50.0,
                                                run.Label("본체 Section_%d")));
    // The 100 is the left margin of 50 plus a gap of 50, so a section 80 wide starts the rebar
    // column at 180. The section's width decides this, not the plan's.
    const double xM = run.Width(rcE) + 100.0;
    run.Progress("철근 상세도1 출력중....", 60);
    const CDRect rcM = run.Figure(DrawFigureCIP(run.F(), 2, p, run.Key(1720), xM, 450.0, run.Label("철근 상세도1_%d")));
    run.Title("철근 상세도", std::fabs(rcM.right - rcM.left) / 2.0 + S * xM, 480.0, 1721, "철근 상세도1 제목_%d", 1,
              TRUE);
    run.Progress("철근 상세도2 출력중....", 60);
    const CDRect rcT = run.Figure(
        DrawFigureCIP(run.F(), 3, p, run.Key(1730), xM, 450.0 - run.Height(rcM) - 30.0, run.Label("철근 상세도2_%d")));
    // The cap beam group starts 60 beyond the second rebar detail, whose width is the one measured
    // here.
    const double xC = xM + run.Width(rcT) + 60.0;
    run.Progress("CAP 측면도 출력중....", 90);
    const CDRect rcC = run.Figure(DrawFigureCIP(run.F(), 4, p, run.Key(1740), xC, 450.0, run.Label("CAP 측면도_%d")));
    const double xL = xC + run.Width(rcC) + 30.0;
    run.Progress("CAP 정면도 출력중....", 60);
    const CDRect rcL = run.Figure(DrawFigureCIP(run.F(), 5, p, run.Key(1750), xL, 450.0, run.Label("CAP 정면도_%d")));
    run.Title("CAP 상세도", std::fabs(rcL.right - rcL.left) / 2.0 + S * xL, 480.0, 1751, "CAP 정면도 제목_%d", 1, TRUE);
    // The cap plan is set in by 10 and stands 30 below the cap section; the rebar row further down
    // keeps the same x.
    const double xQ = xL + 10.0, yQ = 450.0 - run.Height(rcL) - 30.0;
    run.Progress("CAP 평면도 출력중....", 60);
    const CDRect rcQ = run.Figure(DrawFigureCIP(run.F(), 6, p, run.Key(1760), xQ, yQ, run.Label("CAP 평면도_%d")));
    // Both cap rebar details share this height, 50 below the cap plan.
    const double yR = yQ - run.Height(rcQ) - 50.0;
    run.Progress("CAP철근 상세도1 출력중....", 60);
    const CDRect rcR = run.Figure(DrawFigureCIP(run.F(), 7, p, run.Key(1770), xQ, yR, run.Label("CAP철근 상세도1_%d")));
    const double xU = xQ + run.Width(rcR) + 50.0;
    run.Progress("CAP철근 상세도2 출력중....", 60);
    const CDRect rcU = run.Figure(DrawFigureCIP(run.F(), 8, p, run.Key(1780), xU, yR, run.Label("CAP철근 상세도2_%d")));
    // Here x is in sheet mm, so the closing TRUE is absent. The title starts from the second
    // detail's left edge, 30 above the rebar row.
    run.Title("철근 상세도", xU, yR + 30.0, 1771, "CAP철근 상세도1 제목_%d", 1);
    run.Progress("철근 재료표 출력중....", 90);
    // Since xU is xQ + width + 50, taking the width off again gives xQ + 50. The schedule thus
    // stands 50 right of the first cap rebar detail's edge and 50 below the second one, which must
    // be drawn first.
    run.Figure(DrawTableCIPRebar(run.F(), p, slot.nSlot, xU - run.Width(rcR), yR - run.Height(rcU) - 50.0));
  }
}
