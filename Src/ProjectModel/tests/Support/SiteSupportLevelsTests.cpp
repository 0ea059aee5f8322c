// The site's support-level operations beside its default supports: levels by depth (real
// distances, the later of equals), the default level count after a deletion (unique indices, one
// removal request with the surplus levels), the quick-input heights, the tributary height of a
// rock-bolt level and the middle pile standing at a strut.
#include "Site/KsarObj.h"

#include "Fixture/SiteSupportFixture.h"
#include "Fixture/TinyProject.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "KsarMessages.h"
#include "MessageBus.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace ksar::test;

namespace
{

// Counts the removal requests the site sends and the entity keys each names; the sender then
// removes the members itself.
class CRemovalCounter
{
public:
  // Puts this object in the main window's place on the message bus. The handler keeps a pointer to
  // the object, so a counter must stay where it was made while it is installed.
  CRemovalCounter()
  {
    m_target = CBusTarget(
        [this](const CBusMessage& msg)
        {
          // Other messages are answered with 0 and leave the counts alone.
          if (msg.message != WM_KSAR_DELETE_3D_ENTITIES)
            return LRESULT{0};
          // A request without the expected payload is still answered with 1 but adds no count.
          if (const auto* p = msg.Payload<CDeleteEntitiesPayload>())
            m_keyCounts.push_back(p->m_arrKeyEtt.GetSize());
          return LRESULT{1};
        });
    // Read before the new target is set; otherwise the destructor would put back this object's own
    // target.
    m_previous = GetMainWindow();
    SetMainWindow(m_target);
  }
  // Gives the bus its former target back, so counters can follow one another or sit in an inner
  // scope.
  ~CRemovalCounter() { SetMainWindow(m_previous); }
  // One entry for each request, holding the number of entity keys it named. The size therefore
  // tells how many requests were sent.
  std::vector<INT_PTR> m_keyCounts;

private:
  CBusTarget m_target;
  HWND m_previous = nullptr;
};

struct CLevelSite
{
  CLevelSite() { AddSiteWall(site, CVector(0, 0, 10), CVector(10, 0, 10)); }
  // Takes an elevation, not a depth: the wall top is at 10, so 7.5 is a depth of 2.5.
  // SurplusLevelsGoInOneRequest also passes its levels to AddPiece, so that the removal request
  // has entity keys to count.
  CKsarSppStep* AddLevel(double el)
  {
    CKsarSppStep* p = site.AddDataSppStep(CString());
    p->SetElevation(el);
    return p;
  }
  // Must stay above site, whose initializer reads it; members are set up in the order of
  // declaration, before the constructor body adds the wall.
  CTinyProject project{1};
  CKsarObj& site = *project.Site(0);
};

} // namespace

