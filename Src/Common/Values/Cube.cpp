// Archive form of CCube.
#include "Values/Cube.h"

#include "Archive.h"

CArchive& operator<<(CArchive& ar, const CCube& cube)
{
  return ar << cube.m_v1 << cube.m_v2;
}

CArchive& operator>>(CArchive& ar, CCube& cube)
{
  CCube loaded; // a truncated stream leaves cube as it was
  ar >> loaded.m_v1 >> loaded.m_v2;
  cube = loaded;
  return ar;
}
