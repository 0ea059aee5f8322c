// The section planes as the views draw them: translucent, and cut to the members' height with a
// metre above and below, cut again when the members' height changes.
#include "RenderFixture.h"

#include "Command/SectionPlanes.h"
#include "View/SceneCache.h"

namespace
{
// A face of the output-section kind: a vertical plane across the pit.
class CSectionFace : public CVxEttFace
{
public:
  VxEttKind GetEttKind() const override { return kEttKindOutputSection; }
};

class SectionPlaneLooks : public RenderScene
{
protected:
  // A vertical face in the plane y = 0 from x = -10 to 10 between the heights.
  template <class T> T* AddVertical(double zLow, double zHigh)
  {
    auto* pFace = new T;
    pFace->SetRectangle(CVector(-10, 0, zLow), CVector(10, 0, zLow), CVector(10, 0, zHigh),
                        CVector(-10, 0, zHigh));
    pFaces->TakeLtEtt(pFace);
    return pFace;
  }
  const CVxSceneEntry& EntryOf(const CVxEntityObj* pEtt)
  {
    wnd.CompileMapping(-1);
    const CVxSceneEntry* pEntry = wnd.GetSceneCache()->Find(pEtt);
    EXPECT_NE(pEntry, nullptr);
    return *pEntry;
  }
};

TEST_F(SectionPlaneLooks, APlaneIsTranslucentAndCutToTheMembersHeight)
{
  // A wall from el. -20 to 0 and a plane from -100 to 100: the plane is drawn from -21 to 1.
  const CVxEttFace* pWall = AddVertical<CVxEttFace>(-20.0, 0.0);
  const CSectionFace* pPlane = AddVertical<CSectionFace>(-100.0, 100.0);
  const CVxSceneEntry& plane = EntryOf(pPlane);
  EXPECT_LE(plane.data.m_dTrans, kSectionPlaneOpacity);
  ASSERT_TRUE(plane.bExtent);
  EXPECT_NEAR(plane.vMin.z, -21.0, 1e-9);
  EXPECT_NEAR(plane.vMax.z, 1.0, 1e-9);
  const CVxSceneEntry& wall = EntryOf(pWall);
  EXPECT_NEAR(wall.vMin.z, -20.0, 1e-9) << "a member is drawn as it is";
  EXPECT_EQ(wall.data.m_dTrans, 1.0);

  // A member reaching el. 5: the plane is cut again, up to 6.
  AddVertical<CVxEttFace>(0.0, 5.0);
  EXPECT_NEAR(EntryOf(pPlane).vMax.z, 6.0, 1e-9);
  EXPECT_NEAR(EntryOf(pPlane).vMin.z, -21.0, 1e-9);
}

TEST_F(SectionPlaneLooks, APlaneAloneKeepsItsHeight)
{
  const CSectionFace* pPlane = AddVertical<CSectionFace>(-100.0, 100.0);
  const CVxSceneEntry& plane = EntryOf(pPlane);
  EXPECT_NEAR(plane.vMin.z, -100.0, 1e-9);
  EXPECT_NEAR(plane.vMax.z, 100.0, 1e-9);
}

} // namespace
