// The invariants of every page of every variant of the set: each registered block has a finite
// extent, a stored offset of (1000, 0) paper mm moves exactly that block by 1000 x the sheet scale, and
// a page's progress begins with the frame's start report at 0 and, when the body is drawn, ends with the
// end report at 100 (a page its missing site stops reports the start only; one without its first
// detail reports nothing).
#include "DrawingSetHarness.h"
#include "SetVariants.h"

#include "Fixture/DrawingSetFixture.h"
#include "OutMovePoint.h"
#include "Pages/KsarPageFrame.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace ksar::test;

namespace
{
std::vector<CMovableBlock> DrawnBlocks(CDrawingSetHarness& h, LONG nPage)
{
  CSkedra target;
  h.set.DrawPageTo(nPage, target, 0);
  const COutMovePoint* pRecord = h.set.GetMovePoint(nPage);
  return pRecord ? pRecord->GetBlocks() : std::vector<CMovableBlock>();
}

// The page's progress reports, in order, and whether DrawPageTo reported the page drawn.
std::vector<std::pair<CString, int>> ProgressOf(CDrawingSetHarness& h, LONG nPage, BOOL& bDrawn)
{
  std::vector<std::pair<CString, int>> reports;
  h.set.GetPageMng().SetProgressSink([&](const CString& text, int percent)
                                     { reports.emplace_back(text, percent); });
  CSkedra target;
  bDrawn = h.set.DrawPageTo(nPage, target, 0);
  if (!bDrawn)
  {
    EXPECT_EQ(target.GetObjCount(), 0) << "a page that was not drawn is empty";
  }
  h.set.GetPageMng().SetProgressSink(nullptr);
  return reports;
}

const CMovableBlock* FindIn(const std::vector<CMovableBlock>& blocks, LONG nId)
{
  for (const CMovableBlock& b : blocks)
    if (b.nId == nId)
      return &b;
  return nullptr;
}

// The page's invariants; counts the blocks moved and the pages drawn to their end. The first block is
// moved, and with bBothEnds the last one as well, after which the page is drawn once more unmoved.
void CheckPage(CDrawingSetHarness& h, LONG p, bool bBothEnds, std::size_t& nChecked, std::size_t& nDrawn)
{
  SCOPED_TRACE(p);
  BOOL bDrawn = FALSE;
  const std::vector<std::pair<CString, int>> progress = ProgressOf(h, p, bDrawn);
  if (!progress.empty())
  {
    EXPECT_EQ(progress.front(), std::make_pair(CString(kTextProgressStart), 0));
  }
  if (progress.size() > 1)
  {
    EXPECT_EQ(progress.back(), std::make_pair(CString(kTextProgressDone), 100));
    ++nDrawn;
  }
  // A page stopped before its end (its site or first detail missing) is reported as not drawn.
  EXPECT_EQ(bDrawn != FALSE, progress.size() > 1);
  const std::vector<CMovableBlock> before = DrawnBlocks(h, p);
  for (const CMovableBlock& b : before)
    EXPECT_TRUE(std::isfinite(b.extent.left) && std::isfinite(b.extent.top) &&
                std::isfinite(b.extent.right) && std::isfinite(b.extent.bottom))
        << b.nId;
  if (before.empty())
    return;
  const double S = h.set.GetMovePoint(p)->GetSheetScale();
  // The first and the last block of the page, each moved alone.
  std::vector<LONG> moved = {before.front().nId};
  if (bBothEnds)
    moved.push_back(before.back().nId);
  for (const LONG nId : moved)
  {
    SCOPED_TRACE(nId);
    h.set.GetMovePointStore().Set(h.set.GetPageKey(p), nId, CDPoint(1000.0, 0.0), "moved");
    const std::vector<CMovableBlock> after = DrawnBlocks(h, p);
    h.set.GetMovePointStore().Remove(h.set.GetPageKey(p), nId);
    for (const CMovableBlock& b : before)
    {
      const CMovableBlock* pMoved = FindIn(after, b.nId);
      ASSERT_NE(pMoved, nullptr) << b.nId;
      const double dx = b.nId == nId ? 1000.0 * S : 0.0;
      EXPECT_NEAR(pMoved->extent.left - b.extent.left, dx, 1e-6 * std::fabs(S)) << b.nId;
      EXPECT_NEAR(pMoved->extent.right - b.extent.right, dx, 1e-6 * std::fabs(S)) << b.nId;
      EXPECT_NEAR(pMoved->extent.top - b.extent.top, 0.0, 1e-6) << b.nId;
    }
    ++nChecked;
  }
  if (bBothEnds)
  {
    EXPECT_EQ(DrawnBlocks(h, p).front().extent.left, before.front().extent.left) << "the offsets reset";
  }
}
} // namespace

TEST(SheetInvariants, EveryBlockIsFiniteAndAStoredOffsetMovesOnlyItsBlock)
{
  std::size_t nChecked = 0;
  std::size_t nDrawn = 0;
  for (const char* szVariant : DrawingSetVariants())
  {
    SCOPED_TRACE(szVariant);
    auto h = MakeDrawingSetVariant(szVariant);
    for (LONG p = 1; p <= h->set.GetCountTotalPage(); ++p)
      CheckPage(*h, p, true, nChecked, nDrawn);
  }
  EXPECT_GT(nChecked, 20u);
  EXPECT_GT(nDrawn, 80u);
}

// The same invariants over the pages of a site filled with every drawn member kind.
TEST(SheetInvariants, TheDrawingSetSiteKeepsThemOnEveryPage)
{
  CDrawingSetHarness h(1);
  AddDrawingSetSite(h.project, 0);
  h.set.MakePageInfo();
  std::size_t nChecked = 0;
  std::size_t nDrawn = 0;
  for (LONG p = 1; p <= h.set.GetCountTotalPage(); ++p)
    CheckPage(h, p, false, nChecked, nDrawn);
  EXPECT_GT(nDrawn, 20u);
  EXPECT_GT(nChecked, 20u);
}
