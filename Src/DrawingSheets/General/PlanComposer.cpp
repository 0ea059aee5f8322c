// The support-level plan, the plans by support-group option, the rotation and the note boxes. The
// order of the drawing calls decides which outlines hide which members: upper members register
// their outlines first, lower members, walls, wales and piles are cut by what stands before them.
#include "General/PlanComposer.h"

#include "General/GeneralScales.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSingleStand.h"
#include "Plan/KsarDrawSoilWall.h"
#include "Plan/LeaderLabels.h"
#include "Root/KsarDataStd.h"
#include "Root/RootRecords.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"
#include "Member/SmartContainers.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"

#include "Skedra/Skedra.h"
#include "Table/GridSkedraEx.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
// clang-format off
constexpr LONG kEnvDimension = 40;
constexpr LONG kEnvNoteTable = 39;
constexpr LONG kEnvNoteName  = 3;
constexpr LONG kBoltFigureWallLimit = 15; // more walls than this: bolts as symbols
// clang-format on

// The keys of the levels the option selects (value truncated not 0), empty keys skipped.
CStringArray SelectedLevelKeys(const CKsarObj& site, const CKsarOptionLayer& option)
{
  // Values are truncated before the test, so {0.4, 1.0, 2.7} selects indexes 1 and 2.
  // DrawOptionOverlay tests for exactly 1.0 instead, so a level can be listed here, and so reach
  // the dimension chains, without being drawn there.
  CStringArray keys;
  for (INT_PTR k = 0; k < option.m_arrLayer.GetSize(); ++k)
  {
    if (static_cast<LONG>(option.m_arrLayer[k]) == 0)
      continue;
    const CString key = site.GetSppKeyFromDan(static_cast<LONG>(k));
    if (!key.IsEmpty())
      keys.Add(key);
  }
  return keys;
}
} // namespace

// A negative site index or a set without site data leaves m_pSite null; the drawing methods test
// for that and draw nothing. The set is held by reference and the option record by plain pointer,
// so both must outlive the composer.
CKsarPlanComposer::CKsarPlanComposer(CKsarOutDrawStd& set, LONG nTemp, const COutDrawingOptionData* pOpt)
    : m_set(set), m_nTemp(nTemp), m_pOpt(pOpt),
      m_pSite(set.m_pDataStd && nTemp >= 0 ? set.m_pDataStd->GetTempObj(nTemp) : nullptr),
      m_std(set.m_pPelmoOptionStd, set.m_pDataStd, set.m_pDBDataStd, -1, 1, 0, 1)
{
  m_std.m_nObj = nTemp;
  m_std.m_bFirstFlag = 0;
  // The test is strict: a site with exactly 15 walls keeps the detailed bolts, one with 16 loses
  // them.
  if (m_pSite && m_pSite->GetRetainingWallSize() > kBoltFigureWallLimit)
    m_std.m_bBoltDetail = 0;
}

CStringArray CKsarPlanComposer::WallKeys() const
{
  CStringArray keys;
  if (m_pSite)
    for (const CKsarRetainingWall& wall : SmartItems<const CKsarRetainingWall>(m_pSite->m_mapRetainingWall))
      keys.Add(wall.GetKey());
  return keys;
}

// Several levels may carry number 0, and all their keys are returned. The list is empty without a
// site, so callers must not take its first entry unchecked.
CStringArray CKsarPlanComposer::FirstLevelKeys() const
{
  CStringArray keys;
  if (m_pSite)
    for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(m_pSite->m_mapSppStep))
      if (step.GetStep() == 0)
        keys.Add(step.GetKey());
  return keys;
}

void CKsarPlanComposer::Progress(const CString& text, int percent) const
{
  m_set.GetPageMng().SetProgressData(text, percent);
}

// The texts are joined without adding a space: "흙막이벽", 3 and " 출력완료" give "흙막이벽3 출력완료", so any
// blank has to be part of the texts passed in.
CString CKsarPlanComposer::Numbered(const char* szBefore, int n, const char* szAfter)
{
  CString number;
  number.Format("%d", n);
  return CString(szBefore) + number + szAfter;
}

