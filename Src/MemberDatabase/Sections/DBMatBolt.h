// CDBMatBolt: one high-strength bolt of the section database.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;

class CDBMatBolt : public CObject
{
public:
  CDBMatBolt() = default;
  CDBMatBolt(const CDBMatBolt&) = default;
  CDBMatBolt& operator=(const CDBMatBolt&) = default;
  ~CDBMatBolt() override = default;

  // 0  id, kind, diameter, name, allowable shear stress
  void Serialize(CArchive& ar) override;

  LONG m_nID = 0;
  LONG m_nKind = 0;
  double m_dDia = 0;        // nominal diameter, mm (the number after "M" in the name)
  CString m_strName;        // "F8T M22"
  double m_dAllowShear = 0; // allowable shear stress, kgf/cm2
};
