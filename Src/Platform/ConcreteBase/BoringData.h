// CBoringData and CBoringDataEx: a boring log and its layers: the log's name, ground elevation,
// station and ground water, and per layer its soil codes, N value, bottom depth and soil values.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;

// One layer of a boring log.
class CBoringData : public CObject
{
public:
  CBoringData() = default;
  CBoringData(const CBoringData&) = default;
  CBoringData& operator=(const CBoringData&) = default;
  ~CBoringData() override = default;

  // 0  stratum type, N value, soil code, depth, friction angle, five soil values
  void Serialize(CArchive& ar) override;

  static constexpr int kSoilValues = 5;

  LONG m_nType = 0;         // stratum type: 0 soil, 1 weathered rock, 2 soft rock, 3 hard rock
  LONG m_nNValue = 0;       // standard penetration N value
  LONG m_nSoilCode = 0;     // soil-name code
  double m_dDepth = 0.0;    // depth of the layer's bottom below the boring top (m)
  double m_dFrictionAngle = 0.0; // internal friction angle (degrees)
  double m_dSoilValue[kSoilValues] = {}; // further soil values of the layer
};

// A boring log: the layers it owns, top down.
class CBoringDataEx : public CObject
{
public:
  CBoringDataEx();
  CBoringDataEx(const CBoringDataEx& src);
  // Deep copy of the layers.
  CBoringDataEx& operator=(const CBoringDataEx& src);
  ~CBoringDataEx() override;

  // 0  name, elevations, station, water flag, layers (count, then each layer)
  // Loading reads into a fresh log and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // The layer at index i, or null.
  CBoringData* GetBoringByIndex(INT_PTR i) const;
  INT_PTR GetBoringSize() const { return m_arrBoring.GetSize(); }
  // Deletes every layer.
  void RemoveAllBoring();

  CString m_strName;       // the boring's name
  double m_dELTop = 0.0;   // ground elevation at the boring top (m)
  double m_dStation = 0.0; // station along the alignment
  LONG m_bWater = 0;       // whether a ground-water level was found
  double m_dELWater = 0.0; // ground-water elevation (m)
  CObArray m_arrBoring;    // CBoringData*, owned, top down
};
