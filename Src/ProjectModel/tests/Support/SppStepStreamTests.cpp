// The support level's stream: golden bytes of a level with every member kind, load then store,
// the site round trip with its support collections, and the relinking after a load.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarRakerPile.h"
#include "Support/KsarTMidPile.h"

#include "ArchiveBytes.h"
#include "GeometryExpect.h"
#include "GoldenFile.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

// Gives the addresses of the level's own maps, not copies, so the result is usable only while the
// level lives and each pointer can be compared with GetMapParent. A map left out of this list
// would escape both ExpectLinked and the check that the sample level fills every kind.
std::vector<CMapStringToPtr*> AllMaps(CKsarSppStep& s)
{
  return {&s.m_mapWale,           &s.m_mapPS2Wale,      &s.m_mapStrut,          &s.m_mapTieCable,
          &s.m_mapHStiffner,      &s.m_mapVStiffner,    &s.m_mapHBracing,       &s.m_mapRaker,
          &s.m_mapRakerBase,      &s.m_mapRakerPileHor, &s.m_mapRakerPileVer,   &s.m_mapEarthAnchor,
          &s.m_mapRockBolt,       &s.m_mapSoilNail,     &s.m_mapMidPileBracing, &s.m_mapMidPileStiffner,
          &s.m_mapSidePileBracing};
}

// Every member of every map knows the site, its map and its own key.
void ExpectLinked(CKsarSppStep& step, CKsarObj* pSite)
{
  for (CMapStringToPtr* pMap : AllMaps(step))
    for (CMapStringToPtr::CPair* p = pMap->PGetFirstAssoc(); p; p = pMap->PGetNextAssoc(p))
    {
      // The map stores untyped pointers, so each value is read through the common base class. The
      // links checked below all belong to that base, which lets one loop serve every member kind.
      const auto* pData = static_cast<const CKsarSmartData*>(p->value);
      SCOPED_TRACE(pData->GetName().GetString());
      EXPECT_EQ(pData->GetTempObj(), pSite);
      EXPECT_EQ(pData->GetMapParent(), pMap);
      EXPECT_EQ(pData->GetMapParentKey(), p->key);
      EXPECT_EQ(pData->GetKey(), p->key);
    }
}

TEST(SppStepStream, NewLevelStoresBaseRecordScalarsAndSeventeenEmptyMaps)
{
  CTinyProject project(1);
  CKsarSppStep step;
  // These three defaults are pinned first because the same values, -1, 0.0 and -1.0, are spelled
  // out again in the expected bytes below.
  EXPECT_EQ(step.GetStep(), -1);
  EXPECT_EQ(step.GetHeightLayer(), 0.0);
  EXPECT_EQ(step.GetElevation(), -1.0);
  // The qualified call runs the base class's Serialize alone. Its bytes are taken as they come, so
  // this test fixes only what the level itself writes after them.
  const Bytes base = StoreBytes([&](CArchive& ar) { step.CKsarSmartData::Serialize(ar); });
  // The integer right after the base part is the level's version. NewerLevelVersionIsRejected
  // overwrites these same four bytes.
  Bytes expected = Concat(base, Int32Bytes(3));
  expected = Concat(expected, Int32Bytes(-1));
  expected = Concat(expected, DoublesBytes({0.0, -1.0}));
  expected = Concat(expected, MakeBytes({0}));
  // An empty map contributes just a zero count, so the seventeen maps end the record with 17 * 4 =
  // 68 zero bytes.
  for (int i = 0; i < 17; ++i)
    expected = Concat(expected, Int32Bytes(0));
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { step.Serialize(ar); }), expected);
}

TEST(SppStepStream, LevelWithEveryKindMatchesGoldenAndReloadsIdentically)
{
  CTinyProject project(1);
  CKsarSppStep* pStep = AddSampleLevel(*project.Site(0));
  // Without this check a kind missing from the sample would still give a stable golden file and a
  // clean reload, and its record would go untested.
  for (CMapStringToPtr* pMap : AllMaps(*pStep))
    EXPECT_EQ(pMap->GetCount(), 1);
  const Bytes stored = StoreBytes([&](CArchive& ar) { pStep->Serialize(ar); });
  const GoldenResult result =
      CompareWithGolden(KSAR_TEST_DATA_DIR, "support-level-all-kinds.hex", HexLines(stored));
  EXPECT_TRUE(result.bMatches) << result.strMessage;

  // Loading under a site of another project makes the link check meaningful: a pointer still aimed
  // at the first site would fail ExpectLinked.
  CTinyProject other(1, 1000);
  CKsarSppStep loaded;
  // The level gets its site before the load, and the members created from the stream are then
  // expected to point to that same site.
  loaded.SetTempObj(other.Site(0));
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  // Storing the loaded level again compares every stored field of every member at once, the keys
  // in the base parts included.
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored);
  ExpectLinked(loaded, other.Site(0));
}

