// The figures of the quantity workbook, drawn on the UI thread through a drawing entry object of
// the site: the temporary-works plan and developed elevation, the deck plans, the earthwork
// sections, and the two figure pages that no output calls. Every text scale goes to the entry
// object's own option snapshot.
#include "Site/KsarOutBMObj.h"

#include "Workbook/BMWorkbookJob.h"

#include "Root/KsarOutBMStd.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"

#include "Base/QnBaseBMStd.h"

#include "Entry/KsarDBDrawStd.h"
#include "Plan/KsarDrawDoubleStand.h"
#include "Plan/KsarDrawSingleStand.h"
#include "Plan/KsarDrawSoilWall.h"
#include "Sections/KsarDrawGen.h"

#include "PelmoOptionStd.h"
#include "ScaleTextGuard.h"
#include "Skedra/Skedra.h"

#include "Control/XLControl.h"

#include <cmath>
#include <optional>

namespace
{
constexpr double kFigureScale = 100.0;
constexpr double kFrameGap = 400.0;
constexpr LONG kMaxElevationWalls = 20;
constexpr LONG kEarthworkFirstRow = 54;
constexpr LONG kPageRows = 50;

std::shared_ptr<CSkedra> NewCanvas()
{
  auto pCanvas = std::make_shared<CSkedra>();
  pCanvas->SetCWnd(nullptr);
  pCanvas->SetScaleDim(kFigureScale);
  return pCanvas;
}

// The figure framed, with its place on the sheet; none for a canvas that holds nothing.
void AddFigure(std::vector<CBMFigure>& figures, const std::shared_ptr<CSkedra>& pCanvas, LONG nRow,
               LONG nRows, const CString& strTitle)
{
  if (pCanvas->GetObjCount() == 0)
    return;
  CKsarOutBMObj::OutLineSkedra(pCanvas.get());
  figures.push_back({pCanvas, nRow, nRows, strTitle});
}

// A usable font scale of the options (percent as a factor), else 1.
double FontScale(double dScale)
{
  return std::isfinite(dScale) && dScale > 0.0 ? dScale : 1.0;
}

CString Bracketed(const CString& strName)
{
  CString s;
  s.Format("[ %s ]", strName.GetString());
  return s;
}

// The walls with a record among the sorted wall keys, and the key of the first support level.
struct CPlanScope
{
  CStringArray walls;
  CString strLevel;
};

CPlanScope GetPlanScope(const CKsarObj& site, const CStringArray& sorted)
{
  CPlanScope scope;
  for (INT_PTR i = 0; i < sorted.GetSize(); ++i)
    if (site.GetRetainingWall(sorted[i]))
      scope.walls.Add(sorted[i]);
  scope.strLevel = site.GetKeyDataSppStep(LONG{0});
  return scope;
}

// The walls and wales of the level and, with bMembers, what stands on each wall: its single
// stands, struts and tie cables.
void DrawPlanWalls(CKsarDBDrawStd& entry, CSkedra& canvas, const CPlanScope& scope, bool bMembers)
{
  for (INT_PTR i = 0; i < scope.walls.GetSize(); ++i)
  {
    const CString& w = scope.walls[i];
    entry.m_pDrawSoilWall->DrawSoilWall_Plane(&canvas, w, scope.strLevel, 1, 0);
    entry.m_pDrawSoilWall->DrawSoilWale_Plane(&canvas, w, scope.strLevel, 1, 0);
    if (!bMembers)
      continue;
    entry.m_pDrawSingleStand->DrawSingleStand_Plane(&canvas, w, scope.strLevel, 0);
    entry.m_pDrawDoubleStand->DrawStrut_Plane_SoilWall(&canvas, w, scope.strLevel, 1, 0);
    entry.m_pDrawDoubleStand->DrawTieCable_Plane_SoilWall(&canvas, w, scope.strLevel, 1);
  }
  if (bMembers)
    entry.m_pDrawDoubleStand->DrawDoubleStand_Plane(&canvas, scope.strLevel, 0, 1, 1);
}

// The temporary-works plan: the walls with their members (the level's entry once, not once per
// wall), then every wall's chains on its own row counter.
void DrawTempPlan(CKsarDBDrawStd& entry, CSkedra& canvas, const CPlanScope& scope)
{
  DrawPlanWalls(entry, canvas, scope, true);
  entry.m_pPelmoOptionStd->SetEnvType(&canvas, 40, 0, -1);
  canvas.SetTextHeight(2.0 * canvas.GetTextHeight());
  CKsarDrawSoilWall& wall = *entry.m_pDrawSoilWall;
  CKsarDrawSingleStand& single = *entry.m_pDrawSingleStand;
  CKsarDrawDoubleStand& stand = *entry.m_pDrawDoubleStand;
  for (INT_PTR i = 0; i < scope.walls.GetSize(); ++i)
  {
    const CString& w = scope.walls[i];
    LONG nRow = 0;
    wall.DimSidePile_Plane(&canvas, w, scope.strLevel, nRow);
    single.DimRaker_Plane(&canvas, w, scope.strLevel, nRow);
    single.DimEarthAnchor_Plane(&canvas, w, scope.strLevel, nRow);
    single.DimRockBolt_Plane(&canvas, w, scope.strLevel, nRow);
    single.DimSoilNail_Plane(&canvas, w, scope.strLevel, nRow);
    stand.DimStrut_Plane(&canvas, w, scope.strLevel, nRow);
    stand.DimTieCable_Plane(&canvas, w, scope.strLevel, nRow);
    wall.DimSoilWall_Plane(&canvas, w, scope.strLevel, nRow);
  }
}

// The developed elevation of every wall of the site, texts four times as high.
void DrawTempElevation(CKsarDBDrawStd& entry, CSkedra& canvas, const CKsarObj& site)
{
  CKsarDrawGen& gen = *entry.m_pDrawGen;
  gen.m_arrKeyRetWall.RemoveAll();
  site.GetSoilGroup(-1, &gen.m_arrKeyRetWall, TRUE);
  gen.DrawSideWale_Exp(&canvas, -1);
  gen.DrawSoilWall_Exp(&canvas, -1, 0);
  gen.DrawSidePile_Exp(&canvas, -1, 0);
  gen.DrawSingleStand_Exp(&canvas, -1, 1);
  gen.DrawDoubleStand_Exp(&canvas, -1, 1);
  entry.m_pPelmoOptionStd->SetEnvType(&canvas, 40, 0, -1);
  canvas.SetTextHeight(4.0 * canvas.GetTextHeight());
  LONG nRow = 0;
  gen.DimTextSoilWall_Exp(&canvas, -1, -1, 0, 1, 0);
  gen.DimSidePile_Exp(&canvas, -1, nRow);
  gen.DimSoilWall_ExpTop(&canvas, -1, nRow);
  gen.DimELSoilWall_Exp(&canvas, -1, 1, 0);
  gen.DimELSoilWall_Exp(&canvas, -1, 0, 0);
  gen.DimTextSoilWallIP_Exp(&canvas, -1, nRow + 1);
  gen.DimSoilWale_ExpLeft(&canvas, -1, -1);
  gen.DimSoilWale_ExpRight(&canvas, -1);
}

// The walls and wales of a deck plan with their side-pile and wall chains, texts by the font scale.
void DrawDeckWalls(CKsarDBDrawStd& entry, CSkedra& canvas, const CPlanScope& scope, double dFontScale)
{
  DrawPlanWalls(entry, canvas, scope, false);
  entry.m_pPelmoOptionStd->SetEnvType(&canvas, 40, 0, -1);
  canvas.SetTextHeight(dFontScale * canvas.GetTextHeight());
  for (INT_PTR i = 0; i < scope.walls.GetSize(); ++i)
  {
    LONG nRow = 0;
    entry.m_pDrawSoilWall->DimSidePile_Plane(&canvas, scope.walls[i], scope.strLevel, nRow);
    entry.m_pDrawSoilWall->DimSoilWall_Plane(&canvas, scope.walls[i], scope.strLevel, nRow);
  }
}

// One earthwork section with its areas, chains and borings 3000 beyond its extent on both sides.
void DrawEarthWorkSection(CKsarDBDrawStd& entry, CSkedra& canvas, LONG nSite, const CString& strKey,
                          CKsarTogongDanmyun* pSection, double dFontScale)
{
  CKsarDrawGen& gen = *entry.m_pDrawGen;
  gen.DrawTogongSection_GroundInfoArea(&canvas, pSection, dFontScale);
  gen.DrawTogongSection(&canvas, nSite, strKey, FALSE);
  gen.DimTogongSection(&canvas, nSite, strKey, dFontScale);
  canvas.SetCalcExtRect();
  const CDRect r = canvas.GetExtRect();
  gen.DrawTogongSection_Boring(&canvas, nSite, strKey, r.left - 3000.0, r.right + 3000.0, dFontScale);
}
} // namespace

