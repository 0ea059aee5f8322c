// Tests of the section database's write side and whole-table reads: records written into the per-user
// copy with every value bound, refused writes that change nothing, the installed file kept byte for
// byte, and the grid fill.
#include "DBControl.h"

#include "Numbers.h"
#include "ProgramFolders.h"
#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <utility>

namespace fs = std::filesystem;

namespace
{

// The nine fields of a pipe row, Field1 = id and Field2 = name.
CStringArray PipeFields(const char* id, const char* name)
{
  CStringArray fields;
  for (const char* text : {id, name, "318.5", "6.9", "67.55", "53.0", "8200", "515", "11.0"})
    fields.Add(text);
  return fields;
}

// An installed copy of the generated database in a resource folder, a user folder beside it, and
// the catalogue's connection opened the way the program opens it.
class DBControlWrite : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_resource = m_dir.Path() / "share/ksar";
    m_user = m_dir.Path() / "user/ksar";
    fs::create_directories(m_resource);
    fs::copy_file(KSAR_SECTION_DB, m_resource / "TempDBData.qndb");
    m_installed = ksar::test::ReadAll(m_resource / "TempDBData.qndb");
    SetResourceFolder(m_resource.c_str());
    SetUserDataFolder(m_user.c_str());
    ASSERT_TRUE(m_db.OpenDBFile(FindProgramFile("TempDBData.qndb")));
  }
  void TearDown() override
  {
    m_db.CloseDBFile();
    SetResourceFolder(nullptr);
    SetUserDataFolder(nullptr);
  }

  void ExpectInstalledUntouched() const
  {
    EXPECT_EQ(ksar::test::ReadAll(m_resource / "TempDBData.qndb"), m_installed);
  }
  CString UserCopy() const { return CString((m_user / "TempDBData.qndb").string()); }

  ksar::test::TempDir m_dir;
  fs::path m_resource;
  fs::path m_user;
  std::string m_installed;
  CDBControl m_db;
};

// The grid interface SinkWithLwGrid uses, over a map of cells.
struct RecordingGrid
{
  BOOL SetRowCount(int rows)
  {
    rowCount = rows;
    return TRUE;
  }
  BOOL SetTextMatrix(int row, int column, const CString& text)
  {
    cells[{row, column}] = text;
    return TRUE;
  }
  int GetFixedRowCount() const { return fixedRows; }
  CString Cell(int row, int column) const
  {
    const auto found = cells.find({row, column});
    return found == cells.end() ? CString() : found->second;
  }

  int rowCount = -1;
  int fixedRows = 0;
  std::map<std::pair<int, int>, CString> cells;
};

