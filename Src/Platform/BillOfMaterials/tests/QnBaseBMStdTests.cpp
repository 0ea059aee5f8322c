// The base object: which records merge in the two modes and how the merged record reads, the basis
// lines with their subtotals, and the summary columns.
#include "Base/QnBaseBMStd.h"

#include "Record/BMData.h"
#include "Record/BMString.h"

#include "Archive.h"
#include "File.h"

#include <gtest/gtest.h>

#include <vector>

#include <memory>

namespace
{

// Exercises the merging of quantity records, the basis lines and summary tables made from them,
// and the record's stream format. Records are built here with the quantity set directly, not
// calculated, so a test may pass a formula that does not match or is no formula at all. They go
// into lists that take over the pointers, and a CQnBaseBMStd then fills a destination list from
// each source. Expected sums, texts and line orders are written out by hand, so a change in
// grouping or ordering rules needs these tables changed too.
std::unique_ptr<CBMData> Record(int nCode, const char* size1, const char* unit, double dQuantity,
                                const char* formula)
{
  auto p = std::make_unique<CBMData>();
  p->m_nCode = nCode;
  p->m_strSize[0] = size1;
  p->m_strUnit = unit;
  p->m_strShowFormula = formula;
  p->m_strCalcFormula = formula;
  p->SetResult(dQuantity);
  return p;
}

// The pointer is released after list.Add returns, so the record is still freed if that call
// throws.
void Add(CBMDataList& list, std::unique_ptr<CBMData> p)
{
  list.Add(p.get());
  p.release();
}

TEST(BMMerge, TwelveDeckPlatesMergeIntoOneWithTheCollapsedFormula)
{
  CBMDataList src;
  for (int i = 0; i < 12; ++i)
    Add(src, Record(55, "복공판", "㎡", 1.5, "1.500"));
  CBMDataList dest;
  CQnBaseBMStd base;
  base.MergeBMList(dest, src, 0, 0, 0, 0);
  ASSERT_EQ(dest.GetSize(), 1);
  EXPECT_EQ(dest[0]->GetResult(), 18.0);
  EXPECT_EQ(dest[0]->m_strShowFormula, "1.500 x 12");
  // The merged record computes its sum again.
  dest[0]->CalculateResult();
  EXPECT_EQ(dest[0]->GetResult(), 18.0);
  // The source is unchanged.
  ASSERT_EQ(src.GetSize(), 12);
  // Guards against a merge that adds up inside the source's own records instead of in a copy.
  for (INT_PTR i = 0; i < src.GetSize(); ++i)
  {
    EXPECT_EQ(src[i]->GetResult(), 1.5);
    EXPECT_EQ(src[i]->m_strShowFormula, "1.500");
  }
}

TEST(BMMerge, FormulaTermsJoinCollapseAndAreCutPastTheLimit)
{
  CBMDataList src;
  Add(src, Record(19, "H-300", "m", 9.5, "9.500"));
  Add(src, Record(19, "H-300", "m", 12.0, "12.000"));
  Add(src, Record(19, "H-300", "m", 12.0, "12.000"));
  Add(src, Record(19, "H-300", "m", 9.5, "9.500"));
  CBMDataList dest;
  CQnBaseBMStd base;
  base.MergeBMList(dest, src, 0, 0, 0, 0);
  ASSERT_EQ(dest.GetSize(), 1);
  // Only neighbouring equal terms collapse: the last 9.500 does not join the first. The sum is 9.5
  // + 24 + 9.5 = 43.
  EXPECT_EQ(dest[0]->m_strShowFormula, "9.500 + 12.000 x 2 + 9.500");
  EXPECT_EQ(dest[0]->GetResult(), 43.0);

  // Merging the merged list again (site into project) continues the terms.
  CBMDataList project;
  base.MergeBMList(project, dest, 1, 0, 0, 0);
  base.MergeBMList(project, dest, 1, 0, 0, 0);
  ASSERT_EQ(project.GetSize(), 1);
  // At the seam the closing 9.500 of the first pass meets the opening 9.500 of the second, and the
  // two become "9.500 x 2". The quantity doubles to 86.
  EXPECT_EQ(project[0]->m_strShowFormula, "9.500 + 12.000 x 2 + 9.500 x 2 + 12.000 x 2 + 9.500");
  EXPECT_EQ(project[0]->GetResult(), 86.0);

  CBMDataList many;
  CBMDataList longOne;
  double dSum = 0.0;
  // Terms alternate between 2.000 and 1.000 so that none collapse. Joined in full they would take
  // 400 x 5 + 399 x 3 = 3197 characters, well past the limit.
  for (int i = 0; i < 400; ++i)
  {
    CString f;
    f.Format("%d.000", i % 2 ? 1 : 2);
    Add(many, Record(19, "H-300", "m", i % 2 ? 1.0 : 2.0, f));
    dSum += i % 2 ? 1.0 : 2.0;
  }
  base.MergeBMList(longOne, many, 0, 0, 0, 0);
  ASSERT_EQ(longOne.GetSize(), 1);
  const CString& s = longOne[0]->m_strShowFormula;
  // 1000 characters of terms plus the 6 of the closing " + ...".
  EXPECT_LE(s.GetLength(), 1000 + 6);
  EXPECT_EQ(s.Right(6), " + ...");
  EXPECT_EQ(s.Left(17), "2.000 + 1.000 + 2");
  // Cutting the text must not cut the sum: all 400 records count, giving 600.
  EXPECT_EQ(longOne[0]->GetResult(), dSum);
}

TEST(BMMerge, SameItemKeysOfBothModes)
{
  struct Case
  {
    const char* name;
    int nMode;
    // A plain function pointer, so the setup below can recognise a case by comparing it.
    void (*change)(CBMData& b);
    bool bMerge;
  };
  // The order of the rows matters: the setup picks out rows 6, 7 and 8 by index to give the first
  // record a merge level. A new row belongs after them, or those indices must move.
  const Case cases[] = {
      {"equal records merge in mode 0", 0, [](CBMData&) {}, true},
      {"equal records merge in mode 1", 1, [](CBMData&) {}, true},
      {"floor area never merges with hard-rock volume", 1,
       [](CBMData& b)
       {
         // Unit and unit code change together, and both are part of the key in either mode.
         b.m_strUnit = "㎥";
         b.m_nUnitCode = 2;
       },
       false},
      {"part name tells apart in mode 0", 0, [](CBMData& b) { b.m_strPartName = "W2:"; }, false},
      {"part name is ignored in mode 1", 1, [](CBMData& b) { b.m_strPartName = "W2:"; }, true},
      {"merge level 0 compares line 3", 1, [](CBMData& b) { b.m_strSize[2] = "2단"; }, false},
      {"merge level 2 adds levels up", 1,
       [](CBMData& b)
       {
         b.m_strSize[2] = "2단";
         b.m_nLevelMerge = 2;
       },
       true},
      {"merge level 2 still compares line 2", 1,
       [](CBMData& b)
       {
         b.m_strSize[1] = "other";
         b.m_nLevelMerge = 2;
       },
       false},
      {"merge level 5 compares all four", 1,
       [](CBMData& b)
       {
         b.m_strSize[3] = "other";
         // A level of 5 lies outside 1 to 3, so the key falls back to all four size lines and the
         // changed fourth line keeps the records apart.
         b.m_nLevelMerge = 5;
       },
       false},
      {"small class tells apart", 0, [](CBMData& b) { b.m_nIdxSmallClass = 2; }, false},
      {"middle class text tells apart", 1, [](CBMData& b) { b.m_strMidClass = "zone"; }, false},
      {"code tells apart", 1, [](CBMData& b) { b.m_nCode = 34; }, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CBMDataList src;
    auto a = Record(33, "3-5m", "㎡", 1.0, "1");
    a->m_nIdxMidClass = 3;
    a->m_nUnitCode = 1;
    a->m_strSize[1] = "line 2";
    a->m_strSize[2] = "1단";
    a->m_strSize[3] = "line 4";
    a->m_strPartName = "W1:";
    // The merge level is itself part of the mode-1 key. Were it set in the copy alone, the records
    // would differ by level and the size line rule would not be tested.
    const bool bLevel = c.change == cases[6].change || c.change == cases[7].change;
    a->m_nLevelMerge = bLevel ? 2 : (c.change == cases[8].change ? 5 : 0);
    // Copied after the first record is complete, so the two differ by the case's change and
    // nothing else.
    auto b = std::make_unique<CBMData>(*a);
    c.change(*b);
    Add(src, std::move(a));
    Add(src, std::move(b));
    CBMDataList dest;
    CQnBaseBMStd base;
    base.MergeBMList(dest, src, c.nMode, 0, 0, 0);
    EXPECT_EQ(dest.GetSize(), c.bMerge ? 1 : 2);
    // Two quantities of 1 give 2 when merged; otherwise the first record stays at 1.
    EXPECT_EQ(dest[0]->GetResult(), c.bMerge ? 2.0 : 1.0);
  }
}

TEST(BMStrings, AHeadingAloneForAnEmptyList)
{
  CBMDataList empty;
  CBMStringList lines;
  CQnBaseBMStd base;
  base.MakeBMString(lines, empty, 1, 1);
  ASSERT_EQ(lines.GetSize(), 1);
  EXPECT_EQ(lines[0]->m_nKind, CBMString::Kind::Heading);
}

TEST(BMStrings, ItemsOrderedByCodeWithSubtotalsOfTheirLevelTotal)
{
  CBMDataList src;
  auto add = [&](int code, int level, int small, int item, const char* unit, double q)
  {
    // The formula "q" could not be evaluated; the lines must take the quantity as it was set.
    auto p = Record(code, "s", unit, q, "q");
    p->m_nLevelTotal = level;
    p->m_nIdxSmallClass = small;
    p->m_nIdxItem = item;
    Add(src, std::move(p));
  };
  // Added out of code order on purpose. The lines must come out as 33, 34, 105, while records of
  // one code keep the order in which they were added.
  add(105, 4, 0, 0, "㎥", 10.0);
  add(33, 2, 2, 0, "본", 1.0);
  add(33, 2, 0, 0, "본", 2.0);
  add(33, 2, 2, 0, "본", 3.0);
  add(34, 0, 0, 0, "개소", 4.0);
  add(34, 0, 0, 0, "개소", 5.0);
  add(105, 4, 0, 1, "㎥", 20.0);
  add(105, 4, 0, 0, "㎥", 30.0);
  CBMStringList lines;
  CQnBaseBMStd base;
  base.MakeBMString(lines, src, 1, 1);
  using K = CBMString::Kind;
  struct Line
  {
    K kind;
    int code;
    double q;
    const char* sizeText;
  };
  // Code 33 at level 2 is grouped by small class: 1 + 3 = 4 for class 2. Code 105 at level 4 is
  // grouped by item index: 10 + 30 = 40 for item 0, then 20 for item 1, which gets its subtotal
  // although it has a single line, and then the total 60.
  const Line expected[] =
      {
          {K::Heading, -1, 0.0, ""},         {K::Item, 33, 1.0, "s"},
          {K::Item, 33, 2.0, "s"},           {K::Item, 33, 3.0, "s"},
          {K::Subtotal, 33, 4.0, "소 계"}, // small class 2 has two lines; class 0 only one
          {K::Item, 34, 4.0, "s"},           {K::Item, 34, 5.0, "s"}, // level total 0: none
          {K::Item, 105, 10.0, "s"},         {K::Item, 105, 20.0, "s"},
          {K::Item, 105, 30.0, "s"},         {K::Subtotal, 105, 40.0, "소 계"},
          {K::Subtotal, 105, 20.0, "소 계"}, {K::Total, 105, 60.0, "합 계"},
      };
  // Stops the test on a wrong count, since the loop below indexes the expected table by line
  // number.
  ASSERT_EQ(lines.GetSize(), static_cast<INT_PTR>(std::size(expected)));
  for (INT_PTR i = 0; i < lines.GetSize(); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i]->m_nKind, expected[i].kind);
    EXPECT_EQ(lines[i]->m_nCode, expected[i].code);
    EXPECT_EQ(lines[i]->m_dResult, expected[i].q);
    EXPECT_EQ(lines[i]->m_strSize[0], expected[i].sizeText);
  }
}

