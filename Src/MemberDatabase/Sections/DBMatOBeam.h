// CDBMatOBeam: the values of one steel pipe of the section database. Diameter and thickness mm,
// area cm2, weight kg/m, second moments cm4, moduli cm3, radius of gyration cm.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;

class CDBMatOBeam : public CObject
{
public:
  CDBMatOBeam() = default;
  CDBMatOBeam(const CDBMatOBeam&) = default;
  CDBMatOBeam& operator=(const CDBMatOBeam&) = default;
  ~CDBMatOBeam() override = default;

  // 0  id, diameter, seven values, name, radius of gyration
  void Serialize(CArchive& ar) override;

  LONG m_nID = 0;
  double m_dDia = 0;   // outside diameter
  double m_dThick = 0; // wall thickness
  double m_dArea = 0;
  double m_dWeight = 0;
  double m_dI = 0;  // second moment about the first axis
  double m_dI2 = 0; // about the second axis
  double m_dZ = 0;  // section modulus about the first axis
  double m_dZ2 = 0; // about the second axis
  double m_dR = 0;  // radius of gyration
  CString m_strName;
};
