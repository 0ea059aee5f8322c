// CKsarDBBracket: the knee bracket ("까치발") of a strut type: its member (a rolled section, or a
// pipe when the strut is one), plate, corner brace, length and angle, and its own joint shear
// reinforcement.
#pragma once

#include "Records/Strut/KsarDBConnectShear.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatPlate.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;

class CKsarDBBracket : public CObject
{
public:
  CKsarDBBracket() = default;
  CKsarDBBracket(const CKsarDBBracket&) = delete;
  // Copies every field except the name and the note, the owned records by value.
  CKsarDBBracket& operator=(const CKsarDBBracket& src);
  ~CKsarDBBracket() override = default;

  // 1  name (an older stream leaves the name as it was)
  // 0  member, plate, corner brace, indexes, flags, angle, a reserved 0.0, length, pipe, values,
  //    second member, joint shear reinforcement
  void Serialize(CArchive& ar) override;

  // The section name the bracket's member is read under: the name up to a note in parentheses,
  // without the blanks before it, or, since the name is not copied and older streams lack it, the
  // member section's own name when the name is empty.
  CString GetSectionName() const;

  CString m_strName; // section name, optionally " (note)"; not copied
  std::unique_ptr<CDBMatBeam> m_pBeam = std::make_unique<CDBMatBeam>();
  std::unique_ptr<CDBMatPlate> m_pPlate = std::make_unique<CDBMatPlate>();
  std::unique_ptr<CKsarDBHwata> m_pHwata = std::make_unique<CKsarDBHwata>();
  double m_dBraceLength = 0; // horizontal length
  double m_dAngle = 45;      // degrees; the rise is length x tan(angle)
  LONG m_nHwataIndex = 0;    // its corner brace in the catalogue's Hwata list
  LONG m_nPlateIndex = 0;    // its plate in the catalogue's Plate list
  LONG m_nValue2 = 0;
  double m_dValue2 = 0;
  double m_dValue3 = 0;
  CString m_strNote = "버팀보와 동일강재 적용"; // not stored, not copied
  LONG m_bSameAsStrut = 1; // the bracket takes the strut's own section
  LONG m_bHwata = 1;       // the bracket carries a corner brace
  LONG m_nValue4 = 0;
  LONG m_bPipe = 0; // the strut's main section is a pipe
  std::unique_ptr<CDBMatOBeam> m_pPipe = std::make_unique<CDBMatOBeam>();
  std::unique_ptr<CDBMatBeam> m_pBeam2 = std::make_unique<CDBMatBeam>();
  LONG m_nValue6 = 0;
  LONG m_nValue7 = 0;
  std::unique_ptr<CKsarDBConnectShear> m_pConnectShear = std::make_unique<CKsarDBConnectShear>();

private:
  CKsarDBBracket& operator=(CKsarDBBracket&&) noexcept = default;
};