void CKsarOutBMObj::OutLineSkedra(CSkedra* pCanvas)
{
  if (!pCanvas)
    return;
  pCanvas->SetCalcExtRect();
  if (pCanvas->IsExtEmpty())
    return;
  const CDRect r = pCanvas->GetExtRect();
  pCanvas->Rectangle(r.left - kFrameGap, r.top - kFrameGap, r.right + kFrameGap, r.bottom + kFrameGap);
}

std::vector<CBMFigure> CKsarOutBMObj::PrepareTempFigures(const CPelmoOptionStd* pOption) const
{
  std::vector<CBMFigure> figures;
  CKsarDataStd* pData = m_pOutBMStd ? m_pOutBMStd->m_pDataStd : nullptr;
  if (!m_pTempObj || !pData)
    return figures;
  CKsarDBDrawStd entry(pOption, pData, m_nIdxTempObj, 1, 0, 1);
  const CPlanScope scope = GetPlanScope(*m_pTempObj, m_sArrSortedSoilKey);
  auto pPlan = NewCanvas();
  {
    // The site's font scale on the snapshot for the plan; a report drawing with the same option
    // object at the same time is not affected. The elevation, whose texts are four times as high
    // already, keeps the factor 1.
    const double dScale = FontScale(m_pTempObj->GetPtrTmpOptBMData()->GetScaleFontTemp());
    std::optional<CScaleTextGuard> scale;
    if (std::fabs(dScale - 1.0) > 1e-9)
      scale.emplace(entry.m_pPelmoOptionStd, dScale);
    DrawTempPlan(entry, *pPlan, scope);
  }
  AddFigure(figures, pPlan, 4, 22, "[ 평 면 도 ]");
  CStringArray all;
  m_pTempObj->GetSoilGroup(-1, &all, TRUE);
  if (all.GetSize() < kMaxElevationWalls)
  {
    auto pElevation = NewCanvas();
    DrawTempElevation(entry, *pElevation, *m_pTempObj);
    AddFigure(figures, pElevation, 30, 30, "[ 종 단 면 도 ]");
  }
  return figures;
}