void CKsarPlanComposer::SetEnv(CSkedra& dom, LONG nEnv)
{
  m_std.m_pPelmoOptionStd->SetEnvType(&dom, nEnv, 0, -1);
}

// The leading :: is essential: an unqualified call would find this member again and recurse
// without end.
CDRect CKsarPlanComposer::MergeAtOrigin(CSkedra& dom, CSkedra& target)
{
  return ::MergeAtOrigin(dom, target);
}

// The counter comes in with the rows already taken by the caller's grouting dimensions, so the
// grouting must be dimensioned first. The loop over the single-stand kinds counts from kRaker to
// kSoilNail inclusive and relies on those constants being consecutive.
void CKsarPlanComposer::DrawChains(CSkedra& dom, CStringArray& walls, CStringArray& levels, LONG& row)
{
  m_std.m_pDrawSoilWall->DimSidePile_Plane_All(&dom, &walls, row);
  for (LONG nKind = CKsarDrawSingleStand::kRaker; nKind <= CKsarDrawSingleStand::kSoilNail; ++nKind)
    m_std.m_pDrawSingleStand->Dim_Plane_All(&dom, &walls, &levels, row, nKind);
  m_std.m_pDrawDoubleStand->DimStrut_Plane_All(&dom, &walls, &levels, row);
  m_std.m_pDrawDoubleStand->DimTieCable_Plane_All(&dom, &walls, &levels, row);
  m_std.m_pDrawSoilWall->DimSoilWall_Plane_All(&dom, &walls, row);
}

