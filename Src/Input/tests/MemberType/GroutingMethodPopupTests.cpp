// The grouting method popup opened from the grouting page's method button: its fifteen columns and
// radio row, a picked method's name, spacing and diameter (m, three decimals) for the current wall
// type only, an edited C.T.C kept in the method table, Cancel writing nothing, the ninth method's
// own name under its column's title, and a method index naming no row.
#include "TypeListFixture.h"

#include "MemberType/Grouting/DlgGroutingMethod.h"
#include "MemberType/Grouting/GroutingRow.h"
#include "MemberType/Grouting/InputDefGrouting.h"

#include "Records/Wall/KsarDBGrouting.h"

#include "Grid/GridDriver.h"
#include "Script/ModalScript.h"

#include <functional>

namespace
{
// Drives the method popup the way a user would and checks what it leaves behind. Open arms a modal
// script, clicks the button in the page's first data row, lets the test act on the popup's grid,
// and closes it with OK or Cancel. The tests then compare three places: the current grouting
// record, whose spacing and diameter maps are keyed by wall type name; the method table that all
// grouting types share through DB(); and the page's own grid.
class GroutingMethodPopup : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12070); }
  CInputDefGrouting& Grouting() { return static_cast<CInputDefGrouting&>(Page()); }
  CKsarDBGrouting& Type() { return *Grouting().Current(); }
  CString Text(const CMapStringToString& map, const CString& strKey)
  {
    // Lookup leaves s as it was when the key is missing, so a wall type without an entry reads as
    // an empty string.
    CString s;
    map.Lookup(strKey, s);
    return s;
  }
  // Presses the method button; the script acts on the popup's grid, then closes it with bOk.
  void Open(BOOL bOk, const std::function<void(CGridDriver&, CGridCtrlMng&)>& act)
  {
    // The script has to be in place before the click, because the click returns only once the
    // popup has been closed.
    CScopedModalScript script(CDlgGroutingMethod::IDD,
                              [&](CDialogDriver& dlg)
                              {
                                CGridDriver g = dlg.Grid(CDlgGroutingMethod::IDC_GRID);
                                // The test gets two handles on one grid: the driver for acting as
                                // the user does, and the control itself for reading cell kinds,
                                // checks and bitmaps.
                                act(g, Grouting().m_dlgMethod.m_Grid);
                                if (bOk)
                                  dlg.Ok();
                                else
                                  dlg.Cancel();
                              });
    ASSERT_TRUE(m_user->Grid(IDC_INPUT_GRID).Click(1, kGcMethodButton));
    // Without this check, a click that opened no popup would skip every expectation inside act and
    // the test could still pass.
    EXPECT_TRUE(script.WasUsed());
  }
};

TEST_F(GroutingMethodPopup, PickingAMethodSetsItsNameAndNumbersForTheCurrentWallTypeOnly)
{
  CKsarDBGrouting& t = Type();
  const CString strWall = t.m_strSoilWall;
  const CString strOther = DB().GetRetainingWall(1, 0)->m_strName;
  // The two names must differ, or the pick below would rightly overwrite the 9.999 planted for the
  // other wall type.
  ASSERT_NE(strWall, strOther);
  t.m_mapSpan.SetAt(strOther, "9.999");
  Open(TRUE,
       [&](CGridDriver& g, CGridCtrlMng& grid)
       {
         ASSERT_EQ(grid.GetColumnCount(), 15);
         EXPECT_EQ(grid.GetCellType(CDlgGroutingMethod::kRadioRow, 1), GRID_KIND_RADIO);
         EXPECT_EQ(grid.GetCellType(CDlgGroutingMethod::kRadioRow, 14), GRID_KIND_RADIO);
         // Method index n sits in column n + 1, so checking column 3 further down picks index 2,
         // and column 14 is index 13.
         EXPECT_TRUE(grid.GetCheck(CDlgGroutingMethod::kRadioRow, t.m_nMethod + 1)) << "the type's method";
         EXPECT_FALSE(grid.IsCellEditable(3, 3));
         EXPECT_TRUE(grid.IsCellEditable(CDlgGroutingMethod::kSpacingRow, 3));
         // Schematic pictures over every method, feature pictures from the fourth on (the first
         // three show their feature text).
         EXPECT_EQ(grid.GetCellBitmap(2, 1), 14060U);
         EXPECT_EQ(grid.GetCellBitmap(2, 14), 14059U);
         EXPECT_EQ(grid.GetCellBitmap(8, 3), 0U);
         EXPECT_FALSE(grid.GetTextMatrix(8, 3).IsEmpty());
         EXPECT_EQ(grid.GetCellBitmap(8, 4), 14069U);
         EXPECT_EQ(grid.GetCellBitmap(8, 14), 14070U);
         EXPECT_TRUE(g.Check(CDlgGroutingMethod::kRadioRow, 3));
       });
  const CDBGroutingSystem& sig = *DB().GetGroutingSystem(2);
  EXPECT_EQ(t.m_nMethod, 2);
  EXPECT_EQ(t.m_strMethod, "S.I.G");
  CString strSpan, strDia;
  // The method table holds millimetres while the type's maps hold metres as text, so a spacing of
  // 800 becomes "0.800".
  strSpan.Format("%.3f", sig.m_dSpace * 0.001);
  strDia.Format("%.3f", sig.m_dDia * 0.001);
  EXPECT_EQ(Text(t.m_mapSpan, strWall), strSpan);
  EXPECT_EQ(Text(t.m_mapDia, strWall), strDia);
  EXPECT_EQ(Text(t.m_mapSpan, strOther), "9.999") << "another wall type keeps its data";
  EXPECT_EQ(Grouting().m_Grid.GetTextMatrix(1, kGcMethod), "S.I.G") << "the page shows the new method";
}

