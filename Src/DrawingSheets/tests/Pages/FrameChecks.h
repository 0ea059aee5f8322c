// Checks that what a sheet draws stays on its drawing: every entity but the border inside the code
// border's frame and clear of its title block.
#pragma once

#include "Geometry/Extent.h"
#include "Skedra/Skedra.h"
#include "ZorazBorder.h"

#include <gtest/gtest.h>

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

} // namespace ksar::test