TEST(BMSummary, ColumnsPerCallRowsByItemAndABlankRowForEmptyLists)
{
  CBMDataList site1;
  Add(site1, Record(33, "3-5m", "본", 2.0, "2"));
  Add(site1, Record(19, "H-300", "m", 9.5, "9.500"));
  CBMDataList site2;
  Add(site2, Record(34, "H-300", "개소", 1.0, "1"));
  Add(site2, Record(33, "3-5m", "본", 3.0, "3"));
  CBMDataList empty;
  CBMSumStringList table;
  CQnBaseBMStd base;
  // The fourth argument is 1 on the call that starts the table and 0 on those that add a column.
  // The empty list in the middle must still take up a column, or the second site's figures would
  // move left.
  base.MakeBMSumString(table, site1, 1, 1, 0, 0);
  base.MakeBMSumString(table, empty, 1, 0, 0, 0);
  base.MakeBMSumString(table, site2, 1, 0, 0, 0);
  ASSERT_EQ(table.GetSize(), 3);
  struct Row
  {
    const char* sizeText;
    double q[3];
  };
  // Rows follow the codes 19, 33 and 34. The two H-300 rows stay apart because code and unit
  // differ, and a row first seen in the last column has zeros in the earlier ones.
  const Row expected[] = {{"H-300", {9.5, 0, 0}}, {"3-5m", {2, 0, 3}}, {"H-300", {0, 0, 1}}};
  for (INT_PTR i = 0; i < 3; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(table[i]->m_strSize, expected[i].sizeText);
    ASSERT_EQ(table[i]->m_dArrQuantity.GetSize(), 3);
    for (int c = 0; c < 3; ++c)
      EXPECT_EQ(table[i]->m_dArrQuantity[c], expected[i].q[c]);
  }

  // The start flag empties the table; empty lists give one blank row with a column each.
  base.MakeBMSumString(table, empty, 1, 1, 0, 0);
  base.MakeBMSumString(table, empty, 1, 0, 0, 0);
  ASSERT_EQ(table.GetSize(), 1);
  EXPECT_TRUE(table[0]->IsBlank());
  EXPECT_TRUE(table[0]->m_strBigClass.IsEmpty() && table[0]->m_strMidClass.IsEmpty() &&
              table[0]->m_strSize.IsEmpty());
  EXPECT_EQ(table[0]->m_dArrQuantity.GetSize(), 2);
  // A later column with items replaces the blank row.
  base.MakeBMSumString(table, site2, 1, 0, 0, 0);
  ASSERT_EQ(table.GetSize(), 2);
  EXPECT_FALSE(table[0]->IsBlank());
  EXPECT_EQ(table[0]->m_strSize, "3-5m");
  // The third column keeps its place although the first two held nothing but the blank row.
  EXPECT_EQ(table[0]->m_dArrQuantity[2], 3.0);
}

