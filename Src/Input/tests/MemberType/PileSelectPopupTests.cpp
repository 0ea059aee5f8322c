// The side-pile popup opened from the retaining-wall page's "측면파일" button: the family read from
// the type and the radio buttons by wall kind, the box-type list and its immediate write, the box
// type of the table shown passed on OK, the pipe and sheet-pile lists' first rows and SI weights,
// the slurry editor stored only on OK, and the figures asked of the drawing seam.
#include "InputNumber.h"
#include "TypeListFixture.h"

#include "MemberType/Wall/DlgPileSelect.h"
#include "MemberType/Wall/InputDefRetainingWall.h"

#include "DrawingEntry.h"

#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatSheetPile.h"

#include "Controls/ComboBox.h"
#include "Grid/GridDriver.h"
#include "Script/ModalScript.h"

#include <algorithm>
#include <functional>

namespace
{
using Popup = CDlgPileSelect;

// A text that does not parse fails the test without stopping it, and the message shows that text.
// d starts at 0, so the result is defined even if the parser leaves it alone.
double Number(const CString& strText)
{
  double d = 0;
  EXPECT_TRUE(ParseInputNumber(strText, d)) << strText.GetString();
  return d;
}

BOOL Contains(const CStringArray& a, const CString& str)
{
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i] == str)
      return TRUE;
  return FALSE;
}

// Show() puts a wall kind and a section kind into the current type, Open() presses the page's
// button and runs a script on the popup, and the log collects the drawing calls made meanwhile.
// Dlg() is a member of the page, so its fields can still be read after the popup has closed.
class PileSelectPopup : public TypePageTest
{
protected:
  void SetUp() override
  {
    // The menu id decides which page is opened; the cast in Wall() relies on it. The log is
    // attached afterwards, so drawing done while the page opens is not recorded.
    OpenPage(12069);
    drawing_entry::SetTestLog(&m_log);
  }
  // The seam holds a plain pointer to m_log, so it has to be detached before the fixture goes
  // away.
  void TearDown() override { drawing_entry::SetTestLog(nullptr); }
  CInputDefRetainingWall& Wall() { return static_cast<CInputDefRetainingWall&>(Page()); }
  CDlgPileSelect& Dlg() { return Wall().m_dlgPile; }
  CKsarDBRetainingWall& Type() { return *Wall().Current(); }
  // Writes the two kinds straight into the record, past the grid, so SetDataInit() must follow for
  // the page to take them up.
  void Show(LONG nWallKind, LONG nSectionKind)
  {
    Type().m_nWallKind = nWallKind;
    Type().m_nSectionKind = nSectionKind;
    Wall().SetDataInit();
  }
  // Presses the "측면파일" button; the script acts on the open popup, then closes it with bOk.
  void Open(BOOL bOk, const std::function<void(CDialogDriver&)>& act)
  {
    // The script has to be in place before the click, because the click returns only after the
    // modal popup has closed. act must not close the popup itself; that is done here by bOk.
    CScopedModalScript script(Popup::IDD,
                              [&](CDialogDriver& dlg)
                              {
                                act(dlg);
                                if (bOk)
                                  dlg.Ok();
                                else
                                  dlg.Cancel();
                              });
    // The button's column is found by its header and its cell kind, so the tests do not depend on
    // its position. The scan stops at the first match, and -1 means there is none.
    CGridCtrlMng& grid = Wall().m_Grid;
    int nButton = -1;
    for (int c = 0; c < grid.GetColumnCount() && nButton < 0; ++c)
      if (grid.GetTextMatrix(0, c) == "측면파일" && grid.GetCellType(1, c) == GRID_KIND_BUTTON)
        nButton = c;
    // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
    // statement.
    ASSERT_GE(nButton, 0);
    ASSERT_TRUE(m_user->Grid(IDC_INPUT_GRID).Click(1, nButton));
    // Without this check a click that opens nothing would pass, since none of the expectations in
    // act would run.
    EXPECT_TRUE(script.WasUsed());
  }
  // Bit i stands for kFamilyRadios[i]: with radios 0, 1 and 2 enabled the result is 1 + 2 + 4 = 7,
  // the 0b0111 of the S.C.W row.
  unsigned EnabledRadios(CDialogDriver& dlg)
  {
    unsigned n = 0;
    for (int i = 0; i < 4; ++i)
      if (dlg.Item(Popup::kFamilyRadios[i])->IsWindowEnabled())
        n |= 1U << i;
    return n;
  }
  // Counts over the whole log since it was last cleared, so the openings of one test add up.
  int Calls(const char* pszName) const
  {
    return static_cast<int>(std::count_if(m_log.begin(), m_log.end(),
                                          [&](const CDrawingEntryCall& c) { return c.strName == pszName; }));
  }
  // Returns whichever field is asked for, not just a name, from the record whose Field1 equals
  // strID. The weight and area checks use it too.
  CString NameOf(const char* pszTable, const CString& strID, const char* pszField)
  {
    return DB().ReadDB(pszTable, "Field1", strID, pszField);
  }