// The result is given both in rc and as the return value. rc is cleared before the checks, so a
// caller never keeps an old rectangle when nothing is drawn. All drawing goes to a local canvas
// that is merged into the target as the last step.
CDRect CKsarPlanComposer::DrawLevelPlan(CDRect& rc, CSkedra* pDom, const CString& strKey)
{
  rc = CDRect();
  const CKsarSppStep* pLevel = m_pSite && m_pOpt ? m_pSite->GetDataSppStepKey(strKey) : nullptr;
  if (!pLevel || !pDom)
    return rc;
  CKsarDrawDoubleStand& stand = *m_std.m_pDrawDoubleStand;
  CKsarDrawSingleStand& single = *m_std.m_pDrawSingleStand;
  CKsarDrawSoilWall& wall = *m_std.m_pDrawSoilWall;
  CSkedra dom(pDom);
  m_std.m_PlanContext.ClearLevel(strKey);

  // The level set: the levels of the support-group option numbered as this level, or the level.
  const CKsarOptionLayer* pOption = m_pOpt->m_bOptionLayer && m_pSite->GetOptLayerSize() > 0
                                        ? m_pSite->GetOptLayer(pLevel->GetStep())
                                        : nullptr;
  // With an option the list holds the levels it selects, which need not include strKey; without
  // one it holds strKey alone. An option that selects nothing leaves the list empty, so the inner
  // loop below does not run for any wall.
  CStringArray levels;
  if (pOption)
    levels = SelectedLevelKeys(*m_pSite, *pOption);
  else
    levels.Add(strKey);

  stand.DrawStiffner_Plane(&dom, strKey, CString(), 1, 0);
  stand.DrawHBracing_Plane(&dom, strKey, CString(), 1);

  const CStringArray walls = WallKeys();
  // The walls share the first 60 percent of the progress; the fixed reports after the loop
  // continue from 70.
  const CProgressSteps wallSteps(static_cast<int>(walls.GetSize()), 0, 60);
  LONG row = 0;
  // One record serves all walls and levels, because the side piles are requested once for each
  // wall and level pair: with three levels the same wall asks three times. Declared inside a loop,
  // it would forget the earlier requests.
  CDrawnSidePiles sidePiles;
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    for (INT_PTR k = 0; k < levels.GetSize(); ++k)
    {
      wall.DrawSoilWall_Plane(&dom, walls[w], levels[k], 0, CKsarDrawSoilWall::kCutNone);
      wall.DrawSidePile_Plan(&dom, walls[w], CKsarDrawSoilWall::kCutNone, &sidePiles);
      wall.DrawSoilWale_Plane(&dom, walls[w], levels[k], 1, 0);
      wall.DrawGrouting_Plan(&dom, walls[w], levels[k], m_pOpt->m_bGroutingHatch);
      stand.DrawStrut_Plane_SoilWall(&dom, walls[w], levels[k], 1, 0);
      stand.DrawStrut_Plane_SoilWall_Low(&dom, walls[w], levels[k], 1, 1);
      if (pOption)
        stand.DrawStiffner_Plane_Low(&dom, strKey, CString(), 1, 0);
      else
        stand.DrawTieCable_Plane_SoilWall(&dom, walls[w], levels[k], 1);
      single.DrawSingleStand_Plane(&dom, walls[w], levels[k], 0);
      SetEnv(dom, kEnvDimension);
      // The returned row counts add up over the walls and levels, and DrawChains starts from the
      // sum. Two calls returning 1 each make the chains start at row 2.
      row += wall.DimGrouting_Plan(&dom, walls[w], strKey);
    }
    const int n = static_cast<int>(w + 1);
    Progress(Numbered("흙막이벽", n, " 출력완료"), wallSteps.Percent(n));
  }
  // The lower struts once more, now that every wall's struts have registered their outlines.
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
    for (INT_PTR k = 0; k < levels.GetSize(); ++k)
      stand.DrawStrut_Plane_SoilWall_Low(&dom, walls[w], levels[k], 1, 1);

  // The chains take the walls in the site's group order, not in the map order used for drawing the
  // walls above.
  CStringArray sorted;
  m_pSite->GetSoilGroup(-1, &sorted, TRUE);
  SetEnv(dom, kEnvDimension);
  DrawChains(dom, sorted, levels, row);
  Progress("치수선 출력 완료  ...", 70);

  stand.DrawStiffner_Plane_Low(&dom, strKey, CString(), 1, 0);
  if (!pOption)
    stand.DrawHBracing_Plane_Low(&dom, strKey, CString(), 1);
  for (INT_PTR k = 0; k < levels.GetSize(); ++k)
  {
    stand.DrawDoubleStand_Plane(&dom, levels[k], 1, 0, m_pOpt->m_bDrawUBolt);
    stand.DrawVStiffner_Plane(&dom, levels[k], CString(), 1, 0);
  }
  stand.DrawMiddlePile_Plane(&dom, CString(), 1, 1, 1);
  Progress("중간파일 출력 완료  ...", 70);

  // The turn must come before the merge. MergeAtOrigin places the plan by its extent, and turning
  // it afterwards would carry its lower-left corner away from the origin.
  RotatePlanByWall(&dom);
  rc = MergeAtOrigin(dom, *pDom);
  return rc;
}

// The plan is drawn at plan scale p and then redrawn by S / p for the sheet: with p = 200 and S =
// 400 the ratio is 2. An option index that finds no record ends the call, while a record without a
// name falls back to the level plan of strKey.
CDRect CKsarPlanComposer::DrawGeneralPlan(CSkedra* pDom, const CString& strKey, BOOL bOption, LONG nOption)
{
  if (!m_pSite || !m_pOpt || !pDom)
    return CDRect();
  CSkedra dom(pDom);
  const CKsarOptionLayer* pOption = nullptr;
  if (m_pOpt->m_bOptionLayer && bOption)
  {
    pOption = m_pSite->GetOptLayer(nOption);
    if (!pOption)
      return CDRect();
  }
  const double p = GeneralScaleOfKind(m_pOpt, kScaleKindPlan, 0.0);
  const double S = GeneralScaleOfKind(m_pOpt, kScaleKindSheet, 0.0);
  if (pOption && !pOption->m_strName.IsEmpty())
  {
    // The marks are kept on the site's walls, not in this composer, so they outlast an earlier
    // plan and have to be cleared before the first level of a new one.
    ResetWallPlanMarks();
    DrawOptionOverlay(dom, *pOption, strKey, S / p);
  }
  else
  {
    CDRect rc;
    DrawLevelPlan(rc, &dom, strKey);
    dom.RedrawByScale(S / p, TRUE);
  }
  // The labels are spread after the rescaling, when they have their final size on the sheet, and
  // the extent is taken after that because spreading can move them outwards.
  KsarDraw::SpreadLeaderLabels(dom);
  dom.SetCalcExtRect();
  const CDRect extent = dom.GetExtRect();
  *pDom << dom;
  return extent;
}

