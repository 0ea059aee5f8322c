// The deck plate page and its two table popups on a copy of the generated section database: the
// generated name of an added type, the search popup's copy (ten values and the index, the name
// kept, empty fields kept, No and no tick changing nothing, an index outside the list refused),
// the weight's decimals not rounding a stored value, the girders refreshed when the window goes,
// and the table popup's add and delete in the per-user copy with their refusals.
#include "TypeListFixture.h"

#include "MemberType/Deck/BokgongTable.h"
#include "MemberType/Deck/DlgBokgongDBAdd.h"
#include "MemberType/Deck/InputDefBokgong.h"

#include "DBControl.h"
#include "DxfReader.h"
#include "ProgramFolders.h"
#include "Sections/DBMatBeam.h"

#include "Grid/GridDriver.h"
#include "Script/ModalScript.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace
{
// Each test works on its own copy of the section database in a temporary folder, with the resource
// and user folders pointed there before the catalogue's connection is reopened and the page is
// shown. The tests press the page's buttons, let a script act inside the modal popup, and then
// compare the type in memory, the table rows and the recorded message texts. TearDown undoes the
// set-up in an order that keeps the database open until the page is hidden. The picture test at
// the end uses none of this and looks at the program's built files.
class DeckPlatePage : public TypePageTest
{
protected:
  void SetUp() override
  {
    // This lookup must come before the folders are changed, so that it finds the generated file
    // and not the copy made below.
    const CString strGenerated = FindProgramFile("TempDBData.qndb");
    ASSERT_FALSE(strGenerated.IsEmpty());
    m_resource = m_dir.Path() / "share/ksar";
    fs::create_directories(m_resource);
    fs::copy_file(strGenerated.GetString(), m_resource / "TempDBData.qndb");
    // The bytes are kept so that a test can later show that this file was not written to.
    m_installed = ksar::test::ReadAll(m_resource / "TempDBData.qndb");
    SetResourceFolder(m_resource.c_str());
    SetUserDataFolder((m_dir.Path() / "user/ksar").c_str());
    // The connection may already be open from the project's start, so it is closed and then opened
    // again under the new folders.
    Db().CloseDBFile();
    ASSERT_TRUE(Db().OpenDBFile(FindProgramFile("TempDBData.qndb")));
    OpenPage(12080);
  }
  void TearDown() override
  {
    // Hiding the page reads girder sections from the database, so it comes before the close.
    m_project.Input().HideDialog();
    Db().CloseDBFile();
    // The folders are set through free functions and would outlast the fixture, so both are put
    // back for the tests that follow.
    SetResourceFolder(nullptr);
    SetUserDataFolder(nullptr);
  }
  CDBControl& Db() { return DB().m_DBControl; }
  CInputDefBokgong& Deck() { return static_cast<CInputDefBokgong&>(Page()); }
  CGridDriver Grid() { return m_user->Grid(IDC_INPUT_GRID); }
  // This returns a reference to the catalogue's own record, so a test sees later changes through
  // it. The static overload below is unrelated: it fills an edit box.
  CKsarDBBokgong& Type(LONG n = 0) { return *DB().GetBokgong(n); }
  std::vector<CStringArray> Rows()
  {
    std::vector<CStringArray> rows;
    EXPECT_TRUE(Db().ReadTable(kBokgongTable, rows));
    return rows;
  }
  // The grid row of the table row with the index.
  static int RowOf(const CGridCtrl& grid, const CString& strIndex)
  {
    // The search skips the header rows and compares the index column as text. It gives -1 when the
    // index is not in the grid.
    for (int r = kTickFirstRow; r < grid.GetRowCount(); ++r)
      if (grid.GetTextMatrix(r, 1) == strIndex)
        return r;
    return -1;
  }
  // Presses the search button cell; the script acts on the opened popup.
  void Search(const std::function<void(CDialogDriver&)>& act)
  {
    // The script is set up before the click, since the popup is answered while the click runs. The
    // cell is in row 2, the type's row under the two header rows, and WasUsed catches a click that
    // opened nothing.
    CScopedModalScript script(CDlgBokgongDBSearch::IDD, act);
    EXPECT_TRUE(Grid().Click(2, 1));
    EXPECT_TRUE(script.WasUsed());
  }
  // Ticks the table row of the index in the search popup, then OK.
  void Pick(const CString& strIndex)
  {
    Search(
        [&](CDialogDriver& dlg)
        {
          const int nRow = RowOf(Deck().m_dlgSearch.m_Grid, strIndex);
          // A missing index gives -1, which is stopped here before it reaches Check.
          ASSERT_GE(nRow, kTickFirstRow);
          EXPECT_TRUE(dlg.Grid(CDlgBokgongDBSearch::IDC_GRID).Check(nRow, 0));
          dlg.Ok();
        });
  }
  // Opens the table popup from the page's button; the script acts on it, then OK.
  void Table(const std::function<void(CDialogDriver&, CGridCtrl&)>& act)
  {
    CScopedModalScript script(CDlgBokgongDBAdd::IDD,
                              [&](CDialogDriver& dlg)
                              {
                                // The act runs first and OK always follows, so a caller's script
                                // must not close the popup itself.
                                act(dlg, *dlg.Grid(CDlgBokgongDBAdd::IDC_GRID).Grid());
                                dlg.Ok();
                              });
    EXPECT_TRUE(m_user->Click(IDC_BOKGONG_DB));
    EXPECT_TRUE(script.WasUsed());
  }
  static void Type(CDialogDriver& dlg, UINT nID, const char* pszText)
  {
    dlg.SetText(nID, pszText);
    // The box is left as a user would leave it, so that any work done on losing focus is over
    // before the next button is pressed.
    dlg.KillFocus(nID);
  }

  ksar::test::TempDir m_dir;
  fs::path m_resource;
  std::string m_installed;
};

TEST_F(DeckPlatePage, TheGridShowsTheTypeUnderTwoHeaderRowsAndAnAddedTypeIsNamedByTheCount)
{
  ASSERT_EQ(Deck().m_Grid.GetColumnCount(), 9);
  ASSERT_EQ(Deck().m_Grid.GetRowCount(), 3);
  EXPECT_EQ(Deck().m_Grid.GetTextMatrix(2, 0), "B-1-750");
  EXPECT_EQ(Deck().m_Grid.GetTextMatrix(2, 5), "280");
  EXPECT_EQ(Deck().m_Grid.GetTextMatrix(2, 6), "138.060");
  EXPECT_EQ(Deck().m_Grid.GetTextMatrix(1, 2), "가로");
  EXPECT_EQ(Deck().m_Grid.GetTextMatrix(1, 3), "높이");
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(SelectType("B-1-750"));
  ASSERT_TRUE(m_user->Click(IDC_TYPE_ADD));
  // The number in the new name is the count after the add: one type was there, so the second ends
  // in 2.
  EXPECT_EQ(Names(), (std::vector<CString>{"B-1-750", "복공판2"}));
  EXPECT_EQ(SelectedText(), "복공판2");
}

TEST_F(DeckPlatePage, TheSearchPopupCopiesTheTickedRowButKeepsTheName)
{
  // The question comes when the popup is confirmed inside Pick, so the answer is queued
  // beforehand.
  Boxes().AddAnswer(IDYES);
  Pick("3");
  const CKsarDBBokgong& t = Type();
  // Only m_strType takes the row's name; m_strName, by which the list knows the type, stays as it
  // was.
  EXPECT_EQ(t.m_strName, "B-1-750");
  EXPECT_EQ(t.m_strType, "B-2-750");
  EXPECT_EQ(t.m_strNote, "B 3000x750x200");
  EXPECT_EQ(t.m_nValue, 3);
  EXPECT_DOUBLE_EQ(t.m_dDim[1], 2990.0);
  EXPECT_DOUBLE_EQ(t.m_dDim[3], 2.25);
  EXPECT_DOUBLE_EQ(t.m_dDim[4], 415.0);
  EXPECT_DOUBLE_EQ(t.m_dDim[7], 443.0);
  EXPECT_EQ(Boxes().Texts().back(), kBokgongApplyQuestion);
  // Cell (2, 0) shows m_strType, which is why it now differs from the type's unchanged name.
  EXPECT_EQ(Deck().m_Grid.GetTextMatrix(2, 0), "B-2-750") << "the cells show what the popup wrote";
  EXPECT_EQ(Deck().m_dlgSearch.m_Grid.GetColumnWidth(1), 0) << "the index column is hidden";
}

TEST_F(DeckPlatePage, NoAnswerNoTickOrATypeOutsideTheListChangeNothing)
{
  const struct
  {
    const char* name;
    int nAnswer; // 0: no question expected
    BOOL bTick;
    LONG nTypeIndex; // -1: the page's own
    const char* pszMessage;
  } cases[] = {
      {"answer No", IDNO, TRUE, -1, kBokgongApplyQuestion},
      {"no tick", 0, FALSE, -1, nullptr},
      {"stale index", 0, TRUE, 5, kBokgongNoType},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Recorded texts pile up over the three cases, so each case looks only at those added after
    // this count. The second case starts at 1 and adds none; the third starts at 1 and adds its
    // refusal.
    const std::size_t nBefore = Boxes().Texts().size();
    if (c.nAnswer)
      Boxes().AddAnswer(c.nAnswer);
    Search(
        [&](CDialogDriver& dlg)
        {
          // The index is overwritten while the popup is open, after the page has set its own. The
          // catalogue holds one type here, so 5 lies outside the list.
          if (c.nTypeIndex >= 0)
            Deck().m_dlgSearch.m_nTypeIndex = c.nTypeIndex;
          if (c.bTick)
          {
            EXPECT_TRUE(
                dlg.Grid(CDlgBokgongDBSearch::IDC_GRID).Check(RowOf(Deck().m_dlgSearch.m_Grid, "1"), 0));
          }
          dlg.Ok();
        });
    EXPECT_EQ(Type().m_strType, "B-1-750");
    // The ticked row has index 1 while the type holds 2, so an unwanted copy would show here.
    EXPECT_EQ(Type().m_nValue, 2);
    EXPECT_DOUBLE_EQ(Type().m_dDim[0], 750.0);
    const std::vector<CString> all = Boxes().Texts();
    const std::vector<CString> texts(all.begin() + static_cast<std::ptrdiff_t>(nBefore), all.end());
    EXPECT_EQ(texts, c.pszMessage ? std::vector<CString>{c.pszMessage} : std::vector<CString>{});
  }
}

TEST_F(DeckPlatePage, EmptyFieldsOfTheRowKeepTheTypesValuesAndATableWeightIsNotRounded)
{
  CStringArray fields;
  // The order is index, type, note, then the eight dimensions. Field 3, 800, therefore goes to
  // m_dDim[0], the empty field 4 leaves m_dDim[1] at 1990, and field 7, 280.4, goes to m_dDim[4].
  for (const char* psz : {"9", "", "", "800", "", "210", "1.6", "280.4", "140", "6500", "450"})
    fields.Add(psz);
  ASSERT_TRUE(Db().InsertDBData(kBokgongTable, fields));
  Boxes().AddAnswer(IDYES);
  Pick("9");
  EXPECT_EQ(Type().m_strType, "B-1-750");
  EXPECT_EQ(Type().m_strNote, "B 2000x750x200");
  EXPECT_DOUBLE_EQ(Type().m_dDim[1], 1990.0);
  EXPECT_DOUBLE_EQ(Type().m_dDim[0], 800.0);
  EXPECT_EQ(Type().m_nValue, 9);
  // The weight shows no decimals; storing another cell leaves 280.4 as it is.
  ASSERT_TRUE(Grid().Edit(2, 2, "820"));
  EXPECT_DOUBLE_EQ(Type().m_dDim[0], 820.0);
  // Had the save read the weight back from its displayed text, 280 would be stored here.
  EXPECT_DOUBLE_EQ(Type().m_dDim[4], 280.4);
}

TEST_F(DeckPlatePage, HidingThePageRefreshesEveryGirdersSectionFromTheDatabase)
{
  CDBMatBeam& beam = *DB().GetJuhyeung(0)->m_pBeam;
  const double dArea = beam.m_dArea;
  ASSERT_GT(dArea, 0.0);
  // Zero serves as a marker: only a fresh read of the section can bring the old area back.
  beam.m_dArea = 0.0;
  m_project.Input().HideDialog();
  EXPECT_DOUBLE_EQ(beam.m_dArea, dArea);
}

TEST_F(DeckPlatePage, TheTablePopupAddsAfterTheLargestIndexAndStoresTextsAsTyped)
{
  // Removing 3 and 4 and inserting 5 leaves the indexes 1, 2 and 5. The next one must be 6:
  // counting rows would give 4, and filling the gap would give 3.
  ASSERT_TRUE(Db().DeleteDBData(kBokgongTable, "Field1", "3"));
  ASSERT_TRUE(Db().DeleteDBData(kBokgongTable, "Field1", "4"));
  CStringArray fields;
  for (const char* psz : {"5", "B-5", "B 5", "1", "2", "3", "4", "5", "6", "7", "8"})
    fields.Add(psz);
  ASSERT_TRUE(Db().InsertDBData(kBokgongTable, fields));
  EXPECT_EQ(NextBokgongIndex(Db()), "6");
  Boxes().AddAnswer(IDYES);
  int nRowsShown = 0;
  Table(
      [&](CDialogDriver& dlg, CGridCtrl& grid)
      {
        EXPECT_EQ(grid.GetRowCount(), kTickFirstRow + 3);
        // Both kinds of quote mark are typed because they would end a text literal early if pasted
        // unescaped into an SQL statement.
        Type(dlg, 14410, "B-'X'");
        Type(dlg, 14411, "B \"2000\"");
        Type(dlg, 14360, "750.5");
        Type(dlg, 14305, "281.25");
        EXPECT_TRUE(dlg.Click(CDlgBokgongDBAdd::IDC_ADD));
        // The row count is copied out while the popup is still open, since the check is made after
        // it has closed.
        nRowsShown = grid.GetRowCount();
      });
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{kBokgongAddQuestion});
  const std::vector<CStringArray> rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(nRowsShown, kTickFirstRow + 4) << "the grid shows the table after the add";
  const CStringArray& added = rows.back();
  EXPECT_EQ(added[0], "6");
  EXPECT_EQ(added[1], "B-'X'");
  EXPECT_EQ(added[2], "B \"2000\"");
  EXPECT_EQ(added[3], "750.5");
  EXPECT_EQ(added[7], "281.25");
  // No value was typed for the last field, and it is stored as 0.
  EXPECT_EQ(added[10], "0");
  EXPECT_EQ(ksar::test::ReadAll(m_resource / "TempDBData.qndb"), m_installed) << "the installed file is kept";
}

