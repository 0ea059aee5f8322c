// The strut type page: template, the member and jack grids, their cell rules and the preview.
#include "MemberType/Strut/InputDefStrut.h"

#include "Framework/DrawingEntry.h"
#include "KsarInputStd.h"
#include "MemberType/Frame/CatalogueNames.h"
#include "MemberType/Frame/PageItems.h"
#include "MemberType/Frame/TypePagePreview.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDefault.h"
#include "Plane/LineMatch.h"
#include "Sections/DBMatBeam.h"

#include "Dialog/DataExchange.h"
#include "PelmoOptionStd.h"
#include "Skedra/Skedra.h"
#include "Values/DRect.h"
#include "Window/MessageMap.h"
#include "Units/AngleUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// clang-format off
constexpr int kMemberColumns = 18;
// The steel combo of the strut and knee-brace rows and the button of its section popup.
constexpr int kColSteel = 1, kColSteelButton = 2;
// These titles are also keys: ApplyMemberRule and OnCellChangedCol compare the text of row 0 with
// them, so a changed wording here must be changed there too. A title that spans a combo and its
// button is repeated for both columns.
const char* const kMemberTitles[kMemberColumns] = {
    "구분", "강종", "강종", "강종", "화타쐐기", "스티프너 Plate", "스티프너 Plate", "배치간격(m)", "각 도",
    "접합부 전단보강", "접합부 전단보강", "버팀보간격(mm)", "Beam Piece", "Beam Piece", "밀림방지앵글",
    "밀림방지앵글", "도면에포함", "수량(사보강재)\n"};
// Columns 9, 10, 12 and 13 (shear reinforcement and Beam Piece) have width 0. Their cells are
// still filled, which keeps the column numbers used by the rules and merges unchanged.
constexpr int kMemberWidths[kMemberColumns] = {80, 160, 16, 80, 85, 100, 16, 100, 50, 0, 0, 115, 0, 0, 130, 16, 80, 100};
constexpr int kJackColumns = 10;
// ApplyJackRule and OnCellChangedColJack recognise columns by these texts, so they have to match
// the literals there.
const char* const kJackTitles[kJackColumns] = {
    "구분", "스큐류잭", "선행하중잭", "잭위치(m)", "잭설치 최소길이(m)", "잭길이(m)", "볼트", "볼트", "마감판 강재",
    "마감판 강재"};
constexpr int kJackWidths[kJackColumns] = {100, 80, 80, 70, 125, 70, 130, 16, 80, 16};
constexpr UINT kFormatText = DT_RIGHT;         // 2
constexpr UINT kFormatMerged = 37;             // centred, single line
constexpr UINT kReadOnly = 3;
// The test outline of the preview (mm): an excavation corner.
const CDPoint kOutlineMin{0.0, 40000.0};
// The outline is 10000 wide and 8660 high, with its centre at (5000, 44330); DrawPreview places
// the other figures relative to it.
const CDPoint kOutlineMax{10000.0, 48660.0};
// clang-format on

const CStringArray& StrutKinds()
{
  // The position is stored in m_nStrutType, and SetGridMember relies on 1 being "double".
  static const CStringArray a = Choices({"single", "double"});
  return a;
}
const CStringArray& KneePositions()
{
  static const CStringArray a = Choices({"시·종점부", "시점부", "종점부"});
  return a;
}


CString MainSectionName(const CKsarDBStrut& rec)
{
  // The flag decides which name counts, as a record can hold a pipe and a beam at the same time.
  // Without a beam the result is empty, and the preview titles then show no section.
  if (rec.m_bPipe)
    return rec.m_pPipe->m_strName;
  return rec.GetBeam(0) ? rec.GetBeam(0)->m_strName : CString();
}
} // namespace

const CMessageMap* CInputDefStrut::GetThisMessageMap()
{
  static const CMessageMap map =
      CMessageMapBuilder<CInputDefStrut>(CTypeListPage::GetThisMessageMap())
          .OnNotify(GVN_CELLCHANGEDDATA, IDC_STRUT_JACK_GRID, &CInputDefStrut::OnCellChangedDataJack)
          .OnNotify(GVN_CELLCLICK, IDC_INPUT_GRID, &CInputDefStrut::OnCellChangedCol)
          .OnNotify(GVN_CELLCLICK, IDC_STRUT_JACK_GRID, &CInputDefStrut::OnCellChangedColJack)
          .Build();
  return &map;
}

