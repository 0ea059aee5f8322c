// The drawing seam of the input pages: each call is logged for tests, then drawn by the drawing
// library where it has the figure.
#include "DrawingEntry.h"

#include "Catalogue/DrawKsarDBGeneral.h"
#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSoilWall.h"
#include "Sections/KsarDrawGen.h"

#include "Arrays/DPointArray.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Arrays/NumberArrays.h"
#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Root/KsarDataStd.h"
#include "VxRenderWnd.h"

namespace
{
// One log for all functions of this source, so the recorded calls stand in the order they were
// made, whichever function made them.
CSeamLog g_log;

// Draws through the catalogue-figure object of a drawing entry object for option, data and catalogue
// (site −1, flags 1, 0, 1); nothing for a null canvas.
template <class Draw>
void DrawCatalogue(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB, CSkedra* pCanvas,
                   Draw draw)
{
  if (!pCanvas)
    return;
  // The entry lives on the stack for this one call, so the draw callback must not keep it or the
  // figure objects reached through it.
  CKsarDBDrawStd entry(pOption, pData, pDB, -1, 1, 0, 1);
  draw(entry, pCanvas);
}
} // namespace

namespace drawing_entry
{
void SetTestLog(std::vector<CDrawingEntryCall>* pLog)
{
  // Applies to every drawing function below, since they all share g_log.
  g_log.Set(pLog);
}

void Draw3D(const CPelmoOptionStd* pOption, CKsarDataStd* pData, LONG nSite, CVxRenderWnd* pRenderWnd)
{
  // The site and the three numbers after it repeat the entry's arguments, the last 0 that of
  // Draw3D. Logged before the window is tested, so a call without a window is recorded too.
  g_log.Add("Draw3D", {static_cast<double>(nSite), 1, 0, 1, 0});
  if (!pRenderWnd)
    return;
  // Into the window's preview manager: the model manager holds the project's members.
  CKsarDBDrawStd entry(pOption, pData, nSite, 1, 0, 1);
  // The window and its manager have to be set before Draw3D runs, as it takes no window of its
  // own.
  entry.m_pRenderWnd = pRenderWnd;
  entry.m_pManage = pRenderWnd->GetPreviewManage();
  entry.Draw3D(0);
}

void DrawCatalogueSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                          CSkedra* pCanvas, int nKind, LONG nRow)
{
  // A kind outside 0 to 4 is logged as well, although it draws nothing. The last four numbers
  // repeat the site and flags that DrawCatalogue gives the entry.
  g_log.Add("DrawCatalogueSection", {static_cast<double>(nKind), static_cast<double>(nRow), -1, 1, 0, 1});
  if (nKind < 0 || nKind > 4)
    return;
  // One kind number covers three figures: 0 and 1 are the H tables 0 and 1, 2 and 3 the L tables 0
  // and 1, and 4 the C table. Kind 3 thus draws row nRow of L table 1.
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                {
                  // Each figure draws on its own child of the canvas and merges it back.
                  if (nKind <= 1)
                    entry.m_pDrawDBGeneral->DrawDataBaseHSteel(pDom, nKind, nRow, "", -1, 1);
                  else if (nKind <= 3)
                    entry.m_pDrawDBGeneral->DrawDataBaseLSteel(pDom, nKind - 2, nRow, "", -1);
                  else
                    entry.m_pDrawDBGeneral->DrawDataBaseCSteel(pDom, nRow, "", -1);
                });
}

void DrawDataBaseHSteel(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nTable, LONG nRow)
{
  // The same figure as kinds 0 and 1 of DrawCatalogueSection, but with 0 instead of 1 as its last
  // argument, and with the table number passed on unchecked.
  g_log.Add("DrawDataBaseHSteel", {static_cast<double>(nTable), static_cast<double>(nRow), -1, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBGeneral->DrawDataBaseHSteel(pDom, nTable, nRow, "", -1, 0); });
}

void DrawSteelShape(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                    CSkedra* pCanvas, int nShapeKind, double H, double B, double t1, double t2, double r1,
                    double r2)
{
  // All six dimensions are logged before the zero test, including r2, which the H figure does not
  // receive.
  g_log.Add("DrawSteelShape", {static_cast<double>(nShapeKind), H, B, t1, t2, r1, r2});
  // An angle has a single thickness, so kinds 3 and 4 may leave t2 at 0: H 100, B 100, t1 10, t2 0
  // is drawn as an angle, while kind 5 with the same numbers draws nothing.
  const BOOL bAngle = nShapeKind == 3 || nShapeKind == 4;
  if (H == 0.0 || B == 0.0 || t1 == 0.0 || (!bAngle && t2 == 0.0))
    return;
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                {
                  CDrawKsarDBGeneral& general = *entry.m_pDrawDBGeneral;
                  if (nShapeKind == 2)
                    general.DrawISteel(pDom, H, B, t1, t2, r1, r2);
                  else if (bAngle)
                    general.DrawLSteel(pDom, H, B, t1, r1, r2);
                  else if (nShapeKind == 5)
                    general.DrawCSteel(pDom, H, B, t1, t2, r1, r2);
                  else
                    general.DrawHSteel(pDom, H, B, t1, t2, r1, 0);
                });
}

