// The tie cable type page: a new designation reloads the cable's table values keeping the type's
// name, wale form and spacing; the wale form switches the plate and wale cells; the wale button
// adds a double wale of the form; the plate detail, the stored types on destroy and the preview.
#include "TypeListFixture.h"

#include "DrawingEntry.h"
#include "MemberType/Anchor/InputDefTieCable.h"
#include "MemberType/Popup/DlgPlateData.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBTieRod.h"

#include "Grid/GridDriver.h"
#include "Script/ModalScript.h"
#include "SkedraGLView.h"
#include "Window/Styles.h"

namespace
{
// Tests the tie cable page by editing its two grids, one for the cable and one for the fittings,
// and comparing the current record with what the cells show. Current() follows the selection of
// the type list, so tests that depend on a certain type select it first. Dialogs opened from the
// page are modal, so a script that operates and closes them is set up before the click. The
// preview test records the drawing calls in a local log.
class TieCablePage : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12065); }
  CInputDefTieCable& Tie() { return static_cast<CInputDefTieCable&>(Page()); }
  CKsarDBTieRod& Current() { return *DB().GetTieRod(Page().List().GetCurrent()); }
  CGridDriver Cable() { return m_user->Grid(IDC_INPUT_GRID); }
  CGridDriver Fittings() { return m_user->Grid(IDC_TIE_FITTINGS_GRID); }
};

TEST_F(TieCablePage, ANewDesignationReloadsTheTableValuesAndKeepsNameFormAndSpacing)
{
  ASSERT_TRUE(SelectType(Names()[0]));
  // A value written straight to the record, so that a reload that overwrote the spacing would be
  // noticed.
  Current().m_dTieSpace = 3.5;
  // Two similar fields differ here: m_sName is the name of the type and has to survive, while
  // m_strName is the cable designation and changes with the edit.
  const CString strName = Current().m_sName;
  ASSERT_TRUE(Cable().Edit(1, 0, "F170T"));
  const CKsarDBTieRod* pTable = DB().SetCalcDataTie("F170T", 0);
  ASSERT_NE(pTable, nullptr);
  EXPECT_EQ(Current().m_strName, "F170T");
  EXPECT_EQ(Current().m_dArea, pTable->m_dArea);
  EXPECT_EQ(Current().m_dDia, pTable->m_dDia);
  EXPECT_EQ(Current().m_sName, strName);
  EXPECT_EQ(Current().m_dTieSpace, 3.5);
  EXPECT_EQ(Tie().m_Grid.GetTextMatrix(1, 0), "F170T");
}

TEST_F(TieCablePage, TheWaleFormSwitchesThePlateAndWaleCellsAndKeepsTheOtherFormsFields)
{
  ASSERT_TRUE(SelectType(Names()[0]));
  const CString strWaleH = Current().m_strWaleH;
  // Each wale form has its own field, m_strWaleH or m_strWaleC, and column 7 shows the one of the
  // current form. Switching therefore changes what is shown, not what is stored for the other
  // form.
  ASSERT_TRUE(Fittings().Edit(2, 4, "ㄷ채널"));
  EXPECT_EQ(Current().m_nWaleKind, 1);
  EXPECT_EQ(Tie().m_GridFittings.GetTextMatrix(2, 7), Current().m_strWaleC);
  EXPECT_EQ(Current().m_strWaleH, strWaleH) << "the H form's wale is kept for a switch back";
  ASSERT_TRUE(Fittings().Edit(2, 4, "H형강"));
  EXPECT_EQ(Current().m_nWaleKind, 0);
  EXPECT_EQ(Tie().m_GridFittings.GetTextMatrix(2, 7), strWaleH);
}

