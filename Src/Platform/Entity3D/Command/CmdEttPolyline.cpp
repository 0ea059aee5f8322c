// The command generator's polyline.
#include "Command/CmdEttPolyline.h"

#include "Command/CmdEttKinds.h"

#include "Archive.h"
#include "VxRenderData.h"

namespace
{

constexpr LONG kPolylineVersion = 0;

} // namespace

CCmdEttPolyline::CCmdEttPolyline() = default;
CCmdEttPolyline::~CCmdEttPolyline() = default;

VxEttKind CCmdEttPolyline::GetEttKind() const
{
  return kCmdEttKindPolyline;
}

void CCmdEttPolyline::GetRenderData(CVxRenderData& data) const
{
  CVxEttWire::GetRenderData(data);
  if (GetVectorArray().GetSize() == 1 && IsFiniteVector(GetVectorArray()[0]))
    data.AddPoint(GetVectorArray()[0]);
}

void CCmdEttPolyline::CopyFrom(const CVxEntityObj& other)
{
  CVxEttWire::CopyFrom(other);
  if (const auto* pOther = dynamic_cast<const CCmdEttPolyline*>(&other))
  {
    m_bClosed = pOther->m_bClosed;
    m_nMakeFlag = pOther->m_nMakeFlag;
  }
}

void CCmdEttPolyline::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kPolylineVersion << m_bClosed << m_nMakeFlag;
  }
  else
  {
    LONG nVersion = 0;
    ar >> nVersion;
    CheckStoredVersion(ar, nVersion, kPolylineVersion, "CCmdEttPolyline");
    ar >> m_bClosed >> m_nMakeFlag;
  }
  CVxEttWire::Serialize(ar);
}
