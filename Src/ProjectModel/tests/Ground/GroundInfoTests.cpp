// The site's ground records: defaults, the record list of a section, copies and streams.
#include "Ground/KsarGroundInfo.h"

#include "ArchiveBytes.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

TEST(GroundInfo, LayerDefaults)
{
  CKsarGroundInfo layer;
  EXPECT_EQ(layer.m_dN, 10.0);
  EXPECT_EQ(layer.m_dDepth, 5.0);
  EXPECT_EQ(layer.m_dPhi, 27.0);
  EXPECT_EQ(layer.m_dGammaT, 2.0);
  EXPECT_EQ(layer.m_dSoilConst4, 1.1);
}

// Index -1 appends and index 0 inserts at the front, so the order becomes pFront, pA, pB, pC. An
// index past the end removes nothing.
TEST(GroundInfo, SectionRecordList)
{
  CKsarGroundInfoEx section;
  EXPECT_EQ(section.m_sName, "BH-1");
  CKsarGroundInfo* pA = section.AddGroundInfo(-1);
  CKsarGroundInfo* pB = section.AddGroundInfo(-1);
  CKsarGroundInfo* pC = section.AddGroundInfo(-1);
  CKsarGroundInfo* pFront = section.AddGroundInfo(0);
  ASSERT_EQ(section.GetGroundInfoSize(), 4);
  EXPECT_EQ(section.GetGroundInfo(0), pFront);
  section.RemoveGroundInfo(9);
  EXPECT_EQ(section.GetGroundInfoSize(), 4);
  // The pointers stay valid after the insertion at the front. The longest line, 5 points, is in a
  // middle record, so the maximum cannot come from looking at the first or last record alone.
  for (auto [p, n] : {std::pair{pA, 2}, {pB, 5}, {pC, 3}})
    for (int i = 0; i < n; ++i)
      p->m_ptArrLine.Add(CDPoint(i, i));
  EXPECT_EQ(section.GetMaxGroundInfoLine(), 5);

  CKsarGroundInfoEx one;
  one.AddGroundInfo(-1)->m_sName = "토층1";
  // Assignment replaces the four records with the single one instead of adding to them.
  section = one;
  ASSERT_EQ(section.GetGroundInfoSize(), 1);
  EXPECT_EQ(section.GetGroundInfo(0)->m_sName, "토층1");
  // A negative count leaves the list as it is; it does not clear it.
  section.MakeGroundInfo(-1);
  EXPECT_EQ(section.GetGroundInfoSize(), 1);
}

// A point in the section's ground line and one in the layer's line put nested lists into the
// stream.
TEST(GroundInfo, StreamRoundTripAndTruncation)
{
  CKsarGroundInfoEx section;
  section.m_ptArrGround.Add(CDPoint(0, 10000));
  CKsarGroundInfo* p = section.AddGroundInfo(-1);
  p->m_dKs = 3.5;
  p->m_ptArrLine.Add(CDPoint(1, 2));
  const Bytes stored = StoreBytes([&](CArchive& ar) { section.Serialize(ar); });
  CKsarGroundInfoEx loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetGroundInfo(0)->m_dKs, 3.5);
  // Comparing bytes also covers the stored fields that have no check of their own.
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored);
  ExpectTruncationsRejected<CKsarGroundInfoEx>(
      stored, [&](CKsarGroundInfoEx& target) { LoadInto(target, stored); }, TruncationCuts::Every);
}

} // namespace