TEST_F(TieCablePage, TheWaleButtonAddsADoubleWaleOfTheForm)
{
  // clang-format off
  struct Case { const char* pszForm; int nKind; const char* pszCaption; CStringArray CKsarDBDefault::*pList; };
  // Each row names the catalogue list its form must extend through a pointer to member, so one
  // test body serves both forms.
  const Case cases[] = {{"H형강", CInputDefTieCable::kWaleKindH, "H형강 띠장재 추가", &CKsarDBDefault::m_sArrTieRodWaleH},
                        {"ㄷ채널", CInputDefTieCable::kWaleKindChannel, "ㄷ채널 띠장재 추가",
                         &CKsarDBDefault::m_sArrTieRodWaleC}};
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.pszForm);
    ASSERT_TRUE(Fittings().Edit(2, 4, c.pszForm));
    CStringArray& list = DB().*c.pList;
    const INT_PTR nBefore = list.GetSize();
    CDlgSteelSelect& popup = Tie().m_dlgSteelSelect;
    CString strCaption;
    // Starts at -1, which is neither expected kind, so a script that never ran cannot pass as a
    // match.
    int nKind = -1;
    CScopedModalScript script(
        CDlgSteelSelect::IDD,
        [&](CDialogDriver& dlg)
        {
          dlg.Window().GetWindowText(strCaption);
          nKind = popup.m_nSelectKind;
          // Ticks the last row of the popup, whatever its length, so the test does not depend on
          // how many sections are offered.
          ASSERT_TRUE(dlg.Grid(CDlgSteelSelect::IDC_GRID).Check(popup.m_Grid.GetRowCount() - 1, 0));
          dlg.Ok();
        });
    // Column 8 of the fittings row is the wale button. The click returns after the script has
    // closed the popup, so the captured caption and kind can be checked from here on.
    ASSERT_TRUE(Fittings().Click(2, 8));
    ASSERT_TRUE(script.WasUsed());
    EXPECT_EQ(strCaption, c.pszCaption);
    EXPECT_EQ(nKind, c.nKind);
    // The new entry is appended, so it sits at the old size. The check has to stop the test on
    // failure because that index is read next.
    ASSERT_EQ(list.GetSize(), nBefore + 1);
    EXPECT_EQ(list[nBefore].Left(1), "2") << list[nBefore].GetString();
    EXPECT_TRUE(Fittings().Edit(2, 7, list[nBefore])) << "the wale cell offers it";
  }
}

TEST_F(TieCablePage, ThePlateDetailOpensThePlateOfTheForm)
{
  CString strCaption;
  // The script reads the caption and accepts the dialog unchanged; what is checked is that the
  // button opens this dialog with the tie cable title.
  CScopedModalScript script(CDlgPlateData::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              dlg.Window().GetWindowText(strCaption);
                              dlg.Ok();
                            });
  ASSERT_TRUE(m_user->Click(IDC_TIE_PLATE_DETAIL));
  EXPECT_TRUE(script.WasUsed());
  EXPECT_EQ(strCaption, "타이케이블 플레이트 상세 설정");
}

TEST_F(TieCablePage, TheFittingsGridShowsFourLoadsOrDashes)
{
  EXPECT_EQ(Tie().m_GridFittings.GetColumnCount(), 9);
  EXPECT_EQ(Tie().m_Grid.GetColumnCount(), 7);
  ASSERT_GT(Current().m_arrLoads.GetSize(), 2);
  // Keeps exactly the first two loads: with four, two are removed from index 2 on. Columns 0 to 3
  // show the loads in order, so columns 2 and 3 turn to dashes while column 1 keeps its value.
  // SetDataInit refills the cells from the shortened array.
  Current().m_arrLoads.RemoveAt(2, Current().m_arrLoads.GetSize() - 2);
  Page().SetDataInit();
  EXPECT_EQ(Tie().m_GridFittings.GetTextMatrix(2, 2), "-");
  EXPECT_EQ(Tie().m_GridFittings.GetTextMatrix(2, 3), "-");
  EXPECT_NE(Tie().m_GridFittings.GetTextMatrix(2, 1), "-");
}

TEST_F(TieCablePage, ThePreviewDrawsTheSideViewAndThePlanDetail)
{
  std::vector<CDrawingEntryCall> log;
  drawing_entry::SetTestLog(&log);
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  Page().SetView(&view);
  Page().DrawInputSkedraView(TRUE);
  // The log may hold calls from before the explicit redraw, so only the last two entries are
  // checked: the side view, then the plan detail.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2].strName, "DrawTieFront");
  EXPECT_EQ(log.back().strName, "DrawTiePlanSangse");
  // Both the view and the log are locals, so the page and the drawing log hook have to let go of
  // them before the test returns.
  Page().SetView(nullptr);
  drawing_entry::SetTestLog(nullptr);
}
} // namespace
