// The strut stiffener type pages: their two rows, template, grid and preview.
#include "MemberType/Strut/InputDefStrutStiff.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "Window/MessageMap.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "Sections/DBMatBeam.h"

namespace
{
// clang-format off
const CStrutStiffPageRow kHorRow = {
    CInputDefStrutStiffHor::IDD, "버팀보 수평보강재", &StrutStiffHorTypeList, "수평 보강재",
    [](CKsarDBStiffener& r) -> LONG& { return r.m_nHorSize; },
    [](CKsarDBStiffener& r, BOOL bLarge) -> CDBMatBeam& { return bLarge ? *r.m_pHorBig : *r.m_pHorSmall; },
    [](CKsarDBStiffener& r, BOOL bLarge) -> double& { return bLarge ? r.m_dHorSpaceBig : r.m_dHorSpaceSmall; },
    [](const CKsarDBDefault& db, BOOL bLarge) -> const CStringArray& {
      return bLarge ? db.m_sArrStiffHorBig : db.m_sArrStiffHorSmall; },
    10, TRUE};
// Differs from the horizontal row in the fields it reaches, in its selection kinds (12 large and
// 13 small, against 10 and 11) and in leaving the canvas's dimension scale alone.
const CStrutStiffPageRow kVerRow = {
    CInputDefStrutStiffVer::IDD, "버팀보 수직보강재", &StrutStiffVerTypeList, "수직 보강재",
    [](CKsarDBStiffener& r) -> LONG& { return r.m_nVerSize; },
    [](CKsarDBStiffener& r, BOOL bLarge) -> CDBMatBeam& { return bLarge ? *r.m_pVerBig : *r.m_pVerSmall; },
    [](CKsarDBStiffener& r, BOOL bLarge) -> double& { return bLarge ? r.m_dVerSpaceBig : r.m_dVerSpaceSmall; },
    [](const CKsarDBDefault& db, BOOL bLarge) -> const CStringArray& {
      return bLarge ? db.m_sArrStiffVerBig : db.m_sArrStiffVerSmall; },
    12, FALSE};
// One width per grid column; the third is the narrow button column beside the section name.
constexpr int kColumnWidths[] = {100, 150, 16, 80};
// clang-format on

CKsarDBStiffener* RecordAt(const CTypeListController& list)
{
  CKsarDBDefault* pDB = list.Catalogue();
  const LONG n = list.GetCurrent();
  if (!pDB || n < 0)
    return nullptr;
  // The list definition decides which catalogue list is read; whatever is not the horizontal list
  // is read as the vertical one, so a third page would need its own case here.
  return list.Def().list == ECatalogueList::StrutStiffHor ? pDB->GetStrutStiffHor(n)
                                                          : pDB->GetStrutStiffVer(n);
}
} // namespace

const CMessageMap* CInputDefStrutStiff::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CInputDefStrutStiff>(CTypeListPage::GetThisMessageMap())
                                     .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefStrutStiff::OnCellChangedCol)
                                     .Build();
  return &map;
}

CInputDefStrutStiff::CInputDefStrutStiff(const CStrutStiffPageRow& row)
    : CTypeListPage(row.nIDD, row.pfnList()), m_row(row)
{
  // The template is registered under the row's own id, so the two pages share this constructor
  // without sharing a dialog. m_row is held by reference, so the row passed in must outlive the
  // page; both rows here are file-level constants.
  RegisterTypePageTemplate({row.nIDD, row.pszCaption, {400, 150}, {IDC_INPUT_GRID}, {}});
  List().SetGrids({&m_Grid});
}

CInputDefStrutStiffHor::CInputDefStrutStiffHor() : CInputDefStrutStiff(kHorRow) {}

CInputDefStrutStiffVer::CInputDefStrutStiffVer() : CInputDefStrutStiff(kVerRow) {}

