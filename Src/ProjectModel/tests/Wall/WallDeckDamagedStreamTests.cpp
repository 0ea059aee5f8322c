// Damaged and older records of walls and decks: a record cut short at any byte throws and leaves
// the target as it was; a version-0 wall lacks its later lists and rebuilds its basic points.
#include "Wall/KsarRetainingWall.h"

#include "Deck/KsarLinning.h"
#include "Fixture/TinyProject.h"
#include "Fixture/WallDeckFixture.h"
#include "Site/KsarObj.h"
#include "Wall/KsarSoilInformatinAtRet.h"

#include "StreamBytes.h"
#include "Exceptions.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

TEST(WallDeckDamagedStream, TruncatedRecordsLeaveTheTargetAsItWas)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  {
    SCOPED_TRACE("wall");
    ExpectTruncationsRejected<CKsarRetainingWall>(
        Stored(*AddSampleWall(site)), [](CKsarRetainingWall& target) { target.SetWallName("target"); },
        TruncationCuts::Every);
  }
  {
    SCOPED_TRACE("deck");
    ExpectTruncationsRejected<CKsarLinning>(
        Stored(*AddSampleDeck(site)),
        [](CKsarLinning& target)
        {
          target.SetLinningName("target");
          target.AddLinningBoard();
        },
        TruncationCuts::Every);
  }
}

TEST(WallDeckDamagedStream, VersionZeroWallRebuildsItsBasicPoints)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall& wall = *AddSampleWall(site);
  const Bytes stored = Stored(wall);
  // The lists version 0 lacks close the record: excavation points (1), basic points (2 + 2),
  // reserved points (0) and the soil records.
  const std::size_t nTail = (4 + 24) + 2 * (4 + 48) + 4 + 4 + Stored(*wall.GetSoilInformatinAtRet(0)).size();
  Bytes old(stored.begin(), stored.end() - static_cast<std::ptrdiff_t>(nTail));
  SetStoredVersion(old, wall, 0);

  CKsarRetainingWall loaded;
  LoadBytes(old, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetArrExcavePoint().GetSize(), 0);
  EXPECT_EQ(loaded.GetArrBasicPosUpper().GetSize(), 0);
  EXPECT_EQ(loaded.GetSoilInformatinAtRetSize(), 0);
  EXPECT_EQ(loaded.GetArrGroundPoint().GetSize(), 1);
  EXPECT_EQ(loaded.GetBitSize(), 2);
  loaded.SetTempObj(&site);
  loaded.SetBasicPosAfterSerialize();
  ASSERT_EQ(loaded.GetArrBasicPosUpper().GetSize(), 2);
  EXPECT_EQ(loaded.GetArrBasicPosUpper()[1].x, site.m_arrIPUpper[1].x);
  EXPECT_EQ(loaded.GetArrBasicPosLower()[0].z, site.m_arrIPLower[0].z);
}

} // namespace