TEST(SiteSupportLevels, LevelsByDepthFromTheWallTop)
{
  CLevelSite f;
  const CKsarSppStep* pA = f.AddLevel(7.5); // depth 2.5
  const CKsarSppStep* pB = f.AddLevel(7.0); // depth 3.0
  struct Case
  {
    const char* name;
    double dDepth;
    CString strAt;
    CString strNear;
  };
  // A depth of 2.625 is 0.125 from the first level and 0.375 from the second, so a comparison in
  // whole metres could not tell them apart. At 2.75 both are 0.25 away; these numbers are exact in
  // binary, so the tie is a real one and not a matter of rounding.
  const Case cases[] = {
      {"exact depth", 2.5, pA->GetKey(), pA->GetKey()},
      {"within a millimetre after rounding", 2.5005, pA->GetKey(), pA->GetKey()},
      {"nearer the first by real distance (both below 1 m)", 2.625, CString(), pA->GetKey()},
      {"equal distances: the later level", 2.75, CString(), pB->GetKey()},
      {"deeper than both", 9.0, CString(), pB->GetKey()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(f.site.GetKeyDataSppStep(c.dDepth), c.strAt);
    EXPECT_EQ(f.site.GetKeyNearSppStep(c.dDepth), c.strNear);
  }
  EXPECT_EQ(f.site.GetSppStepElevbyStep(LONG{1}), 7.0);
  // -1 stands for an index that has no level.
  EXPECT_EQ(f.site.GetSppStepElevbyStep(LONG{5}), -1.0);
  CLevelSite empty;
  EXPECT_TRUE(empty.site.GetKeyNearSppStep(2.0).IsEmpty());
}

TEST(SiteSupportLevels, DefaultLevelsAfterADeletionGetUniqueIndices)
{
  CLevelSite f;
  CDoubleArray E;
  f.site.GetArrElevRWalls(E);
  // With two or more default levels, one is still there after the deletion for the new one to
  // follow.
  ASSERT_GE(E.GetSize(), 2);
  const LONG n = static_cast<LONG>(E.GetSize());
  std::vector<CKsarSppStep*> levels;
  for (LONG i = 0; i < n; ++i)
    levels.push_back(f.AddLevel(E.GetAt(i)));
  CStringList gone;
  gone.AddTail(levels[0]->GetKey());
  {
    // Takes the request sent by this deletion. The inner scope ends it before the second counter
    // starts, which then sees only what the default layout sends.
    CRemovalCounter counter;
    f.site.RemoveDataSppStep(gone);
  }
  ASSERT_EQ(f.site.GetSizeDataSppStep(), n - 1);

  CRemovalCounter counter;
  f.site.CreateAndRemoveSppStepByDefault();
  EXPECT_TRUE(counter.m_keyCounts.empty()) << "nothing to remove, no request";
  const std::vector<CKsarSppStep*> now = ksar::site::MapMembers<CKsarSppStep>(f.site.m_mapSppStep);
  ASSERT_EQ(static_cast<LONG>(now.size()), n);
  // A set drops duplicates, so n entries with a lowest of 0 and a highest of n - 1 can only be 0
  // to n - 1 without a gap. With n = 3 and the first level deleted, the two left must carry 0 and
  // 1, and the new one 2.
  std::set<LONG> indices;
  for (const CKsarSppStep* p : now)
    indices.insert(p->GetStep());
  EXPECT_EQ(static_cast<LONG>(indices.size()), n);
  EXPECT_EQ(*indices.begin(), 0);
  EXPECT_EQ(*indices.rbegin(), n - 1);
  // The new level follows the existing ones and takes the elevation after theirs.
  EXPECT_EQ(now.back()->GetStep(), n - 1);
  EXPECT_EQ(now.back()->GetElevation(), E.GetAt(n - 1));
}

TEST(SiteSupportLevels, SurplusLevelsGoInOneRequest)
{
  CLevelSite f;
  CDoubleArray E;
  f.site.GetArrElevRWalls(E);
  const LONG n = static_cast<LONG>(E.GetSize());
  // Two levels more than the walls call for, at 10, 9, 8 and so on.
  for (LONG i = 0; i < n + 2; ++i)
    f.project.AddPiece(f.AddLevel(10.0 - i));
  // The LONG argument asks for the level by index; a double would be taken as a depth. The key is
  // kept because the level itself is about to be removed.
  const CString strLast = f.site.GetKeyDataSppStep(LONG{n + 1});
  CRemovalCounter counter;
  f.site.CreateAndRemoveSppStepByDefault();
  // One request naming both surplus levels, not one request for each.
  ASSERT_EQ(counter.m_keyCounts.size(), 1u);
  EXPECT_EQ(counter.m_keyCounts[0], 2);
  EXPECT_EQ(f.site.GetSizeDataSppStep(), n);
  EXPECT_EQ(f.site.GetDataSppStepKey(strLast), nullptr) << "the highest indices go";

  // The default elevations then go to the levels by index, at 3 decimals.
  f.site.ModifySppStepByDefault();
  // Half a unit of the third decimal, the most that rounding to 3 decimals can move a value.
  for (LONG i = 0; i < n; ++i)
    EXPECT_NEAR(f.site.GetDataSppStep(i)->GetElevation(), E.GetAt(i), 0.0005);
}

TEST(SiteSupportLevels, QuickInputHeightsGoToTheLevelsInMetres)
{
  CLevelSite f;
  CDoubleArray E;
  f.site.GetArrElevRWalls(E);
  std::vector<CKsarSppStep*> levels;
  for (INT_PTR i = 0; i < E.GetSize(); ++i)
    levels.push_back(f.AddLevel(E.GetAt(i)));
  // A reference to the site's own list, so the edits below are what SetDefaultSppStep reads. The
  // list is emptied first to make the new entry the first one, which belongs to the first level.
  CDPointArray& heights = f.site.GetEasyBaseTempConst()->m_xyArrSppStep;
  heights.RemoveAll();
  heights.Add(CDPoint(1.5, 0));
  f.site.SetDefaultSppStep(TRUE);
  EXPECT_EQ(levels[0]->GetHeightLayer(), 1.5);
  // The heights change the levels in place; none is added or removed.
  EXPECT_EQ(f.site.GetSizeDataSppStep(), static_cast<LONG>(E.GetSize()));
}

TEST(SiteSupportLevels, RockBoltTributaryHeight)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall* pWall = AddSiteWall(site, CVector(0, 0, 12), CVector(10, 0, 12), 1.0);
  CKsarSidePile* pPile = pWall->AddSidePile();
  pPile->SetDistance(5000.0);
  CKsarMapSoilAnalysis* pSec = site.AddDesignSec();
  CKsarAnalysisSoilInfo* pInfo = pSec->GetDanmyun()->AddAnalysisSoilInfo(-1);
  // The section refers to the wall and the side pile by key. Both keys are set before
  // SetAnalysisTemp, and the spans are asked for after it.
  pInfo->SetGUID(pWall->GetKey());
  pInfo->SetSidePileKey(pPile->GetKey());
  site.SetAnalysisTemp();
  std::vector<CString> keys;
  for (double el : {10.0, 7.0, 4.0})
  {
    CKsarSppStep* p = site.AddDataSppStep(CString());
    p->SetElevation(el);
    keys.push_back(p->GetKey());
  }
  // Each level carries half the gap to each neighbour; the top one also reaches up to the wall top
  // at 12 and the lowest one down to the foot at 1. That gives 3.5, 3 and 4.5, which add up to the
  // full 11 m.
  EXPECT_NEAR(site.GetRockBlotVerSpan(0, keys[1]), (10 - 7) * 0.5 + (7 - 4) * 0.5, 1e-9);
  EXPECT_NEAR(site.GetRockBlotVerSpan(0, keys[0]), (12 - 10) + (10 - 7) * 0.5, 1e-9);
  EXPECT_NEAR(site.GetRockBlotVerSpan(0, keys[2]), (7 - 4) * 0.5 + (4 - 1), 1e-9);
  EXPECT_EQ(site.GetRockBlotVerSpan(0, CString("none")), 0.0);
  EXPECT_EQ(site.GetRockBlotVerSpan(1, keys[1]), 0.0) << "no second side";

  CStringList two;
  two.AddTail(keys[1]);
  two.AddTail(keys[2]);
  // Receives the request that the removal sends to the main window.
  CRemovalCounter counter;
  site.RemoveDataSppStep(two);
  // With no neighbours left, the level carries the whole wall, 11 m.
  EXPECT_NEAR(site.GetRockBlotVerSpan(0, keys[0]), 12 - 1, 1e-9) << "a single level";
}