void CKsarPlanComposer::ResetWallPlanMarks()
{
  if (!m_pSite)
    return;
  for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(m_pSite->m_mapRetainingWall))
    wall.ResetPlanMarks();
}

void CKsarPlanComposer::DrawOptionOverlay(CSkedra& dom, const CKsarOptionLayer& option, const CString& strKey,
                                          double dRatio)
{
  // Every level exactly 1.0 is drawn over the first; each is rescaled once (entities keep their
  // rescale mark), so redrawing after every level leaves the earlier ones as they are.
  const CDoubleArray& values = option.m_arrLayer;
  BOOL bFirst = TRUE;
  for (INT_PTR i = 0; i < values.GetSize(); ++i)
  {
    // The comparison is exact: of {1.0, 0.0, 2.0} only index 0 is drawn. Later levels rely on the
    // plan extent that the first drawn one stores, so the indexes must be taken in ascending order
    // with bFirst set just once.
    if (values[i] != 1.0)
      continue;
    BOOL bLast = TRUE;
    for (INT_PTR j = i + 1; j < values.GetSize(); ++j)
      if (values[j] == 1.0)
        bLast = FALSE;
    DrawLevelPlanByOption(&dom, option, strKey, static_cast<LONG>(i), bFirst, bLast);
    bFirst = FALSE;
    dom.RedrawByScale(dRatio, TRUE);
  }
}

