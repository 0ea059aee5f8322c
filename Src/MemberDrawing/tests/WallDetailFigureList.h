// The wall detail figures of the second share drawn from the tiny project: box-type sheet piles, the U
// sheet pile from the root's template, the CIP pile, the cap beam and the cap's schedule; the one list
// behind their golden dumps, the review image and the DXF sheet.
#pragma once

#include "EntryFigures.h"

#include "Types.h"

namespace ksar::test
{

// The CIP wall type of the tiny project's catalogue and the site of the cap's take-off options.
inline constexpr LONG kDetailCipWall = 3;
inline constexpr LONG kDetailSite = 0;

const std::vector<CEntryFigure>& WallDetailFigureList();
// The entry object on a tiny project whose CIP wall type is a 500 pile every 1 000 with an
// H-300x300x10x15 core and whose site has a 1.0 × 0.8 m cap beam (made once).
CKsarDBDrawStd& WallDetailDrawStd();
// Sets up a tiny project's CIP wall type and site as WallDetailDrawStd has them.
class CTinyProject;
void ConfigureCipDetail(CTinyProject& project);

} // namespace ksar::test
