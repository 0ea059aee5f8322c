// The tie cable search popup and its entry for other input sections: the caption and the answered
// text by mode, OK adding the designation and both wale texts once, OK without a tick changing
// nothing, a grid where only the tick boxes change, and the tie-rod picture in the view.
#include "InputTestProject.h"
#include "MemberTypeEntry.h"

#include "MemberType/Anchor/DlgTieCableSelect.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "Grid/GridDriver.h"
#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

namespace
{
constexpr UINT IDC_GRID = CDlgTieCableSelect::IDC_GRID;

// Counts exact matches, so a result of 1 shows both that the text is in the list and that it is
// there only once.
int Count(const CStringArray& list, const CString& strName)
{
  int n = 0;
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    n += list[i] == strName ? 1 : 0;
  return n;
}

class TieCableSelect : public ::testing::Test
{
protected:
  // Hands out the project's live catalogue, so what the popup adds to its lists is visible through
  // the same reference afterwards.
  CKsarDBDefault& DB() { return *m_project.Project().Catalogue().m_pDBDefault; }
  // Looks up one column of the TieRod row whose Field1 equals strId. The tests take strId from
  // column 1 of the popup's grid, so the expected text comes from the catalogue and not from the
  // popup itself.
  CString Field(const CString& strId, const char* pszField)
  {
    return DB().ReadDB("TieRod", "Field1", strId, pszField);
  }

  // Declared before the project, so the recording box is in place while the project is built and,
  // as members are destroyed in reverse order, still there while it is torn down.
  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
};

TEST_F(TieCableSelect, EachModeHasItsCaptionAndAnswersItsColumnOfTheTickedRow)
{
  // clang-format off
  struct Case { int nMode; const char* pszCaption; const char* pszField; };
  // Modes 0 and 2 share one caption, so only the answered column tells them apart: Field15 for
  // mode 0, Field19 for mode 2.
  const Case cases[] = {{0, "BEARING PLATE 검색", "Field15"}, {1, "띠장재(CHANNEL) 검색", "Field18"},
                        {2, "BEARING PLATE 검색", "Field19"}, {3, "띠장재(H-BEAM) 검색", "Field20"}};
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.nMode);
    CString strCaption, strId;
    // The script has to exist before the popup is opened, because the modal call does not return
    // until the popup is closed; the lambda runs in between and hands its findings out through the
    // captured locals.
    CScopedModalScript script(CDlgTieCableSelect::IDD,
                              [&](CDialogDriver& dlg)
                              {
                                dlg.Window().GetWindowText(strCaption);
                                auto& grid = static_cast<CGridCtrl&>(*dlg.Grid(IDC_GRID).Grid());
                                // Rows 0 and 1 hold the titles, so row 3 is the second data row.
                                // Its id is copied now because the grid is only at hand while the
                                // popup is open.
                                strId = grid.GetTextMatrix(3, 1);
                                ASSERT_TRUE(dlg.Grid(IDC_GRID).Check(3, 0));
                                dlg.Ok();
                              });
    // A start value that no column should hold, so an answer the call failed to write would show
    // up in the comparison below.
    CString strResult = "unchanged";
    ASSERT_TRUE(member_type_entry::RunTieCableSelect(&m_project.Input(), c.nMode, strResult));
    EXPECT_EQ(strCaption, c.pszCaption);
    EXPECT_FALSE(strResult.IsEmpty());
    EXPECT_EQ(strResult, Field(strId, c.pszField));
  }
  // The valid modes are 0 to 3. One past the end gives an empty caption, and one before the start
  // gives column -1.
  EXPECT_EQ(CDlgTieCableSelect::GetCaption(4), "");
  EXPECT_EQ(CDlgTieCableSelect::GetResultColumn(-1), -1);
}

