// A site holding walls and decks: stored, reloaded and copied, with every wall and deck member
// relinked to its site, owner map and key.
#include "Site/KsarObj.h"

#include "Deck/KsarLinning.h"
#include "Fixture/TinyProject.h"
#include "Fixture/WallDeckFixture.h"
#include "Wall/KsarRetainingWall.h"

#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

// Every map a wall or a deck of the site owns, with the wall or deck it belongs to.
std::vector<const CMapStringToPtr*> MemberMaps(const CKsarObj& site)
{
  std::vector<const CMapStringToPtr*> maps;
  for (const CMapStringToPtr::CPair* p = site.m_mapRetainingWall.PGetFirstAssoc(); p;
       p = site.m_mapRetainingWall.PGetNextAssoc(p))
  {
    // The key comes from the map being walked, so the lookup is expected to find the wall and its
    // result is used without a null test.
    const CKsarRetainingWall* pWall = site.GetRetainingWall(p->key);
    maps.push_back(&pWall->GetMapBit());
    maps.push_back(&pWall->GetMapSidePile());
  }
  for (const CMapStringToPtr::CPair* p = site.m_mapLinning.PGetFirstAssoc(); p;
       p = site.m_mapLinning.PGetNextAssoc(p))
  {
    const CKsarLinning* pDeck = site.GetLining(p->key);
    // One entry per member map of a deck. The expected total in ExpectRelinked counts one member
    // for each of these nine, so a map added here changes that number too.
    for (const CMapStringToPtr* pMap :
         {&pDeck->GetMapLinningBoard(), &pDeck->GetMapBearing(), &pDeck->GetMapMainGirder(),
          &pDeck->GetMapGirderBracing(), &pDeck->GetMapGirderStiffner(), &pDeck->GetMapUserDefLinning(),
          &pDeck->GetMapMidPile(), &pDeck->GetMapPeaceBracketBearing(), &pDeck->GetMapPeaceBracketMidPile()})
      maps.push_back(pMap);
  }
  return maps;
}

// Every wall and deck and every member of theirs knows this site, its owner map and its key there.
void ExpectRelinked(const CKsarObj& site)
{
  for (const CMapStringToPtr* pMap : {&site.m_mapRetainingWall, &site.m_mapLinning})
    for (const CMapStringToPtr::CPair* p = pMap->PGetFirstAssoc(); p; p = pMap->PGetNextAssoc(p))
    {
      const auto* pData = static_cast<const CKsarSmartData*>(p->value);
      EXPECT_EQ(pData->GetTempObj(), &site);
      EXPECT_EQ(pData->GetMapParent(), pMap);
      // At the top level the object's own key is compared with the map key; the members below are
      // compared through GetMapParentKey instead.
      EXPECT_EQ(pData->GetKey(), p->key);
    }
  int nMembers = 0;
  for (const CMapStringToPtr* pMap : MemberMaps(site))
    for (const CMapStringToPtr::CPair* p = pMap->PGetFirstAssoc(); p; p = pMap->PGetNextAssoc(p))
    {
      const auto* pData = static_cast<const CKsarSmartData*>(p->value);
      EXPECT_EQ(pData->GetTempObj(), &site);
      EXPECT_EQ(pData->GetMapParent(), pMap);
      EXPECT_EQ(pData->GetMapParentKey(), p->key);
      ++nMembers;
    }
  // The total keeps the loops above from passing on empty maps: a member lost by a reload or a
  // copy would otherwise just not be visited. The wall gives 2 + 2 and the nine deck maps give 1
  // each, 13 in all.
  EXPECT_EQ(nMembers, 4 + 9) << "two segments, two side piles and one member in each deck map";
}

TEST(SiteWallsDecks, ReloadRelinksEveryMember)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  FillWallsAndDecks(site);
  const Bytes stored = Stored(site);

  // The record is loaded into a site of a separate project, so a member still pointing at the
  // first site or its maps fails the relink check.
  CTinyProject other(1, 1000);
  CKsarObj& loaded = *other.Site(0);
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  // Comparing bytes covers what the record holds. Pointers to the site and owner maps are checked
  // separately by ExpectRelinked.
  EXPECT_EQ(Stored(loaded), stored) << "nothing is lost or changed by a reload";
  ASSERT_EQ(loaded.GetRetainingWallSize(), 1);
  ASSERT_EQ(loaded.GetBokgongSize(), 1);
  ExpectRelinked(loaded);
  const CKsarRetainingWall* pWall = loaded.GetRetainingWall(loaded.GetRetainingWallFirstKey());
  EXPECT_EQ(pWall->GetArrBasicPosUpper().GetSize(), 2);
  EXPECT_EQ(pWall->GetDanSize(), 2);
}

TEST(SiteWallsDecks, CopyMakesNewObjectsUnderTheirOwnKeys)
{
  CTinyProject project(2);
  CKsarObj& src = *project.Site(0);
  CKsarObj& dst = *project.Site(1);
  FillWallsAndDecks(src);
  const Bytes before = Stored(src);

  dst = src;
  // The relink check runs after the assignment and both of these calls, so it vouches for the
  // whole sequence and not for the assignment alone.
  dst.SetTempPointer();
  dst.InitSmartData();
  ASSERT_EQ(dst.GetRetainingWallSize(), 1);
  ASSERT_EQ(dst.GetBokgongSize(), 1);
  // Looking up the copy's key in the source must find nothing, which shows that the copy did not
  // keep the source's key.
  EXPECT_EQ(src.GetRetainingWall(dst.GetRetainingWallFirstKey()), nullptr) << "a new key";
  EXPECT_EQ(src.GetLining(dst.GetLiningFirstKey()), nullptr);
  const CKsarRetainingWall* pWall = dst.GetRetainingWall(dst.GetRetainingWallFirstKey());
  // Although its key is new, the copied wall still refers to the wall it came from through
  // m_pTwin.
  EXPECT_EQ(pWall->m_pTwin, src.GetRetainingWall(src.GetRetainingWallFirstKey()));
  ExpectRelinked(dst);
  EXPECT_EQ(Stored(src), before) << "the source stays as it was";
}

} // namespace