void CInputDefStrutStiff::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefStrutStiff::SetPageResize()
{
  // The popup works with the same m_pStd as the page, so it is handed over here along with the
  // resize setup.
  m_dlgSteelSelect.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBStiffener* CInputDefStrutStiff::GetCurrentRecord() const
{
  return RecordAt(List());
}

CDBMatBeam* CInputDefStrutStiff::GetBeamSelectTree() const
{
  CKsarDBStiffener* pRec = GetCurrentRecord();
  // The accessor takes the size flag as a truth value: 0 gives the small section, any other value
  // the large one. The reference it returns points into the record, which keeps ownership.
  return pRec ? &m_row.pfnSection(*pRec, m_row.pfnSize(*pRec) != 0) : nullptr;
}

void CInputDefStrutStiff::SetGridData()
{
  // Cleared before the record is looked up, so a page without a current type shows an empty grid
  // with no stale bindings.
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBStiffener* pRec = GetCurrentRecord();
  if (!pRec)
    return;
  // Read once and used for the section, its choices and its spacing, so the row cannot mix large
  // and small data.
  const BOOL bLarge = m_row.pfnSize(*pRec) != 0;
  m_Grid.SetGridDefault(3, 4, 2, 1);
  const char* row0[] = {"구분\n", m_row.pszRow0Title, m_row.pszRow0Title, m_row.pszRow0Title};
  const char* row1[] = {"구분\n", "종류", "종류", "설치간격(m)"};
  for (int c = 0; c < 4; ++c)
  {
    m_Grid.AddCell(0, c, row0[c]);
    m_Grid.AddCell(1, c, row1[c]);
  }
  m_Grid.AddCell(2, 0, "보강재");
  // Bound to the name inside the chosen section, so a new choice changes only the large or the
  // small side and leaves the other as it was.
  m_Grid.AddCell(2, 1, &m_row.pfnSection(*pRec, bLarge).m_strName, GRID_FORMAT_DEFAULT, 0, CString(),
                 GRID_KIND_COMBO, &m_row.pfnChoices(*List().Catalogue(), bLarge));
  m_Grid.AddCell(2, 2, &m_nButton, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_BUTTON, nullptr,
                 &m_dlgSteelSelect);
  m_Grid.AddCell(2, 3, &m_row.pfnSpacing(*pRec, bLarge));
  m_Grid.SetCellDec(3);
  for (int r = 0; r < 3; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int c = 0; c < 4; ++c)
    m_Grid.SetColumnWidth(c, kColumnWidths[c]);
}

void CInputDefStrutStiff::SetDataInit()
{
  // Bind, fill, then merge: UpdateData(FALSE) needs the bound cells, and the merge joins the
  // repeated title over columns 1 to 3 of row 0.
  SetGridData();
  m_Grid.UpdateData(FALSE);
  m_Grid.MergeGrid(0, 1, 0, 3);
}

void CInputDefStrutStiff::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefStrutStiff::OnCellChangedData(NMHDR*, LRESULT*)
{
  // Stored before the rebuild below, which would otherwise replace the edit with the record's old
  // values.
  m_Grid.UpdateData(TRUE);
  if (CKsarDBStiffener* pRec = GetCurrentRecord())
  {
    LONG& nSize = m_row.pfnSize(*pRec);
    // Brings the flag to exactly 0 or 1 through the reference, so a stored 5 becomes 1. The choice
    // of section stays the same, since the other code here tests only for nonzero.
    nSize = nSize != 0 ? 1 : 0;
  }
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefStrutStiff::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBStiffener* pRec = GetCurrentRecord();
  // Clicks outside a button cell, or without a current type, leave the popup as it was.
  if (!pRec || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  const BOOL bLarge = m_row.pfnSize(*pRec) != 0;
  // The small kind follows the large one: the horizontal page passes 10 or 11, the vertical page
  // 12 or 13. The kind and the title come from the same flag, so they agree with the section shown
  // in the grid.
  m_dlgSteelSelect.Prepare(bLarge ? m_row.nSelectKindLarge : m_row.nSelectKindLarge + 1,
                           bLarge ? "대형 버팀보 보강재 데이터 추가" : "소형 버팀보 보강재 데이터 추가",
                           m_Grid.GetTextMatrix(pNotify->iRow, pNotify->iColumn - 1));
}

void CInputDefStrutStiff::DrawInputSkedraView(BOOL bZoom)
{
  // The row decides whether the dimension scale is set: the horizontal page does so, the vertical
  // one does not.
  DrawSectionPreview(*this, m_row.bSetDimScale);
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
