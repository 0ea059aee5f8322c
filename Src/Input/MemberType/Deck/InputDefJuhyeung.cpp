// The main girder type page: template, grid, popups and save.
#include "MemberType/Deck/InputDefJuhyeung.h"

#include "MemberType/Deck/BearingBeamPreview.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "Window/MessageMap.h"
#include "Units/LengthUnits.h"

namespace
{
constexpr int kColumnWidths[] = {150, 16, 120, 120, 150, 16, 100};
constexpr int kSectionButton = 1;
constexpr int kAngleButton = 5;
} // namespace

const CMessageMap* CInputDefJuhyeung::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CInputDefJuhyeung>(CTypeListPage::GetThisMessageMap())
                                     .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefJuhyeung::OnCellChangedCol)
                                     .Build();
  return &map;
}

CInputDefJuhyeung::CInputDefJuhyeung() : CTypeListPage(IDD, JuhyeungTypeList())
{
  RegisterTypePageTemplate({IDD, "주형보", {520, 150}, {IDC_INPUT_GRID}, {}});
  List().SetGrids({&m_Grid});
}

void CInputDefJuhyeung::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefJuhyeung::SetPageResize()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBMainGirder* CInputDefJuhyeung::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBLists::GetJuhyeung);
}

void CInputDefJuhyeung::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBMainGirder* pRec = GetCurrentRecord();
  if (!pRec)
    return;
  const CKsarDBDefault& db = *List().Catalogue();
  m_Grid.SetGridDefault(2, 7, 1, 0);
  const char* titles[] = {"강종", "강종", "스티프터 간격(mm)", "스티프터 두께(mm)", "토류용 앵글", "토류용 앵글",
                          "설치간격(mm)"};
  for (int c = 0; c < 7; ++c)
    m_Grid.AddCell(0, c, titles[c]);
  m_Grid.AddCell(1, 0, &pRec->m_pBeam->m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                 &db.m_sArrJuhyeung);
  m_Grid.AddCell(1, kSectionButton, &m_nButton, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
                 &ButtonChoice(), &m_dlgSteelSelect);
  m_Grid.AddCell(1, 2, &pRec->m_dStiffSpace);
  m_Grid.SetCellDec(0);
  m_Grid.AddCell(1, 3, &pRec->m_dStiffThick);
  m_Grid.SetCellDec(0);
  m_Grid.AddCell(1, 4, &pRec->m_pAngle->m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                 &db.m_sArrJuhyeungAngle);
  m_Grid.AddCell(1, kAngleButton, &m_nButton, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
                 &ButtonChoice(), &m_dlgSteelSelect);
  m_Grid.AddCell(1, 6, &pRec->m_dGirderSpace);
  m_Grid.SetCellDec(0);
  for (int r = 0; r < 2; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int c = 0; c < 7; ++c)
    m_Grid.SetColumnWidth(c, kColumnWidths[c]);
}

void CInputDefJuhyeung::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  if (m_Grid.GetColumnCount() > 0)
    m_Grid.MergeGrid(0, 0, 0, m_Grid.GetColumnCount() - 1);
}

void CInputDefJuhyeung::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
  if (CKsarDBMainGirder* pRec = GetCurrentRecord())
    pRec->m_dGirderOpt = pRec->m_dGirderSpace * kMPerMm;
}

void CInputDefJuhyeung::SetDlgDestoryData()
{
  CKsarDBDefault* pDB = List().Catalogue();
  for (LONG i = 0; pDB && i < pDB->GetJuhyeungSize(); ++i)
    pDB->SetDataSaveJuhyeng(i);
}

void CInputDefJuhyeung::OnCellChangedData(NMHDR*, LRESULT*)
{
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefJuhyeung::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!GetCurrentRecord() || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  m_dlgSteelSelect.m_pStd = m_pStd;
  if (pNotify->iColumn == kSectionButton)
    m_dlgSteelSelect.Prepare(CDlgDeckSteelSelect::kGirder, 0);
  else
    m_dlgSteelSelect.Prepare(CDlgDeckSteelSelect::kGirderAngle, 2);
}

void CInputDefJuhyeung::OnCursorChange(LONG nRow, LONG nCol)
{
  ShowCellAsCursor(*this, m_Grid, nRow, nCol);
}

void CInputDefJuhyeung::DrawInputSkedraView(BOOL bZoom)
{
  DrawBearingBeamViews(StartPreview(*this, m_pStd, GetDataStd()));
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