  std::vector<CDrawingEntryCall> m_log;
};

// The two kinds are the input of a case; the members after them are what the popup must show for
// it.
struct CKindCase
{
  const char* pszName;
  LONG nWallKind;
  LONG nSectionKind;
  // A bit mask in the order of EnabledRadios().
  unsigned nEnabled;
  int nBoxSelection; // -1: the list has no selection
  BOOL bBoxShown;
  // Also the number of header rows, since the data follows them directly.
  int nFirstRow;
  BOOL bRowsListed;
};

TEST_F(PileSelectPopup, TheFamilyComesFromTheTypeAndTheWallKindEnablesTheRadios)
{
  // In these rows the family shown equals the section kind. A sheet pile behind wall kind 0 gets
  // neither a box-type list nor a selection, so its grid keeps three header rows and no data.
  const CKindCase cases[] = {
      {"earth pan with a sheet pile: no list without a box type", 0, 2, 0b0001, -1, FALSE, 3, FALSE},
      {"C.I.P with an H pile", 3, 0, 0b0001, -1, FALSE, 2, TRUE},
      {"S.C.W with a pipe", 4, 1, 0b0111, 0, TRUE, 1, TRUE},
      {"slurry wall", 5, 3, 0b1000, -1, FALSE, 2, TRUE},
      {"sheet-pile wall", 6, 2, 0b0100, 0, TRUE, 3, TRUE},
  };
  for (const CKindCase& k : cases)
  {
    SCOPED_TRACE(k.pszName);
    Show(k.nWallKind, k.nSectionKind);
    // Cleared after Show(), so the count of zero figures below covers this one opening and not the
    // page's own refresh or the previous case.
    m_log.clear();
    Open(FALSE,
         [&](CDialogDriver& dlg)
         {
           EXPECT_EQ(Dlg().m_nFamily, k.nSectionKind);
           EXPECT_EQ(EnabledRadios(dlg), k.nEnabled);
           EXPECT_EQ(Dlg().m_cbBoxType.GetCurSel(), k.nBoxSelection);
           EXPECT_EQ(Dlg().m_cbBoxType.IsWindowVisible(), k.bBoxShown);
           EXPECT_EQ(Dlg().FirstDataRow(), k.nFirstRow);
           // A grid with headers alone has exactly nFirstRow rows; one more means that a record is
           // listed.
           EXPECT_EQ(Dlg().m_Grid.GetRowCount() > k.nFirstRow, k.bRowsListed);
         });
    EXPECT_EQ(Dlg().m_nWallKind, k.nWallKind);
    EXPECT_EQ(Dlg().m_nTypeIndex, Page().List().GetCurrent());
    if (!k.bRowsListed)
    {
      EXPECT_EQ(Calls("DrawSheetPile") + Calls("DrawSheetPileAnthorType"), 0) << "no figure without a list";
    }
  }
}

