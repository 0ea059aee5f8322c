// The node record and its stream.
#include "Layer/MeshRecNode.h"

#include "Archive.h"

namespace
{
constexpr LONG kNodeVersion = 0;
} // namespace

CMeshRecNode::CMeshRecNode() = default;

CMeshRecNode::CMeshRecNode(const CVector& pt) : m_vPoint(pt) {}

CMeshRecNode::~CMeshRecNode() = default;

void CMeshRecNode::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kNodeVersion << m_vPoint.x << m_vPoint.y << m_vPoint.z;
    // The array stores its own count and ids, so they must stay last, after the coordinates, in
    // both branches.
    m_arrElement.Serialize(ar);
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kNodeVersion, "CMeshRecNode");
  ar >> m_vPoint.x >> m_vPoint.y >> m_vPoint.z;
  // Replaces the ids held before with the stored ones, which are not checked against the layer's
  // cells here.
  m_arrElement.Serialize(ar);
}
