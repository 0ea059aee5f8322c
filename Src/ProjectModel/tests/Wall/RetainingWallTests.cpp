// The retaining wall with its segments, side piles and soil records: stored bytes, defaults, copy,
// catalogue records and texts, the site's wall list and the removal through the shell.
#include "Wall/KsarRetainingWall.h"

#include "Fixture/TinyProject.h"
#include "Fixture/WallDeckFixture.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"
#include "Wall/KsarSoilInformatinAtRet.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"

#include "StreamBytes.h"
#include "Exceptions.h"
#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// The order of the list is kept, and a repeated or unknown key stays in, so a test can pass keys
// that name nothing.
CStringArray Keys(std::initializer_list<CString> keys)
{
  CStringArray arr;
  for (const CString& s : keys)
    arr.Add(s);
  return arr;
}

TEST(RetainingWall, GoldenBytesOfTwoSegmentsTwoSidePilesAndASoilRecord)
{
  CTinyProject project(1);
  CKsarRetainingWall& wall = *AddSampleWall(*project.Site(0));
  // The comparison with the golden file catches a changed field order or width that a store and a
  // load would share, and which the round trip below would therefore not show.
  const Bytes stored = Stored(wall);
  const GoldenResult result =
      CompareWithGolden(KSAR_TEST_DATA_DIR, "wall-two-segments.hex", HexLines(stored));
  EXPECT_TRUE(result.bMatches) << result.strMessage;

  CKsarRetainingWall loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(Stored(loaded), stored) << "load then store gives the same bytes";
  EXPECT_EQ(loaded.GetKey(), wall.GetKey());
  ASSERT_EQ(loaded.GetBitSize(), 2);
  ASSERT_EQ(loaded.GetSidePileSize(FALSE), 2);
  ASSERT_EQ(loaded.GetSoilInformatinAtRetSize(), 1);
  EXPECT_EQ(loaded.GetSoilInformatinAtRet(0)->m_strKey, "WATER-1");
  EXPECT_EQ(loaded.GetSoilInformatinAtRet(0)->m_arrOutline.GetSize(), 3);
  // One loop serves segments and side piles, because both maps hold their members as
  // CKsarSmartData pointers.
  for (const CMapStringToPtr* pMap : {&loaded.GetMapBit(), &loaded.GetMapSidePile()})
    for (const CMapStringToPtr::CPair* p = pMap->PGetFirstAssoc(); p; p = pMap->PGetNextAssoc(p))
    {
      const auto* pData = static_cast<const CKsarSmartData*>(p->value);
      // The owner map must be the one inside the loaded wall, not that of the wall that was
      // stored, so the pointer itself is compared.
      EXPECT_EQ(pData->GetMapParent(), pMap) << "the load ends with the owner maps set";
      EXPECT_EQ(pData->GetMapParentKey(), p->key);
    }
}

