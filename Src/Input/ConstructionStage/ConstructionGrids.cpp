// The grids of the construction-stage page: the side list, the step list and the five tab grids.
#include "ConstructionStage/InputFemConstruction.h"

#include "ConstructionStage/ConstructionStageEdits.h"
#include "ConstructionStage/StepRadioGrid.h"

#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Grid/GridCell.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

namespace
{
// Fills the grids of the construction-stage page from the site's records and handles edits, clicks
// and check boxes in the main grid. SetGridData builds the side list and the step list, then lays
// out the one main grid for the current tab; SetDataInit puts the values on screen and merges
// cells afterwards. Many cells are given the address of a model field, so the grid reads and
// writes the records directly and has to be rebuilt when they change. The handlers change the
// model first and then call Refresh.
CString Number(LONG n)
{
  CString text;
  text.Format("%d", static_cast<int>(n));
  return text;
}

void SetWidths(CGridCtrlMng& grid, std::initializer_list<int> widths)
{
  // Widths go to the columns from 0 upwards, so a list has to follow the column order of its grid.
  int c = 0;
  for (int w : widths)
    grid.SetColumnWidth(c++, w);
}

// A header text in a row that is not fixed.
void Header(CGridCtrlMng& grid, int nRow, int nCol, const CString& text)
{
  grid.AddCell(nRow, nCol, text, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
}

// The unit text a stored unit is shown in.
CString Shown(const CKsarDataStd* pRoot, const char* pszStored)
{
  // Without a data root there is no unit setting to convert by, so the stored unit is shown as it
  // is.
  return pRoot ? pRoot->GetStringUnitType(pszStored, 0) : CString(pszStored);
}
} // namespace

void CInputFemConstruction::SetGridData()
{
  // The side list goes first because it brings the construction models in line with the analyses,
  // and the grids after it read those models.
  SetGridSection();
  SetGridStep();
  switch (m_nTab)
  {
  case kTabStructure:
    SetGridStructure();
    break;
  case kTabSupport:
    SetGridSupport();
    break;
  case kTabStep:
    SetGridOrder();
    break;
  case kTabWater:
    SetGridWater();
    break;
  // Any tab value not named above gets the back-wall grid, so a new tab needs its own case here
  // and in MergeMainGrid.
  default:
    SetGridHapWall();
    break;
  }
}

void CInputFemConstruction::SetGridSection()
{
  CKsarObj* pSite = GetCurrentSite();
  m_nListed = 0;
  if (pSite && GetDataStd())
  {
    MakeEdits().BringModelsInLine();
    // A row needs both an analysis input and a construction model, and counting ends at the first
    // index lacking either. Three inputs with two models give two rows. The fill loop below relies
    // on this and uses both records without a null test.
    while (pSite->GetSoilElasticAnalySis(m_nListed) && pSite->GetConstructionByEla(m_nListed))
      ++m_nListed;
  }
  m_gridSection.SetGridDefault(m_nListed + 1, 3, 1, 1);
  m_gridSection.AddCell(0, 0, "단면 명칭");
  m_gridSection.AddCell(0, 1, "시공단계해석");
  m_gridSection.AddCell(0, 2, "시공단계해석");
  SetWidths(m_gridSection, {110, 30, 60});
  m_gridSection.SetRowHeight(0, 50);
  for (LONG g = 0; g < m_nListed; ++g)
  {
    CKsarSoilElasticAnalySis* pInput = pSite->GetSoilElasticAnalySis(g);
    // The use flag is taken over from the side on every fill, so a change made to the side's
    // setting shows up in the model. A model whose side is not found keeps its flag.
    if (const CKsarAnalysisSoilInfo* pSide = pSite->GetAnalysisSoilInfoByAna(g))
      pSite->GetConstructionByEla(g)->m_nUse = pSide->m_bAnalysis ? 1 : 0;
    const int r = static_cast<int>(g) + 1;
    m_gridSection.SetRowHeight(r, 20);
    m_gridSection.AddCell(r, 0, &pInput->m_strName);
    // Every row is bound to the same m_nAnalysis, which makes the column one radio group that
    // holds the chosen analysis.
    m_gridSection.AddCell(r, 1, &m_nAnalysis, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_RADIO);
    m_gridSection.AddCell(r, 2, "▶");
  }
  // Closes the radio group over rows 1 to m_nListed. With no rows the range would run from 1 to 0,
  // so it is skipped.
  if (m_nListed > 0)
    m_gridSection.SetLastCellRangeOfRadio(1, 1, static_cast<int>(m_nListed), 1);
}

void CInputFemConstruction::SetGridStep()
{
  SetStepRadioGrid(m_gridStep, GetCurrentModel(), &m_nStep);
}

void CInputFemConstruction::SetGridStructure()
{
  CKsarAnaysisConstruction* pModel = GetCurrentModel();
  const CKsarObj* pSite = GetCurrentSite();
  // Type 1 shows and edits the EL level fields, any other value the GL depth fields. The headers
  // and the bound addresses below both follow this flag, so they have to change together.
  const BOOL bLevels = pSite && pSite->m_nStructDepthType == 1;
  LONG nRows = 0;
  // Only slabs with a wall at the same index get a row, and the fill loop must skip by the same
  // test or the row count will not fit. Three slabs with no wall at index 1 give two rows, so the
  // grid has 5 with its 3 header rows.
  for (LONG i = 0; pModel && i < pModel->GetSlabSize(); ++i)
    nRows += pModel->GetWall(i) ? 1 : 0;
  m_gridMain.SetGridDefault(static_cast<int>(nRows) + 3, 9, 3, 1);
  const CString strDepth = bLevels ? "설치깊이\n(m,EL)" : "설치깊이\n(m,GL)";
  const CString strWallDepth = bLevels ? "설치깊이(m,EL)" : "설치깊이(m,GL)";
  const CString strMoment = "소성저항모멘트\n(" + Shown(GetDataStd(), "tonf/m") + ")";
  // A heading that spans several cells repeats its text in each of them, because MergeMainGrid
  // passes the whole header block to one MergeGrid call.
  const CString headers[3][9] = {{"번호\n", "SLAB", "SLAB", "SLAB", "SLAB", "WALL", "WALL", "WALL", "WALL"},
                                 {"번호\n", strDepth, "두께\n(m)", "길이\n(m)", "SLAB 설치시의변위\n(mm)",
                                  strWallDepth, strWallDepth, "두께\n(m)", strMoment},
                                 {"번호\n", strDepth, "두께\n(m)", "길이\n(m)", "SLAB 설치시의변위\n(mm)",
                                  "상단", "하단", "두께\n(m)", strMoment}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 9; ++c)
      m_gridMain.AddCell(r, c, headers[r][c]);
  SetWidths(m_gridMain, {50, 100, 80, 80, 150, 80, 80, 80, 120});
  int r = 3;
  for (LONG i = 0; pModel && i < pModel->GetSlabSize(); ++i)
  {
    CConstructionSlab* pSlab = pModel->GetSlab(i);
    CConstructionWall* pWall = pModel->GetWall(i);
    if (!pWall)
      continue;
    // Data begins at row 3, so r - 2 numbers the shown rows from 1 without gaps, even where a slab
    // was skipped.
    m_gridMain.AddCell(r, 0, Number(r - 2), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    // The entries follow header columns 1 to 8. Each pairs the address the cell edits with its
    // number of decimals.
    const struct
    {
      double* pValue;
      int nDec;
    } cells[] = {{bLevels ? &pSlab->m_dLevel : &pSlab->m_dDepth, 3},
                 {&pSlab->m_dThick, 3},
                 {&pSlab->m_dLength, 3},
                 {&pSlab->m_dDisplacement, 2},
                 {bLevels ? &pWall->m_dLevelTop : &pWall->m_dDepthTop, 3},
                 {bLevels ? &pWall->m_dLevelBottom : &pWall->m_dDepthBottom, 3},
                 {&pWall->m_dThick, 3},
                 {&pWall->m_dMomentPlastic, 2}};
    int c = 1;
    for (const auto& cell : cells)
    {
      m_gridMain.AddCell(r, c++, cell.pValue);
      // SetCellDec and SetCellUnit take no row or column; they act on the cell added last, so they
      // must directly follow its AddCell.
      m_gridMain.SetCellDec(cell.nDec);
    }
    // Still refers to the last cell of the loop, the plastic moment in column 8, which is the only
    // one here with a convertible unit.
    m_gridMain.SetCellUnit("tonf/m", Shown(GetDataStd(), "tonf/m"));
    ++r;
  }
}

void CInputFemConstruction::SetGridSupport()
{
  CKsarAnaysisConstruction* pModel = GetCurrentModel();
  // Without a model the count is 0, so the grid keeps its header alone and the loops never touch
  // pModel.
  const LONG nStands = pModel ? pModel->GetStandSize() : 0;
  m_gridMain.SetGridDefault(static_cast<int>(nStands) + 1, 10, 1, 1);
  const CString strStress = "초기응력(" + Shown(GetDataStd(), "tonf") + ")";
  const CString headers[] = {"No.",         "Type",    "깊이(m)",   "단면적(㎡)", "길이(m)",
                             "수평간격(m)", strStress, "손실율(%)", "변위(mm)",   "각도(˚)"};
  for (int c = 0; c < 10; ++c)
    m_gridMain.AddCell(0, c, headers[c]);
  SetWidths(m_gridMain, {80, 100, 70, 90, 70, 80, 90, 70, 70, 70});
  int r = 1, nStrut = 0, nAnchor = 0;
  // The supports taken over from the excavation first (read-only), then the added ones.
  for (LONG nPass = 1; nPass >= 0; --nPass)
    for (LONG i = 0; i < nStands; ++i)
    {
      CConstructionStand* p = pModel->GetStand(i);
      if ((p->m_nFromSection ? 1 : 0) != nPass)
        continue;
      const UINT nAttr = nPass ? GRID_ATTR_READONLY : 0;
      CString strName;
      // Struts and anchors are counted separately and the counts run on through both passes,
      // giving for example Strut1, Anchor1, Strut2 down the list.
      if (pModel->GetTypeStandSunnex(i) == 0)
        strName.Format("Strut%d", ++nStrut);
      else
        strName.Format("Anchor%d", ++nAnchor);
      m_gridMain.AddCell(r, 0, strName, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
      m_gridMain.AddCell(r, 1, p->m_strType, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
      const struct
      {
        double* pValue;
        int nDec;
      } cells[] = {{&p->m_dDepth, 2},        {&p->m_dArea, 7},       {&p->m_dLength, 2},
                   {&p->m_dSpacing, 2},      {&p->m_dStressInit, 2}, {&p->m_dLossRate, 2},
                   {&p->m_dDisplacement, 2}, {&p->m_dAngle, 2}};
      int c = 2;
      for (const auto& cell : cells)
      {
        m_gridMain.AddCell(r, c, cell.pValue, GRID_FORMAT_DEFAULT, nAttr);
        m_gridMain.SetCellDec(cell.nDec);
        // Column 6 is the initial stress, the fifth entry of the table when counting starts at
        // column 2. Moving an entry means changing this number too.
        if (c == 6)
          m_gridMain.SetCellUnit("tonf", Shown(GetDataStd(), "tonf"));
        ++c;
      }
      ++r;
    }
}

void CInputFemConstruction::SetGridOrder()
{
  CKsarAnaysisConstruction* pModel = GetCurrentModel();
  // The orders shown belong to the step chosen in the step list. If that step does not exist, only
  // the header remains.
  CConstructionStep* pStep = pModel ? pModel->GetStep(m_nStep) : nullptr;
  const LONG nOrders = pStep ? pStep->GetOrderaSize() : 0;
  m_gridMain.SetGridDefault(static_cast<int>(nOrders) + 1, 3, 1, 1);
  m_gridMain.AddCell(0, 0, "No.");
  m_gridMain.AddCell(0, 1, "시공순서");
  m_gridMain.AddCell(0, 2, "시공순서");
  SetWidths(m_gridMain, {50, 150, 16});
  for (LONG k = 0; k < nOrders; ++k)
  {
    CConstructionOrder* pOrder = pStep->GetOrder(k);
    const int r = static_cast<int>(k) + 1;
    m_gridMain.AddCell(r, 0, Number(r), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_gridMain.AddCell(r, 1, &pOrder->m_strName, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    // All buttons share one scratch value, since the cell has nothing of its own to store.
    // OnMainCellClick tells the attached dialog which order it is opened for.
    m_gridMain.AddCell(r, 2, &m_nButtonScratch, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(),
                       GRID_KIND_BUTTON, &ButtonChoice(), &m_dlgStageStructure);
  }
}

void CInputFemConstruction::SetGridWater()
{
  CKsarAnaysisConstruction* pModel = GetCurrentModel();
  const LONG nWater = pModel ? pModel->GetWaterSize() : 0;
  // The header rows hold check boxes, so they are not fixed rows; their texts are read-only.
  m_gridMain.SetGridDefault(static_cast<int>(nWater) + 3, 10, 0, 0);
  SetWidths(m_gridMain, {80, 100, 100, 110, 60, 70, 70, 70, 70, 70});
  // The cells below bind addresses inside the model, so without one the grid stays empty apart
  // from its size and widths.
  if (!pModel)
    return;
  const CString strPressure = Shown(GetDataStd(), "tonf/m²");
  // This check and the one in column 4 are alternatives; OnMainCheckClick keeps exactly one of
  // them set after a click. The pair in row 1 works the same way.
  m_gridMain.AddCell(0, 0, &pModel->m_nWaterPerStep, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  for (int c = 1; c <= 3; ++c)
    Header(m_gridMain, 0, c, "지하수위＆지하수압 Step별 적용");
  m_gridMain.AddCell(0, 4, &pModel->m_nWaterRiseAuto, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  for (int c = 5; c <= 9; ++c)
    Header(m_gridMain, 0, c, "구조물설치에 따른 지하수위상승자동적용(GWL)");
  Header(m_gridMain, 1, 0, "STEP");
  m_gridMain.AddCell(1, 1, &pModel->m_nWaterLevelRise, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  for (int c = 2; c <= 3; ++c)
    Header(m_gridMain, 1, c, "수위상승고려(GWL)");
  m_gridMain.AddCell(1, 4, &pModel->m_nWaterPressure, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  for (int c = 5; c <= 9; ++c)
    Header(m_gridMain, 1, c, "지하수압적용(water-pressure)");
  const CString row2[] = {
      "STEP",  "배면측수위(m)",           "굴착측수위(m)", "단위중량(" + strPressure + ")",
      "Y1(m)", "P1(" + strPressure + ")", "Y2(m)",         "P2(" + strPressure + ")",
      "Y3(m)", "P3(" + strPressure + ")"};
  for (int c = 0; c < 10; ++c)
    Header(m_gridMain, 2, c, row2[c]);
  // Both groups need the per-step option, and each also needs its own check from row 1. Per-step
  // with level rise opens the three level columns and locks the Y and P columns; with per-step off
  // all nine are read-only.
  const BOOL bLevels = pModel->m_nWaterPerStep && pModel->m_nWaterLevelRise;
  const BOOL bPressures = pModel->m_nWaterPerStep && pModel->m_nWaterPressure;
  for (LONG i = 0; i < nWater; ++i)
  {
    CConstructionWater* p = pModel->GetWater(i);
    const int r = static_cast<int>(i) + 3;
    // The stored step counts from 0, the shown one from 1.
    m_gridMain.AddCell(r, 0, Number(p->m_nStep + 1), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    // Each entry says whether its cell may be edited now and whether it carries the pressure unit.
    // The order is that of columns 1 to 9 in row2.
    const struct
    {
      double* pValue;
      BOOL bEditable;
      BOOL bPressure;
    } cells[] = {{&p->m_dLevelBack, bLevels, FALSE}, {&p->m_dLevelExcav, bLevels, FALSE},
                 {&p->m_dUnitWeight, bLevels, TRUE}, {&p->m_dY1, bPressures, FALSE},
                 {&p->m_dP1, bPressures, TRUE},      {&p->m_dY2, bPressures, FALSE},
                 {&p->m_dP2, bPressures, TRUE},      {&p->m_dY3, bPressures, FALSE},
                 {&p->m_dP3, bPressures, TRUE}};
    int c = 1;
    for (const auto& cell : cells)
    {
      m_gridMain.AddCell(r, c++, cell.pValue, GRID_FORMAT_DEFAULT, cell.bEditable ? 0 : GRID_ATTR_READONLY);
      m_gridMain.SetCellDec(2);
      if (cell.bPressure)
        m_gridMain.SetCellUnit("tonf/m²", strPressure);
    }
  }
}

void CInputFemConstruction::SetGridHapWall()
{
  CKsarAnaysisConstruction* pModel = GetCurrentModel();
  const LONG nRecords = pModel ? pModel->GetHapWallSize() : 0;
  m_gridMain.SetGridDefault(static_cast<int>(nRecords) + 4, 6, 0, 0);
  SetWidths(m_gridMain, {30, 50, 70, 70, 70, 70});
  if (!pModel)
    return;
  const CString strModulus = "탄성계수(" + Shown(GetDataStd(), "tonf/m²") + ")";
  const BOOL bWhole = pModel->m_nHapWallWhole != 0;
  const BOOL bMerged = pModel->m_nHapWallMerged != 0;
  Header(m_gridMain, 0, 0, "구분");
  Header(m_gridMain, 0, 1, "구분");
  m_gridMain.AddCell(0, 2, &pModel->m_nHapWallMerged, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  Header(m_gridMain, 0, 3, "합벽");
  m_gridMain.AddCell(0, 4, &pModel->m_nHapWallNotMerged, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  Header(m_gridMain, 0, 5, "비합벽");
  m_gridMain.AddCell(1, 0, &pModel->m_nHapWallWhole, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  Header(m_gridMain, 1, 1, "전체\n");
  for (int c : {2, 3})
    Header(m_gridMain, 1, c, "되메우기폭(m)");
  for (int c : {4, 5})
    Header(m_gridMain, 1, c, strModulus);
  Header(m_gridMain, 2, 0, "");
  Header(m_gridMain, 2, 1, "전체\n");
  // The common values in row 2 can be edited only when the wall is not merged and one set applies
  // to all steps. The step rows use the opposite test on bWhole, so at most one of the two places
  // is open, and neither is while the wall is merged.
  const UINT nWholeAttr = !bMerged && bWhole ? 0 : GRID_ATTR_READONLY;
  m_gridMain.AddCell(2, 2, &pModel->m_dWidthBackFill, GRID_FORMAT_DEFAULT, nWholeAttr);
  m_gridMain.SetCellDec(2);
  // Columns 2 and 3 show the same field, as do 4 and 5. Only the left cell of a pair takes input,
  // so each value has a single place of entry.
  m_gridMain.AddCell(2, 3, &pModel->m_dWidthBackFill, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  m_gridMain.SetCellDec(2);
  m_gridMain.AddCell(2, 4, &pModel->m_dElasticBackFill, GRID_FORMAT_DEFAULT, nWholeAttr);
  m_gridMain.SetCellDec(2);
  m_gridMain.AddCell(2, 5, &pModel->m_dElasticBackFill, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  m_gridMain.SetCellDec(2);
  // With one set for all steps there is no choice of steps, so this cell is a plain heading.
  // Otherwise it is the check that selects or clears every step at once.
  if (bWhole)
    Header(m_gridMain, 3, 0, "STEP");
  else
    m_gridMain.AddCell(3, 0, &pModel->m_nFlag, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  Header(m_gridMain, 3, 1, "STEP");
  for (int c : {2, 3})
    Header(m_gridMain, 3, c, "되메우기폭(m)");
  for (int c : {4, 5})
    Header(m_gridMain, 3, c, strModulus);
  // Shades the heading rows only; row 2 lies between them but holds values, so it is left out.
  for (int c = 2; c <= 5; ++c)
    for (int r : {0, 1, 3})
      m_gridMain.SetItemBkColour(r, c, RGB(235, 235, 235));
  // The values of single steps are open only when the wall is not merged and the common set is
  // off.
  const UINT nRowAttr = !bMerged && !bWhole ? 0 : GRID_ATTR_READONLY;
  for (LONG i = 0; i < nRecords; ++i)
  {
    CConstructionHapWall* p = pModel->GetHapWall(i);
    const int r = static_cast<int>(i) + 4;
    // In the common mode the step number stands in columns 0 and 1 alike, ready for MergeMainGrid
    // to join them. In the other mode column 0 selects the step.
    if (bWhole)
      m_gridMain.AddCell(r, 0, Number(p->m_nStep + 1), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    else
      m_gridMain.AddCell(r, 0, &p->m_nHap, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
    m_gridMain.AddCell(r, 1, Number(p->m_nStep + 1), GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_gridMain.AddCell(r, 2, &p->m_dWidth, GRID_FORMAT_DEFAULT, nRowAttr);
    m_gridMain.SetCellDec(2);
    m_gridMain.AddCell(r, 3, &p->m_dWidth, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_gridMain.SetCellDec(2);
    m_gridMain.AddCell(r, 4, &p->m_dElastic, GRID_FORMAT_DEFAULT, nRowAttr);
    m_gridMain.SetCellDec(2);
    m_gridMain.AddCell(r, 5, &p->m_dElastic, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
    m_gridMain.SetCellDec(2);
  }
}

void CInputFemConstruction::SetDataInit()
{
  // The bound values are put into the cells first; merging and the change to button cells come
  // after the contents are in place.
  m_gridSection.UpdateData(FALSE);
  m_gridStep.UpdateData(FALSE);
  m_gridMain.UpdateData(FALSE);
  // The arguments of MergeGrid are first row, last row, first column, last column, so this joins
  // the two heading cells in columns 1 and 2.
  m_gridSection.MergeGrid(0, 0, 1, 2);
  // The cells with ▶ were added as plain text and become buttons here, one for each listed
  // analysis below the header.
  for (int r = 1; r <= m_nListed; ++r)
    m_gridSection.SetCellType(r, 2, GRID_KIND_BUTTON);
  m_gridStep.MergeGrid(0, 0, 0, 1);
  MergeMainGrid();
  UpdateData(FALSE);
}

void CInputFemConstruction::MergeMainGrid()
{
  // The cases have to match the layout the SetGrid methods built for the same tab. The support tab
  // has a single header row without repeated headings, so it needs no merge.
  switch (m_nTab)
  {
  case kTabStructure:
    m_gridMain.MergeGrid(0, 2, 0, 8);
    break;
  case kTabStep:
    m_gridMain.MergeGrid(0, 0, 0, 2);
    if (const CKsarAnaysisConstruction* pModel = GetCurrentModel())
      if (const CConstructionStep* pStep = pModel->GetStep(m_nStep))
        for (int r = 1; r <= pStep->GetOrderaSize(); ++r)
          m_gridMain.SetCellType(r, 2, GRID_KIND_BUTTON);
    break;
  case kTabWater:
    m_gridMain.MergeGrid(0, 0, 1, 3);
    m_gridMain.MergeGrid(0, 0, 5, 9);
    m_gridMain.MergeGrid(1, 1, 2, 3);
    m_gridMain.MergeGrid(1, 1, 5, 9);
    // Joins the two STEP headings that stand one above the other in column 0.
    m_gridMain.MergeGrid(1, 2, 0, 0, FALSE);
    break;
  case kTabHapWall:
    m_gridMain.MergeGrid(0, 0, 0, 1);
    m_gridMain.MergeGrid(1, 1, 2, 3);
    m_gridMain.MergeGrid(1, 1, 4, 5);
    m_gridMain.MergeGrid(3, 3, 2, 3);
    m_gridMain.MergeGrid(3, 3, 4, 5);
    // Columns 0 and 1 are joined down to the last row only in the common mode, where both hold the
    // same step number. In the other mode column 0 has check boxes, which have to stay separate.
    if (const CKsarAnaysisConstruction* pModel = GetCurrentModel(); pModel && pModel->m_nHapWallWhole)
      m_gridMain.MergeGrid(3, m_gridMain.GetRowCount() - 1, 0, 1);
    break;
  default:
    break;
  }
}

void CInputFemConstruction::OnMainCellChangedData(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarObj* pSite = GetCurrentSite();
  if (!pSite || !GetCurrentModel())
    return;
  // On the step tab the site's step data is reset to its defaults for this analysis before the
  // page is saved.
  if (m_nTab == kTabStep)
    pSite->SetDataDefaultConstruction_StepData(m_nAnalysis);
  SetDataSave();
  // Column 0 holds the row number, so only an edit from column 1 on can have changed a depth or
  // level. The level forms are applied after the save and before Refresh, so the rebuilt grid
  // shows their outcome.
  if (m_nTab == kTabStructure && pNotify && pNotify->iColumn >= 1)
    MakeEdits().ApplyLevelForms(m_nAnalysis);
  Refresh();
  // Only these two tabs ask for the sketch to be drawn again after an edit.
  if (m_nTab == kTabStep || m_nTab == kTabHapWall)
    DrawInputSkedraView(TRUE);
}

void CInputFemConstruction::OnMainCellClick(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  // Clicks matter only on a popup button of the step tab; everywhere else the dialog's fields stay
  // as they are.
  if (m_nTab != kTabStep || !pNotify || !IsPopupButton(m_gridMain, pNotify->iRow, pNotify->iColumn))
    return;
  m_dlgStageStructure.m_pStd = m_pStd;
  m_dlgStageStructure.m_nSite = m_pStd ? m_pStd->m_nCurTempObj : 0;
  m_dlgStageStructure.m_nAnalysis = m_nAnalysis;
  m_dlgStageStructure.m_nStep = m_nStep;
  // Row 0 is the header, so a click in row 3 means order 2.
  m_dlgStageStructure.m_nOrder = pNotify->iRow - 1;
  m_dlgStageStructure.m_nChosen = 0;
}

void CInputFemConstruction::OnMainCheckClick(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarAnaysisConstruction* pModel = GetCurrentModel();
  if (!pNotify || !pModel)
    return;
  // Brings the clicked state into the bound model fields first. The code below reads them as the
  // new state and would otherwise work from the old one.
  m_gridMain.UpdateData(TRUE);
  const int r = pNotify->iRow, c = pNotify->iColumn;
  // The two check boxes of one header row exclude each other.
  if (m_nTab == kTabWater)
  {
    // The partner always gets the opposite of the clicked box. Ticking column 4 sets
    // m_nWaterRiseAuto to 1 and m_nWaterPerStep to 0; clearing it again sets m_nWaterPerStep to 1,
    // so a pair is never left with both off.
    if (r == 0 && c == 0)
      pModel->m_nWaterRiseAuto = pModel->m_nWaterPerStep ? 0 : 1;
    else if (r == 0 && c == 4)
      pModel->m_nWaterPerStep = pModel->m_nWaterRiseAuto ? 0 : 1;
    else if (r == 1 && c == 1)
      pModel->m_nWaterPressure = pModel->m_nWaterLevelRise ? 0 : 1;
    else if (r == 1 && c == 4)
      pModel->m_nWaterLevelRise = pModel->m_nWaterPressure ? 0 : 1;
  }
  else if (m_nTab == kTabHapWall)
  {
    if (r == 0 && c == 2)
      pModel->m_nHapWallNotMerged = pModel->m_nHapWallMerged ? 0 : 1;
    else if (r == 0 && c == 4)
      pModel->m_nHapWallMerged = pModel->m_nHapWallNotMerged ? 0 : 1;
    else if ((r == 1 || r == 3) && c == 0)
    {
      // Same data for all steps off selects every step; the all-steps check applies itself.
      const LONG nApply = r == 1 ? (pModel->m_nHapWallWhole ? 0 : 1) : pModel->m_nFlag;
      // Keeps the all-steps check in agreement with the steps, since it appears in row 3 as soon
      // as the common set is off.
      if (r == 1)
        pModel->m_nFlag = nApply;
      for (LONG i = 0; i < pModel->GetHapWallSize(); ++i)
        pModel->GetHapWall(i)->m_nHap = nApply;
    }
  }
  // These checks decide which cells are editable and, on the back-wall tab, what column 0 holds,
  // so the grids have to be built again.
  Refresh();
}
