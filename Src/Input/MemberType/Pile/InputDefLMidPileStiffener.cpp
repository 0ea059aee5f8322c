// The middle-pile stiffener type page: template, grid, popup and picture.
#include "MemberType/Pile/InputDefLMidPileStiffener.h"

#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"

namespace
{
constexpr int kColumnWidths[] = {100, 150, 16, 80};
constexpr int kSectionColumn = 1;

BOOL IsLarge(const CKsarDBStiffener& rec)
{
  return rec.m_nHorSize != 0;
}
} // namespace

const CMessageMap* CInputDefLMidPileStiffener::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefLMidPileStiffener>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefLMidPileStiffener::OnCellChangedCol)
          .Build();
  return &map;
}

CInputDefLMidPileStiffener::CInputDefLMidPileStiffener() : CTypeListPage(IDD, MidPileStiffenerTypeList())
{
  CTypePageLayout layout{IDD, "중간파일 보강재", {400, 150}, {IDC_INPUT_GRID}, {}};
  layout.nLabelId = IDC_TYPE_NAME_LABEL_ALT;
  RegisterTypePageTemplate(layout);
  List().SetGrids({&m_Grid});
}

void CInputDefLMidPileStiffener::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefLMidPileStiffener::SetPageResize()
{
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBStiffener* CInputDefLMidPileStiffener::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBLists::GetMidPileStiffner);
}

void CInputDefLMidPileStiffener::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBStiffener* pRec = GetCurrentRecord();
  if (!pRec)
    return;
  const BOOL bLarge = IsLarge(*pRec);
  const CKsarDBDefault& db = *List().Catalogue();
  m_choices.Copy(bLarge ? db.m_sArrMidPileStiffner : db.m_sArrStiffList1);
  m_choices.Add(kStiffenerNone);
  m_Grid.SetGridDefault(2, 4, 1, 1);
  const char* titles[] = {"구분", "종류", "종류", "설치간격(m)"};
  for (int c = 0; c < 4; ++c)
    m_Grid.AddCell(0, c, titles[c]);
  m_Grid.AddCell(1, 0, "수평보강재");
  CDBMatBeam& section = bLarge ? *pRec->m_pHorBig : *pRec->m_pHorSmall;
  m_Grid.AddCell(1, kSectionColumn, &section.m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                 &m_choices);
  m_Grid.AddCell(1, 2, &m_nButton, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
                 &ButtonChoice(), &m_dlgSteelSelect);
  m_Grid.AddCell(1, 3, bLarge ? &pRec->m_dHorSpaceBig : &pRec->m_dHorSpaceSmall);
  m_Grid.SetCellDec(3);
  for (int r = 0; r < 2; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int c = 0; c < 4; ++c)
    m_Grid.SetColumnWidth(c, kColumnWidths[c]);
}

void CInputDefLMidPileStiffener::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  if (m_Grid.GetColumnCount() > 0)
    m_Grid.MergeGrid(0, 0, 1, m_Grid.GetColumnCount() - 1);
}

void CInputDefLMidPileStiffener::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefLMidPileStiffener::OnCellChangedData(NMHDR*, LRESULT*)
{
  m_Grid.UpdateData(TRUE);
  CKsarDBStiffener* pRec = GetCurrentRecord();
  if (pRec && IsLarge(*pRec) && pRec->m_pHorBig->m_strName == kStiffenerNone)
    pRec->m_nHorSize = 0;
  SetDataSave();
  SetDataInit();
}

void CInputDefLMidPileStiffener::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBStiffener* pRec = GetCurrentRecord();
  if (!pRec || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  m_dlgSteelSelect.m_pStd = m_pStd;
  const BOOL bLarge = IsLarge(*pRec);
  m_dlgSteelSelect.Prepare(bLarge ? 0 : 1,
                           bLarge ? "대형 중간파일 보강재 데이터 추가" : "소형 중간파일 보강재 데이터 추가",
                           m_Grid.GetTextMatrix(pNotify->iRow, pNotify->iColumn - 1));
}

void CInputDefLMidPileStiffener::OnCursorChange(LONG nRow, LONG nCol)
{
  ShowCellAsCursor(*this, m_Grid, nRow, nCol);
}

void CInputDefLMidPileStiffener::DrawInputSkedraView(BOOL bZoom)
{
  DrawDxfPreview(*this, "MidPile_Stiff.dxf");
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
