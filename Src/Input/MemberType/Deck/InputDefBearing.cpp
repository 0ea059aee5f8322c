// The bearing beam type page: template, grid, popups and save. The grid, the save and the preview
// act on the current type, which the tree's selection sets.
#include "MemberType/Deck/InputDefBearing.h"

#include "MemberType/Deck/BearingBeamPreview.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "Window/MessageMap.h"

namespace
{
constexpr int kColumnWidths[] = {200, 16, 200, 16};
constexpr int kSectionButton = 1;
} // namespace

const CMessageMap* CInputDefBearing::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CInputDefBearing>(CTypeListPage::GetThisMessageMap())
                                     .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefBearing::OnCellChangedCol)
                                     .Build();
  return &map;
}

CInputDefBearing::CInputDefBearing() : CTypeListPage(IDD, BearingTypeList())
{
  RegisterTypePageTemplate({IDD, "주형받침보", {420, 150}, {IDC_INPUT_GRID}, {}});
  List().SetGrids({&m_Grid});
}

void CInputDefBearing::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefBearing::SetPageResize()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBBearingBeam* CInputDefBearing::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBLists::GetBearing);
}

void CInputDefBearing::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBBearingBeam* pRec = GetCurrentRecord();
  if (!pRec)
    return;
  const CKsarDBDefault& db = *List().Catalogue();
  m_Grid.SetGridDefault(2, 4, 1, 0);
  const char* titles[] = {"강종", "강종", "받침용 앵글", "받침용 앵글"};
  for (int c = 0; c < 4; ++c)
    m_Grid.AddCell(0, c, titles[c]);
  m_Grid.AddCell(1, 0, &pRec->m_pBeam->m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                 &db.m_sArrBearing);
  m_Grid.AddCell(1, kSectionButton, &m_nButton, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
                 &ButtonChoice(), &m_dlgSteelSelect);
  m_Grid.AddCell(1, 2, &pRec->m_pAngle->m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                 &db.m_sArrBearingAngle);
  m_Grid.AddCell(1, 3, &m_nButton, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
                 &ButtonChoice(), &m_dlgSteelSelect);
  m_Grid.SetRowHeight(0, 35);
  m_Grid.SetRowHeight(1, 20);
  for (int c = 0; c < 4; ++c)
    m_Grid.SetColumnWidth(c, kColumnWidths[c]);
}

void CInputDefBearing::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  if (m_Grid.GetColumnCount() > 0)
    m_Grid.MergeGrid(0, 0, 0, m_Grid.GetColumnCount() - 1);
}

void CInputDefBearing::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefBearing::OnCellChangedData(NMHDR*, LRESULT*)
{
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefBearing::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!GetCurrentRecord() || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  m_dlgSteelSelect.m_pStd = m_pStd;
  if (pNotify->iColumn == kSectionButton)
    m_dlgSteelSelect.Prepare(CDlgDeckSteelSelect::kBearingSection, 0);
  else
    m_dlgSteelSelect.Prepare(CDlgDeckSteelSelect::kBearingAngle, 2);
}

void CInputDefBearing::DrawInputSkedraView(BOOL bZoom)
{
  DrawBearingBeamViews(StartPreview(*this, m_pStd, GetDataStd()));
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
