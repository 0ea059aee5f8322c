// The strut bracing type page: template, grid and preview.
#include "MemberType/Strut/InputDefStrutBracing.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "Window/MessageMap.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "Sections/DBMatBeam.h"

namespace
{
// clang-format off
const CStringArray& InstallChoices()
{
  // Built once and kept for the program's life, because the grid cell is given this list's
  // address. The cell stores the chosen position, so 0 in the record is the first text here and
  // reordering the texts would change what stored records mean.
  static const CStringArray choices = [] {
    CStringArray a;
    for (const char* p : {"버팀보 2개씩 묶기 /", "버팀보 2개씩 묶기 X", "버팀보 3개씩 묶기 X"})
      a.Add(p);
    return a;
  }();
  return choices;
}
// Column 2 is just wide enough for the button; width 0 hides the installation method, though its
// cell stays bound and is stored with the rest.
constexpr int kColumnWidths[] = {100, 150, 16, 0, 100};
// clang-format on
} // namespace

const CMessageMap* CInputDefStrutBracing::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CInputDefStrutBracing>(CTypeListPage::GetThisMessageMap())
                                     .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefStrutBracing::OnCellChangedCol)
                                     .Build();
  return &map;
}

CInputDefStrutBracing::CInputDefStrutBracing() : CTypeListPage(IDD, StrutBracingTypeList())
{
  RegisterTypePageTemplate({IDD, "버팀보 브레이싱", {420, 150}, {IDC_INPUT_GRID}, {}});
  List().SetGrids({&m_Grid});
}

void CInputDefStrutBracing::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CInputDefStrutBracing::SetPageResize()
{
  m_dlgSteelSelect.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CDBMatBeam* CInputDefStrutBracing::GetBeamSelectTree() const
{
  CKsarDBDefault* pDB = List().Catalogue();
  const LONG n = List().GetCurrent();
  // The record keeps ownership of the section; callers get a bare pointer that is good only while
  // that record exists.
  return pDB && n >= 0 ? pDB->GetStrutBracing(n)->m_pSection1.get() : nullptr;
}

void CInputDefStrutBracing::SetGridData()
{
  // Emptied first, so that without a catalogue or a current type no cell of an earlier record
  // stays bound.
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBDefault* pDB = List().Catalogue();
  const LONG n = List().GetCurrent();
  if (!pDB || n < 0)
    return;
  CKsarDBBracing& rec = *pDB->GetStrutBracing(n);
  // Three rows by five columns, of which two rows and one column are headers; the only data row is
  // row 2.
  m_Grid.SetGridDefault(3, 5, 2, 1);
  const char* row0[] = {"구분\n", "브레이싱", "브레이싱", "브레이싱", "브레이싱"};
  const char* row1[] = {"구분\n", "종류", "종류", "설치방법", "이격(mm)"};
  for (int c = 0; c < 5; ++c)
  {
    m_Grid.AddCell(0, c, row0[c]);
    m_Grid.AddCell(1, c, row1[c]);
  }
  m_Grid.AddCell(2, 0, "브레이싱");
  m_Grid.AddCell(2, 1, &rec.m_pSection1->m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                 &pDB->m_sArrStrutBracing);
  m_Grid.AddCell(2, 2, &m_nButton, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_BUTTON, nullptr,
                 &m_dlgSteelSelect);
  m_Grid.AddCell(2, 3, &rec.m_nInstall, GRID_FORMAT_DEFAULT, GRID_ATTR_INDEX, CString(), GRID_KIND_COMBO,
                 &InstallChoices());
  m_Grid.AddCell(2, 4, &rec.m_dOffset);
  m_Grid.SetCellDec(0);
  for (int r = 0; r < 3; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int c = 0; c < 5; ++c)
    m_Grid.SetColumnWidth(c, kColumnWidths[c]);
}

void CInputDefStrutBracing::SetDataInit()
{
  // Cells must be bound before UpdateData(FALSE) can fill them from the record. The merge then
  // joins the four equal titles in row 0, columns 1 to 4.
  SetGridData();
  m_Grid.UpdateData(FALSE);
  m_Grid.MergeGrid(0, 1, 0, 4);
}

void CInputDefStrutBracing::SetDataSave()
{
  // The grid goes into the record first, so the base save works on the edited values.
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefStrutBracing::OnCellChangedData(NMHDR*, LRESULT*)
{
  // Store, rebuild, redraw: the rebuild rebinds the cells from the stored record, and the preview
  // then shows the new section.
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefStrutBracing::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  // The section name sits one column left of its button, so a click in column 2 passes the text of
  // column 1 to the popup.
  if (IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    m_dlgSteelSelect.Prepare(2, "브레이싱 데이터 추가", m_Grid.GetTextMatrix(pNotify->iRow, pNotify->iColumn - 1));
}

void CInputDefStrutBracing::DrawInputSkedraView(BOOL bZoom)
{
  DrawSectionPreview(*this, FALSE);
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