TEST_F(DeckPlatePage, TheTablePopupDeletesEveryTickedRowAfterTheQuestion)
{
  // The answers are used in order: No for the first press of delete, Yes for the second.
  Boxes().AddAnswer(IDNO);
  Boxes().AddAnswer(IDYES);
  Table(
      [&](CDialogDriver& dlg, CGridCtrl& grid)
      {
        CGridDriver g = dlg.Grid(CDlgBokgongDBAdd::IDC_GRID);
        EXPECT_TRUE(g.Check(RowOf(grid, "1"), 0));
        EXPECT_TRUE(g.Check(RowOf(grid, "3"), 0));
        EXPECT_TRUE(grid.GetCheck(RowOf(grid, "1"), 0)) << "free ticks: the first stays ticked";
        EXPECT_TRUE(dlg.Click(CDlgBokgongDBAdd::IDC_DELETE));
        // The table itself is read while the popup is still open, so this checks the database and
        // not just the grid.
        EXPECT_EQ(Rows().size(), 4u) << "No deletes nothing";
        EXPECT_TRUE(g.Check(RowOf(grid, "1"), 0));
        EXPECT_TRUE(g.Check(RowOf(grid, "3"), 0));
        EXPECT_TRUE(dlg.Click(CDlgBokgongDBAdd::IDC_DELETE));
        // Two of the four rows are gone, and the open grid must already show it.
        EXPECT_EQ(grid.GetRowCount(), kTickFirstRow + 2);
      });
  const std::vector<CStringArray> rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0][0], "2");
  EXPECT_EQ(rows[1][0], "4");
}

