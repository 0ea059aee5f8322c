// The material table step of the detail sheets: a fabrication list drawn as one table on a child of
// the figure canvas, moved to its sheet point and placed as a block, with its title above it.
#pragma once

#include "Fabrication/VolumnBM.h"
#include "String.h"
#include "Types.h"
#include "Values/DRect.h"

class CKsarPageDetail;
class CSkedra;

struct CDetailTableLayout
{
  LONG nKey;           // the table's key base; its title's is nKey + 1
  const char* szLabel; // the table's label
  const char* szTitle; // the title text, %s the name given; null: no title
  double dx, dy;       // the title's offset from the table's point
  BOOL bKindScale;     // the title carries the kind's scale text
  const char* szTitleLabel;
};

// The list's table at the sheet point (mm) on F; the table's extent before the user's offset, empty
// without a list.
CDRect PlaceDetailTable(CKsarPageDetail& part, CSkedra* pF, const CVolumnBMArray* pList, LONG nSlot, double x,
                        double y, const CDetailTableLayout& layout, const CString& strName);
// The size of the list's table as PlaceDetailTable draws it: the extent, sheet mm, of the table drawn
// with its top-left corner at the origin on a scratch child of F; empty without a list.
CDRect MeasureDetailTable(CKsarPageDetail& part, CSkedra* pF, const CVolumnBMArray* pList);