void DrawDataBaseISteel(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nRow)
{
  // There is one table here, so the row alone selects the section; the -1 is the figure's last
  // argument.
  g_log.Add("DrawDataBaseISteel", {static_cast<double>(nRow), -1});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBGeneral->DrawDataBaseISteel(pDom, nRow, "", -1); });
}

void DrawDataBaseLSteel(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nTable, LONG nRow)
{
  // Table before row, as in DrawDataBaseHSteel. Tables 0 and 1 are what kinds 2 and 3 of
  // DrawCatalogueSection reach.
  g_log.Add("DrawDataBaseLSteel", {static_cast<double>(nTable), static_cast<double>(nRow), -1});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBGeneral->DrawDataBaseLSteel(pDom, nTable, nRow, "", -1); });
}

void DrawDataBaseCSteel(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nRow)
{
  // Draws what kind 4 of DrawCatalogueSection draws, but is logged under its own name with fewer
  // numbers.
  g_log.Add("DrawDataBaseCSteel", {static_cast<double>(nRow), -1});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBGeneral->DrawDataBaseCSteel(pDom, nRow, "", -1); });
}

void DrawSheetPile(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB, CSkedra* pCanvas,
                   LONG nRow)
{
  // Taken from the general catalogue figures like the rolled sections; the variant with start, end
  // and direction below comes from the data figures instead.
  g_log.Add("DrawSheetPile", {static_cast<double>(nRow), -1});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBGeneral->DrawSheetPile(pDom, nRow, "", -1); });
}

void DrawDataBaseOSteel(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nRow, LONG nTable)
{
  // The row comes first and the table last, the reverse of the H and L functions. Both are LONG,
  // so the compiler does not notice a swap.
  g_log.Add("DrawDataBaseOSteel", {static_cast<double>(nRow), 1.0, static_cast<double>(nTable)});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBGeneral->DrawDataBaseOSteel(pDom, nRow, 1.0, nTable); });
}

void DrawSheetPileAnthorType(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                             CSkedra* pCanvas, LONG nBoxType, LONG nRow, const CDPoint& start,
                             const CDPoint& end, const CDPoint& dir)
{
  // Each point is logged as its x and y, which puts start, end and dir at the third to eighth of
  // the ten numbers; the closing zeros are the figure's fixed arguments.
  g_log.Add("DrawSheetPileAnthorType", {static_cast<double>(nBoxType), static_cast<double>(nRow), start.x,
                                        start.y, end.x, end.y, dir.x, dir.y, 0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom) {
                  entry.m_pDrawDBData->DrawSheetPileAnthorType(pDom, nBoxType, nRow, start, end, dir, 0, 0);
                });
}

void DrawSoilWallPlan(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                      CSkedra* pCanvas, LONG nKind, LONG nIndex, const CDPoint& start, const CDPoint& end,
                      const CDPoint& dir, int bDetail, double dScale, int nOpt1, LONG nOpt2, int nOpt3,
                      int nOpt4, int nOpt5, LONG nMember)
{
  // Sixteen numbers in the order of the call. The empty point array handed to the figure after dir
  // has no entry, so the log goes from dir.y straight to bDetail.
  g_log.Add("DrawSoilWallPlan",
            {static_cast<double>(nKind), static_cast<double>(nIndex), start.x, start.y, end.x, end.y, dir.x,
             dir.y, static_cast<double>(bDetail), dScale, static_cast<double>(nOpt1),
             static_cast<double>(nOpt2), static_cast<double>(nOpt3), static_cast<double>(nOpt4),
             static_cast<double>(nOpt5), static_cast<double>(nMember)});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                {
                  entry.m_pDrawDBData->DrawSoilWallPlan(pDom, nKind, nIndex, start, end, dir, CDPointArray(),
                                                        bDetail, dScale, nOpt1, nOpt2, nOpt3, nOpt4, nOpt5,
                                                        nMember);
                });
}

void DrawSangseSoilWallSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                               CSkedra* pCanvas, LONG nIndex, const CDPoint& at)
{
  // Index and position come from the caller, the rest is fixed. The constants stand both here and
  // in the call below and must be changed together, or the log no longer tells what was drawn.
  g_log.Add("DrawSangseSoilWallSection", {static_cast<double>(nIndex), 0, at.x, at.y, 1.0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseSoilWallSection(pDom, nIndex, 0, at, 1.0, 0); });
}

