// The side-pile popup: template, the family lists and their headers, the slurry editor, the
// box-type list, the figure and OK.
#include "MemberType/Wall/DlgPileSelect.h"

#include "DrawingEntry.h"
#include "InputNumber.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Popup/SectionLayouts.h"
#include "MemberType/Wall/RebarGridColumns.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatSheetPile.h"

#include "Values/DPoint.h"
#include "Controls/ControlExchange.h"
#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <vector>

namespace
{
// Sizes the radio texts and bounds the family index, which is also the bit number in kEnabled; a
// new family needs an entry in each.
constexpr int kFamilies = 4;
// The list position in the box-type combo indexes the texts, the tables, the weight columns and
// their counts, so all four must keep the same order.
constexpr int kBoxTypes = 4;
// clang-format off
const char* const kRadioTexts[kFamilies] = {"H 형강", "O형강", "강널말뚝", "Slurry_Wall"};
const char* const kBoxTypeTexts[kBoxTypes] = {"U-TYPE", "All Box Type", "Alternate Box Type",
                                              "Alternate Double Box Type"};
// The sheet-pile table of each box type (the last name as long as the table's own).
const char* const kSheetTables[kBoxTypes] = {"SheetPile", "SheetPile_AllBoxType", "SheetPile_AlternateBoxType",
                                             "SheetPile_AlternateDoubleBoxTyp"};
// The radio buttons each wall kind enables (bit n: family n).
constexpr unsigned kEnabled[] = {0b0001, 0b0001, 0b0001, 0b0001, 0b0111, 0b1000, 0b0100};
// Unit weights (kg stored) in N with a gravity of 10 in SI.
const CTickConvert kHWeight[] = {{8, 10.0, 1.0, 1}};
// The first number is the grid column that is converted, here column 6 of the pipe list; it must
// follow any change to the column layout.
const CTickConvert kPipeWeight[] = {{6, 10.0, 1.0, 1}};
// The columns follow from the headers built below. The U-type has its two weights at 9 and 10. Box
// type 1 has eleven columns before its six weights, so they run from 11 to 16. Type 2 lacks H and
// W and starts at 9; type 3 also has one section column fewer and starts at 8.
const CTickConvert kSheetWeights[kBoxTypes][6] = {
    {{9, 10.0, 1.0, 1}, {10, 10.0, 1.0, 1}},
    {{11, 10.0, 1.0, 1}, {12, 10.0, 1.0, 1}, {13, 10.0, 1.0, 1}, {14, 10.0, 1.0, 1}, {15, 10.0, 1.0, 1}, {16, 10.0, 1.0, 1}},
    {{9, 10.0, 1.0, 1}, {10, 10.0, 1.0, 1}, {11, 10.0, 1.0, 1}, {12, 10.0, 1.0, 1}, {13, 10.0, 1.0, 1}, {14, 10.0, 1.0, 1}},
    {{8, 10.0, 1.0, 1}, {9, 10.0, 1.0, 1}, {10, 10.0, 1.0, 1}, {11, 10.0, 1.0, 1}, {12, 10.0, 1.0, 1}, {13, 10.0, 1.0, 1}}};
// The U-type fills only two of its six slots; the count keeps the four zeroed ones, which would
// name column 0, out of the conversion.
constexpr int kSheetWeightCount[kBoxTypes] = {2, 6, 6, 6};
// clang-format on

// One column of a three-row sheet-pile header.
struct CSheetColumn
{
  // One text for each header row; equal neighbouring texts are what lets the grid merge cells.
  CString strRow0, strRow1, strRow2;
  int nWidth = 70;
};

// The U-type sheet-pile header. The three unit texts of B, H and t differ in their blanks so that
// the grid does not merge them.
std::vector<CSheetColumn> UTypeColumns(BOOL bSI)
{
  // The same text in all three rows makes one tall merged heading. A width of 0, as for Index,
  // hides the column but keeps its data in the grid.
  auto same = [](const char* psz, int nWidth) { return CSheetColumn{psz, psz, psz, nWidth}; };
  std::vector<CSheetColumn> cols = {same("선택\n", 70), same("Index\n", 0), same("Section\nType", 100),
                                    same("공칭치수\n", 120)};
  const struct
  {
    const char *pszTop, *pszMid, *pszUnit;
  } rest[] = {{"표준단면치수", "B", "mm "},
              {"표준단면치수", "H", " mm"},
              {"표준단면치수", "t", "mm  "},
              {"단면적", "Per Pile", "㎠"},
              {"단면적", "Per Wall\n Width", "㎠/m"},
              {"단면무게", "Per Pile", bSI ? "N/m" : "kg/m"},
              {"단면무게", "Per Wall\n Width", bSI ? "N/㎡" : "kg/㎡"},
              {"단면2차모멘트", "Per Pile", "cm^4"},
              {"단면2차모멘트", "Per Wall\n Width", "Cm^4/m"},
              {"단면계수", "Per Pile", "㎤"},
              {"단면계수", "Per Wall\n Width", "㎤/m"}};
  // Four leading columns and these eleven make fifteen, which puts the two weights at columns 9
  // and 10, as kSheetWeights expects.
  for (const auto& r : rest)
    cols.push_back({r.pszTop, r.pszMid, r.pszUnit, 70});
  return cols;
}

// The header of the box types 1-3: the pair's ids hidden, the section types, the per-metre values
// and the six unit weights by length ratio.
std::vector<CSheetColumn> BoxColumns(int nBoxType, BOOL bSI)
{
  auto same = [](const char* psz, int nWidth) { return CSheetColumn{psz, psz, psz, nWidth}; };
  std::vector<CSheetColumn> cols = {same("선택\n", 70), same("Index\n", 0), same("LEFT\n", 0),
                                    same("RIGHT\n", 0)};
  // Type 3 shows both sections in one column, so every later column moves one place left compared
  // with type 2.
  if (nBoxType == 3)
    cols.push_back({"Section\nType", "Section\nType", "A,B", 100});
  else
  {
    cols.push_back({"Section\nType", "Section\nType", "A", 100});
    cols.push_back({"Section\nType", "Section\nType", "B", 100});
  }
  // Only type 1 has these two columns; they push its weights two places right of those of type 2.
  if (nBoxType == 1)
  {
    cols.push_back({"표준단면치수", "H", "mm ", 70});
    cols.push_back({"표준단면치수", "W", " mm", 70});
  }
  cols.push_back({"단면적", "단면적", "㎠/m", 70});
  cols.push_back({"단면2차모멘트", "단면2차모멘트", "Cm^4/m", 90});
  cols.push_back({"단면계수", "단면계수", "㎤/m", 70});
  // Used for both upper header rows of all six weight columns, so they read as one block and only
  // the ratio in the third row differs.
  const CString strWeight = bSI ? "벽폭 1m당의 단위중량(N/㎥/m)\n길이비(B/A×100%)"
                                : "벽폭 1m당의 단위중량(kg/㎥/m)\n길이비(B/A×100%)";
  for (const char* pszRatio : {"100%", "90%", "80%", "70%", "60%", "50%"})
    cols.push_back({strWeight, strWeight, pszRatio, 70});
  return cols;
}

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgPileSelect::IDD;
  t.strCaption = "측면파일";
  t.size = {679, 263};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  for (int i = 0; i < kFamilies; ++i)
  {
    // Buttons are spaced 70 apart: the first spans 214 to 280 and the fourth 424 to 490, which
    // leaves room for the box-type list that starts at 500.
    CDialogItem radio = PageItem(CDlgPileSelect::kFamilyRadios[i], DialogItemKind::AutoRadioButton,
                                 kRadioTexts[i], CRect(214 + 70 * i, 12, 280 + 70 * i, 24));
    // Only the first button opens a group, so the four exclude one another and DDX_Radio can
    // number them from 0.
    radio.dwStyle = i == 0 ? WS_GROUP : 0;
    t.items.push_back(radio);
  }
  CDialogItem box =
      PageItem(CDlgPileSelect::IDC_BOX_TYPE, DialogItemKind::ComboBox, "", CRect(500, 10, 664, 80));
  // For a drop-down list the item's height includes the opened list, hence the tall rectangle.
  box.dwStyle = CBS_DROPDOWNLIST | WS_VSCROLL;
  t.items.push_back(box);
  t.items.push_back(PageItem(IDOK, DialogItemKind::DefPushButton, "확인", CRect(566, 242, 616, 256)));
  t.items.push_back(PageItem(IDCANCEL, DialogItemKind::PushButton, "취소", CRect(621, 242, 671, 256)));
  t.items.push_back(PageItem(CDlgPileSelect::IDC_GRID, DialogItemKind::Grid, "", CRect(207, 32, 671, 236)));
  CDialogItem view = PageItem(CDlgPileSelect::IDC_VIEW, DialogItemKind::Custom, "", CRect(7, 7, 200, 256));
  // A custom item is created by its window class name, so this has to match the class the view
  // control is registered under.
  view.strClassName = "CSkedraView";
  t.items.push_back(view);
  t.items.push_back(PageItem(0, DialogItemKind::GroupBox, "", CRect(207, 4, 671, 28)));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

CKsarDBDefault* Catalogue(CKsarInputStd* pStd)
{
  // Null when either the input data or its catalogue root is missing; callers pass that null on or
  // stop.
  CKsarDBDataStd* pRoot = pStd ? pStd->GetDBDataStd() : nullptr;
  return pRoot ? pRoot->m_pDBDefault.get() : nullptr;
}
} // namespace

