// The deck plate type page: template, grid, the two table popups and the preview.
#include "MemberType/Deck/InputDefBokgong.h"

#include "MemberType/Deck/DlgBokgongDBAdd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "Window/MessageMap.h"

namespace
{
constexpr int kColumns = 9;
constexpr int kSearchButton = 1;
constexpr int kValueRow = 2;
// clang-format off
constexpr const char* kTop[kColumns] = {"Type\n", "Type\n", "치수(mm)", "치수(mm)", "복개면적\n(㎡)",
                                        "개당중량\n(kg/piece)", "단면적\n(㎠)", "단면\n이차모멘트\n(cm^4)",
                                        "단면계수\n(㎤)"};
constexpr const char* kBottom[kColumns] = {"Type\n", "Type\n", "가로", "높이", "복개면적\n(㎡)",
                                           "개당중량\n(kg/piece)", "단면적\n(㎠)", "단면\n이차모멘트\n(cm^4)",
                                           "단면계수\n(㎤)"};
constexpr int kWidths[kColumns] = {120, 16, 60, 60, 80, 80, 80, 80, 80};
// The number cells from column 2: the record's value and its decimals (width, height, covered area,
// weight per piece, sectional area, second moment, section modulus; the length is not shown).
constexpr struct
{
  int nDim;
  int nDecimals;
} kNumbers[] = {{0, 0}, {2, 0}, {3, 3}, {4, 0}, {5, 3}, {6, 3}, {7, 3}};
// clang-format on
} // namespace

const CMessageMap* CInputDefBokgong::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefBokgong>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefBokgong::OnCellChangedCol)
          .OnBnClicked(IDC_BOKGONG_DB, &CInputDefBokgong::OnButtBokgongDB)
          .Build();
  return &map;
}

CInputDefBokgong::CInputDefBokgong() : CTypeListPage(IDD, BokgongTypeList())
{
  CTypePageLayout layout{IDD, "복공판", {560, 150}, {IDC_INPUT_GRID}, {}, IDC_TYPE_NAME_LABEL_ALT};
  layout.extras = {
      PageItem(IDC_BOKGONG_DB, DialogItemKind::PushButton, "복공판 데이터베이스", CRect(0, 2, 90, 16))};
  layout.nExtraHeight = 16;
  RegisterTypePageTemplate(layout);
  List().SetGrids({&m_Grid});
}

void CInputDefBokgong::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefBokgong::SetPageResize()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_BOKGONG_DB, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
}

CKsarDBBokgong* CInputDefBokgong::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBLists::GetBokgong);
}

void CInputDefBokgong::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBBokgong* pRec = GetCurrentRecord();
  if (!pRec)
    return;
  m_Grid.SetGridDefault(kValueRow + 1, kColumns, kValueRow, 0, 1, 0);
  for (int c = 0; c < kColumns; ++c)
  {
    m_Grid.AddCell(0, c, kTop[c]);
    m_Grid.AddCell(1, c, kBottom[c]);
  }
  m_Grid.AddCell(kValueRow, 0, &pRec->m_strType);
  m_Grid.AddCell(kValueRow, kSearchButton, &m_nButton, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(),
                 GRID_KIND_BUTTON, &ButtonChoice(), &m_dlgSearch);
  int c = kSearchButton + 1;
  for (const auto& number : kNumbers)
  {
    m_Grid.AddCell(kValueRow, c++, &pRec->m_dDim[number.nDim]);
    m_Grid.SetCellDec(number.nDecimals);
  }
  for (int r = 0; r <= kValueRow; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int col = 0; col < kColumns; ++col)
    m_Grid.SetColumnWidth(col, kWidths[col]);
}

void CInputDefBokgong::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  if (m_Grid.GetColumnCount() > 0)
    m_Grid.MergeGrid(0, 1, 0, m_Grid.GetColumnCount() - 1, TRUE, TRUE, 1, -1);
}

void CInputDefBokgong::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefBokgong::OnCellChangedData(NMHDR*, LRESULT*)
{
  if (m_Grid.GetFocusCell().col == kSearchButton)
    SetDataInit();
  SetDataSave();
  SetDataInit();
}

void CInputDefBokgong::SetDlgDestoryData()
{
  CKsarDBDefault* pDB = List().Catalogue();
  if (!pDB)
    return;
  for (LONG i = 0; i < pDB->GetBokgongSize(); ++i)
    pDB->SetDataSaveBokgong(pDB->GetBokgong(i)->m_strName);
  for (LONG i = 0; i < pDB->GetJuhyeungSize(); ++i)
    pDB->SetDataSaveJuhyeng(i);
}

void CInputDefBokgong::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!GetCurrentRecord() || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  m_dlgSearch.m_pStd = m_pStd;
  m_dlgSearch.m_nTypeIndex = List().GetCurrent();
}

void CInputDefBokgong::OnButtBokgongDB()
{
  CDlgBokgongDBAdd dlg(this);
  dlg.m_pStd = m_pStd;
  dlg.DoModal();
}

void CInputDefBokgong::DrawInputSkedraView(BOOL bZoom)
{
  DrawDxfPreview(*this, "Bokgong.dxf");
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
