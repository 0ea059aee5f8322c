// Tests of the beam, round and plate entities: the managers' builders, the pending section, the layer
// path of a name, the streams and the render window's display flags.
#include "VxEttBeam.h"
#include "VxManage.h"
#include "VxRenderData.h"
#include "VxRenderWnd.h"

#include "ArchiveBytes.h"

#include "Arrays/VectorArray.h"
#include "Guid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
using namespace ksar::test;

// Exercises the builders through one manager per test: where a beam lands in the tree, which beam
// receives the pending section, what each section kind draws, and which input is refused. Further
// tests send the entities through a stream and back, and check that hiding an entity in one window
// leaves another alone. The fixture turns the GUID test sequence on before each test and off
// afterwards, so the setting does not reach tests outside it.
class BeamEntities : public ::testing::Test
{
protected:
  void SetUp() override { SetGuidTestSequence(true, 1); }
  void TearDown() override { SetGuidTestSequence(false); }

  CVxManage manage;
};

// Four corners of a square of side 100 at height z; two of them at heights 0 and 20 make the
// outlines of a plate.
CVectorArray Square(double z)
{
  CVectorArray arr;
  arr.Add(CVector(0, 0, z));
  arr.Add(CVector(100, 0, z));
  arr.Add(CVector(100, 100, z));
  arr.Add(CVector(0, 100, z));
  return arr;
}