TEST(RetainingWall, NewWallDefaultsAndEmptyIPList)
{
  CKsarRetainingWall wall;
  EXPECT_EQ(wall.GetSidePileSpace(), 2000.0);
  EXPECT_EQ(wall.GetBottomExtension(), 1500.0);
  EXPECT_EQ(wall.GetTopExtension(), 0.0);
  EXPECT_EQ(wall.GetExcavateSide(), 1);
  EXPECT_EQ(wall.GetWallGroupName(), "흙막이벽 그룹-1");
  EXPECT_EQ(wall.GetSoilIP(TRUE), -1);
  EXPECT_EQ(wall.GetSoilIP(FALSE), -1);
  EXPECT_EQ(wall.GetIP(0), -1);
  // Both ends answer -1 here, so the question about -1 matches. A caller has to rule out -1 before
  // it takes TRUE to mean that an IP is in use.
  EXPECT_TRUE(wall.IsUseIP(-1)) << "an empty list answers -1 for both ends";
  EXPECT_EQ(wall.GetDanSize(), 0) << "no site";
  EXPECT_EQ(wall.GetDBDataLast(), nullptr);
  EXPECT_EQ(wall.GetSidePileBeamType(), -1);
  EXPECT_EQ(wall.GetSeqNumberOfMaps(nullptr), -1);

  // A wall with no site, segments or piles must still store and load, so nothing on that path may
  // count on a site.
  const Bytes stored = Stored(wall);
  CKsarRetainingWall loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(Stored(loaded), stored);
  EXPECT_EQ(loaded.GetWallGroupName(), "흙막이벽 그룹-1");

  // A record of a newer version is refused.
  Bytes newer = stored;
  // The same bytes loaded a few lines above, so the raised version number is the only reason for
  // the exception.
  SetStoredVersion(newer, wall, 6);
  EXPECT_THROW(LoadBytes(newer, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
}

TEST(RetainingWall, CornerPileTypeAndAngleAreStoredAndAnOlderRecordKeepsTheDefaults)
{
  CKsarRetainingWall wall;
  EXPECT_EQ(wall.GetCornerPileType(), "A type");
  EXPECT_EQ(wall.GetCornerPileAngle(), 0.0);
  wall.SetCornerPileType("B type");
  wall.SetCornerPileAngle(30.0);
  const Bytes stored = Stored(wall);
  CKsarRetainingWall loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetCornerPileType(), "B type");
  EXPECT_EQ(loaded.GetCornerPileAngle(), 30.0);
  CKsarRetainingWall copy;
  // Assignment copies field by field on a path of its own, so a field that is stored and loaded
  // correctly can still be missing here.
  copy = wall;
  EXPECT_EQ(copy.GetCornerPileType(), "B type");
  EXPECT_EQ(copy.GetCornerPileAngle(), 30.0);

  // The record as stored before the corner piles: version 4, without the two trailing fields
  // ("B type" with its length byte, and the angle).
  Bytes older(stored.begin(), stored.end() - (1 + 6 + 8));
  // The cut takes 15 bytes and holds only while these two fields are stored last and the text has
  // six characters. The version has to go down with it, or the load would look for the two fields
  // past the end of the record.
  SetStoredVersion(older, wall, 4);
  // A fresh wall is needed: the defaults seen below come from its construction, as the shortened
  // record has no values to give.
  CKsarRetainingWall old;
  LoadBytes(older, [&](CArchive& ar) { old.Serialize(ar); });
  EXPECT_EQ(old.GetCornerPileType(), "A type");
  EXPECT_EQ(old.GetCornerPileAngle(), 0.0);
}

TEST(RetainingWall, IPIndicesAndBasicPointsFromTheSite)
{
  CTinyProject project(1);
  CKsarRetainingWall& wall = *AddSampleWall(*project.Site(0));
  EXPECT_EQ(wall.GetSoilIP(TRUE), 0);
  EXPECT_EQ(wall.GetSoilIP(FALSE), 1);
  // The order of the two indices does not matter: the wall runs from 0 to 1 and is asked for 1 and
  // 0. With 0 and 2 only one end fits, which is not enough.
  EXPECT_TRUE(wall.IsUseIP(1, 0));
  EXPECT_FALSE(wall.IsUseIP(0, 2));
  EXPECT_EQ(wall.GetIP(2), -1);
  EXPECT_EQ(wall.GetDanSize(), 2);
  // The upper points are emptied first, so the two found afterwards can only come from
  // SetBasicPosAfterSerialize.
  wall.SetArrBasicPosUpper(CVectorArray());
  wall.SetBasicPosAfterSerialize();
  ASSERT_EQ(wall.GetArrBasicPosUpper().GetSize(), 2);
  EXPECT_EQ(wall.GetArrBasicPosUpper()[1].x, 10.0);
  EXPECT_EQ(wall.GetArrBasicPosLower()[0].z, 0.0);
  CStringArray keys;
  wall.GetSortedBitKeyArray(keys);
  ASSERT_EQ(keys.GetSize(), 2);
  EXPECT_DOUBLE_EQ(wall.GetBit(keys[0])->GetMaxMinElev(TRUE), 10.3) << "highest top first";
  // The sorted list and the direct search for the top segment must agree; both go by the highest
  // top elevation.
  EXPECT_EQ(wall.GetBitKeyOfTopElev(), keys[0]);
}

TEST(RetainingWall, CopyGivesNewKeysAndKeepsTheStoredData)
{
  CTinyProject project(1);
  CKsarRetainingWall& src = *AddSampleWall(*project.Site(0));
  // The caller owns the copy, hence the unique_ptr, while src stays with the site. The copy comes
  // back as the base type and is cast down to reach the wall's own methods.
  std::unique_ptr<CKsarSmartData> pCopy(src.CreateSmartData(&src));
  auto* pWall = dynamic_cast<CKsarRetainingWall*>(pCopy.get());
  ASSERT_NE(pWall, nullptr);
  EXPECT_NE(pWall->GetKey(), src.GetKey());
  // The twin pointer leads back to src and is good only while src lives. Here the project is
  // declared first and so outlives the copy.
  EXPECT_EQ(pWall->m_pTwin, &src);
  // The fields a copy used to drop.
  EXPECT_EQ(pWall->GetIdxDBLast(), 1);
  EXPECT_EQ(pWall->GetWallName(), src.GetWallName());
  EXPECT_EQ(pWall->GetArrBasicPosUpper().GetSize(), 2);
  EXPECT_EQ(pWall->GetArrBasicPosLower().GetSize(), 2);
  EXPECT_EQ(pWall->GetArrExcavePoint().GetSize(), 1);
  ASSERT_EQ(pWall->GetSoilInformatinAtRetSize(), 1);
  // The record must be a second object with equal contents; a shared pointer would tie both walls
  // to one record.
  EXPECT_NE(pWall->GetSoilInformatinAtRet(0), src.GetSoilInformatinAtRet(0));
  EXPECT_EQ(pWall->GetSoilInformatinAtRet(0)->m_strKey2, "CELL-1");
  EXPECT_EQ(pWall->GetArrGroundPoint().GetSize(), 0) << "the ground points stay with the target";

  ASSERT_EQ(pWall->GetBitSize(), 2);
  ASSERT_EQ(pWall->GetSidePileSize(FALSE), 2);
  for (const CMapStringToPtr::CPair* p = pWall->GetMapBit().PGetFirstAssoc(); p;
       p = pWall->GetMapBit().PGetNextAssoc(p))
  {
    // A void pointer may only be cast back to the type it was stored as, so the value goes to
    // CKsarSmartData first and from there down to the segment.
    const auto* pBit = static_cast<const CKsarRetainingWallBit*>(static_cast<CKsarSmartData*>(p->value));
    EXPECT_EQ(src.GetBit(p->key), nullptr) << "a segment copy has a new key";
    // The key inside the segment and the key it is filed under have to change together, or a
    // lookup would give a segment that names itself differently.
    EXPECT_EQ(pBit->GetKey(), p->key);
    EXPECT_EQ(pBit->GetCipScwDist().GetSize(), 2) << "column positions are stored data";
    EXPECT_EQ(pBit->GetBoundaryExcvWall().GetSize(), 3) << "the boundary is stored data";
  }
  EXPECT_EQ(src.GetBitSize(), 2) << "the source stays";
}

TEST(RetainingWall, CatalogueRecordsAndKindTexts)
{
  CTinyProject project(1);
  CKsarRetainingWall& wall = *AddSampleWall(*project.Site(0));
  CKsarDBDefault& db = *project.Catalogue().m_pDBDefault;
  // The two segments of the sample wall point to catalogue indices 0 and 1, so both types must
  // exist before they are changed below.
  ASSERT_GE(db.GetSoilWallSize(), 2);
  CKsarDBRetainingWall* pCip = db.GetRetainingWall(0, 0);
  CKsarDBRetainingWall* pLagging = db.GetRetainingWall(1, 0);
  // These values are set by hand so that the expected texts do not hang on what the default
  // catalogue contains.
  pCip->m_nWallKind = 3;
  pCip->m_dThick = 0.5;
  pLagging->m_nWallKind = 0;
  pLagging->m_dThick = 0.08;
  pLagging->m_dSpace = 1.8;
  pLagging->m_nSectionKind = 0;

  CStringArray keys;
  wall.GetSortedBitKeyArray(keys); // upper segment: catalogue index 0, lower: 1
  // The catalogue holds metres and the text shows millimetres: 0.5 becomes 500 and 0.08 becomes
  // 80. A last argument of 0 leaves the thickness out.
  EXPECT_EQ(wall.GetStrSoilWallType(keys[0], 1), "C.I.P(Φ=500 mm)");
  EXPECT_EQ(wall.GetStrSoilWallType(keys[1], 1), "토류판(T=80 mm)");
  EXPECT_EQ(wall.GetStrSoilWallType(keys[1], 0), "토류판");
  EXPECT_EQ(wall.GetStrSoilWallType2(keys[0], 1), "C.T.C 500");
  EXPECT_EQ(wall.GetStrSoilWallType2(keys[1], 1), "C.T.C 1800");
  EXPECT_EQ(wall.GetStrSoilWallType("no such segment", 1), "");

  EXPECT_EQ(wall.GetDBDataLast(), pLagging) << "catalogue index 1";
  // The argument is a wall kind, not a catalogue index: 0 finds the type at index 1, and 3 the one
  // at index 0.
  EXPECT_EQ(wall.GetDBDataLast(LONG{0}), pLagging);
  EXPECT_EQ(wall.GetDBDataLast(LONG{3}), pCip);
  EXPECT_EQ(wall.GetDBDataLast(LONG{6}), nullptr) << "no segment of that kind";
  EXPECT_EQ(wall.GetDBDataBit(keys[0]), pCip);
  EXPECT_TRUE(wall.IsSidePile());
  EXPECT_EQ(wall.GetSidePileBeamType(), 0);
  // The pointer is the catalogue's own beam, not a copy, so a change made through it would reach
  // every wall of that type.
  EXPECT_EQ(wall.GetSidePileBeamOfRetWallDB(), pLagging->m_pBeam.get());

  // The catalogue spacing of 1.8 m becomes 1800 mm on the wall.
  wall.SetDataDefaultSidePile();
  EXPECT_EQ(wall.GetSidePileSpace(), 1800.0);
  EXPECT_EQ(wall.GetBottomExtension(), 1500.0);
  EXPECT_EQ(wall.GetSidePileDistStt(), 100.0) << "the start and end distances stay";
}

TEST(RetainingWall, SiteNamesWallsUniquely)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall* p1 = site.AddRetainingWall();
  CKsarRetainingWall* p2 = site.AddRetainingWall();
  EXPECT_EQ(p1->GetWallName(), "W 1");
  EXPECT_EQ(p2->GetWallName(), "W 2");
  p2->SetWallName("W 3");
  // The walls are now W 1 and W 3. The freed number 2 is not used again, and the next name moves
  // past the 3.
  EXPECT_EQ(site.AddRetainingWall()->GetWallName(), "W 4") << "3 is taken";
  CString strName;
  EXPECT_FALSE(site.IsSameRetainingWallName(strName));
  // SetWallName accepts a name that another wall already has; the clash only shows when
  // IsSameRetainingWallName is asked, which also hands back the doubled name.
  p1->SetWallName("W 4");
  EXPECT_TRUE(site.IsSameRetainingWallName(strName));
  EXPECT_EQ(strName, "W 4");
  EXPECT_EQ(site.GetRetainingWall(p2->GetKey()), p2);
  EXPECT_EQ(site.GetIdxRetainingWall(p2), 1);
  EXPECT_EQ(site.GetIdxRetainingWall(nullptr), -1);
  EXPECT_EQ(site.GetRetainingWallFirstKey(), p1->GetKey());
  EXPECT_EQ(p1->GetTempObj(), &site);
  EXPECT_EQ(p1->GetMapParent(), &site.m_mapRetainingWall);
}

