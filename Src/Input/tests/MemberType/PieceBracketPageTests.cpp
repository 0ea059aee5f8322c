// The piece bracket page: the grid's pairs of columns and the spacing cell that is read-only for
// the H-pile spacing, the use-column flag following the steel choice, the popup's kinds per button
// and a bolt added through it, the types stored when the window goes, the four fixed input-tree
// items, and the preview's column section by position kind.
#include "TypeListFixture.h"

#include "Framework/DrawingEntry.h"
#include "InputNumber.h"
#include "MemberType/Deck/InputDefPieceBracket.h"

#include "Records/Strut/KsarDBMidPile.h"
#include "Sections/DBMatBolt.h"

#include "Grid/GridDriver.h"
#include "Script/ModalScript.h"
#include "SkedraGLView.h"
#include "Tree/XTTreeCtrl.h"
#include "Window/Styles.h"

namespace
{
// Runs the page with a drawing log and an attached view. The log is installed after the page has
// opened, and attaching the view may add to it, so a test that counts calls clears m_calls first.
class PieceBracketPage : public TypePageTest
{
protected:
  void SetUp() override
  {
    OpenPage(12084);
    drawing_entry::SetTestLog(&m_calls);
    ASSERT_TRUE(m_view.Create(CRect(0, 0, 300, 200), nullptr, 1, WS_CHILD));
    m_view.ShowWindow(SW_SHOW);
    Page().SetView(&m_view);
  }
  // The view and the log are members of this class and are destroyed before those of the base,
  // which hold the page. Both pointers must be dropped here or the page would outlive what it
  // points to.
  void TearDown() override
  {
    Page().SetView(nullptr);
    drawing_entry::SetTestLog(nullptr);
  }
  CInputDefPieceBracket& Bracket() { return static_cast<CInputDefPieceBracket&>(Page()); }
  // Looks up the selected number on each call, so after a type is added or selected it returns a
  // different record than a reference taken earlier.
  CKsarDBPieceBracket& Current() { return *DB().GetPieceBracket(DB().m_nSelPieceBracket); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
  BOOL ReadOnly(int nRow, int nCol) { return !Bracket().m_Grid.IsCellEditable(nRow, nCol); }
  // Finds the HSteel row whose Field2 is the given name and returns its Field1, the number the
  // preview passes to the drawing as the column section.
  LONG HSteelId(const CString& strName)
  {
    LONG n = 0;
    ParseInputInteger(DB().ReadDB("HSteel", "Field2", strName, "Field1"), n);
    return n;
  }

  std::vector<CDrawingEntryCall> m_calls;
  CSkedraGLView m_view;
};

// Columns 0 and 1, 3 and 4, and 8 and 9 share a merged heading, and the merge must stop after the
// second column. For the last pair the column behind it is 10, beyond the ten columns, so that
// check just needs an origin other than {0, 8}.
TEST_F(PieceBracketPage, TheGridPairsItsColumnsAndTheHPileSpacingIsNotEntered)
{
  const CGridCtrlMng& g = Bracket().m_Grid;
  ASSERT_EQ(g.GetColumnCount(), 10);
  ASSERT_EQ(g.GetRowCount(), 2);
  for (int c : {0, 3, 8})
  {
    SCOPED_TRACE(c);
    EXPECT_EQ(g.GetMergeOrigin(0, c + 1), (CCellID{0, c}));
    EXPECT_NE(g.GetMergeOrigin(0, c + 2), (CCellID{0, c}));
  }
  EXPECT_EQ(g.GetTextMatrix(1, 0), "기둥강재와 동일적용");
  EXPECT_EQ(g.GetTextMatrix(1, 5), "5열");
  EXPECT_EQ(g.GetTextMatrix(1, 8), "H-PILE 간격");
  EXPECT_TRUE(ReadOnly(1, 9));
  // Column 9 is locked until column 8 is switched to user input, so the edits must come in this
  // order.
  ASSERT_TRUE(Grid().Edit(1, 8, "사용자 입력"));
  EXPECT_EQ(Current().m_nSpaceType, 1);
  EXPECT_FALSE(ReadOnly(1, 9)) << "editable after the automatic save and rebuild";
  ASSERT_TRUE(Grid().Edit(1, 9, "2.5"));
  EXPECT_DOUBLE_EQ(Current().m_dSpace, 2.5);
}

TEST_F(PieceBracketPage, TheUseColumnFlagFollowsTheSteelChoice)
{
  // The section is added straight to the offered list, and SetDataInit then rebuilds the grid so
  // that the cell offers it. It lands at index 1, behind the entry that takes over the column's
  // steel.
  DB().m_sArrPieceBracket.Add("H-300x300x10x15");
  Bracket().SetDataInit();
  ASSERT_TRUE(Grid().Edit(1, 0, "H-300x300x10x15"));
  EXPECT_EQ(Current().m_nBeamIndex, 1);
  EXPECT_EQ(Current().m_bPieceFlag, 0);
  EXPECT_EQ(Current().m_pBeam->m_strName, "H-300x300x10x15") << "the section taken on save";
  EXPECT_GT(Current().m_pBeam->m_dArea, 0.0);
  ASSERT_TRUE(Grid().Edit(1, 0, "기둥강재와 동일적용"));
  EXPECT_EQ(Current().m_bPieceFlag, 1);
}

TEST_F(PieceBracketPage, TheButtonsPrepareThePopupAndABoltAddedThroughItIsOffered)
{
  // The popup object belongs to the page, so the kinds set by a button can still be read after the
  // dialog has closed. The inner block ends the first script before the second one is installed.
  const CDlgSteelBoltSelect& popup = Bracket().m_dlgSteelBolt;
  {
    CScopedModalScript script(CDlgSteelBoltSelect::IDD, [](CDialogDriver& dlg) { dlg.Cancel(); });
    ASSERT_TRUE(Grid().Click(1, 1));
    EXPECT_EQ(popup.m_nSelectKind, 0);
    EXPECT_EQ(popup.m_nSubKind, 5);
  }
  CString strBolt;
  CScopedModalScript script(CDlgSteelBoltSelect::IDD,
                            [&](CDialogDriver& dlg)
                            {
                              CGridDriver g = dlg.Grid(CDlgSteelBoltSelect::IDC_GRID);
                              // The name is read before OK, while the popup's grid is still open.
                              // Row 3 is simply the row that is ticked on the next line, so both
                              // lines must use the same row.
                              strBolt = g.Grid()->GetTextMatrix(3, 3);
                              EXPECT_TRUE(g.Check(3, 0));
                              dlg.Ok();
                            });
  ASSERT_TRUE(Grid().Click(1, 4));
  EXPECT_EQ(popup.m_nSelectKind, 2);
  ASSERT_FALSE(strBolt.IsEmpty());
  const CStringArray& bolts = DB().m_sArrPieceBracketBolt;
  EXPECT_EQ(bolts[bolts.GetSize() - 1], strBolt);
  // The new bolt is appended to the end of the list and the grid offers it at once, without a
  // further SetDataInit in the test.
  ASSERT_TRUE(Grid().Edit(1, 3, strBolt));
  EXPECT_EQ(Current().m_pBolt->m_strName, strBolt);
  EXPECT_GT(Current().m_pBolt->m_dDia, 0.0) << "the bolt's properties come from the bolt table";
}

// The names stay and just one derived number of each is zeroed, so the old values can return only
// if hiding the page reads the properties again by name.
TEST_F(PieceBracketPage, HidingThePageStoresEveryBearingBeamAndBracket)
{
  CKsarDBPieceBracket& bracket = Current();
  const double dDia = bracket.m_pBolt->m_dDia;
  ASSERT_GT(dDia, 0.0);
  bracket.m_pBolt->m_dDia = 0.0;
  // This refers to the beam object itself, whereas the bolt is reached again through its bracket.
  // The last check therefore relies on the store refilling the beam in place and not replacing it.
  CDBMatBeam& bearing = *DB().GetBearing(0)->m_pBeam;
  const double dArea = bearing.m_dArea;
  ASSERT_GT(dArea, 0.0);
  bearing.m_dArea = 0.0;
  m_project.Input().HideDialog();
  EXPECT_DOUBLE_EQ(bracket.m_pBolt->m_dDia, dDia);
  EXPECT_DOUBLE_EQ(bearing.m_dArea, dArea);
}

// The call goes through the input window, not the page, and the comparison covers the order of the
// items as well as their texts.
TEST_F(PieceBracketPage, TheFourPositionItemsHangUnderTheLayoutItem)
{
  CXTTreeCtrl& tree = m_project.InputTree();
  const HTREEITEM hLayout = tree.InsertItem("피스브라켓 배치", tree.InsertItem("복공"));
  m_project.Input().SetTreeChildItem(hLayout);
  std::vector<CString> items;
  for (HTREEITEM h = tree.GetChildItem(hLayout); h; h = tree.GetNextSiblingItem(h))
    items.push_back(tree.GetItemText(h));
  EXPECT_EQ(items, (std::vector<CString>{"복공중앙부-1", "복공외측-1", "중간파일-1", "RAKER중간파일-1"}));
}

// Position kinds 0 and 1 take the column from the selected LMidPile, 2 and 3 from the selected
// TMidPile, and 4 has none and passes 0. The two piles get different sections, so a column read
// from the wrong pile cannot pass.
TEST_F(PieceBracketPage, ThePreviewDrawsBothViewsOnTheColumnOfThePositionKind)
{
  DB().GetLMidPile(DB().m_nSelLMidPile)->m_pBeam->m_strName = "H-300x300x10x15";
  DB().GetTMidPile(DB().m_nSelTMidPile)->m_pBeam->m_strName = "H-350x350x12x19";
  const LONG nDeck = HSteelId("H-300x300x10x15");
  const LONG nStrut = HSteelId("H-350x350x12x19");
  ASSERT_GT(nDeck, 0);
  ASSERT_GT(nStrut, 0);
  ASSERT_NE(nDeck, nStrut);
  const struct
  {
    LONG nKind;
    LONG nColumn;
  } cases[] = {{0, nDeck}, {1, nDeck}, {2, nStrut}, {3, nStrut}, {4, 0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.nKind);
    Current().m_nPieceOpt2 = c.nKind;
    // Drops the calls of the previous case, so that exactly two remain: views 0 and 1 of the same
    // bracket.
    m_calls.clear();
    Bracket().DrawInputSkedraView(TRUE);
    ASSERT_EQ(m_calls.size(), 2u);
    for (int v = 0; v < 2; ++v)
    {
      EXPECT_EQ(m_calls[v].strName, "DrawSangsePieceBracket");
      EXPECT_EQ(m_calls[v].numbers[0], c.nColumn);
      EXPECT_EQ(m_calls[v].numbers[1], DB().m_nSelPieceBracket);
      EXPECT_EQ(m_calls[v].numbers[2], v);
    }
  }
  // An unknown section name does not stop the preview: the drawing is still called, with 0 as its
  // column.
  DB().GetTMidPile(DB().m_nSelTMidPile)->m_pBeam->m_strName = "no such section";
  Current().m_nPieceOpt2 = 2;
  m_calls.clear();
  Bracket().DrawInputSkedraView(TRUE);
  ASSERT_FALSE(m_calls.empty());
  EXPECT_EQ(m_calls[0].numbers[0], 0) << "a name the table lacks draws no column";
}

// The number in the name counts the new bracket, while the selection is zero-based: the second
// bracket is 브라켓2 at index 1.
TEST_F(PieceBracketPage, AnAddedBracketIsNamedByTheCountAndBecomesCurrent)
{
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(SelectType(Names()[0]));
  ASSERT_TRUE(m_user->Click(IDC_TYPE_ADD));
  EXPECT_EQ(Names().back(), "브라켓2");
  EXPECT_EQ(DB().m_nSelPieceBracket, 1);
  EXPECT_EQ(SelectedText(), "브라켓2");
}
} // namespace