// Loading the stream with its version word (right after the base entity's part) raised by one throws.
template <class T> void ExpectNewerVersionRejected(const T& ett)
{
  // A plain base entity with the same key and name should store as many bytes as the base part of
  // ett, so the size of its stream is the offset of the version word.
  CVxEntityObj base;
  base.SetKey(ett.GetKey());
  base.SetLtName(ett.GetLtName());
  const Bytes basePart = StoreBytes([&](CArchive& ar) { base.Serialize(ar); });
  Bytes bytes = StoreBytes([&](CArchive& ar) { const_cast<T&>(ett).Serialize(ar); });
  // Guards the index below: without bytes after the base part there would be no version word to
  // change.
  ASSERT_GT(bytes.size(), basePart.size());
  // Writing 1 raises the version only while the stored one is 0; the number has to grow along with
  // the version.
  bytes[basePart.size()] = 1;
  T back;
  EXPECT_THROW(LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
}

TEST_F(BeamEntities, BeamIsFiledUnderTheLayerPathOfItsName)
{
  CVxEttBeam* pBeam = manage.AddBeam(-1, 0, CVector(1000, 2000, -3000), CVector(4000, 2000, -3000), CDPoint(0, 1),
                                     -1, "브레이싱/지보단수1/수평브레이싱2");
  ASSERT_NE(pBeam, nullptr);
  EXPECT_EQ(pBeam->GetLtName(), "수평브레이싱2");
  EXPECT_EQ(pBeam->GetParentItem()->GetLtName(), "지보단수1");
  EXPECT_EQ(pBeam->GetParentItem()->GetParentItem()->GetLtName(), "브레이싱");
  EXPECT_EQ(pBeam->GetLayerNumber(), 0);
  EXPECT_EQ(manage.GetCount(VxEttKind::Beam), 1);

  // A second beam on the same path shares the layer items.
  CVxEttBeam* pOther = manage.AddBeam(-1, 1, CVector(0, 0, 0), CVector(0, 0, 1), CDPoint(0, 1), -1,
                                      "브레이싱/지보단수1/수평브레이싱3");
  ASSERT_NE(pOther, nullptr);
  EXPECT_EQ(pOther->GetParentItem(), pBeam->GetParentItem());
  // One child under the root shows that the first layer was shared as well, not only the direct
  // parent.
  EXPECT_EQ(manage.GetRootItem()->GetChildCount(), 1);
  EXPECT_EQ(manage.GetCount(VxEttKind::Beam), 2);
}

TEST_F(BeamEntities, PendingSectionGoesToTheNextBeamOnly)
{
  manage.AddSection("H-300x300x10x15", 1, 300, 300, 10, 15);
  CVxEttBeam* pH = manage.AddBeam(-1, 0, CVector(0, 0, 0), CVector(1000, 0, 0), CDPoint(0, 1), -1, "H");
  // No AddSection stands between the two beams, so this one has to come out without a profile.
  CVxEttBeam* pI = manage.AddBeam(-1, 0, CVector(0, 0, 0), CVector(1000, 0, 0), CDPoint(0, 1), -1, "I");
  ASSERT_TRUE(pH && pI);
  ASSERT_TRUE(pH->HasProfile());
  EXPECT_EQ(pH->GetProfile().s1, 300);
  EXPECT_FALSE(pI->HasProfile()) << "a stale section never reaches a later beam";

  // A beam that is refused still uses up the pending section.
  manage.AddSection("H", 1, 300, 300, 10, 15);
  // Equal end points make the axis zero, which AddBeam notices only after it has taken the
  // section.
  EXPECT_EQ(manage.AddBeam(-1, 0, CVector(0, 0, 0), CVector(0, 0, 0), CDPoint(0, 1), -1, "zero"), nullptr);
  EXPECT_FALSE(manage.HasPendingSection());

  // The profile gives a box of depth × width along the axis.
  CVxRenderData data;
  pH->GetRenderData(data);
  CVector lo, hi;
  ASSERT_TRUE(data.GetExtent(lo, hi));
  // Width and depth are both 300 here, so this cannot show them swapped; the next test uses 200
  // and 300 for that.
  EXPECT_NEAR(hi.y - lo.y, 300, 1e-9);
  EXPECT_NEAR(hi.z - lo.z, 300, 1e-9);
  EXPECT_NEAR(hi.x - lo.x, 1000, 1e-9);
}

TEST_F(BeamEntities, ProfileIsDrawnByItsSectionKind)
{
  // A beam along x from 0 to 1000 with width 200 (across, y) and depth 300 (up, z). Each rectangle of
  // the profile is one prism of 12 triangles; the inner face of the web (or the upright leg) tells
  // the shapes apart.
  struct Case
  {
    const char* name;
    LONG nKind;
    double s4, s5;
    std::size_t nTriangles;
    double yInner; // y of the web's inner face (the section's left side is +y here); NaN for a box
  };
  // NaN marks the cases without an inner face to look for.
  const double box = std::numeric_limits<double>::quiet_NaN();
  // The counts follow from AddPrism: three rectangles give 36 triangles, two give 24, and sixteen
  // sides give 32 side and 28 cap triangles. With half the width at 100, the inner face lies at 10
  // / 2 = 5 for the H, at 100 - 10 = 90 for the channel and at 100 - 20 = 80 for the angle. Two
  // flanges of 160 need 320, more than the depth of 300, so the box is drawn.
  const Case cases[] = {
      {"H: two flanges and a web", kVxSectionH, 10, 15, 36, 5},
      {"channel: the web along one side", kVxSectionChannel, 10, 15, 36, 90},
      {"equal angle: two legs", kVxSectionAngle, 20, 0, 24, 80},
      {"rectangle: one solid box", kVxSectionRectangle, 0, 0, 12, box},
      {"round: a sixteen-sided prism", kVxSectionRound, 0, 0, 16 * 2 + 14 * 2, box},
      {"H with flanges too thick to fit: the box", kVxSectionH, 10, 160, 12, box},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Set again in each round, because the beam of the round before has used up its section.
    manage.AddSection("", c.nKind, 200, 300, c.s4, c.s5);
    CVxEttBeam* p = manage.AddBeam(-1, 0, CVector(0, 0, 0), CVector(1000, 0, 0), CDPoint(0, 1), -1, c.name);
    ASSERT_NE(p, nullptr);
    CVxRenderData data;
    p->GetRenderData(data);
    EXPECT_EQ(data.m_triangles.size(), c.nTriangles);
    CVector lo, hi;
    ASSERT_TRUE(data.GetExtent(lo, hi));
    EXPECT_NEAR(hi.y - lo.y, 200, 1e-9) << "width across";
    EXPECT_NEAR(hi.z - lo.z, 300, 1e-9) << "depth up";
    // Tested with isnan because NaN never compares equal, not even to itself.
    if (std::isnan(c.yInner))
      continue;
    bool bInner = false;
    // One corner on the plane y = yInner is enough; the outer faces lie at y = 100 and -100 and
    // cannot match by accident.
    for (const CVxRenderTriangle& t : data.m_triangles)
      for (const CVector& q : {t.a, t.b, t.c})
        bInner = bInner || std::fabs(q.y - c.yInner) < 1e-9;
    EXPECT_TRUE(bInner);
  }
}

TEST_F(BeamEntities, BadInputGivesNoEntity)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(manage.AddBeam(-1, 0, CVector(nan, 0, 0), CVector(1, 0, 0), CDPoint(0, 1), -1, "a"), nullptr);
  EXPECT_EQ(manage.AddCircleBeamBySolid(-1, -1, CVector(0, 0, 0), CVector(0, 0, 0), 50, "b"), nullptr);
  // The axis is valid here, so only the NaN diameter can cause the refusal.
  EXPECT_EQ(manage.AddCircleBeamBySolid(-1, -1, CVector(0, 0, 0), CVector(0, 0, 1), nan, "c"), nullptr);
  CVectorArray two;
  two.Add(CVector(0, 0, 0));
  two.Add(CVector(1, 0, 0));
  EXPECT_EQ(manage.AddPlate(-1, -1, two, two, CVector(1, 0, 0), 1.0, "d", 1, "", 0, 0), nullptr);
  // Each check has its own call: above, both outlines have too few points; here four points meet
  // two.
  EXPECT_EQ(manage.AddPlate(-1, -1, Square(0), two, CVector(1, 0, 0), 1.0, "e", 1, "", 0, 0), nullptr);
  // An empty map shows that the refused calls left nothing behind in the manager.
  EXPECT_EQ(manage.GetMapItem().GetCount(), 0);
}