TEST_F(DBControlWrite, NamesWithQuotesAndSeparatorsRoundTripThroughTheUserCopy)
{
  const LONG before = m_db.GetRowCount("SteelPile");
  ASSERT_GT(before, 0);
  EXPECT_EQ(m_db.GetDBDataAll("SteelPile"), before);
  struct Case
  {
    const char* name;
    const char* id;
    const char* section;
  };
  const Case cases[] = {
      {"apostrophe", "901", "O-318.5x6.9 'special'"},
      {"semicolon", "902", "O-1;2"},
      {"statement text", "903", "x'); DROP TABLE SteelPile; --"},
      {"double quotes and Korean", "904", "\"강관\" 말뚝"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(m_db.InsertDBData("SteelPile", PipeFields(c.id, c.section)))
        << m_db.GetErrorText().GetString();
    EXPECT_TRUE(m_db.GetErrorText().IsEmpty());
  }
  EXPECT_EQ(m_db.GetRowCount("SteelPile"), before + 4);

  // Modify one record by its id, delete another, then read everything back through a fresh
  // connection that the program's lookup finds in the user folder.
  CStringArray changed = PipeFields("902", "O-1;2 changed");
  ASSERT_TRUE(m_db.ModifyData("SteelPile", "Field1", "902", changed)) << m_db.GetErrorText().GetString();
  ASSERT_TRUE(m_db.DeleteDBData("SteelPile", "Field1", "903")) << m_db.GetErrorText().GetString();
  m_db.CloseDBFile();

  ASSERT_EQ(FindProgramFile("TempDBData.qndb"), UserCopy());
  CDBControl reopened;
  ASSERT_TRUE(reopened.OpenDBFile(FindProgramFile("TempDBData.qndb")));
  EXPECT_EQ(reopened.GetRowCount("SteelPile"), before + 3);
  EXPECT_EQ(reopened.GetDataOnFindDB("SteelPile", "Field1", "901", "Field2"), "O-318.5x6.9 'special'");
  EXPECT_EQ(reopened.GetDataOnFindDB("SteelPile", "Field1", "902", "Field2"), "O-1;2 changed");
  EXPECT_EQ(reopened.GetDataOnFindDB("SteelPile", "Field1", "903", "Field2"), "");
  EXPECT_EQ(reopened.GetDataOnFindDB("SteelPile", "Field1", "904", "Field2"), "\"강관\" 말뚝");
  EXPECT_EQ(reopened.GetDataOnFindDB("SteelPile", "Field2", "\"강관\" 말뚝", "Field9"), "11.0");
  // The other tables survived the statement text.
  EXPECT_GT(reopened.GetRowCount("HSteel"), 0);
  ExpectInstalledUntouched();
}

// Writes inside nested read sessions commit at once: a second connection on the user copy sees
// them before the sessions end, and lookups go on reading the written rows.
TEST_F(DBControlWrite, WritesInsideReadSessionsCommitAtOnce)
{
  const CString existing = m_db.GetDataOnFindDB("SteelPile", "Field2", "", "Field1");
  {
    const CDBReadSession outer(&m_db);
    const CDBReadSession inner(&m_db);
    ASSERT_TRUE(m_db.InsertDBData("SteelPile", PipeFields("905", "O-in session")))
        << m_db.GetErrorText().GetString();
    EXPECT_EQ(m_db.GetDataOnFindDB("SteelPile", "Field1", "905", "Field2"), "O-in session");

    CDBControl other;
    ASSERT_TRUE(other.OpenDBFile(UserCopy()));
    EXPECT_EQ(other.GetDataOnFindDB("SteelPile", "Field1", "905", "Field2"), "O-in session");
    ASSERT_TRUE(m_db.ModifyData("SteelPile", "Field1", "905", PipeFields("905", "O-changed")))
        << m_db.GetErrorText().GetString();
    EXPECT_EQ(other.GetDataOnFindDB("SteelPile", "Field1", "905", "Field2"), "O-changed");
    // The session's earlier answer for the row gave way to the write.
    EXPECT_EQ(m_db.GetDataOnFindDB("SteelPile", "Field1", "905", "Field2"), "O-changed");
  }
  // An end without a begin, and sessions on no connection, change nothing.
  m_db.EndReadSession();
  const CDBReadSession none(nullptr);
  EXPECT_EQ(m_db.GetDataOnFindDB("SteelPile", "Field1", "905", "Field2"), "O-changed");
  EXPECT_EQ(m_db.GetDataOnFindDB("SteelPile", "Field2", "", "Field1"), existing);
  ExpectInstalledUntouched();
}

TEST_F(DBControlWrite, RefusedWritesChangeNothingAndMakeNoCopy)
{
  const LONG before = m_db.GetRowCount("SteelPile");
  CStringArray eight = PipeFields("905", "short");
  eight.RemoveAt(8);
  CStringArray ten = PipeFields("905", "long");
  ten.Add("extra");
  struct Case
  {
    const char* name;
    std::function<BOOL(CDBControl&)> write;
  };
  const Case cases[] = {
      {"insert with a field too few", [&](CDBControl& db) { return db.InsertDBData("SteelPile", eight); }},
      {"insert with a field too many", [&](CDBControl& db) { return db.InsertDBData("SteelPile", ten); }},
      {"insert with no fields", [](CDBControl& db) { return db.InsertDBData("SteelPile", CStringArray()); }},
      {"insert into an unknown table",
       [](CDBControl& db) { return db.InsertDBData("SteelPiles", PipeFields("905", "x")); }},
      {"insert into a statement as table", [](CDBControl& db)
       { return db.InsertDBData("SteelPile; DROP TABLE HSteel", PipeFields("905", "x")); }},
      {"modify by an unknown column",
       [](CDBControl& db) { return db.ModifyData("SteelPile", "Field10", "1", PipeFields("1", "x")); }},
      {"modify by a statement as column",
       [](CDBControl& db) { return db.ModifyData("SteelPile", "Field1 OR 1=1", "1", PipeFields("1", "x")); }},
      {"modify with the wrong field count",
       [&](CDBControl& db) { return db.ModifyData("SteelPile", "Field1", "1", eight); }},
      {"delete by an unknown column",
       [](CDBControl& db) { return db.DeleteDBData("SteelPile", "rowid", "1"); }},
      {"delete from an unknown table",
       [](CDBControl& db) { return db.DeleteDBData("steelpile", "Field1", "1"); }},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.write(m_db));
    EXPECT_FALSE(m_db.GetErrorText().IsEmpty());
  }
  EXPECT_FALSE(fs::exists(m_user / "TempDBData.qndb"));
  EXPECT_EQ(m_db.GetRowCount("SteelPile"), before);

  // Writes that match no row are refused too, after the copy was made, and leave it unchanged.
  const Case noRow[] = {
      {"modify of a missing id", [](CDBControl& db)
       { return db.ModifyData("SteelPile", "Field1", "99999", PipeFields("99999", "x")); }},
      {"delete of a missing id",
       [](CDBControl& db) { return db.DeleteDBData("SteelPile", "Field1", "99999"); }},
      {"delete of a statement as value",
       [](CDBControl& db) { return db.DeleteDBData("SteelPile", "Field1", "1' OR '1'='1"); }},
  };
  for (const Case& c : noRow)
  {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(c.write(m_db));
    EXPECT_FALSE(m_db.GetErrorText().IsEmpty());
    EXPECT_EQ(m_db.GetRowCount("SteelPile"), before);
  }
  ExpectInstalledUntouched();
}

