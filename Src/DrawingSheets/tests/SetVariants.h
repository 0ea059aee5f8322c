// The fixture variants of the drawing set: the same small project under different drawing options.
#pragma once

#include "DrawingSetHarness.h"

#include <memory>
#include <vector>

namespace ksar::test
{

// "defaults", "project-details", "standard", "options" and "no-sites".
const std::vector<const char*>& DrawingSetVariants();

// The project of the variant, wired and with its page list built. Two sites: site 0 with levels
// numbered 2, 0, 1 in map order, five earthwork sections at two per sheet and two design sections of
// one name; site 1 with one level and one design section. "options" gives site 1 a support-group and
// a profile option and turns both option switches on; "project-details" draws the details project-wide
// and gives both sites a strut of one type and site 0 a tie cable; "no-sites" has no site.
std::unique_ptr<CDrawingSetHarness> MakeDrawingSetVariant(const char* szVariant);

// The default variant as the whole-set export writes it: with the review content below and a strut on
// the first site's first level, so that every category of the set has its pages (the detail sheets,
// the bird's-eye view and the material sheets with their sub-totals among them).
std::unique_ptr<CDrawingSetHarness> MakeWholeSetProject();

// Content for the whole-sheet reviews: site 0 gets a take-off of three classes (twelve records), a
// saved scene with a picture marked for output and a project name; the page list is rebuilt.
void SeedReviewContent(CDrawingSetHarness& h);

} // namespace ksar::test