TEST_F(PileSelectPopup, ThePipeListStartsAtRowOneWithItsWeightConvertedInSI)
{
  // Set before the popup opens, because its header texts and weights depend on the unit system.
  m_project.Root().m_nUnitType = 1;
  Show(4, 1);
  // Declared outside the script so that the check after Open() can tell whether a stored weight
  // was really read.
  CString strStored;
  Open(FALSE,
       [&](CDialogDriver&)
       {
         CGridCtrlMng& g = Dlg().m_Grid;
         ASSERT_EQ(g.GetColumnCount(), 10);
         EXPECT_EQ(g.GetRowHeight(0), 40);
         EXPECT_EQ(g.GetTextMatrix(0, 4), "두께\n(mm)") << "the pipe rows' field order";
         EXPECT_EQ(g.GetTextMatrix(0, 6), "단위무게(N/m)");
         EXPECT_EQ(g.GetTextMatrix(1, 1), "1") << "the first row shows record 1";
         strStored = NameOf("SteelPile", "1", "Field6");
         // The stored weight times 10 must be shown: a stored 59.3 has to read about 593. The
         // tolerance is a little above the 0.05 that rounding to one decimal can cost.
         EXPECT_NEAR(Number(g.GetTextMatrix(1, 6)), 10.0 * Number(strStored), 0.06);
         // Compared as text, so even a different number of decimals would fail.
         EXPECT_EQ(g.GetTextMatrix(1, 5), NameOf("SteelPile", "1", "Field5")) << "the area is not converted";
       });
  EXPECT_FALSE(strStored.IsEmpty());
  ASSERT_GE(Calls("DrawDataBaseOSteel"), 1);
}

TEST_F(PileSelectPopup, SheetPileListsStartAtRowThreeAndTheirWeightsFollowTheUnitSystem)
{
  m_project.Root().m_nUnitType = 1;
  Show(6, 2);
  // Fixes the table the popup starts with; the 15 columns below belong to box type 0.
  Type().m_pSheetPile->m_nBoxType = 0;
  Open(FALSE,
       [&](CDialogDriver& dlg)
       {
         CGridCtrlMng& g = Dlg().m_Grid;
         ASSERT_EQ(g.GetColumnCount(), 15);
         EXPECT_EQ(g.GetTextMatrix(3, 1), "1");
         // Row 2 is the last of the three header rows and holds the units; record 1 follows in row
         // 3.
         EXPECT_EQ(g.GetTextMatrix(2, 9), "N/m");
         EXPECT_EQ(g.GetTextMatrix(2, 10), "N/㎡");
         EXPECT_NEAR(Number(g.GetTextMatrix(3, 9)), 10.0 * Number(NameOf("SheetPile", "1", "Field9")), 0.06);
         // A cell that is its own merge origin is not part of a larger merged cell.
         for (int c : {4, 5, 6})
           EXPECT_EQ(g.GetMergeOrigin(2, c), (CCellID{2, c})) << "the unit texts of B, H, t stay apart";
         // Cell (0, 6) reports (0, 4) as its origin, so the title covers columns 4 to 6.
         EXPECT_EQ(g.GetMergeOrigin(0, 6), (CCellID{0, 4})) << "표준단면치수 spans B, H, t";
         // The all-box list: written into the type at once, its six weights from column 11.
         ASSERT_TRUE(dlg.SelectCombo(Popup::IDC_BOX_TYPE, 1));
         EXPECT_EQ(Type().m_pSheetPile->m_nBoxType, 1) << "before OK";
         ASSERT_EQ(g.GetColumnCount(), 17);
         EXPECT_EQ(g.GetTextMatrix(2, 11), "100%");
         EXPECT_EQ(g.GetTextMatrix(2, 16), "50%");
         EXPECT_EQ(g.GetTextMatrix(3, 1), "1");
       });
  // The list writes into the type when it changes, so there is nothing for Cancel to take back.
  EXPECT_EQ(Type().m_pSheetPile->m_nBoxType, 1) << "Cancel keeps a box type the list wrote";
  // The last figure is the box wall along five pile widths of the all-box row.
  auto it = std::find_if(m_log.rbegin(), m_log.rend(),
                         [](const CDrawingEntryCall& c) { return c.strName == "DrawSheetPileAnthorType"; });
  ASSERT_NE(it, m_log.rend());
  // The pile width is read from the database rather than typed in here; a width of 400 would make
  // the fifth number 2000.
  const CDBMatSheetPile* pBox = DB().SetCalcDataSheetPile("", 1, 1);
  ASSERT_NE(pBox, nullptr);
  // A width of 0 would turn the fifth number into 0 and the comparison would prove nothing about
  // the five widths.
  ASSERT_GT(pBox->m_dB, 0);
  const std::vector<double> expected = {1, 1, 0, 0, 5 * pBox->m_dB, 0, 1, 0, 0, 0};
  EXPECT_EQ(it->numbers, expected);
}

