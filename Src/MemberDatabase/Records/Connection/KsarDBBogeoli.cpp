// CKsarDBBogeoli members.
#include "Records/Connection/KsarDBBogeoli.h"

#include "Archive.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace {

// Stored ahead of the name and compared on load before any other field is read.
constexpr LONG kBogeoliVersion = 0;
// The top leg as drawn reaches 0.964 of the width; the bar as drawn is 0.9909 of its diameter.
constexpr double kTopLegReach = 0.964;
constexpr double kBarDrawn = 0.9909;
// The direction from the top leg's end to the outer point of its bend, degrees.
constexpr double kBendDirection = 262.0;

} // namespace

// The angle section is copied into the object this record already owns. m_dMemberLength keeps the
// target's value, so a caller that wants the source's length must set it separately.
CKsarDBBogeoli& CKsarDBBogeoli::operator=(const CKsarDBBogeoli& src)
{
  if (this == &src)
    return *this;
  m_strName = src.m_strName;
  m_dWidth = src.m_dWidth;
  m_dHeight = src.m_dHeight;
  m_dDiagPos = src.m_dDiagPos;
  m_nMaterial = src.m_nMaterial;
  m_dRebarDia = src.m_dRebarDia;
  *m_pBeam = *src.m_pBeam;
  m_sMemberSection = src.m_sMemberSection;
  m_dPerMetre = src.m_dPerMetre;
  m_nMemberKind = src.m_nMemberKind;
  return *this;
}

void CKsarDBBogeoli::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kBogeoliVersion << m_strName << m_dWidth << m_dHeight << m_dDiagPos << m_nMaterial << m_dRebarDia;
    m_pBeam->Serialize(ar);
    ar << m_sMemberSection << m_dPerMetre << m_nMemberKind << m_dMemberLength;
    return;
  }
  // The load ends in the private move, which does take m_dMemberLength from the archive, unlike
  // the public copy.
  CKsarDBBogeoli loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kBogeoliVersion, "CKsarDBBogeoli");
  ar >> loaded.m_strName >> loaded.m_dWidth >> loaded.m_dHeight >> loaded.m_dDiagPos >> loaded.m_nMaterial >>
      loaded.m_dRebarDia;
  loaded.m_pBeam->Serialize(ar);
  ar >> loaded.m_sMemberSection >> loaded.m_dPerMetre >> loaded.m_nMemberKind >> loaded.m_dMemberLength;
  *this = std::move(loaded);
}

CString CKsarDBBogeoli::GetType() const
{
  // The numbers are the stored values of m_nMemberKind, so renumbering the cases would change the
  // meaning of saved records.
  switch (m_nMemberKind)
  {
  case 0:
    return "앵커";
  case 1:
    return "버팀보";
  case 2:
    return "레이커";
  default:
    return CString();
  }
}

SBogeoliBarDiagonal CKsarDBBogeoli::GetBarDiagonal(const CDPoint& top, double dTheta, double s) const
{
  const double a = dTheta * kRadiansPerDegree;
  const CDPoint u(std::cos(a), std::sin(a));
  const double b = kBendDirection * kRadiansPerDegree;
  // y grows upwards: with height 500, diagonal position 100 and s = 1, the wall end lies 400 below
  // the top.
  const CDPoint q0(top.x, top.y - s * (m_dHeight - m_dDiagPos));
  SBogeoliBarDiagonal d;
  d.dBar = kBarDrawn * s * m_dRebarDia;
  // With width 300, s = 1 and dTheta = 0, R lies 289.2 to the right of the top.
  d.R = top + u * (kTopLegReach * s * m_dWidth);
  d.ROuter = d.R + CDPoint(std::cos(b), std::sin(b)) * d.dBar;
  d.RInner = d.ROuter;
  CDPoint q0Inner = q0;
  // Both ends are shifted in place by the full diameter, not by the drawn thickness dBar, so they
  // must hold the outer line beforehand.
  GetXyOffsetSegment(d.RInner, q0Inner, -s * m_dRebarDia);
  const CDPoint stubFace(top.x + s * m_dRebarDia, q0.y);
  // X gets its fallback before the match, which replaces it only when the two lines cross.
  d.X = stubFace;
  GetXyMatchLineAndLine(stubFace, CDPoint(0.0, 1.0), d.RInner, q0Inner - d.RInner, &d.X);
  return d;
}

double CKsarDBBogeoli::GetBarLength(double dTheta) const
{
  // Scale 1 keeps the result in millimetres, and the origin serves as the top because only the
  // difference X - RInner is used. For position 100, width 300 and a diagonal of 450 the sum is
  // 100 + 300 + 100 + 450 = 950 mm, or 0.95 m.
  const SBogeoliBarDiagonal d = GetBarDiagonal(CDPoint(), dTheta, 1.0);
  return (m_dDiagPos + m_dWidth + kBarUpperStub + (d.X - d.RInner).GetLength()) * kMPerMm;
}
