// CKsarDBWeldingJoint and CKsarDBBoltingJoint: one welded splice type of side piles, wales and
// middle piles (two splice plates), and one bolted splice type of struts and rakers (splice, end
// and stiffening plates and bolts), with their fabrication items.
#pragma once

#include "Fabrication/VolumnBM.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CKsarDBDataStd;

class CKsarDBWeldingJoint : public CObject
{
public:
  CKsarDBWeldingJoint() = default;
  CKsarDBWeldingJoint(const CKsarDBWeldingJoint&) = delete;
  // Copies the six plate sizes, the joined member, its section name and the joint length; not the
  // name.
  CKsarDBWeldingJoint& operator=(const CKsarDBWeldingJoint& src);
  ~CKsarDBWeldingJoint() override = default;

  // 0  six plate sizes, member kind, section name, name, joint length (the items are not stored)
  void Serialize(CArchive& ar) override;

  // Takes the root when the joint has none, then rebuilds the items: the two plates, one cutting
  // row per plate thickness (one for both when they are equal) and the weld. dDensity: steel
  // weight per m3.
  void SetBMJoint(CKsarDBDataStd* pRoot, double dDensity);
  // Perimeter of the first (0) or second (1) plate, m; 0 for any other plate.
  double GetCutLength(LONG nPlate) const;
  double GetWeldLength() const;
  // "측면말뚝", "띠장", "중간파일" for member kinds 0, 1, 2; empty otherwise.
  CString GetJointType() const;

  CKsarDBDataStd* m_pOwner = nullptr; // not stored, not copied
  CString m_strName;
  double m_dFlangeW = 0; // first splice plate: width, length, thickness, mm
  double m_dFlangeL = 0;
  double m_dFlangeT = 0;
  double m_dWebW = 0;    // second splice plate: width, length, thickness, mm
  double m_dWebL = 0;
  double m_dWebT = 0;
  LONG m_nMemberKind = 0;    // 0 side pile, 1 wale, 2 middle pile
  CString m_sMemberSection;  // the joined member's section
  double m_dJointLength = 10.0;
  CVolumnBMArray m_arrBM;    // not stored

private:
  CKsarDBWeldingJoint& operator=(CKsarDBWeldingJoint&&) noexcept = default;
};

class CKsarDBBoltingJoint : public CObject
{
public:
  CKsarDBBoltingJoint() = default;
  CKsarDBBoltingJoint(const CKsarDBBoltingJoint&) = delete;
  // Copies every stored field except the name and the stiffening-plate height, the bolt by
  // value; not the owner nor the items.
  CKsarDBBoltingJoint& operator=(const CKsarDBBoltingJoint& src);
  ~CKsarDBBoltingJoint() override = default;

  // 0  member kind, section name, eleven plate and bolt sizes, bolt groups, name, bolt, joint
  //    length, stiffening-plate height (the items are not stored)
  void Serialize(CArchive& ar) override;

  // "버팀보" for member kind 0, "레이커" for 1; empty otherwise.
  CString GetJointType() const;

  // Takes the root when the joint has none, looks the joined member's section up (kind 0) and
  // rebuilds the items: the three plates, one cutting row per plate thickness (the thicknesses
  // that are equal share a row), the weld, the two drilling rows and the bolts; 8, 9 or 10 rows.
  // A member section that the database lacks measures 0. w: steel weight per m3.
  void SetBMBolt(CKsarDBDataStd* pRoot, double w);
  // Perimeter of the flange splice plate (0), the stiffening plate (1) or the end plate (2), m;
  // 0 for any other plate. The stiffening plate uses m_dStiffH as SetBMBolt left it.
  double GetCutLength(LONG nPlate) const;
  // Weld run of the joint on the member section, m.
  double GetWeldLength(const CDBMatBeam& section) const;
  // The same on the member section looked up through the owner (0 values without one).
  double GetWeldLength() const;

  CKsarDBDataStd* m_pOwner = nullptr; // not stored
  CString m_strName;
  LONG m_nMemberKind = 0;   // 0 strut, 1 raker
  CString m_sMemberSection; // the joined member's H section
  double m_dFlangeL = 0;    // flange splice plate, mm
  double m_dFlangeW = 0;
  double m_dFlangeT = 0;
  double m_dEndL = 0;       // end plate, mm
  double m_dEndW = 0;
  double m_dEndT = 0;
  double m_dStiffL = 0;     // stiffening plate, mm
  double m_dStiffW = 0;
  double m_dStiffT = 0;
  double m_dBoltL = 0;      // bolt length and diameter, mm
  double m_dBoltDia = 0;
  LONG m_nReserved = 0;
  LONG m_nBoltCount1 = 0;   // the two bolt groups: count and spacing
  double m_dBoltPitch1 = 0;
  LONG m_nBoltCount2 = 0;
  double m_dBoltPitch2 = 0;
  std::unique_ptr<CDBMatBolt> m_pBolt = std::make_unique<CDBMatBolt>();
  double m_dJointLength = 10.0; // length over which the joint type applies, m
  double m_dStiffH = 0;     // stiffening-plate height, written by SetBMBolt
  CVolumnBMArray m_arrBM;   // not stored

private:
  // The joined member's section through the owner; an empty section without one.
  CDBMatBeam MemberSection() const;

  CKsarDBBoltingJoint& operator=(CKsarDBBoltingJoint&&) noexcept = default;
};
