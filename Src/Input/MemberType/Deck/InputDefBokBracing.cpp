// The girder bracing type page: template, grid, popup and preview.
#include "MemberType/Deck/InputDefBokBracing.h"

#include "DrawingEntry.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"

#include <algorithm>

namespace
{
constexpr int kColumnWidths[] = {150, 16, 120};
constexpr int kTitleEnv = 40;
constexpr double kTitleGap = 3.0; // the title below the figure, in text heights
} // namespace

const CMessageMap* CInputDefBokBracing::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CInputDefBokBracing>(CTypeListPage::GetThisMessageMap())
                                     .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefBokBracing::OnCellChangedCol)
                                     .Build();
  return &map;
}

CInputDefBokBracing::CInputDefBokBracing() : CTypeListPage(IDD, BokBracingTypeList())
{
  RegisterTypePageTemplate({IDD, "브레이싱", {400, 150}, {IDC_INPUT_GRID}, {}});
  List().SetGrids({&m_Grid});
}

void CInputDefBokBracing::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefBokBracing::SetPageResize()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBBracing* CInputDefBokBracing::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBLists::GetBokBracing);
}

void CInputDefBokBracing::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBBracing* pRec = GetCurrentRecord();
  if (!pRec)
    return;
  m_Grid.SetGridDefault(2, 3, 1, 0);
  const char* titles[] = {"강종", "강종", "설치간격(m)"};
  for (int c = 0; c < 3; ++c)
    m_Grid.AddCell(0, c, titles[c]);
  m_Grid.AddCell(1, 0, &pRec->m_pSection5->m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                 &List().Catalogue()->m_sArrBokBracing);
  m_Grid.AddCell(1, 1, &m_nButton, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
                 &ButtonChoice(), &m_dlgSteelSelect);
  m_Grid.AddCell(1, 2, &pRec->m_dSpacing);
  m_Grid.SetCellDec(3);
  for (int r = 0; r < 2; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int c = 0; c < 3; ++c)
    m_Grid.SetColumnWidth(c, kColumnWidths[c]);
}

void CInputDefBokBracing::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  if (m_Grid.GetColumnCount() > 0)
    m_Grid.MergeGrid(0, 0, 0, m_Grid.GetColumnCount() - 1);
}

void CInputDefBokBracing::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefBokBracing::OnCellChangedData(NMHDR*, LRESULT*)
{
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefBokBracing::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!GetCurrentRecord() || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  m_dlgSteelSelect.m_pStd = m_pStd;
  m_dlgSteelSelect.Prepare(CDlgDeckSteelSelect::kGirderBracing, 2);
}

void CInputDefBokBracing::OnCursorChange(LONG nRow, LONG nCol)
{
  ShowCellAsCursor(*this, m_Grid, nRow, nCol);
}

void CInputDefBokBracing::DrawInputSkedraView(BOOL bZoom)
{
  const CPreview view = StartPreview(*this, m_pStd, GetDataStd());
  if (view.pCanvas)
  {
    CSkedra collector(view.pCanvas);
    CSkedra figure(view.pCanvas);
    CSkedra title(view.pCanvas);
    if (view.pOption)
      view.pOption->SetEnvType(&title, kTitleEnv);
    title.SetTextHeight(1.0);
    title.SetTextAlignHorz(1);
    drawing_entry::DrawSangseJuhyungBracing(view.pOption, view.pData, view.pDB, &figure);
    figure.SetCalcExtRect(nullptr, nullptr);
    const CDRect r = figure.GetExtRect();
    title.TextOut(r.GetCenter().x, std::min(r.top, r.bottom) - kTitleGap * title.GetScaleDim(), "브레이싱");
    collector << figure;
    collector << title;
    *view.pCanvas << collector;
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
