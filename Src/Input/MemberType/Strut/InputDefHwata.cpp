// The wedge bracket type page: template, its two grids, the cursor text and the figure titles.
#include "MemberType/Strut/InputDefHwata.h"

#include "Framework/DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/CatalogueNames.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"

#include "Catalogue/KsarDBDefault.h"

#include "Dialog/DataExchange.h"
#include "Grid/GridNotify.h"
#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"
#include "Window/MessageMap.h"

namespace
{
// clang-format off
const char* const kTitles[] = {"화타강재", "화타강재", "마감판 강재", "마감판 강재", "볼트", "볼트", "∠a (˚)",
                               "∠b (˚)", "화타길이\n(mm)", "모따기높이\n(mm)", "화타생략\n(˚이상)"};
// One width per column, in the order of kTitles. The 16-wide entries are the popup buttons, each
// right of the combo it serves.
constexpr int kWidths[] = {80, 16, 80, 16, 80, 16, 70, 70, 100, 100, 100};
const char* const kGroups2[] = {"스티프너", "스티프너", "스티프너", "스티프너", "스티프너", "볼트간격", "볼트간격",
                                "볼트간격", "도면에포함"};
const char* const kTitles2[] = {"Plate", "Plate", "Type", "좌측거리(mm)", "우측거리(mm)", "시작부(mm)", "중간부(mm)",
                                "종점부(mm)", "도면에포함"};
constexpr int kWidths2[] = {100, 16, 80, 100, 100, 100, 100, 100, 100};
constexpr UINT kFormatText = DT_RIGHT;
// Passed as the cell attribute, both for "-" cells and for numbers that the chosen stiffener type
// does not use.
constexpr UINT kReadOnly = 3;
// Title moves in units of the canvas scale s: {text, dx, dy, text height}.
struct CTitle { const char* pszText; double dx; double dy; double dHeight; };
// The offsets are multiplied by the canvas scale in DrawTitles: with s = 50 the first title lands
// at (1250, 750).
const CTitle kFigureTitles[] = {
    {"화타쐐기 TYPE", 25.0, 15.0, 2.0}, {"단면 A-A", 10.0, -15.0, 1.5}, {"단면 B-B", 35.0, -15.0, 1.5},
    {"재료표", 65.0, 15.0, 1.5}};
// clang-format on

const CStringArray& StiffTypes()
{
  // The combo cell is given the address of this array, so it has to outlive the grid. The order
  // matters as well: the position is what m_nStiffType stores, and SetGridData tests 0 for
  // "single".
  static const CStringArray a = Choices({"single", "double", "triple"});
  return a;
}
} // namespace

const CMessageMap* CInputDefHwata::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefHwata>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefHwata::OnCellClicked)
          .OnNotify(GVN_CELLCLICK, IDC_HWATA_GRID2, &CInputDefHwata::OnCellClicked2)
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_HWATA_GRID2, &CInputDefHwata::OnCellChangedData2)
          .Build();
  return &map;
}

CInputDefHwata::CInputDefHwata() : CTypeListPage(IDD, HwataTypeList())
{
  RegisterTypePageTemplate({IDD, "화타쐐기", {560, 160}, {IDC_INPUT_GRID, IDC_HWATA_GRID2}, {60}});
  List().SetGrids({&m_Grid, &m_Grid2});
}

void CInputDefHwata::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_GridControl(pDX, IDC_HWATA_GRID2, m_Grid2);
}

void CInputDefHwata::SetPageResize()
{
  // The popups get a copy of the page's pointer here, so m_pStd has to be set before this runs; a
  // later change would not reach them.
  m_dlgAddPlate.m_pStd = m_pStd;
  m_dlgSteelBoltSelect.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_HWATA_GRID2, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBHwata* CInputDefHwata::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBDefault::GetHwata);
}

