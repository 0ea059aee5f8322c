// CKsarDBBearingBeam and CKsarDBBokgong: one bearing-beam type of the deck (its section and the
// bracket fittings on each side, with their fabrication items) and one deck-plate type.
#pragma once

#include "Fabrication/VolumnBM.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;

class CKsarDBBearingBeam : public CObject
{
public:
  CKsarDBBearingBeam() = default;
  CKsarDBBearingBeam(const CKsarDBBearingBeam&) = delete;
  // Copies the name, both sections and both item lists.
  CKsarDBBearingBeam& operator=(const CKsarDBBearingBeam& src);
  ~CKsarDBBearingBeam() override = default;

  // 0  name, section, outer items, inner items, angle
  void Serialize(CArchive& ar) override;

  // Rebuilds the outer-side (nSide 0: plate, bolts, holes, weld, cut, and the angle row of
  // dAngleLength mm, 7 rows) or inner-side (nSide 1, 7 rows) items; any other side changes
  // nothing. A missing bolt shows as "M22×80"; nUnit 1 (SI) takes ten times the angle's unit
  // weight; w is the steel weight per m3.
  void SetBMBearingBeam(const CDBMatBolt* pBolt, LONG nUnit, LONG nSide, double w, double dAngleLength);

  // Cutting and welding lengths of the bracket from the section, m; 0 without a section.
  double GetCutLength() const;
  double GetWeldLength() const;

  std::unique_ptr<CDBMatBeam> m_pBeam = std::make_unique<CDBMatBeam>(); // bearing-beam section
  CString m_strName;
  CVolumnBMArray m_arrBMOut; // outer-side bracket
  CVolumnBMArray m_arrBMIn;  // inner-side bracket
  std::unique_ptr<CDBMatBeam> m_pAngle = std::make_unique<CDBMatBeam>(); // angle of the outer bracket

private:
  CKsarDBBearingBeam& operator=(CKsarDBBearingBeam&&) noexcept = default;
};

class CKsarDBBokgong : public CObject
{
public:
  CKsarDBBokgong() = default;
  CKsarDBBokgong(const CKsarDBBokgong&) = default;
  CKsarDBBokgong& operator=(const CKsarDBBokgong&) = default;
  ~CKsarDBBokgong() override = default;

  // 0  the three texts, the integer, the eight values
  void Serialize(CArchive& ar) override;

  CString m_strName; // catalogue name
  CString m_strType; // type text of the type page
  CString m_strNote;
  LONG m_nValue = 0;
  // width (mm), a further dimension, height (mm), covered area (m2), weight per piece (kg),
  // sectional area (cm2), second moment (cm4), section modulus (cm3)
  double m_dDim[8] = {};
};
