// Boring logs and the concrete base data: copies, streams and damaged records.
#include "BasicConcInfo.h"
#include "BoringData.h"

#include "Exceptions.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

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
  EXPECT_EQ(info.GetAreaRebar(22.2), 387.1);
  EXPECT_EQ(info.GetAreaRebar(20.0), 0.0);
  EXPECT_EQ(CBasicConcInfo(0).GetRebarSize(), 0);

  info.m_dFck = 27.0;
  const Bytes stored = StoreBytes([&](CArchive& ar) { info.Serialize(ar); });
  CBasicConcInfo loaded(0);
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_dFck, 27.0);
  EXPECT_EQ(loaded.GetRebarSize(), 12);

  Bytes newer = stored;
  newer[0] = 1;
  EXPECT_THROW(LoadBytes(newer, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
  const Bytes cut(stored.begin(), stored.end() - 3);
  EXPECT_THROW(LoadBytes(cut, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
  EXPECT_EQ(loaded.m_dFck, 27.0);
}

} // namespace