void CInputDefHwata::SetGridData()
{
  // Both grids are emptied before the record is checked, so a page without a current type shows no
  // cells and keeps none bound to the previous record.
  m_Grid.SetGridDefault(0, 0, 0, 0);
  m_Grid2.SetGridDefault(0, 0, 0, 0);
  CKsarDBHwata* pRec = GetCurrentRecord();
  CKsarDBDefault* pDB = List().Catalogue();
  if (!pRec || !pDB)
    return;
  FillPlateNames(*pDB, m_arrPlateNames);
  FillBoltNames(*pDB, m_arrBoltNames);
  // Every button cell shares m_nButton, whose value carries no choice; the popup passed here is
  // what tells the buttons apart.
  const auto button = [&](CGridCtrlMng& g, int c, CUserDialog* pPopup)
  {
    g.AddCell(2, c, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
              &ButtonChoice(), pPopup);
  };
  // The cell is bound to the record's own string, so a choice goes straight into the plate or bolt
  // name. A record without that part gets a read-only "-".
  const auto textCombo = [&](int c, CString* p, const CStringArray& list)
  {
    if (p)
      m_Grid.AddCell(2, c, p, kFormatText, 0, CString(), GRID_KIND_COMBO, &list);
    else
      m_Grid.AddCell(2, c, "-", GRID_FORMAT_DEFAULT, kReadOnly);
  };
  const auto number = [](CGridCtrlMng& g, int c, double* p, int nDec, UINT nAttr = 0)
  {
    // SetCellDec names no cell, so it has to follow directly on the AddCell it belongs to.
    g.AddCell(2, c, p, GRID_FORMAT_DEFAULT, nAttr);
    g.SetCellDec(nDec);
  };
  // The wedge grid.
  m_Grid.SetGridDefault(2, 1, 2, 0, 1, 0);
  // Each title goes into both header rows, which SetDataInit then passes to the merge.
  for (int c = 0; c < 11; ++c)
  {
    m_Grid.AddCell(0, c, kTitles[c]);
    m_Grid.AddCell(1, c, kTitles[c]);
  }
  textCombo(0, pRec->GetPlate(0) ? &pRec->GetPlate(0)->m_strName : nullptr, m_arrPlateNames);
  button(m_Grid, 1, &m_dlgAddPlate);
  textCombo(2, pRec->GetPlateMagam(0) ? &pRec->GetPlateMagam(0)->m_strName : nullptr, m_arrPlateNames);
  button(m_Grid, 3, &m_dlgAddPlate);
  textCombo(4, pRec->GetBolt(0) ? &pRec->GetBolt(0)->m_strName : nullptr, m_arrBoltNames);
  button(m_Grid, 5, &m_dlgSteelBoltSelect);
  number(m_Grid, 6, &pRec->m_dAngleA, 0);
  number(m_Grid, 7, &pRec->m_dAngleB, 0);
  number(m_Grid, 8, &pRec->m_dLength, 3);
  number(m_Grid, 9, &pRec->m_dChamfer, 0);
  number(m_Grid, 10, &pRec->m_dOmitAngle, 3);
  for (int c = 0; c < 11; ++c)
    m_Grid.SetColumnWidth(c, 80);
  for (int c = 0; c < 11; ++c)
    m_Grid.SetColumnWidth(c, kWidths[c]);
  // The stiffener and bolt-spacing grid.
  m_Grid2.SetGridDefault(3, 1, 2, 0, 1, 0);
  for (int c = 0; c < 9; ++c)
  {
    m_Grid2.AddCell(0, c, kGroups2[c]);
    m_Grid2.AddCell(1, c, kTitles2[c]);
  }
  // Unlike the plate combos of the first grid, which store a name, this one stores the position in
  // m_arrPlateNames, so the order of that list decides which plate is meant.
  m_Grid2.AddCell(2, 0, &pRec->m_nPlateIndex, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
                  &m_arrPlateNames);
  button(m_Grid2, 1, &m_dlgAddPlate);
  m_Grid2.AddCell(2, 2, &pRec->m_nStiffType, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO,
                  &StiffTypes());
  // With "single" (0) the left and right distances are read-only; types 1 and 2 open them. An edit
  // of the type rebuilds the grid, so the cells follow the choice at once.
  const UINT nSide = pRec->m_nStiffType == 0 ? kReadOnly : 0;
  number(m_Grid2, 3, &pRec->m_dDistLeft, 0, nSide);
  number(m_Grid2, 4, &pRec->m_dDistRight, 0, nSide);
  number(m_Grid2, 5, &pRec->m_dPartStart, 0);
  number(m_Grid2, 6, &pRec->m_dPartMiddle, 0);
  number(m_Grid2, 7, &pRec->m_dPartEnd, 0);
  // Bound to a member of the page, not to the record, so the tick stays the same when another type
  // is selected.
  m_Grid2.AddCell(2, 8, &m_bDrawHwata, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  for (int c = 0; c < 9; ++c)
    m_Grid2.SetColumnWidth(c, kWidths2[c]);
  for (CGridCtrlMng* g : {&m_Grid, &m_Grid2})
    for (int r = 0; r < g->GetRowCount(); ++r)
      g->SetRowHeight(r, 20);
}

void CInputDefHwata::SetDataInit()
{
  SetGridData();
  for (CGridCtrlMng* g : {&m_Grid, &m_Grid2})
  {
    g->UpdateData(FALSE);
    int nRows = 0;
    int nCols = 0;
    g->GetCellCount(nRows, nCols);
    // An emptied grid has nothing to merge, and the row test keeps nRows - 2 from going negative.
    // The last row holds the values and stays out of the merge.
    if (nRows >= 2 && nCols > 0)
      g->MergeGrid(0, nRows - 2, 0, nCols - 1, TRUE, TRUE, 0, -1);
  }
}

void CInputDefHwata::SetDataSave()
{
  m_Grid.UpdateData(TRUE);
  m_Grid2.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

void CInputDefHwata::OnCellChangedData(NMHDR*, LRESULT*)
{
  // The cells must be stored before SetDataInit, which rebuilds them from the bound variables and
  // would otherwise discard the edit. The redraw comes last, so it shows the new values.
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefHwata::OnCellChangedData2(NMHDR* pNMHDR, LRESULT* pResult)
{
  // The first grid's handler serves here too, since SetDataSave and SetDataInit work on both
  // grids.
  OnCellChangedData(pNMHDR, pResult);
  if (pResult)
    *pResult = 0;
}

CString CInputDefHwata::GetCursorText(const CGridCtrl& grid, int nCol)
{
  // The titles carry units, hence the substring tests: "∠a (˚)" gives "a" and "화타길이\n(mm)" gives
  // "화타길이". Column 0 of the wedge grid matches none of the tests and returns the plate name from
  // row 2.
  const CString strTitle = grid.GetTextMatrix(0, nCol);
  if (strTitle.Find("화타길이") >= 0)
    return "화타길이";
  if (strTitle.Find("a") >= 0)
    return "a";
  if (strTitle.Find("b") >= 0)
    return "b";
  if (strTitle == "스티프너")
    return "Plate";
  return grid.GetTextMatrix(2, nCol);
}

void CInputDefHwata::OnCellClicked(NMHDR* pNMHDR, LRESULT* pResult)
{
  // The click prepares the popup before its button uses it. Columns 4 and 5 share the title "볼트",
  // so combo and button select the same kind.
  if (const auto* p = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR))
  {
    // The bolt columns list bolts (added to the bolt list), any other column sections.
    m_dlgSteelBoltSelect.m_nSelectKind = m_Grid.GetTextMatrix(0, p->iColumn).Find("볼트") >= 0 ? 2 : 0;
    m_strCursor = GetCursorText(m_Grid, p->iColumn);
  }
  if (pResult)
    *pResult = 0;
}

void CInputDefHwata::OnCellClicked2(NMHDR* pNMHDR, LRESULT* pResult)
{
  if (const auto* p = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR))
    m_strCursor = GetCursorText(m_Grid2, p->iColumn);
  if (pResult)
    *pResult = 0;
}

BOOL CInputDefHwata::DestroyWindow()
{
  // The window is destroyed first and its result kept; the records are stored afterwards. That
  // works because the loop needs the list's catalogue, not the window.
  const BOOL bDone = CTypeListPage::DestroyWindow();
  if (CKsarDBDefault* pDB = List().Catalogue())
    for (LONG i = 0; i < pDB->GetHwataSize(); ++i)
      pDB->SetDataSaveHwata(i);
  return bDone;
}

void CInputDefHwata::DrawTitles(CSkedra& canvas) const
{
  const double s = canvas.GetScaleDim();
  CPelmoOptionStd* pOption = m_pStd ? m_pStd->GetOptionStd() : nullptr;
  for (const CTitle& t : kFigureTitles)
  {
    // Each title is a figure of its own, written at the origin, so that Move shifts that text
    // alone.
    CSkedra title(&canvas);
    if (pOption)
      pOption->SetEnvType(&title, 4);
    // Set after the environment, so the title's own height is the one that applies.
    title.SetTextHeight(t.dHeight);
    title.TextOut(0.0, 0.0, t.pszText);
    title.Move(t.dx * s, t.dy * s);
    canvas << title;
  }
}

void CInputDefHwata::DrawFigures(CSkedra& canvas, const CKsarDBHwata& rec) const
{
  const double s = canvas.GetScaleDim();
  const CPelmoOptionStd* pOption = m_pStd ? m_pStd->GetOptionStd() : nullptr;
  CKsarDataStd* pData = GetDataStd();
  CKsarDBDataStd* pDB = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  const LONG nHwata = List().GetCurrent();
  // Single or double is read from the type's name, case-sensitively, and not from m_nStiffType;
  // renaming a type can therefore change its figures.
  const int bDouble = rec.m_strName.Find("double") >= 0 ? 1 : 0;
  // The five views and the table, each moved from the origin by its offset × s.
  const CDPoint kViewMoves[] = {{0, 0}, {30, 0}, {-10, -20}, {15, -20}, {30, -20}};
  // nView is both the view number handed to the drawing function and the index into kViewMoves, so
  // the two must stay in step. With s = 40, view 3 is moved by (600, -800).
  for (LONG nView = 0; nView < 5; ++nView)
  {
    CSkedra figure(&canvas);
    drawing_entry::DrawSangseHwataConnect(pOption, pData, pDB, &figure, nHwata, bDouble, nView);
    figure.Move(kViewMoves[nView].x * s, kViewMoves[nView].y * s);
    canvas << figure;
  }
  CSkedra table(&canvas);
  drawing_entry::DrawBMTableHwata_Input(pOption, pData, pDB, &table, nHwata, bDouble);
  table.Move(55.0 * s, 10.0 * s);
  canvas << table;
}

void CInputDefHwata::DrawInputSkedraView(BOOL bZoom)
{
  CSkedra* pCanvas = GetVisiblePreviewCanvas(*this);
  if (pCanvas)
  {
    // Cleared before the record is looked up, so a page without a current type shows an empty
    // preview.
    pCanvas->ClearEtt(1, 0);
    // The scale has to be set before drawing, because DrawFigures and DrawTitles read it back for
    // all their offsets.
    if (m_pStd)
      pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
    if (const CKsarDBHwata* pRec = GetCurrentRecord())
    {
      DrawFigures(*pCanvas, *pRec);
      DrawTitles(*pCanvas);
    }
  }
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