TEST_F(PileSelectPopup, OkAddsTheTickedNameOnceWithTheBoxTypeOfTheTableShown)
{
  // An S.C.W type with an H side pile: the list's change to another box type is ignored, the
  // grid keeps the U-type table, and OK names the U pile of the ticked row.
  Show(4, 0);
  CString strName;
  // Shared by both openings, so the second OK offers exactly the name that the first one added.
  auto tickSheet = [&](CDialogDriver& dlg)
  {
    ASSERT_TRUE(dlg.Click(Popup::kFamilyRadios[Popup::kSheet]));
    ASSERT_EQ(Dlg().m_nFamily, Popup::kSheet);
    ASSERT_TRUE(dlg.SelectCombo(Popup::IDC_BOX_TYPE, 2));
    EXPECT_EQ(Dlg().GetShownBoxType(), 0);
    EXPECT_EQ(Type().m_pSheetPile->m_nBoxType, 0) << "not a sheet-pile type";
    // The data starts at row 3, so row 4 is the second record; column 0 holds the tick.
    ASSERT_TRUE(dlg.Grid(Popup::IDC_GRID).Check(4, 0));
    // Column 1 holds the record number, which is the key for the lookup. It is read here while the
    // popup's grid is filled.
    strName = NameOf("SheetPile", Dlg().m_Grid.GetTextMatrix(4, 1), "Field3");
  };
  Open(TRUE, tickSheet);
  ASSERT_FALSE(strName.IsEmpty());
  EXPECT_TRUE(Contains(DB().m_sArrSidePileScw, strName));
  // Taken after the first OK, so the second one must leave the size as it is.
  const INT_PTR nCount = DB().m_sArrSidePileScw.GetSize();
  Open(TRUE, tickSheet);
  EXPECT_EQ(DB().m_sArrSidePileScw.GetSize(), nCount) << "a name is added once";

  // An H section on a C.I.P type reaches both lists of the H walls; no tick adds nothing.
  Show(3, 0);
  Open(TRUE,
       [&](CDialogDriver& dlg)
       {
         // The H list starts at row 2. Ticking row 3 next must take the tick away from row 2, so
         // the name added is that of row 3.
         ASSERT_TRUE(dlg.Grid(Popup::IDC_GRID).Check(2, 0));
         ASSERT_TRUE(dlg.Grid(Popup::IDC_GRID).Check(3, 0));
         EXPECT_EQ(Dlg().Ticks().GetTickedRow(), 3) << "one tick";
         strName = NameOf("HSteel", Dlg().m_Grid.GetTextMatrix(3, 1), "Field2");
       });
  EXPECT_TRUE(Contains(DB().m_sArrSidePileH, strName));
  EXPECT_TRUE(Contains(DB().m_sArrSidePileScw, strName));
  const INT_PTR nH = DB().m_sArrSidePileH.GetSize();
  // An empty script presses OK with no row ticked.
  Open(TRUE, [](CDialogDriver&) {});
  EXPECT_EQ(DB().m_sArrSidePileH.GetSize(), nH);
  EXPECT_GE(Calls("DrawDataBaseHSteel"), 1);
}

