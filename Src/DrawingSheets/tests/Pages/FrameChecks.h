// Checks that what a sheet draws stays on its drawing: every entity but the border inside the code
// border's frame and clear of its title block, and the sheet's blocks clear of each other.
#pragma once

#include "Geometry/Extent.h"
#include "OutMovePoint.h"
#include "Skedra/Skedra.h"
#include "ZorazBorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace ksar::test
{

// Every entity of the sheet at 1 : S, the border's insert aside, lies inside the frame (the binding
// margin on the left, 10 mm elsewhere) and clear of the title block; a failure names the entity's
// layer and its paper extent.
inline void ExpectInsideFrameClearOfTitleBlock(const CSkedra& sheet, double S, const char* szSheet)
{
  const double tol = 1e-6 * S;
  int nOutside = 0;
  for (const CSkedraEntity& e : sheet.GetEntities())
  {
    if (const CSkInsert* pInsert = e.As<CSkInsert>(); pInsert && pInsert->strBlock.Find("ZORAZ") == 0)
      continue;
    CSkedraExtent x;
    AddEntityExtent(e, sheet.GetBlocks(), x);
    if (x.bEmpty)
      continue;
    const bool bInFrame = x.dMinX >= kZorazFrameLeft * S - tol &&
                          x.dMaxX <= (kZorazSheetWidth - kZorazFrameMargin) * S + tol &&
                          x.dMinY >= kZorazFrameMargin * S - tol &&
                          x.dMaxY <= (kZorazSheetHeight - kZorazFrameMargin) * S + tol;
    const bool bOnTitleBlock =
        x.dMaxX > kZorazTitleBlockLeft * S + tol && x.dMinY < kZorazTitleBlockTop * S - tol;
    if ((!bInFrame || bOnTitleBlock) && ++nOutside <= 5)
      ADD_FAILURE() << szSheet << ": " << e.GetLayerName().GetString()
                    << (bInFrame ? " on the title block" : " outside the frame") << " (" << x.dMinX / S
                    << ", " << x.dMinY / S << ") - (" << x.dMaxX / S << ", " << x.dMaxY / S << ") mm";
  }
  EXPECT_EQ(nOutside, 0) << szSheet << ": entities outside the frame or on the title block";
}

// The SCALE text of the sheet's title block; empty without a border.
inline CString TitleBlockScale(const CSkedra& sheet)
{
  for (const CSkedraEntity& e : sheet.GetEntities())
    if (const CSkInsert* pInsert = e.As<CSkInsert>())
      for (const CSkAttribute& a : pInsert->attributes)
        if (a.strTag == kZorazTagScale)
          return a.strValue;
  return CString();
}

// No two blocks of the sheet at 1 : S (figures, key plans, titles, tables, note boxes) overlap by
// more than 0.5 mm either way; a failure names both blocks and the overlap in paper mm.
inline void ExpectBlocksApart(const std::vector<CMovableBlock>& blocks, double S, const char* szSheet)
{
  const double tol = 0.5 * S;
  int nOverlaps = 0;
  for (std::size_t i = 0; i < blocks.size(); ++i)
    for (std::size_t j = i + 1; j < blocks.size(); ++j)
    {
      const CDRect& a = blocks[i].extent;
      const CDRect& b = blocks[j].extent;
      const double dx = std::min(a.right, b.right) - std::max(a.left, b.left);
      const double dy = std::min(std::max(a.top, a.bottom), std::max(b.top, b.bottom)) -
                        std::max(std::min(a.top, a.bottom), std::min(b.top, b.bottom));
      if (dx > tol && dy > tol && ++nOverlaps <= 5)
        ADD_FAILURE() << szSheet << ": " << blocks[i].strName.GetString() << " (" << blocks[i].nId
                      << ") overlaps " << blocks[j].strName.GetString() << " (" << blocks[j].nId << ") by "
                      << dx / S << " x " << dy / S << " mm";
    }
  EXPECT_EQ(nOverlaps, 0) << szSheet << ": overlapping blocks";
}

} // namespace ksar::test
