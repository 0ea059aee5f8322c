// The material catalogue page: its template, the tab strips, the tables shown, the unit weights
// stored and the preview of the selected record.
#include "ProjectSetup/InputBaseMaterialDB.h"

#include "ProjectSetup/TemplateItem.h"
#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "ProjectSetup/MaterialDbLayouts.h"

#include "BasicConcInfo.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "DBControl.h"
#include "Dialog/DataExchange.h"
#include "Dialog/EntryCheck.h"
#include "DxfCanvasReader.h"
#include "ProgramFolders.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "SkedraGLView.h"
#include "Window/MessageMap.h"
#include "Window/Notifications.h"
#include "Window/Styles.h"

#include <array>

namespace
{
// clang-format off
const CSize kPageSize{495, 134};
constexpr int kRowHeight = 20;
const std::array<const char*, CInputBaseMaterialDB::kCategoryCount> kCategories = {
    "형강제원", "PS강재", "강널말뚝", "볼트제원", "타이케이블제원", "마찰계수", "재료단위중량"};
const std::array<const char*, 8> kSteelShapes = {
    "H형강", "H형강 말뚝", "I형강", "등변 L형강", "부등변 L형강", "ㄷ형강", "강관", "고강도강관"};
const std::array<const char*, 4> kSheetPiles = {
    "U-Type", "All Box Type", "Alternate Box Type", "Alternate Double Box Type"};

// The friction table: ducts with their wobble ("%.4f") and curvature ("%.2f") coefficients.
struct FrictionRow { const char* pszDuct; double dWobble; double dCurvature; };
const std::array<FrictionRow, 6> kFriction = {{
    {"금속쉬스\n", 0.0066, 0.30},
    {"아연도금 금속쉬스\n", 0.0050, 0.25},
    {"아스팔트 또는 그리스로\n코팅되고 피복된것", 0.0066, 0.30},
    {"아연도금된 강성 덕트\n", 0.0007, 0.25},
    {"금속쉬스\n", 0.0010, 0.20},
    {"아연도금 금속쉬스\n", 0.0007, 0.15},
}};
const std::array<int, 4> kFrictionWidths = {130, 150, 120, 120};
const std::array<const char*, 4> kFrictionHeaders = {"긴장재의 형태\n", "덕트의 형태\n", "파상마찰계수\n(1/m)", "곡률마찰계수\n"};
constexpr const char* kStrand = "\nPS강성 또는\n도금되지 않은\nPS 스트랜드";
constexpr const char* kBar = "고강도 강봉";

const std::array<const char*, CBasicConcInfo::kUnitWeightCount> kUnitWeightLabels = {
    "  강재, 주강 단강", "  알미늄", "  철근 콘크리트", "  무근 콘크리트", "  시멘트 모르터", "  목재",
    "  역청재(방수용)", "  포장", "  자갈,쇄석"};
const std::array<int, 3> kUnitWeightWidths = {200, 80, 80};
constexpr const char* kUnitWeightUnit = "kgf/m³";
// clang-format on

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputBaseMaterialDB::IDD;
  t.strCaption = "재료 DB입력";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  layout.Line(TemplateItem(IDC_INPUT_TAB, DialogItemKind::TabStrip), 0, kTemplateButtonHeight);
  const int nTop = layout.GetNextTop();
  const int nBottom = layout.GetAreaBottom();
  const int nRight = kPageSize.cx - kTemplateMargin;
  layout.Place(TemplateItem(IDC_INPUT_GRID, DialogItemKind::Grid),
               CRect(kTemplateMargin, nTop, nRight, nBottom - 14));
  layout.Place(TemplateItem(IDC_MATERIAL_SUBTAB, DialogItemKind::TabStrip, "", TCS_BOTTOM),
               CRect(kTemplateMargin, nBottom - 14, nRight, nBottom));
  // Add, Delete and the hidden search button sit in the bottom row right of Default.
  const int nButtonTop = kPageSize.cy - kTemplateMargin - kTemplateButtonHeight;
  int nLeft = kTemplateMargin + kTemplateButtonWidth + 3 * kTemplateGap;
  const struct
  {
    UINT nID;
    const char* pszCaption;
    DWORD dwStyleOff;
  } buttons[] = {{IDC_MATERIAL_ADD, "데이터 추가", 0},
                 {IDC_MATERIAL_DELETE, "데이터 삭제", 0},
                 {IDC_MATERIAL_SEARCH, "데이터 검색", WS_VISIBLE}};
  for (const auto& b : buttons)
  {
    layout.Place(TemplateItem(b.nID, DialogItemKind::PushButton, b.pszCaption, 0, b.dwStyleOff),
                 CRect(nLeft, nButtonTop, nLeft + kTemplateButtonWidth, nButtonTop + kTemplateButtonHeight));
    nLeft += kTemplateButtonWidth + kTemplateGap;
  }
  layout.BottomBar();
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CInputBaseMaterialDB::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputBaseMaterialDB>(CKsarInputBaseDlg::GetThisMessageMap())
          .OnBnClicked(IDC_MATERIAL_ADD, &CInputBaseMaterialDB::OnButtonAdd)
          .OnBnClicked(IDC_MATERIAL_DELETE, &CInputBaseMaterialDB::OnButtonDelete)
          .OnBnClicked(IDC_MATERIAL_SEARCH, &CInputBaseMaterialDB::OnButtonSearch)
          .OnNotify(TCN_SELCHANGE, IDC_INPUT_TAB, &CInputBaseMaterialDB::OnSelchangeTab)
          .OnNotify(TCN_SELCHANGE, IDC_MATERIAL_SUBTAB, &CInputBaseMaterialDB::OnSelchangeTab)
          .OnNotify(GVN_ROWCHANGED, IDC_INPUT_GRID, &CInputBaseMaterialDB::OnGridRowChanged)
          .Build();
  return &map;
}

