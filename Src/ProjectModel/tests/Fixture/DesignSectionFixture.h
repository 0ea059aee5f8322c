// An opt-in fixture piece for the analysis tests: one design section of a site cut across one wall,
// with its supports, designed ground line, elastic-analysis input, construction stages and a deck
// record, filled by the site's and the section's own default routines.
#pragma once

class CKsarDanmyunRegularLinning;
class CKsarLinning;
class CKsarMapSoilAnalysis;
class CKsarObj;
class CKsarRetainingWall;
class CKsarSppStep;

namespace ksar::test
{

class CTinyProject;

// What the example section is made of (all owned by the site).
struct CExampleDesignSection
{
  CKsarMapSoilAnalysis* pSection = nullptr;
  CKsarRetainingWall* pWall = nullptr;
  CKsarSppStep* pStep = nullptr;
  CKsarLinning* pDeck = nullptr;
  CKsarDanmyunRegularLinning* pDeckRecord = nullptr;
};

// A design section "SEC" of the site with one analysed side on a wall 10 m high embedded 2.5 m:
// four strut stands at the levels 8.0, 5.5, 3.0 and 1.0 m of one support level (depths 2000,
// 4500, 7000 and 9000 mm below the top), a flat designed ground line, a deck record of a deck with
// two girder spans and three bearing beams along the section, and one slab and wall of the
// permanent structure in the side's construction model. The defaults are then run: elastic
// input (final excavation 7500, rounded 7000, supports 2000/4500/7000, excavations
// 2500/5000/7500 with the drain depth not counted), construction stages and deck design records.
CExampleDesignSection AddExampleDesignSection(CTinyProject& project, CKsarObj& site);

} // namespace ksar::test
