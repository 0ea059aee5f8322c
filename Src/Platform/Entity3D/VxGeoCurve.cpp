// Archive form of the plan segments.
#include "VxGeoCurve.h"

#include "Archive.h"

CArchive& operator<<(CArchive& ar, const CVxGeoCurve& c)
{
  return ar << c.m_vStt << c.m_vEnd;
}

CArchive& operator>>(CArchive& ar, CVxGeoCurve& c)
{
  return ar >> c.m_vStt >> c.m_vEnd;
}