TEST_F(PileSelectPopup, TheSlurryEditorIsStoredOnlyOnOkAndBackInKgfPerSquareCm)
{
  m_project.Root().m_nUnitType = 1;
  Show(5, 3);
  // A reference into the type's own record, so the checks below see directly what the popup did or
  // did not store.
  CKsarDBSlurryWall& s = *Type().m_pSlurryWall;
  s.m_dFck = 240.0;
  const CString strUnit = m_project.Root().GetStringUnitType("kgf/cm²", 0);
  // The same edits run before Cancel and before OK, so the closing button is the one difference
  // between the two results.
  auto edit = [&](CDialogDriver& dlg)
  {
    CGridCtrlMng& g = Dlg().m_Grid;
    ASSERT_EQ(g.GetColumnCount(), 13);
    EXPECT_EQ(g.GetTextMatrix(0, 1), "Fck\n(" + strUnit + ")");
    // The stored 240 is divided by 10 for display in this unit system.
    EXPECT_EQ(g.GetTextMatrix(2, 1), "24.000");
    EXPECT_EQ(g.GetCellType(2, 3), GRID_KIND_REBAR);
    EXPECT_EQ(g.GetCellType(2, 7), GRID_KIND_REBAR);
    EXPECT_EQ(g.GetMergeOrigin(0, 6), (CCellID{0, 3})) << "주철근 spans its four columns";
    CGridDriver grid = dlg.Grid(Popup::IDC_GRID);
    // Typed in the shown unit: 27 is stored as 270, and the 25000 below as 250000.
    EXPECT_TRUE(grid.Edit(2, 1, "27"));
    EXPECT_TRUE(grid.Edit(2, 0, "25000"));
    // The third choice is stored as its zero-based index, so "3 EA" becomes m_nValue 2.
    EXPECT_TRUE(grid.Edit(2, 12, "3 EA"));
    // The cover is not converted: 80 typed is 80 stored.
    EXPECT_TRUE(grid.Edit(2, 4, "80"));
  };
  Open(FALSE, edit);
  EXPECT_DOUBLE_EQ(s.m_dFck, 240.0) << "Cancel leaves the record";
  EXPECT_DOUBLE_EQ(s.m_dCoverFront, 100.0);
  Open(TRUE, edit);
  EXPECT_DOUBLE_EQ(s.m_dFck, 270.0);
  EXPECT_DOUBLE_EQ(s.m_dEc, 250000.0);
  EXPECT_DOUBLE_EQ(s.m_dCoverFront, 80.0);
  EXPECT_EQ(s.m_nValue, 2);
}

TEST_F(PileSelectPopup, ATypeIndexOutsideTheListOpensEmptyAndAddsNothing)
{
  // A popup of its own, not the page's, so the two inputs that the page would fill in are set by
  // hand.
  CDlgPileSelect popup;
  popup.m_pStd = &m_project.Input();
  // The size of the list is the first index past its end.
  popup.m_nTypeIndex = DB().GetSoilWallSize();
  const INT_PTR nH = DB().m_sArrSidePileH.GetSize();
  // Starts at -1 so that a script that did not run cannot be taken for an empty grid with 0
  // columns.
  int nColumns = -1;
  CScopedModalScript script(Popup::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              nColumns = popup.m_Grid.GetColumnCount();
                              dlg.Ok();
                            });
  EXPECT_EQ(popup.DoModal(), IDOK);
  EXPECT_EQ(nColumns, 0);
  EXPECT_EQ(DB().m_sArrSidePileH.GetSize(), nH);
}
} // namespace