void DrawExcelSoilWall(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                       CSkedra* pCanvas, LONG nIndex, double dScale)
{
  // Only the row and the scale vary; the four zeros repeat the figure's remaining arguments.
  g_log.Add("DrawExcelSoilWall", {static_cast<double>(nIndex), dScale, 0, 0, 0, 0.0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawExcelSoilWall(pDom, nIndex, dScale, 0, 0, 0, 0.0); });
}

void DrawSanseBogeoli(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                      CSkedra* pCanvas, LONG nBracket, double dScale, int bKeepScale)
{
  // Nothing is fixed here: bracket, scale and the keep-scale flag all go through as the caller
  // gave them.
  g_log.Add("DrawSanseBogeoli", {static_cast<double>(nBracket), dScale, static_cast<double>(bKeepScale)});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSanseBogeoli(pDom, nBracket, dScale, bKeepScale); });
}

void DrawPlan_Strut(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                    CSkedra* pCanvas, const CDPointArray& points, const CDPoint& start, double dAngle,
                    LONG nStrut, LONG nMidPile, LONG nJackEnd, int bSimplified, int nUnused1,
                    const CDPoint& end, int bWall, int nUnused2)
{
  // The points come first as x, y pairs and no count is logged. Twelve numbers always follow, so a
  // reader finds the number of points from the total: 18 numbers mean (18 - 12) / 2 = 3 points,
  // with start.x at index 6.
  std::vector<double> numbers;
  for (INT_PTR i = 0; i < points.GetSize(); ++i)
    numbers.insert(numbers.end(), {points[i].x, points[i].y});
  numbers.insert(numbers.end(), {start.x, start.y, dAngle, static_cast<double>(nStrut),
                                 static_cast<double>(nMidPile), static_cast<double>(nJackEnd),
                                 static_cast<double>(bSimplified), static_cast<double>(nUnused1), end.x,
                                 end.y, static_cast<double>(bWall), static_cast<double>(nUnused2)});
  // The vector is moved into the log and must not be read after this; the drawing below works from
  // the original arguments.
  g_log.Add("DrawPlan_Strut", std::move(numbers));
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                {
                  // The two nUnused values are passed on and logged like the rest, so both
                  // argument lists keep the same order.
                  entry.m_pDrawDBData->DrawPlan_Strut(pDom, points, start, dAngle, nStrut, nMidPile, nJackEnd,
                                                      bSimplified, nUnused1, end, bWall, nUnused2);
                });
}

CDRect DrawSangseStrutMaking(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                             CSkedra* pCanvas, LONG nStrut, LONG nIndex2, LONG nFigure, double dScale,
                             int bKeepScale)
{
  g_log.Add("DrawSangseStrutMaking", {static_cast<double>(nStrut), static_cast<double>(nIndex2),
                                      static_cast<double>(nFigure), dScale, static_cast<double>(bKeepScale)});
  // Stays as constructed when there is no canvas, because the callback that fills it is then never
  // run.
  CDRect rect;
  // The callback runs before DrawCatalogue returns, so it can write to the local rect by
  // reference.
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { rect = entry.m_pDrawDBData->DrawSangseStrutMaking(pDom, nStrut, nIndex2, nFigure, dScale, bKeepScale); });
  return rect;
}

CDRect DrawSangsePropBeamReinforce_Plan(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                                        CSkedra* pCanvas, LONG nStrut, LONG nPlanIndex, LONG nIndex3,
                                        double dScale)
{
  // The same pattern as DrawSangseStrutMaking, without a keep-scale flag: log, draw, hand back the
  // rectangle of the figure.
  g_log.Add("DrawSangsePropBeamReinforce_Plan", {static_cast<double>(nStrut), static_cast<double>(nPlanIndex),
                                                 static_cast<double>(nIndex3), dScale});
  // Without a canvas this default rectangle is what the caller receives.
  CDRect rect;
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                {
                  rect = entry.m_pDrawDBData->DrawSangsePropBeamReinforce_Plan(pDom, nStrut, nPlanIndex, nIndex3,
                                                                               dScale);
                });
  return rect;
}