CInputBaseMaterialDB::CInputBaseMaterialDB() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

const MaterialDbLayout* CInputBaseMaterialDB::GetLayout() const
{
  return FindMaterialDbLayout(m_nCategory, m_nSubKind);
}

CDBControl* CInputBaseMaterialDB::GetDBControl() const
{
  CKsarDBDataStd* pDB = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  if (!pDB || !pDB->m_pDBDefault)
    return nullptr;
  CDBControl& db = pDB->m_pDBDefault->m_DBControl;
  return db.IsOpenDB() ? &db : nullptr;
}

void CInputBaseMaterialDB::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_MATERIAL_DELETE, m_btnDelete);
  DDX_Control(pDX, IDC_MATERIAL_SUBTAB, m_ctlSubTab);
  DDX_Control(pDX, IDC_MATERIAL_SEARCH, m_btnSearch);
  DDX_Control(pDX, IDC_MATERIAL_ADD, m_btnAdd);
  DDX_Control(pDX, IDC_INPUT_TAB, m_ctlTab);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputBaseMaterialDB::OnPreInitDialog()
{
  SetResize(IDC_INPUT_TAB, SZ_TOP_LEFT, SZ_TOP_RIGHT);
  SetResize(IDC_MATERIAL_SUBTAB, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {IDC_MATERIAL_ADD, IDC_MATERIAL_SEARCH, IDC_MATERIAL_DELETE})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  InitTabCtrl();
  LoadPage();
  SetButtonVisibility();
}

void CInputBaseMaterialDB::InitTabCtrl()
{
  for (CXTTabCtrl* pTab : {&m_ctlTab, &m_ctlSubTab})
  {
    pTab->DeleteAllItems();
    if (m_pStd)
      m_pStd->SetTabCtrl(pTab);
  }
  for (int i = 0; i < kCategoryCount; ++i)
    m_ctlTab.InsertItem(i, kCategories[static_cast<std::size_t>(i)]);
  m_ctlTab.SetCurSel(m_nCategory);
  const int nSubKinds = GetMaterialDbSubKindCount(m_nCategory);
  for (int i = 0; i < nSubKinds; ++i)
    m_ctlSubTab.InsertItem(i, m_nCategory == 0 ? kSteelShapes[static_cast<std::size_t>(i)]
                                               : kSheetPiles[static_cast<std::size_t>(i)]);
  if (nSubKinds > 0)
  {
    // A sub-kind carried over from a category with more tabs shows the last one.
    if (m_nSubKind < 0)
      m_nSubKind = 0;
    if (m_nSubKind >= nSubKinds)
      m_nSubKind = nSubKinds - 1;
    m_ctlSubTab.SetCurSel(m_nSubKind);
  }
}

void CInputBaseMaterialDB::SetButtonVisibility()
{
  const int nShow = m_nCategory == 0 || m_nCategory == 4 ? SW_SHOW : SW_HIDE;
  m_btnAdd.ShowWindow(nShow);
  m_btnDelete.ShowWindow(nShow);
  m_btnSearch.ShowWindow(SW_HIDE);
}

