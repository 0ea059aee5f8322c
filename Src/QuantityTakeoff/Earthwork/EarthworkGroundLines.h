// The ground lines of an earthwork section cut from the site's ground model along its plan segment:
// the natural ground and excavation surfaces under their command-generator items, and the class
// boundaries and the ground-water level of the geological column below each point.
#pragma once

class CKsarDataStd;
class CKsarTogongDanmyun;

// The section's lines 0..6 made again (mm: distance along the section from the first wall its side
// records cross, negative before it, from side 0 without one; elevation x 1000) by sampling its plan segment
// from m_vTop[0] to m_vTop[1] every 0.1 m and at and just either side of the pile faces of the walls its side
// records cross: line 4 where the vertical meets the natural ground; line 5 where it meets the excavation
// surface, between the inner pile faces of the outermost two walls, in front of the one wall of a
// one-sided pit (from its pile face on its excavation side to the segment's end), else the whole segment;
// line k (0..3) at the bottom of rock class k (soil, weathered, soft, hard rock) in the column there,
// wherever a layer of another class or no layer follows; line 6 at the column's ground-water level where it
// has one. A point with no value breaks its line; corners alone are kept. Nothing for a segment of no plan
// length.
void MakeEarthWorkGroundLines(CKsarTogongDanmyun& section, const CKsarDataStd& data);
