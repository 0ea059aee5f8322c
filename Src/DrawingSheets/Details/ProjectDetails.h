// The project-wide detail pages: the detail records of every site merged by catalogue type, and the
// one walk that divides them into pages, grouped by member kind or in list order. Both the page count
// and the details placed on each page come from this walk.
#pragma once

#include "String.h"
#include "Types.h"

#include <vector>

class CKsarDataStd;
class CKsarOutDrawingOptionStd;

// One merged detail type: the sheet kind, the site and position of its first record, the summed count.
struct CProjectDetailEntry
{
  LONG nKind = -1;
  LONG nTemp = -1;
  LONG nPos = -1;
  LONG nCount = 0;
};

struct CProjectDetailPage
{
  CString strTitle;          // "%s(%d)" grouped, "상세도(%d)" ungrouped
  LONG nKind = -1;           // the sheet kind of every detail on the page
  LONG nPerPage = 1;         // slots of the page
  std::vector<LONG> entries; // indices into the merged list
};

// The sheet kinds (bits of a mask) whose project-wide bit of the option root is set.
DWORD ProjectDetailSheetKinds(DWORD dwDetailTotal);
// The slot of the option root's total scales that the sheet kind (-1 the base) reads; -1 when none.
LONG ProjectDetailScaleSlot(LONG nSheetKind);

// The detail records of every site (count above 0) merged across sites: same sheet kind and catalogue
// index (with the base index for rakers, the part and second index for the deck kinds and U-bolts), in
// site and list order.
std::vector<CProjectDetailEntry> BuildProjectDetailList(const CKsarDataStd& data);

// The pages of the merged list under the option root's kinds, grouping and per-page numbers.
std::vector<CProjectDetailPage> WalkProjectDetails(const std::vector<CProjectDetailEntry>& list,
                                                   const CKsarOutDrawingOptionStd& options);
