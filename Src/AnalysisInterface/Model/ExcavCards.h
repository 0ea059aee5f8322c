// The named cards of the EXCAV model: one struct per layer, wall section, anchor row, strut row,
// support row and stage, its fields named as the deck's card reads them, added through
// CTDM_Manager::Add.
#pragma once

#include "String.h"
#include "Types.h"

// An EXCAV deck is always tonf and m: section sizes in mm, section values in cm, cm², cm³ and
// cm⁴, elastic moduli in kgf/cm²; z values are m from the wall top, negative downward.

// One layer row of the LAYER/ card.
struct CLayerCard
{
  double dTop = 0.0;      // z of the layer's top (m); 0 for the first
  double dBottom = 0.0;   // z of its bottom (m)
  double dGammaT = 0.0;   // wet unit weight (tonf/m³)
  double dN = 0.0;        // SPT blow count
  double dCohesion = 0.0; // c (tonf/m²)
  double dPhi = 0.0;      // friction angle φ (degrees)
  double dFriction = 0.0; // skin friction (kgf/cm²)
  double dKs = 0.0;       // subgrade reaction modulus (tonf/m³)
};

// One wall section of the HPILE/ card, printed on two lines: the sizes, the pile spacing and the
// modulus on the first, the section values on the second.
struct CExcavWallSectionCard
{
  LONG nKind = 0; // 1 H-pile, 2 rail, 3 and 5 concrete, 4 sheet pile
  CString strName;
  double dHeight = 0.0;         // section height H (mm)
  double dWidth = 0.0;          // flange width B (mm)
  double dWebThick = 0.0;       // tw (mm)
  double dFlangeThick = 0.0;    // tf (mm)
  double dSpacing = 0.0;        // pile spacing (m)
  double dModulus = 0.0;        // kgf/cm²
  double dArea = 0.0;           // cm²
  double dInertia = 0.0;        // cm⁴
  double dSectionModulus = 0.0; // cm³
  double dRadiusX = 0.0;        // radius of gyration about the strong axis (cm)
  double dRadiusY = 0.0;        // about the weak axis (cm)
  double dBottom = 0.0;         // the wall's length from its top to its tip (m); not printed
};

// One anchor row of the ANCHOR/ card (earth anchors, rock bolts, tie cables and soil nails alike).
struct CExcavAnchorCard
{
  double dModulus = 0.0; // kgf/cm²; 0 takes steel's
  double dArea = 0.0;    // cm²
  double dLength = 0.0;  // m
  double dAngle = 0.0;   // inclination from the horizontal (degrees)
  LONG nKind = 0;        // 0 earth anchor, 1 rock bolt, 2 tie cable, 3 soil nail; not printed, the
                         // result queries tell the kinds apart by it
};

// One strut row of the ANCHOR/ card (the deck girder, struts and rakers).
struct CExcavStrutCard
{
  CString strName;
  double dAngle = 0.0;   // a raker's angle from the vertical (degrees); 0 for a strut
  double dModulus = 0.0; // kgf/cm²; 0 takes steel's
  double dArea = 0.0;    // cm²
  double dLength = 0.0;  // m
  LONG nNumber = 0;      // the row's number among the strut rows (1-based)
  LONG nKind = 0;        // 0 strut, 1 raker
  LONG nCatalogue = 0;   // catalogue index of the member's type
};

// One support row of the ANCHOR/ card: one per anchor row, then one per strut row.
struct CExcavSupportCard
{
  LONG nNumber = 0;        // the member's row within its kind (1-based)
  double dDepth = 0.0;     // m below the wall top
  double dSpacing = 0.0;   // horizontal spacing (m)
  double dPrestress = 0.0; // per member (tonf)
  double dLossRate = 0.0;  // prestress loss (%)
  LONG nInstallStage = 0;  // stage of installation; 0 never installed
  LONG nRemoveStage = -1;  // stage of removal; -1 never removed
};

// One stage of the STEP/ card with its excavation depth; the theory and the wall friction count on
// the first stage only.
struct CExcavStageCard
{
  LONG nStage = 0;            // 1-based
  double dExcavation = 0.0;   // z of the excavation level (m)
  LONG nTheory = 0;           // 0 Rankine, 1 Coulomb, 2 Caquot, 3 at rest
  double dWallFriction = 0.0; // δ (degrees)
};