TEST(RetainingWall, RemovalThroughTheShell)
{
  struct Case
  {
    const char* name;
    // False gives a shell that records the request but removes nothing, so the site has to finish
    // the removal itself. Both cases must end in the same state.
    bool bShellTakesMembers;
  };
  for (const Case c : {Case{"the shell takes the members of its entities", true},
                       Case{"a shell that takes nothing: the sender removes them", false}})
  {
    SCOPED_TRACE(c.name);
    CTinyProject project(1);
    CKsarObj& site = *project.Site(0);
    CKsarRetainingWall* pWithEtt = site.AddRetainingWall();
    CKsarRetainingWall* pWithout = site.AddRetainingWall();
    const CString strKeep = site.AddRetainingWall()->GetKey();
    CSmartEntity* pGroup = project.AddPiece(nullptr);
    // The reference to the group's key is what brings the group entity into the request along with
    // the wall's own.
    project.AddPiece(pWithEtt)->SetEttKeyRef(pGroup->GetKey(), "");
    // Read before the removal, since the wall is gone when the keys are compared.
    const CString strEtt = pWithEtt->GetKeyEtt();
    CRecordingShell shell(project, c.bShellTakesMembers);

    site.RemoveRetainingWall(Keys({"unknown"}));
    ASSERT_EQ(shell.m_requests.size(), 1u) << "sent also when no key names a wall";
    EXPECT_EQ(shell.m_requests[0].m_arrKeyEtt.GetSize(), 0);
    EXPECT_EQ(shell.m_requests[0].m_strUndoCaption, "흙막이벽 삭제");
    EXPECT_EQ(site.GetRetainingWallSize(), 3);

    // Three keys go in: a wall with an entity, a key of no wall, and a wall without an entity. The
    // unknown key must not stop the one after it.
    site.RemoveRetainingWall(Keys({pWithEtt->GetKey(), "unknown", pWithout->GetKey()}));
    ASSERT_EQ(shell.m_requests.size(), 2u);
    const CStringArray& sent = shell.m_requests[1].m_arrKeyEtt;
    ASSERT_EQ(sent.GetSize(), 2) << "entity and group entity of the one wall that has them";
    EXPECT_EQ(sent[0], strEtt);
    EXPECT_EQ(sent[1], pGroup->GetKey());
    // 3 - 2 = 1 wall is left in both cases. pWithEtt and pWithout must not be used from here on.
    EXPECT_EQ(site.GetRetainingWallSize(), 1);
    EXPECT_NE(site.GetRetainingWall(strKeep), nullptr);
  }
}

