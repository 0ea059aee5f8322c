// CKsarDBRockBolt and CKsarDBSoilNail: one rock-bolt type and one soil-nail type: bar grade and
// diameter, length or angle, spacing rule, bearing plate (and for the rock bolt its fabrication
// items, drill diameter, rock unit weight and angle).
#pragma once

#include "Fabrication/VolumnBM.h"
#include "Sections/DBMatPlate.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CKsarDBDataStd;

class CKsarDBRockBolt : public CObject
{
public:
  CKsarDBRockBolt() = default;
  CKsarDBRockBolt(const CKsarDBRockBolt&) = delete;
  // Copies every field except the owner and the name.
  CKsarDBRockBolt& operator=(const CKsarDBRockBolt& src);
  ~CKsarDBRockBolt() override = default;

  // 0  grade, diameter, length, spacing, plate, name, items, drill diameter, unit weight, angle
  void Serialize(CArchive& ar) override;

  // Rebuilds the 3 rows (plate, holes, cutting) for a steel density in weight per m3.
  void SetBMRockBolt(double dDensity);

  CKsarDBDataStd* m_pOwner = nullptr; // not stored, not copied
  LONG m_nGrade = 1;            // 0 "SD30", 1 "SD40"
  double m_dDiameter = 25;      // bar diameter, mm
  double m_dLength = 5.0;       // m
  LONG m_nSpaceType = 0;        // 0 "측면파일 마다 2본", 1 "간격사용자 입력"
  double m_dSpace = 2.0;        // m
  double m_dEffectiveDia = 100; // effective drill diameter, mm
  double m_dUnitWeight = 2.26;  // tonf/m3
  double m_dAngle = 0;          // installation angle, degrees
  std::unique_ptr<CDBMatPlate> m_pPlate = std::make_unique<CDBMatPlate>(); // bearing plate
  LONG m_nPlateIndex = 0;       // in the catalogue's PlateRockBolt list
  CString m_strName;
  CVolumnBMArray m_arrBM;

private:
  CKsarDBRockBolt& operator=(CKsarDBRockBolt&&) noexcept = default;
};

class CKsarDBSoilNail : public CObject
{
public:
  CKsarDBSoilNail() = default;
  CKsarDBSoilNail(const CKsarDBSoilNail&) = delete;
  // Copies every field except the name.
  CKsarDBSoilNail& operator=(const CKsarDBSoilNail& src);
  ~CKsarDBSoilNail() override = default;

  // 0  grade, diameter, angle, spacing, plate, name
  void Serialize(CArchive& ar) override;

  LONG m_nGrade = 1;       // 0 "SD30", 1 "SD40"
  double m_dDiameter = 25; // mm
  double m_dAngle = 15;    // degrees
  LONG m_nSpaceType = 0;   // 0 "측면파일 사이마다", 1 "간격사용자 입력"
  double m_dSpace = 2.0;   // m
  std::unique_ptr<CDBMatPlate> m_pPlate = std::make_unique<CDBMatPlate>();
  LONG m_nPlateIndex = 0;  // in the catalogue's PlateSoilNail list
  CString m_strName;

private:
  CKsarDBSoilNail& operator=(CKsarDBSoilNail&&) noexcept = default;
};
