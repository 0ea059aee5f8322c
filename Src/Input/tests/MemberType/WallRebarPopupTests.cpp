// The wall reinforcement popup opened from the retaining-wall page's "Type" button: the C.I.P and
// earth-wall grids, the scratch copy refilled at every opening, Cancel keeping the type, OK writing
// the choices, the strength titles and values in the project's unit system, and a type index
// outside the list writing nothing.
#include "TypeListFixture.h"

#include "MemberType/Wall/DlgRebarCIP.h"
#include "MemberType/Wall/InputDefRetainingWall.h"

#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Root/KsarDataStd.h"

#include "Grid/GridDriver.h"
#include "Script/ModalScript.h"

#include <functional>

namespace
{
class WallRebarPopup : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12069); }
  CInputDefRetainingWall& Wall() { return static_cast<CInputDefRetainingWall&>(Page()); }
  // The popup is a member of the page, so its mode and type index can still be read after it has
  // closed.
  CDlgRebarCIP& Popup() { return Wall().m_dlgRebar; }
  void ShowKind(LONG nKind)
  {
    // The kind is written to the record directly, so the page is reloaded to match. The kind also
    // decides which grid the popup shows: 3 leads to the C.I.P one, 1 to the earth wall's.
    Wall().Current()->m_nWallKind = nKind;
    Wall().SetDataInit();
  }
  // Presses the "Type" button; the script acts on the popup's grid, then closes it with bOk.
  void Open(BOOL bOk, const std::function<void(CGridDriver&, CGridCtrlMng&)>& act)
  {
    // In place before the click below, which returns only once the popup is closed. The script
    // gets the driver for edits made as a user and the grid itself for reading.
    CScopedModalScript script(CDlgRebarCIP::IDD,
                              [&](CDialogDriver& dlg)
                              {
                                CGridDriver g = dlg.Grid(CDlgRebarCIP::IDC_GRID);
                                act(g, Popup().m_Grid);
                                if (bOk)
                                  dlg.Ok();
                                else
                                  dlg.Cancel();
                              });
    ASSERT_TRUE(m_user->Grid(IDC_INPUT_GRID).Click(1, 1));
    // Shows that the click did open the popup; otherwise the checks inside act would be skipped
    // unnoticed.
    EXPECT_TRUE(script.WasUsed());
  }
};

TEST_F(WallRebarPopup, TheCipGridIsRefilledAtEveryOpeningAndCancelKeepsTheType)
{
  ShowKind(3);
  // A reference to the type's own record, so it shows directly whether the popup has written to
  // it.
  CKsarDBCIP& cip = *Wall().Current()->m_pCIP;
  cip.m_dCover = 60.0;
  Open(FALSE,
       [&](CGridDriver& g, CGridCtrlMng& grid)
       {
         ASSERT_EQ(grid.GetColumnCount(), 8);
         EXPECT_EQ(grid.GetTextMatrix(0, 3), "주철근");
         // Asking for column 5 answers the cell at column 3, so the title covers columns 3 to 5.
         EXPECT_EQ(grid.GetMergeOrigin(0, 5), (CCellID{0, 3})) << "주철근 spans its three columns";
         EXPECT_EQ(grid.GetCellType(2, 3), GRID_KIND_REBAR);
         EXPECT_EQ(grid.GetTextMatrix(2, 4), "60");
         EXPECT_TRUE(g.Edit(2, 4, "75"));
       });
  EXPECT_EQ(Popup().m_nMode, CDlgRebarCIP::kCIP);
  EXPECT_EQ(Popup().m_nTypeIndex, Page().List().GetCurrent());
  EXPECT_DOUBLE_EQ(cip.m_dCover, 60.0) << "Cancel leaves the type";
  // Edits go to the catalogue's scratch copy at once, and only OK carries them to the type: after
  // Cancel the scratch holds 75 while the type keeps 60.
  EXPECT_DOUBLE_EQ(DB().m_pCalcCIP->m_dCover, 75.0) << "the scratch copy holds the change";
  Open(TRUE,
       [&](CGridDriver& g, CGridCtrlMng& grid)
       {
         // The 75 left in the scratch copy must not come back: each opening starts from the type's
         // values.
         EXPECT_EQ(grid.GetTextMatrix(2, 4), "60") << "refilled from the type";
         EXPECT_TRUE(g.Edit(2, 5, "8개"));
         EXPECT_TRUE(g.Edit(2, 2, "원형"));
       });
  // The texts chosen in the grid are stored as numbers; after the two edits the type holds 2 and
  // 1.
  EXPECT_EQ(cip.m_nRebarType, 2);
  EXPECT_EQ(cip.m_nRebarShape, 1);
  EXPECT_DOUBLE_EQ(cip.m_dCover, 60.0);
}