CInputDefStrut::CInputDefStrut() : CTypeListPage(IDD, StrutTypeList())
{
  m_dlgAddPlate.m_nPlateKind = 0;
  RegisterTypePageTemplate({IDD, "버팀보", {640, 170}, {IDC_INPUT_GRID, IDC_STRUT_JACK_GRID}, {70}});
  List().SetGrids({&m_Grid, &m_GridJack});
}

void CInputDefStrut::DoDataExchange(CDataExchange* pDX)
{
  CTypeListPage::DoDataExchange(pDX);
  DDX_GridControl(pDX, IDC_INPUT_GRID, m_Grid);
  DDX_GridControl(pDX, IDC_STRUT_JACK_GRID, m_GridJack);
}

void CInputDefStrut::SetPageResize()
{
  // All three popups take the page's m_pStd here, so it must be set by now.
  m_dlgAddPlate.m_pStd = m_pStd;
  m_dlgSteelSelect.m_pStd = m_pStd;
  m_dlgSteelBoltSelect.m_pStd = m_pStd;
  SetResize(IDC_INPUT_GRID, SZ_TOP_LEFT, SZ_BOTTOM_RIGHT);
  SetResize(IDC_STRUT_JACK_GRID, SZ_BOTTOM_LEFT, SZ_BOTTOM_RIGHT);
}

CKsarDBStrut* CInputDefStrut::GetCurrentRecord() const
{
  return CurrentRecord(List(), &CKsarDBDefault::GetStrut);
}

void CInputDefStrut::SetGridData()
{
  // Emptying both grids first means that a missing record or catalogue leaves blank grids, not
  // cells still bound to another type's data.
  m_Grid.SetGridDefault(0, 0, 0, 0);
  m_GridJack.SetGridDefault(0, 0, 0, 0);
  CKsarDBStrut* pRec = GetCurrentRecord();
  CKsarDBDefault* pDB = List().Catalogue();
  if (!pRec || !pDB)
    return;
  // The "None_" cells are bound to these strings, so a choice made in such a cell overwrites its
  // string. They are therefore reset on every rebuild.
  for (CString& s : m_strNone)
    s = kNone;
  // The wedge names go in catalogue order with "None_" last, so a position in the list equals the
  // wedge's catalogue index. With three wedges, 0 to 2 are types and 3 is "None_".
  m_arrHwataNames.RemoveAll();
  for (LONG i = 0; i < pDB->GetHwataSize(); ++i)
    m_arrHwataNames.Add(pDB->GetHwata(i)->m_strName);
  m_arrHwataNames.Add(kNone);
  FillPlateNames(*pDB, m_arrPlateNames);
  FillBoltNames(*pDB, m_arrBoltNames);
  // Copies are extended with "None_", so the catalogue's own lists stay as they are.
  CopyWithNone(pDB->m_sArrStrut, m_arrSectionsNone);
  CopyWithNone(pDB->m_sArrKneeBrace, m_arrKneeNone);
  CopyWithNone(pDB->m_sArrConnectShear, m_arrShearNone);
  SetGridMember(*pRec);
  SetGridJack(*pRec);
}

