// CDBMatPlate: one steel plate: its two sides and thickness (mm) with the section values that
// follow from the sides.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;

class CDBMatPlate : public CObject
{
public:
  CDBMatPlate() = default;
  CDBMatPlate(const CDBMatPlate&) = default;
  CDBMatPlate& operator=(const CDBMatPlate&) = default;
  ~CDBMatPlate() override = default;

  // 0  id, the nine values, name
  void Serialize(CArchive& ar) override;

  // Sets the sides and the values of the rectangle rule: area H*B, Ix = B*H^3/12, Iy = H*B^3/12,
  // Zx = B*H^2/6, Zy = H*B^2/6 (mm units).
  void SetRectangle(double dH, double dB);

  LONG m_nID = 0;
  double m_dH = 0; // plate height H
  double m_dB = 0; // plate width B
  double m_dT = 0; // thickness
  double m_dArea = 0;
  double m_dWeight = 0; // unit weight, kg/m
  double m_dIx = 0;
  double m_dIy = 0;
  double m_dZx = 0;
  double m_dZy = 0;
  CString m_strName; // "pl-14mm", "PL-240x240x19"
};