namespace
{
// Shared body of the single and double wale functions below. The name is passed in so that each is
// logged as itself; bDouble only chooses the figure and is not logged.
CDRect DrawJackConnect(const char* pszName, bool bDouble, const CPelmoOptionStd* pOption, CKsarDataStd* pData,
                       CKsarDBDataStd* pDB, CSkedra* pCanvas, LONG nStrut, LONG nView, CDPoint& centre,
                       double dScale, int bCompact, int bShort, int bInset)
{
  // The centre has no entry here, so a test cannot read it from the log.
  g_log.Add(pszName, {static_cast<double>(nStrut), static_cast<double>(nView), dScale,
                      static_cast<double>(bCompact), static_cast<double>(bShort), static_cast<double>(bInset)});
  CDRect rect;
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                {
                  // The centre goes to the figure as the caller's own variable by non-const
                  // reference, so a change made there reaches the caller.
                  CKsarDrawDBData& figures = *entry.m_pDrawDBData;
                  rect = bDouble ? figures.DrawSangseJackConnectDoubleWale(pDom, nStrut, nView, centre, dScale,
                                                                            bCompact, bShort, bInset, nullptr)
                                 : figures.DrawSangseJackConnectSingleWale(pDom, nStrut, nView, centre, dScale,
                                                                            bCompact, bShort, bInset, nullptr);
                });
  return rect;
}
} // namespace

CDRect DrawSangseJackConnectSingleWale(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                                       CSkedra* pCanvas, LONG nStrut, LONG nView, CDPoint& centre, double dScale,
                                       int bCompact, int bShort, int bInset)
{
  // The name and the false belong together: the name is what the log shows, the flag is what gets
  // drawn.
  return DrawJackConnect("DrawSangseJackConnectSingleWale", false, pOption, pData, pDB, pCanvas, nStrut, nView,
                         centre, dScale, bCompact, bShort, bInset);
}

CDRect DrawSangseJackConnectDoubleWale(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                                       CSkedra* pCanvas, LONG nStrut, LONG nView, CDPoint& centre, double dScale,
                                       int bCompact, int bShort, int bInset)
{
  // Differs from the single wale only in the name and the flag, so a change to the drawing or the
  // log belongs in DrawJackConnect.
  return DrawJackConnect("DrawSangseJackConnectDoubleWale", true, pOption, pData, pDB, pCanvas, nStrut, nView,
                         centre, dScale, bCompact, bShort, bInset);
}

void DrawBolt(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB, CSkedra* pCanvas)
{
  // A fixed sample figure, the caller choosing nothing about its shape. The twelve numbers are the
  // call's arguments with every point written as x, y: (0,0), 0, (100,0), (-100,0), (0,1), then
  // 20, 0 and 1.
  g_log.Add("DrawBolt", {0, 0, 0, 100, 0, -100, 0, 0, 1, 20.0, 0.0, 1.0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                {
                  entry.m_pDrawDBData->DrawBolt(pDom, CDPoint(0.0, 0.0), 0, CDPoint(100.0, 0.0),
                                                CDPoint(-100.0, 0.0), CDPoint(0.0, 1.0), 20.0, 0.0, 1.0);
                });
}

void DrawAnchorSide(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                    CSkedra* pCanvas, double x, double y, LONG nAnchor, double dBond, double dFree,
                    double dExtra)
{
  // The six values of the caller come first, then nine fixed ones. The null pointer that ends the
  // call has no number in the log.
  g_log.Add("DrawAnchorSide",
            {x, y, static_cast<double>(nAnchor), dBond, dFree, dExtra, 1, 1, 800.0, 1, 300.0, 0, 0, 0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                {
                  // x and y are joined into one point only here; the log keeps them apart.
                  entry.m_pDrawDBData->DrawAnchorSide(pDom, CDPoint(x, y), nAnchor, dBond, dFree, dExtra, 1,
                                                      1, 800.0, 1, 300.0, 0, 0, 0, 0, nullptr);
                });
}

void DrawSangseAnchorNaeha(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                           CSkedra* pCanvas)
{
  // The figure takes the canvas alone, so the entry is a name with no numbers.
  g_log.Add("DrawSangseAnchorNaeha", {});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseAnchorNaeha(pDom); });
}

void DrawSangseAnchorSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                             CSkedra* pCanvas, double dScale)
{
  // Only the scale is the caller's; the two zeros are the figure's last arguments.
  g_log.Add("DrawSangseAnchorSection", {dScale, 0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseAnchorSection(pDom, dScale, 0, 0); });
}

void DrawSangseAnchorPlate(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                           CSkedra* pCanvas, LONG nWaleType, LONG nAnchor)
{
  // Wale type before anchor, both LONG and therefore easy to swap unnoticed. The 1.5 is a fixed
  // argument of the figure, so callers cannot set it.
  g_log.Add("DrawSangseAnchorPlate", {static_cast<double>(nWaleType), static_cast<double>(nAnchor), 1.5, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseAnchorPlate(pDom, nWaleType, nAnchor, 1.5, 0); });
}

