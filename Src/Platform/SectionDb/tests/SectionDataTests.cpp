// Tests of the generated section database's content: every table of the schema, the rows the
// built-in catalogue names, section properties against the published tables of the standards, the
// strand loads that give the anchor tendon strengths, and the derived box sheet-pile walls.
#include "DBControl.h"
#include "SectionSchema.h"

#include "Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class SectionDataTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(m_db.OpenDBFile(KSAR_SECTION_DB)); }

  CString Field(const char* table, int nameColumn, const CString& name, int column)
  {
    const CString key = nameColumn == 1 ? name : m_db.GetDataOnFindDB(table, SectionColumnName(nameColumn), name, "Field1");
    return m_db.GetDataOnFindDB(table, "Field1", key, SectionColumnName(column));
  }
  double Number(const char* table, int nameColumn, const CString& name, int column)
  {
    return _ttof(Field(table, nameColumn, name, column));
  }

  CDBControl m_db;
};

TEST_F(SectionDataTest, EveryTableHasRowsWithPlainDecimalIds)
{
  for (const SectionTable& table : SectionTables())
  {
    SCOPED_TRACE(table.name);
    EXPECT_EQ(m_db.GetDataOnFindDB(table.name, "Field1", "1", "Field1"), "1");
    EXPECT_FALSE(m_db.GetDataOnFindDB(table.name, "Field1", "1", SectionColumnName(table.nameColumn)).IsEmpty());
    EXPECT_FALSE(m_db.GetDataOnFindDB(table.name, "Field1", "1", SectionColumnName(table.columnCount)).IsEmpty());
    EXPECT_EQ(m_db.GetDataOnFindDB(table.name, "Field1", "01", "Field1"), "");
  }
}