std::vector<CBMFigure> CKsarOutBMObj::PrepareDeckFigures(const CPelmoOptionStd* pOption) const
{
  std::vector<CBMFigure> figures;
  CKsarDataStd* pData = m_pOutBMStd ? m_pOutBMStd->m_pDataStd : nullptr;
  if (!m_pTempObj || !pData)
    return figures;
  CKsarDBDrawStd entry(pOption, pData, m_nIdxTempObj, 1, 0, 1);
  const double dScale = FontScale(m_pTempObj->GetPtrTmpOptBMData()->GetScaleFontLinning());
  const CPlanScope scope = GetPlanScope(*m_pTempObj, m_sArrSortedSoilKey);
  auto pPlate = NewCanvas();
  DrawDeckWalls(entry, *pPlate, scope, dScale);
  entry.m_pDrawSoilWall->DrawLinningBoardPlanDom(pPlate.get(), CString(), 1);
  AddFigure(figures, pPlate, 4, 20, "[ 복 공 판 평 면 도 ]");
  auto pGirder = NewCanvas();
  DrawDeckWalls(entry, *pGirder, scope, dScale);
  entry.m_pDrawDoubleStand->DrawMiddlePile_Plane(pGirder.get(), CString(), 0, 0, 1);
  entry.m_pDrawSoilWall->DrawBokgongPlanDom(pGirder.get(), CString(), 1);
  entry.m_pDrawSoilWall->DrawBearingBeamPlan(pGirder.get(), CString(), -1, 0, 1, 0, 1);
  AddFigure(figures, pGirder, 26, 26, "[ 주 형 보 평 면 도 ]");
  return figures;
}

