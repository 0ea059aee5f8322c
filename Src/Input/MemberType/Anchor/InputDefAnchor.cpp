// The earth anchor type page: template, grid, the strand rule, popups and the preview.
#include "MemberType/Anchor/InputDefAnchor.h"

#include "DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"
#include "MemberType/Popup/DlgSteelSelect.h"

#include "Catalogue/KsarDBDefault.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatWire.h"

#include "Dialog/DataExchange.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"

namespace
{
// clang-format off
const char* const kTop[] = {"강선", "강선", "강선", "설치각\n", "설치간격\n", "띠장권고안\n", "띠장권고안\n",
                            "띠장권고안\n"};
// Equal neighbouring titles are there for the header merge in SetDataInit: columns 1 and 2 repeat
// one text, so the strand name and its button share a title, and from column 3 on the bottom row
// repeats the top row.
const char* const kBottom[] = {"개수", "제원", "제원", "설치각\n", "설치간격\n", "띠장권고안\n", "띠장권고안\n",
                               "띠장권고안\n"};
constexpr int kWidths[] = {50, 110, 16, 70, 130, 80, 130, 16};
// Must match the length of kTop, kBottom and kWidths, which are all read from 0 to 7.
constexpr int kColumns = 8;
constexpr UINT kFormatText = DT_RIGHT;
// The change handler recognises an edit by these column numbers, so they must move together with
// the cells in SetGridData.
constexpr int kStrandColumn = 1;
constexpr int kSpacingModeColumn = 4;
constexpr int kWaleTypeColumn = 5;
// The side view's base point and the text height of the title canvas.
const CDPoint kSideBase{1000.0, 1000.0};
constexpr double kTitleHeight = 2.0;
constexpr double kLineTypeScale = 10.0;
constexpr double kSectionScale = 12.0;

// The group of the preview's test lengths below the grid.
std::vector<CDialogItem> TestLengthItems()
{
  // The rectangles are relative to the group, whose height of 26 is the nExtraHeight the
  // constructor reserves below the grid.
  return {PageItem(14475, DialogItemKind::GroupBox, "※앵커보기(임시, 도면테스트용)", CRect(0, 0, 300, 26)),
          PageItem(14415, DialogItemKind::StaticLeft, "정착장", CRect(8, 11, 36, 19)),
          PageItem(IDC_ANCHOR_BOND, DialogItemKind::Edit, "", CRect(38, 9, 88, 21)),
          PageItem(14419, DialogItemKind::StaticLeft, "자유장", CRect(104, 11, 132, 19)),
          PageItem(IDC_ANCHOR_FREE, DialogItemKind::Edit, "", CRect(134, 9, 184, 21)),
          PageItem(14423, DialogItemKind::StaticLeft, "여유장", CRect(200, 11, 228, 19)),
          PageItem(IDC_ANCHOR_EXTRA, DialogItemKind::Edit, "", CRect(230, 9, 280, 21))};
}
// clang-format on

const CStringArray& StrandCounts()
{
  // The record keeps the position in this list, not the count itself: index 0 stands for 2 strands
  // and index 2 for 4. Changing the order or the start would change the meaning of stored records.
  static const CStringArray a = Choices({"2", "3", "4", "5", "6", "7", "8", "9"});
  return a;
}
const CStringArray& SpacingModes()
{
  // The second text is compared literally in ApplySpacingModeRule; if it changes here, it must
  // change there too.
  static const CStringArray a = Choices({"측면파일 사이마다", "사용자 입력"});
  return a;
}
const CStringArray& WaleTypes()
{
  static const CStringArray a = Choices({"single", "double"});
  return a;
}
} // namespace

const CMessageMap* CInputDefAnchor::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefAnchor>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefAnchor::OnCellChangedCol)
          .OnEnChange(IDC_ANCHOR_BOND, &CInputDefAnchor::OnLengthChanged)
          .OnEnChange(IDC_ANCHOR_FREE, &CInputDefAnchor::OnLengthChanged)
          .OnEnChange(IDC_ANCHOR_EXTRA, &CInputDefAnchor::OnLengthChanged)
          .Build();
  return &map;
}

