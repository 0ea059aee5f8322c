// The small pit the road tests build as a user does: the site list page's quick input of a
// two-sided pit, and a design section placed across it by the section page's command.
#pragma once

class CInputTestProject;

// The site list page makes the project's first site when it first opens; then its wizard: a
// two-sided pit 8 m deep, 12 m wide and 20 m long from a ground at EL. 10 m, two strut levels 2 m and
// 3 m apart, the samples' four layers and their water 3 m down; then Apply.
void BuildTwoSidedPitByWizard(CInputTestProject& project);

// The section page's own command, its two points typed at the 3-D view's prompt across the pit (the
// walls stand at x = -6 m and x = +6 m), then Apply.
void PlaceSectionAcrossPit(CInputTestProject& project);