void CInputBaseMaterialDB::SetDataInit()
{
  if (const MaterialDbLayout* pLayout = GetLayout())
    FillCatalogueTable(*pLayout);
  else if (m_nCategory == kFrictionCategory)
    FillFrictionTable();
  else if (m_nCategory == kUnitWeightCategory)
    FillUnitWeightTable();
  else
    m_Grid.SetGridDefault(0, 0, 0, 0);
  m_Grid.Invalidate();
}

void CInputBaseMaterialDB::FillCatalogueTable(const MaterialDbLayout& layout)
{
  const CKsarDataStd* pData = GetDataStd();
  const BOOL bSI = pData && pData->IsSI();
  const int nCols = static_cast<int>(layout.columns.size());
  m_Grid.SetGridDefault(layout.nHeaderRows, nCols, layout.nHeaderRows, layout.nFrozenColumns);
  for (int r = 0; r < layout.nHeaderRows; ++r)
  {
    for (int c = 0; c < nCols; ++c)
      m_Grid.AddCell(r, c, layout.Header(r, c, bSI));
    m_Grid.SetRowHeight(r, layout.nHeaderHeight[r]);
  }
  for (int c = 0; c < nCols; ++c)
    m_Grid.SetColumnWidth(c, layout.columns[static_cast<std::size_t>(c)].nWidth);
  m_Grid.SetEditable(FALSE);
  m_Grid.MergeGrid(0, layout.nHeaderRows - 1, 0, nCols - 1);

  CDBControl* pDB = GetDBControl();
  if (!pDB || !pData)
    return;
  pDB->SinkWithLwGrid(m_Grid, layout.pszTable, layout.nHeaderRows, -1, 0, 1, 0, CString());
  for (int r = layout.nHeaderRows; r < m_Grid.GetRowCount(); ++r)
  {
    m_Grid.SetRowHeight(r, kRowHeight);
    for (int c = 0; c < nCols; ++c)
    {
      const MaterialDbColumn& column = layout.columns[static_cast<std::size_t>(c)];
      if (column.conversion != MaterialDbConversion::None)
        m_Grid.SetTextMatrix(r, c, MaterialDbShownText(*pData, column, m_Grid.GetTextMatrix(r, c)));
    }
  }
}

void CInputBaseMaterialDB::FillFrictionTable()
{
  const int nRows = 2 + static_cast<int>(kFriction.size());
  m_Grid.SetGridDefault(nRows, 4, 2, 2);
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 4; ++c)
      m_Grid.AddCell(r, c, kFrictionHeaders[static_cast<std::size_t>(c)]);
  for (int i = 0; i < static_cast<int>(kFriction.size()); ++i)
  {
    const FrictionRow& row = kFriction[static_cast<std::size_t>(i)];
    const int r = 2 + i;
    m_Grid.AddCell(r, 0, i < 4 ? kStrand : kBar);
    m_Grid.AddCell(r, 1, row.pszDuct);
    m_Grid.AddCell(r, 2, CString());
    m_Grid.SetTextMatrix(r, 2, row.dWobble, 4);
    m_Grid.AddCell(r, 3, CString());
    m_Grid.SetTextMatrix(r, 3, row.dCurvature, 2);
  }
  for (int r = 0; r < nRows; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  for (int c = 0; c < 4; ++c)
    m_Grid.SetColumnWidth(c, kFrictionWidths[static_cast<std::size_t>(c)]);
  m_Grid.SetEditable(TRUE);
  m_Grid.MergeGrid(0, 1, 0, 3);
  m_Grid.MergeGrid(2, nRows - 1, 0, 0);
}

void CInputBaseMaterialDB::FillUnitWeightTable()
{
  CKsarDataStd* pData = GetDataStd();
  const int nRows = 1 + CBasicConcInfo::kUnitWeightCount;
  m_Grid.SetGridDefault(nRows, 3, 1, 1);
  m_Grid.AddCell(0, 0, "구  분");
  m_Grid.AddCell(0, 1, "설정값");
  m_Grid.AddCell(0, 2, "단  위");
  const CString strShownUnit =
      pData ? pData->GetStringUnitType(kUnitWeightUnit, 0) : CString(kUnitWeightUnit);
  for (int i = 0; i < CBasicConcInfo::kUnitWeightCount; ++i)
  {
    const int r = 1 + i;
    m_Grid.AddCell(r, 0, kUnitWeightLabels[static_cast<std::size_t>(i)], DT_LEFT | DT_VCENTER);
    if (pData && pData->m_pBasicConcInfo)
    {
      m_Grid.AddCell(r, 1, &pData->m_pBasicConcInfo->m_dUnitWeight[static_cast<std::size_t>(i)]);
      m_Grid.SetCellUnit(kUnitWeightUnit, strShownUnit);
      m_Grid.SetCellDec(pData->IsSI() ? 3 : 0);
    }
    m_Grid.AddCell(r, 2, strShownUnit);
  }
  for (int r = 0; r < nRows; ++r)
    m_Grid.SetRowHeight(r, kRowHeight);
  for (int c = 0; c < 3; ++c)
    m_Grid.SetColumnWidth(c, kUnitWeightWidths[static_cast<std::size_t>(c)]);
  m_Grid.SetEditable(TRUE);
  m_Grid.UpdateData(FALSE);
}