// Call this with bFirst set before any later level of the same plan: that call stores the extent
// the others are moved by and draws the parts they share. If another composer drew the first
// level, hand its extent over with SetPlanExtent first.
CDRect CKsarPlanComposer::DrawLevelPlanByOption(CSkedra* pDom, const CKsarOptionLayer& option,
                                                const CString& strKey, LONG i, BOOL bFirst, BOOL)
{
  if (!m_pSite || !m_pOpt || !pDom || i < 0 || i >= option.m_arrLayer.GetSize())
    return CDRect();
  CKsarDrawDoubleStand& stand = *m_std.m_pDrawDoubleStand;
  CKsarDrawSoilWall& wall = *m_std.m_pDrawSoilWall;
  CSkedra dom(pDom);

  CStringArray selected = SelectedLevelKeys(*m_pSite, option);
  CString strLevel = selected.GetSize() > 0 ? selected[selected.GetSize() - 1] : CString();
  if (!strLevel.IsEmpty())
    m_std.m_PlanContext.ClearLevel(strLevel);
  const BOOL bSelected = static_cast<LONG>(option.m_arrLayer[i]) != 0;
  // The selected level of index i; a level index without a support level stops this level.
  auto levelOfIndex = [&]() -> BOOL
  {
    // This overwrites the captured strLevel, so after a successful call the drawing below works on
    // level i and no longer on the last selected level it started with.
    strLevel = m_pSite->GetSppKeyFromDan(i);
    return !strLevel.IsEmpty() && m_pSite->GetDataSppStepKey(strLevel);
  };

  stand.DrawStiffner_Plane(&dom, strKey, CString(), 1, 0);
  stand.DrawHBracing_Plane(&dom, strKey, CString(), 1);
  const CStringArray walls = WallKeys();
  const CProgressSteps wallSteps(static_cast<int>(walls.GetSize()), 0, 60);
  LONG row = 0;
  CDrawnSidePiles sidePiles;
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    stand.DrawStiffner_Plane(&dom, strLevel, CString(), 1, 0);
    if (bSelected)
    {
      // Returning here skips the merge at the end, so nothing drawn on the local canvas reaches
      // the target and m_rcPlan stays as it was.
      if (!levelOfIndex())
        return CDRect();
      // Walls and side piles once per plan: the later levels lie over the first one's.
      if (bFirst)
      {
        wall.DrawSoilWall_Plane(&dom, walls[w], strLevel, 0, CKsarDrawSoilWall::kCutNone);
        wall.DrawSidePile_Plan(&dom, walls[w], CKsarDrawSoilWall::kCutNone, &sidePiles);
      }
      wall.DrawSoilWale_Plane(&dom, walls[w], strLevel, 1, 0);
      wall.DrawGrouting_Plan(&dom, walls[w], strLevel, m_pOpt->m_bGroutingHatch);
      stand.DrawStrut_Plane_SoilWall(&dom, walls[w], strLevel, 1, 0);
      stand.DrawStrut_Plane_SoilWall_Low(&dom, walls[w], CString(), 1, 1);
      SetEnv(dom, kEnvDimension);
      row += wall.DimGrouting_Plan(&dom, walls[w], strLevel);
    }
    const int n = static_cast<int>(w + 1);
    Progress(Numbered("흙막이벽", n, " 출력완료"), wallSteps.Percent(n));
  }
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    stand.DrawStiffner_Plane(&dom, strLevel, CString(), 1, 0);
    if (bSelected)
      stand.DrawStrut_Plane_SoilWall_Low(&dom, walls[w], CString(), 1, 1);
  }
  if (bSelected)
  {
    // The level is looked up again because the wall loop may not have run: on a site without walls
    // strLevel would still name the last selected level instead of level i.
    if (!levelOfIndex())
      return CDRect();
    stand.DrawStiffner_Plane_Low(&dom, strLevel, CString(), 1, 0);
    stand.DrawHBracing_Plane_Low(&dom, strLevel, CString(), 1);
    stand.DrawDoubleStand_Plane(&dom, strLevel, 1, 0, m_pOpt->m_bDrawUBolt);
    stand.DrawVStiffner_Plane(&dom, strLevel, CString(), 1, 0);
    if (bFirst)
      stand.DrawMiddlePile_Plane(&dom, CString(), 1, 1, 1);
  }
  Progress("중간파일 출력 완료  ...", 70);

  CStringArray sorted;
  m_pSite->GetSoilGroup(-1, &sorted, TRUE);
  SetEnv(dom, kEnvDimension);
  // The chains cover all selected levels at once, so a repeat for each later level would lay the
  // same dimensions over one another.
  if (bFirst)
  {
    DrawChains(dom, sorted, selected, row);
    Progress("치수선 출력 완료  ...", 80);
  }
  RotatePlanByWall(&dom);
  dom.SetCalcExtRect();
  // Later levels move by the first level's corner, not their own, which keeps them in register. If
  // the first extent starts at (100, 50), a later level starting at (300, 80) lands at (200, 30);
  // its own corner would put it at (0, 0), out of place. The extent is measured after the turn and
  // before DrawOptionOverlay rescales, the same state for each level.
  if (bFirst)
    m_rcPlan = dom.GetExtRect();
  dom.Move(-m_rcPlan.left, -m_rcPlan.top);
  dom.SetCalcExtRect();
  const CDRect extent = dom.GetExtRect();
  *pDom << dom;
  return extent;
}

void CKsarPlanComposer::RotatePlanByWall(CSkedra* pDom)
{
  if (!m_pSite || !m_pOpt || !pDom || !m_pOpt->m_bRotatePlan)
    return;
  CStringArray keys;
  m_pSite->GetKeyRetWallByName(keys, 1);
  // An unknown reference wall is stored as -1: no rotation, as for one past the list.
  const LONG n = m_pOpt->m_nRotateWall;
  if (n < 0 || n >= keys.GetSize())
    return;
  const CKsarRetainingWall* pWall = keys[n].IsEmpty() ? nullptr : m_pSite->GetRetainingWall(keys[n]);
  if (!pWall)
    return;
  // The base selects which end of the wall is the start a: 0 takes point 1 as a and point 0 as b,
  // 1 the reverse. Any other value reads point 0 for both, giving length 0 and so no turn.
  const CVector a = pWall->GetIPUpper(m_pOpt->m_nRotateBase == 0 ? 1 : 0);
  const CVector b = pWall->GetIPUpper(m_pOpt->m_nRotateBase == 1 ? 1 : 0);
  const double dx = b.x - a.x;
  const double dy = b.y - a.y;
  const double length = std::hypot(dx, dy);
  // acos covers only 0 to pi, so a wall pointing down is mirrored into pi to 2 pi. For dx = 0, dy
  // = -5 it gives pi / 2, corrected to 3 pi / 2, and turning by the negative of that brings the
  // wall onto +x. The length test avoids dividing by zero when both ends coincide.
  double angle = length > 0.0 ? std::acos(dx / length) : 0.0;
  if (dy < 0.0)
    angle = 2.0 * std::numbers::pi - angle;
  // The wall's points are in metres and the canvas in millimetres, hence the factor on the centre.
  // The start point a stays where it is during the turn.
  pDom->Rotate(-angle, kMmPerM * a.x, kMmPerM * a.y);
}

