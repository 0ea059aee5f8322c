// CConcBasic: the data of one rectangular reinforced-concrete section (1 m strip of a wall or a
// beam) that a CRectBeam checks: materials, dimensions, design forces and the two bar groups.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

// One bar set: its diameter (mm) and its number of bars per metre.
struct CConcBarSet
{
  double m_dDia = 0;
  double m_dCount = 0;
};

// Two bar sets laid side by side (the second may be empty).
struct CConcBarGroup
{
  CConcBarSet m_set[2];
};

class CConcBasic : public CObject
{
public:
  CConcBasic() = default;
  CConcBasic(const CConcBasic&) = default;
  CConcBasic& operator=(const CConcBasic&) = default;
  ~CConcBasic() override = default;

  // Distance from the tension face to the centre of the tension bars (mm): the cover plus half
  // the main bar diameter.
  double GetRebarDistTension() const { return m_dCover + m_dDia * 0.5; }
  // Main bars (first group) and the second bars (second group), as the rebar text reads them.
  CConcBarGroup GetMainBarGroup() const;
  CConcBarGroup GetSecondBarGroup() const;

  LONG m_bSI = 0;         // unit flag of the project (0 gravitational, 1 SI); forces are tonf either way
  double m_dFy = 0;       // rebar yield strength, kgf/cm²
  double m_dFck = 0;      // concrete strength, kgf/cm²
  double m_dEs = 0;       // rebar modulus, kgf/cm²
  double m_dEc = 0;       // concrete modulus, kgf/cm²
  double m_dCoef[3] = {}; // allowable-stress increase coefficients of the member
  CString m_strTitle;     // member title of the calculation text
  LONG m_nOption = 0;
  double m_dWidth = 0;  // b, mm
  double m_dHeight = 0; // h, mm
  double m_dMu[2] = {}; // design moment, tonf·m (both places hold the same value)
  double m_dVu = 0;     // design shear, tonf
  double m_dCover = 0;  // cover to the face of the main bars, mm
  double m_dDia = 0;    // main bar diameter, mm
  LONG m_nOption2[2] = {};
  double m_dBarsPerM = 0;   // main bars per metre
  double m_dDia2[2] = {};   // second bar diameter, mm
  double m_dSpace2[2] = {}; // second bar spacing, mm
};
