// CBasicConcInfo: the concrete and rebar base data of a project: concrete strength, rebar yield
// strength, moduli, cover, the deformed-bar table (name, diameter, nominal area) and the unit
// weights of the common materials.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <array>
#include <vector>

class CArchive;

class CBasicConcInfo : public CObject
{
public:
  // One row of the bar table.
  struct CRebarRow
  {
    CString m_strName;  // "D10" ...
    double m_dDia = 0;  // nominal diameter (mm)
    double m_dArea = 0; // nominal area (mm²)
  };

  // nType 1: the deformed-bar rows D10 to D51 with their nominal areas and the default strengths;
  // any other value: the default strengths and an empty bar table.
  explicit CBasicConcInfo(int nType = 1);
  CBasicConcInfo(const CBasicConcInfo&) = default;
  CBasicConcInfo& operator=(const CBasicConcInfo&) = default;
  ~CBasicConcInfo() override = default;

  // The unit weights, in this order (kgf/m³): steel, aluminium, reinforced concrete, plain
  // concrete, cement mortar, timber, bitumen, pavement, gravel.
  static constexpr int kUnitWeightCount = 9;
  static constexpr std::array<double, kUnitWeightCount> kDefaultUnitWeights = {
      7850.0, 2800.0, 2500.0, 2350.0, 2150.0, 800.0, 1100.0, 2300.0, 1900.0};

  // 0  strengths, moduli, cover, bar rows (count, then name, diameter, area)
  // 1  the nine unit weights after the bar rows; version 0 loads the defaults
  // Loading reads into a fresh object and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // Nominal area (mm²) of the bar of that diameter (exact match); 0 when the table has none.
  double GetAreaRebar(double dDia) const;
  INT_PTR GetRebarSize() const { return static_cast<INT_PTR>(m_arrRebar.size()); }
  const CRebarRow& GetRebarRow(INT_PTR i) const { return m_arrRebar.at(static_cast<std::size_t>(i)); }

  double m_dFck = 24.0;     // concrete design strength (MPa)
  double m_dFy = 400.0;     // rebar yield strength (MPa)
  double m_dEc = 25800.0;   // concrete modulus (MPa)
  double m_dEs = 200000.0;  // rebar modulus (MPa)
  double m_dCover = 80.0;   // concrete cover (mm)
  std::array<double, kUnitWeightCount> m_dUnitWeight = kDefaultUnitWeights; // kgf/m³, order above

private:
  std::vector<CRebarRow> m_arrRebar;
};
