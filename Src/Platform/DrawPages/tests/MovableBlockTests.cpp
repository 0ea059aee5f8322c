// Movable blocks: the offset property, stable keys across renumbering and scale changes, duplicate ids,
// the layout edits as one table, dragging, keys and dropping every offset.
#include "FakeDrawSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ksar::test;

namespace
{

struct Fixture
{
  CFakeDrawSet set;
  CFakePage* general;
  CFakePage* sections;
  Fixture()
  {
    general = static_cast<CFakePage*>(set.GetPageMng().AddOnePage(new CFakePage(3, 100.0), "일반도", &set));
    sections = static_cast<CFakePage*>(set.GetPageMng().AddOnePage(new CFakePage(2, 50.0), "단면도", &set));
    set.GetPageMng().AssignStartPages();
  }
  // The registered extent of block id after drawing the page afresh.
  CDRect ExtentAfterDraw(LONG page, LONG id)
  {
    CSkedra target;
    set.DrawPageTo(page, target, 0);
    for (const CMovableBlock& b : set.GetMovePoint(page)->GetBlocks())
      if (b.nId == id)
        return b.extent;
    ADD_FAILURE() << "block " << id << " not registered";
    return CDRect();
  }
};

void ExpectShifted(const CDRect& after, const CDRect& before, double dx, double dy)
{
  EXPECT_EQ(after.left, before.left + dx);
  EXPECT_EQ(after.right, before.right + dx);
  EXPECT_EQ(after.top, before.top + dy);
  EXPECT_EQ(after.bottom, before.bottom + dy);
}

TEST(MovableBlocks, AStoredOffsetMovesExactlyThatBlockBySheetScale)
{
  Fixture f;
  const CDRect before1 = f.ExtentAfterDraw(2, 1);
  const CDRect before2 = f.ExtentAfterDraw(2, 2);
  f.set.GetMovePointStore().Set(f.set.GetPageKey(2), 2, CDPoint(10.0, 0.0), "block 2");
  ExpectShifted(f.ExtentAfterDraw(2, 2), before2, 10.0 * 100.0, 0.0);
  ExpectShifted(f.ExtentAfterDraw(2, 1), before1, 0.0, 0.0);
  // Other pages keep their blocks.
  ExpectShifted(f.ExtentAfterDraw(1, 2), before2, 0.0, 0.0);
  EXPECT_EQ(f.set.GetMovePoint(2)->GetPoint(2), CDPoint(1000.0, 0.0));
  EXPECT_EQ(f.set.GetMovePoint(2)->GetPoint(99), CDPoint(0.0, 0.0));
}

TEST(MovableBlocks, OffsetsSurviveAPartInsertedBeforeAndAScaleChange)
{
  Fixture f;
  const CDRect before = f.ExtentAfterDraw(4, 1); // first section page at scale 50
  f.set.GetMovePointStore().Set(f.set.GetPageKey(4), 1, CDPoint(10.0, -4.0), "block 1");

  CStringArray order;
  order.Add("표지");
  order.Add("일반도");
  order.Add("단면도");
  f.set.GetPageMng().SetPartOrder(order);
  f.set.GetPageMng().AddOnePage(new CFakePage(1, 100.0), "표지", &f.set);
  f.set.GetPageMng().AssignStartPages();
  ASSERT_EQ(f.sections->GetSttPage(), 4);
  ExpectShifted(f.ExtentAfterDraw(5, 1), before, 500.0, -200.0);
  // Page 4 is now a general page: the offset did not move onto it.
  const CDRect general = f.ExtentAfterDraw(2, 1);
  ExpectShifted(f.ExtentAfterDraw(4, 1), general, 0.0, 0.0);

  // A changed sheet scale keeps the paper position: the offset follows the new scale.
  f.sections->SetScale(200.0);
  const CDRect moved = f.ExtentAfterDraw(5, 1);
  EXPECT_EQ(moved.left, before.left / 50.0 * 200.0 + 10.0 * 200.0);
  EXPECT_EQ(moved.top, before.top / 50.0 * 200.0 - 4.0 * 200.0);
}

TEST(MovableBlocks, ADuplicateIdKeepsTheFirstAndIsReported)
{
  Fixture f;
  f.general->onDraw = [&] {
    COutMovePoint* record = f.set.GetMovePoint(f.set.m_nCurPage);
    record->AddMPE(nullptr, CDRect(0.0, 0.0, 1.0, 1.0), 1, "title", 0, 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    record->AddMPE(nullptr, CDRect(nan, 0.0, 1.0, 1.0), 7, "not finite", 0, 0);
  };
  for (int draw = 0; draw < 2; ++draw)
  {
    SCOPED_TRACE(draw);
    CSkedra target;
    f.set.DrawPageTo(1, target, 0);
    const COutMovePoint* record = f.set.GetMovePoint(1);
    EXPECT_EQ(record->GetDuplicateIds(), std::vector<LONG>{1});
    ASSERT_EQ(record->GetBlocks().size(), 3U);
    EXPECT_EQ(record->GetBlocks()[0].strName, "title");
  }
}

TEST(MovableBlocks, AlignDistributeAndAttachOverThreeBlocks)
{
  // Extent order: (smallest x, smallest y, largest x, largest y).
  const CDRect a(0.0, 0.0, 10.0, 10.0);
  const CDRect b(20.0, 5.0, 26.0, 25.0);
  const CDRect c(40.0, -10.0, 60.0, 0.0);
  struct Case
  {
    const char* name;
    std::function<void(COutMovePoint&)> edit;
    CDPoint shiftB;
    CDPoint shiftC;
    CDPoint shiftA;
  };
  // clang-format off
  const Case cases[] = {
    {"align left",            [](COutMovePoint& m) { m.Align(EBlockAlign::Left); },    {-20.0, 0.0},  {-40.0, 0.0}, {0.0, 0.0}},
    {"align centre",          [](COutMovePoint& m) { m.Align(EBlockAlign::Center); },  {-18.0, 0.0},  {-45.0, 0.0}, {0.0, 0.0}},
    {"align right",           [](COutMovePoint& m) { m.Align(EBlockAlign::Right); },   {-16.0, 0.0},  {-50.0, 0.0}, {0.0, 0.0}},
    {"align top",             [](COutMovePoint& m) { m.Align(EBlockAlign::Top); },     {0.0, -15.0},  {0.0, 10.0},  {0.0, 0.0}},
    {"align vertical centre", [](COutMovePoint& m) { m.Align(EBlockAlign::VCenter); }, {0.0, -10.0},  {0.0, 10.0},  {0.0, 0.0}},
    {"align bottom",          [](COutMovePoint& m) { m.Align(EBlockAlign::Bottom); },  {0.0, -5.0},   {0.0, 10.0},  {0.0, 0.0}},
    {"distribute along x",    [](COutMovePoint& m) { m.Distribute(TRUE); },            {2.0, 0.0},    {0.0, 0.0},   {0.0, 0.0}},
    {"distribute along y",    [](COutMovePoint& m) { m.Distribute(FALSE); },           {0.0, 0.0},    {0.0, 0.0},   {0.0, -2.5}},
    {"attach rightwards",     [](COutMovePoint& m) { m.Attach(TRUE); },                {-10.0, 0.0},  {-24.0, 0.0}, {0.0, 0.0}},
    {"attach downwards",      [](COutMovePoint& m) { m.Attach(FALSE); },               {0.0, -25.0},  {0.0, -20.0}, {0.0, 0.0}},
  };
  // clang-format on
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CMovePointStore store;
    COutMovePoint record(store, "page");
    record.SetSheetScale(2.0);
    record.AddMPE(nullptr, a, 1, "a");
    record.AddMPE(nullptr, b, 2, "b");
    record.AddMPE(nullptr, c, 3, "c");
    record.Select(1, FALSE);
    record.Select(2, TRUE);
    record.Select(3, TRUE);
    k.edit(record);
    ExpectShifted(record.GetBlocks()[0].extent, a, k.shiftA.x, k.shiftA.y);
    ExpectShifted(record.GetBlocks()[1].extent, b, k.shiftB.x, k.shiftB.y);
    ExpectShifted(record.GetBlocks()[2].extent, c, k.shiftC.x, k.shiftC.y);
    // Stored in paper mm: the shift / sheet scale, and GetPoint gives the shift back.
    const CDPoint shifts[3] = {k.shiftA, k.shiftB, k.shiftC};
    for (LONG id = 1; id <= 3; ++id)
    {
      const CDPoint& shift = shifts[id - 1];
      const CMovePointOffset* stored = store.Find("page", id);
      if (shift.x == 0.0 && shift.y == 0.0)
      {
        EXPECT_EQ(stored, nullptr) << id;
        continue;
      }
      ASSERT_NE(stored, nullptr) << id;
      EXPECT_EQ(stored->offsetMm, CDPoint(shift.x / 2.0, shift.y / 2.0)) << id;
      EXPECT_EQ(record.GetPoint(id), shift) << id;
    }
  }
}

TEST(MovableBlocks, DragCommitsOnButtonUpProjectedWhenOrthogonal)
{
  struct Case
  {
    const char* name;
    BOOL ortho;
    CDPoint move;
    CDPoint storedMm;
  };
  const Case cases[] = {{"free drag", FALSE, {30.0, 10.0}, {0.3, 0.1}},
                        {"orthogonal, x larger", TRUE, {30.0, 10.0}, {0.3, 0.0}},
                        {"orthogonal, y larger", TRUE, {-5.0, -20.0}, {0.0, -0.2}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Fixture f;
    f.set.m_nCurPage = 1;
    f.set.GetViewPage(1);
    f.set.SetOrthoDrag(c.ortho);
    const CDRect e = f.set.GetMovePoint(1)->GetBlocks()[0].extent;
    const CDPoint start = CDRect(e).GetCenter();
    ASSERT_TRUE(f.set.OnLButtonDown(start, 0));
    f.set.OnMouseMove(CDPoint(start.x + c.move.x / 2.0, start.y + c.move.y / 2.0), 0);
    EXPECT_EQ(f.set.GetMovePointStore().GetCount(), 0); // nothing stored before the button is up
    EXPECT_TRUE(f.set.OnLButtonUp(CDPoint(start.x + c.move.x, start.y + c.move.y), 0));
    const CMovePointOffset* stored = f.set.GetMovePointStore().Find(f.set.GetPageKey(1), 1);
    ASSERT_NE(stored, nullptr);
    EXPECT_NEAR(stored->offsetMm.x, c.storedMm.x, 1e-12);
    EXPECT_NEAR(stored->offsetMm.y, c.storedMm.y, 1e-12);
    EXPECT_FALSE(f.set.GetCanvasCache().IsValid(1));
  }
}

TEST(MovableBlocks, SelectionShiftArrowKeysAndEscape)
{
  Fixture f;
  f.set.m_nCurPage = 1;
  f.set.GetViewPage(1);
  COutMovePoint* record = f.set.GetMovePoint(1);
  const CDPoint p1 = record->GetBlocks()[0].extent.GetCenter();
  const CDPoint p3 = record->GetBlocks()[2].extent.GetCenter();
  f.set.OnLButtonDown(p1, 0);
  f.set.OnLButtonUp(p1, 0);
  f.set.OnLButtonDown(p3, kPageFlagShift);
  f.set.OnLButtonUp(p3, kPageFlagShift);
  EXPECT_EQ(record->GetSelection(), (std::vector<LONG>{1, 3}));
  EXPECT_TRUE(f.set.OnKeyDown(kPageKeyRight, 0));
  EXPECT_TRUE(f.set.OnKeyDown(kPageKeyUp, kPageFlagShift));
  for (LONG id : {1, 3})
    EXPECT_EQ(f.set.GetMovePointStore().Find(f.set.GetPageKey(1), id)->offsetMm, CDPoint(1.0, 10.0)) << id;
  EXPECT_EQ(f.set.GetMovePointStore().Find(f.set.GetPageKey(1), 2), nullptr);
  EXPECT_TRUE(f.set.OnKeyDown(kPageKeyEscape, 0));
  EXPECT_TRUE(record->GetSelection().empty());
  EXPECT_FALSE(f.set.OnKeyDown(kPageKeyLeft, 0));
  // A press beside every block clears the selection.
  f.set.OnLButtonDown(p1, 0);
  EXPECT_FALSE(f.set.OnLButtonDown(CDPoint(-1e6, -1e6), 0));
  EXPECT_TRUE(record->GetSelection().empty());
}

TEST(MovableBlocks, InitMovePointInfoDropsEveryOffsetOfEveryPage)
{
  Fixture f;
  f.set.GetMovePointStore().Set(f.set.GetPageKey(1), 1, CDPoint(5.0, 5.0), "a");
  f.set.GetMovePointStore().Set(f.set.GetPageKey(5), 2, CDPoint(1.0, 0.0), "b");
  const CDRect moved = f.ExtentAfterDraw(1, 1);
  f.set.InitMovePointInfo();
  EXPECT_EQ(f.set.GetMovePointStore().GetCount(), 0);
  ExpectShifted(f.ExtentAfterDraw(1, 1), moved, -500.0, -500.0);
}

} // namespace