// The test lengths are added to the layout before the template is registered, since the registered
// template is what the page's controls are made from. The list gets the address of m_Grid, a
// member that lives as long as the page.
CInputDefAnchor::CInputDefAnchor() : CTypeListPage(IDD, AnchorTypeList())
{
  CTypePageLayout layout{IDD, "어스앵커", {496, 183}, {IDC_INPUT_GRID}, {}, IDC_TYPE_NAME_LABEL_ALT};
  layout.extras = TestLengthItems();
  layout.nExtraHeight = 26;
  RegisterTypePageTemplate(layout);
  List().SetGrids({&m_Grid});
}

void CInputDefAnchor::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_Text(pDX, IDC_ANCHOR_BOND, m_dBondLength);
  DDX_Text(pDX, IDC_ANCHOR_FREE, m_dFreeLength);
  DDX_Text(pDX, IDC_ANCHOR_EXTRA, m_dExtraLength);
}

// Gives both popups the page's manager, without which they find no catalogue to list. The grid
// grows with the page, while the test-length controls keep their size and follow the bottom left
// corner.
void CInputDefAnchor::SetPageResize()
{
  m_dlgAddStrand.m_pStd = m_pStd;
  m_dlgSteelBoltSelect.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  for (UINT nID : {14475u, 14415u, IDC_ANCHOR_BOND, 14419u, IDC_ANCHOR_FREE, 14423u, IDC_ANCHOR_EXTRA})
    SetResize(nID, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
}

CKsarDBAnchor* CInputDefAnchor::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBDefault::GetAnchor);
}

// Builds the cells on the current record's own fields, so edits reach the record through the bound
// pointers. The grid must therefore be built again whenever another type becomes current.
void CInputDefAnchor::SetGridData()
{
  // Emptied before the record check, so a page without a current type shows no cells that still
  // point into an earlier record.
  m_Grid.SetGridDefault(0, 0, 0, 0);
  CKsarDBAnchor* pRec = GetCurrentRecord();
  CKsarDBDefault* pDB = List().Catalogue();
  if (!pRec || !pDB)
    return;
  m_Grid.SetGridDefault(2, 1, 2, 0, 1, 0);
  for (int c = 0; c < kColumns; ++c)
  {
    m_Grid.AddCell(0, c, kTop[c]);
    m_Grid.AddCell(1, c, kBottom[c]);
  }
  const auto indexCombo = [&](int c, LONG* p, const CStringArray& list)
  { m_Grid.AddCell(2, c, p, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO, &list); };
  const auto textCombo = [&](int c, CString* p, const CStringArray& list)
  { m_Grid.AddCell(2, c, p, kFormatText, 0, CString(), GRID_KIND_COMBO, &list); };
  // Both button cells are bound to the one m_nButton, as they carry no value of the record; what
  // matters is the popup handed over with the cell.
  const auto button = [&](int c, CUserDialog* pPopup)
  {
    m_Grid.AddCell(2, c, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
                   &ButtonChoice(), pPopup);
  };
  indexCombo(0, &pRec->m_nStrandIdx, StrandCounts());
  // Binds the strand's name, not an index. The offered names come from the catalogue's list, to
  // which the add-strand popup adds.
  textCombo(kStrandColumn, &pRec->m_pWire->m_strName, pDB->m_sArrWire);
  button(2, &m_dlgAddStrand);
  m_Grid.AddCell(2, 3, &pRec->m_dAngle);
  // Names no cell, so it has to follow directly after the AddCell of the angle it formats.
  m_Grid.SetCellDec(3);
  indexCombo(kSpacingModeColumn, &pRec->m_nSpaceType, SpacingModes());
  indexCombo(kWaleTypeColumn, &pRec->m_nWaleType, WaleTypes());
  // The wale works like the strand: its name is the bound value, and the steel and bolt popup in
  // column 7 extends the list offered here.
  textCombo(6, &pRec->m_pWale->m_strName, pDB->m_sArrAnchorWale);
  button(7, &m_dlgSteelBoltSelect);
  for (int r = 0; r < 3; ++r)
    m_Grid.SetRowHeight(r, 20);
  for (int c = 0; c < kColumns; ++c)
    m_Grid.SetColumnWidth(c, kWidths[c]);
}