CDRect CKsarPlanComposer::DrawNoteBox(CDRect& rc, CSkedra* pDom, const char* szText, LONG nIndex)
{
  rc = CDRect();
  const CKsarNote* pNote = nullptr;
  // A list entry that is not a CKsarNote makes the cast give null and is treated like a missing
  // note.
  if (m_pSite && !szText && nIndex >= 0 && nIndex < m_pSite->m_arrDrawingNote.GetSize())
    pNote = dynamic_cast<const CKsarNote*>(m_pSite->m_arrDrawingNote.GetAt(nIndex));
  if (!pNote || !pDom || pNote->m_sArrLine.GetSize() == 0)
    return rc;
  const CStringArray& lines = pNote->m_sArrLine;
  const int n = static_cast<int>(lines.GetSize());
  CSkedra dom(pDom);
  const double u = dom.GetScaleDim();
  // The widest line sets the box's width: a longer line than the first would cross its right side.
  double w1 = 0.0;
  for (int j = 0; j < n; ++j)
    w1 = std::max(w1, dom.GetTextWidth(lines[j]));
  {
    CGridSkedraEx grid(&dom);
    grid.SetScaleDim(u);
    SetEnv(grid, kEnvNoteTable);
    grid.SetColumnCount(2);
    // The two extra rows are blank margins above and below the text: three lines make five rows,
    // with the text in rows 1 to 3.
    grid.SetRowCount(n + 2);
    grid.SetColumnWidth(0, 20.0 * u);
    // Together the columns are 30 u wider than the widest line, which leaves room at its sides.
    grid.SetColumnWidth(1, 10.0 * u + w1);
    const double rowHeight = 2.5 * grid.GetTextHeight(1);
    for (int r = 0; r < n + 2; ++r)
      grid.SetRowHeight(r, rowHeight);
    // The margin rows get their height after the loop, which has just set them to the height of a
    // text row.
    grid.SetRowHeight(0, 5.0 * u);
    grid.SetRowHeight(n + 1, 5.0 * u);
    // Each line runs on from the first column into the second: the rows span both, so no column
    // line crosses the text.
    for (int r = 0; r < n + 2; ++r)
      grid.SetMergeCol(r, 0, 1);
    for (int j = 1; j <= n; ++j)
      grid.SetTextMatrix(j, 0, lines[j - 1], 2);
    grid.Draw(0, 1);
    dom << grid;
    grid.DrawOutLine();
    grid.DrawOutLineShade(255);
    dom << grid;
  }
  // The name tab on the box's upper-left corner.
  dom.LineTo(0.0, 0.0, 0.0, 10.0 * u);
  dom.LineTo(0.0, 10.0 * u, 30.0 * u, 10.0 * u);
  dom.LineTo(30.0 * u, 10.0 * u, 40.0 * u, 0.0);
  // The environment changes after the tab's lines are drawn, so it applies to the title text and
  // not to them.
  SetEnv(dom, kEnvNoteName);
  dom.TextOut(15.0 * u, 3.5 * u, pNote->m_strTitle);
  m_set.ChangeSeperateLayer(&dom);
  rc = MergeAtOrigin(dom, *pDom);
  return rc;
}
