// CKsarDBRaker and CKsarDBRakerPile: one raker type (an inclined strut from a wale down to a
// support at the excavation floor: section, angle, spacing, arrangement, plate, bolt, jack and
// fabrication items) and one raker foundation type (the support pile and the concrete raker block).
#pragma once

#include "Arrays/VectorArray.h"
#include "Fabrication/VolumnBM.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Sections/DBMatPlate.h"

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;

class CKsarDBRaker : public CObject
{
public:
  CKsarDBRaker() = default;
  CKsarDBRaker(const CKsarDBRaker&) = delete;
  // Copies every stored field and the items; not the working lists.
  CKsarDBRaker& operator=(const CKsarDBRaker& src);
  ~CKsarDBRaker() override = default;

  // 0  section ... bolt, spacing
  // 1  jack family, jack value, capacity index, jack length
  void Serialize(CArchive& ar) override;

  BOOL IsSingle() const { return m_nRakerType == 0; }

  // Rebuilds the 8 fabrication rows (plates ① to ④ from the working lists, holes, bolts, cutting,
  // welding) for a steel density in weight per m3. The rows stay empty when either working list
  // has fewer than four entries.
  void SetBMRaker(double dDensity);

  std::unique_ptr<CDBMatBeam> m_pBeam = std::make_unique<CDBMatBeam>();
  CString m_strName;
  LONG m_bBeam = 1;             // a section is given
  double m_dRakerLen = 4.0;
  double m_dAngle = 45.0;       // installation angle, degrees
  LONG m_nRakerType = 0;        // 0 single, 1 double
  double m_dJackPosition = 1.0; // m
  double m_dSpace = 0;          // raker spacing ("Raker간격")
  LONG m_nRakerOpt = 0;
  std::unique_ptr<CDBMatPlate> m_pPlate = std::make_unique<CDBMatPlate>(); // base plate
  LONG m_nPlateIndex = 0;       // in the catalogue's PlateRaker list
  double m_dJackMinLength = 2.0; // m
  std::unique_ptr<CDBMatBolt> m_pBolt = std::make_unique<CDBMatBolt>();
  LONG m_nJackType = 0;         // jack family: 0 50/100/150 tonf, 1 100/150/200 tonf
  double m_dJackCapacity = 0;   // tonf
  LONG m_nJackCapacityIndex = 0;
  double m_dJackLength = 0.45;  // m
  CVolumnBMArray m_arrBM;
  CStringArray m_sArrPlateSize; // plate texts of the last take-off; not stored, not copied
  CVectorArray m_vArrPlateSize; // plate sizes in m of the last take-off; not stored, not copied

private:
  CKsarDBRaker& operator=(CKsarDBRaker&&) noexcept = default;
};

class CKsarDBRakerPile : public CObject
{
public:
  CKsarDBRakerPile() = default;
  CKsarDBRakerPile(const CKsarDBRakerPile&) = delete;
  // Copies every stored field and the items; not the working lists.
  CKsarDBRakerPile& operator=(const CKsarDBRakerPile& src);
  ~CKsarDBRakerPile() override = default;

  // 0  section, name, flag, pile values, block sizes, concrete values, block type, chamfers,
  //    block length, items
  void Serialize(CArchive& ar) override;

  std::unique_ptr<CDBMatBeam> m_pBeam = std::make_unique<CDBMatBeam>(); // support pile
  CString m_strName;
  LONG m_bBeam = 1;
  LONG m_nBlockType = 0;          // 0 "Type 1", 1 "Type 2"
  double m_dProtrude = 1.0;       // projecting height of the pile, m
  double m_dEmbed = 2.5;          // embedment depth, m
  double m_dPosition = 0;
  LONG m_nSpaceType = 0;          // 0 "레이커 마다 1본", 1 "레이커 설치간격당"
  double m_dBlockWidth = 1.5;     // m
  double m_dBlockHeight = 1.5;    // m
  double m_dBlockLength = 1.5;    // m
  double m_dFck = 240;            // concrete strength
  double m_dAggregate = 25;       // maximum coarse aggregate, mm
  double m_dSlump = 15;           // cm
  double m_dChamferWidth = 0.3;   // m
  double m_dChamferHeight = 0.3;  // m
  CVolumnBMArray m_arrBM;
  CStringArray m_sArrPlateSize;   // working list; not stored, not copied
  CVectorArray m_vArrPlateSize;   // working list; not stored, not copied

private:
  CKsarDBRakerPile& operator=(CKsarDBRakerPile&&) noexcept = default;
};
