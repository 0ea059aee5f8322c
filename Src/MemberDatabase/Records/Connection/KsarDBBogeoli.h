// CKsarDBBogeoli: one beam-hanger type: the bracket on the wall that carries a wale, of rebar or
// angle, with the member whose wale it carries and its count per metre.
#pragma once

#include "Sections/DBMatBeam.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;

class CKsarDBBogeoli : public CObject
{
public:
  CKsarDBBogeoli() = default;
  CKsarDBBogeoli(const CKsarDBBogeoli&) = delete;
  // Copies every field except the member length.
  CKsarDBBogeoli& operator=(const CKsarDBBogeoli& src);
  ~CKsarDBBogeoli() override = default;

  // 0  name, sizes, material, rebar diameter, angle, member section, count per metre, member kind,
  //    member length
  void Serialize(CArchive& ar) override;

  // "앵커", "버팀보", "레이커" for member kinds 0, 1, 2; empty otherwise.
  CString GetType() const;

  CString m_strName;
  double m_dWidth = 0;     // mm
  double m_dHeight = 0;    // mm
  double m_dDiagPos = 0;   // position of the diagonal member, mm
  LONG m_nMaterial = 0;    // 0 rebar ("철근"), 1 angle ("L형강")
  double m_dRebarDia = 0;  // mm
  std::unique_ptr<CDBMatBeam> m_pBeam = std::make_unique<CDBMatBeam>(); // the angle section
  CString m_sMemberSection; // section of the member whose wale it carries
  double m_dPerMetre = 2.0; // beam hangers per metre of wale
  LONG m_nMemberKind = 0;   // 0 anchor, 1 strut, 2 raker
  double m_dMemberLength = 0; // length of the hanger member for its weight, m

private:
  CKsarDBBogeoli& operator=(CKsarDBBogeoli&&) noexcept = default;
};