TEST(SiteSupportLevels, MiddlePileStandingAtAStrut)
{
  struct Case
  {
    const char* name;
    double dOffset; // of the near pile from the strut axis
    LONG nExpected;
  };
  // The two offsets lie on either side of the distance up to which a pile counts as standing at
  // the strut.
  const Case cases[] = {
      {"a pile 0.25 m off the axis stands at the strut", 0.25, 3},
      {"0.35 m off: none", 0.35, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project(1);
    CKsarObj& site = *project.Site(0);
    CKsarSppStep* pStep = site.AddDataSppStep(CString());
    CKsarStrut* pStrut = pStep->AddDataStrut(CString());
    // The strut runs along x at z = 8. The piles stand at x = 5 from z = 12 to 0, so they pass its
    // height at midspan and only their y offset matters.
    project.AddBeam(pStrut, CVector(0, 0, 8), CVector(10, 0, 8));
    CKsarStrut* pLoose = pStep->AddDataStrut(CString()); // no entity
    CKsarTMidPile* pFar = site.AddDataMidPile(CString());
    // Each pile has its own record index, so the result tells which pile was found: 1 would be the
    // far pile and 2 the one without an entity.
    pFar->SetIdxDB(1);
    project.AddBeam(pFar, CVector(5, 2, 12), CVector(5, 2, 0));
    site.AddDataMidPile(CString())->SetIdxDB(2); // not built
    CKsarTMidPile* pNear = site.AddDataMidPile(CString());
    pNear->SetIdxDB(3);
    project.AddBeam(pNear, CVector(5, c.dOffset, 12), CVector(5, c.dOffset, 0));

    EXPECT_EQ(site.GetDBIdxMidPile(pStep->GetKey(), pStrut->GetKey()), c.nExpected);
    EXPECT_EQ(site.GetDBIdxMidPile(pStep->GetKey(), pLoose->GetKey()), -1) << "strut without position";
    EXPECT_EQ(site.GetDBIdxMidPile(CString("none"), pStrut->GetKey()), -1);
  }
}

TEST(SiteSupportLevels, MiddlePileDirectionIsTheFirstWallsWhateverTheKey)
{
  CLevelSite f;
  const CVector vDir = f.site.GetVDirMidPile(CString("any"));
  const CVector vWall = f.site.GetVDirSoilWall(f.site.GetFirstKeyDataRWall());
  // Without this, two zero vectors would pass the comparisons below.
  EXPECT_FALSE(vWall.IsZero());
  for (const char* key : {"", "other"})
  {
    SCOPED_TRACE(key);
    const CVector v = f.site.GetVDirMidPile(CString(key));
    EXPECT_EQ(v.x, vWall.x);
    EXPECT_EQ(v.y, vWall.y);
    EXPECT_EQ(v.z, vWall.z);
  }
  EXPECT_EQ(vDir.z, vWall.z);
}