std::vector<CBMFigure> CKsarOutBMObj::PrepareEarthWorkFigures(const CPelmoOptionStd* pOption) const
{
  std::vector<CBMFigure> figures;
  CKsarDataStd* pData = m_pOutBMStd ? m_pOutBMStd->m_pDataStd : nullptr;
  if (!m_pTempObj || !pData || m_pTempObj->GetTogongSize() == 0)
    return figures;
  const double dScale = FontScale(m_pTempObj->GetPtrTmpOptBMData()->GetScaleFontEarthwork());
  CKsarDBDrawStd entry(pOption, pData, m_nIdxTempObj, 1, 0, 1);
  CStringArray keys;
  m_pTempObj->GetArrKeyEarthWorkByIdx(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CKsarTogongDanmyun* pSection = m_pTempObj->GetTogong(keys[i]);
    if (!pSection)
      continue;
    auto pCanvas = NewCanvas();
    DrawEarthWorkSection(entry, *pCanvas, m_nIdxTempObj, keys[i], pSection, dScale);
    const LONG nRow = kEarthworkFirstRow + kPageRows * static_cast<LONG>(figures.size());
    AddFigure(figures, pCanvas, nRow, nRow, Bracketed(pSection->m_strName));
  }
  return figures;
}

void CKsarOutBMObj::DrawFirstPageTemp(CXLControl* pXL, const CString& strSheet,
                                      const CPelmoOptionStd* pOption) const
{
  CKsarDataStd* pData = m_pOutBMStd ? m_pOutBMStd->m_pDataStd : nullptr;
  if (!pXL || !m_pTempObj || !pData)
    return;
  std::vector<CBMFigure> figures;
  CKsarDBDrawStd entry(pOption, pData, m_nIdxTempObj, 1, 0, 1);
  // The plan with its chains over all walls of the level at once, at the site's font scale.
  const CPlanScope scope = GetPlanScope(*m_pTempObj, m_sArrSortedSoilKey);
  auto pPlan = NewCanvas();
  const double dScale = FontScale(m_pTempObj->GetPtrTmpOptBMData()->GetScaleFontTemp());
  std::optional<CScaleTextGuard> scale;
  if (std::fabs(dScale - 1.0) > 1e-9)
    scale.emplace(entry.m_pPelmoOptionStd, dScale);
  DrawPlanWalls(entry, *pPlan, scope, true);
  entry.m_pPelmoOptionStd->SetEnvType(pPlan.get(), 40, 0, -1);
  pPlan->SetTextHeight(2.0 * pPlan->GetTextHeight());
  CStringArray walls;
  walls.Copy(scope.walls);
  CStringArray levels;
  levels.Add(scope.strLevel);
  LONG nRow = 0;
  entry.m_pDrawSoilWall->DimSidePile_Plane_All(pPlan.get(), &walls, nRow);
  for (LONG nKind = CKsarDrawSingleStand::kRaker; nKind <= CKsarDrawSingleStand::kSoilNail; ++nKind)
    entry.m_pDrawSingleStand->Dim_Plane_All(pPlan.get(), &walls, &levels, nRow, nKind);
  entry.m_pDrawDoubleStand->DimStrut_Plane_All(pPlan.get(), &walls, &levels, nRow);
  entry.m_pDrawDoubleStand->DimTieCable_Plane_All(pPlan.get(), &walls, &levels, nRow);
  entry.m_pDrawSoilWall->DimSoilWall_Plane_All(pPlan.get(), &walls, nRow);
  AddFigure(figures, pPlan, 4, 22, "[ 평 면 도 ]");
  scale.reset();
  auto pElevation = NewCanvas();
  DrawTempElevation(entry, *pElevation, *m_pTempObj);
  AddFigure(figures, pElevation, 54, 46, Bracketed(m_pTempObj->GetSoilGroupName(LONG{0})));
  for (LONG n = 0; n < m_pTempObj->GetDesignSecSize(); ++n)
  {
    const CKsarMapSoilAnalysis* pSection = m_pTempObj->GetDesingSec(n);
    if (!pSection)
      continue;
    auto pCanvas = NewCanvas();
    entry.m_pDrawGen->DrawCrossSection(pCanvas.get(), m_nIdxTempObj, n);
    entry.m_pDrawGen->DimCrossSection(pCanvas.get(), m_nIdxTempObj, n);
    pCanvas->SetCalcExtRect();
    const CDRect r = pCanvas->GetExtRect();
    entry.m_pDrawGen->DrawCrossSection_Boring(pCanvas.get(), m_nIdxTempObj, n, r.left - 1500.0,
                                              r.right + 1500.0);
    entry.m_pDrawGen->DrawCrossSection_Rock(pCanvas.get(), m_nIdxTempObj, n, r.left - 1500.0,
                                            r.right + 1500.0);
    const LONG nFigureRow = 104 + kPageRows * n;
    AddFigure(figures, pCanvas, nFigureRow, 46, Bracketed(pSection->GetName()));
  }
  PlaceFigureSheet(pXL, strSheet, m_pOutBMStd->GetSheetName(m_nIdxTempObj, 4), figures);
}