void DrawTieFront(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB, CSkedra* pCanvas,
                  double x, double y, LONG nTie)
{
  // The 3, 3 and 5000.0 are the same as in DrawTiePlanSangse; changing them in one function only
  // would make the two tie figures differ.
  g_log.Add("DrawTieFront", {x, y, static_cast<double>(nTie), 3, 3, 5000.0, 0, 1, 1.0, 0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom) {
                  entry.m_pDrawDBData->DrawTieFront(pDom, CDPoint(x, y), nTie, 3, 3, 5000.0, 0, 1, 1.0, 0, 0);
                });
}

void DrawTiePlanSangse(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                       CSkedra* pCanvas, double x, double y, LONG nTie)
{
  // Shares its first six numbers with DrawTieFront, but only 1.0 and 0 follow, as this figure
  // takes fewer arguments.
  g_log.Add("DrawTiePlanSangse", {x, y, static_cast<double>(nTie), 3, 3, 5000.0, 1.0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawTiePlanSangse(pDom, CDPoint(x, y), nTie, 3, 3, 5000.0, 1.0, 0); });
}

void DrawSangseRockBolt(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                        CSkedra* pCanvas, LONG nRockBolt)
{
  // The rock bolt is the only choice of the caller; the other four numbers are fixed here and
  // repeated in the call.
  g_log.Add("DrawSangseRockBolt", {static_cast<double>(nRockBolt), 27, 0, 1.0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseRockBolt(pDom, nRockBolt, 27, 0, 1.0, 0); });
}

void DrawSoilNailFront(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                       CSkedra* pCanvas, LONG nNail, double x, double y, double dAngle, double dLength)
{
  // The nail comes before the position, unlike the tie figures, where x and y lead. Angle and
  // length are passed on without conversion.
  g_log.Add("DrawSoilNailFront", {static_cast<double>(nNail), x, y, dAngle, dLength, 0, 1, 1, 0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom) {
                  entry.m_pDrawDBData->DrawSoilNailFront(pDom, nNail, CDPoint(x, y), dAngle, dLength, 0, 1, 1,
                                                         0, 0);
                });
}

void DrawSangseSocket(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                      CSkedra* pCanvas)
{
  // Nothing but the canvas varies between calls, so the logged numbers are the same each time.
  g_log.Add("DrawSangseSocket", {1.0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseSocket(pDom, 1.0, 0); });
}

void DrawSangseRakerSigong(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                           CSkedra* pCanvas, LONG nRaker, LONG nBase, LONG nStep)
{
  // The 26 is a fixed entry at the place where the figure gets its section id. The id actually
  // drawn is looked up below, so the log does not change with the order of the section database.
  g_log.Add("DrawSangseRakerSigong", {static_cast<double>(nRaker), static_cast<double>(nBase), 26,
                                      static_cast<double>(nStep), 1.0, 0});
  // The wall and wale of the panels is H-300x300x10x15, found by its name: row ids follow the order
  // of the section database's file.
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                {
                  // The lookup goes through the entry and so happens inside the callback; without
                  // a canvas no section is searched. The row's id is passed on, not its position.
                  const LONG nSection = entry.DetailSectionByName(0, "H-300x300x10x15").m_nID;
                  entry.m_pDrawDBData->DrawSangseRakerSigong(pDom, nRaker, nBase, nSection, nStep, 1.0, 0);
                });
}

void DrawSangseRakerDetail(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                           CSkedra* pCanvas, LONG nRaker, LONG nBase, LONG nDetail)
{
  // The same layout as DrawSangseRakerSigong, again with a fixed 26 for the section, but with a
  // scale of 2.0 instead of 1.0.
  g_log.Add("DrawSangseRakerDetail", {static_cast<double>(nRaker), static_cast<double>(nBase), 26,
                                      static_cast<double>(nDetail), 2.0, 0});
  // The wall and wale section is H-300x300x10x15, found by its name as the sequence panels find it.
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                {
                  // The name has to stay equal to that in DrawSangseRakerSigong, or the details
                  // would show another section than the sequence.
                  const LONG nSection = entry.DetailSectionByName(0, "H-300x300x10x15").m_nID;
                  entry.m_pDrawDBData->DrawSangseRakerDetail(pDom, nRaker, nBase, nSection, nDetail, 2.0, 0);
                });
}

void DrawSangseHwataConnect(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nHwata, int bDouble, LONG nView)
{
  // The member, the double flag and the view vary; 1.0 and 0 are fixed. The flag sits between two
  // LONG values, so the order needs care.
  g_log.Add("DrawSangseHwataConnect",
            {static_cast<double>(nHwata), static_cast<double>(bDouble), static_cast<double>(nView), 1.0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseHwataConnect(pDom, nHwata, bDouble, nView, 1.0, 0); });
}

