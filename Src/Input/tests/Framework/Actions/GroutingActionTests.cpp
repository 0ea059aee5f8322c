// The grouting actions driven through the picking path: excavation-wall faces picked up to Return
// get one zone each with the site's settings, between the face's edges or under the ground water
// over it; the face keeps the zone; one step whose undo returns the project and the face.
#include "PlacementActionFixture.h"

#include "Commands/Actions/GroutingActions.h"
#include "Commands/ExcavationWallPiece.h"
#include "Commands/GroundEntities.h"
#include "Commands/GroutingEntity.h"
#include "Earthwork/KsarGrouting.h"
#include "Fixture/GroundFixture.h"
#include "Root/KsarDataStd.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
// Runs both grouting commands on hand-built wall faces and checks the zones that come out. AddFace
// hangs a face on the site, Pick clicks it, and ZoneOf follows the key stored on the face to the
// grouting entity and on to its zone. A test takes its State after the faces are added, so undo is
// compared with a project that already holds them. The last test needs no project and calls the
// boundary function directly.
class GroutingActions : public PlacementActions
{
protected:
  // A vertical face along y = 1 from x = 1 to x = 5, from el. 40 up to 50, of the site.
  CSmartPieceExcavationWall* AddFace(double x0)
  {
    auto* pFace = new CSmartPieceExcavationWall;
    CVectorArray pts;
    // The corners run round the face, so the bottom edge is stored from x0 + 4 back to x0,
    // opposite to the top edge.
    for (const CVector& v :
         {CVector(x0, 1, 50), CVector(x0 + 4, 1, 50), CVector(x0 + 4, 1, 40), CVector(x0, 1, 40)})
      pts.Add(v);
    pFace->SetBoundaryArray(pts);
    pFace->SetTempObj(&Site());
    // This is the key of the wale's entity, while the zone is later expected to hold the key of
    // the wale member itself.
    pFace->SetKeyEttRWall(WaleEtt(*m_pWaleA).GetKey());
    Site().GetLtItem()->TakeLtEtt(pFace, "face");
    return pFace;
  }
  void Pick(CVxEntityObj& ett) { Click(ett, CVector(ett.GetPositionStt())); }
  static CKsarGrouting* ZoneOf(const CSmartPieceExcavationWall& face, CCmdManage& manage)
  {
    // Looked up by key on each call, so it also works after undo and redo; a key that leads to no
    // grouting entity gives null.
    auto* pEtt = dynamic_cast<CSmartBeamGrouting*>(manage.GetEtt(face.GetKeyEttGrouting()));
    return pEtt ? pEtt->GetGrouting() : nullptr;
  }
};

TEST_F(GroutingActions, EachPickedFaceGetsAZoneBetweenItsEdgesWithTheSitesSettings)
{
  // The four settings all differ, so a value copied into the wrong field fails the checks below.
  Site().SetGroutingProtrusionWater(1.5);
  Site().SetGroutingUnderDepthStone(2.0);
  Site().SetGroutingAddLeft(1);
  Site().SetGroutingAddRight(2);
  CSmartPieceExcavationWall* pFaceA = AddFace(1.0);
  CSmartPieceExcavationWall* pFaceB = AddFace(10.0);
  const CState before = State();

  Start(kCmdActionGroutingOnFaces, "AA 그라우팅");
  Return();
  EXPECT_TRUE(Logged("그라우팅을 만들 굴착벽면이 없습니다."));
  EXPECT_EQ(Steps(), 0u);

  Start(kCmdActionGroutingOnFaces, "AA 그라우팅");
  m_project.MainWindow().Clear();
  Click(WaleEtt(*m_pWaleA), OnWale(*m_pWaleA, 0.5));
  EXPECT_TRUE(Logged(kPickWrongKind)) << "a wale where faces are asked";
  Pick(*pFaceA);
  // The repeated pick must add nothing: three clicks on two faces give two zones.
  Pick(*pFaceA);
  Pick(*pFaceB);
  Return();
  ASSERT_EQ(Steps(), 1u);
  EXPECT_EQ(Site().GetGroutingSize(), 2) << "each face once";
  for (CSmartPieceExcavationWall* pFace : {pFaceA, pFaceB})
  {
    const CKsarGrouting* pZone = ZoneOf(*pFace, Manage());
    ASSERT_NE(pZone, nullptr);
    const CVectorArray upper = pZone->GetVecArrayUpper(), lower = pZone->GetVecArrayLower();
    ASSERT_EQ(upper.GetSize(), 2);
    ASSERT_EQ(lower.GetSize(), 2);
    const double x0 = pFace == pFaceA ? 1.0 : 10.0;
    EXPECT_NEAR((upper[0] - CVector(x0, 1, 50)).GetLength(), 0.0, 1e-9);
    EXPECT_NEAR((upper[1] - CVector(x0 + 4, 1, 50)).GetLength(), 0.0, 1e-9);
    // Lower point 0 must lie under upper point 0: for the first face (1, 1, 40) under (1, 1, 50),
    // although the face lists x = 5 first along its bottom.
    EXPECT_NEAR((lower[0] - CVector(x0, 1, 40)).GetLength(), 0.0, 1e-9) << "both from the same end";
    EXPECT_NEAR((lower[1] - CVector(x0 + 4, 1, 40)).GetLength(), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(pZone->GetProtrusionWater(), 1.5);
    EXPECT_DOUBLE_EQ(pZone->GetUnderDepthStone(), 2.0);
    EXPECT_EQ(pZone->GetAddLeft(), 1);
    EXPECT_EQ(pZone->GetAddRight(), 2);
    EXPECT_EQ(pZone->GetKeyRWall(), m_pWaleA->GetKey()) << "the member of the face's wall entity";
    const auto* pEtt = dynamic_cast<CSmartBeamGrouting*>(Manage().GetEtt(pZone->GetKeyEtt()));
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKind(), kEttKindGrouting);
    EXPECT_EQ(pEtt->GetKeyExcvWall(), pFace->GetKey());
    EXPECT_EQ(pEtt->GetArrKeyEttWater().GetSize(), 0);
  }
  ExpectUndoAndRedo(before);
  // The step is in place again after the undo and redo above, so it can be undone once more to
  // look at the face's own key.
  ASSERT_TRUE(Manage().UnDoCmdHsry());
  EXPECT_TRUE(pFaceA->GetKeyEttGrouting().IsEmpty()) << "the face forgets the zone with the undo";
  ASSERT_TRUE(Manage().ReDoCmdHsry());
  EXPECT_NE(ZoneOf(*pFaceA, Manage()), nullptr);
}

