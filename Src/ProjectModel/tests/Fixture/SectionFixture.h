// Fixture pieces of the section part of the model: a cross-section with one element in each
// collection, a design section with every record it stores, an earthwork section with soil cells
// and areas, and a grouting zone.
#pragma once

class CKsarDanmyun;
class CKsarGrouting;
class CKsarTogongDanmyun;
class CKsarMapSoilAnalysis;
class CKsarObj;
class CKsarSoilAnalysisBody;

namespace ksar::test {

// Fills a cross-section: scalars, level tables of both sides, profile and lists, and one detail
// type, side record, stand, deck record (with one girder and one bearing-beam design), utility and
// middle zone, all with distinct values.
void FillCrossSection(CKsarDanmyun& danmyun);
// Fills a design section's shared part: name, settings, strut record, both default inputs, one
// underground record, its cross-section (FillCrossSection), one bearing-beam design, GUID, two
// elastic-analysis inputs and the range.
void FillDesignSection(CKsarSoilAnalysisBody& section);
// A design section added to the site (AddDesignSec) and filled, and one legacy analysis section
// with a filled cross-section; returns the design section (owned by the site).
CKsarMapSoilAnalysis* AddFilledDesignSections(CKsarObj& site);
// Fills an earthwork section: name, sides, level tables, geometry block, one soil cell per side,
// one side record, the seven ground lines, base point, two earthwork areas and bottom-line lengths.
void FillEarthworkSection(CKsarTogongDanmyun& section);
// Fills a grouting zone: catalogue index, wall type, elevations, depths, added columns, direction,
// both boundaries and the row-1 positions.
void FillGrouting(CKsarGrouting& grouting);
// One filled earthwork section and one filled grouting zone added to the site.
void AddFilledEarthworkAndGrouting(CKsarObj& site);

} // namespace ksar::test
