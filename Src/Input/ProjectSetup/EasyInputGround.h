// The quick-input wizard's ground on its site: the columns it stands either side of the pit, the
// values of their layers and ground water it owns, and those values taken from the record in place.
#pragma once

#include "Types.h"

#include <vector>

class CKsarDataStd;
class CKsarEasyBaseTempConst;
class CKsarGeologicColSec;

// The values of one layer the wizard's layer grid holds, as the column stores them.
struct CEasyLayerValues
{
  LONG nSoilCode = 0;
  double dDepth = 0.0;    // m, the layer's bottom below the column top
  double dGammaT = 0.0;   // tonf/m³
  double dGammaSub = 0.0; // tonf/m³
  double dCohesion = 0.0; // tonf/m²
  double dPhi = 0.0;      // degrees
  double dKs = 0.0;       // tonf/m³
};

// The ground the wizard owns in one column: its layers' values and, when the record has ground
// water, the water level.
struct CEasyGround
{
  std::vector<CEasyLayerValues> layers;
  BOOL bWater = FALSE;
  double dELWater = 0.0; // m
  // Equal to within 1e-6 in every value.
  bool SameAs(const CEasyGround& other) const;
};

// The ground the record gives each of its columns.
CEasyGround GetEasyGroundOfRecord(CKsarEasyBaseTempConst& record);
// The wizard's values as the column holds them now; its water level read when the record has water.
CEasyGround GetEasyGroundOfColumn(const CKsarGeologicColSec& column, const CKsarEasyBaseTempConst& record);
// The columns the wizard stood for the record: at x 0 m and y ±(length / 2 + 1) m with the record's
// top; a column moved since is the user's.
std::vector<CKsarGeologicColSec*> FindEasyInputColumns(const CKsarDataStd& data,
                                                       const CKsarEasyBaseTempConst& record);
// The column takes the record's ground in place, for a record of the column's layer count: each
// layer the wizard's values (its N and the constants only the pages enter stay), and the record's
// water level. Its key, name, position and entity stay.
void ApplyEasyGround(CKsarGeologicColSec& column, CKsarEasyBaseTempConst& record);
