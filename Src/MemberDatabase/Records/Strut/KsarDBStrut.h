// CKsarDBStrut: one strut type of the catalogue: its main section (rolled or pipe) with plates,
// bolts and corner braces, its jack, knee bracket and joint shear reinforcement, end plate,
// beam piece and push-prevention angle, and its fabrication and jack items.
#pragma once

#include "Catalogue/OwnedObArray.h"
#include "Fabrication/VolumnBM.h"
#include "Records/Strut/KsarDBBracket.h"
#include "Records/Strut/KsarDBConnectShear.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatPlate.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CKsarDBDataStd;

class CKsarDBStrut : public CObject
{
public:
  CKsarDBStrut() = default;
  CKsarDBStrut(const CKsarDBStrut&) = delete;
  // Copies the four lists, the jack, knee bracket, joint shear reinforcement, end plate, the six
  // item lists and every number and owned section; not the owner, the name, the second text, the
  // spare integer, the jack length nor the double-strut distance.
  CKsarDBStrut& operator=(const CKsarDBStrut& src);
  ~CKsarDBStrut() override = default;

  // 0  the streams up to the two zero integers
  // 1  the diagonal-reinforcement flag at the end
  void Serialize(CArchive& ar) override;

  // The section, plate, bolt or corner brace at the index; nullptr outside its list.
  CDBMatBeam* GetBeam(LONG nIndex) const { return m_arrBeam.GetAtOrNull(nIndex); }
  CDBMatPlate* GetPlate(LONG nIndex) const { return m_arrPlate.GetAtOrNull(nIndex); }
  CDBMatBolt* GetBolt(LONG nIndex) const { return m_arrBolt.GetAtOrNull(nIndex); }
  CKsarDBHwata* GetHwata(LONG nIndex) const { return m_arrHwata.GetAtOrNull(nIndex); }
  LONG GetBeamSize() const { return static_cast<LONG>(m_arrBeam.GetSize()); }
  LONG GetPlateSize() const { return static_cast<LONG>(m_arrPlate.GetSize()); }
  LONG GetBoltSize() const { return static_cast<LONG>(m_arrBolt.GetSize()); }
  LONG GetHwataSize() const { return static_cast<LONG>(m_arrHwata.GetSize()); }

  // TRUE unless the jack capacity index is 3 (no jack).
  BOOL IsCreateJack() const { return m_nJackCapacityIndex != 3; }
  BOOL IsReinForce() const { return m_bReinForce; }

  // Makes the corner-brace list n long (a negative n changes nothing), then gives every corner
  // brace without an end plate, plate or bolt one of each.
  void MakeHwata(LONG n);

  // Cutting and welding lengths of the jack connection, m, from the main section (and the end
  // plate's thickness); 0 without a main section.
  double GetCutLength() const;
  double GetWeldLength() const;

  // Rebuild the jack items (2 rows: jack, bolts) and the fabrication items (6 rows) for a steel
  // density in weight per m3; the integer is not used. Rows that need the main section or bolt 0
  // stay empty when the list lacks it.
  void SetBMJack(double dDensity, LONG nUnused);
  void SetBMMaking(double dDensity, LONG nUnused);

  CKsarDBDataStd* m_pOwner = nullptr; // not stored, not copied
  CString m_strName;
  CString m_strRemark;
  LONG m_nValue = 0; // spare integer, stored
  COwnedObArray<CDBMatBeam> m_arrBeam;   // element 0 is the main section
  COwnedObArray<CDBMatPlate> m_arrPlate; // element 0 is the stiffener plate
  COwnedObArray<CDBMatBolt> m_arrBolt;   // element 0 is the connection bolt
  COwnedObArray<CKsarDBHwata> m_arrHwata;
  std::unique_ptr<CKsarDBJack> m_pJack = std::make_unique<CKsarDBJack>();
  std::unique_ptr<CKsarDBBracket> m_pBracket = std::make_unique<CKsarDBBracket>();
  std::unique_ptr<CKsarDBConnectShear> m_pConnectShear = std::make_unique<CKsarDBConnectShear>();
  std::unique_ptr<CDBMatPlate> m_pEndPlate = std::make_unique<CDBMatPlate>(); // "마감판 강재"
  double m_dCtc = 0;              // placement spacing, m
  LONG m_nHwataIndex = 0;         // the corner-brace type used
  LONG m_bBracket = 0;            // knee bracket present
  LONG m_bHwata = 1;              // corner braces present
  LONG m_nPlateIndex = 0;         // the stiffener plate type
  LONG m_nStiffType = 0;          // 0 "single", 1 "double", 2 "none"
  double m_dDistLeft = 0;
  double m_dDistRight = 0;
  LONG m_nJackType = 0;           // jack family: 0 50/100/150 tonf, 1 100/150/200 tonf
  double m_dJackCapacity = 0;     // tonf
  LONG m_nJackCapacityIndex = 0;  // 0-2 within the family, 3 no jack
  LONG m_nStrutType = 0;          // 0 single strut, 1 double strut
  double m_dJackMinLength = 2.0;  // minimum strut length for a jack, m
  double m_dJackPosition = 0;     // m
  double m_dJackLength = 0.45;    // m
  double m_dStrutSpace = 0;       // distance between the members of a double strut, mm
  CVolumnBMArray m_arrBMMaking;   // fabrication items
  CVolumnBMArray m_arrBM2;        // stored and copied only
  CVolumnBMArray m_arrBM3;
  CVolumnBMArray m_arrBM4;
  CVolumnBMArray m_arrBM5;
  CVolumnBMArray m_arrBMJack;     // jack items
  LONG m_bPipe = 0;               // the main section is a pipe
  std::unique_ptr<CDBMatOBeam> m_pPipe = std::make_unique<CDBMatOBeam>();
  LONG m_nSetting1 = 0;
  LONG m_nSetting2 = 0;
  LONG m_nSetting3 = 0;
  std::unique_ptr<CDBMatBeam> m_pBeamSub = std::make_unique<CDBMatBeam>();   // second stored section
  std::unique_ptr<CDBMatBeam> m_pBeamPiece = std::make_unique<CDBMatBeam>(); // "Beam Piece"
  LONG m_bBeamPiece = 0;          // the beam piece is used
  LONG m_nValue2 = 0;
  std::unique_ptr<CDBMatBeam> m_pPushAngle = std::make_unique<CDBMatBeam>(); // "밀림방지앵글"
  LONG m_bReinForce = 0;          // diagonally reinforced strut

private:
  CKsarDBStrut& operator=(CKsarDBStrut&&) noexcept = default;
};
