// Tests of the fabrication row: its stream order (not its declaration order), lists of rows, the
// weight rule and the fresh-row helper.
#include "Fabrication/VolumnBM.h"

#include "RecordSamples.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

// Pins the fabrication row at byte level and the list helpers that own such rows. Expected bytes
// are built by hand with StreamBytes and compared with what the row stores, then loaded into a new
// row and stored again. Lists are checked for order, for shrinking and for rows that are separate
// objects, and the last test covers the weight arithmetic and the blanking of rows.
TEST(VolumnBM, StreamOrderAndRoundTrip)
{
  CVolumnBM row;
  FillRow(row, 3);
  // Spelled out in stream order: m_dSize2 comes before m_dSize1, and m_dSize4 stands apart from
  // the other sizes. A store and a load that swapped the same two fields would still round-trip,
  // but would not match these bytes.
  const Bytes expected = StreamBytes()
                             .Int(0)
                             .Str(row.m_strGroup)
                             .Str(row.m_strName)
                             .Str(row.m_strSpec)
                             .Str(row.m_strNote)
                             .Dbl(row.m_dLength)
                             .Int(row.m_nCount)
                             .Dbls({row.m_dUnitWeight, row.m_dWeight, row.m_dWeightAdd, row.m_dRateAdd, row.m_dSize2,
                                    row.m_dSize1, row.m_dSize3})
                             .Int(row.m_nValue1)
                             .Dbl(row.m_dSize4)
                             .Str(row.m_strMark)
                             .Int(row.m_nValue2)
                             .Dbl(row.m_dValue);
  EXPECT_EQ(Stored(row), expected);
  CVolumnBM loaded;
  LoadInto(loaded, expected);
  EXPECT_EQ(Stored(loaded), expected);
  ExpectTruncationsRejected<CVolumnBM>(expected, [](CVolumnBM& r) { FillRow(r, 9); });
}

TEST(VolumnBM, ListsOfRows)
{
  CVolumnBMArray rows;
  FillRows(rows, 4, 1);
  const Bytes stored = StoreBytes([&](CArchive& ar) { SerializeObArray<CVolumnBM>(ar, rows); });
  EXPECT_EQ(stored, Bytes(StreamBytes().List(rows)));
  // A stored empty list deletes every row of the list it is read into.
  CVolumnBMArray empty;
  // The target list still holds its four rows here, so reading the empty list has to remove them.
  LoadBytes(StoreBytes([&](CArchive& ar) { SerializeObArray<CVolumnBM>(ar, empty); }),
            [&](CArchive& ar) { SerializeObArray<CVolumnBM>(ar, rows); });
  EXPECT_EQ(rows.GetSize(), 0);
  // Copies are whole rows of their own.
  CVolumnBMArray source, target;
  FillRows(source, 2, 5);
  // Longer than the source, so the copy must drop three rows as well as fill two.
  FillRows(target, 5, 20);
  CopyObArray<CVolumnBM>(target, source);
  ASSERT_EQ(target.GetSize(), 2);
  // The pointers differ while the contents agree, so neither list deletes the other's rows.
  EXPECT_NE(target[0], source[0]);
  EXPECT_EQ(Stored(*target[1]), Stored(*source[1]));
}

TEST(VolumnBM, WeightsAndFreshRows)
{
  CVolumnBM row;
  row.SetWeights(3.5, 4);
  EXPECT_EQ(row.m_nCount, 4);
  EXPECT_EQ(row.m_dUnitWeight, 3.5);
  EXPECT_EQ(row.m_dWeight, 14.0);
  // 3.5 × 4 = 14, plus a tenth. The product is written out because the exact comparison could fail
  // against the literal 15.4.
  EXPECT_EQ(row.m_dWeightAdd, 14.0 * 1.1);
  EXPECT_EQ(row.m_dRateAdd, 0.1);

  CVolumnBMArray rows;
  FillRows(rows, 3, 1);
  // The list already holds three filled rows; all five must come out blank, not just the two that
  // are added.
  MakeFreshRows(rows, 5);
  ASSERT_EQ(rows.GetSize(), 5);
  const Bytes blank = Stored(*std::make_unique<CVolumnBM>());
  for (INT_PTR i = 0; i < 5; ++i)
    EXPECT_EQ(Stored(*rows[i]), blank) << i;
}
