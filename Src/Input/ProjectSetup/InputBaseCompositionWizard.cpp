// The site list page's quick-input wizard: the switch, the type grid and the level grid of the
// current site's record, the record check, and the wizard's Apply, Next and Previous.
#include "ProjectSetup/InputBaseComposition.h"

#include "KsarInputStd.h"
#include "ProjectSetup/DlgBoringPattern.h"
#include "ProjectSetup/DlgGroundConstRef.h"
#include "ProjectSetup/SitePictures.h"

#include "BoringData.h"
#include "BoringSoilValues.h"
#include "ConcSymbol.h"
#include "Ground/KsarGeologicColSec.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Command/CmdManage.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "MessageBus.h"
#include "ProgramFolders.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"
#include "TypePages/KsarDBTypeStore.h"
#include "VxEntityObj.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr int kRowHeight = 20;
constexpr COLORREF kEditableColour = RGB(225, 250, 250);
constexpr COLORREF kReadOnlyColour = RGB(255, 242, 200);
constexpr UINT kReadOnly = 0x2;
// kPierSite and kTwoSided are values of the record's m_nTempType. They match positions 2 and 1 of
// kSiteTypes, and DrawInputSkedraView also uses the same number as an index into
// kSitePictureFiles, so these orders have to be changed together.
constexpr LONG kPierSite = 2;
constexpr LONG kTwoSided = 1;
// The limit bounds both the drop-down list and the parsing of its texts. A record that already
// holds 25 levels still shows "25단"; that text matches no entry, so LevelCountOfText falls back to
// the old count and the 25 levels survive.
constexpr int kMaxLevels = 20;
constexpr int kMaxLayers = 10;
constexpr double kPierLevelSpacing = 2.5; // m: one strut level per full 2.5 m above the footing
const char* const kSiteTypes[] = {"일면가시설", "양면가시설", "교각가시설"};
// The strut has to stay first: DropDownEntries leaves it out by starting its loop at index 1.
const char* const kStandTypes[] = {"버팀보", "어스앵커", "레이커", "록볼트"};
// clang-format on

CString LevelCountText(int n)
{
  CString s;
  if (n <= 0)
    return "없음";
  s.Format("%d단", n);
  return s;
}

// "없음" is 0, otherwise the number before "단"; a text that is neither keeps nOld.
int LevelCountOfText(const CString& strText, int nOld)
{
  if (strText == "없음")
    return 0;
  // Each candidate is written with LevelCountText and compared whole, so the two functions agree
  // as long as the format is changed in one place. "3단" gives 3, while "3 단" or "21단" gives nOld.
  for (int n = 1; n <= kMaxLevels; ++n)
    if (strText == LevelCountText(n))
      return n;
  return nOld;
}
// Zero and negative counts share the text "없음", which LayerCountOfText turns back into 0.
CString LayerCountText(int n)
{
  CString s;
  if (n <= 0)
    return "없음";
  s.Format("%d개", n);
  return s;
}

// Works like LevelCountOfText with its own unit and the smaller limit of kMaxLayers: "10개" gives
// 10, "11개" gives nOld.
int LayerCountOfText(const CString& strText, int nOld)
{
  if (strText == "없음")
    return 0;
  for (int n = 1; n <= kMaxLayers; ++n)
    if (strText == LayerCountText(n))
      return n;
  return nOld;
}
} // namespace

CInputBaseComposition::~CInputBaseComposition() = default;

// Puts each name on a line of its own under the fixed question. ConfirmObjects calls it with at
// least one name, since an empty list needs no question.
CString CInputBaseComposition::ObjectsQuestion(const std::vector<CString>& names)
{
  CString s = "간편입력 위저드 적용시\r\n\r\n해당 위치에 다른 오브젝트가 있습니다.\r\n\r\n정상적으로 "
              "가시설이 생성되지 "
              "않습니다.\r\n\r\n그래도 가시설을 생성하시겠습니까?\r\n\r\n\r\n< 생성된 객체 목록 >\r\n\r\n";
  for (const CString& strName : names)
    s += strName + "\r\n";
  return s;
}

// Looks the record up anew on each call, because it belongs to whichever site is current. The
// result is null without a current site, so callers test it before use.
CKsarEasyBaseTempConst* CInputBaseComposition::GetRecord() const
{
  const CKsarObj* pSite = GetCurrentSite();
  return pSite ? pSite->GetEasyBaseTempConst() : nullptr;
}

