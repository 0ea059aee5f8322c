// CKsarDBPieceBracket and CKsarDBUBolt: one piece-bracket type (a short section piece bolted to a
// column or pile to carry a deck girder or a strut) and one U-bolt type (an angle pair and bolts
// that tie a strut to a middle-pile stiffener), with their fabrication items.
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

class CKsarDBPieceBracket : public CObject
{
public:
  CKsarDBPieceBracket() = default;
  CKsarDBPieceBracket(const CKsarDBPieceBracket&) = delete;
  // Copies every stored field and both item lists.
  CKsarDBPieceBracket& operator=(const CKsarDBPieceBracket& src);
  ~CKsarDBPieceBracket() override = default;

  // 0  name, section, bolt, flag, length, bolt rows and spacing, end plate, both item lists,
  //    options, spacing rule, spacing
  void Serialize(CArchive& ar) override;

  // Cutting and welding lengths from the bracket's own section, m; 0 without a section.
  double GetCutLength() const;
  double GetWeldLength() const;

  // Rebuilds item list 1 (nList 0) or 2 (nList 1) as 9 rows from the column's section (plates,
  // the H piece, bolts, holes, cutting, welding); any other list, or no column section, changes
  // nothing. A bracket without a bolt name takes φ25 and "M22×80". nUnit 1 (SI) takes ten times
  // the column's unit weight; dDensity is the steel weight per m3.
  void SetBMPieceBracket(const CDBMatBeam* pColumn, LONG nUnit, LONG nList, double dDensity);

  CString m_strName;
  std::unique_ptr<CDBMatBeam> m_pBeam = std::make_unique<CDBMatBeam>(); // own section ("강종")
  LONG m_bPieceFlag = 1;     // own section used
  double m_dLength = 0;      // mm
  std::unique_ptr<CDBMatBolt> m_pBolt = std::make_unique<CDBMatBolt>(); // "볼트제원"
  LONG m_nBoltRows = 0;      // "볼트설치열수"
  double m_dBoltSpace = 0;   // mm
  double m_dEndPlateT = 0;   // end-plate thickness, mm
  CString m_strColumnText = "기둥강재와 동일적용"; // not stored, not copied
  CVolumnBMArray m_arrBM1;
  CVolumnBMArray m_arrBM2;
  LONG m_nPieceOpt1 = 0;     // use the column's section
  LONG m_nPieceOpt2 = 0;
  LONG m_nSpaceType = 0;     // 0 "H-PILE 간격", 1 "사용자 입력"
  double m_dSpace = 0;       // m
  LONG m_nBeamIndex = 0;     // position of the section name in the catalogue's combo list; not stored

private:
  CKsarDBPieceBracket& operator=(CKsarDBPieceBracket&&) noexcept = default;
};

class CKsarDBUBolt : public CObject
{
public:
  CKsarDBUBolt() = default;
  CKsarDBUBolt(const CKsarDBUBolt&) = delete;
  // Copies every stored field: the type, the name, the bolt and the angle.
  CKsarDBUBolt& operator=(const CKsarDBUBolt& src);
  ~CKsarDBUBolt() override = default;

  // 0  type, name, bolt, angle (the item lists are not stored)
  void Serialize(CArchive& ar) override;

  // Rebuilds item list 1 (nList 0) or 2 (any other) for the strut type and the middle-pile
  // stiffener type at the two indexes of the root's catalogue: the angle row (two with
  // m_nUBoltType 1), bolts, holes and cutting. Nothing changes without a root, a catalogue, either
  // type (an index outside its list) or the strut's main section.
  void SetBMUBolt(CKsarDBDataStd* pRoot, LONG nStrut, LONG nStiffener, LONG nList);

  CKsarDBDataStd* m_pOwner = nullptr; // not stored, not copied
  CString m_strName;
  std::unique_ptr<CDBMatBolt> m_pBolt = std::make_unique<CDBMatBolt>();
  LONG m_nUBoltType = 0; // 0 one angle row, 1 two angle rows
  std::unique_ptr<CDBMatBeam> m_pAngle = std::make_unique<CDBMatBeam>();
  CVolumnBMArray m_arrBM1;
  CVolumnBMArray m_arrBM2;

private:
  CKsarDBUBolt& operator=(CKsarDBUBolt&&) noexcept = default;
};
