// CKsarDBBogeoli: one beam-hanger type: the bracket on the wall that carries a wale, of rebar or
// angle, with the member whose wale it carries and its count per metre.
#pragma once

#include "Sections/DBMatBeam.h"

#include "Values/DPoint.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;

// The diagonal of a bent-bar hanger seen from the side (drawing units): the far end of the top leg
// R, the outer point of its bend R' (just below R), the upper end of the diagonal's inner face R''
// and the crossing X of that face with the far face of the lower stub at the wall; dBar is the bar's
// thickness as drawn.
struct SBogeoliBarDiagonal
{
  double dBar = 0;
  CDPoint R;
  CDPoint ROuter;
  CDPoint RInner;
  CDPoint X;
};

class CKsarDBBogeoli : public CObject
{
public:
  // The upper stub of a bent bar below the top of the hanger, mm.
  static constexpr double kBarUpperStub = 100.0;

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

  // The bent bar's diagonal with the top of the hanger at P, the top leg at dTheta degrees and every
  // size × s. When the diagonal's face and the stub's face do not cross, X stays at the foot of the
  // stub's face (P.x + s·d at the diagonal's height on the wall).
  SBogeoliBarDiagonal GetBarDiagonal(const CDPoint& top, double dTheta, double s) const;
  // The developed length of the bent bar in metres with the top leg at dTheta degrees: the upper
  // stub (100 mm), the top leg (width), the diagonal as drawn and the lower stub (diagonal
  // position). The type page stores GetBarLength(0) as the member length; figures only show it.
  double GetBarLength(double dTheta) const;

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