void CInputBaseComposition::OnCheckWizard()
{
  m_nWizard = IsDlgButtonChecked(IDC_COMPOSITION_WIZARD) ? 1 : 0;
  // The switch is copied to the project data before the page is reloaded, so the data already
  // holds the new state when LoadPage runs.
  if (CKsarDataStd* pData = GetDataStd())
    pData->m_nEasyInputWizard = m_nWizard;
  ShowWizard();
  LoadPage();
  DrawInputSkedraView(TRUE);
}

void CInputBaseComposition::OnButtonGroundConstRef()
{
  CDlgGroundConstRef::ShowPopup(m_pRefPopup);
}

void CInputBaseComposition::OnSize(UINT nType, int cx, int cy)
{
  CKsarInputBaseDlg::OnSize(nType, cx, cy);
  // WM_SIZE can arrive while the dialog is being created, before its controls exist; the layout is
  // redone only once the site list is there to be measured.
  if (GetDlgItem(IDC_INPUT_GRID))
    ShowWizard();
}

// Shows or hides the wizard's controls and gives the site list the room that is left. It is called
// again after each resize, since the base class's OnSize may have moved the controls that the
// width is computed from.
void CInputBaseComposition::ShowWizard()
{
  CWnd* pList = GetDlgItem(IDC_INPUT_GRID);
  CWnd* pType = GetDlgItem(IDC_INPUT_GRID2);
  for (UINT nID : {IDC_INPUT_GRID2, IDC_INPUT_GRID3, IDC_COMPOSITION_LAYERS, IDC_COMPOSITION_GROUND_REF})
    if (CWnd* pWnd = GetDlgItem(static_cast<int>(nID)))
      pWnd->ShowWindow(IsWizard() ? SW_SHOW : SW_HIDE);
  if (!pList || !pType)
    return;
  CRect rcList, rcType;
  pList->GetWindowRect(&rcList);
  pType->GetWindowRect(&rcType);
  ScreenToClient(&rcList);
  ScreenToClient(&rcType);
  // A hidden window keeps its rectangle, so the type grid can be measured in both states. With the
  // list's left edge at 10 and the type grid from 210 to 500, the list is 198 wide beside the
  // wizard, leaving a gap of 2, and 490 wide over the hidden grids.
  const int nWidth = IsWizard() ? rcType.left - rcList.left - 2 : rcType.right - rcList.left;
  pList->MoveWindow(rcList.left, rcList.top, nWidth, rcList.Height());
}

