// The keyed-member routines over a map of geological columns: typed access, copies under new keys
// with twins, owner re-linking, repeated keys on load and the always-empty collections.
#include "Member/SmartContainers.h"

#include "Ground/KsarGeologicColSec.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

TEST(SmartContainers, CopyGivesNewKeysAndTwins)
{
  CMapStringToPtr src;
  auto pCol = std::make_unique<CKsarGeologicColSec>();
  pCol->m_dX = 4.0;
  const CString strKey = pCol->GetKey();
  CKsarGeologicColSec* pSrc = SetSmartData(src, strKey, std::move(pCol));
  EXPECT_EQ(pSrc->GetMapParent(), &src);
  EXPECT_EQ(GetSmartData<CKsarGeologicColSec>(src, strKey), pSrc);
  EXPECT_EQ(GetSmartData<CKsarGeologicColSec>(src, "absent"), nullptr);

  CMapStringToPtr dst;
  CopySmartMap<CKsarGeologicColSec>(dst, src);
  ASSERT_EQ(dst.GetCount(), 1);
  const CMapStringToPtr::CPair* p = dst.PGetFirstAssoc();
  auto* pCopy = GetSmartData<CKsarGeologicColSec>(dst, p->key);
  ASSERT_NE(pCopy, nullptr);
  EXPECT_NE(p->key, strKey);
  EXPECT_EQ(p->key, pCopy->GetKey()) << "stored under the copy's own key";
  EXPECT_EQ(pCopy->m_dX, 4.0);
  EXPECT_EQ(pCopy->m_pTwin, pSrc);
  SetMapParentAll(dst);
  EXPECT_EQ(pCopy->GetMapParent(), &dst);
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
  const Bytes key = MakeBytes({1, 'K'});
  const Bytes stream = Concat(Concat(Concat(Concat(Int32Bytes(2), key), one), key), two);
  CMapStringToPtr map;
  LoadBytes(stream, [&](CArchive& ar) { SerializeSmartMap<CKsarGeologicColSec>(ar, map); });
  ASSERT_EQ(map.GetCount(), 1);
  EXPECT_EQ(GetSmartData<CKsarGeologicColSec>(map, "K")->m_dX, 2.0);
  DeleteSmartMap(map);
}

} // namespace
