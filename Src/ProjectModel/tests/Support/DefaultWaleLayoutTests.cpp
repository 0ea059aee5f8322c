// The default wale layout of a wall: wales added for new crossing stretches and placed from the
// last stretch back, surplus wales removed through the shell, nothing changed above the wall.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Fixture/WallDeckFixture.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Lists.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ksar::test;

namespace
{

// The tests compare a wall's wales before and after a default layout, and this helper copies their
// keys from the level's list into a vector so that they can be counted and indexed. It keeps the
// order of the list, on which the tests rely when they tell which wale stayed and which was added.
// Wall segments define the stretches that a level crosses, and CRecordingShell collects the
// removal requests, so an empty m_requests shows that nothing was sent.
std::vector<CString> WaleKeys(const CKsarSppStep& step, const CString& strWall)
{
  CStringList list;
  step.GetWaleKeyArray(list, strWall);
  std::vector<CString> keys;
  for (POSITION pos = list.GetHeadPosition(); pos;)
    keys.push_back(list.GetNext(pos));
  return keys;
}

TEST(DefaultWaleLayout, SecondStretchGetsANewWale)
{
  CSupportLayoutFixture f;
  CRecordingShell shell(f.project, true);
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CSupportLayoutFixture::AddBodySegment(*pWall, 0, 4, 10, 0);
  CSupportLayoutFixture::AddBodySegment(*pWall, 6, 10, 10, 0);
  CKsarWale* pOld = f.AddWale(pWall, 0.5, 3, CVector(0.5, 0, 8), CVector(3.5, 0, 8));

  // The wall has two stretches, 0 to 4 and 6 to 10, with a gap between them, but only one wale, so
  // one is missing.
  f.step.CreateOrRemoveWaleByDefault(pWall->GetKey());
  EXPECT_TRUE(shell.m_requests.empty()) << "nothing to remove, nothing sent";
  const std::vector<CString> keys = WaleKeys(f.step, pWall->GetKey());
  ASSERT_EQ(keys.size(), 2u);
  // The existing wale keeps its start at 0.5 and is not stretched to the full 0 to 4; only the
  // added wale is placed by default.
  EXPECT_EQ(pOld->GetDistStt().x, 0.5);
  CKsarWale* pNew = f.step.GetWale(keys[1]);
  ASSERT_NE(pNew, nullptr);
  EXPECT_NEAR(pNew->GetDistStt().x, 6.0, 1e-9);
  EXPECT_NEAR(pNew->GetDistEnd().x, 10.0, 1e-9);
  EXPECT_NEAR(pNew->GetDistStt().z, 8.0 - 10.0, 1e-9);
  EXPECT_NEAR(pNew->GetLength(), 4.0, 1e-9);
}

TEST(DefaultWaleLayout, SurplusWalesRemovedThroughTheShellLastFirst)
{
  CSupportLayoutFixture f;
  CRecordingShell shell(f.project, true);
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CSupportLayoutFixture::AddBodySegment(*pWall, 0, 10, 10, 0);
  for (double x : {0.0, 3.0, 6.0})
    f.AddWale(pWall, x, 3, CVector(x, 0, 8), CVector(x + 3, 0, 8));
  const std::vector<CString> before = WaleKeys(f.step, pWall->GetKey());

  f.step.CreateOrRemoveWaleByDefault(pWall->GetKey());
  // Two of the three wales are surplus on the single stretch, and both go in one request.
  ASSERT_EQ(shell.m_requests.size(), 1u);
  const std::vector<CString> after = WaleKeys(f.step, pWall->GetKey());
  ASSERT_EQ(after.size(), 1u);
  // The first key survives, so the surplus is taken from the end of the list.
  EXPECT_EQ(after[0], before[0]);
}

TEST(DefaultWaleLayout, LevelAboveTheWallChangesNothing)
{
  CSupportLayoutFixture f;
  CRecordingShell shell(f.project, true);
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CSupportLayoutFixture::AddBodySegment(*pWall, 0, 10, 10, 0);
  f.AddWale(pWall, 0, 3, CVector(0, 0, 8), CVector(3, 0, 8));
  f.AddWale(pWall, 3, 3, CVector(3, 0, 8), CVector(6, 0, 8));
  // At 12 the level passes over the wall top at 10 and crosses no stretch. Two wales against no
  // stretches must not be read as a surplus to remove.
  f.step.SetElevation(12.0);
  f.step.CreateOrRemoveWaleByDefault(pWall->GetKey());
  EXPECT_EQ(WaleKeys(f.step, pWall->GetKey()).size(), 2u);
  EXPECT_TRUE(shell.m_requests.empty());
}

TEST(DefaultWaleLayout, ModifyPlacesKeysOnStretchesFromTheLast)
{
  CSupportLayoutFixture f;
  CKsarRetainingWall* pWall = f.AddLineWall(false);
  CSupportLayoutFixture::AddBodySegment(*pWall, 0, 4, 10, 0);
  CSupportLayoutFixture::AddBodySegment(*pWall, 6, 10, 10, 0);
  CKsarWale* pFirst = f.AddWale(pWall, 1, 1, CVector(1, 0, 8), CVector(2, 0, 8));
  CKsarWale* pSecond = f.AddWale(pWall, 7, 1, CVector(7, 0, 8), CVector(8, 0, 8));
  // Unlike CreateOrRemoveWaleByDefault, this call moves wales that already exist. The keys are
  // taken in order while the stretches are taken from the last: the first wale goes from 1 to 6
  // and the second from 7 to 0.
  f.step.ModifyWaleByDefault(pWall->GetKey());
  const std::vector<CString> keys = WaleKeys(f.step, pWall->GetKey());
  ASSERT_EQ(keys.size(), 2u);
  const CKsarWale* pOnLast = f.step.GetWale(keys[0]);
  const CKsarWale* pOnFirst = f.step.GetWale(keys[1]);
  EXPECT_NEAR(pOnLast->GetDistStt().x, 6.0, 1e-9);
  EXPECT_NEAR(pOnFirst->GetDistStt().x, 0.0, 1e-9);
  // The same objects are found under the keys, so the wales were moved and not replaced.
  EXPECT_EQ(pOnLast, pFirst);
  EXPECT_EQ(pOnFirst, pSecond);
}

} // namespace