// The cells must exist before UpdateData(FALSE) can fill them from the record, and the titles are
// merged last.
void CInputDefAnchor::SetDataInit()
{
  SetGridData();
  m_Grid.UpdateData(FALSE);
  int nRows = 0;
  int nCols = 0;
  m_Grid.GetCellCount(nRows, nCols);
  // An empty grid has no columns, and nCols - 1 would then give -1 as the last column to merge.
  if (nCols > 0)
    m_Grid.MergeGrid(0, 1, 0, nCols - 1, TRUE, TRUE, 1, -1);
}

// Brings the cell contents into the bound fields first; the base class would otherwise store the
// values from before the edit.
void CInputDefAnchor::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

// Example: a proof load of 16000 and an area of 100 give 10 x 16000 / 100 = 1600 for m_dFpy. The
// test is written as a negated comparison, so an area that is not a number is refused as well as
// zero or a negative one.
BOOL CInputDefAnchor::SetStrengthsFromStrand(CKsarDBAnchor& rec)
{
  const CDBMatWire& wire = *rec.m_pWire;
  // A strand row without its area would give infinite strengths.
  if (!(wire.m_dArea > 0.0))
    return FALSE;
  rec.m_dFpy = 10.0 * wire.m_dProofLoad / wire.m_dArea;
  rec.m_dFpu = 10.0 * wire.m_dTensileLoad / wire.m_dArea;
  return TRUE;
}

// Works in a fixed order: save the grid into the record, derive the strengths, rebuild the grid
// from the record, and draw last, so the preview shows the values just saved.
void CInputDefAnchor::OnCellChangedData(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBAnchor* pRec = GetCurrentRecord();
  if (!pRec || !pNotify)
    return;
  if (pNotify->iColumn == kSpacingModeColumn)
  {
    ApplySpacingModeRule(m_Grid, pNotify->iRow, m_Grid.GetTextMatrix(pNotify->iRow, pNotify->iColumn));
    m_Grid.Invalidate();
  }
  // The store step re-reads the strand by its new name; the strengths follow from it.
  SetDataSave();
  if (pNotify->iColumn == kStrandColumn)
    SetStrengthsFromStrand(*pRec);
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

// Changes only the read-only bit and keeps the other state bits of the cell. The colours go with
// the state, so both branches set all three, and switching back and forth leaves nothing behind
// from the other mode.
void CInputDefAnchor::ApplySpacingModeRule(CGridCtrl& grid, int nRow, const CString& strMode)
{
  const UINT nState = grid.GetItemState(nRow, kWaleTypeColumn);
  if (strMode == "사용자 입력")
  {
    grid.SetItemState(nRow, kWaleTypeColumn, nState & ~GVIS_READONLY);
    grid.SetItemFgColour(nRow, kWaleTypeColumn, RGB(0, 0, 0));
    grid.SetItemBkColour(nRow, kWaleTypeColumn, RGB(253, 250, 255));
  }
  else
  {
    grid.SetItemState(nRow, kWaleTypeColumn, nState | GVIS_READONLY);
    grid.SetItemFgColour(nRow, kWaleTypeColumn, RGB(128, 128, 128));
    grid.SetItemBkColour(nRow, kWaleTypeColumn, RGB(255, 240, 201));
  }
}

// The three settings are made on a click on a popup button, whichever button column it was in,
// since only the steel and bolt popup holds them.
void CInputDefAnchor::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  if (!pNotify || !IsPopupButton(m_Grid, pNotify->iRow, pNotify->iColumn))
    return;
  // The wale button adds its section once to the wale list column 6 offers.
  m_dlgSteelBoltSelect.m_nSelectKind = 0;
  m_dlgSteelBoltSelect.m_nSubKind = 7;
  m_dlgSteelBoltSelect.m_nPipeOption = 0;
}

