// CKsarDBTieRod: one tie-cable type of the catalogue, built from a row of the section database's
// "TieRod" table: the cable's sizes, loads, bearing plates and wale sections, and the user's
// spacing and wale choice.
#pragma once

#include "Arrays/NumberArrays.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatPlate.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;

class CKsarDBTieRod : public CObject
{
public:
  CKsarDBTieRod() = default;
  CKsarDBTieRod(const CKsarDBTieRod&) = delete;
  // Copies every stored field, the sections by value and the load list element by element.
  CKsarDBTieRod& operator=(const CKsarDBTieRod& src);
  ~CKsarDBTieRod() override = default;

  // 0  wales and plates, composition, the nine values, loads, entry name, wale kind, spacing,
  //    spare integer, form, the four texts, the two plate indexes
  void Serialize(CArchive& ar) override;

  CString m_strComposition;   // the row's "Field3"
  double m_dDia = 0;          // nominal diameter, mm
  double m_dArea = 0;         // sectional area, mm2
  double m_dCableWeight = 0;  // cable weight with sheath, kg/m
  double m_dTu = 0;           // ultimate load, tonf
  double m_dTy = 0;           // yield load, tonf
  double m_dAllowLoad = 0;    // allowable load for harbour works, tonf
  CDoubleArray m_arrLoads;    // the allowable loads of "Field11" ... "Field14" that the row gives
  double m_dTieValue = 0;     // stored value
  double m_dPlateC = 0;       // dimension c of the channel-wale plate arrangement, mm
  double m_dPlateD = 0;       // dimension d, mm
  std::unique_ptr<CDBMatPlate> m_pPlateH = std::make_unique<CDBMatPlate>(); // plate with an H wale
  std::unique_ptr<CDBMatBeam> m_pWaleH = std::make_unique<CDBMatBeam>();    // H-section wale
  std::unique_ptr<CDBMatPlate> m_pPlateC = std::make_unique<CDBMatPlate>(); // plate with a channel wale
  std::unique_ptr<CDBMatBeam> m_pWaleC = std::make_unique<CDBMatBeam>();    // channel wale
  LONG m_nWaleKind = 0;       // recommended wale: 0 double H section, 1 double channel
  double m_dTieSpace = 0;     // spacing, m
  LONG m_nTieValue = 0;       // stored integer
  CString m_strName;          // the tie-cable form, key of the "TieRod" row ("F100T")
  CString m_sName;            // the catalogue entry's name
  CString m_strWaleH;         // H-wale text: member count and section ("2H-300x300x10x15")
  CString m_strPlateH;        // plate text with an H wale
  CString m_strWaleC;         // channel-wale text
  CString m_strPlateC;        // plate text with a channel wale
  LONG m_nPlateHIdx = 0;      // index of m_pPlateH in the catalogue's PlateTie list; -1 none
  LONG m_nPlateCIdx = 0;      // index of m_pPlateC; -1 none

private:
  // The commit of a load: takes over every member of a record loaded whole.
  CKsarDBTieRod& operator=(CKsarDBTieRod&&) noexcept = default;
};
