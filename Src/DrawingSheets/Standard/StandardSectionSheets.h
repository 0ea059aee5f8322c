// Where the cross sections of the first standard sheet go. Each design section travels with its title
// above and its note below. The first stands at its place (lower edge at 330 mm, left edge at 450 mm
// or further left as far as the room allows), each next one 50 mm below the previous section or
// further down when the previous note and the next title need it; a section that does not fit the
// column goes to a next column to the right when the sheet has room there, else to sheets of their own
// ("가시설 표준 설계 요령" numbered after the other sheets), column by column inside the frame.
#pragma once

#include "Skedra/Skedra.h"
#include "Standard/StandardPileSheets.h"
#include "Types.h"
#include "Values/DPoint.h"

#include <vector>

// One design section's pieces in paper mm relative to the section's lower-left corner: the section,
// its title (whose text point stands dTitleY above the corner) and its note (where it has one).
struct SSectionGroup
{
  LONG nSection = 0;
  SPaperArea section;
  SPaperArea title;
  double dTitleY = 0.0;
  SPaperArea note;
  bool bNote = false;
};

// One section of the plan: its sheet (0 the first sheet, k the k-th sheet of its own) and the paper
// position of its lower-left corner.
struct SPlacedSection
{
  LONG nSection = 0;
  LONG nSheet = 0;
  CDPoint lowerLeft;
};

// The marked design sections of a site drawn for the standard sheets (each lower-left corner at the
// origin, at the sheet scale) with their groups and the plan of their places.
struct SStandardSections
{
  std::vector<SSectionGroup> groups;
  std::vector<CSkedra> sections;
  std::vector<CSkedra> notes;
  std::vector<SPlacedSection> plan;
};

// The A1 frame's title block at its lower right (paper mm).
SPaperArea StandardTitleBlock();
// The area of the sections on a sheet of their own (the frame less its clearance).
SPaperArea SectionSheetArea();

// The groups laid out: on the first sheet inside its area, clear of its other blocks by the frame
// clearance; then sheets of their own, clear of the title block.
std::vector<SPlacedSection> FlowStandardSections(const std::vector<SSectionGroup>& groups,
                                                 const SPaperArea& firstArea,
                                                 const std::vector<SPaperArea>& firstBlocks);

// The number of sheets of their own the plan takes (0 when every section stays on the first sheet).
LONG CountSectionSheets(const std::vector<SPlacedSection>& plan);
