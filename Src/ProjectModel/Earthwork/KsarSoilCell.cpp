// The soil cell: rectangle, area and stream.
#include "Earthwork/KsarSoilCell.h"

#include "Member/ArchiveIo.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
// Smallest stored cell: version word, empty point list, empty name, index.
constexpr std::size_t kSoilCellBytes = 4 + 4 + 1 + 4;
} // namespace

void CKsarSoilCell::Serialize(CArchive& ar)
{
  IoDiscardInt(ar); // a version word 0 when storing, read and ignored when loading
  CKsarSoilCell loaded;
  CKsarSoilCell& t = ar.IsStoring() ? *this : loaded;
  t.m_dArrPoint.Serialize(ar);
  IoAll(ar, t.m_strSoilName, t.m_nSoilNameIdx);
  if (ar.IsLoading())
    *this = loaded;
}

void CKsarSoilCell::ConvertRect(const CDRect& r)
{
  m_dArrPoint.RemoveAll();
  m_dArrPoint.Add(CDPoint(r.left, r.top));
  m_dArrPoint.Add(CDPoint(r.right, r.top));
  m_dArrPoint.Add(CDPoint(r.right, r.bottom));
  m_dArrPoint.Add(CDPoint(r.left, r.bottom));
}

CDRect CKsarSoilCell::ImportCDRect() const
{
  return OutputRect(m_dArrPoint);
}

INT_PTR CKsarSoilCell::InsertPoint(const CDPoint& pt)
{
  m_dArrPoint.Add(pt);
  return m_dArrPoint.GetSize();
}

double CKsarSoilCell::GetArea(int /*nUnused*/) const
{
  const INT_PTR n = m_dArrPoint.GetSize();
  double dSum = 0.0;
  for (INT_PTR i = 0; i < n; ++i)
  {
    const CDPoint& a = m_dArrPoint[i];
    const CDPoint& b = m_dArrPoint[(i + 1) % n];
    dSum += a.x * b.y - b.x * a.y;
  }
  return std::fabs(dSum * 0.5) * kM2PerMm2;
}
