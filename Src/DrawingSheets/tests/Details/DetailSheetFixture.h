// The detail sheets' fixture: the drawing site with members of every support kind, several catalogue
// types of each, a rock bolt without its wall and a second site with one strut type of the first; and
// the helpers that draw a detail page and dump it with its blocks and progress reports.
#pragma once

#include "General/GeneralSheetFixture.h"

#include <memory>
#include <vector>

namespace ksar::test
{

// Adds to the project (sites 0 and 1 exist): on site 0 the drawing site with its struts, level
// members, single stands and deck; strut types 1, 2 and 3 (only type 2, single like type 0, with its corner
// brace), the deck's middle piles, rakers of types 0 and 1, tie cables of types 0, 1 and 2, anchors of types
// 0 and 1, a rock bolt of type 1 without a wall met before the walled one of type 0, soil nails of types 0
// and 1; on site 1 a level with one strut of type 2.
void AddDetailSheetData(CDrawingSetHarness& h);

// Adds three beam-hanger types to the catalogue, each carrying the wale of a member of the fixture:
// an angle hanger of strut type 2's section, an angle hanger of anchor type 0's wale and a rebar
// hanger of raker type 0's section; then the deck detail data.
void AddDetailSheetData2(CDrawingSetHarness& h);

// On site 0 (with its deck): a second deck whose bracing and bearing beams are of type 1 (the first
// deck's of type 0), every bearing beam with both detail switches set, and two stiffeners on the first
// level carrying U-bolt types 0 and 1.
void AddDeckDetailData(CDrawingSetHarness& h);

// Makes catalogue wall type 3 a C.I.P wall (a 500 pile every 1 000 with an H-300x300x10x15 core)
// and every segment of site 1's first wall one of that type, with a 1.0 x 0.8 m cap beam on site 1.
void AddCipWall(CDrawingSetHarness& h);

// The fixture under per-site details with the page list built.
std::unique_ptr<CDrawingSetHarness> MakeDetailSheetSet();

// The k-th page (from 1) of the detail category, drawn afresh.
SDrawnPage DrawDetailPage(CDrawingSetHarness& h, LONG k);

// The number (from 1, within the category) of the first detail page titled so; 0 when none.
LONG FindDetailPage(CDrawingSetHarness& h, const CString& strTitle);

// The blocks of a page drawn on the code border at sheet scale s (drawing units per paper mm) that
// leave its frame, reach into its title block or overlap another block, each as "<id> <name>: <fault>";
// empty for a sound layout.
std::vector<CString> LayoutFaults(const SDrawnPage& page, double s);

} // namespace ksar::test