TEST_F(DeckPlatePage, ANonNumberStopsTheAddAndARefusedWriteShowsTheReason)
{
  Table(
      [&](CDialogDriver& dlg, CGridCtrl&)
      {
        // No answer is queued, because the number check comes before the question: the complaint
        // is the only text recorded.
        dlg.SetText(14360, "abc");
        EXPECT_TRUE(dlg.Click(CDlgBokgongDBAdd::IDC_ADD));
      });
  EXPECT_EQ(Boxes().Texts(), std::vector<CString>{"숫자를 입력하십시오."});
  EXPECT_EQ(Rows().size(), 4u);
  // Without a database the popup shows its header rows and the add answers with the reason.
  Db().CloseDBFile();
  Boxes().AddAnswer(IDYES);
  Table(
      [&](CDialogDriver& dlg, CGridCtrl& grid)
      {
        EXPECT_EQ(grid.GetRowCount(), kTickFirstRow);
        EXPECT_TRUE(dlg.Click(CDlgBokgongDBAdd::IDC_ADD));
      });
  // The list still holds the complaint from the first popup, so the question and the reason are
  // the second and third texts. The size is asserted before they are indexed.
  ASSERT_EQ(Boxes().Texts().size(), 3u);
  EXPECT_EQ(Boxes().Texts()[1], kBokgongAddQuestion);
  // The reason's wording is left open; it only has to be there.
  EXPECT_FALSE(Boxes().Texts()[2].IsEmpty());
}
} // namespace