TEST_F(SectionDataTest, RowsTheBuiltInCatalogueNamesExist)
{
  struct Case
  {
    const char* table;
    const char* name;
  };
  const Case cases[] = {
      {"HSteel", "H-200x200x8x12"},     {"HSteel", "H-250x250x9x14"},     {"HSteel", "H-298x201x9x14"},
      {"HSteel", "H-300x150x6.5x9"},    {"HSteel", "H-300x300x10x15"},    {"HSteel", "H-300x305x15x15"},
      {"HSteel", "H-440x300x11x18"},    {"HSteel", "H-588x300x12x20"},    {"HSteel", "H-700x300x13x24"},
      {"HSteel", "H-800x300x14x26"},    {"EqualAngles", "L-90x90x10x10"}, {"EqualAngles", "L-100x100x10x10"},
      {"Channels", "ㄷ-150x75x9x12.5"}, {"Channels", "ㄷ-200x90x8x13.5"}, {"Channels", "ㄷ-250x90x9x13"},
      {"Channels", "ㄷ-300x90x9x13"},   {"Channels", "ㄷ-380x100x10.5x16"}, {"ISteel", "I-700x300x13x24"},
      {"SheetPile", "U-400x150x13.1"},  {"PSSteelwire", "12.7mm 7연선"},  {"Bolt", "F8T M22"},
      {"Bolt", "F8T M24"},              {"TieRod", "F100T"},              {"TieRod", "F130T"},
      {"TieRod", "F170T"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const SectionTable* table = FindSectionTable(c.table);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(m_db.GetDataOnFindDB(c.table, SectionColumnName(table->nameColumn), c.name, "Field1").IsEmpty());
  }
  // The tie forms name the catalogue's tie plates and wales the database holds.
  const char* const plates[] = {"PL-240x240x19", "PL-280x280x22", "PL-290x290x25",
                                "PL-300x200x28", "PL-350x250x32", "PL-400x300x36"};
  for (const char* form : {"F100T", "F130T", "F170T"})
  {
    SCOPED_TRACE(form);
    for (int column : {15, 19})
    {
      const CString plate = Field("TieRod", 2, form, column);
      EXPECT_TRUE(std::find_if(std::begin(plates), std::end(plates), [&](const char* p) { return plate == p; }) !=
                  std::end(plates))
          << plate;
    }
    EXPECT_FALSE(Field("HSteel", 2, Field("TieRod", 2, form, 20).Mid(1), 1).IsEmpty());
    EXPECT_FALSE(Field("Channels", 2, Field("TieRod", 2, form, 18).Mid(1), 1).IsEmpty());
  }
}

// Published values of the standards' tables (KS D 3502, KS F 4602) against the properties the
// generator computes from the dimensions, to the tables' own rounding: 1 % relative.
TEST_F(SectionDataTest, ComputedPropertiesMatchThePublishedTables)
{
  constexpr double kTolerance = 0.01;
  struct Case
  {
    const char* table;
    const char* name;
    int firstColumn;
    std::vector<double> published; // A, W, Ix, Iy, ix, iy, Zx, Zy (pipes: A, W, I, Z, r)
  };
  const Case cases[] = {
      {"HSteel", "H-300x300x10x15", 7, {119.8, 94.0, 20400, 6750, 13.1, 7.51, 1360, 450}},
      {"HSteel", "H-200x200x8x12", 7, {63.53, 49.9, 4720, 1600, 8.62, 5.02, 472, 160}},
      {"HSteel", "H-300x150x6.5x9", 7, {46.78, 36.7, 7210, 508, 12.4, 3.29, 481, 67.7}},
      {"HSteel", "H-700x300x13x24", 7, {235.5, 185, 201000, 10800, 29.3, 6.78, 5760, 722}},
      {"HSteelPile", "H-400x400x13x21", 7, {218.7, 172, 66600, 22400, 17.5, 10.1, 3330, 1120}},
      {"EqualAngles", "L-90x90x10x10", 7, {17.00, 13.3, 125, 125, 2.71, 2.71, 19.5, 19.5}},
      {"EqualAngles", "L-75x75x9x9", 7, {12.69, 9.96, 64.4, 64.4, 2.25, 2.25, 12.1, 12.1}},
      {"UnequalAngles", "L-100x75x7x7", 7, {11.87, 9.32, 118, 56.9, 3.15, 2.19, 17.0, 10.0}},
      {"SteelPile", "O-508.0x9.0", 5, {141.1, 111, 43900, 1730, 17.6}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    for (std::size_t i = 0; i < c.published.size(); ++i)
    {
      const double got = Number(c.table, 2, c.name, c.firstColumn + static_cast<int>(i));
      EXPECT_NEAR(got, c.published[i], kTolerance * c.published[i]) << "column " << c.firstColumn + i;
    }
  }
}

TEST_F(SectionDataTest, DimensionTextsAndUnitWeights)
{
  EXPECT_EQ(Field("HSteel", 2, "H-298x201x9x14", 3), "298×201");
  EXPECT_EQ(Field("EqualAngles", 2, "L-90x90x10x10", 3), "90×90");
  EXPECT_EQ(Field("Channels", 2, "ㄷ-380x100x10.5x16", 3), "380×100");
  // Unit weights follow the areas at 7850 kg/m3 for every computed H section.
  CString key = "1";
  for (int id = 1; !Field("HSteel", 1, key, 1).IsEmpty(); key.Format("%d", ++id))
  {
    const double area = Number("HSteel", 1, key, 7);
    const double weight = Number("HSteel", 1, key, 8);
    EXPECT_NEAR(weight, area * 0.785, 0.006 * weight) << Field("HSteel", 1, key, 2).GetString();
  }
}

TEST_F(SectionDataTest, StrandLoadsGiveTheAnchorStrengthClass)
{
  // fpy = 10 x P0.2 / A and fpu = 10 x Pu / A in kgf/cm2: the 12.7 mm strand is of the class of
  // the anchor record's defaults 16000 and 19000 (within 3 %).
  const double area = Number("PSSteelwire", 5, "12.7mm 7연선", 11);
  EXPECT_NEAR(area, 98.71, 1e-9);
  EXPECT_NEAR(10 * Number("PSSteelwire", 5, "12.7mm 7연선", 6) / area, 16000, 0.03 * 16000);
  EXPECT_NEAR(10 * Number("PSSteelwire", 5, "12.7mm 7연선", 7) / area, 19000, 0.03 * 19000);
  EXPECT_EQ(Field("PSSteelwire", 5, "12.7mm 7연선", 2), "7연선");
  EXPECT_EQ(Field("PSSteelwire", 5, "5mm 강선", 2), "강선");
}

TEST_F(SectionDataTest, BoxWallsFollowFromTheirPiles)
{
  // An all-box wall of two equal piles doubles the area and the second moment of the U wall.
  const CString title = "U_T2 400x125x13/400x125x13";
  const CString left = Field("SheetPile_AllBoxType", 17, title, 2);
  ASSERT_FALSE(left.IsEmpty());
  EXPECT_EQ(left, Field("SheetPile_AllBoxType", 17, title, 3));
  EXPECT_EQ(Field("SheetPile", 1, left, 3), "U-400x125x13");
  const double wallArea = Number("SheetPile", 1, left, 8);
  const double wallI = Number("SheetPile", 1, left, 12);
  EXPECT_NEAR(Number("SheetPile_AllBoxType", 17, title, 8), 2 * wallArea, 0.005 * 2 * wallArea);
  EXPECT_NEAR(Number("SheetPile_AllBoxType", 17, title, 9), 2 * wallI, 0.01 * 2 * wallI);
  EXPECT_EQ(Number("SheetPile_AllBoxType", 17, title, 6), 250.0);
  // The weights fall with the partner pile's length ratio; at 50 % they are 3/4 of the full box.
  const double full = Number("SheetPile_AllBoxType", 17, title, 11);
  EXPECT_NEAR(Number("SheetPile_AllBoxType", 17, title, 16), 0.75 * full, 0.01 * full);
  // Alternate boxes lie between the plain wall and the all-box wall.
  const double alternate = Number("SheetPile_AlternateBoxType", 15, title.Mid(0, 3) + "3" + title.Mid(4), 7);
  EXPECT_GT(alternate, wallI);
  EXPECT_LT(alternate, 2 * wallI);
  EXPECT_FALSE(Field("SheetPile_AlternateDoubleBoxTyp", 14, "U_T4 400x150x13.1", 1).IsEmpty());
}

// The deck-plate table's row 2 is the catalogue's built-in deck plate type (its table index 2).
TEST_F(SectionDataTest, DeckPlateRowTwoIsTheBuiltInType)
{
  const char* const expected[] = {"2",   "B-1-750", "B 2000x750x200", "750",  "1990", "200",
                                  "1.5", "280",     "138.06",         "6413", "443"};
  for (int column = 1; column <= 11; ++column)
  {
    SCOPED_TRACE(column);
    EXPECT_EQ(m_db.GetDataOnFindDB("Bokgong", "Field1", "2", SectionColumnName(column)), expected[column - 1]);
  }
}

} // namespace
