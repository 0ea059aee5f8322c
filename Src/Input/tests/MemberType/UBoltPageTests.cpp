// The U-bolt type page (its list row is in AnchorTypeRowTests): the bolt and angle popups prepared
// for the selected type, the grid's cells, and the fixed connection sheet of the preview with its
// picture "U-bolt.dxf".
#include "TypeListFixture.h"

#include "MemberType/Connection/InputDefUBolt.h"

#include "Records/Connection/KsarDBPieceBracket.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"

#include "Dump/SkedraDump.h"
#include "DxfCanvasReader.h"
#include "DxfReader.h"
#include "Grid/GridDriver.h"
#include "ProgramFolders.h"
#include "Resources/TemplateLayout.h"
#include "Script/ModalScript.h"
#include "Skedra/Skedra.h"
#include "SkedraGLView.h"
#include "Window/Styles.h"

#include <cmath>

namespace
{
class UBoltPage : public TypePageTest
{
protected:
  // Opening the page in SetUp is what makes the cast in UBolt() valid: Page() then finds the
  // dialog of this menu id.
  void SetUp() override { OpenPage(12073); }
  CInputDefUBolt& UBolt() { return static_cast<CInputDefUBolt&>(Page()); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
};

TEST_F(UBoltPage, TheGridShowsTheCurrentTypesBoltConnectionAndAngle)
{
  ASSERT_TRUE(SelectType("U-볼트2"));
  const CGridCtrl& g = UBolt().m_Grid;
  ASSERT_EQ(g.GetRowCount(), 2);
  ASSERT_EQ(g.GetColumnCount(), 5);
  // A reference to the stored record, so the edits made through the grid further down are seen in
  // it at once. Index 1 is the second type, the one just selected.
  const CKsarDBUBolt& rec = *DB().GetUBolt(1);
  EXPECT_EQ(g.GetTextMatrix(1, 0), rec.m_pBolt->m_strName);
  EXPECT_EQ(g.GetTextMatrix(1, 2), "L형강연결");
  EXPECT_EQ(g.GetTextMatrix(1, 3), rec.m_pAngle->m_strName);
  // Each title covers a name cell and the cell beside it that opens a popup: columns 0 and 1 for
  // the bolt, 3 and 4 for the angle, with the connection in column 2 between them.
  EXPECT_EQ(g.GetCellInfo(0, 0)->m_nSpanCols, 2) << "볼트 over the bolt cells";
  EXPECT_EQ(g.GetCellInfo(0, 3)->m_nSpanCols, 2) << "L형강 over the angle cells";
  // Copied by value, because rec would show a changed angle on both sides of the comparison.
  const CString strAngle = rec.m_pAngle->m_strName;
  // The combo's text is stored as a number; this choice becomes 0.
  ASSERT_TRUE(Grid().Edit(1, 2, "직접연결"));
  EXPECT_EQ(rec.m_nUBoltType, 0);
  EXPECT_EQ(rec.m_pAngle->m_strName, strAngle) << "the connection leaves the angle";
  EXPECT_TRUE(m_project.Document().m_bModified);
}

TEST_F(UBoltPage, TheBoltButtonSetsTheBoltOfTheSelectedTypeOnly)
{
  ASSERT_TRUE(SelectType("U-볼트2"));
  // Serves twice: the script looks for a bolt that differs from it, so the two types end up with
  // different bolts, and the last check shows that the first type kept its own.
  const CString strFirst = DB().GetUBolt(0)->m_pBolt->m_strName;
  // The popup is a member of the page, so the script can read what the page has set on it and
  // which rows its grid holds.
  CDlgSteelBoltSelect& popup = UBolt().m_dlgSteelBoltSelect;
  CString strChosen;
  CScopedModalScript script(CDlgSteelBoltSelect::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              EXPECT_EQ(popup.m_nSelectKind, 2);
                              EXPECT_EQ(popup.m_nSubKind, 10);
                              // The popup is told which type to write to; 1 is the zero-based
                              // index of the second type selected above.
                              EXPECT_EQ(popup.m_nTypeIndex, 1);
                              // A bolt other than the current one.
                              for (int r = 2; r < popup.m_Grid.GetRowCount() && strChosen.IsEmpty(); ++r)
                              {
                                // The grid's column 1 gives the row's id, and the catalogue turns
                                // it into the name kept in Field3. The search starts at row 2 and
                                // ends with the first fitting bolt, as strChosen is then no longer
                                // empty.
                                const CString s =
                                    DB().ReadDB("Bolt", "Field1", popup.m_Grid.GetTextMatrix(r, 1), "Field3");
                                if (s != strFirst)
                                {
                                  ASSERT_TRUE(dlg.Grid(CDlgSteelBoltSelect::IDC_GRID).Check(r, 0));
                                  strChosen = s;
                                }
                              }
                              dlg.Ok();
                            });
  // The click opens the popup and returns only when it is closed, so the script must already be in
  // place.
  ASSERT_TRUE(Grid().Click(1, 1));
  // Without this a click that opened nothing would surface only later, as an empty choice.
  ASSERT_TRUE(script.WasUsed());
  ASSERT_FALSE(strChosen.IsEmpty());
  EXPECT_EQ(DB().GetUBolt(1)->m_pBolt->m_strName, strChosen);
  EXPECT_EQ(DB().GetUBolt(0)->m_pBolt->m_strName, strFirst);
}

TEST_F(UBoltPage, AnAngleAddedThroughThePopupIsOfferedToEveryType)
{
  CDlgSteelSelect& popup = UBolt().m_dlgSteelSelect;
  // Also the index of the entry to come: with 5 angles before, the added one is found at 5.
  const INT_PTR nBefore = DB().m_sArrUBoltAngle.GetSize();
  CString strCaption;
  int nKind = -1;
  int nFamily = -1;
  CScopedModalScript script(
      CDlgSteelSelect::IDD,
      [&](CDialogDriver& dlg)
      {
        dlg.Window().GetWindowText(strCaption);
        nKind = popup.m_nSelectKind;
        nFamily = popup.m_nFamily;
        // Ticks the last row. The size check below requires that its angle was not yet in the
        // list.
        ASSERT_TRUE(dlg.Grid(CDlgSteelSelect::IDC_GRID).Check(popup.m_Grid.GetRowCount() - 1, 0));
        dlg.Ok();
      });
  ASSERT_TRUE(SelectType("U-볼트1"));
  ASSERT_TRUE(Grid().Click(1, 4));
  ASSERT_TRUE(script.WasUsed());
  EXPECT_EQ(strCaption, "U-볼트 L형강 데이터 추가");
  EXPECT_EQ(nKind, 9);
  EXPECT_EQ(nFamily, 2);
  ASSERT_EQ(DB().m_sArrUBoltAngle.GetSize(), nBefore + 1);
  const CString strAdded = DB().m_sArrUBoltAngle[nBefore];
  // The angle was added while the first type was selected, but the list belongs to the catalogue
  // and not to a type, so the second type's combo must offer it too.
  ASSERT_TRUE(SelectType("U-볼트2"));
  EXPECT_TRUE(Grid().Edit(1, 3, strAdded)) << "the second type's combo offers it";
  EXPECT_EQ(DB().GetUBolt(1)->m_pAngle->m_strName, strAdded);
}

TEST_F(UBoltPage, ThePreviewIsTheSameSheetForEveryType)
{
  // The view is a local that the page only points to, so the page has to be detached from it
  // before the test ends.
  CSkedraGLView view;
  ASSERT_TRUE(view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
  view.ShowWindow(SW_SHOW);
  Page().SetView(&view);
  // Draws the page and returns the drawing as text, so that two whole sheets can be compared in
  // one step.
  const auto draw = [&]
  {
    Page().DrawInputSkedraView(FALSE);
    return DumpSkedra(*view.GetSkedra());
  };
  ASSERT_TRUE(SelectType("U-볼트1"));
  const CString strFirst = draw();
  // Find answers -1 for a missing text, so any position from 0 up means that the caption was
  // drawn.
  EXPECT_GE(strFirst.Find(CInputDefUBolt::kDirectCaption), 0);
  EXPECT_GE(strFirst.Find(CInputDefUBolt::kAngleCaption), 0);
  EXPECT_DOUBLE_EQ(view.GetSkedra()->GetScaleDim(), 10.0);
  // The two captions are objects themselves, so a count of 2 would mean that the picture's own
  // figures are absent.
  EXPECT_GT(view.GetSkedra()->GetObjCount(), 2) << "the picture's figures beside the two captions";
  ASSERT_TRUE(SelectType("U-볼트2"));
  EXPECT_EQ(draw(), strFirst);
  Page().SetView(nullptr);
}

TEST(UBoltDetail, TheBuiltSheetReadsBackWithBothVariants)
{
  const CString strPath = FindProgramFile("dxf\\u-bolt.dxf");
  ASSERT_FALSE(strPath.IsEmpty()) << "made at build time in the resource folder, found in any case";
  const CDxfDocument doc = ReadDxfFile(strPath);
  std::size_t nLines = 0, nTexts = 0;
  for (const CDxfEntity& e : doc.m_entities)
  {
    // The comparison binds before the conditional, so each entity adds 1 or 0. Both plain lines
    // and polylines count as lines, and both kinds of text as texts.
    nLines += e.m_strType == "LINE" || e.m_strType == "LWPOLYLINE" ? 1 : 0;
    nTexts += e.m_strType == "TEXT" || e.m_strType == "MTEXT" ? 1 : 0;
  }
  EXPECT_GE(nLines, 10u);
  EXPECT_EQ(nTexts, 2u);
  // The counts above come from the parsed file alone. Here the same file goes through the import
  // that fills a drawing, which has to succeed and leave objects behind.
  CSkedra canvas;
  ASSERT_TRUE(DxfIn(canvas, strPath, nullptr));
  EXPECT_GT(canvas.GetObjCount(), 0);
}
} // namespace
