// CKsarDBHwata: one corner-brace type ("화타쐐기"): the wedge of plates joining a strut's end to a
// wale it meets at an angle, with its plate, end-plate and bolt sections, geometry, bolt spacing,
// stiffener plate and fabrication items; and CKsarDBJack, the jack record every strut type owns.
#pragma once

#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "Catalogue/OwnedObArray.h"
#include "Fabrication/VolumnBM.h"
#include "Sections/DBMatBolt.h"
#include "Sections/DBMatPlate.h"

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CKsarDBDataStd;

class CKsarDBHwata : public CObject
{
public:
  CKsarDBHwata() = default;
  CKsarDBHwata(const CKsarDBHwata&) = delete;
  // Copies every stored field (sections and lists element by element, the stiffener plate by
  // value); not the owner nor the working lists of the last take-off.
  CKsarDBHwata& operator=(const CKsarDBHwata& src);
  ~CKsarDBHwata() override = default;

  // 0  angles, length, chamfer, bolt groups, omit angle, spacing lists, start and end spacing,
  //    plate, end-plate and bolt lists, middle spacing, two spares, name, items, stiffener index and
  //    arrangement, stiffener distances, stiffener plate
  void Serialize(CArchive& ar) override;

  // The wedge plate, end plate or bolt at the index; nullptr outside its list.
  CDBMatPlate* GetPlate(LONG nIndex) const { return m_arrPlate.GetAtOrNull(nIndex); }
  CDBMatPlate* GetPlateMagam(LONG nIndex) const { return m_arrPlateMagam.GetAtOrNull(nIndex); }
  CDBMatBolt* GetBolt(LONG nIndex) const { return m_arrBolt.GetAtOrNull(nIndex); }
  LONG GetPlateSize() const { return static_cast<LONG>(m_arrPlate.GetSize()); }
  LONG GetPlateMagamSize() const { return static_cast<LONG>(m_arrPlateMagam.GetSize()); }
  LONG GetBoltSize() const { return static_cast<LONG>(m_arrBolt.GetSize()); }
  CDBMatPlate* GetStiffner() const { return m_pPlate.get(); }

  // Make the list exactly n long (new default sections at the end, surplus deleted from the end);
  // a negative n changes nothing.
  void MakePlate(LONG n);
  void MakePlateMagam(LONG n);
  void MakeBolt(LONG n);

  // Rebuilds the 11 fabrication rows from the plate texts and sizes of the last take-off
  // (m_sArrPlateSize, m_vArrPlateSize, sizes in m) for a single (0) or double (1) strut: plates
  // ① to ⑤ (⑥ for a double strut), holes, bolts, cutting and welding. The rows stay empty when
  // the take-off has fewer than 5 plates (6 for a double strut) or a plate, end plate or bolt
  // section is missing. density: steel weight per m3.
  void SetBMHwata(double dDensity, LONG nStrutType);

  CKsarDBDataStd* m_pOwner = nullptr; // not stored, not copied
  CString m_strName;                  // "single", "double"
  COwnedObArray<CDBMatPlate> m_arrPlate;      // wedge plates ("화타강재"); element 0 is used
  COwnedObArray<CDBMatPlate> m_arrPlateMagam; // end plates ("마감판 강재"); element 0 is used
  COwnedObArray<CDBMatBolt> m_arrBolt;        // bolts; element 0 is used
  std::unique_ptr<CDBMatPlate> m_pPlate = std::make_unique<CDBMatPlate>(); // stiffener plate
  double m_dAngleA = 0;        // ∠a, degrees
  double m_dAngleB = 0;        // ∠b, degrees
  double m_dLength = 0;        // wedge length, mm
  double m_dChamfer = 0;       // chamfer height, mm; 0 no chamfer
  LONG m_nBoltGroupCount = 0;
  CDoubleArray m_arrBoltCount; // bolts per spacing group
  CDoubleArray m_arrBoltSpace; // spacing per group, mm
  double m_dOmitAngle = 0;     // from this strut angle on (degrees) no wedge is made
  double m_dPartMiddle = 0;    // middle bolt spacing, mm
  double m_dValue1 = 0;        // spare
  double m_dValue2 = 0;        // spare
  double m_dPartStart = 70;    // start bolt spacing, mm
  double m_dPartEnd = 70;      // end bolt spacing, mm
  CVolumnBMArray m_arrBM;      // fabrication items
  CStringArray m_sArrPlateSize; // plate size texts of the last take-off; not stored, not copied
  CVectorArray m_vArrPlateSize; // plate sizes (x, y, z in m) of the last take-off; not stored, not copied
  LONG m_nStrutType = 0;        // strut arrangement of the last take-off; not stored, not copied
  LONG m_nPlateIndex = 0;       // the stiffener plate's index in the catalogue's Plate list
  LONG m_nStiffType = 0;        // stiffener arrangement: 0 "single", 1 "double", 2 "triple"
  double m_dDistLeft = 0;       // stiffener left distance, mm
  double m_dDistRight = 0;      // stiffener right distance, mm

private:
  CKsarDBHwata& operator=(CKsarDBHwata&&) noexcept = default;
};

class CKsarDBJack : public CObject
{
public:
  CKsarDBJack() = default;
  CKsarDBJack(const CKsarDBJack&) = default;
  CKsarDBJack& operator=(const CKsarDBJack&) = default;
  ~CKsarDBJack() override = default;

  // 0  the integer, the value
  void Serialize(CArchive& ar) override;

  LONG m_nValue = 0;
  double m_dValue = 0;
};