void DrawBMTableHwata_Input(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nHwata, int bDouble)
{
  // Takes the same member and double flag as DrawSangseHwataConnect, but neither a view nor fixed
  // numbers.
  g_log.Add("DrawBMTableHwata_Input", {static_cast<double>(nHwata), static_cast<double>(bDouble)});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawBMTableHwata_Input(pDom, nHwata, bDouble); });
}

void DrawBMTableRaker_Input(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nIndex, LONG nKind)
{
  // Index first and kind second, the other way round from the joint functions that follow.
  g_log.Add("DrawBMTableRaker_Input", {static_cast<double>(nIndex), static_cast<double>(nKind)});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawBMTableRaker_Input(pDom, nIndex, nKind); });
}

void DrawSangseJointBeamSide(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB, CSkedra* pCanvas,
                             LONG nJointKind, LONG nIndex)
{
  // Four joint functions, this one and the next three, share one pattern: kind, index, then a
  // fixed 1.0 and 0. They differ in the figure they call and the name they log.
  g_log.Add("DrawSangseJointBeamSide", {static_cast<double>(nJointKind), static_cast<double>(nIndex), 1.0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseJointBeamSide(pDom, nJointKind, nIndex, 1.0, 0); });
}

void DrawSangseJointBeamFront(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB, CSkedra* pCanvas,
                             LONG nJointKind, LONG nIndex)
{
  // Logs the same numbers as the side view, so only the name tells the two apart.
  g_log.Add("DrawSangseJointBeamFront", {static_cast<double>(nJointKind), static_cast<double>(nIndex), 1.0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseJointBeamFront(pDom, nJointKind, nIndex, 1.0, 0); });
}

void DrawSangseJointSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nJointKind, LONG nIndex)
{
  // Kind and index go on unchecked, as in the side and front views.
  g_log.Add("DrawSangseJointSection", {static_cast<double>(nJointKind), static_cast<double>(nIndex), 1.0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseJointSection(pDom, nJointKind, nIndex, 1.0, 0); });
}

void DrawSangseJoint3D(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                       CSkedra* pCanvas, LONG nJointKind, LONG nIndex)
{
  // In spite of its name this draws on the flat canvas like its neighbours and needs no render
  // window, unlike Draw3D.
  g_log.Add("DrawSangseJoint3D", {static_cast<double>(nJointKind), static_cast<double>(nIndex), 1.0, 0});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseJoint3D(pDom, nJointKind, nIndex, 1.0, 0); });
}

void DrawSangseMidPileWater(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nMidPile, LONG nView, double dScale, LONG nFlag,
                            LONG nKind)
{
  // Every number is logged as a double, while the figure takes the flag as an int; hence the two
  // different casts of nFlag.
  g_log.Add("DrawSangseMidPileWater", {static_cast<double>(nMidPile), static_cast<double>(nView), dScale,
                                       static_cast<double>(nFlag), static_cast<double>(nKind)});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                {
                  entry.m_pDrawDBData->DrawSangseMidPileWater(pDom, nMidPile, nView, dScale,
                                                              static_cast<int>(nFlag), nKind);
                });
}

void DrawSangseBearingBeamSide(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                               CSkedra* pCanvas, LONG nSide)
{
  // Text goes into a separate list of the log. The numbers therefore run 0, 0, side, although in
  // the call the string stands between the two zeros.
  g_log.Add("DrawSangseBearingBeamSide", {0, 0, static_cast<double>(nSide), 1.0, 1}, {CString()});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseBearingBeamSide(pDom, 0, CString(), 0, nSide, 1.0, 1); });
}

void DrawSangseBearingBeamFront(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                                CSkedra* pCanvas, LONG nSide)
{
  // Numbers and text are laid out as for the side view, so the same nSide gives entries that
  // differ only in the name.
  g_log.Add("DrawSangseBearingBeamFront", {0, 0, static_cast<double>(nSide), 1.0, 1}, {CString()});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseBearingBeamFront(pDom, 0, CString(), 0, nSide, 1.0, 1); });
}

void DrawSangseJuhyungBracing(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                              CSkedra* pCanvas)
{
  // Keeps the layout of the two bearing beam functions with a fixed 0 in the place of the side, so
  // there is nothing for a caller to choose.
  g_log.Add("DrawSangseJuhyungBracing", {0, 0, 0, 1.0, 1}, {CString()});
  DrawCatalogue(pOption, pData, pDB, pCanvas,
                [&](CKsarDBDrawStd& entry, CSkedra* pDom)
                { entry.m_pDrawDBData->DrawSangseJuhyungBracing(pDom, 0, CString(), 0, 0, 1.0, 1); });
}

