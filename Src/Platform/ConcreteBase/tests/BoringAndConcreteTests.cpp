// Boring logs and the concrete base data: copies, streams and damaged records.
#include "BasicConcInfo.h"
#include "BoringData.h"

#include "Exceptions.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

// Stores boring logs and concrete data to bytes, loads them into fresh objects and compares the
// fields. Damaged or older input is made from those same good bytes, by cutting the tail or
// changing the first byte. A refused load must leave the target as it was, so an object loaded
// well is used again as the target of the bad load.
TEST(BoringData, CopyAndStreamRoundTrip)
{
  CBoringDataEx log;
  log.m_strName = "BH-1";
  log.m_dELTop = 12.5;
  auto* pLayer = new CBoringData;
  pLayer->m_nNValue = 30;
  pLayer->m_dDepth = 4.0;
  pLayer->m_dSoilValue[4] = 1.5;
  log.m_arrBoring.Add(pLayer);

  CBoringDataEx copy(log);
  ASSERT_EQ(copy.GetBoringSize(), 1);
  EXPECT_NE(copy.GetBoringByIndex(0), pLayer) << "a deep copy";
  EXPECT_EQ(copy.GetBoringByIndex(0)->m_dSoilValue[4], 1.5);
  EXPECT_EQ(copy.GetBoringByIndex(1), nullptr);
  EXPECT_EQ(copy.GetBoringByIndex(-1), nullptr);

  const Bytes stored = StoreBytes([&](CArchive& ar) { log.Serialize(ar); });
  CBoringDataEx loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_strName, "BH-1");
  EXPECT_EQ(loaded.GetBoringByIndex(0)->m_nNValue, 30);
  // Storing the loaded log again must give the same bytes, which also covers stored fields that
  // are not compared one by one.
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored);

  // Every truncation throws and leaves the target as it was.
  ExpectTruncationsRejected<CBoringDataEx>(
      stored, [&](CBoringDataEx& target) { LoadInto(target, stored); }, TruncationCuts::Every);
}

TEST(BasicConcInfo, RebarTableAndStream)
{
  CBasicConcInfo info(1);
  ASSERT_EQ(info.GetRebarSize(), 12);
  EXPECT_EQ(info.GetRebarRow(0).m_strName, "D10");
  EXPECT_EQ(info.GetRebarRow(11).m_strName, "D51");
  // The area is looked up by diameter: 22.2 has a row, while 20.0 matches none and gives 0, not
  // the area of a neighbouring bar.
  EXPECT_EQ(info.GetAreaRebar(22.2), 387.1);
  EXPECT_EQ(info.GetAreaRebar(20.0), 0.0);
  EXPECT_EQ(CBasicConcInfo(0).GetRebarSize(), 0);

  info.m_dFck = 27.0;
  const Bytes stored = StoreBytes([&](CArchive& ar) { info.Serialize(ar); });
  // Built with 0 the table starts empty, so the 12 rows seen after loading must have come from the
  // stream.
  CBasicConcInfo loaded(0);
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_dFck, 27.0);
  EXPECT_EQ(loaded.GetRebarSize(), 12);

  Bytes newer = stored;
  // The version word comes first with its low byte in front, so this turns the record into version
  // 2.
  newer[0] = 2;
  EXPECT_THROW(LoadBytes(newer, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
  const Bytes cut(stored.begin(), stored.end() - 3);
  EXPECT_THROW(LoadBytes(cut, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
  EXPECT_EQ(loaded.m_dFck, 27.0);
}

TEST(BasicConcInfo, UnitWeightsStoredFromVersionOneAndDefaultedBeforeIt)
{
  CBasicConcInfo info(1);
  EXPECT_EQ(info.m_dUnitWeight[0], 7850.0); // steel
  EXPECT_EQ(info.m_dUnitWeight[2], 2500.0); // reinforced concrete
  EXPECT_EQ(info.m_dUnitWeight[8], 1900.0); // gravel
  info.m_dUnitWeight[2] = 2450.0;
  info.m_dUnitWeight[8] = 1800.5;
  const Bytes stored = StoreBytes([&](CArchive& ar) { info.Serialize(ar); });
  CBasicConcInfo loaded(0);
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_dUnitWeight, info.m_dUnitWeight);

  // A version 0 record ends after the bar rows: its weights are the defaults.
  Bytes v0(stored.begin(), stored.end() - 8 * CBasicConcInfo::kUnitWeightCount);
  // With the weights, 8 bytes each, gone from the tail, a low version byte of 0 completes the
  // older form.
  v0[0] = 0;
  CBasicConcInfo old(1);
  // Filled with 1.0 first, so the defaults seen afterwards must have been set by the load and not
  // left by the constructor.
  old.m_dUnitWeight.fill(1.0);
  LoadBytes(v0, [&](CArchive& ar) { old.Serialize(ar); });
  EXPECT_EQ(old.m_dUnitWeight, CBasicConcInfo::kDefaultUnitWeights);
  EXPECT_EQ(old.GetRebarSize(), 12);

  // A version 1 record cut inside the weights is refused and keeps the object as it was.
  const Bytes cut(stored.begin(), stored.end() - 4);
  // Four bytes are half of the last weight, so the load fails after the bar rows and the other
  // weights were there to read.
  EXPECT_THROW(LoadBytes(cut, [&](CArchive& ar) { old.Serialize(ar); }), CArchiveException);
  EXPECT_EQ(old.m_dUnitWeight, CBasicConcInfo::kDefaultUnitWeights);
}

} // namespace
