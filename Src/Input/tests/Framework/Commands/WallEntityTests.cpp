// The wall entities: each finds its member through its site, rebuilds from it and draws its solid;
// the excavation-wall face gives its wall the wall-line points of its edges and keeps its stream.
#include "Commands/ExcavationWallPiece.h"
#include "Commands/WallEntities.h"

#include "Command/MemberEttKinds.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "VxRenderData.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "ArchiveBytes.h"
#include "Fixture/TinyProject.h"
#include "Fixture/WallDeckFixture.h"

#include <gtest/gtest.h>

namespace
{

constexpr double kTol = 1e-9;

// Gives the key the map happens to iterate first, so callers may rely only on it being some key of
// the map. An empty map gives an empty key; the value is fetched because GetNextAssoc demands it,
// then dropped.
CString FirstKey(const CMapStringToPtr& map)
{
  POSITION pos = map.GetStartPosition();
  CString key;
  void* p = nullptr;
  if (pos)
    map.GetNextAssoc(pos, key, p);
  return key;
}

class WallEntities : public ::testing::Test
{
protected:
  ksar::test::CTinyProject m_project;
  CKsarObj& Site() { return *m_project.Site(0); }
};

TEST_F(WallEntities, EachEntityRebuildsFromItsMember)
{
  CKsarRetainingWall* pWall = ksar::test::AddSampleWall(Site());
  ASSERT_NE(pWall, nullptr);

  CSmartBeamRetWall wallEtt;
  // The site has to be set before Create, which looks the key up in it; the next test shows Create
  // failing without one.
  wallEtt.SetTempObj(&Site());
  ASSERT_TRUE(wallEtt.Create(pWall->GetKey()));
  EXPECT_EQ(wallEtt.GetEttKind(), kEttKindRetainingWall);
  EXPECT_EQ(wallEtt.GetLtName(), pWall->GetWallName());
  // Compares pointers: the entity must refer to the wall in the site itself, not to a copy of it.
  EXPECT_EQ(wallEtt.GetSyncData(), pWall);
  CVxRenderData line;
  wallEtt.GetRenderData(line);
  ASSERT_EQ(line.m_strips.size(), 1u);
  // One polyline with a point for each upper position of the wall.
  EXPECT_EQ(line.m_strips[0].size(), static_cast<std::size_t>(pWall->GetArrBasicPosUpper().GetSize()));
  // Renaming touches only the member; the entity is expected to show the new name after Make has
  // read the wall again.
  pWall->SetWallName("W renamed");
  ASSERT_TRUE(wallEtt.Make());
  EXPECT_EQ(wallEtt.GetLtName(), "W renamed");

  CSmartBeamRetWallBit bitEtt;
  bitEtt.SetTempObj(&Site());
  const CString bitKey = FirstKey(pWall->GetMapBit());
  ASSERT_TRUE(bitEtt.Create(bitKey));
  EXPECT_EQ(bitEtt.GetSyncData(), pWall->GetBit(bitKey));
  CVxRenderData slab;
  bitEtt.GetRenderData(slab);
  EXPECT_FALSE(slab.m_triangles.empty());

  CSmartBeamSidePile pileEtt;
  pileEtt.SetTempObj(&Site());
  const CString pileKey = FirstKey(pWall->GetMapSidePile());
  ASSERT_TRUE(pileEtt.Create(pileKey));
  // The expected ends come from the wall for the same key, so the check follows the sample wall if
  // its dimensions change.
  CVector top, bottom;
  ASSERT_TRUE(pWall->GetVPosSidePile(pileKey, top, bottom));
  EXPECT_NEAR((pileEtt.GetPositionStt() - top).GetLength(), 0.0, kTol);
  EXPECT_NEAR((pileEtt.GetPositionEnd() - bottom).GetLength(), 0.0, kTol);
  CVxRenderData pile;
  pileEtt.GetRenderData(pile);
  EXPECT_FALSE(pile.IsEmpty());
}

TEST_F(WallEntities, WithoutTheMemberNothingIsBuilt)
{
  // The two ways the lookup can fail: no site to search, and a site that does not hold the key.
  // All three entity kinds must refuse both.
  struct Case
  {
    const char* name;
    CObject* pSite;
    CString key;
  } cases[] = {{"no site", nullptr, "k"}, {"unknown key", &Site(), "no such key"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CSmartBeamRetWall wallEtt;
    wallEtt.SetTempObj(c.pSite);
    EXPECT_FALSE(wallEtt.Create(c.key));
    CSmartBeamRetWallBit bitEtt;
    bitEtt.SetTempObj(c.pSite);
    EXPECT_FALSE(bitEtt.Create(c.key));
    CSmartBeamSidePile pileEtt;
    pileEtt.SetTempObj(c.pSite);
    EXPECT_FALSE(pileEtt.Create(c.key));
    EXPECT_EQ(pileEtt.GetSyncData(), nullptr);
  }
}

TEST_F(WallEntities, TheFaceGivesItsWallTheEndsOfItsEdges)
{
  CKsarRetainingWall* pWall = Site().AddRetainingWall();
  // The face holds no pointer to its wall; it finds it by this entity key, so the same text must
  // be set on the wall here and on the face below.
  pWall->SetKeyEtt("{WALL-ETT}");
  // Points the site already holds stay in front, so the new ones are checked relative to this
  // count.
  const INT_PTR nBefore = Site().m_arrIPUpper.GetSize();

  CSmartPieceExcavationWall face;
  // The corners run up at x = 10, back along the top to x = 0 and down again. The closing bottom
  // edge therefore runs from x = 0 to 10, opposite to the top one, and one of the two must be
  // turned before their ends can be paired.
  CVectorArray pts;
  // A vertical 10 m x 10 m face in the plane y = 2, the top edge with a point in its middle.
  for (const CVector& p :
       {CVector(10, 2, 0), CVector(10, 2, 10), CVector(5, 2, 10), CVector(0, 2, 10), CVector(0, 2, 0)})
    pts.Add(p);
  face.SetBoundaryArray(pts);
  face.Init();
  face.SetTempObj(&Site());
  face.SetKeyEttRWall("{WALL-ETT}");
  ASSERT_TRUE(face.SetDataRWallByCreatebyfaceExcv(0.001));

  // The top edge has three points, but only its two ends become wall-line points; the one at x = 5
  // is dropped.
  ASSERT_EQ(Site().m_arrIPUpper.GetSize(), nBefore + 2);
  ASSERT_EQ(pWall->GetArrIP().GetSize(), 2);
  // The wall stores indices into the site's point array, so its first one is the old array size.
  EXPECT_EQ(pWall->GetIP(0), static_cast<LONG>(nBefore));
  const CVectorArray& upper = pWall->GetArrBasicPosUpper();
  const CVectorArray& lower = pWall->GetArrBasicPosLower();
  ASSERT_EQ(upper.GetSize(), 2);
  ASSERT_EQ(lower.GetSize(), 2);
  // Both edges run the same way along the face.
  EXPECT_NEAR(upper.GetAt(0).z, 10.0, kTol);
  EXPECT_NEAR(lower.GetAt(0).z, 0.0, kTol);
  EXPECT_NEAR(upper.GetAt(0).x, lower.GetAt(0).x, kTol);
  EXPECT_NEAR(upper.GetAt(1).x, lower.GetAt(1).x, kTol);
  // The absolute value leaves open which end comes first; only the 10 m length is fixed.
  EXPECT_NEAR(std::fabs(upper.GetAt(1).x - upper.GetAt(0).x), 10.0, kTol);

  CSmartPieceExcavationWall other;
  // Starts from the face that has just succeeded, so the changed wall key is what makes the call
  // fail.
  other.CopyFrom(face);
  other.SetKeyEttRWall("{NO-WALL}");
  EXPECT_FALSE(other.SetDataRWallByCreatebyfaceExcv(0.001)) << "no wall bears that entity key";
  CSmartPieceExcavationWall flat;
  // All corners lie at z = 0, so there is no upper and lower edge to tell apart. The wall key is a
  // valid one here, which leaves the shape as the reason for the refusal.
  flat.SetRectangle(CVector(0, 0, 0), CVector(1, 0, 0), CVector(1, 1, 0), CVector(0, 1, 0));
  flat.SetTempObj(&Site());
  flat.SetKeyEttRWall("{WALL-ETT}");
  EXPECT_FALSE(flat.SetDataRWallByCreatebyfaceExcv(0.001)) << "a level face is no wall face";
}

TEST_F(WallEntities, TheFaceFlattensAndKeepsItsStream)
{
  CSmartPieceExcavationWall face;
  CVectorArray pts;
  // The third corner stands 0.05 out of the plane y = 0 of the other three, far beyond the 0.001
  // tolerance.
  for (const CVector& p : {CVector(0, 0, 0), CVector(10, 0, 0), CVector(10, 0.05, 10), CVector(0, 0, 10)})
    pts.Add(p);
  face.SetBoundaryArray(pts);
  // Without this precondition the check after SetToFlat would pass even if flattening did nothing.
  ASSERT_FALSE(face.IsFlatPiece(0.001));
  face.SetToFlat(0.001);
  EXPECT_TRUE(face.IsFlatPiece(0.001));

  // Every value differs from its neighbours (W and G, 3 and 4), so two fields swapped between
  // storing and loading would show up.
  face.SetKeyEttRWall("{W}");
  face.SetKeyEttGrouting("{G}");
  face.SetDivideStartNo(3);
  face.SetDivideDirNo(4);
  CDoubleArray dist;
  dist.Add(1.5);
  face.SetDivideDist(dist);
  const ksar::test::Bytes bytes = ksar::test::StoreBytes([&](CArchive& ar) { face.Serialize(ar); });
  CSmartPieceExcavationWall back;
  ksar::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetEttKind(), kEttKindExcavationWallFace);
  EXPECT_EQ(back.GetKeyEttRWall(), "{W}");
  EXPECT_EQ(back.GetKeyEttGrouting(), "{G}");
  EXPECT_EQ(back.GetDivideStartNo(), 3);
  EXPECT_EQ(back.GetDivideDirNo(), 4);
  ASSERT_EQ(back.GetDivideDist().GetSize(), 1);
  // Exact comparison is right here: 1.5 has an exact binary form, and a stored double must return
  // unchanged.
  EXPECT_EQ(back.GetDivideDist().GetAt(0), 1.5);
  EXPECT_EQ(back.GetVertexArray().GetSize(), 4);
}

TEST_F(WallEntities, TheSegmentEntityKeepsItsFaceInItsStream)
{
  // No site is set and Create is not called: storing and loading the keys must work without the
  // member.
  CSmartBeamRetWallBit ett;
  ett.SetKeyData("{BIT}");
  ett.SetKeyFace("{FACE}");
  const ksar::test::Bytes bytes = ksar::test::StoreBytes([&](CArchive& ar) { ett.Serialize(ar); });
  CSmartBeamRetWallBit back;
  ksar::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetKeyData(), "{BIT}");
  EXPECT_EQ(back.GetKeyFace(), "{FACE}");
  EXPECT_EQ(back.GetEttKind(), kEttKindWallSegment);
}

} // namespace
