// The quick-input wizard's columns and the ground values it owns in them.
#include "ProjectSetup/EasyInputGround.h"

#include "ProjectSetup/EasyInputOutline.h"

#include "BoringData.h"
#include "BoringSoilValues.h"
#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"

#include <cmath>

namespace
{
// Compares the soil layers and water level of the quick-input record with those of the site's
// columns, and writes the record's values into a column. The record's own column and a site column
// are both reduced to a CEasyGround by the same helper, so SameAs can set one against the other.
// Site columns carry no mark of their origin here: they are found again by their plan position and
// top elevation.
constexpr double kSame = 1e-6;
constexpr double kSamePlace = 0.001; // m

bool Near(double a, double b)
{
  // The tolerance is absolute: 18.0 and 18.0000005 count as equal, 18.00001 does not.
  return std::fabs(a - b) <= kSame;
}

CEasyLayerValues ValuesOfLayer(const CKsarGeologicColSec& column, INT_PTR i)
{
  CEasyLayerValues values;
  const CBoringData* pLayer = column.GetBoringDataEx()->GetBoringByIndex(i);
  if (!pLayer)
    return values;
  values.nSoilCode = pLayer->m_nSoilCode;
  values.dDepth = pLayer->m_dDepth;
  values.dGammaT = BoringSoilValue(*pLayer, EBoringSoilValue::GammaT);
  // These values lie in an array of the column, parallel to the layers by index; a layer beyond
  // its end reads as 0.0.
  values.dGammaSub = i < column.m_dArrGammaSub.GetSize() ? column.m_dArrGammaSub[i] : 0.0;
  values.dCohesion = BoringSoilValue(*pLayer, EBoringSoilValue::Cohesion);
  values.dPhi = pLayer->m_dFrictionAngle;
  values.dKs = BoringSoilValue(*pLayer, EBoringSoilValue::Ks);
  return values;
}

CEasyGround GroundOfColumn(const CKsarGeologicColSec& column, const CKsarEasyBaseTempConst& record,
                           double dELWater)
{
  CEasyGround ground;
  for (INT_PTR i = 0; i < column.GetBoringDataEx()->GetBoringSize(); ++i)
    ground.layers.push_back(ValuesOfLayer(column, i));
  ground.bWater = record.m_bWater ? TRUE : FALSE;
  // A ground without water gets level 0.0, so a leftover water elevation in a column cannot make
  // two dry grounds differ.
  ground.dELWater = ground.bWater ? dELWater : 0.0;
  return ground;
}
} // namespace

bool CEasyGround::SameAs(const CEasyGround& other) const
{
  // Equal layer counts are settled first, which lets the loop index both lists with one i.
  if (layers.size() != other.layers.size() || bWater != other.bWater || !Near(dELWater, other.dELWater))
    return false;
  for (std::size_t i = 0; i < layers.size(); ++i)
  {
    const CEasyLayerValues &a = layers[i], &b = other.layers[i];
    if (a.nSoilCode != b.nSoilCode || !Near(a.dDepth, b.dDepth) || !Near(a.dGammaT, b.dGammaT) ||
        !Near(a.dGammaSub, b.dGammaSub) || !Near(a.dCohesion, b.dCohesion) || !Near(a.dPhi, b.dPhi) ||
        !Near(a.dKs, b.dKs))
      return false;
  }
  return true;
}

CEasyGround GetEasyGroundOfRecord(CKsarEasyBaseTempConst& record)
{
  // The record holds water as a depth below its top: top 100.0 and depth 3.5 give level 96.5. It
  // is passed non-const because GetGeoColSec may make the column on first use.
  return GroundOfColumn(*record.GetGeoColSec(), record, record.m_dELTop - record.m_dDepthWater);
}

CEasyGround GetEasyGroundOfColumn(const CKsarGeologicColSec& column, const CKsarEasyBaseTempConst& record)
{
  return GroundOfColumn(column, record, column.GetBoringDataEx()->m_dELWater);
}

// The result follows the order of the record's column points and skips a point with no match, so
// it can be shorter than the point list or empty. Where several columns match a point, the first
// in key order is taken.
std::vector<CKsarGeologicColSec*> FindEasyInputColumns(const CKsarDataStd& data,
                                                       const CKsarEasyBaseTempConst& record)
{
  std::vector<CKsarGeologicColSec*> columns;
  CStringArray keys;
  data.GetArrKeyGeoColSec(keys);
  for (const CDPoint& point : GetEasyInputColumnPoints(record))
    for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    {
      CKsarGeologicColSec* pColumn = data.GetGeoColSec(keys[i]);
      if (pColumn && std::hypot(pColumn->m_dX - point.x, pColumn->m_dY - point.y) <= kSamePlace &&
          std::fabs(pColumn->GetBoringDataEx()->m_dELTop - record.m_dELTop) <= kSamePlace)
      {
        columns.push_back(pColumn);
        break;
      }
    }
  return columns;
}

void ApplyEasyGround(CKsarGeologicColSec& column, CKsarEasyBaseTempConst& record)
{
  const CKsarGeologicColSec& source = *record.GetGeoColSec();
  CBoringDataEx& boring = *column.GetBoringDataEx();
  // Layers are overwritten in place by index, never added or removed. With five layers here and
  // three in the record, layers 3 and 4 keep their values.
  for (INT_PTR i = 0; i < boring.GetBoringSize(); ++i)
  {
    CBoringData* pLayer = boring.GetBoringByIndex(i);
    if (!pLayer || i >= source.GetBoringDataEx()->GetBoringSize())
      continue;
    const CEasyLayerValues values = ValuesOfLayer(source, i);
    pLayer->m_nSoilCode = values.nSoilCode;
    // The type is derived from the soil code, so both must change together.
    pLayer->m_nType = CKsarDataStd::GetBoringType(values.nSoilCode);
    pLayer->m_dDepth = values.dDepth;
    BoringSoilValue(*pLayer, EBoringSoilValue::GammaT) = values.dGammaT;
    if (i < column.m_dArrGammaSub.GetSize())
      column.m_dArrGammaSub[i] = values.dGammaSub;
    BoringSoilValue(*pLayer, EBoringSoilValue::Cohesion) = values.dCohesion;
    pLayer->m_dFrictionAngle = values.dPhi;
    BoringSoilValue(*pLayer, EBoringSoilValue::Ks) = values.dKs;
  }
  // When the record has no water, the column keeps its old water elevation.
  if (record.m_bWater)
    boring.m_dELWater = record.m_dELTop - record.m_dDepthWater;
}