TEST_F(WallRebarPopup, TheEarthWallGridShowsStrengthsInTheProjectsUnit)
{
  // Set before the popup is opened, since its titles and values are built for the unit system in
  // force at that time.
  m_project.Root().m_nUnitType = 1;
  ShowKind(1);
  CKsarDBEarthWall& wall = *Wall().Current()->m_pEarthWall;
  wall.m_dFck = 240.0;
  const CString strUnit = m_project.Root().GetStringUnitType("kgf/cm²", 0);
  // If the unit were still the stored one, the conversion checks below would have nothing to
  // convert.
  ASSERT_NE(strUnit, "kgf/cm²");
  Open(TRUE,
       [&](CGridDriver& g, CGridCtrlMng& grid)
       {
         ASSERT_EQ(grid.GetColumnCount(), 11);
         EXPECT_EQ(grid.GetTextMatrix(0, 0), "Fck\n(" + strUnit + ")");
         // The factor between the stored and the shown value is 10: 240 is shown as 24.000, and
         // the 27 typed below is stored as 270.
         EXPECT_EQ(grid.GetTextMatrix(2, 0), "24.000") << "240 kgf/cm² shown in the SI unit";
         EXPECT_EQ(grid.GetCellType(2, 7), GRID_KIND_REBAR);
         // Column 10 belongs to the cell that starts at column 7, so the title covers columns 7 to
         // 10.
         EXPECT_EQ(grid.GetMergeOrigin(0, 10), (CCellID{0, 7})) << "배력철근 spans its four columns";
         EXPECT_TRUE(g.Edit(2, 0, "27"));
         EXPECT_TRUE(g.Edit(2, 6, "125"));
       });
  EXPECT_EQ(Popup().m_nMode, CDlgRebarCIP::kEarthWall);
  EXPECT_DOUBLE_EQ(wall.m_dFck, 270.0) << "stored back in kgf/cm²";
  // The spacing is a length and not a strength, so 125 is stored as typed.
  EXPECT_DOUBLE_EQ(wall.m_dMainCtc, 125.0);
}

TEST_F(WallRebarPopup, ATypeIndexOutsideTheListOpensEmptyAndWritesNothing)
{
  // A popup of the test's own, not the page's, so that it can be given an index the page's current
  // type would not supply.
  CDlgRebarCIP popup;
  popup.m_pStd = &m_project.Input();
  popup.m_nMode = CDlgRebarCIP::kCIP;
  // The size is one past the last valid index: with 3 types the valid ones are 0 to 2, and this
  // would be 3.
  popup.m_nTypeIndex = DB().GetSoilWallSize();
  *DB().m_pCalcCIP = *DB().GetRetainingWall(0, 0)->m_pCIP;
  // A marker value in the scratch copy: if OK copied the scratch to some type, 99 would turn up
  // there.
  DB().m_pCalcCIP->m_dCover = 99.0;
  int nColumns = -1;
  CScopedModalScript script(CDlgRebarCIP::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              nColumns = popup.m_Grid.GetColumnCount();
                              dlg.Ok();
                            });
  // OK still closes the popup normally; the invalid index shows only in the empty grid and in
  // nothing being written.
  EXPECT_EQ(popup.DoModal(), IDOK);
  // The start value of -1 separates a grid without columns from a script that never ran.
  EXPECT_EQ(nColumns, 0);
  for (LONG i = 0; i < DB().GetSoilWallSize(); ++i)
    EXPECT_NE(DB().GetRetainingWall(i, 0)->m_pCIP->m_dCover, 99.0) << i;
}
} // namespace