TEST_F(BeamEntities, StreamsRoundTripAndRejectANewerVersion)
{
  // Sizes 300 and 200 differ, so a stream that mixed up s1 and s0 would be noticed.
  manage.AddSection("H-300", 1, 300, 200, 10, 15);
  CVxEttBeam* pBeam = manage.AddBeam(3, 4, CVector(1, 2, 3), CVector(4, 5, 6), CDPoint(1, 0), 5, "beam");
  pBeam->SetUserData(7, 8);
  CVxEttRound* pRound = manage.AddCircleBeamBySolid(-1, -1, CVector(0, 0, 0), CVector(0, 0, 500), 48.6, "rod");
  pRound->SetUserData(1, 2);
  CVxEttPlate* pPlate = manage.AddPlate(-1, -1, Square(0), Square(20), CVector(0.518, 0.518, 0.518), 0.5, "plate",
                                        1, "", 0, 0);
  ASSERT_TRUE(pBeam && pRound && pPlate);

  CVxManage loaded;
  LoadBytes(StoreBytes([&](CArchive& ar) { manage.Serialize(ar, 0); }), [&](CArchive& ar) { loaded.Serialize(ar, 0); });
  // Looking up by the old key proves that keys survive the stream, and the dynamic_cast that the
  // right class was created again.
  auto* pB = dynamic_cast<CVxEttBeam*>(loaded.GetEtt(pBeam->GetKey()));
  auto* pR = dynamic_cast<CVxEttRound*>(loaded.GetEtt(pRound->GetKey()));
  auto* pP = dynamic_cast<CVxEttPlate*>(loaded.GetEtt(pPlate->GetKey()));
  ASSERT_TRUE(pB && pR && pP);
  EXPECT_EQ(pB->GetPositionEnd().z, 6);
  EXPECT_EQ(pB->GetOrientation().x, 1);
  EXPECT_EQ(pB->GetNumber(0), 3);
  EXPECT_EQ(pB->GetLayerNumber(), 4);
  EXPECT_EQ(pB->GetNumber(2), 5);
  EXPECT_EQ(pB->GetProfile().strName, "H-300");
  EXPECT_EQ(pB->GetProfile().s0, 200);
  LONG a = 0, b = 0;
  pB->GetUserData(a, b);
  // Folds both numbers into one check: 7 and 8 give 78, while swapped they would give 87.
  EXPECT_EQ(a * 10 + b, 78);
  EXPECT_EQ(pR->GetDiameter(), 48.6);
  pR->GetUserData(a, b);
  EXPECT_EQ(a * 10 + b, 12);
  EXPECT_EQ(pP->GetOutline(1).size(), 4u);
  // Outline 1 is the second one, Square(20), whose third corner is (100, 100, 20).
  EXPECT_EQ(pP->GetOutline(1)[2].z, 20);
  EXPECT_EQ(pP->GetDrawColor().x, 0.518);
  EXPECT_EQ(pP->GetTrans(), 0.5);

  ExpectNewerVersionRejected(*pBeam);
  ExpectNewerVersionRejected(*pRound);
  ExpectNewerVersionRejected(*pPlate);
}

TEST_F(BeamEntities, DisplayFlagIsKeptPerWindow)
{
  CVxEttBeam* pBeam = manage.AddBeam(-1, 0, CVector(0, 0, 0), CVector(1, 0, 0), CDPoint(0, 1), -1, "b");
  CVxRecordingRenderWnd one, two;
  const BOOL off = FALSE;
  // The value travels by address, which is why it needs a named BOOL.
  one.SetValueProprety(pBeam, kVxPropDisplay, &off);
  one.SetValueProprety(pBeam, 7, &off); // another id: ignored
  EXPECT_FALSE(one.IsEntityDisplayed(pBeam));
  // The second window was never told anything about the beam, so this also shows that an entity
  // counts as displayed by default.
  EXPECT_TRUE(two.IsEntityDisplayed(pBeam));
  const BOOL on = TRUE;
  one.SetValueProprety(pBeam, kVxPropDisplay, &on);
  EXPECT_TRUE(one.IsEntityDisplayed(pBeam));
  // Stops the test before back() is called on an empty list, which would be undefined.
  ASSERT_FALSE(one.Calls().empty());
  EXPECT_EQ(one.Calls().back().name, "SetValueProprety");
  EXPECT_NE(one.GetPreviewManage(), two.GetPreviewManage());
}

} // namespace