TEST_F(GroutingActions, TheWaterVariantTakesTheHeightOfTheWaterCellOverTheFace)
{
  // The tiny ground model: columns at (0, 0), (10, 0), (0, 10), a water cell 1 m below their tops
  // at 50.
  const CGroundModelKeys keys = AddGroundModel(m_project.Root());
  auto* pCell = new CSmartPieceGroundWaterCell;
  pCell->SetDataStd(&m_project.Root());
  pCell->SetKeyData(keys.strWaterCell);
  Manage().GetRootItem()->TakeLtEtt(pCell, "water");
  ASSERT_TRUE(pCell->Make());
  // The face spans x = 1 to 5 at y = 1, inside the triangle of the three columns, so there is
  // water over both of its ends.
  CSmartPieceExcavationWall* pFace = AddFace(1.0);
  const CState before = State();
  Start(kCmdActionGroutingByWater, "BB 그라우팅");
  Pick(*pFace);
  Return();
  ASSERT_EQ(Steps(), 1u);
  const CKsarGrouting* pZone = ZoneOf(*pFace, Manage());
  ASSERT_NE(pZone, nullptr);
  const CVectorArray upper = pZone->GetVecArrayUpper();
  ASSERT_EQ(upper.GetSize(), 2);
  // The water at 50 - 1 = 49 replaces the face's top at 50, while the bottom stays at 40, leaving
  // a zone 9 m high.
  EXPECT_NEAR(upper[0].z, 49.0, 1e-9);
  EXPECT_NEAR(upper[1].z, 49.0, 1e-9);
  EXPECT_NEAR(pZone->GetVecArrayLower()[0].z, 40.0, 1e-9);
  const auto* pEtt = dynamic_cast<CSmartBeamGrouting*>(Manage().GetEtt(pZone->GetKeyEtt()));
  ASSERT_EQ(pEtt->GetArrKeyEttWater().GetSize(), 1);
  EXPECT_EQ(pEtt->GetArrKeyEttWater()[0], pCell->GetKey());
  EXPECT_TRUE(pEtt->IsCreateDirUp());
  ExpectUndoAndRedo(before);
}

TEST(GroutingBoundaries, FacesWithoutTwoEdgesGiveNone)
{
  struct Case
  {
    const char* name;
    std::vector<CVector> pts;
    BOOL bOk;
  };
  // Only the rectangle has two points at its top height and two at its bottom: the flat face has a
  // single height, the triangle one lowest point, and the upright pair one point at each height.
  const Case cases[] = {
      {"a rectangle", {{0, 0, 5}, {4, 0, 5}, {4, 0, 0}, {0, 0, 0}}, TRUE},
      {"flat", {{0, 0, 5}, {4, 0, 5}, {4, 3, 5}}, FALSE},
      {"a triangle standing on a point", {{0, 0, 5}, {4, 0, 5}, {2, 0, 0}}, FALSE},
      {"two points", {{0, 0, 5}, {0, 0, 0}}, FALSE},
  };
  for (const Case& c : cases)
  {
    CVectorArray face, upper, lower;
    for (const CVector& v : c.pts)
      face.Add(v);
    EXPECT_EQ(GetFaceGroutingBoundaries(face, upper, lower), c.bOk) << c.name;
  }
}
} // namespace
