// The block helpers: a piece redrawn from its scale to the sheet's, its paper offset, and the user's
// stored offset moving exactly that block by offset x S; progress steps without a division by 0.
#include "DrawingSetHarness.h"

#include "OutMovePoint.h"
#include "Pages/BlockPlacement.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

using namespace ksar::test;

TEST(BlockPlacement, StoredOffsetMovesOnlyItsBlockBySheetScale)
{
  CDrawingSetHarness h;
  h.project.Site(0)->AddDataSppStep("")->SetStep(0);
  h.set.MakePageInfo();
  h.set.m_nCurPage = 1;
  const double s = 20.0, S = 100.0;
  COutMovePoint* pRecord = h.set.GetMovePoint(1);
  ASSERT_NE(pRecord, nullptr);
  pRecord->SetSheetScale(S);
  h.set.GetMovePointStore().Set(h.set.GetPageKey(1), 7, CDPoint(1000.0, 0.0), "moved");

  CSkedra target;
  CDRect extents[2];
  for (LONG id : {7, 8})
  {
    CSkedra piece = NewPieceCanvas(target, s);
    EXPECT_EQ(piece.GetScaleDim(), s);
    piece.Rectangle(0.0, 0.0, 10.0 * s, 5.0 * s); // 10 x 5 paper mm at 1 : s
    extents[id - 7] = PlaceSheetPiece(h.set, target, piece, s, S, CDPoint(30.0, 40.0), id, "piece");
  }
  // Redrawn to 1 : S and moved by the paper offset x S.
  EXPECT_NEAR(extents[0].left, 30.0 * S, 1e-9);
  EXPECT_NEAR(extents[0].right - extents[0].left, 10.0 * S, 1e-9);
  ASSERT_EQ(pRecord->GetBlocks().size(), 2u);
  EXPECT_NEAR(pRecord->GetBlocks()[0].extent.left, extents[0].left + 1000.0 * S, 1e-9);
  EXPECT_NEAR(pRecord->GetBlocks()[1].extent.left, extents[1].left, 1e-9);
  EXPECT_TRUE(pRecord->GetDuplicateIds().empty());
}

TEST(BlockPlacement, ProgressStepsWithoutItems)
{
  const CProgressSteps none(0, 20, 60);
  EXPECT_EQ(none.Percent(1), 20);
  const CProgressSteps three(3, 20, 60);
  EXPECT_EQ(three.Percent(1), 40);
  EXPECT_EQ(three.Percent(3), 80);
}