void CInputBaseMaterialDB::SetDataSave()
{
  if (m_nCategory == kUnitWeightCategory)
  {
    // Every value is checked before any is stored, so a refused one leaves all nine as they were.
    for (int r = 1; r <= CBasicConcInfo::kUnitWeightCount; ++r)
    {
      double dValue = 0;
      const EntryCheck check = CheckRealEntry(m_Grid.GetTextMatrix(r, 1), dValue);
      if (check != EntryCheck::Accepted)
      {
        RefuseCellEntry(m_Grid, r, 1, NotANumberMessage());
        return;
      }
      if (dValue <= 0)
      {
        RefuseCellEntry(m_Grid, r, 1, kUnitWeightNotPositive);
        return;
      }
    }
    if (!m_Grid.UpdateData(TRUE))
    {
      RefuseSave();
      return;
    }
  }
  CKsarInputBaseDlg::SetDataSave();
}

void CInputBaseMaterialDB::OnSelchangeTab(NMHDR*, LRESULT*)
{
  m_nCategory = m_ctlTab.GetCurSel();
  m_nSubKind = m_ctlSubTab.GetCurSel();
  InitTabCtrl();
  SetButtonVisibility();
  LoadPage();
  DrawInputSkedraView(TRUE);
}

void CInputBaseMaterialDB::OnCellChangedData(NMHDR*, LRESULT*) {}

void CInputBaseMaterialDB::OnGridRowChanged(NMHDR*, LRESULT*)
{
  DrawInputSkedraView(TRUE);
}

void CInputBaseMaterialDB::LeavePage(BOOL bNext)
{
  if (m_pView && m_pView->GetSafeHwnd())
  {
    m_pView->GetSkedra()->ClearEtt();
    m_pView->ZoomAll();
  }
  if (!m_pStd)
    return;
  if (bNext)
    m_pStd->MoveNextDialog();
  else
    m_pStd->MovePrevDialog();
}

void CInputBaseMaterialDB::OnButtonNext()
{
  LeavePage(TRUE);
}

void CInputBaseMaterialDB::OnButtonPrev()
{
  LeavePage(FALSE);
}

void CInputBaseMaterialDB::DrawInputSkedraView(BOOL bZoom)
{
  if (!m_pView)
    return;
  if (m_pView->GetSafeHwnd() && m_pView->IsWindowVisible())
  {
    CSkedra* pCanvas = m_pView->GetSkedra();
    pCanvas->ClearEtt();
    const int nRow = m_Grid.GetFocusCell().row;
    if (m_nCategory == 0 && m_nSubKind >= 0 && m_nSubKind <= 5)
    {
      // The catalogue figures of the rolled shapes: the I shape by its own routine, the others by
      // the seam's kinds.
      const CPelmoOptionStd* pOption = m_pStd ? m_pStd->GetOptionStd() : nullptr;
      CKsarDBDataStd* pDB = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
      const LONG nRecord = nRow < 2 ? 1 : nRow - 1;
      const std::array<int, 6> kKinds = {0, 1, -1, 2, 3, 4};
      const int nKind = kKinds[static_cast<std::size_t>(m_nSubKind)];
      if (nKind >= 0)
        drawing_entry::DrawCatalogueSection(pOption, GetDataStd(), pDB, pCanvas, nKind, nRecord);
      else
        drawing_entry::DrawDataBaseISteel(pOption, GetDataStd(), pDB, pCanvas, nRecord);
    }
    else if (m_nCategory == 4)
    {
      // The project's own tie-rod detail; a missing or unreadable file draws nothing.
      const CString strPath = FindProgramFile("dxf\\Tierod.dxf");
      if (!strPath.IsEmpty())
        DxfIn(*pCanvas, strPath, nullptr);
    }
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