// Copies the record into members and builds the grids on the addresses of those members.
// UpdateData(FALSE) then shows the values, and UpdateData(TRUE) in ReadWizardGrids brings the
// edits back into the same members, from where they go to the record.
void CInputBaseComposition::SetWizardGrids()
{
  CKsarEasyBaseTempConst* pRecord = IsWizard() ? GetRecord() : nullptr;
  if (!pRecord)
  {
    // With the wizard off or no current site, all three grids are emptied, so no cell is left to
    // edit values that have no record behind them.
    m_GridType.SetGridDefault(0, 0, 0, 0);
    m_GridLevel.SetGridDefault(0, 0, 0, 0);
    m_GridLayer.SetGridDefault(0, 0, 0, 0);
    return;
  }
  // The ground is remembered here when the page turns to a record other than m_pAppliedRecord.
  // OnButtonApply remembers it again after a successful run.
  if (pRecord != m_pAppliedRecord)
    RememberAppliedGround(*pRecord);
  m_strTempType = pRecord->GetTempType();
  m_strWallType = CKsarDBTypeStore::GetSoilWallTypeStr(pRecord->m_nTypeRetWall);
  m_dDepth = pRecord->m_dDepth;
  m_dLength = pRecord->m_dLength;
  m_dWidth = pRecord->m_dWidth;
  m_dTop = pRecord->m_dELTop;
  m_bWater = pRecord->m_bWater ? 1 : 0;
  m_dWaterDepth = pRecord->m_dDepthWater;
  m_dFooting = pRecord->m_dFootingThick;
  const int nLevels = static_cast<int>(pRecord->m_xyArrSppStep.GetSize());
  m_strLevelCount = LevelCountText(nLevels);
  // Both vectors get their full size before any cell is made, because the level cells below take
  // the addresses of their elements. Growing a vector later would move the elements, so a new
  // level count has to go through a rebuild of the grid.
  m_arrSpacing.assign(static_cast<std::size_t>(nLevels), 0.0);
  m_arrStandType.assign(static_cast<std::size_t>(nLevels), CString());
  for (int i = 0; i < nLevels; ++i)
  {
    // A level is stored as a point: x is the spacing in metres and y the code of its stand type.
    // GetStandType gives that code's text for the combo cell.
    m_arrSpacing[static_cast<std::size_t>(i)] = pRecord->m_xyArrSppStep[i].x;
    m_arrStandType[static_cast<std::size_t>(i)] = pRecord->GetStandType(i);
  }

  // The type grid: one header row over one row of values.
  const CStringArray types = DropDownEntries(IDC_INPUT_GRID2, 1, 0);
  const CStringArray walls = DropDownEntries(IDC_INPUT_GRID2, 1, 1);
  m_GridType.SetGridDefault(2, 8, 1, 0);
  const char* const headers[] = {"가시설 형식", "흙막이벽",   "굴착깊이(m)",   "굴착길이(m)",
                                 "굴착폭(m)",   "상단EL.(m)", "지하수깊이(m)", "지하수깊이(m)"};
  for (int c = 0; c < 8; ++c)
    m_GridType.AddCell(0, c, headers[c]);
  // The water check box and the water depth are two columns under one title, hence the repeated
  // header text and the merge.
  m_GridType.SetMergeCol(0, 6, 7);
  m_GridType.AddCell(1, 0, &m_strTempType, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO, &types);
  m_GridType.AddCell(1, 1, &m_strWallType, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO, &walls);
  m_GridType.AddCell(1, 2, &m_dDepth);
  // SetCellDec names no cell: it goes with the AddCell just before it, so the two calls must stay
  // together.
  m_GridType.SetCellDec(3);
  m_GridType.AddCell(1, 3, &m_dLength);
  m_GridType.SetCellDec(3);
  // A one-sided pit's width is its extent from the wall into the excavation.
  m_GridType.AddCell(1, 4, &m_dWidth);
  m_GridType.SetCellDec(3);
  m_GridType.AddCell(1, 5, &m_dTop);
  m_GridType.SetCellDec(3);
  m_GridType.AddCell(1, 6, &m_bWater, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  m_GridType.AddCell(1, 7, &m_dWaterDepth);
  m_GridType.SetCellDec(3);
  for (int r = 0; r < 2; ++r)
    m_GridType.SetRowHeight(r, kRowHeight);
  for (int c = 0; c < 8; ++c)
    m_GridType.SetColumnWidth(c, c == 0 ? 90 : c == 6 ? 20 : 75);
  m_GridType.SetTextBkColor(kEditableColour);

  // The level grid, transposed: the levels are columns; a pier site has only its footing.
  if (pRecord->m_nTempType == kPierSite)
  {
    // The footing thickness is the sole entry here because ReadWizardGrids derives the strut
    // levels of a pier site from it. The grid has one column, so the level count combo of the
    // other types is absent.
    m_GridLevel.SetGridDefault(2, 1, 1, 0);
    m_GridLevel.AddCell(0, 0, "교각기초두께(m)");
    m_GridLevel.AddCell(1, 0, &m_dFooting);
    m_GridLevel.SetCellDec(3);
    m_GridLevel.SetColumnWidth(0, 120);
  }
  else
  {
    const CStringArray counts = DropDownEntries(IDC_INPUT_GRID3, 1, 1);
    const CStringArray stands = DropDownEntries(IDC_INPUT_GRID3, 2, 2);
    // Column 0 holds the titles and column 1 the level count, so three levels need five columns.
    // With no levels the two fixed columns remain, and the count can still be raised from "없음".
    m_GridLevel.SetGridDefault(3, nLevels + 2, 1, 1);
    m_GridLevel.AddCell(0, 0, "구분");
    m_GridLevel.AddCell(1, 0, "단수간격(m)");
    m_GridLevel.AddCell(2, 0, "지보형식");
    m_GridLevel.AddCell(0, 1, "단수");
    m_GridLevel.AddCell(1, 1, &m_strLevelCount, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO, &counts);
    m_GridLevel.AddCell(2, 1, CString(), GRID_FORMAT_DEFAULT, kReadOnly);
    m_GridLevel.SetItemState(2, 1, GVIS_READONLY);
    m_GridLevel.SetItemBkColour(2, 1, kReadOnlyColour);
    for (int j = 2; j < nLevels + 2; ++j)
    {
      // Grid column j belongs to level j - 2 of the vectors, but its title counts from one: column
      // 2 edits element 0 and is headed "1단".
      const std::size_t i = static_cast<std::size_t>(j - 2);
      m_GridLevel.AddCell(0, j, LevelCountText(j - 1));
      m_GridLevel.AddCell(1, j, &m_arrSpacing[i]);
      m_GridLevel.SetCellDec(3);
      m_GridLevel.AddCell(2, j, &m_arrStandType[i], GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                          &stands);
    }
    for (int c = 0; c < nLevels + 2; ++c)
      m_GridLevel.SetColumnWidth(c, c == 0 ? 100 : 80);
  }
  for (int r = 0; r < m_GridLevel.GetRowCount(); ++r)
    m_GridLevel.SetRowHeight(r, kRowHeight);
  m_GridLevel.SetTextBkColor(kEditableColour);
  m_GridType.UpdateData(FALSE);
  m_GridLevel.UpdateData(FALSE);
  SetLayerGrid(*pRecord);
}

// Supplies the combo texts both when a grid is built and when a cell is clicked. The type grid is
// told apart by column and the level grid by row, so for the latter nCol has no effect. Any other
// cell gets an empty list.
CStringArray CInputBaseComposition::DropDownEntries(UINT nGridId, int nRow, int nCol) const
{
  CStringArray entries;
  if (nGridId == IDC_INPUT_GRID2 && nCol == 0)
    for (const char* pszType : kSiteTypes)
      entries.Add(pszType);
  else if (nGridId == IDC_INPUT_GRID2 && nCol == 1)
  {
    // The wall names come from the default catalogue at each call. Without the catalogue the list
    // is empty, and an index that yields no wall is passed over.
    const CKsarDBDataStd* pDB = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
    for (LONG i = 0; pDB && pDB->m_pDBDefault && i < pDB->m_pDBDefault->GetSoilWallSize(); ++i)
      if (const CKsarDBRetainingWall* pWall = pDB->m_pDBDefault->GetRetainingWall(i, 0))
        entries.Add(pWall->m_strName);
  }
  else if (nGridId == IDC_INPUT_GRID3 && nRow == 1)
  {
    entries.Add(LevelCountText(0));
    for (int n = 1; n <= kMaxLevels; ++n)
      entries.Add(LevelCountText(n));
  }
  else if (nGridId == IDC_INPUT_GRID3 && nRow == 2)
  {
    // A strut needs a wall on both sides.
    const CKsarEasyBaseTempConst* pRecord = GetRecord();
    // A missing record counts as not two-sided. A two-sided site is offered all four stand types,
    // the others the last three.
    const BOOL bTwoSided = pRecord && pRecord->m_nTempType == kTwoSided;
    for (int k = bTwoSided ? 0 : 1; k < 4; ++k)
      entries.Add(kStandTypes[k]);
  }
  else if (nGridId == IDC_COMPOSITION_LAYERS)
  {
    entries.Add(LayerCountText(0));
    for (int n = 1; n <= kMaxLayers; ++n)
      entries.Add(LayerCountText(n));
  }
  return entries;
}

// Refills the focused combo cell, so that its list follows the record's present state, such as
// stand types after a change of site type. Any id other than the two named grids selects the layer
// grid.
void CInputBaseComposition::FillDropDownEntries(UINT nGridId)
{
  CGridCtrlMng* pGrid = nGridId == IDC_INPUT_GRID2   ? &m_GridType
                        : nGridId == IDC_INPUT_GRID3 ? &m_GridLevel
                                                     : &m_GridLayer;
  const CCellID focus = pGrid->GetFocusCell();
  // The focus cell can be negative when nothing is focused, and it is tested against the grid's
  // present size before its type is asked for. Text, check and button cells are left alone.
  if (focus.row < 0 || focus.col < 0 || focus.row >= pGrid->GetRowCount() ||
      focus.col >= pGrid->GetColumnCount() || pGrid->GetCellType(focus.row, focus.col) != GRID_KIND_COMBO)
    return;
  pGrid->SetComboString(focus.row, focus.col, DropDownEntries(nGridId, focus.row, focus.col));
}

// Clears the canvas and draws the picture of the site type before the base class draws. An
// invisible view skips that step, yet the base class call is still made.
void CInputBaseComposition::DrawInputSkedraView(BOOL bZoom)
{
  if (!m_pView || !GetCurrentSite())
    return;
  if (m_pView->GetSafeHwnd() && m_pView->IsWindowVisible())
  {
    CSkedra* pCanvas = m_pView->GetSkedra();
    pCanvas->ClearEtt();
    const CKsarEasyBaseTempConst* pRecord = IsWizard() ? GetRecord() : nullptr;
    // The type is used as an array index, so both ends are tested: a negative type or one past the
    // last picture leaves the canvas cleared without a picture, as does a file that is not found.
    if (pRecord && pRecord->m_nTempType >= 0 &&
        pRecord->m_nTempType < static_cast<LONG>(std::size(kSitePictureFiles)))
      if (const CString strPath = FindProgramFile(kSitePictureFiles[pRecord->m_nTempType]);
          !strPath.IsEmpty())
        pCanvas->DrawPicture(strPath, CDPoint(0.0, 0.0), kSitePictureWidth, kSitePictureHeight);
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}

BOOL CInputBaseComposition::PreTranslateMessage(MSG* pMsg)
{
  // The mouse message has not reached the grid yet, so this fill works on the cell that had the
  // focus before the click. OnWizardGridClick fills again when the grid sends its notification.
  // The message itself goes on to the base class either way.
  if (IsWizard() && (pMsg->message == WM_LBUTTONDOWN || pMsg->message == WM_LBUTTONDBLCLK))
    for (const UINT nID : {IDC_INPUT_GRID2, IDC_INPUT_GRID3, IDC_COMPOSITION_LAYERS})
      if (const CWnd* pGrid = GetDlgItem(static_cast<int>(nID)); pGrid && pGrid->m_hWnd == pMsg->hwnd)
        FillDropDownEntries(nID);
  return CKsarInputBaseDlg::PreTranslateMessage(pMsg);
}

void CInputBaseComposition::OnWizardGridClick(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (IsWizard())
    FillDropDownEntries(static_cast<UINT>(pNMHDR->idFrom));
  *pResult = 0;
}

// Rebuilds the layer grid from the record's boring column: first the values go into one vector per
// property, then the cells are bound to the vector elements. The vectors must not be resized
// afterwards without calling this again.
void CInputBaseComposition::SetLayerGrid(CKsarEasyBaseTempConst& record)
{
  CKsarGeologicColSec* pColumn = record.GetGeoColSec();
  CBoringDataEx* pBoring = pColumn->GetBoringDataEx();
  const CKsarDataStd* pData = GetDataStd();
  const int nLayers = static_cast<int>(record.GetBoringSize());
  const CConcSymbol symbols;
  const std::size_t n = static_cast<std::size_t>(nLayers);
  m_strLayerCount = LayerCountText(nLayers);
  // All vectors are sized to the layer count in advance; a layer that turns out to be null keeps
  // its zeros and empty name, so row and index stay in step.
  for (std::vector<double>* pList :
       {&m_arrLayerDepth, &m_arrGammaT, &m_arrGammaSub, &m_arrCohesion, &m_arrPhi, &m_arrKs})
    pList->assign(n, 0.0);
  m_arrSoilName.assign(n, CString());
  auto shown = [pData](double d) { return pData ? pData->GetValueUnitTon_M2(d) : d; };
  for (int i = 0; i < nLayers; ++i)
  {
    CBoringData* pLayer = pBoring->GetBoringByIndex(i);
    if (!pLayer)
      continue;
    const std::size_t k = static_cast<std::size_t>(i);
    // Filling the grid also writes to the record here: the layer type is derived anew from the
    // soil code, and the read-only name column below is taken from it.
    pLayer->m_nType = CKsarDataStd::GetBoringType(pLayer->m_nSoilCode);
    m_arrLayerDepth[k] = pLayer->m_dDepth;
    m_arrSoilName[k] = symbols.GetSoilName(static_cast<int>(pLayer->m_nSoilCode));
    m_arrGammaT[k] = shown(BoringSoilValue(*pLayer, EBoringSoilValue::GammaT));
    m_arrGammaSub[k] = shown(i < pColumn->m_dArrGammaSub.GetSize() ? pColumn->m_dArrGammaSub[i] : 0.0);
    m_arrCohesion[k] = shown(BoringSoilValue(*pLayer, EBoringSoilValue::Cohesion));
    m_arrPhi[k] = pLayer->m_dFrictionAngle;
    m_arrKs[k] = shown(BoringSoilValue(*pLayer, EBoringSoilValue::Ks));
  }
  // One popup is made on first use and kept by the page. The button cells of all rows receive its
  // raw pointer, so it has to outlive the grid's cells.
  if (!m_pPatternPopup)
    m_pPatternPopup = std::make_unique<CDlgBoringPattern>();

  const CString strWeight = pData ? pData->GetUnitText(UnitSlot::Ton_M3) : CString("tonf/m³");
  const CString strStress = pData ? pData->GetUnitText(UnitSlot::Ton_M2) : CString("tonf/m²");
  const CStringArray counts = DropDownEntries(IDC_COMPOSITION_LAYERS, 1, 0);
  // One header row plus one row per layer, but at least one row below the header: with no layers
  // the count combo still needs its place in row 1. Three layers give four rows.
  const int nRows = std::max(nLayers + 1, 2);
  m_GridLayer.SetGridDefault(nRows, 9, 1, 0);
  const CString headers[] = {"토층수",
                             "토층명",
                             "누적깊이(m)",
                             "보링명칭",
                             "rt(" + strWeight + ")",
                             "r'(" + strWeight + ")",
                             "c(" + strStress + ")",
                             "φ",
                             "Ks(" + strWeight + ")"};
  for (int c = 0; c < 9; ++c)
    m_GridLayer.AddCell(0, c, headers[c]);
  m_GridLayer.AddCell(1, 0, &m_strLayerCount, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO, &counts);
  // The count stands in row 1 only; the cells under it are read-only fillers.
  for (int r = 2; r < nRows; ++r)
  {
    m_GridLayer.AddCell(r, 0, CString(), GRID_FORMAT_DEFAULT, kReadOnly);
    m_GridLayer.SetItemState(r, 0, GVIS_READONLY);
  }
  if (nLayers == 0)
    for (int c = 1; c < 9; ++c)
    {
      m_GridLayer.AddCell(1, c, CString(), GRID_FORMAT_DEFAULT, kReadOnly);
      m_GridLayer.SetItemState(1, c, GVIS_READONLY);
      m_GridLayer.SetItemBkColour(1, c, kReadOnlyColour);
    }
  for (int i = 0; i < nLayers; ++i)
  {
    const int r = i + 1;
    const std::size_t k = static_cast<std::size_t>(i);
    const CBoringData* pLayer = pBoring->GetBoringByIndex(i);
    m_GridLayer.AddCell(r, 1, pLayer ? CKsarDataStd::GetStrDigType(pLayer->m_nType, 0) : CString(),
                        GRID_FORMAT_DEFAULT, kReadOnly);
    m_GridLayer.SetItemState(r, 1, GVIS_READONLY);
    m_GridLayer.AddCell(r, 2, &m_arrLayerDepth[k]);
    m_GridLayer.SetCellDec(3);
    m_GridLayer.AddCell(r, 3, &m_arrSoilName[k], GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_BUTTON, nullptr,
                        m_pPatternPopup.get());
    // The order follows the headers of columns 4 to 8, so a column moved in one list has to be
    // moved in the other.
    double* values[] = {&m_arrGammaT[k], &m_arrGammaSub[k], &m_arrCohesion[k], &m_arrPhi[k], &m_arrKs[k]};
    for (int c = 4; c < 9; ++c)
    {
      m_GridLayer.AddCell(r, c, values[c - 4]);
      m_GridLayer.SetCellDec(3);
    }
  }
  for (int r = 0; r < nRows; ++r)
    m_GridLayer.SetRowHeight(r, kRowHeight);
  for (int c = 0; c < 9; ++c)
    m_GridLayer.SetColumnWidth(c, c == 0 ? 50 : c == 7 ? 60 : 80);
  m_GridLayer.SetTextBkColor(kEditableColour);
  m_GridLayer.UpdateData(FALSE);
}

// Sizes the record's column to the count text and then writes the vectors into its layers.
// UpdateData(TRUE) must have run on the layer grid first, otherwise the previous entries are
// written.
void CInputBaseComposition::ReadLayerGrid(CKsarEasyBaseTempConst& record)
{
  CKsarGeologicColSec* pColumn = record.GetGeoColSec();
  const int nLayers = LayerCountOfText(m_strLayerCount, static_cast<int>(record.GetBoringSize()));
  record.MakeBoring(nLayers);
  const CKsarDataStd* pData = GetDataStd();
  const CConcSymbol symbols;
  auto stored2 = [pData](double d) { return pData ? pData->GetValueUnitSetTon_M2(d) : d; };
  auto stored3 = [pData](double d) { return pData ? pData->GetValueUnitSetTon_M3(d) : d; };
  CBoringDataEx* pBoring = pColumn->GetBoringDataEx();
  // The count may have just been raised while the vectors still have the old size. Going from
  // three layers to five writes three rows and leaves the two new layers as MakeBoring made them.
  for (int i = 0; i < nLayers && static_cast<std::size_t>(i) < m_arrLayerDepth.size(); ++i)
  {
    CBoringData* pLayer = pBoring->GetBoringByIndex(i);
    if (!pLayer)
      continue;
    const std::size_t k = static_cast<std::size_t>(i);
    pLayer->m_dDepth = m_arrLayerDepth[k];
    // The grid holds the soil's name, not its code, so the code is found by comparing names; the
    // first match wins, and a name without a match leaves the code as it was.
    for (int code = 0; code < CDlgBoringPattern::kPatternCount; ++code)
      if (symbols.GetSoilName(code) == m_arrSoilName[k])
      {
        pLayer->m_nSoilCode = code;
        break;
      }
    BoringSoilValue(*pLayer, EBoringSoilValue::GammaT) = stored3(m_arrGammaT[k]);
    if (i < pColumn->m_dArrGammaSub.GetSize())
      pColumn->m_dArrGammaSub[i] = stored2(m_arrGammaSub[k]);
    BoringSoilValue(*pLayer, EBoringSoilValue::Cohesion) = stored2(m_arrCohesion[k]);
    pLayer->m_dFrictionAngle = m_arrPhi[k];
    BoringSoilValue(*pLayer, EBoringSoilValue::Ks) = stored2(m_arrKs[k]);
  }
}

void CInputBaseComposition::OnLayerGridChanged(NMHDR*, LRESULT*)
{
  CKsarEasyBaseTempConst* pRecord = IsWizard() ? GetRecord() : nullptr;
  if (!pRecord || !m_GridLayer.UpdateData(TRUE))
    return;
  // Column 0 holds nothing but the count, so an edit there changes the number of rows. The vectors
  // are resized by SetLayerGrid before ReadLayerGrid uses them.
  if (m_GridLayer.GetFocusCell().col == 0)
  {
    // A new count: the column resized, the grid rebuilt and read back.
    pRecord->MakeBoring(LayerCountOfText(m_strLayerCount, static_cast<int>(pRecord->GetBoringSize())));
    SetLayerGrid(*pRecord);
    ReadLayerGrid(*pRecord);
    return;
  }
  // Writing comes before rebuilding: a newly picked soil first changes the layer's code, from
  // which SetLayerGrid then derives the type shown in column 1.
  ReadLayerGrid(*pRecord);
  SetLayerGrid(*pRecord);
}

// Carries the grids' entries into the record. TRUE means the caller may go on, which includes the
// case of no wizard or no record, where there is nothing to read.
BOOL CInputBaseComposition::ReadWizardGrids()
{
  CKsarEasyBaseTempConst* pRecord = IsWizard() ? GetRecord() : nullptr;
  if (!pRecord)
    return TRUE;
  // All three grids are read before the record is touched, so a refused entry in one of them
  // leaves the record unchanged.
  if (!m_GridType.UpdateData(TRUE) || !m_GridLevel.UpdateData(TRUE) || !m_GridLayer.UpdateData(TRUE))
    return FALSE;
  ReadLayerGrid(*pRecord);
  // The level grid on the screen was still built for the old type, so that type decides which
  // members hold its entries: the footing for a pier site, the spacings and stand types otherwise.
  const LONG nOldType = pRecord->m_nTempType;
  pRecord->m_nTempType = CKsarEasyBaseTempConst::GetTempType(m_strTempType);
  pRecord->m_nTypeRetWall = CKsarDBTypeStore::GetSoilWallType(m_strWallType);
  pRecord->m_dDepth = m_dDepth;
  pRecord->m_dLength = m_dLength;
  pRecord->m_dWidth = m_dWidth;
  pRecord->m_dELTop = m_dTop;
  pRecord->m_bWater = m_bWater ? 1 : 0;
  pRecord->m_dDepthWater = m_dWaterDepth;
  if (nOldType == kPierSite)
  {
    // A pier site has one strut level per full 2.5 m between the top and the footing.
    pRecord->m_dFootingThick = m_dFooting;
    // A depth of 10 m with a 2 m footing gives 8 / 2.5 = 3.2, so three levels. The small addend
    // keeps an exact multiple that comes out just under 3 from being cut to 2. The clamp below
    // turns a footing deeper than the pit into zero levels and bounds the conversion to int.
    const double dLevels = std::trunc((pRecord->m_dDepth - m_dFooting) / kPierLevelSpacing + 1e-9);
    pRecord->m_xyArrSppStep.RemoveAll();
    for (int i = 0; i < static_cast<int>(std::clamp(dLevels, 0.0, 1000.0)); ++i)
      pRecord->m_xyArrSppStep.Add(CDPoint(kPierLevelSpacing, 0.0));
    return TRUE;
  }
  pRecord->m_xyArrSppStep.RemoveAll();
  for (std::size_t i = 0; i < m_arrSpacing.size(); ++i)
    pRecord->m_xyArrSppStep.Add(CDPoint(
        m_arrSpacing[i], static_cast<double>(CKsarEasyBaseTempConst::GetStandType(m_arrStandType[i]))));
  return TRUE;
}

void CInputBaseComposition::OnTypeGridChanged(NMHDR*, LRESULT*)
{
  const int nColumn = m_GridType.GetFocusCell().col;
  if (!ReadWizardGrids())
    return;
  // A new site type changes the layout of the level grid, the stand types on offer and the
  // picture, so all are rebuilt. Edits in the other columns need no more than the store already
  // done.
  if (nColumn == 0)
  {
    SetWizardGrids();
    DrawInputSkedraView(TRUE);
  }
}

void CInputBaseComposition::OnLevelGridChanged(NMHDR*, LRESULT*)
{
  CKsarEasyBaseTempConst* pRecord = GetRecord();
  const int nColumn = m_GridLevel.GetFocusCell().col;
  if (!pRecord || !ReadWizardGrids())
    return;
  // The pier layout has no count column. Otherwise the present levels have just been stored, and
  // MakeLayer then brings them to the chosen count: with three levels stored and "5단" picked, it
  // is asked for five, and the rebuild gives the grid seven columns.
  if (nColumn == 1 && pRecord->m_nTempType != kPierSite)
  {
    const int nOld = static_cast<int>(pRecord->m_xyArrSppStep.GetSize());
    pRecord->MakeLayer(LevelCountOfText(m_strLevelCount, nOld));
    SetWizardGrids();
  }
}

BOOL CInputBaseComposition::CheckRecord()
{
  const CKsarEasyBaseTempConst* pRecord = IsWizard() ? GetRecord() : nullptr;
  CString strMessage;
  // IsDataCheck returns nonzero for a record that passes and fills the message for one that does
  // not. With the wizard off or no record there is nothing to refuse.
  if (!pRecord || pRecord->IsDataCheck(strMessage))
    return TRUE;
  ShowMessageBox(strMessage, kWizardCaption, MB_OK);
  return FALSE;
}

BOOL CInputBaseComposition::ConfirmObjects()
{
  CCmdManage* pManage = m_pStd ? m_pStd->GetManage() : nullptr;
  if (!pManage)
    return TRUE;
  std::vector<CString> names;
  for (LONG nKind : kGeneratedKinds)
  {
    CPtrArray etts;
    pManage->GetEttsOfKind(static_cast<VxEttKind>(nKind), etts);
    if (etts.GetSize() == 0)
      continue;
    // The first object of a kind stands for all of them, and kinds that share a name are listed
    // once. Objects without a name add nothing to the list, so they alone do not raise the
    // question.
    const CString strName = static_cast<CVxEntityObj*>(etts[0])->GetLtName();
    if (!strName.IsEmpty() && std::find(names.begin(), names.end(), strName) == names.end())
      names.push_back(strName);
  }
  // The answer No is the preset button, so pressing Enter by habit does not generate over existing
  // objects.
  return names.empty() ||
         AfxMessageBox(ObjectsQuestion(names), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void CInputBaseComposition::OnButtonApply()
{
  if (IsWizard())
  {
    // A site already built on its own faces takes the record again; a new one is generated, over
    // whatever else stands in the way only when the user says so.
    if (HasExcavationFaces())
    {
      if (!CheckRecord() || !ReadWizardGrids() || !ReapplyEasyInput())
        return;
    }
    else
    {
      if (!ConfirmObjects() || !CheckRecord() || !ReadWizardGrids())
        return;
      // Without a current site there is no record: the check passed and nothing is generated.
      if (GetRecord())
        GenerateEasyInput();
    }
    // The ground is remembered after the site has been built, so m_pAppliedRecord matches what was
    // applied; the early returns above leave the former state in place.
    if (CKsarEasyBaseTempConst* pRecord = GetRecord())
      RememberAppliedGround(*pRecord);
    if (m_pStd)
    {
      m_pStd->SetUseFlagRange(12001, 12015);
      m_pStd->OpenWorkflowPages();
    }
    ::SendMessage(::GetMainWindow(), WM_KSAR_SELECT_INPUT_TREE, static_cast<WPARAM>(-1), 0);
  }
  // The base class's Apply also runs with the wizard off. With the wizard on, it is reached only
  // when none of the steps above has refused.
  CKsarInputBaseDlg::OnButtonApply();
}

void CInputBaseComposition::OnButtonNext()
{
  // The entries are stored before the check, so the check judges what stands in the grids. A
  // refusal keeps the user on the page, with the entries already in the record.
  if (IsWizard() && (!ReadWizardGrids() || !CheckRecord()))
    return;
  CKsarInputBaseDlg::OnButtonNext();
}

void CInputBaseComposition::OnButtonPrev()
{
  if (IsWizard() && (!ReadWizardGrids() || !CheckRecord()))
    return;
  CKsarInputBaseDlg::OnButtonPrev();
}