TEST_F(TieCableSelect, OkAddsTheDesignationAndBothWalesOnceAndWithoutATickNothing)
{
  CString strId;
  // Opens the popup in mode 0, ticks row 4 on request and returns the answered text. strId lives
  // outside the lambda so that the catalogue checks at the end can look up the ticked row.
  const auto run = [&](bool bTick)
  {
    CScopedModalScript script(CDlgTieCableSelect::IDD,
                              [&](CDialogDriver& dlg)
                              {
                                auto& grid = static_cast<CGridCtrl&>(*dlg.Grid(IDC_GRID).Grid());
                                strId = grid.GetTextMatrix(4, 1);
                                if (bTick)
                                {
                                  EXPECT_TRUE(dlg.Grid(IDC_GRID).Check(4, 0));
                                }
                                EXPECT_FALSE(dlg.Grid(IDC_GRID).Edit(4, 2, "X"))
                                    << "data cells are read-only";
                                dlg.Ok();
                              });
    CString strResult = "unchanged";
    EXPECT_TRUE(member_type_entry::RunTieCableSelect(&m_project.Input(), 0, strResult));
    return strResult;
  };
  const INT_PTR nBefore = DB().m_sArrTieRod.GetSize();
  // OK without a tick still counts as success and overwrites the caller's text with an empty one,
  // so the start value "unchanged" must be gone.
  EXPECT_EQ(run(false), "") << "no tick answers an empty text";
  EXPECT_EQ(DB().m_sArrTieRod.GetSize(), nBefore);
  run(true);
  // The same row is ticked a second time; its three texts are already in the lists and must not be
  // added again.
  run(true);
  EXPECT_EQ(Count(DB().m_sArrTieRod, Field(strId, "Field2")), 1);
  // Mode 0 answers Field15, yet the H-beam text of Field20 and the channel text of Field18 are
  // added as well: the lists grow by the row, not by the mode.
  EXPECT_EQ(Count(DB().m_sArrTieRodWaleH, Field(strId, "Field20")), 1);
  EXPECT_EQ(Count(DB().m_sArrTieRodWaleC, Field(strId, "Field18")), 1);
}

TEST_F(TieCableSelect, CancelAndNoManagerAnswerNothing)
{
  CScopedModalScript script(CDlgTieCableSelect::IDD, [](CDialogDriver& dlg) { dlg.Cancel(); });
  CString strResult = "unchanged";
  EXPECT_FALSE(member_type_entry::RunTieCableSelect(&m_project.Input(), 1, strResult));
  // Cancel leaves the caller's text alone, unlike OK without a tick, which empties it.
  EXPECT_EQ(strResult, "unchanged");
  EXPECT_FALSE(member_type_entry::RunTieCableSelect(nullptr, 1, strResult));
}

TEST_F(TieCableSelect, TheListHasTwentyOneColumnsUnderTheTieRodPicture)
{
  // The dialog is opened directly here and not through the entry function, so the script can read
  // its grid and view members; m_pStd then has to be set by hand before DoModal.
  CDlgTieCableSelect dlg;
  dlg.m_pStd = &m_project.Input();
  int nObjects = 0;
  CScopedModalScript script(CDlgTieCableSelect::IDD,
                            [&](CDialogDriver& d)
                            {
                              EXPECT_EQ(dlg.m_Grid.GetColumnCount(), 21);
                              EXPECT_EQ(dlg.m_Grid.GetColumnWidth(1), 0);
                              // Column 11 lies inside the title cell that starts at column 10, and
                              // reading it still answers the text of the whole group.
                              EXPECT_EQ(dlg.m_Grid.GetTextMatrix(0, 11), "허용하중");
                              EXPECT_EQ(dlg.m_Grid.GetTextMatrix(1, 11), "지진시\n(Tu/2.5)");
                              EXPECT_EQ(dlg.m_Grid.GetCellInfo(0, 10)->m_nSpanCols, 4)
                                  << "over columns 10-13";
                              EXPECT_GT(dlg.m_Grid.GetRowCount(), 2);
                              // Taken while the popup is open and checked after DoModal has
                              // returned.
                              nObjects = dlg.m_view.GetSkedra()->GetObjCount();
                              d.Cancel();
                            });
  dlg.DoModal();
  EXPECT_GT(nObjects, 0) << "the tie-rod picture";
}
} // namespace
