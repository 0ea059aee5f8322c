// The command generator's line.
#include "Command/CmdEttLine.h"

#include "Command/CmdEttKinds.h"

#include "Archive.h"

namespace
{

constexpr LONG kLineVersion = 0;

} // namespace

CCmdEttLine::CCmdEttLine() = default;
CCmdEttLine::CCmdEttLine(const CVector& vFrom, const CVector& vTo) : CVxEttEdge(vFrom, vTo) {}
CCmdEttLine::~CCmdEttLine() = default;

VxEttKind CCmdEttLine::GetEttKind() const
{
  return kCmdEttKindLine;
}

void CCmdEttLine::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kLineVersion;
  }
  else
  {
    LONG nVersion = 0;
    ar >> nVersion;
    CheckStoredVersion(ar, nVersion, kLineVersion, "CCmdEttLine");
  }
  CVxEttEdge::Serialize(ar);
}
