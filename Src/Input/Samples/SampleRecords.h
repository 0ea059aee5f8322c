// The sample projects' records: the ground of the samples' sites and each sample's quick-input
// record, side piles and design sections. One source for the sample tool that makes the samples and
// for the tests that rebuild the samples' sites or their ground.
#pragma once

#include "Types.h"

#include <span>
#include <vector>

class CKsarEasyBaseTempConst;
class CKsarGeologicColSec;
class CKsarInputStd;
class CKsarObj;

namespace samples
{

// Support kinds of a level in the quick-input record.
constexpr LONG kStrut = 0;
constexpr LONG kAnchor = 1;
constexpr LONG kRaker = 2;
// Site kinds of the record.
constexpr LONG kOneSided = 0;
constexpr LONG kTwoSided = 1;

struct CSampleLevel
{
  double dSpacing; // below the level above (m)
  LONG nKind;
};

// A layer of the samples' ground, in the stored units (tonf, m).
struct CSampleLayer
{
  const char* pszName;
  LONG nSoilCode;
  LONG nNValue;
  double dDepth; // of the layer's bottom below the ground surface
  double dGammaT;
  double dGammaSub;
  double dCohesion;
  double dPhi;
  double dKs;
  double dFriction;       // skin friction of a pile (tonf/m²)
  double dAnchorFriction; // ultimate skin friction of a grouted anchor body (tonf/m²)
  double dBlockBearing = 0.0; // ultimate bearing of a raker block standing on the layer (tonf)
};

// The earth anchors of one anchor level, as the anchor table of the support page holds them.
struct CSampleAnchor
{
  double dFree;      // free length (mm)
  double dBond;      // bond length (mm)
  double dPrestress; // lock-off force of one anchor (tonf), the support tab's initial stress
};

struct CSampleSite
{
  const char* pszFile; // "Sample1" ... without the extension
  const char* pszProject;
  const char* pszSite;
  LONG nSiteKind;
  double dDepth;
  double dLength;
  double dWidth;
  std::vector<CSampleLevel> levels;
  const char* pszSidePile;         // the side piles' section
  double dSidePileSpacing;         // mm
  double dLagging;                 // timber lagging thickness (m)
  double dEmbedment;               // of the side piles below the excavation bottom (mm)
  double dMidPileSpacing;          // of the middle piles along each strut (mm); 0: none
  std::vector<double> arrSections; // plan y (m) of the design sections across the pit
  LONG nAnchorStrands;             // strands of the anchor type the quick input places; 0: as it is
  std::vector<CSampleAnchor> anchors; // per anchor level from the top; empty: none
  LONG nWaleLayers;                   // beams of every wale (1 single, 2 double)
  const char* pszWale;                // every wale's section; nullptr: as the quick input made them
  const char* pszStrut = nullptr;     // the struts' section; nullptr: the quick input's
  double dMidPileEmbed = 0.0;         // of the middle piles below the excavation bottom (mm); 0: the page's
  // The layers of the boring at the pit's far end (plan y > 0), the quick input's column there
  // logged again; empty: the same ground as at the near end.
  std::span<const CSampleLayer> farBoring = {};
  double dRakerBlockWidth = 0.0; // of the raker blocks along the rakers (m); 0: the raker-pile type's
};

// The allowable bond stress between the strands and the grout of an anchor (tonf/m²).
constexpr double kAnchorBondStress = 80.0;

// The quick input's ground at the samples' sites: top el. 10.0 m, water 3.0 m down.
constexpr double kGroundLevel = 10.0;
constexpr double kWaterDepth = 3.0;

// The ground of the samples, from the surface down.
std::span<const CSampleLayer> GetSampleLayers();

// TRUE when one of the sample's levels is a raker level.
BOOL HasSampleRakers(const CSampleSite& sample);

// The four samples in their file order.
std::span<const CSampleSite> GetSampleSites();

// The layers typed into the wizard's geological column, each with the values its layer grid asks
// for (soil code, N, depth, φ, γt, c, Ks and γsub).
void FillQuickInputColumn(CKsarGeologicColSec& column, std::span<const CSampleLayer> layers);

// The quick-input record as the wizard's pages hold it for a sample: the site kind, an H-pile wall
// with lagging, the pit, the water, the support levels and the samples' ground.
void FillQuickInputRecord(CKsarEasyBaseTempConst& record, const CSampleSite& sample);

// The site list page of input opened as the input pane shows it (its first opening in a fresh
// project makes the site), the wizard ticked, the sample's record entered and generated. The site,
// named after the sample; nullptr when a step failed.
CKsarObj* GenerateQuickInputSite(CKsarInputStd& input, const CSampleSite& sample);

} // namespace samples