const CMessageMap* CDlgPileSelect::GetThisMessageMap()
{
  static const CMessageMap map = []
  {
    CMessageMapBuilder<CDlgPileSelect> builder(CUserDialog::GetThisMessageMap());
    // One handler serves all the family buttons; it reads which one is checked through UpdateData
    // instead of looking at the id.
    for (UINT nID : kFamilyRadios)
      builder.OnBnClicked(nID, &CDlgPileSelect::OnFamilyClicked);
    return builder.OnCbnSelChange(IDC_BOX_TYPE, &CDlgPileSelect::OnBoxTypeChanged)
        .OnNotify(GVN_ROWCHANGED, IDC_GRID, &CDlgPileSelect::OnGridRowChanged)
        .OnNotify(GVN_CELLCHANGEDDATA, IDC_GRID, &CDlgPileSelect::OnGridCellChanged)
        .Build();
  }();
  return &map;
}

CDlgPileSelect::CDlgPileSelect() : CUserDialog(IDD)
{
  // The base class is given only the id; the template behind it must be registered before the
  // dialog is opened.
  RegisterTemplate();
}

void CDlgPileSelect::DoDataExchange(CDataExchange* pDX)
{
  CUserDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_BOX_TYPE, m_cbBoxType);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDOK, m_btnOK);
  // Ties the checked button to m_nFamily as a number from 0, so the order of kFamilyRadios must
  // match the family constants.
  DDX_Radio(pDX, static_cast<int>(kFamilyRadios[0]), m_nFamily);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
  DDX_SkedraControl(pDX, IDC_VIEW, m_view);
}