TEST_F(DBControlWrite, NoUserCopyMeansNothingWrittenAndTheCatalogueStillReads)
{
  // The user folder cannot be made: a plain file stands where its parent should be.
  ksar::test::WriteAll(m_dir.Path() / "blocked", "a file, not a folder");
  SetUserDataFolder((m_dir.Path() / "blocked/ksar").c_str());
  const LONG before = m_db.GetRowCount("SteelPile");
  EXPECT_FALSE(m_db.InsertDBData("SteelPile", PipeFields("906", "O-1x1")));
  const CString expected = CString("단면 데이터베이스를 사용자 폴더에 복사할 수 없습니다: ") +
                           CString((m_dir.Path() / "blocked/ksar/TempDBData.qndb").string());
  EXPECT_EQ(m_db.GetErrorText(), expected);
  EXPECT_TRUE(m_db.IsOpenDB());
  EXPECT_EQ(m_db.GetRowCount("SteelPile"), before);
  EXPECT_EQ(m_db.GetDataOnFindDB("SteelPile", "Field1", "906", "Field2"), "");
  EXPECT_FALSE(m_db.GetDataOnFindDB("HSteel", "Field2", "H-300x300x10x15", "Field1").IsEmpty());
  ExpectInstalledUntouched();
}

TEST_F(DBControlWrite, ReadTableOrdersRowsByTheNumericId)
{
  // As text "1000" sorts before "999"; the grid wants them in number order after the existing ids.
  ASSERT_TRUE(m_db.InsertDBData("SteelPile", PipeFields("1000", "O-last")));
  ASSERT_TRUE(m_db.InsertDBData("SteelPile", PipeFields("999", "O-before-last")));
  std::vector<CStringArray> rows;
  ASSERT_TRUE(m_db.ReadTable("SteelPile", rows));
  ASSERT_EQ(static_cast<LONG>(rows.size()), m_db.GetRowCount("SteelPile"));
  for (const CStringArray& row : rows)
    ASSERT_EQ(row.GetSize(), 9);
  EXPECT_EQ(rows.front()[0], "1");
  EXPECT_EQ(rows[rows.size() - 2][1], "O-before-last");
  EXPECT_EQ(rows.back()[1], "O-last");
  for (std::size_t i = 1; i < rows.size(); ++i)
    EXPECT_LT(_ttoi(rows[i - 1][0].GetString()), _ttoi(rows[i][0].GetString())) << "row " << i;

  EXPECT_FALSE(m_db.ReadTable("NoSuchTable", rows));
  EXPECT_TRUE(rows.empty());
  EXPECT_FALSE(m_db.GetErrorText().IsEmpty());
}

TEST_F(DBControlWrite, SinkWithLwGridPlacesRecordsFromTheFirstRowAndColumn)
{
  std::vector<CStringArray> rows;
  ASSERT_TRUE(m_db.ReadTable("SteelPile", rows));
  const int records = static_cast<int>(rows.size());
  ASSERT_GT(records, 1);
  struct Case
  {
    const char* name;
    int firstRow;
    int firstColumn;
    int fixedRows;
    int expectedFirstRow;
    int columnOfField1;
  };
  const Case cases[] = {
      {"column -1: field n in column n - 1", 2, -1, 2, 2, 0},
      {"column 1: field n in column n", 1, 1, 1, 1, 1},
      {"negative first row: the fixed rows", -1, -1, 3, 3, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    RecordingGrid grid;
    grid.fixedRows = c.fixedRows;
    EXPECT_EQ(m_db.SinkWithLwGrid(grid, "SteelPile", c.firstRow, c.firstColumn, 0, 1, 0, ""), records);
    EXPECT_EQ(grid.rowCount, c.expectedFirstRow + records);
    EXPECT_EQ(grid.cells.size(), static_cast<std::size_t>(records) * 9);
    for (int i : {0, records - 1})
    {
      EXPECT_EQ(grid.Cell(c.expectedFirstRow + i, c.columnOfField1), rows[static_cast<std::size_t>(i)][0]);
      EXPECT_EQ(grid.Cell(c.expectedFirstRow + i, c.columnOfField1 + 8),
                rows[static_cast<std::size_t>(i)][8]);
    }
    EXPECT_EQ(grid.Cell(c.expectedFirstRow - 1, c.columnOfField1), "");
  }

  RecordingGrid untouched;
  EXPECT_EQ(m_db.SinkWithLwGrid(untouched, "NoSuchTable", 1), 0);
  EXPECT_EQ(untouched.rowCount, -1);
  EXPECT_TRUE(untouched.cells.empty());
}

} // namespace