namespace
{
TEST(DeckPictures, TheDrawingsAndThePanelPictureAreMadeAtBuildTime)
{
  for (const char* pszName : {"dxf\\Bokgong.dxf", "dxf\\MidPile_Stiff.dxf"})
  {
    SCOPED_TRACE(pszName);
    const CString strPath = FindProgramFile(pszName);
    ASSERT_FALSE(strPath.IsEmpty());
    const CDxfDocument doc = ReadDxfFile(strPath);
    std::size_t nLines = 0, nTexts = 0;
    for (const CDxfEntity& e : doc.m_entities)
    {
      // The conditional covers the whole comparison, since || binds tighter than ?:, so each
      // entity adds 1 or 0.
      nLines += e.m_strType == "LINE" || e.m_strType == "LWPOLYLINE" ? 1 : 0;
      nTexts += e.m_strType == "TEXT" || e.m_strType == "MTEXT" ? 1 : 0;
    }
    // These are lower limits, so a drawing may gain lines or texts without failing the test.
    EXPECT_GE(nLines, 5u);
    EXPECT_GE(nTexts, 3u);
  }
  const CString strPicture = FindProgramFile("res\\bitmap\\14038.png");
  ASSERT_FALSE(strPicture.IsEmpty());
  const std::string bytes = ksar::test::ReadAll(strPicture.GetString());
  // The size check also keeps substr in range, as it throws when the start lies past the end.
  ASSERT_GT(bytes.size(), 24u);
  // A PNG file starts with one non-text byte, then these three letters, hence the offset of 1.
  EXPECT_EQ(bytes.substr(1, 3), "PNG");
}
} // namespace