void CKsarOutBMObj::DrawEarthWorkFront(CSkedra* pCanvas, CKsarDBDrawStd* pDraw) const
{
  if (!pCanvas || !pDraw || !m_pTempObj)
    return;
  const double dScale = FontScale(m_pTempObj->GetPtrTmpOptBMData()->GetScaleFontEarthwork());
  CStringArray keys;
  m_pTempObj->GetArrKeyEarthWorkByIdx(keys);
  bool bFirst = true;
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    CKsarTogongDanmyun* pSection = m_pTempObj->GetTogong(keys[i]);
    if (!pSection)
      continue;
    CSkedra section(pCanvas);
    DrawEarthWorkSection(*pDraw, section, m_nIdxTempObj, keys[i], pSection, dScale);
    section.SetCalcExtRect();
    if (section.IsExtEmpty())
      continue;
    // Below what stands on the canvas, five text heights clear (the extent's top is its lowest y).
    if (!bFirst)
    {
      pCanvas->SetCalcExtRect();
      const double dGap = 5.0 * pCanvas->GetTextHeight(1);
      section.Move(0.0, pCanvas->GetExtRect().top - dGap - section.GetExtRect().bottom);
    }
    *pCanvas += section;
    bFirst = false;
  }
}

void CKsarOutBMObj::InsertFirstPageEarthWork(const CPelmoOptionStd* pOption) const
{
  CKsarDataStd* pData = m_pOutBMStd ? m_pOutBMStd->m_pDataStd : nullptr;
  CQnBaseBMStd* pBase = m_pOutBMStd ? m_pOutBMStd->m_pQnBaseBM.get() : nullptr;
  if (!pData || !pBase || !pBase->GetExcelControl() || !m_pTempObj)
    return;
  CKsarDBDrawStd entry(pOption, pData, m_nIdxTempObj, 1, 0, 1);
  CSkedra probe;
  probe.SetScaleDim(kFigureScale);
  DrawEarthWorkFront(&probe, &entry);
  const double dScale = pBase->GetScale(probe, 490.0, 550.0);
  if (dScale <= 0.0)
    return;
  CSkedra canvas;
  pBase->SetSkedraValue(canvas, 33000.0 * dScale);
  DrawEarthWorkFront(&canvas, &entry);
  pBase->InsertSkedra(canvas, 5, 6);
}
