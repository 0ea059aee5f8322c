// Twin vectors and their lists: lengths, copies and streams.
#include "TwinVector.h"

#include "Archive.h"
#include "RebarPlacing.h"

#include <cmath>
#include <vector>

namespace
{
// Measures, compares, copies and streams segments and lists of them. A single segment is stored as
// a version followed by its element form, while a list writes its own version and leaves the count
// and elements to its base class. Extreme points are passed on to CRebarPlacing, which reads the
// list and changes nothing.
constexpr LONG kTwinVectorVersion = 0;
// Elements inside a list carry no version, so a change to the element form has to be covered by
// this number as well as the segment's.
constexpr LONG kTwinVectorArrayVersion = 0;
} // namespace

double CTwinVector::GetLength(BOOL bPlan) const
{
  const double dx = m_v2.x - m_v1.x;
  const double dy = m_v2.y - m_v1.y;
  // Dropping z is the only difference between the two lengths: a segment spanning 3, 4 and 12
  // measures 13 in space and 5 in plan.
  const double dz = bPlan ? 0.0 : m_v2.z - m_v1.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool CTwinVector::operator==(const CTwinVector& other) const
{
  return m_v1.x == other.m_v1.x && m_v1.y == other.m_v1.y && m_v1.z == other.m_v1.z && m_v2.x == other.m_v2.x &&
         m_v2.y == other.m_v2.y && m_v2.z == other.m_v2.z && m_sInfo == other.m_sInfo;
}

void CTwinVector::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kTwinVectorVersion) << *this;
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kTwinVectorVersion, "CTwinVector");
  CTwinVector loaded;
  ar >> loaded;
  *this = loaded;
}

// The element form inside a list: the two points and the name, no version of its own.
CArchive& operator<<(CArchive& ar, const CTwinVector& tv)
{
  // The order must match the extraction operator below, since nothing in the stream marks the
  // fields.
  return ar << tv.m_v1 << tv.m_v2 << tv.m_sInfo;
}

CArchive& operator>>(CArchive& ar, CTwinVector& tv)
{
  return ar >> tv.m_v1 >> tv.m_v2 >> tv.m_sInfo;
}

void CTwinVectorArray::AddFromTvArray(const CTwinVectorArray& src)
{
  // Fixing the count before the first Add lets a list of 3 appended to itself end at 6; testing
  // GetSize() on each turn would never finish.
  const INT_PTR n = src.GetSize(); // src may be this list
  for (INT_PTR i = 0; i < n; ++i)
    Add(CTwinVector(src.ElementAt(i)));
}

void CTwinVectorArray::GetToVectorArray(CVectorArray& out) const
{
  out.RemoveAll();
  // Second points before the last are not looked at, so a gap disappears: (0,0)-(1,0) and
  // (5,0)-(6,0) give (0,0), (5,0), (6,0). A closed outline repeats its start point at the end.
  for (INT_PTR i = 0; i < GetSize(); ++i)
    out.Add(ElementAt(i).m_v1);
  if (GetSize() > 0)
    out.Add(ElementAt(GetUpperBound()).m_v2);
}

double CTwinVectorArray::GetLength(BOOL bPlan) const
{
  double dSum = 0.0;
  for (INT_PTR i = 0; i < GetSize(); ++i)
    dSum += ElementAt(i).GetLength(bPlan);
  return dSum;
}

bool CTwinVectorArray::IsEqual(const CTwinVectorArray& other) const
{
  if (GetSize() != other.GetSize())
    return false;
  for (INT_PTR i = 0; i < GetSize(); ++i)
    if (!(ElementAt(i) == other.ElementAt(i)))
      return false;
  return true;
}

CDPoint CTwinVectorArray::GetXyLeft() const
{
  return CRebarPlacing::GetXyLeft(*this);
}

CDPoint CTwinVectorArray::GetXyRight() const
{
  return CRebarPlacing::GetXyRight(*this);
}

CDPoint CTwinVectorArray::GetXyTop() const
{
  return CRebarPlacing::GetXyTop(*this);
}

CDPoint CTwinVectorArray::GetXyBottom() const
{
  return CRebarPlacing::GetXyBottom(*this);
}

CDPoint CTwinVectorArray::GetXyCenter() const
{
  return CRebarPlacing::GetXyCenter(*this);
}

double CTwinVectorArray::GetHorLength() const
{
  return GetXyRight().x - GetXyLeft().x;
}

void CTwinVectorArray::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kTwinVectorArrayVersion);
    // The class name is required: a plain Serialize call would enter this override again.
    COwnedPtrArray::Serialize(ar);
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kTwinVectorArrayVersion, "CTwinVectorArray");
  COwnedPtrArray::Serialize(ar);
}
