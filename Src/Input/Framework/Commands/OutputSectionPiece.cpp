// The output-section piece: its stream and its crossings with faces and member segments.
#include "Commands/OutputSectionPiece.h"

#include "Commands/EntityPlaneCut.h"

#include "Archive.h"
#include "Command/MemberEttKinds.h"

namespace
{
// Stores an output-section piece and works out where its rectangle meets other entities. Another
// planar piece is met in a segment, while any other entity is cut by the rectangle's plane.
// IsClashEntity only asks whether GetClashArrayPiece found points, so both follow the same rules.
constexpr LONG kOutputSectionVersion = 0;
} // namespace

CSmartPieceOutputSec::CSmartPieceOutputSec() : CSmartEntityPiece(kEttKindOutputSection) {}

void CSmartPieceOutputSec::CopyFrom(const CVxEntityObj& other)
{
  CSmartEntityPiece::CopyFrom(other);
  if (const auto* p = dynamic_cast<const CSmartPieceOutputSec*>(&other); p && p != this)
  {
    // The site is copied as a plain pointer, so the copy refers to the same site and owns nothing.
    m_pTempObj = p->m_pTempObj;
    m_strKeyDataEarthWork = p->m_strKeyDataEarthWork;
  }
}

void CSmartPieceOutputSec::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    // The version and key come before the base part; loading below must read in this same order.
    ar << kOutputSectionVersion << m_strKeyDataEarthWork;
  }
  else
  {
    LONG nVersion = 0;
    ar >> nVersion;
    CheckStoredVersion(ar, nVersion, kOutputSectionVersion, "CSmartPieceOutputSec");
    ar >> m_strKeyDataEarthWork;
  }
  CSmartEntityPiece::Serialize(ar);
}

BOOL CSmartPieceOutputSec::IsClashPiece(const CSmartEntityPiece& other, double dTol, CVector& vClash) const
{
  CVector vFirst;
  CVector vSecond;
  if (!GetClashPiece(other, dTol, vFirst, vSecond))
    return FALSE;
  // At equal heights the first end is taken.
  vClash = vFirst.z >= vSecond.z ? vFirst : vSecond;
  return TRUE;
}

void CSmartPieceOutputSec::GetClashArrayPiece(CVectorArray& out, const CVxEntityObj& other, double dTol) const
{
  // Emptied first, so points from an earlier query do not survive an early return.
  out.RemoveAll();
  if (!IsValidPiece())
    return;
  if (const auto* pPiece = dynamic_cast<const CSmartEntityPiece*>(&other))
  {
    CVector vFirst;
    CVector vSecond;
    if (GetClashPiece(*pPiece, dTol, vFirst, vSecond))
    {
      out.Add(vFirst);
      out.Add(vSecond);
    }
    // A planar piece that is missed ends here with an empty result and does not go on to the plane
    // cut.
    return;
  }
  CVectorArray rectangle;
  GetArrayBoundary(rectangle);
  out = CutEntityByPlane(other, rectangle[0], GetNormal(), dTol, &rectangle);
}

BOOL CSmartPieceOutputSec::IsClashEntity(const CVxEntityObj& other, double dTol) const
{
  CVectorArray pts;
  GetClashArrayPiece(pts, other, dTol);
  return pts.GetSize() > 0 ? TRUE : FALSE;
}

BOOL CSmartPieceOutputSec::GetCrossToLine(CVector& vOut, const CVector& a, const CVector& b, BOOL bSegment,
                                          const CVector& vNormal, BOOL bStrict, double dTol) const
{
  if (!IsValidPiece())
    return FALSE;
  CVectorArray pts;
  GetArrayBoundary(pts);
  return pts.GetCrossPtWithLine(vOut, a, b, bSegment, vNormal, bStrict, dTol);
}
