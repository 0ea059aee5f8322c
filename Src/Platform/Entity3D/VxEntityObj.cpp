// The entity base: GUID creation, point comparisons, copies, display properties and their stream.
#include "VxEntityObj.h"

#include "Archive.h"
#include "Guid.h"
#include "VxRenderData.h"

namespace
{
// Holds the looks that entities share and reports their changes through Invalidate, which clears
// the display-list flag and advances the stamp. Setters, CopyFrom and loading all go through it.
// GetRenderData hands the looks on, and derived classes then add their geometry.
constexpr LONG kEntityVersion = 1;
} // namespace

CVxEntityObj::CVxEntityObj() = default;

CVxEntityObj::~CVxEntityObj() = default;

CString CVxEntityObj::CreateGUID()
{
  return CreateGuidString();
}

BOOL CVxEntityObj::EQUAL_Vec(const CVector& a, const CVector& b, double tol)
{
  // The bound is inclusive: a distance of exactly tol counts as equal, while a NaN coordinate
  // gives FALSE.
  return (a - b).GetLength() <= tol;
}

BOOL CVxEntityObj::EQUAL_CDPoint(const CDPoint& a, const CDPoint& b, double tol)
{
  return (a - b).GetLength() <= tol;
}

void CVxEntityObj::CopyFrom(const CVxEntityObj& other)
{
  if (&other == this)
    return;
  m_bShade = other.m_bShade;
  m_bVisible = other.m_bVisible;
  m_bColorSet = other.m_bColorSet;
  m_vColor = other.m_vColor;
  m_dTrans = other.m_dTrans;
  m_bSkeleton = other.m_bSkeleton;
  // The user numbers go with a copy, although the stream below leaves them out.
  m_nUserA = other.m_nUserA;
  m_nUserB = other.m_nUserB;
  Invalidate();
}

void CVxEntityObj::Move(const CVector&) {}

BOOL CVxEntityObj::IsCommandEntity() const
{
  return IsSmartObject() || static_cast<int>(GetEttKind()) >= 100;
}

BOOL CVxEntityObj::GetCmdState(int n) const
{
  return n == VX_CMD_STATE_SKELETON ? m_bSkeleton : FALSE;
}

void CVxEntityObj::SetCmdState(int n, BOOL bOn)
{
  if (n != VX_CMD_STATE_SKELETON)
    return;
  m_bSkeleton = bOn ? TRUE : FALSE;
  Invalidate();
}

void CVxEntityObj::AddOwnProperties(CXTPPropertyGridItem&) {}

BOOL CVxEntityObj::ApplyOwnProperty(const CXTPPropertyGridItem&)
{
  return FALSE;
}

void CVxEntityObj::SetShade(BOOL bShade, int)
{
  m_bShade = bShade ? TRUE : FALSE;
  Invalidate();
}

void CVxEntityObj::SetVisible(BOOL bVisible, int)
{
  m_bVisible = bVisible ? TRUE : FALSE;
  Invalidate();
}

void CVxEntityObj::SetDrawColor(const CVector& color)
{
  m_bColorSet = TRUE;
  m_vColor = color;
  Invalidate();
}

void CVxEntityObj::SetTrans(double dTrans)
{
  m_dTrans = dTrans;
  Invalidate();
}

void CVxEntityObj::SetDisplayOffset(const CVector& v)
{
  m_vDisplayOffset = v;
  Invalidate();
}

void CVxEntityObj::CreateCallList(int)
{
  m_bCallList = TRUE;
}

void CVxEntityObj::DeleteCallList(int)
{
  Invalidate();
}

void CVxEntityObj::RecreateCallList(int nWnd)
{
  // Discarding first is what advances the stamp; CreateCallList alone only sets the flag, so a
  // window comparing stamps would miss the rebuild.
  DeleteCallList(nWnd);
  CreateCallList(nWnd);
}

void CVxEntityObj::Serialize(CArchive& ar)
{
  CVxLtEntityItem::Serialize(ar);
  if (ar.IsStoring())
  {
    ar << kEntityVersion << m_bShade << m_bVisible << m_bColorSet << m_vColor << m_dTrans << m_bSkeleton;
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kEntityVersion, "CVxEntityObj");
  ar >> m_bShade >> m_bVisible >> m_bColorSet >> m_vColor >> m_dTrans;
  // Version 0 files kept no skeleton state: those entities are drawn shaded.
  BOOL bSkeleton = FALSE;
  // In a version 0 stream the transparency is the last field here; reading a flag after it would
  // swallow the start of the derived class's data.
  if (version >= 1)
    ar >> bSkeleton;
  m_bSkeleton = bSkeleton ? TRUE : FALSE;
  Invalidate();
}

void CVxEntityObj::GetRenderData(CVxRenderData& data) const
{
  // Clearing comes first, so derived classes must call this before they add geometry, or it is
  // lost.
  data.Clear();
  data.m_vColor = GetDrawColor();
  data.m_dTrans = m_dTrans;
  data.m_bShade = m_bShade;
  data.m_bSkeleton = m_bSkeleton;
  data.m_dLineWidth = 1.0;
}