void CInputDefStrut::SetGridMember(CKsarDBStrut& rec)
{
  // Neither the catalogue nor the bracket is checked here: SetGridData has already ruled out a
  // null catalogue, and the record must own a bracket.
  CKsarDBDefault& db = *List().Catalogue();
  CKsarDBBracket& knee = *rec.m_pBracket;
  CGridCtrlMng& g = m_Grid;
  g.SetGridDefault(3, 1, 1, 1, 1, 0);
  for (int c = 0; c < kMemberColumns; ++c)
    g.AddCell(0, c, kMemberTitles[c]);
  g.AddCell(1, 0, "버팀보");
  g.AddCell(2, 0, "까치발");
  const auto button = [&](int r, int c, CUserDialog* pPopup = nullptr)
  {
    g.AddCell(r, c, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON,
              &ButtonChoice(), pPopup);
  };
  // Marks a cell that has no meaning for its row; read-only, so no rule can be triggered by typing
  // in it.
  const auto dash = [&](int r, int c) { g.AddCell(r, c, "-", GRID_FORMAT_DEFAULT, kReadOnly); };
  const auto textCombo = [&](int r, int c, CString* p, const CStringArray& list, UINT nFormat = kFormatText)
  { g.AddCell(r, c, p, nFormat, 0, CString(), GRID_KIND_COMBO, &list); };
  // Stores the position in the list, whereas textCombo stores the chosen text itself. An index
  // cell therefore depends on the order of its list.
  const auto indexCombo = [&](int r, int c, LONG* p, const CStringArray& list)
  { g.AddCell(r, c, p, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_COMBO, &list); };
  const auto number = [&](int r, int c, double* p, UINT nAttr = 0)
  {
    g.AddCell(r, c, p, GRID_FORMAT_DEFAULT, nAttr);
    g.SetCellDec(3);
  };
  // May be null; the steel cell below then falls back to the pipe's name, so it is bound to a
  // valid string either way.
  CDBMatBeam* pMain = rec.GetBeam(0);
  // Row 1: the strut.
  textCombo(1, 1, rec.m_bPipe || !pMain ? &rec.m_pPipe->m_strName : &pMain->m_strName, db.m_sArrStrut);
  button(1, 2, &m_dlgSteelBoltSelect);
  indexCombo(1, 3, &rec.m_nStrutType, StrutKinds());
  // With the wedge off, the cell shows "None_" from a page string, so the record's index is not
  // bound. ApplyMemberRule sets the flag that decides between the two.
  if (rec.m_bHwata)
    indexCombo(1, 4, &rec.m_nHwataIndex, m_arrHwataNames);
  else
    textCombo(1, 4, &m_strNone[0], m_arrHwataNames);
  indexCombo(1, 5, &rec.m_nPlateIndex, m_arrPlateNames);
  // Always the add-plate popup: a loaded record's further flag would open another popup with a
  // stale selection kind.
  button(1, 6, &m_dlgAddPlate);
  dash(1, 7);
  dash(1, 8);
  textCombo(1, 9, rec.m_pConnectShear->m_nUse ? &rec.m_pConnectShear->m_strName : &m_strNone[1],
            m_arrShearNone);
  button(1, 10, &m_dlgSteelBoltSelect);
  // The spacing applies between the two beams of a "double" strut (1); for "single" (0) the number
  // is shown but cannot be edited.
  number(1, 11, &rec.m_dStrutSpace, rec.m_nStrutType == 1 ? 0 : kReadOnly);
  textCombo(1, 12, &rec.m_pBeamPiece->m_strName, m_arrSectionsNone);
  button(1, 13, &m_dlgSteelBoltSelect);
  textCombo(1, 14, &rec.m_pPushAngle->m_strName, db.m_sArrPushAngle, GRID_FORMAT_DEFAULT);
  button(1, 15, &m_dlgSteelSelect);
  g.AddCell(1, 16, &m_bDrawStrut, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  g.AddCell(1, 17, &rec.m_bReinForce, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  // Row 2: the knee braces.
  // The same-steel text is the record's note, which is not stored: its cell is load-only.
  if (rec.m_bBracket && knee.m_bSameAsStrut)
  {
    // A copy is bound, not the note itself: ApplyMemberRule compares the chosen text with the
    // note, and a choice written into the note would make that comparison match every time.
    m_strKneeSame = knee.m_strNote;
    textCombo(2, 1, &m_strKneeSame, m_arrKneeNone);
  }
  else
    textCombo(2, 1, rec.m_bBracket ? &knee.m_strName : &m_strNone[2], m_arrKneeNone);
  button(2, 2, &m_dlgSteelBoltSelect);
  // The position in KneePositions: 0 for both ends, 1 for the start, 2 for the end.
  indexCombo(2, 3, &knee.m_nValue2, KneePositions());
  if (knee.m_bHwata)
    indexCombo(2, 4, &knee.m_nHwataIndex, m_arrHwataNames);
  else
    textCombo(2, 4, &m_strNone[3], m_arrHwataNames);
  indexCombo(2, 5, &knee.m_nPlateIndex, m_arrPlateNames);
  button(2, 6, &m_dlgAddPlate);
  number(2, 7, &knee.m_dBraceLength);
  number(2, 8, &knee.m_dAngle);
  textCombo(2, 9, knee.m_pConnectShear->m_nUse ? &knee.m_pConnectShear->m_strName : &m_strNone[4],
            m_arrShearNone);
  button(2, 10, &m_dlgSteelBoltSelect);
  // The remaining dashes fill columns that belong to the strut row only, apart from the drawing
  // tick in column 16.
  dash(2, 11);
  dash(2, 12);
  dash(2, 13);
  dash(2, 14);
  dash(2, 15);
  g.AddCell(2, 16, &m_bDrawBracket, GRID_FORMAT_DEFAULT, 0, CString(), GRID_KIND_CHECK);
  dash(2, 17);
  for (int c = 0; c < kMemberColumns; ++c)
    g.SetColumnWidth(c, 80);
  for (int c = 0; c < kMemberColumns; ++c)
    g.SetColumnWidth(c, kMemberWidths[c]);
  for (int r = 0; r < 3; ++r)
    g.SetRowHeight(r, 20);
}

void CInputDefStrut::SetGridJack(CKsarDBStrut& rec)
{
  CGridCtrlMng& g = m_GridJack;
  g.SetGridDefault(2, 1, 1, 1, 1, 0);
  for (int c = 0; c < kJackColumns; ++c)
    g.AddCell(0, c, kJackTitles[c]);
  // Slot 5 of m_strNone belongs to the jack grid; slots 0 to 4 serve the member grid. One string
  // per cell keeps a choice in one from appearing in another.
  AddJackCells(g, rec.m_nJackType, rec.m_nJackCapacityIndex, &m_strNone[5], rec.m_dJackPosition, rec.m_dJackMinLength,
               rec.m_dJackLength);
  CDBMatBolt* pBolt = rec.GetBolt(0);
  if (pBolt)
    g.AddCell(1, 6, &pBolt->m_strName, kFormatText, 0, CString(), GRID_KIND_COMBO, &m_arrBoltNames);
  else
    g.AddCell(1, 6, "-", GRID_FORMAT_DEFAULT, kReadOnly);
  g.AddCell(1, 7, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON, &ButtonChoice(),
            &m_dlgSteelBoltSelect);
  // Bound to the end plate's name, while the stiffener plates of the member grid are stored by
  // index.
  g.AddCell(1, 8, &rec.m_pEndPlate->m_strName, kFormatText, 0, CString(), GRID_KIND_COMBO, &m_arrPlateNames);
  g.AddCell(1, 9, &m_nButton, kFormatText, GRID_ATTR_INDEX, 0, CString(), GRID_KIND_BUTTON, &ButtonChoice(),
            &m_dlgAddPlate);
  for (int c = 0; c < kJackColumns; ++c)
    g.SetColumnWidth(c, kJackWidths[c]);
  g.SetRowHeight(0, 35);
  g.SetRowHeight(1, 20);
}

void CInputDefStrut::SetDataInit()
{
  // The order is fixed: SetGridData binds the cells, UpdateData(FALSE) loads their values, and the
  // merges come last because they need the finished cells.
  SetGridData();
  m_Grid.UpdateData(FALSE);
  m_GridJack.UpdateData(FALSE);
  int nRows = 0;
  int nCols = 0;
  m_Grid.GetCellCount(nRows, nCols);
  if (nCols > 0)
  {
    m_Grid.MergeGridEx(0, 0, 0, nCols - 2, TRUE, TRUE, kFormatMerged);
    m_Grid.MergeGridEx(0, 0, nCols - 1, nCols, TRUE, TRUE, kFormatMerged);
    m_Grid.MergeGridEx(1, 1, 12, 13, TRUE, TRUE, kFormatMerged);
    // Row 2 has a dash in both push-angle columns, so the pair is passed as one range.
    m_Grid.MergeGridEx(2, 2, 14, 15, TRUE, TRUE, kFormatMerged);
  }
  m_GridJack.GetCellCount(nRows, nCols);
  if (nCols > 0)
    m_GridJack.MergeGridEx(0, 0, 0, nCols - 1, TRUE, TRUE, kFormatMerged);
}

void CInputDefStrut::SetDataSave()
{
  // Both grids are read whichever one changed, since SetDataInit rebuilds both and an edit not yet
  // stored in the other would be lost.
  m_Grid.UpdateData(TRUE);
  m_GridJack.UpdateData(TRUE);
  CTypeListPage::SetDataSave();
}

// Sets the on/off flags that the combos cannot set themselves, being bound to a text or an index.
// It reads the cells, so it has to run after the edit is in the grid and before SetDataInit
// rebuilds it from the new flags.
void CInputDefStrut::ApplyMemberRule(CKsarDBStrut& rec, int nRow, int nCol)
{
  const CString strTitle = m_Grid.GetTextMatrix(0, nCol);
  const CString strRow = m_Grid.GetTextMatrix(nRow, 0);
  const CString strText = m_Grid.GetTextMatrix(nRow, nCol);
  const BOOL bOn = strText != kNone ? TRUE : FALSE;
  CKsarDBBracket& knee = *rec.m_pBracket;
  // The column test is needed because "강종" also heads column 2 (the button) and column 3 (the
  // position), whose texts are not steels.
  if (strTitle == "강종" && strRow == "까치발" && nCol == 1)
  {
    rec.m_bBracket = bOn;
    // The knee brace's steel: the strut's own for the same-steel text, else the chosen steel.
    if (bOn)
    {
      // For the same-steel text only the flag is set and the brace's own name is left alone; any
      // other steel clears the flag and becomes the name.
      knee.m_bSameAsStrut = strText == knee.m_strNote ? 1 : 0;
      if (!knee.m_bSameAsStrut)
        knee.m_strName = strText;
    }
  }
  else if (strTitle == "화타쐐기" && strRow == "버팀보")
    rec.m_bHwata = bOn;
  else if (strTitle == "화타쐐기" && strRow == "까치발")
    knee.m_bHwata = bOn;
  if (nRow == 1 && nCol == 1)
  {
    // A name containing "H-" is a beam, any other a pipe: "H-300x300" clears m_bPipe and goes to
    // beam 0. The grid has already written the text to whichever name was bound before, so the
    // rule has to put it into the one that now counts.
    if (strText.Find("H-") < 0)
    {
      rec.m_bPipe = 1;
      rec.m_pPipe->m_strName = strText;
    }
    else
    {
      rec.m_bPipe = 0;
      if (CDBMatBeam* pMain = rec.GetBeam(0))
        pMain->m_strName = strText;
    }
  }
}

void CInputDefStrut::OnCellChangedData(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBStrut* pRec = GetCurrentRecord();
  if (!pRec || !pNotify)
    return;
  // The edit is stored in the bound variables first, so that the flags set by the rule come after
  // it.
  m_Grid.UpdateData(TRUE);
  // A section picked in the popup of a steel button is the row's steel at once, as if chosen in
  // the combo beside it.
  int nCol = pNotify->iColumn;
  // Without a chosen name the column stays 2, for which ApplyMemberRule has no case, so the
  // button's notice leads only to a save and a redraw.
  if (nCol == kColSteelButton && (pNotify->iRow == 1 || pNotify->iRow == 2) &&
      !m_dlgSteelBoltSelect.m_strChosenName.IsEmpty())
  {
    // From here on the change counts as one in column 1, the only column in which the rule accepts
    // a steel.
    nCol = kColSteel;
    m_Grid.SetTextMatrix(pNotify->iRow, nCol, m_dlgSteelBoltSelect.m_strChosenName);
    // The name is used once; left in place, it would be applied again at the next notice from a
    // steel button, possibly in the other row.
    m_dlgSteelBoltSelect.m_strChosenName.Empty();
    // A second read is needed because the text was put into the cell after the first one.
    m_Grid.UpdateData(TRUE);
  }
  // Takes the redirected nCol, not the column of the notice.
  ApplyMemberRule(*pRec, pNotify->iRow, nCol);
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

void CInputDefStrut::OnCellChangedCol(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  const CString strTitle = m_Grid.GetTextMatrix(0, pNotify->iColumn);
  CDlgSteelBoltSelect& bolt = m_dlgSteelBoltSelect;
  // One popup serves several columns, so each click sets it up anew. The option is cleared first,
  // or a value left by a steel column would carry over to the others.
  bolt.m_nPipeOption = 0;
  if (strTitle == "강종")
  {
    bolt.m_nSelectKind = 0;
    // The row picks the steel list: 1 for the knee brace, 0 for the strut.
    bolt.m_nSubKind = m_Grid.GetTextMatrix(pNotify->iRow, 0) == "까치발" ? 1 : 0;
    bolt.m_nPipeOption = 1;
  }
  else if (strTitle == "접합부 전단보강" || strTitle == "Beam Piece")
  {
    bolt.m_nSelectKind = strTitle == "Beam Piece" ? 0 : 1;
    bolt.m_nSubKind = 0;
  }
  else if (strTitle == "밀림방지앵글")
  {
    m_dlgSteelSelect.m_nSelectKind = 8;
    m_dlgSteelSelect.m_nFamily = 2;
    // Taken at the click, so the popup refers to the type that is current at that moment.
    m_dlgSteelSelect.m_nTypeIndex = List().GetCurrent();
  }
}

void CInputDefStrut::OnCellChangedColJack(NMHDR* pNMHDR, LRESULT*)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  const CString strTitle = m_GridJack.GetTextMatrix(0, pNotify->iColumn);
  // The jack grid shares this popup with the member grid, whose steel columns set the option to 1.
  m_dlgSteelBoltSelect.m_nPipeOption = 0;
  if (strTitle == "볼트")
  {
    m_dlgSteelBoltSelect.m_nSelectKind = 2;
    m_dlgSteelBoltSelect.m_nSubKind = 0;
  }
  else if (strTitle == "마감판 강재")
    m_dlgAddPlate.m_nPlateKind = 0;
}

// The two jack columns exclude each other, and one type value covers both. A size chosen under
// "스큐류잭" gives type 0; "None_" there switches to type 1 with capacity index 0. Under "선행하중잭" it is
// the reverse, and the other columns change nothing.
void CInputDefStrut::ApplyJackRule(CKsarDBStrut& rec, int nCol)
{
  const CString strTitle = m_GridJack.GetTextMatrix(0, nCol);
  const BOOL bNone = m_GridJack.GetTextMatrix(1, nCol) == kNone ? TRUE : FALSE;
  if (strTitle != "스큐류잭" && strTitle != "선행하중잭")
    return;
  const LONG nKind = strTitle == "스큐류잭" ? 0 : 1;
  rec.m_nJackType = bNone ? 1 - nKind : nKind;
  if (bNone)
    rec.m_nJackCapacityIndex = 0;
}

void CInputDefStrut::OnCellChangedDataJack(NMHDR* pNMHDR, LRESULT* pResult)
{
  const auto* pNotify = reinterpret_cast<const NM_GRIDVIEW*>(pNMHDR);
  CKsarDBStrut* pRec = GetCurrentRecord();
  // Set before the checks, so the early return reports a result as well.
  if (pResult)
    *pResult = 0;
  if (!pRec || !pNotify)
    return;
  // The grid is stored first, so the rule's capacity index wins over the stored "None_" entry.
  m_GridJack.UpdateData(TRUE);
  ApplyJackRule(*pRec, pNotify->iColumn);
  SetDataSave();
  SetDataInit();
  DrawInputSkedraView(TRUE);
}

// The strut starts at the middle of the top edge and runs at dAngle + 180 degrees, which points
// down into the outline for angles between 0 and 180. At 90 it ends at (5000, 40000) on the
// bottom; at 45 it meets the left edge at about (0, 43660), at 135 the right edge at the same
// height.
void CInputDefStrut::GetTestStrutLine(double dAngle, CDPoint& xyStt, CDPoint& xyEnd)
{
  xyStt = CDPoint((kOutlineMin.x + kOutlineMax.x) / 2.0, kOutlineMax.y);
  const double dRad = ToRadianPiFirst(dAngle + 180.0);
  const CDPoint dir(std::cos(dRad), std::sin(dRad));
  const CDPoint a(kOutlineMin.x, kOutlineMin.y);
  const CDPoint b(kOutlineMax.x, kOutlineMin.y);
  const CDPoint c(kOutlineMin.x, kOutlineMax.y);
  const CDPoint d(kOutlineMax.x, kOutlineMax.y);
  // Bottom, then left, then right edge: the first hit ahead of the start is the far end.
  const std::pair<CDPoint, CDPoint> edges[] = {{a, b}, {a, c}, {b, d}};
  // Stays the result when no edge is hit, for example at 270 degrees, where the ray points up and
  // out; the strut then has no length.
  xyEnd = xyStt;
  for (const auto& [p, q] : edges)
  {
    CDPoint x;
    if (GetXyMatchSegAndRay(p, q, xyStt, dir, &x))
    {
      xyEnd = x;
      return;
    }
  }
}

// Gives four points: the two ends of the top edge, where the strut starts, then the two ends of
// the edge it meets. At 45 degrees the second pair is (0, 40000) and (0, 48660).
void CInputDefStrut::GetTestOutlinePoints(double dAngle, CDPointArray& points)
{
  CDPoint xyStt;
  CDPoint xyEnd;
  GetTestStrutLine(dAngle, xyStt, xyEnd);
  points.RemoveAll();
  points.Add(CDPoint(kOutlineMin.x, kOutlineMax.y));
  points.Add(CDPoint(kOutlineMax.x, kOutlineMax.y));
  // The edge the test strut meets: bottom, then left, then right.
  const CDPoint a(kOutlineMin.x, kOutlineMin.y);
  const CDPoint b(kOutlineMax.x, kOutlineMin.y);
  const CDPoint c(kOutlineMin.x, kOutlineMax.y);
  const CDPoint d(kOutlineMax.x, kOutlineMax.y);
  // Tested in the same order as the edges in GetTestStrutLine, so a strut ending in a bottom
  // corner counts as meeting the bottom in both. The tolerance absorbs rounding in the
  // intersection.
  const bool bBottom = std::fabs(xyEnd.y - kOutlineMin.y) < 1e-9;
  const bool bLeft = !bBottom && std::fabs(xyEnd.x - kOutlineMin.x) < 1e-9;
  // The right edge is the remaining case, and it is also used when the strut met no edge at all.
  points.Add(bBottom ? a : bLeft ? a : b);
  points.Add(bBottom ? b : bLeft ? c : d);
}

namespace
{
// Moves a figure so that its rectangle's left edge and top land on (x, top).
void MoveTopLeftTo(CSkedra& figure, const CDRect& rect, double x, double top)
{
  // The min and max make the result independent of the order in which the rectangle stores its
  // sides; y grows upwards. With left 200 and top 500, a target of (0, 37000) gives a move of
  // (-200, 36500).
  figure.Move(x - std::min(rect.left, rect.right), top - std::max(rect.top, rect.bottom));
}

double Width(const CDRect& rect)
{
  return std::fabs(rect.right - rect.left);
}
} // namespace

void CInputDefStrut::DrawPreview(CSkedra& canvas, const CKsarDBStrut& rec)
{
  CPelmoOptionStd* pOption = m_pStd ? m_pStd->GetOptionStd() : nullptr;
  CKsarDataStd* pData = GetDataStd();
  CKsarDBDataStd* pDB = m_pStd ? m_pStd->GetDBDataStd() : nullptr;
  const LONG nStrut = List().GetCurrent();
  const double s = canvas.GetScaleDim();
  CSkedra plan(&canvas);
  plan.Rectangle(kOutlineMax.x, kOutlineMax.y, kOutlineMin.x, kOutlineMin.y);
  CDPoint xyStt;
  CDPoint xyEnd;
  // The line, the outline and the plan drawing all use m_dTestAngle; with different angles the
  // outline's second edge would not be the one the strut meets.
  GetTestStrutLine(m_dTestAngle, xyStt, xyEnd);
  plan.LineTo(xyStt, xyEnd);
  CDPointArray outline;
  GetTestOutlinePoints(m_dTestAngle, outline);
  drawing_entry::DrawPlan_Strut(pOption, pData, pDB, &plan, outline, xyStt, m_dTestAngle, nStrut, m_nTestStiff, 0,
                                0, 0, CDPoint(0, 0), 1, 1);
  const double xMid = (kOutlineMin.x + kOutlineMax.x) / 2.0;
  const double yMid = (kOutlineMin.y + kOutlineMax.y) / 2.0;

  // The fabricated end: the piece 3000 below the plan, the end 2000 to its right, both from the plan's
  // left edge.
  CSkedra piece(&canvas);
  CSkedra end(&canvas);
  // The figures are drawn where the function puts them, and the returned rectangles are then used
  // to place them.
  const CDRect rcPiece = drawing_entry::DrawSangseStrutMaking(pOption, pData, pDB, &piece, nStrut, 0, 0, 3.0, 1);
  const CDRect rcEnd = drawing_entry::DrawSangseStrutMaking(pOption, pData, pDB, &end, nStrut, 0, 1, 3.0, 1);
  // 40000 - 3000 = 37000, the common top of both fabrication figures.
  const double yFabrication = kOutlineMin.y - 3000.0;
  MoveTopLeftTo(piece, rcPiece, kOutlineMin.x, yFabrication);
  // With a piece 4000 wide the end starts at 0 + 4000 + 2000 = 6000, so a longer piece pushes it
  // right instead of overlapping it.
  MoveTopLeftTo(end, rcEnd, kOutlineMin.x + Width(rcPiece) + 2000.0, yFabrication);

  // The prop-beam reinforcement centred 12000 right of the plan's centre at its mid height.
  CSkedra prop(&canvas);
  const CDRect rcProp =
      drawing_entry::DrawSangsePropBeamReinforce_Plan(pOption, pData, pDB, &prop, nStrut, m_nTestStiff, -1, 2.0);
  // Moves centre to centre: the target is (17000, 44330), so a figure whose centre is at x = 200
  // is shifted by 16800.
  prop.Move(xMid + 12000.0 - (rcProp.left + rcProp.right) / 2.0, yMid - (rcProp.top + rcProp.bottom) / 2.0);

  // The jack connection: the section centred 23000 right of the plan's centre with its top 1000 below
  // the plan's top, the plan view beside it.
  CSkedra jackSection(&canvas);
  CSkedra jackPlan(&canvas);
  CDPoint centre(0, 0);
  const bool bDoubleWale = rec.m_nSetting1 != 0;
  // Both functions are called through one pointer, so their parameter lists must stay identical.
  const auto jack = bDoubleWale ? drawing_entry::DrawSangseJackConnectDoubleWale
                                : drawing_entry::DrawSangseJackConnectSingleWale;
  const CDRect rcSection =
      jack(pOption, pData, pDB, &jackSection, nStrut, 0, centre, 2.0, 0, bDoubleWale ? 0 : 1, 0);
  // Back to the origin, so the plan view starts from the same centre whatever the first call left
  // in the variable.
  centre = CDPoint(0, 0);
  const CDRect rcPlan = jack(pOption, pData, pDB, &jackPlan, nStrut, 1, centre, 2.0, 0, 0, 0);
  const double yJack = kOutlineMax.y - 1000.0;
  // The section's centre is to lie at 5000 + 23000 = 28000. With a width of 3000 its left edge is
  // at 26500, and the plan view follows at 26500 + 3000 + 2000 = 31500.
  const double xSection = xMid + 23000.0 - Width(rcSection) / 2.0;
  MoveTopLeftTo(jackSection, rcSection, xSection, yJack);
  MoveTopLeftTo(jackPlan, rcPlan, xSection + Width(rcSection) + 2000.0, yJack);

  // Titles: environment code 4, text height 6, centred.
  CSkedra titles(&canvas);
  if (pOption)
    pOption->SetEnvType(&titles, 4);
  titles.SetTextHeight(6);
  titles.SetTextAlignHorz(1);
  // The gap of 10 is multiplied by the scale, so it keeps its proportion to scaled text: 500 at s
  // = 50.
  titles.TextOut(xMid, kOutlineMax.y + 10.0 * s, "평 면 도");
  CString strTitle;
  strTitle.Format("버팀보 제작 - %s", MainSectionName(rec).GetString());
  // Centred over the piece alone; the end figure to its right does not count.
  titles.TextOut(kOutlineMin.x + Width(rcPiece) / 2.0, yFabrication + 10.0 * s, strTitle);
  // Above the figure's chains, which its rectangle leaves out.
  prop.SetCalcExtRect(nullptr, nullptr);
  // Measured after the move, so its top is already the height on the canvas; rcProp still holds
  // the position before it.
  const CDRect rcPropAll = prop.GetExtRect();
  titles.TextOut(xMid + 12000.0, std::max(rcPropAll.top, rcPropAll.bottom) + 100.0 + 10.0 * s, "사보강 버팀보 평면도");
  strTitle.Format("JACK 연결 (%s)", MainSectionName(rec).GetString());
  titles.TextOut(xMid + 23000.0, yJack + 10.0 * s, strTitle);
  // The figures join the canvas only now, after all moves and after the titles that depend on
  // their measured sizes.
  for (CSkedra* figure : {&plan, &piece, &end, &prop, &jackSection, &jackPlan, &titles})
    canvas << *figure;
}

void CInputDefStrut::DrawInputSkedraView(BOOL bZoom)
{
  CSkedra* pCanvas = GetVisiblePreviewCanvas(*this);
  const CKsarDBStrut* pRec = GetCurrentRecord();
  if (pCanvas && pRec)
  {
    pCanvas->ClearEtt(1, 0);
    // Must precede DrawPreview, which reads the scale for the gaps above its figures.
    if (m_pStd)
      pCanvas->SetScaleDim(m_pStd->GetScaleInputDialog());
    DrawPreview(*pCanvas, *pRec);
  }
  // Runs without a canvas or record too, so the base class gets its redraw call and the zoom flag
  // in each case.
  CKsarInputBaseDlg::DrawInputSkedraView(bZoom);
}
