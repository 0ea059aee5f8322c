// One list of stored items driving store, load and take-over: the stream order with retired parts
// and version tails, a take-over that moves every item of the current list (an older stream's
// missing items come with a fresh object's values, or keep the old ones after CopyStoredFields),
// and load steps that run only while loading, at their place in the stream.
#include "Member/StoredItems.h"

#include "Arrays/NumberArrays.h"

#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace ksar::test;

namespace
{

// A stored class of the usual shape: plain fields, an array of them, a retired part, a version tail.
struct CSample
{
  LONG m_nCount = 1;
  CString m_strName = "기본";
  LONG m_nPair[2] = {3, 4};
  CDoubleArray m_arrValues;
  double m_dTail = 2.5; // version 1
  std::vector<LONG> m_seenAtStep; // what the load step saw of m_nCount, not stored

  template <class Visit, class... Sample>
  static void ForEachStoredItem(LONG nVersion, Visit&& visit, Sample&... s)
  {
    const auto fields = StoredFields(visit, s...);
    fields(&CSample::m_nCount, &CSample::m_strName);
    visit(LoadStepItem{[&] { (s.m_seenAtStep.push_back(s.m_nCount), ...); }});
    fields(&CSample::m_nPair);
    visit(RetiredItem<double>{});
    fields(&CSample::m_arrValues);
    if (nVersion > 0)
      fields(&CSample::m_dTail);
  }
};

CSample Changed()
{
  CSample s;
  s.m_nCount = 7;
  s.m_strName = "벽-2";
  s.m_nPair[0] = -1;
  s.m_nPair[1] = 9;
  s.m_arrValues.Add(0.5);
  s.m_dTail = 6.25;
  return s;
}

Bytes Store(CSample& s, LONG nVersion)
{
  return StoreBytes([&](CArchive& ar) { CSample::ForEachStoredItem(nVersion, StreamStoredItems{ar}, s); });
}

void Load(CSample& s, LONG nVersion, const Bytes& bytes)
{
  LoadBytes(bytes, [&](CArchive& ar) { CSample::ForEachStoredItem(nVersion, StreamStoredItems{ar}, s); });
}

TEST(StoredItems, StoreWritesTheListInStreamOrderWithRetiredPartsAsDefaults)
{
  CSample s = Changed();
  CDoubleArray values;
  values.Add(0.5);
  const Bytes v0 = StreamBytes().Int(7).Str("벽-2").Ints({-1, 9}).Dbl(0.0).Record(values);
  EXPECT_EQ(Store(s, 0), v0);
  EXPECT_EQ(Store(s, 1), Concat(v0, DoubleBytes(6.25)));
  EXPECT_TRUE(s.m_seenAtStep.empty()) << "a load step does not run when storing";
}

TEST(StoredItems, TakeOverMovesEveryItemAndOlderStreamsGiveFreshValues)
{
  CSample source = Changed();
  const Bytes v0 = Store(source, 0);

  struct Case
  {
    const char* name;
    bool bKeepPlainFields; // CopyStoredFields into the loading object first
    double dTail;
  };
  const Case cases[] = {
      {"tail missing from the stream comes with a fresh object's value", false, 2.5},
      {"tail missing from the stream keeps the old value after CopyStoredFields", true, 11.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSample mine;
    mine.m_nCount = 100;
    mine.m_arrValues.Add(1.0);
    mine.m_arrValues.Add(2.0);
    mine.m_dTail = 11.0;
    CSample loaded;
    if (c.bKeepPlainFields)
      CSample::ForEachStoredItem(1, CopyStoredFields{}, loaded, mine);
    Load(loaded, 0, v0);
    CSample::ForEachStoredItem(1, TakeOverStoredItems{}, mine, loaded);
    EXPECT_EQ(mine.m_nCount, 7);
    EXPECT_EQ(mine.m_strName, "벽-2");
    EXPECT_EQ(mine.m_nPair[0], -1);
    EXPECT_EQ(mine.m_nPair[1], 9);
    ASSERT_EQ(mine.m_arrValues.GetSize(), 1);
    EXPECT_EQ(mine.m_arrValues[0], 0.5);
    EXPECT_EQ(mine.m_dTail, c.dTail);
    EXPECT_EQ(loaded.m_nCount, 100) << "what mine held leaves with the loaded object";
  }
}

TEST(StoredItems, LoadStepRunsWhileLoadingAtItsPlace)
{
  CSample source = Changed();
  const Bytes v1 = Store(source, 1);
  CSample loaded;
  Load(loaded, 1, v1);
  EXPECT_EQ(loaded.m_seenAtStep, std::vector<LONG>{7}) << "the step runs once, after the items before it";
  EXPECT_EQ(Store(loaded, 1), v1);
}

TEST(StoredItems, CopyLeavesOwnedRecordsAndMarkersAlone)
{
  CSample src = Changed();
  CSample dst;
  std::unique_ptr<int> pOwned = std::make_unique<int>(5);
  std::unique_ptr<int> pOther;
  CopyStoredFields{}(pOther, pOwned);
  EXPECT_EQ(pOther, nullptr) << "an owned record is not shared by a copy";
  CSample::ForEachStoredItem(1, CopyStoredFields{}, dst, src);
  EXPECT_EQ(Store(dst, 1), Store(src, 1));
}

} // namespace