TEST(RetainingWall, SidePileRemovalThroughTheShell)
{
  CTinyProject project(1);
  CKsarRetainingWall& wall = *AddSampleWall(*project.Site(0));
  CStringArray keys;
  // The keys are gathered before the removal, because removing piles changes the map that this
  // loop walks.
  for (const CMapStringToPtr::CPair* p = wall.GetMapSidePile().PGetFirstAssoc(); p;
       p = wall.GetMapSidePile().PGetNextAssoc(p))
    keys.Add(p->key);
  project.AddBeam(wall.GetSidePile(keys[0]), CVector(0, 0, 10), CVector(0, 0, -2));
  // The second pile is out of use and has no entity. TRUE counts only piles in use, 1 of 2, but
  // the removal must take this one too.
  wall.GetSidePile(keys[1])->SetUse(FALSE);
  EXPECT_EQ(wall.GetSidePileSize(TRUE), 1);
  CRecordingShell shell(project, true);

  wall.RemoveSidePile(keys);
  ASSERT_EQ(shell.m_requests.size(), 1u);
  EXPECT_EQ(shell.m_requests[0].m_strUndoCaption, "측면파일 삭제");
  EXPECT_EQ(shell.m_requests[0].m_arrKeyEtt.GetSize(), 1) << "only the pile with an entity has a key to send";
  EXPECT_EQ(wall.GetSidePileSize(FALSE), 0) << "the pile without entity is removed by the wall";
}

} // namespace