// The results are joined with |=, which runs all three reads; a short-circuit || would skip the
// later fields after the first success. Nothing is redrawn when no field reads as a number.
void CInputDefAnchor::OnLengthChanged()
{
  // Each length is taken once it reads as a number; a half-typed one keeps the last value.
  BOOL bRead = FALSE;
  bRead |= ReadEditNumber(*this, IDC_ANCHOR_BOND, m_dBondLength);
  bRead |= ReadEditNumber(*this, IDC_ANCHOR_FREE, m_dFreeLength);
  bRead |= ReadEditNumber(*this, IDC_ANCHOR_EXTRA, m_dExtraLength);
  if (bRead)
    DrawInputSkedraView(TRUE);
}

// With the default lengths 3400 and 1260, the seat moves by (4660 x 0.5, 3400 x 0.5) = (2330,
// 1700) and the sections by (4660 x 1.4, 3400 / 3) = (6524, 1133.3). The plate moves left: by
// (-2266.7, 5s) for wale type 0 and by (-4080, 10s) for any other type.
std::array<CDPoint, 3> CInputDefAnchor::GetDetailMoves(double dBond, double dFree, LONG nWaleType, double s)
{
  const CDPoint plate =
      nWaleType == 0 ? CDPoint(-2.0 / 3.0 * dBond, 5.0 * s) : CDPoint(-1.2 * dBond, 10.0 * s);
  return {CDPoint((dBond + dFree) * 0.5, dBond * 0.5), CDPoint((dBond + dFree) * 1.4, dBond / 3.0), plate};
}

// Each detail is drawn on a canvas of its own, so it can be moved without shifting the others, and
// is merged into the side view afterwards. Without a current record the canvas is only cleared.
// The base call runs in every case.
void CInputDefAnchor::DrawInputSkedraView(BOOL bZoom)
{
  CSkedra* pCanvas = GetVisiblePreviewCanvas(*this);
  CKsarDBAnchor* pRec = GetCurrentRecord();
  if (pCanvas)
  {
    pCanvas->ClearEtt(1, 0);
    if (m_pStd)
      pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
  }
  if (pCanvas && pRec)
  {
    const CPelmoOptionStd* pOption = m_pStd ? m_pStd->GetOptionStd() : nullptr;
    CKsarDataStd* pData = GetDataStd();
    CKsarDBDataStd* pDB = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
    const LONG n = List().GetCurrent();
    CSkedra side(pCanvas);
    CSkedra seat(pCanvas);
    CSkedra sections(pCanvas);
    CSkedra plate(pCanvas);
    CSkedra titles(pCanvas);
    titles.SetTextHeight(kTitleHeight);
    pCanvas->SetLTScale(kLineTypeScale);
    side << titles;
    drawing_entry::DrawAnchorSide(pOption, pData, pDB, &side, kSideBase.x, kSideBase.y, n, m_dBondLength,
                                  m_dFreeLength, m_dExtraLength);
    drawing_entry::DrawSangseAnchorNaeha(pOption, pData, pDB, &seat);
    drawing_entry::DrawSangseAnchorSection(pOption, pData, pDB, &sections, kSectionScale);
    drawing_entry::DrawSangseAnchorPlate(pOption, pData, pDB, &plate, pRec->m_nWaleType, n);
    // The scale is read from the side canvas, so the vertical offset of the plate follows the
    // dimension scale set on the preview canvas above.
    const auto moves = GetDetailMoves(m_dBondLength, m_dFreeLength, pRec->m_nWaleType, side.GetScaleDim());
    seat.Move(moves[0].x, moves[0].y);
    sections.Move(moves[1].x, moves[1].y);
    plate.Move(moves[2].x, moves[2].y);
    // Merged only after the moves; moving a part once it is in the side view would no longer be
    // possible on its own.
    side << sections;
    side << seat;
    side << plate;
    *pCanvas << side;
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