void DrawSangsePieceBracket(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                            CSkedra* pCanvas, LONG nColumnSectionId, LONG nBracket, LONG nView)
{
  // The first number is the id of the column's section, not a row position; bracket and view
  // follow, then the fixed 1.0 and 0.
  g_log.Add("DrawSangsePieceBracket", {static_cast<double>(nColumnSectionId), static_cast<double>(nBracket),
                                       static_cast<double>(nView), 1.0, 0});
  DrawCatalogue(
      pOption, pData, pDB, pCanvas,
      [&](CKsarDBDrawStd& entry, CSkedra* pDom)
      { entry.m_pDrawDBData->DrawSangsePieceBracket(pDom, nColumnSectionId, nBracket, nView, 1.0, 0); });
}

void DrawTogongSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CKsarDBDataStd* pDB,
                       CSkedra* pCanvas, LONG nSite, const CString& strKey, LONG nNoQuantity)
{
  // The key is logged as text beside the numbers. This happens before the lookups, so a call with
  // an unknown site or key is still recorded.
  g_log.Add("DrawTogongSection", {static_cast<double>(nSite), static_cast<double>(nNoQuantity), 1.0},
            {strKey});
  // Each lookup passes a null on, so missing data, a missing site and an unknown key all end at
  // the one test below.
  CKsarObj* pSite = pData ? pData->GetTempObj(nSite) : nullptr;
  CKsarTogongDanmyun* pSection = pSite ? pSite->GetTogong(strKey) : nullptr;
  if (!pCanvas || !pSection)
    return;
  // Built here rather than by DrawCatalogue, because this figure needs the real site instead of
  // -1. A catalogue given by the caller wins, else the project's own is used; pData is set here,
  // since the section was found through it.
  CKsarDBDrawStd entry(pOption, pData, pDB ? pDB : pData->m_pDBDataStd, nSite, 1, 0, 1);
  CKsarDrawGen& gen = *entry.m_pDrawGen;
  // The ground area is drawn first and the section after it, followed by the dimensions.
  gen.DrawTogongSection_GroundInfoArea(pCanvas, pSection, 1.0);
  gen.DrawTogongSection(pCanvas, nSite, strKey, nNoQuantity != 0);
  gen.DimTogongSection(pCanvas, nSite, strKey, 1.0);
  // The extent is computed once section and dimensions are on the canvas, because the borings are
  // placed from it: an extent from 0 to 20000 puts them at -3000 and 23000. Computed earlier, it
  // would miss the dimensions.
  pCanvas->SetCalcExtRect();
  const CDRect r = pCanvas->GetExtRect();
  gen.DrawTogongSection_Boring(pCanvas, nSite, strKey, r.left - 3000.0, r.right + 3000.0, 1.0);
}

void DrawAnalysisCrossSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CSkedra* pCanvas,
                              LONG nSite, LONG nSection, int bRock,
                              const std::map<CString, CAnalysedWall>& analysedWalls)
{
  // The map of analysed walls has no trace in the log; only the site, the section and the rock
  // flag do.
  g_log.Add("DrawAnalysisCrossSection",
            {static_cast<double>(nSite), static_cast<double>(nSection), static_cast<double>(bRock)});
  if (!pCanvas)
    return;
  CKsarDBDrawStd entry(pOption, pData, nSite, 1, 0, 1);
  entry.m_pPelmoOptionStd->SetEnvType(pCanvas, 40, 0, -1);
  CKsarDrawGen& gen = *entry.m_pDrawGen;
  // Handed over before DrawCrossSection, which takes no walls itself and could not be given them
  // afterwards.
  gen.SetAnalysedWalls(analysedWalls);
  gen.DrawCrossSection(pCanvas, nSite, nSection);
  gen.DimCrossSection(pCanvas, nSite, nSection);
  // Taken after the dimensions and before the borings. Both calls below use this one rectangle, so
  // the borings do not widen the range of the rock.
  pCanvas->SetCalcExtRect();
  const CDRect r = pCanvas->GetExtRect();
  // With rock the borings move 2000 further out on the right. For an extent from 0 to 10000 they
  // stand at -1500 and 15000 and the rock reaches from -1500 to 13000; without rock they stand at
  // -1500 and 13000.
  gen.DrawCrossSection_Boring(pCanvas, nSite, nSection, r.left - 1500.0, r.right + (bRock ? 5000.0 : 3000.0));
  if (bRock)
    gen.DrawCrossSection_Rock(pCanvas, nSite, nSection, r.left - 1500.0, r.right + 3000.0);
}

