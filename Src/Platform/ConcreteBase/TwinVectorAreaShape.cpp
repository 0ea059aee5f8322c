// The area shape: comparison and stream.
#include "TwinVectorAreaShape.h"

#include "Archive.h"

namespace
{
constexpr LONG kAreaShapeVersion = 0;
} // namespace

bool CTwinVectorAreaShape::IsEqual(const CTwinVectorAreaShape& other) const
{
  if (m_nNum != other.m_nNum || m_nTypeShape != other.m_nTypeShape || m_dArea != other.m_dArea ||
      !m_tvArr.IsEqual(other.m_tvArr))
    return false;
  for (int i = 0; i < kDimensions; ++i)
    if (m_dDim[i] != other.m_dDim[i])
      return false;
  return true;
}

void CTwinVectorAreaShape::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kAreaShapeVersion) << m_nNum << m_nTypeShape;
    m_tvArr.Serialize(ar);
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kAreaShapeVersion, "CTwinVectorAreaShape");
  CTwinVectorAreaShape loaded;
  ar >> loaded.m_nNum >> loaded.m_nTypeShape;
  loaded.m_tvArr.Serialize(ar);
  *this = loaded;
}
