// The command generator's ground surface.
#include "Command/CmdEttSurface.h"

#include "Archive.h"

namespace
{

// Stores and copies a face whose kind is a value of the object itself, so the kind is handled here
// while the face's geometry is left to the base class.
constexpr LONG kSurfaceVersion = 0;

} // namespace

CCmdEttSurface::CCmdEttSurface(VxEttKind kind) : m_kind(kind) {}
CCmdEttSurface::~CCmdEttSurface() = default;

void CCmdEttSurface::CopyFrom(const CVxEntityObj& other)
{
  CVxEttFace::CopyFrom(other);
  if (const auto* pOther = dynamic_cast<const CCmdEttSurface*>(&other))
    m_kind = pOther->m_kind;
}

void CCmdEttSurface::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kSurfaceVersion << static_cast<int>(m_kind);
  }
  else
  {
    LONG nVersion = 0;
    int nKind = 0;
    ar >> nVersion;
    CheckStoredVersion(ar, nVersion, kSurfaceVersion, "CCmdEttSurface");
    ar >> nKind;
    const auto kind = static_cast<VxEttKind>(nKind);
    // Tested before m_kind is assigned, so a refused value such as 131 never reaches the object.
    if (kind != kCmdEttKindNaturalGround && kind != kCmdEttKindExcavationGround)
    {
      CString detail;
      detail.Format("지반면의 종류 %d는 129 또는 130이어야 합니다", nKind);
      ar.ThrowError(CArchiveException::badSchema, detail);
    }
    m_kind = kind;
  }
  // The base part comes last in both directions, because reading must follow the order of writing.
  CVxEttFace::Serialize(ar);
}
