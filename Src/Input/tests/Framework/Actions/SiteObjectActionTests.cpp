// The instrument action driven through the picking path: an instrument of the site's current type
// and mark size at every picked point up to Return, one step whose undo returns the project.
#include "PlacementActionFixture.h"

#include "Commands/Actions/SiteObjectActions.h"
#include "Support/KsarInstrumentation.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{
using SiteObjectActions = PlacementActions;

TEST_F(SiteObjectActions, InstrumentsTakeTheSitesTypeAndMarkSizeAtEachPoint)
{
  Site().m_nInstrumentMarkType = 3;
  Site().m_dInstrumentMarkSize = 8.0;
  Start(kCmdActionInstrument, "Instrumentation");
  Return();
  EXPECT_EQ(Manage().GetCurAction(), nullptr);
  EXPECT_EQ(Steps(), 0u) << "Return before any point makes nothing";

  const CState before = State();
  Start(kCmdActionInstrument, "Instrumentation");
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
    EXPECT_TRUE((p->GetPosition() - points[0]).GetLength() < 1e-9 ||
                (p->GetPosition() - points[1]).GetLength() < 1e-9);
    const CVxEntityObj* pEtt = Manage().GetEtt(p->GetKeyEtt());
    ASSERT_NE(pEtt, nullptr);
    EXPECT_EQ(pEtt->GetEttKind(), kEttKindInstrument);
  }
  EXPECT_NE(items[0]->GetName(), items[1]->GetName());
  ExpectUndoAndRedo(before);
}
} // namespace
