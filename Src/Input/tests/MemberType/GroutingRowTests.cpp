// The grouting page's row: the values derived from the wall type on save, the defaults of a wall
// type without data, the read-only rules and the refusal of number cells that are no number or
// negative.
#include "TypeListFixture.h"

#include "MemberType/Grouting/GroutingRow.h"

#include "Dialog/EntryCheck.h"

namespace
{
// Tests the functions that turn a grouting record into a row of text and back, without going
// through any page's grid. StoreGroutingRow derives values from the wall type and the chosen
// texts, ReadGroutingRow returns them with three decimals, InitDBGroutingData fills in defaults,
// and CheckGroutingNumbers judges a row before it is stored. A page is opened in SetUp, but the
// tests work only on the records from DB().
class GroutingRow : public TypePageTest
{
protected:
  void SetUp() override { OpenPage(12069); }
  // A C.I.P wall type of D 0.4 and grouting type n on it with method m.
  CKsarDBGrouting& OnCip(LONG n, LONG nMethod)
  {
    CKsarDBRetainingWall& cip = *DB().GetRetainingWall(3, 0);
    // The expected numbers hold only for this wall kind, so a changed catalogue order shows up
    // here first.
    EXPECT_EQ(cip.m_nWallKind, 3);
    cip.m_dThick = 0.4;
    CKsarDBGrouting& g = *DB().GetGrouting(n);
    g.m_nMethod = nMethod;
    g.m_strSoilWall = cip.m_strName;
    return g;
  }
};

TEST_F(GroutingRow, TheDerivedValuesFollowTheWallType)
{
  // With D 0.4 and a typed diameter of 1.0, the tangent offset is 0.2 + 0.5 = 0.700. The small
  // shape stores a diameter of 0.100 yet keeps 0.700, so the offset follows the typed diameter,
  // not the reduced one. For the triangle row, an equilateral triangle of side 1.0 is 0.866 high,
  // which to one decimal is the 0.9 expected as second offset.
  const struct
  {
    const char* name;
    LONG nMethod;
    const char* row;
    const char* offsetType;
    const char* shape;
    const char* span;
    const char* dia;
    const char* off1;
    const char* off2;
  } cases[] = {
      {"tangent arrangement", 0, "1열", "접선배치", "◎", "0.400", "1.000", "0.700", "0.000"},
      {"small shape", 0, "1열", "접선배치", "˚", "0.400", "0.100", "0.700", "0.000"},
      {"triangle row", 0, "복열 정삼각형", "직접입력", "◎", "1.000", "1.000", "0.500", "0.900"},
      {"Karol row", 4, "Karol Type", "직접입력", "◎", "1.000", "1.000", "0.500", "0.700"},
  };
  for (const auto& c : cases)
  {
    CKsarDBGrouting& g = OnCip(0, c.nMethod);
    CGroutingRow row = ReadGroutingRow(g);
    // Each case types the same four numbers, so differences in the result come from the method,
    // row, offset type and shape.
    row.strSpan = "1.0";
    row.strDia = "1.0";
    row.strOffset1 = "0.5";
    row.strOffset2 = "0";
    row.strRow = c.row;
    row.strOffsetType = c.offsetType;
    row.strShape = c.shape;
    StoreGroutingRow(DB(), g, row);
    const CGroutingRow back = ReadGroutingRow(g);
    EXPECT_EQ(back.strSpan, c.span) << c.name;
    EXPECT_EQ(back.strDia, c.dia) << c.name;
    EXPECT_EQ(back.strOffset1, c.off1) << c.name;
    EXPECT_EQ(back.strOffset2, c.off2) << c.name;
  }
}

TEST_F(GroutingRow, TheTangentArrangementAndTheSmallShapeMakeTheirCellsReadOnly)
{
  CKsarDBGrouting& g = OnCip(0, 0);
  CGroutingRow row = ReadGroutingRow(g);
  row.strOffsetType = "접선배치";
  row.strShape = "◎";
  row.strRow = "1열";
  // The read-only rules take the record, not the row, so a changed row has to be stored before
  // they are asked.
  StoreGroutingRow(DB(), g, row);
  EXPECT_TRUE(IsGridReadOnlyBoring(g));
  EXPECT_TRUE(IsGridReadOnlyOffset1(g));
  EXPECT_FALSE(IsSmallShape(g));
  row.strShape = "˚";
  StoreGroutingRow(DB(), g, row);
  EXPECT_TRUE(IsSmallShape(g));
  EXPECT_TRUE(IsGridReadOnlyOffset2(g));
}

TEST_F(GroutingRow, AWallTypeWithoutDataGetsItsMethodsDefaults)
{
  CKsarDBGrouting& g = *DB().GetGrouting(0);
  const CString strWall = DB().GetRetainingWall(1, 0)->m_strName;
  // Emptying the maps first ensures that the values read back come from the init call and not from
  // earlier data.
  g.ClearMapData();
  g.m_nMethod = 2; // S.I.G
  InitDBGroutingData(g, strWall);
  // ReadGroutingRow reads the entries of the wall type named here, so this must be set before the
  // row is read.
  g.m_strSoilWall = strWall;
  CGroutingRow row = ReadGroutingRow(g);
  EXPECT_EQ(row.strSpan, "0.800");
  EXPECT_EQ(row.strDia, "1.600");
  EXPECT_EQ(row.strOffset1, "0.400");
  EXPECT_EQ(row.strOffset2, "0.800");
  EXPECT_EQ(row.strRow, "1열");
  EXPECT_EQ(row.strOffsetType, "직접입력");
  EXPECT_EQ(row.strShape, "◎");

  g.ClearMapData();
  // This method supplies no defaults: the numbers read as zero and the row choice stays empty.
  g.m_nMethod = 7;
  InitDBGroutingData(g, strWall);
  row = ReadGroutingRow(g);
  EXPECT_EQ(row.strSpan, "0.000");
  EXPECT_EQ(row.strRow, "");
}

TEST_F(GroutingRow, NumberCellsThatAreNoNumberOrNegativeAreRefused)
{
  CGroutingRow row = ReadGroutingRow(*DB().GetGrouting(0));
  const struct
  {
    const char* text;
    int nColumn;
    // A null message stands for NotANumberMessage(), looked up in the loop. Column -1 with an
    // empty message means the row is accepted; an empty cell is refused like any other text that
    // is no number.
    const char* message;
  } cases[] = {{"abc", kGcSpan, nullptr},
               {"-1", kGcSpan, kGroutingNotNegative},
               {"1,5", kGcSpan, nullptr},
               {"", kGcSpan, nullptr},
               {"1.5", -1, ""}};
  for (const auto& c : cases)
  {
    row.strSpan = c.text;
    CString strMessage;
    EXPECT_EQ(CheckGroutingNumbers(row, strMessage), c.nColumn) << c.text;
    EXPECT_EQ(strMessage, c.message ? CString(c.message) : NotANumberMessage()) << c.text;
  }
  // With the spacing valid again, the check has to go on to the later cells and return the column
  // of the one that fails.
  row.strSpan = "1";
  row.strOffset2 = "x";
  CString strMessage;
  EXPECT_EQ(CheckGroutingNumbers(row, strMessage), kGcOffset2);
}
} // namespace
