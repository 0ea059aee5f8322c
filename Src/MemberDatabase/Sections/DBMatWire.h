// CDBMatWire: one PC steel wire or strand of the section database. Loads N, area mm2, weight kg/m.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;

class CDBMatWire : public CObject
{
public:
  CDBMatWire() = default;
  CDBMatWire(const CDBMatWire&) = default;
  CDBMatWire& operator=(const CDBMatWire&) = default;
  ~CDBMatWire() override = default;

  // 0  id, kind, standard, symbol, nominal name, the seven values, name
  void Serialize(CArchive& ar) override;

  LONG m_nID = 0;
  LONG m_nWireKind = 0; // 0 wire, 1 strand
  CString m_strName;    // "12.7mm 7연선"
  CString m_strStandard;
  CString m_strSymbol;
  CString m_strNominal; // the nominal name again
  double m_dProofLoad = 0;   // load at 0.2 % permanent elongation
  double m_dTensileLoad = 0;
  double m_dElongation = 0;  // %
  double m_dRelaxNormal = 0; // %
  double m_dRelaxLow = 0;    // %
  double m_dArea = 0;        // nominal area
  double m_dWeight = 0;      // unit weight
};
