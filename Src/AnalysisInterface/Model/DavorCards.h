// The named cards of the DAVOR model: one struct per soil, wall section, strut and anchor record,
// its fields named as the deck's card reads them, added through CTDM_Manager::Add.
#pragma once

#include "String.h"
#include "Types.h"

// Units are those of a deck in tonf and m; a model with m_nUnit set takes kN for tonf throughout.
// Depths are below the wall top, angles in degrees.

// One soil of the SOIL card; the excavation side takes the same c, φ and Ks as the retained side.
struct CSoilCard
{
  CString strName;
  double dGammaT = 0.0;   // wet unit weight (tonf/m³)
  double dGammaSub = 0.0; // submerged unit weight (tonf/m³)
  double dCohesion = 0.0; // c (tonf/m²)
  double dPhi = 0.0;      // friction angle φ (degrees)
  double dKs = 0.0;       // subgrade reaction modulus (tonf/m³)
};

// One wall section of the VWALL card, from the previous section's bottom down to dBottom. An
// H-pile wall is taken per pile, a continuous wall per metre with its three widths 1.
struct CWallSectionCard
{
  double dBottom = 0.0;         // m below the wall top; the last section's is the wall tip
  double dArea = 0.0;           // m², per pile or per metre
  double dInertia = 0.0;        // m⁴, per pile or per metre
  double dModulus = 0.0;        // elastic modulus (tonf/m²)
  double dSpacing = 1.0;        // pile spacing (m)
  double dWidthResisting = 1.0; // width resisting below the excavation level (m, 3 flange widths)
  double dWidthLoaded = 1.0;    // width loaded below the excavation level (m, one flange width)
};

// One strut or raker of the STRUT card.
struct CStrutCard
{
  double dDepth = 0.0;     // m below the wall top
  double dArea = 0.0;      // m²
  double dLength = 0.0;    // m
  double dSpacing = 0.0;   // horizontal spacing (m)
  double dPrestress = 0.0; // per member (tonf)
  double dLossRate = 0.0;  // prestress loss (%)
  double dModulus = 0.0;   // tonf/m²; 0 takes steel's
  double dAngle = 0.0;     // a raker's angle from the vertical (degrees); 0 for a strut
  LONG nKind = 0;          // 0 strut, 1 raker
  LONG nCatalogue = 0;     // catalogue index of the member's type (0 for the deck girder)
  BOOL bDeck = FALSE;      // the deck's main girder standing in as the top strut
};

// One anchor of the ANCHOR card: an earth anchor, rock bolt, tie cable or soil nail.
struct CAnchorCard
{
  double dDepth = 0.0;     // m below the wall top
  double dArea = 0.0;      // m²
  double dAngle = 0.0;     // inclination from the horizontal (degrees)
  double dLength = 0.0;    // m
  double dSpacing = 0.0;   // horizontal spacing (m)
  double dPrestress = 0.0; // per member (tonf)
  double dLossRate = 0.0;  // prestress loss (%)
  double dModulus = 0.0;   // tonf/m²; 0 takes steel's
  LONG nKind = 0;          // 0 earth anchor, 1 rock bolt, 2 tie cable, 3 soil nail
  CString strName;         // the support's key or name
};