void DrawAnalysisLocationPlan(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CSkedra* pCanvas,
                              LONG nSite, LONG nSection)
{
  g_log.Add("DrawAnalysisLocationPlan", {static_cast<double>(nSite), static_cast<double>(nSection)});
  // The site is needed here directly, for its level and its walls, so a missing one ends the call
  // as a missing canvas does.
  const CKsarObj* pSite = pData ? pData->GetTempObj(nSite) : nullptr;
  if (!pCanvas || !pSite)
    return;
  CKsarDBDrawStd entry(pOption, pData, nSite, 1, 0, 1);
  entry.m_pPelmoOptionStd->SetEnvType(pCanvas, 40, 0, -1);
  const CKsarSppStep* pLevel = pSite->GetDataSppStep(0);
  // The key of the first support level is used for every wall; a site without levels passes an
  // empty key on.
  const CString strLevel = pLevel ? pSite->GetKeyDataSppStep(pLevel) : CString();
  CStringArray walls;
  pSite->GetArrKeyRetWall(walls);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    // Tests the size of the whole list, so all walls get the same treatment: 30 walls are drawn in
    // full with their wales, 31 are all drawn simplified and without wales.
    if (walls.GetSize() > 30)
    {
      entry.m_pDrawSoilWall->DrawSoilWall_Plane_Simple(pCanvas, walls[i], strLevel);
      continue;
    }
    entry.m_pDrawSoilWall->DrawSoilWall_Plane(pCanvas, walls[i], strLevel, 0, 0);
    entry.m_pPelmoOptionStd->SetEnvType(pCanvas, 58, 0, -1);
    entry.m_pDrawSoilWall->DrawSoilWale_Plane(pCanvas, walls[i], strLevel, 0, 1);
  }
  // Drawn once for the whole site, after the loop over the walls, and followed by the mark of the
  // chosen section.
  entry.m_pDrawDoubleStand->DrawMiddlePile_Plane(pCanvas, CString(), 1, 1, 1);
  entry.m_pDrawGen->DrawMakingPlanDanmyeon(pCanvas, nSection);
}

void DrawBackAnalysisSection(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CSkedra* pCanvas,
                             LONG nSite, LONG nAna, LONG nStep, LONG nOrder)
{
  // Site, analysis, step and order are logged as they are passed on; all four are LONG, so only
  // their position tells them apart.
  g_log.Add("DrawBackAnalysisSection", {static_cast<double>(nSite), static_cast<double>(nAna),
                                        static_cast<double>(nStep), static_cast<double>(nOrder)});
  if (!pCanvas)
    return;
  // No catalogue is passed here, so this entry is built from the option, the data and the site
  // alone.
  CKsarDBDrawStd entry(pOption, pData, nSite, 1, 0, 1);
  entry.m_pDrawGen->DrawBackAnalysisSection(pCanvas, nSite, nAna, nStep, nOrder);
}

void DrawBackAnalysisPreView(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CSkedra* pCanvas,
                             LONG nSite, LONG nAna, const CDoubleArray& installed,
                             const CDoubleArray& removed)
{
  // Each list is logged behind its length, so that the two can be told apart. Site 0, nAna 2,
  // installed {1.5, 3} and removed {4} become 0, 2, 2, 1.5, 3, 1, 4.
  std::vector<double> numbers = {static_cast<double>(nSite), static_cast<double>(nAna),
                                 static_cast<double>(installed.GetSize())};
  for (INT_PTR i = 0; i < installed.GetSize(); ++i)
    numbers.push_back(installed[i]);
  numbers.push_back(static_cast<double>(removed.GetSize()));
  for (INT_PTR i = 0; i < removed.GetSize(); ++i)
    numbers.push_back(removed[i]);
  // The vector is given away here; the figure gets the two arrays themselves.
  g_log.Add("DrawBackAnalysisPreView", std::move(numbers));
  if (!pCanvas)
    return;
  CKsarDBDrawStd entry(pOption, pData, nSite, 1, 0, 1);
  entry.m_pDrawGen->DrawBackAnalysisPreView(pCanvas, nSite, nAna, installed, removed);
}

void DrawCrossSectionBoring(const CPelmoOptionStd* pOption, CKsarDataStd* pData, CSkedra* pCanvas, LONG nSite,
                            LONG nSection, double dLeft, double dRight)
{
  // The caller sets both limits. DrawAnalysisCrossSection draws the same borings but derives the
  // limits from the extent of what it has drawn.
  g_log.Add("DrawCrossSectionBoring",
            {static_cast<double>(nSite), static_cast<double>(nSection), dLeft, dRight});
  if (!pCanvas)
    return;
  CKsarDBDrawStd entry(pOption, pData, nSite, 1, 0, 1);
  entry.m_pDrawGen->DrawCrossSection_Boring(pCanvas, nSite, nSection, dLeft, dRight);
}
} // namespace drawing_entry
