// Stiffeners and bracing in a level: crossings with the struts (near duplicates dropped), the
// at-strut-bottom flags, and the working plan polygons.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportLayoutFixture.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"

#include "Arrays/VectorArray.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

TEST(StiffenerPlacement, CrossingsCloserThanATenthAreListedOnce)
{
  CSupportLayoutFixture f;
  const CString strStrut = f.AddStrut(nullptr, nullptr, CVector(0, 0, 8), CVector(10, 0, 8))->GetKey();
  const CString k1 = f.AddHStiffner(CVector(3.00, -2, 8), CVector(3.00, 2, 8))->GetKey();
  // This one crosses 0.05 from the first, under the limit of 0.1, so only the first one's key is
  // listed.
  f.AddHStiffner(CVector(3.05, -2, 8), CVector(3.05, 2, 8));
  CKsarHStiffner* pNoRecord = f.AddHStiffner(CVector(7, -2, 8), CVector(7, 2, 8));
  // With no record index the stiffener is left out of the strut's crossings, although it crosses
  // well away from the others at x = 7.
  pNoRecord->SetIdxDB(-1);

  CVectorArray points;
  // The stale point shows that the query clears the caller's list: one point is expected
  // afterwards, not two.
  points.Add(CVector(99, 99, 99));
  CStringArray keys;
  f.step.GetStrutCrossStiffner(strStrut, 0, &points, &keys);
  ASSERT_EQ(points.GetSize(), 1);
  ASSERT_EQ(keys.GetSize(), 1);
  EXPECT_EQ(keys[0], k1);
  EXPECT_NEAR(points[0].x, 3.0, 1e-12);

  // All stiffeners against all struts: nothing dropped, the record not needed.
  f.step.GetStiffnerCrossStrut(CString(), 0, &points, &keys, 0);
  EXPECT_EQ(points.GetSize(), 3);
  EXPECT_EQ(keys[2], strStrut);

  // An unknown key still empties the list, which held three points from the call before, and the
  // key list may be null.
  f.step.GetStrutCrossStiffner("missing", 0, &points, nullptr);
  EXPECT_EQ(points.GetSize(), 0);
}

TEST(StiffenerPlacement, BottomFlagFromTheStrutHeightAtTheCrossing)
{
  struct Case
  {
    const char* name;
    bool bBracing;
    double zStt;
    double zEnd;
    BOOL bFlag;
  };
  // The strut rises from 9 to 11 over its length, so it is at height 10 where everything crosses
  // it, at x = 5. Equal height counts as at the bottom. The bracing from 9.8 to 10.2 gets 0
  // because its higher end is above 10, although its middle is level with the strut.
  const Case cases[] = {
      {"stiffener level with the strut", false, 10.0, 10.0, 1},
      {"stiffener above the strut", false, 10.5, 10.5, 0},
      {"bracing judged by its higher end", true, 9.8, 10.2, 0},
      {"bracing below the strut", true, 9.5, 9.8, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSupportLayoutFixture f;
    f.AddStrut(nullptr, nullptr, CVector(0, 0, 9), CVector(10, 0, 11));
    if (c.bBracing)
    {
      CKsarStrutBracing* p = f.step.AddDataHBracing(CString());
      f.project.AddBeam(p, CVector(5, -2, c.zStt), CVector(5, 2, c.zEnd));
      // The opposite of the expected flag is stored first, so a query that merely returned the
      // stored value would fail, and the setter has something to change.
      p->SetBottomAtStrut(!c.bFlag);
      // The query computes the flag and leaves the stored one; the setter stores the same value.
      EXPECT_EQ(f.step.GetHBracingPositionFlag(p->GetKey()), c.bFlag);
      EXPECT_EQ(p->IsBottomAtStrut(), !c.bFlag);
      f.step.SetHBracingPosition(p->GetKey());
      EXPECT_EQ(p->IsBottomAtStrut(), c.bFlag);
    }
    else
    {
      CKsarHStiffner* p = f.AddHStiffner(CVector(5, -2, c.zStt), CVector(5, 2, c.zEnd));
      p->SetBottomAtStrut(!c.bFlag);
      EXPECT_EQ(f.step.GetHStiffPositionFlag(p->GetKey()), c.bFlag);
      EXPECT_EQ(p->IsBottomAtStrut(), !c.bFlag);
      f.step.SetHStiffPosition(p->GetKey());
      EXPECT_EQ(p->IsBottomAtStrut(), c.bFlag);
    }
  }
}

TEST(StiffenerPlacement, FlagKeptWhenNoStrutCrosses)
{
  CSupportLayoutFixture f;
  f.AddStrut(nullptr, nullptr, CVector(0, 0, 9), CVector(10, 0, 11));
  // The strut ends at x = 10, so a stiffener at x = 12 misses it.
  CKsarHStiffner* p = f.AddHStiffner(CVector(12, -2, 20), CVector(12, 2, 20));
  // Both stored values are tried, because a fixed answer of 0 or 1 for a missing crossing would
  // pass with one of them.
  for (const BOOL bStored : {0, 1})
  {
    p->SetBottomAtStrut(bStored);
    EXPECT_EQ(f.step.GetHStiffPositionFlag(p->GetKey()), bStored);
    f.step.SetHStiffPosition(p->GetKey());
    EXPECT_EQ(p->IsBottomAtStrut(), bStored);
  }
  // A bracing no strut crosses answers its stored flag; keys naming nothing answer FALSE.
  CKsarStrutBracing* pBracing = f.step.AddDataHBracing(CString());
  f.project.AddBeam(pBracing, CVector(12, -2, 20), CVector(12, 2, 20));
  pBracing->SetBottomAtStrut(0);
  EXPECT_EQ(f.step.GetHBracingPositionFlag(pBracing->GetKey()), 0);
  EXPECT_EQ(f.step.GetHStiffPositionFlag("missing"), FALSE);
  EXPECT_EQ(f.step.GetHBracingPositionFlag("missing"), FALSE);
}

TEST(StiffenerPlacement, PolygonListsByTypeAndCheckedIndex)
{
  CSupportLayoutFixture f;
  // The polygon is added under type 7 and found under types 3 and 5, so these share one list,
  // while type 2 finds nothing. An index past the end or below zero gives null instead of reading
  // outside the list.
  CPolygon* p = f.step.AddPolygon(0, 7);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(f.step.GetPolygon(0, 3), p);
  EXPECT_EQ(f.step.GetPolygon(0, 5), p);
  EXPECT_EQ(f.step.GetPolygon(0, 2), nullptr);
  EXPECT_EQ(f.step.GetPolygon(1, 3), nullptr);
  EXPECT_EQ(f.step.GetPolygon(-1, 3), nullptr);
}

} // namespace
