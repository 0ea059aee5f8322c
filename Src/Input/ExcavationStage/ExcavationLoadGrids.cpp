// The excavation-stage page's additional-load and earth-pressure tabs: layouts, bindings, the
// exclusive ground-water rule, the load pictures and the user earth-pressure point count.
#include "ExcavationStage/InputFemExcavation.h"

#include "ExcavationStage/DlgRailLoadSheet.h"
#include "ExcavationStage/LoadPictures.h"

#include "Grid/GridCell.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Model/TDM_Manager.h"

#include <algorithm>

namespace
{
// Rows of the load tab.
constexpr int kRowRoad = 1, kRowRoadbed = 2, kRowHandbook = 3, kRowBuilding = 4, kRowBackfill = 5,
              kRowWater = 6, kRowLowering = 7, kLoadRows = 8;
constexpr int kParameters = 6; // A to F

// One load row: where its parameters lie in the load table and which are tonf-based.
struct CLoadRow
{
  const char* pszName;
  int nFirst;         // index of A in the load table
  int nCount;         // parameters shown
  unsigned nTonfMask; // bit i: parameter i converts with the tonf unit pair
};
// clang-format off
constexpr CLoadRow kLoadRowsTable[kLoadRows] = {
    {"", 0, 0, 0},
    {"도로상재하중",   0,  1, 0x01},
    {"철설기(노반편)", 1,  4, 0x0C},
    {"철도설계편람",   6,  4, 0x0C},
    {"건물하중",      10, 5, 0x14},
    {"배면토하중",    15, 3, 0x04},
    {"지하수압",      18, 6, 0x38},
    {"수위저하고려",   0,  1, 0x00}, // its value is the record's lowering margin
};
// clang-format on
constexpr const char* kPointItems[] = {"없음", "1개", "2개",  "3개",  "4개",  "5개",  "6개",  "7개",
                                       "8개",  "9개", "10개", "11개", "12개", "13개", "14개", "15개"};
constexpr int kMaxPoints = 15;

void Header(CGridCtrlMng& grid, int nRow, int nCol, const CString& text)
{
  grid.AddCell(nRow, nCol, text, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
}
} // namespace

UINT CInputFemExcavation::GetLoadPictureId(int nRow, BOOL bSI)
{
  if (nRow < kRowRoad || nRow >= kLoadRows)
    return 0;
  // The two railway rows share one picture.
  const CLoadPictureId& picture = kLoadPictures[nRow <= kRowRoadbed ? nRow - 1 : nRow - 2];
  return bSI ? picture.nSI : picture.nGravity;
}

void CInputFemExcavation::SetGridDataLoad()
{
  CKsarSoilElasticAnalySis* pInput = GetCurrentInput();
  const CKsarDataStd* pRoot = GetDataStd();
  if (!pInput || !pRoot)
  {
    m_Grid.SetGridDefault(1, 1, 1, 0);
    return;
  }
  const BOOL bExcav = pRoot->m_nAnalysisProgram == CTDM_Manager::kSolverExcav;
  const LONG nKind = pInput->m_nLoadSel[0];
  const CString strForce = pRoot->GetStringUnitType("tonf");
  m_Grid.SetGridDefault(kLoadRows, 2 + kParameters, 1, 0); // the switches in column 0 take clicks
  Header(m_Grid, 0, 0, "하중이름");
  Header(m_Grid, 0, 1, "하중이름");
  for (int p = 0; p < kParameters; ++p)
    Header(m_Grid, 0, 2 + p, CString(static_cast<char>('A' + p)));
  for (int r = 1; r < kLoadRows; ++r)
  {
    const CLoadRow& row = kLoadRowsTable[r];
    // The surcharge rows form one radio group; the other loads are switched by a check.
    LONG* pSwitch = nullptr;
    BOOL bEditable = FALSE;
    switch (r)
    {
    case kRowRoad:
    case kRowRoadbed:
    case kRowHandbook:
      pSwitch = &pInput->m_nLoadSel[0];
      bEditable = nKind == r - kRowRoad;
      break;
    case kRowBuilding:
      pSwitch = &pInput->m_nLoadSel[1];
      bEditable = *pSwitch != 0 && nKind == 0;
      break;
    case kRowBackfill:
      pSwitch = &pInput->m_nLoadSel[2];
      bEditable = *pSwitch != 0;
      break;
    case kRowWater:
      pSwitch = &pInput->m_nLoadSel[3];
      bEditable = *pSwitch != 0;
      break;
    default:
      pSwitch = &pInput->m_nWaterDown;
      bEditable = *pSwitch != 0;
    }
    const BOOL bRadio = r <= kRowHandbook;
    m_Grid.AddCell(r, 0, pSwitch, DT_LEFT | DT_VCENTER, 0, CString(),
                   bRadio ? GRID_KIND_RADIO : GRID_KIND_CHECK);
    m_Grid.SetCheckLabel(r, 0, row.pszName);
    // The railway rows open the sheet of their design reference.
    if (r == kRowRoadbed || r == kRowHandbook)
      m_Grid.AddCell(r, 1, &m_strSheetButton, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_BUTTON, nullptr,
                     r == kRowRoadbed ? static_cast<CUserDialog*>(m_pRoadbedSheet.get())
                                      : m_pHandbookSheet.get());
    else
      Header(m_Grid, r, 1, "");
    for (int p = 0; p < kParameters; ++p)
    {
      if (p >= row.nCount)
      {
        Header(m_Grid, r, 2 + p, "");
        continue;
      }
      double* pValue = r == kRowLowering ? &pInput->m_dWaterDown : &pInput->m_dLoad[row.nFirst + p];
      // The backfill's C goes only into an EXCAV deck.
      const BOOL bCell = bEditable && !(r == kRowBackfill && p == 2 && !bExcav);
      m_Grid.AddCell(r, 2 + p, pValue, GRID_FORMAT_DEFAULT, bCell ? 0 : GRID_ATTR_READONLY);
      m_Grid.SetCellDec(3);
      if (row.nTonfMask & (1u << p))
        m_Grid.SetCellUnit("tonf", strForce);
    }
    if (r == kRowRoadbed) // E: the railway load's formula
      m_Grid.AddCell(r, 2 + 4, &pInput->m_strLoad, GRID_FORMAT_DEFAULT, GRID_ATTR_READONLY);
  }
  m_Grid.SetLastCellRangeOfRadio(kRowRoad, 0, kRowHandbook, 0);
  for (int r = 0; r < kLoadRows; ++r)
    m_Grid.SetRowHeight(r, 20);
  m_Grid.SetColumnWidth(0, 130);
  m_Grid.SetColumnWidth(1, 16);
  for (int p = 0; p < kParameters; ++p)
    m_Grid.SetColumnWidth(2 + p, 55);
}

void CInputFemExcavation::OnLoadCellChanged(CKsarSoilElasticAnalySis& input, int nRow)
{
  // Ground-water pressure and the lowering of the water level exclude each other: the row just
  // edited wins.
  LONG& nWater = input.m_nLoadSel[3];
  if (nWater && nRow == kRowWater && input.m_nWaterDown)
    input.m_nWaterDown = 0;
  if (input.m_nWaterDown && nRow == kRowLowering && nWater)
    nWater = 0;
}

void CInputFemExcavation::SetGridDataEarthPressure()
{
  CKsarSoilElasticAnalySis* pInput = GetCurrentInput();
  const CKsarDataStd* pRoot = GetDataStd();
  if (!pInput || !pRoot)
  {
    m_Grid.SetGridDefault(1, 1, 1, 0);
    return;
  }
  if (pRoot->m_nAnalysisProgram == CTDM_Manager::kSolverExcav)
  {
    // EXCAV: the earth pressure of one member, top and bottom.
    const CString strUnit = pRoot->GetStringUnitType("tonf");
    m_Grid.SetGridDefault(7, 2, 0, 1);
    Header(m_Grid, 0, 0, "  부재번호");
    m_Grid.AddCell(0, 1, &pInput->m_nValue29);
    Header(m_Grid, 1, 0, "  부재의 상단표고(m)");
    m_Grid.AddCell(1, 1, &pInput->m_dValue30[0]);
    m_Grid.SetCellDec(3);
    Header(m_Grid, 2, 0, "  부재의 하단표고(m)");
    m_Grid.AddCell(2, 1, &pInput->m_dValue30[1]);
    m_Grid.SetCellDec(3);
    // Stored as active top, passive top, active bottom, passive bottom.
    const struct
    {
      const char* pszLabel;
      int nStored;
    } pressures[] = {{"  부재의 상단주동토압(", 2},
                     {"  부재의 하단주동토압(", 4},
                     {"  부재의 상단수동토압(", 3},
                     {"  부재의 하단수동토압(", 5}};
    int r = 3;
    for (const auto& pressure : pressures)
    {
      Header(m_Grid, r, 0, CString(pressure.pszLabel) + strUnit + ")");
      m_Grid.AddCell(r, 1, &pInput->m_dValue30[pressure.nStored]);
      m_Grid.SetCellDec(3);
      m_Grid.SetCellUnit("tonf", strUnit);
      ++r;
    }
    for (int i = 0; i < 7; ++i)
      m_Grid.SetRowHeight(i, 20);
    m_Grid.SetColumnWidth(0, 200);
    m_Grid.SetColumnWidth(1, 80);
    return;
  }
  // DAVOR: the user earth pressure, a list of (cumulative depth, pressure) points.
  const int n = static_cast<int>(std::clamp<LONG>(pInput->m_nCountExtraLoad, 0, kMaxPoints));
  while (pInput->m_arrExtraLoadPos.GetSize() < n)
    pInput->m_arrExtraLoadPos.Add(0.0);
  while (pInput->m_arrExtraLoadValue.GetSize() < n)
    pInput->m_arrExtraLoadValue.Add(0.0);
  const CString strPressure = pRoot->GetStringUnitType("tonf/m²");
  CString strCount;
  strCount.Format("하중개수\n%d개", n);
  m_Grid.SetGridDefault(3, 2 + n, 1, 2);
  Header(m_Grid, 0, 0, "사용자 정의 토압 (DAVOR)");
  Header(m_Grid, 0, 1, "사용자 정의 토압 (DAVOR)");
  Header(m_Grid, 1, 0, strCount);
  Header(m_Grid, 2, 0, strCount);
  Header(m_Grid, 1, 1, "누적깊이(m)");
  Header(m_Grid, 2, 1, "토압(" + strPressure + ")");
  for (int i = 0; i < n; ++i)
  {
    CString strPoint;
    strPoint.Format("%d", i + 1);
    Header(m_Grid, 0, 2 + i, strPoint);
    m_Grid.AddCell(1, 2 + i, &pInput->m_arrExtraLoadPos[i]);
    m_Grid.SetCellDec(3);
    m_Grid.AddCell(2, 2 + i, &pInput->m_arrExtraLoadValue[i]);
    m_Grid.SetCellDec(3);
    m_Grid.SetCellUnit("tonf/m²", strPressure);
  }
  for (int r = 0; r < 3; ++r)
    m_Grid.SetRowHeight(r, r == 0 ? 20 : 30);
  m_Grid.SetColumnWidth(0, 80);
  m_Grid.SetColumnWidth(1, 110);
  for (int i = 0; i < n; ++i)
    m_Grid.SetColumnWidth(2 + i, 55);
}

void CInputFemExcavation::OnSelchangeComboLoadCount()
{
  CKsarSoilElasticAnalySis* pInput = GetCurrentInput();
  if (!pInput)
    return;
  SetDataSave();
  const int n = std::clamp(m_cbLoadCount.GetCurSel(), 0, kMaxPoints);
  const INT_PTR nKept = std::min(
      {static_cast<INT_PTR>(n), pInput->m_arrExtraLoadPos.GetSize(), pInput->m_arrExtraLoadValue.GetSize()});
  for (CDoubleArray* pList : {&pInput->m_arrExtraLoadPos, &pInput->m_arrExtraLoadValue})
  {
    if (pList->GetSize() > nKept)
      pList->RemoveAt(nKept, pList->GetSize() - nKept);
    while (pList->GetSize() < n)
      pList->Add(0.0);
  }
  pInput->m_nCountExtraLoad = n;
  SetSideControls();
  SetGridData();
  SetDataInit();
}

void CInputFemExcavation::LayoutLoadPicture()
{
  CWnd* pGrid = GetDlgItem(IDC_INPUT_GRID);
  CWnd* pPicture = GetDlgItem(IDC_FEM_LOAD_PICTURE);
  if (!pGrid || !pPicture)
    return;
  CRect rcGrid;
  pGrid->GetWindowRect(&rcGrid);
  ScreenToClient(&rcGrid);
  constexpr int kTableHeight = kLoadRows * 20 + 4;
  constexpr int kPictureGap = 6;
  constexpr int kPictureMinHeight = 60; // less than this shows no picture
  const BOOL bLoad = m_nTab == kTabLoad && GetCurrentInput();
  // The table and its picture stay inside the grid's own area, above the buttons: on a short pane
  // the table keeps the area (it scrolls) and the picture gets what is left, or is not shown.
  if (bLoad && m_nGridFullHeight == 0)
  {
    m_nGridFullHeight = rcGrid.Height();
    rcGrid.bottom = rcGrid.top + std::min(kTableHeight, m_nGridFullHeight);
    pGrid->MoveWindow(rcGrid.left, rcGrid.top, rcGrid.Width(), rcGrid.Height());
  }
  const int nPicture = std::min(kLoadPictureHeight, m_nGridFullHeight - rcGrid.Height() - kPictureGap);
  const BOOL bPicture = bLoad && nPicture >= kPictureMinHeight;
  if (bPicture)
    pPicture->MoveWindow(rcGrid.left, rcGrid.bottom + kPictureGap,
                         std::min(kLoadPictureWidth, rcGrid.Width()), nPicture);
  if (!bLoad && m_nGridFullHeight > 0)
  {
    pGrid->MoveWindow(rcGrid.left, rcGrid.top, rcGrid.Width(), m_nGridFullHeight);
    m_nGridFullHeight = 0;
  }
  pPicture->ShowWindow(bPicture ? SW_SHOW : SW_HIDE);
  if (bLoad)
  {
    // The picture follows the focused row, the first load row when none has the focus.
    if (m_Grid.GetFocusCell().row < kRowRoad)
      m_Grid.SetFocusCell(kRowRoad, 2);
    ShowLoadPicture();
  }
}

void CInputFemExcavation::OnSize(UINT nType, int cx, int cy)
{
  CKsarInputBaseDlg::OnSize(nType, cx, cy);
  if (m_nGridFullHeight > 0)
  {
    m_nGridFullHeight = 0;
    LayoutLoadPicture();
  }
}

void CInputFemExcavation::ShowLoadPicture()
{
  const CKsarDataStd* pRoot = GetDataStd();
  m_stLoadPicture.SetBitmapID(
      m_nTab == kTabLoad && pRoot ? GetLoadPictureId(m_Grid.GetFocusCell().row, pRoot->IsSI()) : 0);
}

void CInputFemExcavation::OnCellChangedRow(NMHDR*, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  if (m_nTab == kTabLoad)
    ShowLoadPicture();
}
