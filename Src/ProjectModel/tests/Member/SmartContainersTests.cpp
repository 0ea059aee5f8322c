// The keyed-member routines over a map of geological columns: typed access, copies under new keys
// with twins, owner re-linking, repeated keys on load, the typed iteration and the always-empty
// collections.
#include "Member/SmartContainers.h"

#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarStratum.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace {

// The copy has to be an object of its own: it stands under a fresh key, carries the value 4.0, and
// is tied to its source by the twin link until one of the two is destroyed.
TEST(SmartContainers, CopyGivesNewKeysAndTwins)
{
  CMapStringToPtr src;
  auto pCol = std::make_unique<CKsarGeologicColSec>();
  pCol->m_dX = 4.0;
  // The key is read in its own statement because the next call moves pCol away; reading it among
  // that call's arguments could go through an emptied pointer.
  const CString strKey = pCol->GetKey();
  CKsarGeologicColSec* pSrc = SetSmartData(src, strKey, std::move(pCol));
  EXPECT_EQ(pSrc->GetMapParent(), &src);
  EXPECT_EQ(GetSmartData<CKsarGeologicColSec>(src, strKey), pSrc);
  EXPECT_EQ(GetSmartData<CKsarGeologicColSec>(src, "absent"), nullptr);

  CMapStringToPtr dst;
  CopySmartMap<CKsarGeologicColSec>(dst, src);
  ASSERT_EQ(dst.GetCount(), 1);
  // The copy's key cannot be known beforehand, so the entry is reached by position. The count of 1
  // asserted above guarantees that p is not null.
  const CMapStringToPtr::CPair* p = dst.PGetFirstAssoc();
  auto* pCopy = GetSmartData<CKsarGeologicColSec>(dst, p->key);
  ASSERT_NE(pCopy, nullptr);
  EXPECT_NE(p->key, strKey);
  EXPECT_EQ(p->key, pCopy->GetKey()) << "stored under the copy's own key";
  EXPECT_EQ(pCopy->m_dX, 4.0);
  EXPECT_EQ(pCopy->m_pTwin, pSrc);
  SetMapParentAll(dst);
  EXPECT_EQ(pCopy->GetMapParent(), &dst);
  // The copy goes first because pSrc must still be alive for its twin link to be read; deleting
  // src first would leave pSrc dangling.
  DeleteSmartMap(dst);
  EXPECT_EQ(pSrc->m_pTwin, nullptr) << "deleting the copy clears the twin link";
  DeleteSmartMap(src);
}

TEST(SmartContainers, RepeatedKeyKeepsTheLaterObject)
{
  CKsarGeologicColSec first;
  first.m_dX = 1.0;
  CKsarGeologicColSec second;
  second.m_dX = 2.0;
  const Bytes one = StoreBytes([&](CArchive& ar) { first.Serialize(ar); });
  const Bytes two = StoreBytes([&](CArchive& ar) { second.Serialize(ar); });
  // A short string is stored as one length byte followed by its characters, so {1, 'K'} reads back
  // as "K".
  const Bytes key = MakeBytes({1, 'K'});
  // The stream reads: count 2, "K", the record with 1.0, "K", the record with 2.0. The count tells
  // of records, not of distinct keys, so two records end as one entry holding 2.0.
  const Bytes stream = Concat(Concat(Concat(Concat(Int32Bytes(2), key), one), key), two);
  CMapStringToPtr map;
  LoadBytes(stream, [&](CArchive& ar) { SerializeSmartMap<CKsarGeologicColSec>(ar, map); });
  ASSERT_EQ(map.GetCount(), 1);
  EXPECT_EQ(GetSmartData<CKsarGeologicColSec>(map, "K")->m_dX, 2.0);
  DeleteSmartMap(map);
}

TEST(SmartContainers, SmartItemsYieldsTheMembersOfTheClassInMapOrder)
{
  // A column, a stratum, a null value and a second column: each range yields the members of its
  // class in map order, skips the null, and yields the members themselves, not copies.
  CMapStringToPtr map;
  auto add = [&map](auto pData)
  {
    const CString strKey = pData->GetKey();
    return SetSmartData(map, strKey, std::move(pData));
  };
  CKsarGeologicColSec* pFirst = add(std::make_unique<CKsarGeologicColSec>());
  CKsarStratum* pStratum = add(std::make_unique<CKsarStratum>());
  map.SetAt("null", nullptr);
  CKsarGeologicColSec* pSecond = add(std::make_unique<CKsarGeologicColSec>());
  const CMapStringToPtr empty;

  auto collect = [](auto range)
  {
    std::vector<const void*> seen;
    for (auto& data : range)
      seen.push_back(&data);
    return seen;
  };
  struct Case
  {
    const char* name;
    std::vector<const void*> seen, expected;
  };
  // Addresses are compared as plain void pointers, so both sides must point at the same subobject.
  // The casts to the base class match what a range over CKsarSmartData yields.
  const Case cases[] = {
      {"every member, the null skipped",
       collect(SmartItems<CKsarSmartData>(map)),
       {static_cast<CKsarSmartData*>(pFirst), static_cast<CKsarSmartData*>(pStratum),
        static_cast<CKsarSmartData*>(pSecond)}},
      {"const members of one class", collect(SmartItems<const CKsarGeologicColSec>(map)), {pFirst, pSecond}},
      {"the one member of the other class", collect(SmartItems<CKsarStratum>(map)), {pStratum}},
      {"an empty map", collect(SmartItems<CKsarSmartData>(empty)), {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.seen, c.expected);
  }
  for (CKsarGeologicColSec& col : SmartItems<CKsarGeologicColSec>(map))
    col.m_dX += 10.0;
  EXPECT_EQ(pFirst->m_dX, pSecond->m_dX);
  // Both columns start from the same default, so a fresh column plus 10.0 shows that the loop
  // wrote into the members held by the map.
  EXPECT_EQ(pFirst->m_dX, CKsarGeologicColSec().m_dX + 10.0);
  // The null entry is taken out first, so the clean-up does not depend on how DeleteSmartMap
  // treats a null value.
  map.RemoveKey("null");
  DeleteSmartMap(map);
}

} // namespace
