// The middle-pile and side-pile bracing type pages: template, grid, popup and preview.
#include "MemberType/Wall/InputDefPileBracing.h"

#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Wall/WallTypeLists.h"

#include "Catalogue/KsarDBDefault.h"
#include "Dialog/DataExchange.h"
#include "Sections/DBMatBeam.h"
#include "Window/MessageMap.h"

namespace
{
// Runs the middle-pile and side-pile bracing pages with one shared implementation. Each page class
// passes a constant description holding its dialog id, caption, type list, section member, section
// name list and popup kind. Pointers to members let the same grid code reach a different section
// of the bracing record and a different combo list. An edit is saved to the record, the grid is
// rebuilt from it and the preview is redrawn.
const CPileBracingKind kMidPile = {CInputDefMidPileBracing::IDD,
                                   "중간파일 브레이싱",
                                   &MidPileBracingTypeList,
                                   &CKsarDBBracing::m_pSection2,
                                   &CKsarDBDefault::m_sArrMidPileBracing,
                                   15};
const CPileBracingKind kSidePile = {CInputDefSidePileBracing::IDD,
                                    "측면파일 브레이싱",
                                    &SidePileBracingTypeList,
                                    &CKsarDBBracing::m_pSection4,
                                    &CKsarDBDefault::m_sArrSidePileBracing,
                                    16};
// One width per grid column; the narrow 16 is the popup button beside the section name.
constexpr int kColumnWidths[] = {100, 150, 16, 100};
constexpr const char* kPopupCaption = "브레이싱 데이터 추가";
} // namespace

const CMessageMap* CPileBracingPage::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CPileBracingPage>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CPileBracingPage::OnCellChangedCol)
          .Build();
  return &map;
}

// The description holds a function and not the list itself, so the type list is fetched when a
// page is constructed.
CPileBracingPage::CPileBracingPage(const CPileBracingKind& kind)
    : CTypeListPage(kind.nIDD, kind.pfnList()), m_kind(kind)
{
  RegisterTypePageTemplate({kind.nIDD, kind.pszCaption, {420, 150}, {IDC_INPUT_GRID}, {}});
  List().SetGrids({&m_Grid});
}

CInputDefMidPileBracing::CInputDefMidPileBracing() : CPileBracingPage(kMidPile) {}
CInputDefSidePileBracing::CInputDefSidePileBracing() : CPileBracingPage(kSidePile) {}

void CPileBracingPage::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
}

void CPileBracingPage::SetPageResize()
{
  m_dlgSteelSelect.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBBracing* CPileBracingPage::Current() const
{
  // The list id decides which getter is used; a list other than the middle-pile one is read as
  // side-pile bracing.
  const ECatalogueList list = List().Def().list;
  return CurrentRecord(List(),
                       [list](CKsarDBDefault& db, LONG n) {
                         return list == ECatalogueList::MidPileBracing ? db.GetMidPileBracing(n)
                                                                       : db.GetSidePileBracing(n);
                       });
}

CDBMatBeam* CPileBracingPage::GetBeamSelectTree() const
{
  CKsarDBBracing* pRec = Current();
  // The member pointer selects the section this page edits. The record keeps ownership of it, and
  // the result is null without a current type.
  return pRec ? (pRec->*m_kind.pSection).get() : nullptr;
}

void CPileBracingPage::SetGridData()
{
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBDefault* pDB = List().Catalogue();
  CKsarDBBracing* pRec = Current();
  if (!pDB || !pRec)
    return;
  CKsarDBBracing& rec = *pRec;
  m_Grid.SetGridDefault(3, 4, 2, 1);
  // Rows 0 and 1 are both headers, and equal neighbouring texts mark the cells that belong
  // together: "종류" spans the section combo and its button, "구분" both rows of column 0. Changing
  // one of a pair breaks up that heading.
  const char* row0[] = {"구분\n", "브레이싱", "브레이싱", "브레이싱"};
  const char* row1[] = {"구분\n", "종류", "종류", "이격(mm)"};
  for (int c = 0; c < 4; ++c)
  {
    m_Grid.AddCell(0, c, row0[c]);
    m_Grid.AddCell(1, c, row1[c]);
  }
  m_Grid.AddCell(2, 0, "브레이싱");
  // The cell is bound to the section's name and not to an index, so the order of the combo list
  // does not affect what is stored.
  m_Grid.AddCell(2, 1, &(rec.*m_kind.pSection)->m_strName, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_COMBO,
                 &(pDB->*m_kind.pSectionList));
  m_Grid.AddCell(2, 2, &m_nButton, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_BUTTON, nullptr,
                 &m_dlgSteelSelect);
  m_Grid.AddCell(2, 3, &rec.m_dOffset);
  for (int r = 0; r < 3; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int c = 0; c < 4; ++c)
    m_Grid.SetColumnWidth(c, kColumnWidths[c]);
}

void CPileBracingPage::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  m_Grid.MergeGrid(0, 1, 0, 3);
}

void CPileBracingPage::SetDataSave()
{
  // The record must hold the grid's values before the base class saves.
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CPileBracingPage::OnCellChangedData(NMHDR*, LRESULT*)
{
  // Saving comes before SetDataInit, which recreates the cells from the record and would otherwise
  // drop the edit. The preview is drawn last, from the values just stored.
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CPileBracingPage::PreparePopup(int nRow, int nCol)
{
  // The section name sits one column left of the button: a click on column 2 passes the text of
  // column 1. The caller must therefore pass a button cell, never column 0.
  m_dlgSteelSelect.Prepare(m_kind.nSelectKind, kPopupCaption, m_Grid.GetTextMatrix(nRow, nCol - 1));
}

void CPileBracingPage::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (pNotify && IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    PreparePopup(pNotify->iRow, pNotify->iColumn);
}

void CPileBracingPage::DrawInputSkedraView(BOOL bZoom)
{
  DrawSectionPreview(*this, FALSE);
  // The call names CKsarInputBaseDlg directly, so a CTypeListPage version of this method is not
  // run on these pages. The section preview goes first and gets FALSE; the caller's zoom flag is
  // used only here.
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
