// Tests of CDBControl over the generated section database: opening, lookups by name and by id,
// names outside the schema, hostile keys and identifiers that must leave the file untouched.
#include "DBControl.h"

#include "TempDir.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const char* const kDatabase = KSAR_SECTION_DB;

class DBControlTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(m_db.OpenDBFile(kDatabase)) << kDatabase; }

  CDBControl m_db;
};

TEST(DBControlOpen, RefusesWhatIsNotADatabase)
{
  ksar::test::TempDir dir;
  ksar::test::WriteAll(dir.Path() / "text.qndb", "not a database at all, just some text of some length");
  ksar::test::WriteAll(dir.Path() / "empty.qndb", "");
  struct Case
  {
    const char* name;
    CString path;
  };
  const Case cases[] = {
      {"empty path", CString()},
      {"missing file", CString(dir.File("missing.qndb"))},
      {"text file", CString(dir.File("text.qndb"))},
      {"folder", CString(dir.Path().string())},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDBControl db;
    EXPECT_FALSE(db.OpenDBFile(c.path));
    EXPECT_FALSE(db.IsOpenDB());
    EXPECT_EQ(db.GetDataOnFindDB("HSteel", "Field2", "H-300x300x10x15", "Field1", 0, ""), "");
  }
}

TEST(DBControlOpen, OpenCloseAndReopen)
{
  CDBControl db;
  ASSERT_TRUE(db.OpenDBFile(kDatabase));
  EXPECT_TRUE(db.IsOpenDB());
  const CString id = db.GetDataOnFindDB("HSteel", "Field2", "H-300x300x10x15", "Field1", 0, "");
  EXPECT_FALSE(id.IsEmpty());
  db.CloseDBFile();
  EXPECT_FALSE(db.IsOpenDB());
  EXPECT_EQ(db.GetDataOnFindDB("HSteel", "Field2", "H-300x300x10x15", "Field1", 0, ""), "");
  db.CloseDBFile(); // closing twice is harmless
  ASSERT_TRUE(db.OpenDBFile(kDatabase));
  EXPECT_EQ(db.GetDataOnFindDB("HSteel", "Field2", "H-300x300x10x15", "Field1", 0, ""), id);
}

TEST_F(DBControlTest, FindsByNameAndById)
{
  const CString id = m_db.GetDataOnFindDB("HSteel", "Field2", "H-300x300x10x15", "Field1", 0, "");
  ASSERT_FALSE(id.IsEmpty());
  EXPECT_EQ(m_db.GetDataOnFindDB("HSteel", "Field1", id, "Field2", 0, ""), "H-300x300x10x15");
  EXPECT_EQ(m_db.GetDataOnFindDB("HSteel", "Field1", id, "Field3", 0, ""), "300×300");
  // The first row of every table has the id "1", written as plain decimal text.
  EXPECT_EQ(m_db.GetDataOnFindDB("HSteel", "Field1", "1", "Field1", 0, ""), "1");
  EXPECT_EQ(m_db.GetDataOnFindDB("SheetPile_AlternateDoubleBoxTyp", "Field1", "1", "Field1", 0, ""), "1");
  // Repeated lookups through the cached statements give the same texts.
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(m_db.GetDataOnFindDB("HSteel", "Field2", "H-300x300x10x15", "Field1", 0, ""), id);
}

TEST_F(DBControlTest, MissingRowsAndNamesOutsideTheSchemaGiveEmptyTexts)
{
  struct Case
  {
    const char* name;
    const char* table;
    const char* keyField;
    const char* key;
    const char* resultField;
  };
  const Case cases[] = {
      {"name not in the table", "HSteel", "Field2", "H-1x1x1x1", "Field1"},
      {"empty key", "HSteel", "Field2", "", "Field1"},
      {"unknown table", "HSteels", "Field2", "H-300x300x10x15", "Field1"},
      {"table in other case", "hsteel", "Field2", "H-300x300x10x15", "Field1"},
      {"box table with its final letter", "SheetPile_AlternateDoubleBoxType", "Field1", "1", "Field1"},
      {"column past the table", "HSteel", "Field2", "H-300x300x10x15", "Field15"},
      {"column zero", "HSteel", "Field2", "H-300x300x10x15", "Field0"},
      {"column with a leading zero", "HSteel", "Field02", "H-300x300x10x15", "Field1"},
      {"column in other case", "HSteel", "field2", "H-300x300x10x15", "Field1"},
      {"column with a sign", "HSteel", "Field+2", "H-300x300x10x15", "Field1"},
      {"rowid", "HSteel", "rowid", "1", "Field2"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m_db.GetDataOnFindDB(c.table, c.keyField, c.key, c.resultField, 0, ""), "");
  }
}

TEST_F(DBControlTest, HostileTextsLeaveTheDatabaseUntouched)
{
  const std::string before = ksar::test::ReadAll(kDatabase);
  struct Case
  {
    const char* name;
    const char* table;
    const char* keyField;
    const char* key;
    const char* resultField;
  };
  const Case cases[] = {
      {"statement in the key", "HSteel", "Field2", "'; DROP TABLE HSteel; --", "Field1"},
      {"always-true key", "HSteel", "Field2", "x' OR '1'='1", "Field1"},
      {"double quotes in the key", "HSteel", "Field2", "\"H-300x300x10x15\"", "Field1"},
      {"statement in the table", "HSteel; DROP TABLE Bolt", "Field2", "H-300x300x10x15", "Field1"},
      {"quoted table", "\"HSteel\"", "Field2", "H-300x300x10x15", "Field1"},
      {"statement in the key column", "HSteel", "Field2 OR 1=1", "x", "Field1"},
      {"statement in the result column", "HSteel", "Field2", "H-300x300x10x15", "Field1; DELETE FROM HSteel"},
      {"subquery column", "HSteel", "Field2", "H-300x300x10x15", "(SELECT sql FROM sqlite_master)"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(m_db.GetDataOnFindDB(c.table, c.keyField, c.key, c.resultField, 0, ""), "");
  }
  EXPECT_EQ(ksar::test::ReadAll(kDatabase), before);
  EXPECT_FALSE(m_db.GetDataOnFindDB("HSteel", "Field2", "H-300x300x10x15", "Field1", 0, "").IsEmpty());
  EXPECT_FALSE(m_db.GetDataOnFindDB("Bolt", "Field3", "F8T M22", "Field1", 0, "").IsEmpty());
}

TEST_F(DBControlTest, KeysAreComparedAsWholeTexts)
{
  // A key that only begins like a name, or differs in a blank, finds nothing.
  EXPECT_EQ(m_db.GetDataOnFindDB("HSteel", "Field2", "H-300x300", "Field1", 0, ""), "");
  EXPECT_EQ(m_db.GetDataOnFindDB("HSteel", "Field2", "H-300x300x10x15 ", "Field1", 0, ""), "");
  EXPECT_EQ(m_db.GetDataOnFindDB("Bolt", "Field3", "F8TM22", "Field1", 0, ""), "");
  EXPECT_FALSE(m_db.GetDataOnFindDB("PSSteelwire", "Field5", "12.7mm 7연선", "Field1", 0, "").IsEmpty());
}

} // namespace
