// The grouting type page: its row shows the current type for its current wall type; a save with a
// spacing that is no number or negative stores nothing, names the problem, focuses the cell and
// shows the stored value again; an accepted save stores the derived values; the combo choices
// follow the method and the wall kind.
#include "TypeListFixture.h"

#include "MemberType/Grouting/InputDefGrouting.h"

#include "Dialog/EntryCheck.h"

namespace
{
// Writes text into the page's grid and calls the page's own steps by hand: SetDataSave carries the
// cells to the current grouting record, and SetDataInit fills the cells from it. Results are read
// both from the grid and through ReadGroutingRow, so a value that is merely displayed can be told
// from one that is stored. The final test works through the tree and the buttons instead, with
// Boxes() recording the questions and supplying the answers.
class GroutingPage : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12070); }
  CInputDefGrouting& Grouting() { return static_cast<CInputDefGrouting&>(Page()); }
  CGridCtrlMng& Grid() { return Grouting().m_Grid; }
  CKsarDBGrouting& Type() { return *Grouting().Current(); }
  // The current type on the catalogue's C.I.P wall type (D 0.4).
  void OnCip()
  {
    CKsarDBRetainingWall& cip = *DB().GetRetainingWall(3, 0);
    cip.m_dThick = 0.4;
    Type().m_strSoilWall = cip.m_strName;
    // The record was changed behind the grid's back, so the page has to reload before a test
    // writes into its cells.
    Grouting().SetDataInit();
  }
};

TEST_F(GroutingPage, TheRowShowsTheCurrentWallTypesValues)
{
  EXPECT_EQ(Grid().GetColumnCount(), kGcCount);
  EXPECT_EQ(Grid().GetTextMatrix(0, kGcWall), "흙막이벽타입");
  EXPECT_EQ(Grid().GetTextMatrix(1, kGcOffset1Label), "이격거리1");
  EXPECT_EQ(Grid().GetTextMatrix(1, kGcOffset2Label), "이격거리2");
  EXPECT_EQ(Grid().GetTextMatrix(1, kGcWall), Type().m_strSoilWall);
  EXPECT_EQ(Grid().GetTextMatrix(1, kGcSpan), ReadGroutingRow(Type()).strSpan);
}

TEST_F(GroutingPage, ASpacingThatIsNoNumberOrNegativeIsRefusedAndNothingStored)
{
  const struct
  {
    const char* text;
    // A decimal comma counts as no number, whereas "-1" parses and is refused by the separate sign
    // rule with its own message.
    CString message;
  } cases[] = {{"abc", NotANumberMessage()}, {"1,5", NotANumberMessage()}, {"-1", kGroutingNotNegative}};
  for (const auto& c : cases)
  {
    // Taken before the bad text goes in, so that it can serve as the expected value for both the
    // record and the restored cell.
    const CString strStored = ReadGroutingRow(Type()).strSpan;
    Grid().SetTextMatrix(1, kGcSpan, c.text);
    Grouting().SetDataSave();
    EXPECT_EQ(Boxes().Texts().back(), c.message) << c.text;
    EXPECT_EQ(ReadGroutingRow(Type()).strSpan, strStored) << c.text;
    EXPECT_EQ(Grid().GetTextMatrix(1, kGcSpan), strStored) << c.text;
    EXPECT_EQ(Grid().GetFocusCell().row, 1);
    EXPECT_EQ(Grid().GetFocusCell().col, kGcSpan);
  }
}

TEST_F(GroutingPage, TheTangentArrangementOnACipTypeIsDerivedAndReadOnly)
{
  OnCip();
  Grid().SetTextMatrix(1, kGcDia, "1.0");
  Grid().SetTextMatrix(1, kGcOffsetType, "접선배치");
  Grouting().SetDataSave();
  // Reloading makes the cells below come from the stored record and not from what was typed above.
  Grouting().SetDataInit();
  // The spacing becomes the wall's D of 0.4. The first offset equals half of D plus half the
  // grouting diameter: 0.2 + 0.5 = 0.700.
  EXPECT_EQ(Grid().GetTextMatrix(1, kGcSpan), "0.400");
  EXPECT_EQ(Grid().GetTextMatrix(1, kGcOffset1), "0.700");
  EXPECT_TRUE(Grid().GetItemState(1, kGcSpan) & GVIS_READONLY);
  EXPECT_TRUE(Grid().GetItemState(1, kGcOffset1) & GVIS_READONLY);
  EXPECT_EQ(Grid().GetItemBkColour(1, kGcSpan), kGroutingReadOnlyColour);
}

TEST_F(GroutingPage, TheChoicesFollowTheMethodAndTheWallKind)
{
  OnCip();
  // The method is set on the record alone, without a reload; ChoicesOf must answer from the
  // record's present state each time it is called.
  Type().m_nMethod = 4;
  EXPECT_EQ(Grouting().ChoicesOf(kGcRow).GetSize(), 4);
  EXPECT_EQ(Grouting().ChoicesOf(kGcOffsetType).GetSize(), 2);
  Type().m_nMethod = 2;
  EXPECT_EQ(Grouting().ChoicesOf(kGcRow).GetSize(), 2);
  Type().m_strSoilWall = DB().GetRetainingWall(0, 0)->m_strName;
  EXPECT_EQ(Grouting().ChoicesOf(kGcOffsetType).GetSize(), 1);
  EXPECT_EQ(Grouting().ChoicesOf(kGcShape).GetSize(), 3);
  EXPECT_EQ(Grouting().ChoicesOf(kGcWall).GetSize(), DB().GetSoilWallSize());
}

TEST_F(GroutingPage, AddWorksWithNothingSelectedWhileCopyAndDeleteNeedAType)
{
  CTreeCtrl& tree = Page().m_Tree;
  // The root stands for the list as a whole, so selecting it leaves no type selected.
  ASSERT_TRUE(m_user->Tree(IDC_TYPE_TREE).Select({Page().List().Def().texts.pszRoot}));
  ASSERT_EQ(tree.GetSelectedItem(), tree.GetRootItem());
  const LONG nBefore = Page().List().GetCount();
  ASSERT_TRUE(m_user->Click(IDC_TYPE_COPY));
  ASSERT_TRUE(m_user->Click(IDC_TYPE_DELETE));
  EXPECT_EQ(Page().List().GetCount(), nBefore);
  EXPECT_TRUE(Boxes().Texts().empty()) << "no question without a selected type";
  // The answer is queued before the click because the question is asked while the click is being
  // handled.
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(m_user->Click(IDC_TYPE_ADD));
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{"그라우팅을 추가하시겠습니까?"});
  ASSERT_EQ(Page().List().GetCount(), nBefore + 1);
  // The new type goes to the end, so its index equals the old count: with 2 types before, the
  // added one is index 2.
  EXPECT_EQ(DB().m_nSelGrouting, nBefore) << "the added type is current";
  EXPECT_EQ(SelectedText(), Names().back());
}

} // namespace