CKsarDBRetainingWall* CDlgPileSelect::GetWallType() const
{
  CKsarDBDefault* pDB = Catalogue(m_pStd);
  // A type index outside the catalogue's wall list gives null, and the callers then leave the grid
  // empty or do nothing.
  if (!pDB || m_nTypeIndex < 0 || m_nTypeIndex >= pDB->GetSoilWallSize())
    return nullptr;
  return pDB->GetRetainingWall(m_nTypeIndex, 0);
}

int CDlgPileSelect::FirstDataRow() const
{
  // Equals the number of header rows: one for pipes, three for sheet piles, two for the other
  // families. It has to agree with the row counts used when the grids are built.
  return m_nFamily == kPipe ? 1 : (m_nFamily == kSheet ? 3 : 2);
}

void CDlgPileSelect::ShowBoxTypeList(BOOL bShow)
{
  m_cbBoxType.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

BOOL CDlgPileSelect::OnInitDialog()
{
  CUserDialog::OnInitDialog();
  // The same dialog object can be opened again, so the ticks and the shown box type of an earlier
  // run are dropped before anything is filled.
  m_ticks.ResetTick();
  m_nShownBoxType = -1;
  m_Grid.SetGridDefault(0, 0, 0, 0);
  // Emptied before the texts are added, so the list positions stay equal to the box-type numbers.
  m_cbBoxType.ResetContent();
  for (const char* pszText : kBoxTypeTexts)
    m_cbBoxType.AddString(pszText);
  CKsarDBRetainingWall* pWall = GetWallType();
  if (!pWall)
    return FALSE;
  // A stored kind outside the four families falls back to the H section, so m_nFamily always names
  // an existing button here.
  m_nFamily = pWall->m_nSectionKind >= 0 && pWall->m_nSectionKind < kFamilies ? pWall->m_nSectionKind : kH;
  // A wall kind without an entry in kEnabled leaves the buttons and the box-type list as the
  // template made them.
  if (m_nWallKind >= 0 && m_nWallKind < static_cast<int>(std::size(kEnabled)))
  {
    // Bit i of the mask enables button i. Wall kind 4 has 0b0111, so the first three buttons are
    // enabled and the slurry wall is not; kind 5 has 0b1000, which leaves only the slurry wall.
    for (int i = 0; i < kFamilies; ++i)
      if (CWnd* pRadio = GetDlgItem(static_cast<int>(kFamilyRadios[i])))
        pRadio->EnableWindow((kEnabled[m_nWallKind] >> i) & 1U);
    // These are the two wall kinds whose mask contains the sheet-pile bit. The others get no
    // selection, and with none Rebuild lists no sheet piles.
    const BOOL bBoxList = m_nWallKind == 4 || m_nWallKind == 6;
    ShowBoxTypeList(bBoxList);
    m_cbBoxType.SetCurSel(bBoxList ? 0 : -1);
  }
  // Shows the family chosen above on its button. Rebuild then works from the same m_nFamily.
  UpdateData(FALSE);
  Rebuild();
  return TRUE;
}

void CDlgPileSelect::Rebuild()
{
  CKsarDBDefault* pDB = Catalogue(m_pStd);
  const BOOL bSI = m_pStd && m_pStd->GetDataStd() && m_pStd->GetDataStd()->IsSI();
  CDBControl* pControl = pDB ? &pDB->m_DBControl : nullptr;
  // The grid and the tick state are cleared together, so no ticked row of the previous family can
  // be taken for a row of the new one.
  m_Grid.SetGridDefault(0, 0, 0, 0);
  m_ticks.ResetTick();
  if (!GetWallType())
    return;
  switch (m_nFamily)
  {
  case kH:
    m_ticks.Fill(HSectionLayout(TRUE), UnitWeightTitle(bSI), pControl, "HSteel", kHWeight, bSI);
    break;
  case kPipe:
  {
    const auto layout = PipeLayout();
    m_Grid.SetGridDefault(1, 1, 1, 0, 1, 0);
    for (int c = 0; c < static_cast<int>(layout.size()); ++c)
    {
      const CTickColumn& col = layout[static_cast<std::size_t>(c)];
      // A column without a fixed title is the unit-weight column; its heading depends on whether
      // SI units are in use.
      m_Grid.AddCell(0, c, col.pszTop ? CString(col.pszTop) : UnitWeightTitle(bSI), GRID_FORMAT_DEFAULT, 0);
    }
    // The grid is cut to the header row, and FillRows then puts the records in from row 1, the
    // same first row that FirstDataRow gives for pipes.
    m_Grid.SetRowCount(1);
    m_Grid.SetColumnCount(static_cast<int>(layout.size()));
    for (int c = 0; c < static_cast<int>(layout.size()); ++c)
      m_Grid.SetColumnWidth(c, layout[static_cast<std::size_t>(c)].nWidth);
    m_ticks.FillRows(1, pControl, "SteelPile", kPipeWeight, bSI);
    m_Grid.SetRowHeight(0, 40);
    break;
  }
  case kSheet:
    // Without a box type chosen nothing is listed.
    if (const int nBox = m_cbBoxType.GetCurSel(); nBox >= 0 && nBox < kBoxTypes)
      FillSheetPiles(nBox);
    break;
  case kSlurry:
    FillSlurryEditor();
    break;
  default:
    break;
  }
  // Drawn last, since the figure depends on the current record of the list just filled.
  DrawFigure();
}

void CDlgPileSelect::FillSheetPiles(int nBoxType)
{
  CKsarDBDefault* pDB = Catalogue(m_pStd);
  const BOOL bSI = m_pStd && m_pStd->GetDataStd() && m_pStd->GetDataStd()->IsSI();
  // The header decides the column numbers, so it must be built for the same box type as the table
  // and the weight conversions used below.
  const std::vector<CSheetColumn> cols = nBoxType == 0 ? UTypeColumns(bSI) : BoxColumns(nBoxType, bSI);
  // Three header rows. The second number grows from 2 to 5 for the box types, whose leading
  // columns include the two hidden pair ids.
  m_Grid.SetGridDefault(3, nBoxType == 0 ? 2 : 5, 3, 0, 1, 0);
  const int nCols = static_cast<int>(cols.size());
  for (int c = 0; c < nCols; ++c)
  {
    const CSheetColumn& col = cols[static_cast<std::size_t>(c)];
    m_Grid.AddCell(0, c, col.strRow0, GRID_FORMAT_DEFAULT, 0);
    m_Grid.AddCell(1, c, col.strRow1, GRID_FORMAT_DEFAULT, 0);
    m_Grid.AddCell(2, c, col.strRow2, GRID_FORMAT_DEFAULT, 0);
  }
  // Fixes the grid at the header before the records are added from row 3.
  m_Grid.SetRowCount(3);
  m_Grid.SetColumnCount(nCols);
  for (int c = 0; c < nCols; ++c)
    m_Grid.SetColumnWidth(c, cols[static_cast<std::size_t>(c)].nWidth);
  // The span covers only the conversions in use, two for the U-type and six for the others.
  // Without a catalogue a null control is passed on.
  m_ticks.FillRows(3, pDB ? &pDB->m_DBControl : nullptr, kSheetTables[nBoxType],
                   std::span<const CTickConvert>(kSheetWeights[nBoxType], kSheetWeightCount[nBoxType]), bSI);
  m_Grid.SetRowHeight(1, 30);
  // Remembers which table the rows came from. The figure and OK use this instead of the combo,
  // whose selection can differ from what is listed.
  m_nShownBoxType = nBoxType;
}

void CDlgPileSelect::FillSlurryEditor()
{
  CKsarDBRetainingWall* pWall = GetWallType();
  if (!pWall)
    return;
  // The cells below are bound straight to this record, so storing the grid in OnOK writes the
  // wall's values without a separate copy step.
  CKsarDBSlurryWall& s = *pWall->m_pSlurryWall;
  m_Grid.SetGridDefault(2, 1, 2, 0, 1, 0);
  m_Grid.InitGrid(s.m_dFy);
  // Row 2 is the data row below the two header rows; the helper adds the columns from left to
  // right, so the order of these calls is the order on screen.
  CRebarGridColumns cols(m_Grid, 2, m_pStd->GetDataStd());
  cols.Strength("Ec\n(%s)", &s.m_dEc, 1, 60);
  cols.Strength("Fck\n(%s)", &s.m_dFck, 3, 60);
  cols.Strength("Fy\n(%s)", &s.m_dFy, 3, 60);
  cols.Diameter("주철근", &s.m_dMainDia, 60);
  cols.Number("주철근", "전면피복(mm)", &s.m_dCoverFront, 0, 100);
  cols.Number("주철근", "배면피복(mm)", &s.m_dCoverBack, 0, 100);
  cols.Number("주철근", "C.T.C(mm)", &s.m_dMainCtc, 0, 80);
  cols.Diameter("폐합철근", &s.m_dDistDia, 60);
  cols.Number("폐합철근", "좌측피복(mm)", &s.m_dCoverLeft, 0, 100);
  cols.Number("폐합철근", "우측피복(mm)", &s.m_dCoverRight, 0, 100);
  cols.Number("폐합철근", "C.T.C(mm)", &s.m_dDistCtc, 0, 80);
  // Column() adds the heading and returns the column's number, so the value cell lands under its
  // own title whatever was added before it.
  m_Grid.AddCell(2, cols.Column("폐합개수\n(EA)", nullptr, 60), &s.m_nDivision);
  // Static because the cell keeps using the list after this method returns.
  static const CStringArray overlaps = []
  {
    CStringArray a;
    for (int i = 1; i <= 10; ++i)
    {
      CString str;
      str.Format("%d EA", i);
      a.Add(str);
    }
    return a;
  }();
  // The record holds the position, not the number shown: position 0 reads \"1 EA\" and a stored 4
  // reads \"5 EA\".
  m_Grid.AddCell(2, cols.Column("겹침\n", nullptr, 60), &s.m_nValue, DT_RIGHT, GRID_ATTR_INDEX, CString(),
                 GRID_KIND_COMBO, &overlaps);
  int nRows = 0;
  int nCols = 0;
  // The helper decides how many columns exist, so the counts are read back from the grid instead
  // of being repeated here; a further column needs no change below.
  m_Grid.GetCellCount(nRows, nCols);
  m_Grid.SetRowCount(nRows);
  m_Grid.SetColumnCount(nCols);
  // Values are loaded before the header cells of rows 0 and 1 are merged over the full width.
  m_Grid.UpdateData(FALSE);
  m_Grid.MergeGrid(0, 1, 0, nCols - 1, TRUE, TRUE, 1, -1);
  for (int r = 0; r < nRows; ++r)
    m_Grid.SetRowHeight(r, 20);
}

void CDlgPileSelect::DrawFigure()
{
  CKsarDBDataStd* pRoot = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  CKsarDBDefault* pDB = Catalogue(m_pStd);
  // Nothing can be drawn before the view has a window, so an early call simply returns.
  if (!pRoot || !pDB || !m_view.GetSafeHwnd())
    return;
  CSkedra* pCanvas = m_view.GetSkedra();
  pCanvas->ClearEtt(1, 0);
  pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
  const CPelmoOptionStd* pOption = m_pStd->GetOptionStd();
  CKsarDataStd* pData = m_pStd->GetDataStd();
  // A list holding only its header rows has no current record. The id 0 then matches no branch
  // below and the cleared canvas stays empty, as it does for the slurry wall.
  const LONG nID = m_Grid.GetRowCount() > m_ticks.GetFirstRow() ? m_ticks.GetCurrentRecordId() : 0;
  if (nID > 0 && m_nFamily == kH)
    drawing_entry::DrawDataBaseHSteel(pOption, pData, pRoot, pCanvas, 0, nID);
  else if (nID > 0 && m_nFamily == kPipe)
    drawing_entry::DrawDataBaseOSteel(pOption, pData, pRoot, pCanvas, nID, 0);
  else if (nID > 0 && m_nFamily == kSheet && m_nShownBoxType == 0)
    drawing_entry::DrawSheetPile(pOption, pData, pRoot, pCanvas, nID);
  else if (nID > 0 && m_nFamily == kSheet && m_nShownBoxType > 0)
  {
    // A box wall is drawn along five widths of the U pile it is made of.
    LONG nUPile = nID;
    // For types 2 and 3 the row's id belongs to the box-type table, so the U pile is looked up
    // through Field2 of that record. If the row with id 7 holds 12 there, pile 12 gives the width.
    // A text that is no number gives 0. Type 1 uses the row's id directly.
    if (m_nShownBoxType >= 2)
    {
      CString strID;
      strID.Format("%d", nID);
      double dUPile = 0;
      nUPile = ParseInputNumber(pDB->ReadDB(kSheetTables[m_nShownBoxType], "Field1", strID, "Field2"), dUPile)
                   ? static_cast<LONG>(dUPile)
                   : 0;
    }
    const CDBMatSheetPile* pSection = pDB->SetCalcDataSheetPile("", m_nShownBoxType == 1 ? 1 : 0, nUPile);
    // A section that cannot be found counts as width 0, which also avoids reading through a null
    // pointer.
    const double dWidth = pSection ? pSection->m_dB : 0;
    const CDPoint start(0, 0);
    // With a width of 400 the line runs from 0 to 2000 along the x axis.
    const CDPoint end(5 * dWidth, 0);
    const CDPoint dir = (end - start).GetUnitVector();
    drawing_entry::DrawSheetPileAnthorType(pOption, pData, pRoot, pCanvas, m_nShownBoxType, nID, start, end,
                                           dir);
  }
  // Follows the drawing calls, so the extent and the zoom take in the new entities.
  pCanvas->SetCalcExtRect(nullptr, nullptr);
  m_view.ZoomAll();
}

void CDlgPileSelect::OnFamilyClicked()
{
  // m_nFamily still holds the previous family until the buttons are read; both calls below depend
  // on the new value.
  UpdateData(TRUE);
  ShowBoxTypeList(m_nFamily == kSheet);
  Rebuild();
}

void CDlgPileSelect::OnBoxTypeChanged()
{
  CKsarDBRetainingWall* pWall = GetWallType();
  if (!pWall || pWall->m_nSectionKind != kSheet)
    return;
  // No selection gives -1, and it must not reach the record or the tables indexed by box type.
  const int nBox = m_cbBoxType.GetCurSel();
  if (nBox < 0 || nBox >= kBoxTypes)
    return;
  // The section's box type and the type's own, which the type's save copies into the section.
  pWall->m_pSheetPile->m_nBoxType = nBox;
  pWall->m_nSheetBoxType = nBox;
  // The list has to be refilled, because each box type has its own table, header and weight
  // columns.
  Rebuild();
}

void CDlgPileSelect::OnGridRowChanged(NMHDR*, LRESULT*)
{
  // The figure follows the current row, not the ticked one, so records can be looked at without
  // choosing them.
  DrawFigure();
}

void CDlgPileSelect::OnGridCellChanged(NMHDR* pNMHDR, LRESULT*)
{
  // The slurry editor has no tick column; its cells hold wall values that are stored on OK.
  if (m_nFamily == kSlurry)
    return;
  const auto* pGrid = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  m_ticks.OnCellChanged(pGrid->iRow, pGrid->iColumn);
}

void CDlgPileSelect::OnOK()
{
  CKsarDBDefault* pDB = Catalogue(m_pStd);
  if (pDB && GetWallType())
  {
    // A ticked row below the first data row means that nothing is ticked. OK then closes the
    // dialog without adding a section and leaves m_nChosenID as it was.
    if (m_nFamily != kSlurry && m_ticks.GetTickedRow() >= m_ticks.GetFirstRow())
    {
      m_nChosenID = m_ticks.GetTickedId();
      // The box type of the table the row was ticked in, whatever the list shows now.
      const LONG nBox = m_nShownBoxType >= 0 ? m_nShownBoxType : 0;
      pDB->SetDataAddSoilWallSidePile(m_nChosenID, m_nFamily, m_nWallKind, nBox);
    }
    // If the grid cannot store its values, the dialog stays open so that the entry can be
    // corrected.
    if (m_nFamily == kSlurry && !m_Grid.UpdateData(TRUE))
      return;
  }
  EndDialog(IDOK);
}
