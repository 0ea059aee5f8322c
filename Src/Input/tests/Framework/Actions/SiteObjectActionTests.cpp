// The instrument action driven through the picking path: an instrument of the site's current type
// and mark size at every picked point up to Return, one step whose undo returns the project.
#include "PlacementActionFixture.h"

#include "Commands/Actions/SiteObjectActions.h"
#include "Commands/VibrationZoneEntity.h"
#include "Support/KsarInstrumentation.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
using SiteObjectActions = PlacementActions;

TEST_F(SiteObjectActions, InstrumentsTakeTheSitesTypeAndMarkSizeAtEachPoint)
{
  // Set before the state is taken, so that undoing the instruments does not have to return these
  // two values.
  Site().m_nInstrumentMarkType = 3;
  Site().m_dInstrumentMarkSize = 8.0;
  Start(kCmdActionInstrument, "Instrumentation");
  Return();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_EQ(Steps(), 0u) << "Return before any point makes nothing";

  const CState before = State();
  Start(kCmdActionInstrument, "Instrumentation");
  // The points differ in height too, 10 and 9.5, so an instrument moved to one common level would
  // be noticed.
  const CVector points[] = {CVector(2, 3, 10), CVector(6, 3, 9.5)};
  for (const CVector& p : points)
    Type(p);
  Return();
  ASSERT_EQ(Steps(), 1u);
  const std::vector<CKsarInstrumentation*> items =
      MembersOf<CKsarInstrumentation>(Site().m_mapInstrumentation);
  ASSERT_EQ(items.size(), 2u);
  for (const CKsarInstrumentation* p : items)
  {
    EXPECT_EQ(p->GetType(), 3);
    EXPECT_DOUBLE_EQ(p->GetMarkSize(), 8.0);
    // The order in which the map gives its members is not fixed, so an instrument may stand at
    // either of the points.
    EXPECT_TRUE((p->GetPosition() - points[0]).GetLength() < 1e-9 ||
                (p->GetPosition() - points[1]).GetLength() < 1e-9);
    const CVxEntityObj* pEtt = Manage().GetEtt(p->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKind(), kEttKindInstrument);
  }
  // Two instruments made in one run still get names of their own.
  EXPECT_NE(items[0]->GetName(), items[1]->GetName());
  ExpectUndoAndRedo(before);
}
} // namespace

namespace
{
TEST_F(SiteObjectActions, VibrationZonesTakeTheirOutlineUnderTheirItem)
{
  // The zones hang under items of the site's tree, which have to exist before the action starts.
  Site().CreateLtObj(Manage().GetRootItem());
  struct Case
  {
    LONG nId;
    const char* pszName;
    int nItem;
  };
  for (const Case& c : {Case{kCmdActionDrillVibration, "PunchingOscillation", 17},
                        Case{kCmdActionEarthVibration, "EarthWorkOscillation", 18}})
  {
    // Both cases run on one project; with the history emptied, the count of 1 below is this case's
    // step alone.
    Manage().GetHistory().Clear();
    CVxLtEntityItem* pItem = Site().GetLtItemAt(c.nItem);
    ASSERT_NE(pItem, nullptr) << c.pszName;
    const CState before = State();
    Start(c.nId, c.pszName);
    Type(CVector(0, 0, 10));
    Type(CVector(6, 0, 10));
    // Return with two corners is refused but does not end the action: the third corner is added to
    // the first two and gives a triangle of 6 x 4 / 2 = 12.
    Return();
    EXPECT_TRUE(Logged(kDeckZoneFlat)) << "two corners have no area";
    Type(CVector(6, 4, 10));
    Return();
    ASSERT_EQ(Steps(), 1u) << c.pszName;
    auto* pZone = dynamic_cast<CSmartPieceVibration*>(pItem->GetChildItem());
    ASSERT_NE(pZone, nullptr) << c.pszName;
    EXPECT_EQ(pZone->GetEttKind(), kEttKindVibrationZone);
    // The number counts within the zone's own item, so the second kind starts at 1 again although
    // the first zone is still there.
    EXPECT_EQ(pZone->GetLtName(), CString("진동구간1"));
    CVectorArray outline;
    pZone->GetArrayBoundary(outline);
    // Three corners are stored as three points; the first is not repeated to close the outline.
    EXPECT_EQ(outline.GetSize(), 3);
    ExpectUndoAndRedo(before);

    // Esc after a corner leaves no zone and no step.
    Start(c.nId, c.pszName);
    Type(CVector(1, 1, 10));
    Router().OnCancel();
    // The 1 is the zone's step, brought back by the redo; the cancelled run adds none.
    EXPECT_EQ(Steps(), 1u);
  }
  // Without the site's item there is nowhere to put a zone.
  Site().InitPointer(nullptr);
  Start(kCmdActionDrillVibration, "PunchingOscillation");
  EXPECT_TRUE(Logged("진동 구간 항목이 없습니다."));
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
}
} // namespace
