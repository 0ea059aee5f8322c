// The wire and edge entities: their points, copies, moves and streams.
#include "VxEttLines.h"

#include "Archive.h"
#include "VxRenderData.h"

namespace
{
// Keeps polylines and single segments as bare points and passes them to the render data as a strip
// or a line. In both classes copying, streaming and drawing run the base class's part first and
// then add the points. SetVectorArray, SetPoints, Move and loading call Invalidate once the points
// have changed.
constexpr LONG kWireVersion = 0;
constexpr LONG kEdgeVersion = 0;
} // namespace

CVxEttWire::CVxEttWire(int) {}

CVxEttWire::~CVxEttWire() = default;

void CVxEttWire::SetVectorArray(const CVectorArray& arr)
{
  m_arrPoint = arr;
  Invalidate();
}

void CVxEttWire::CopyFrom(const CVxEntityObj& other)
{
  CVxEntityObj::CopyFrom(other);
  // A source that is not a wire leaves the points untouched, and copying a wire onto itself skips
  // the assignment.
  if (const auto* wire = dynamic_cast<const CVxEttWire*>(&other); wire && wire != this)
    m_arrPoint = wire->m_arrPoint;
}

void CVxEttWire::Move(const CVector& v)
{
  m_arrPoint.Translate(v);
  Invalidate();
}

void CVxEttWire::Serialize(CArchive& ar)
{
  CVxEntityObj::Serialize(ar);
  if (ar.IsStoring())
  {
    ar << kWireVersion;
    m_arrPoint.Serialize(ar);
    return;
  }
  LONG version = 0;
  ar >> version;
  // The version is checked before the points are read, because the read below goes straight into
  // the member.
  CheckStoredVersion(ar, version, kWireVersion, "CVxEttWire");
  m_arrPoint.Serialize(ar);
  Invalidate();
}

CVxEttEdge::CVxEttEdge() = default;

CVxEttEdge::CVxEttEdge(const CVector& vFrom, const CVector& vTo, int) : m_vStt(vFrom), m_vEnd(vTo) {}

CVxEttEdge::~CVxEttEdge() = default;

void CVxEttEdge::SetPoints(const CVector& vFrom, const CVector& vTo)
{
  m_vStt = vFrom;
  m_vEnd = vTo;
  Invalidate();
}

void CVxEttEdge::CopyFrom(const CVxEntityObj& other)
{
  CVxEntityObj::CopyFrom(other);
  if (const auto* edge = dynamic_cast<const CVxEttEdge*>(&other); edge && edge != this)
  {
    m_vStt = edge->m_vStt;
    m_vEnd = edge->m_vEnd;
  }
}

void CVxEttEdge::Move(const CVector& v)
{
  m_vStt += v;
  m_vEnd += v;
  Invalidate();
}

void CVxEttEdge::Serialize(CArchive& ar)
{
  CVxEntityObj::Serialize(ar);
  if (ar.IsStoring())
  {
    // This order is the stream's layout; the loading branch has to read the version, start and end
    // in the same sequence.
    ar << kEdgeVersion << m_vStt << m_vEnd;
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kEdgeVersion, "CVxEttEdge");
  // Both ends are read before either is assigned, so a failing read cannot pair a new start with
  // an old end.
  CVector a, b;
  ar >> a >> b;
  m_vStt = a;
  m_vEnd = b;
  Invalidate();
}

void CVxEttWire::GetRenderData(CVxRenderData& data) const
{
  CVxEntityObj::GetRenderData(data);
  data.AddStrip(m_arrPoint);
}

void CVxEttEdge::GetRenderData(CVxRenderData& data) const
{
  CVxEntityObj::GetRenderData(data);
  data.AddLine(m_vStt, m_vEnd);
}