TEST_F(GroutingMethodPopup, AnEditedCtcStaysInTheTableAndCancelWritesNothing)
{
  const LONG nMethod = Type().m_nMethod;
  const CString strMethod = Type().m_strMethod;
  // Column 5 is method index 4. Its radio is not touched, so the edit must reach the table while
  // the type keeps its method.
  Open(TRUE, [&](CGridDriver& g, CGridCtrlMng&) { EXPECT_TRUE(g.Edit(CDlgGroutingMethod::kSpacingRow, 5, "950")); });
  EXPECT_DOUBLE_EQ(DB().GetGroutingSystem(4)->m_dSpace, 950.0) << "whether or not the method was picked";
  EXPECT_EQ(Type().m_nMethod, nMethod);
  const double dDia = DB().GetGroutingSystem(1)->m_dDia;
  // The second opening first reads the 950 back, which shows that the edit outlived the first
  // popup. It then picks another method and changes the diameter in column 2, which is method
  // index 1; Cancel has to drop both.
  Open(FALSE,
       [&](CGridDriver& g, CGridCtrlMng& grid)
       {
         EXPECT_EQ(grid.GetTextMatrix(CDlgGroutingMethod::kSpacingRow, 5), "950");
         EXPECT_TRUE(g.Check(CDlgGroutingMethod::kRadioRow, 9));
         EXPECT_TRUE(g.Edit(CDlgGroutingMethod::kDiameterRow, 2, "1"));
       });
  EXPECT_EQ(Type().m_nMethod, nMethod);
  EXPECT_EQ(Type().m_strMethod, strMethod);
  EXPECT_DOUBLE_EQ(DB().GetGroutingSystem(1)->m_dDia, dDia);
}

TEST_F(GroutingMethodPopup, TheNinthMethodGivesItsOwnNameUnderItsColumnsTitle)
{
  Open(TRUE,
       [&](CGridDriver& g, CGridCtrlMng& grid)
       {
         // The column title says S.C.M but the table's record is named S.G.M, so a pick that took
         // its name from the title would fail below.
         EXPECT_EQ(grid.GetTextMatrix(0, 9), "\nS.C.M\n(Special Chemical\n Grouting Method)\n");
         EXPECT_TRUE(g.Check(CDlgGroutingMethod::kRadioRow, 9));
       });
  EXPECT_EQ(Type().m_nMethod, 8);
  EXPECT_EQ(Type().m_strMethod, DB().GetGroutingSystem(8)->m_strName);
  EXPECT_EQ(Type().m_strMethod, "S.G.M");
}

TEST_F(GroutingMethodPopup, AMethodIndexNamingNoRowLeavesTheTypesValues)
{
  // The popup is run directly here, not through the page's button, so the test itself must supply
  // the owner and the index of the grouting type before DoModal.
  CDlgGroutingMethod popup;
  popup.m_pStd = &m_project.Input();
  popup.m_nGroutingIndex = DB().m_nSelGrouting;
  // Indices start at 0, so the table's size is the first index past its end; with 14 rows the last
  // valid index would be 13.
  Type().m_nMethod = DB().GetGroutingSystemSize();
  const CString strMethod = Type().m_strMethod;
  const CString strSpan = Text(Type().m_mapSpan, Type().m_strSoilWall);
  CScopedModalScript script(CDlgGroutingMethod::IDD, [](CDialogDriver& dlg) { dlg.Ok(); });
  EXPECT_EQ(popup.DoModal(), IDOK);
  EXPECT_EQ(Type().m_strMethod, strMethod);
  EXPECT_EQ(Text(Type().m_mapSpan, Type().m_strSoilWall), strSpan);
}
} // namespace
