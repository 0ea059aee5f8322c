// CDBMatBeam: the values of one rolled section of the section database (H, I, angle, channel, U,
// H pile), as the member types own and copy them. Lengths mm, area cm2, weight kg/m, second
// moments cm4, radii of gyration cm, moduli cm3.
#pragma once

#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;

class CDBMatBeam : public CObject
{
public:
  CDBMatBeam() = default;
  // A section of the given type with every other value cleared; the first argument is not used.
  CDBMatBeam(LONG nUnused, LONG nType);
  CDBMatBeam(const CDBMatBeam&) = default;
  CDBMatBeam& operator=(const CDBMatBeam&) = default;
  ~CDBMatBeam() override = default;

  // 0  id, type, the fourteen values, name, the three joint indexes; an angle reads back t2 = t1
  void Serialize(CArchive& ar) override;

  // The section letter of the type: "H", "I", "L" (both angles), "ㄷ", "U"; empty for an H pile
  // (type 6) and any other type.
  CString GetStringBeamType() const;

  LONG m_nID = 0;   // "Field1" of the section's row in its table
  LONG m_nType = 0; // 0 H, 1 I, 2 equal angle, 3 unequal angle, 4 channel, 5 U, 6 H pile
  double m_dH = 0;  // depth; leg A of an angle
  double m_dB = 0;  // width; leg B of an angle
  double m_dR1 = 0; // root radius
  double m_dR2 = 0; // toe radius
  double m_dT1 = 0; // web thickness; thickness of an angle
  double m_dT2 = 0; // flange thickness
  double m_dArea = 0;
  double m_dWeight = 0;
  double m_dIx = 0;
  double m_dIy = 0;
  double m_dRx = 0; // radius of gyration about x
  double m_dRy = 0;
  double m_dZx = 0;
  double m_dZy = 0;
  CString m_strName;          // "H-300x300x10x15"
  LONG m_nWeldingIndex = 0;   // Welding list entry serving a member of this section
  LONG m_nBoltingIndex = 0;   // Bolting list entry
  LONG m_nBogeoliIndex = 0;   // Bogeoli list entry
};