TEST(BMSummary, SizeTextOfTheMergeLevel)
{
  CBMDataList src;
  auto p = Record(32, "H-300x300x10x15", "본", 1.0, "1");
  p->m_strSize[2] = "3단";
  // Level 2 keeps the third line "3단" out of the size text; the second record has no level set and
  // shows all its lines. It comes first in the table because 19 sorts before 32.
  p->m_nLevelMerge = 2;
  Add(src, std::move(p));
  auto q = Record(19, "H-300", "m", 1.0, "1");
  q->m_strSize[1] = "two";
  q->m_strSize[2] = "three";
  Add(src, std::move(q));
  CBMSumStringList table;
  CQnBaseBMStd base;
  base.MakeBMSumString(table, src, 1, 1, 0, 0);
  ASSERT_EQ(table.GetSize(), 2);
  EXPECT_EQ(table[0]->m_strSize, "H-300 two three");
  EXPECT_EQ(table[1]->m_strSize, "H-300x300x10x15");
}

TEST(BMData, StreamRoundTripKeepsEveryField)
{
  CBMData a;
  a.m_nLevelTotal = 2;
  a.m_nIdxHead = 1;
  a.m_nLevelMerge = 5;
  a.m_nCode = 65;
  a.m_nIdxMidClass = 3;
  a.m_strMidClass = "구간1";
  a.m_nIdxSmallClass = 4;
  a.m_nKindMember = 16;
  a.m_nIdxItem = 2;
  a.m_strBigClass = "인발강재";
  for (int i = 0; i < 4; ++i)
    a.m_strSize[i].Format("규격%d", i);
  a.m_nUnitCode = 2;
  a.m_strUnit = "TON";
  a.m_strPartName = "W1:";
  a.m_strPartName2 = "p2";
  a.m_strCalcFormula = "1 x 2";
  a.m_strShowFormula = "1 x 2";
  a.m_strRemark = "비고";
  a.m_strRemarkEx = "비고2";
  a.m_nFormulaFlag = 1;
  a.m_dMultiplier = 3.0;
  a.m_nResultType = 2;
  a.SetResult(2.5);
  a.m_nShapeNo = 7;
  a.m_nShapeKind = 1;
  a.m_dElevLeftTop = 1.25;
  a.m_dElevLeftBottom = -0.5;
  for (int i = 0; i < 8; ++i)
    a.m_dShapeDim[i] = i + 0.5;
  a.m_nCalcKind = 4;
  a.m_bUser = TRUE;

  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    a.Serialize(ar);
  }
  file.SeekToBegin();
  CBMData b;
  {
    CArchive ar(&file, CArchive::load);
    b.Serialize(ar);
  }
  CMemFile again;
  {
    CArchive ar(&again, CArchive::store);
    b.Serialize(ar);
  }
  // Storing the loaded record again and comparing lengths catches a text that was lost or
  // shortened, beyond the few fields compared below.
  EXPECT_EQ(file.GetLength(), again.GetLength());
  EXPECT_EQ(b.m_strSize[3], "규격3");
  EXPECT_EQ(b.GetResult(), 2.5);
  // The last of the eight dimensions: a wrong count or order in reading would most likely show
  // here.
  EXPECT_EQ(b.m_dShapeDim[7], 7.5);
  EXPECT_EQ(b.m_nCalcKind, 4);
  EXPECT_TRUE(b.m_bUser);

  // A version-0 stream (no user's mark after the calculation kind) reads as a computed record.
  std::vector<BYTE> bytes = file.GetBytes();
  ASSERT_GT(bytes.size(), 8u);
  // Takes off the four bytes of the user's mark at the end; the next line sets the version at the
  // front to 0.
  bytes.resize(bytes.size() - 4);
  bytes[0] = 0;
  CMemFile v0(bytes);
  v0.SeekToBegin();
  CBMData c;
  // Set beforehand so that loading has to clear the mark; a load that merely skipped the field
  // would leave it TRUE.
  c.m_bUser = TRUE;
  {
    CArchive ar(&v0, CArchive::load);
    c.Serialize(ar);
  }
  EXPECT_FALSE(c.m_bUser);
  EXPECT_EQ(c.m_nCalcKind, 4);
  EXPECT_EQ(c.m_dShapeDim[7], 7.5);
}

TEST(BMData, NewerStreamVersionIsRefused)
{
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    // The stream holds a version number and nothing else, so the refusal must come from the
    // version itself.
    ar << 2;
  }
  file.SeekToBegin();
  CBMData b;
  // Still 12 after the exception, which shows that the version is checked before this field is
  // touched.
  b.m_nCode = 12;
  CArchive ar(&file, CArchive::load);
  EXPECT_THROW(b.Serialize(ar), CArchiveException);
  EXPECT_EQ(b.m_nCode, 12);
}

} // namespace