TEST(SppStepStream, SiteWithSupportCollectionsRoundTripsAndRelinks)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  FillSupportMembers(site);
  const Bytes stored = StoreBytes([&](CArchive& ar) { site.Serialize(ar); });

  CTinyProject other(1, 1000);
  CKsarObj& copy = *other.Site(0);
  LoadBytes(stored, [&](CArchive& ar) { copy.Serialize(ar); });
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { copy.Serialize(ar); }), stored);

  // The count and the pointer are asserted rather than expected, since the lines below dereference
  // the first level.
  ASSERT_EQ(copy.GetSizeDataSppStep(), 1);
  CKsarSppStep* pStep = copy.GetDataSppStep(0);
  ASSERT_NE(pStep, nullptr);
  EXPECT_EQ(pStep->GetTempObj(), &copy);
  EXPECT_EQ(pStep->GetMapParent(), &copy.m_mapSppStep);
  ExpectLinked(*pStep, &copy);
  // The raker piles are relinked like every other member.
  const CKsarRakerPileHor* pPile =
      static_cast<CKsarRakerPileHor*>(copy.GetDataSppStep(0)->m_mapRakerPileHor.PGetFirstAssoc()->value);
  EXPECT_EQ(pPile->GetMapParent(), &pStep->m_mapRakerPileHor);

  // These three maps belong to the site and not to the level, so AllMaps does not reach them and
  // their links are checked here.
  for (CMapStringToPtr* pMap :
       {&copy.m_mapTMidPile, &copy.m_mapPeaceBracketTMidPile, &copy.m_mapInstrumentation})
  {
    ASSERT_EQ(pMap->GetCount(), 1);
    const auto* pData = static_cast<const CKsarSmartData*>(pMap->PGetFirstAssoc()->value);
    EXPECT_EQ(pData->GetTempObj(), &copy);
    EXPECT_EQ(pData->GetMapParent(), pMap);
    EXPECT_EQ(pData->GetMapParentKey(), pData->GetKey());
  }
  const CKsarTMidPile* pMidPile = static_cast<CKsarTMidPile*>(copy.m_mapTMidPile.PGetFirstAssoc()->value);
  // These values are set by the fixture. Checking them on the copy shows that the data arrived,
  // which equal bytes alone would not show for a field that is never stored.
  EXPECT_EQ(pMidPile->GetUnderDepth(), 2000.0);
  EXPECT_EQ(pMidPile->GetKeyGeo(), "GEO-1");
  ExpectSame(copy.GetInstrumentation(copy.m_mapInstrumentation.PGetFirstAssoc()->key)->GetPosition(),
             CVector(3.0, -1.0, 10.0));
}

TEST(SppStepStream, DamagedLevelLeavesTheLevelAsItWas)
{
  CTinyProject project(1);
  CKsarSppStep* pStep = AddSampleLevel(*project.Site(0));
  const Bytes stored = StoreBytes([&](CArchive& ar) { pStep->Serialize(ar); });
  const CString strKey = pStep->GetKey();
  CKsarSppStep target;
  // The target gets a name and a strut of its own, so a load that fails halfway has existing
  // content it could visibly disturb.
  target.SetName("kept");
  target.AddDataStrut(CString());
  // Every cut inside the record must throw and change nothing.
  ExpectTruncationsRejectedInto(target, stored, TruncationCuts::Every);
  // The key is part of the base record at the front of the stream, so a partly applied load would
  // show up here as the stored level's key.
  EXPECT_NE(target.GetKey(), strKey);
}

TEST(SppStepStream, NewerLevelVersionIsRejected)
{
  CTinyProject project(1);
  CKsarSppStep step;
  Bytes stored = StoreBytes([&](CArchive& ar) { step.Serialize(ar); });
  // The size of the base part is the offset of the version number within the full record.
  const std::size_t nBase = StoreBytes([&](CArchive& ar) { step.CKsarSmartData::Serialize(ar); }).size();
  const Bytes v4 = Int32Bytes(4);
  // Overwriting in place keeps the length and all other bytes, so the version is the only reason
  // left for the load to throw.
  std::copy(v4.begin(), v4.end(), stored.begin() + static_cast<std::ptrdiff_t>(nBase));
  CKsarSppStep target;
  EXPECT_THROW(LoadBytes(stored, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);
}

} // namespace
