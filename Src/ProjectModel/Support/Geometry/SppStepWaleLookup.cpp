// Support level: wales by distance along their wall, their order in the level and the wall's wale
// keys sorted along the wall.
#include "Support/KsarSppStep.h"

#include "Member/SmartContainers.h"
#include "Support/KsarWale.h"


#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

// The wales of the level in map order (null entries skipped).
std::vector<CKsarWale*> WalesInOrder(const CMapStringToPtr& map)
{
  std::vector<CKsarWale*> wales;
  for (CKsarWale& wale : SmartItems<CKsarWale>(map))
  {
    wales.push_back(&wale);
  }
  return wales;
}

// The first wale in map order that covers the distance wins, and a null pWall admits the wales of
// all walls. Both ends count as covered: with wales over 0 to 6 and 6 to 12, a distance of 6 gives
// whichever comes first in the map.
CKsarWale* WaleAtDistance(const CMapStringToPtr& map, double dDist, const CString* pWall)
{
  for (CKsarWale* pWale : WalesInOrder(map))
  {
    if (pWall && pWale->GetKeyRWall() != *pWall)
      continue;
    const double a = pWale->GetDistStt().x;
    if (a <= dDist && dDist <= a + pWale->GetLength())
      return pWale;
  }
  return nullptr;
}

} // namespace

CKsarWale* CKsarSppStep::GetWale(double dDist) const
{
  return WaleAtDistance(m_mapWale, dDist, nullptr);
}

CKsarWale* CKsarSppStep::GetWale(double dDist, const CString& strWall) const
{
  return WaleAtDistance(m_mapWale, dDist, &strWall);
}

// The index is a position in map order with null entries left out, so adding or removing a wale
// can shift it. A null pointer and a wale that is not in this level both give -1, which
// IsUseSingleStand relies on.
LONG CKsarSppStep::GetIdxWale(const CKsarWale* pWale) const
{
  if (!pWale)
    return -1;
  const std::vector<CKsarWale*> wales = WalesInOrder(m_mapWale);
  const auto it = std::find(wales.begin(), wales.end(), pWale);
  return it == wales.end() ? -1 : static_cast<LONG>(it - wales.begin());
}

LONG CKsarSppStep::GetIdxWale(double dDist) const
{
  return GetIdxWale(GetWale(dDist));
}

BOOL CKsarSppStep::IsUseSingleStand(double dDist) const
{
  return GetIdxWale(dDist) >= 0;
}

CDBMatBeam* CKsarSppStep::GetWaleBeam(double dDist) const
{
  CKsarWale* pWale = GetWale(dDist);
  return pWale && pWale->GetBeamCount() > 0 ? pWale->GetDBMatBeam() : nullptr;
}

double CKsarSppStep::GetWaleDistExtend(LONG n) const
{
  const std::vector<CKsarWale*> wales = WalesInOrder(m_mapWale);
  if (n < 0 || n >= static_cast<LONG>(wales.size()))
    return 0.0;
  double dSum = 0.0;
  for (LONG i = 0; i <= n; ++i)
    dSum += wales[i]->GetDistStt().x + wales[i]->GetLength();
  return dSum;
}

void CKsarSppStep::GetSortedWaleKeyArray(CStringList& out, const CString& strWall) const
{
  out.RemoveAll();
  struct Entry
  {
    double dDist;
    double dElevation;
    CString strKey;
  };
  std::vector<Entry> entries;
  for (const CKsarWale* pWale : WalesInOrder(m_mapWale))
  {
    if (pWale->GetKeyRWall() != strWall)
      continue;
    // The level's elevation is preset as z, so it remains the sort height unless GetBeamPosStt
    // writes another.
    CVector vStt(0.0, 0.0, GetElevation());
    pWale->GetBeamPosStt(vStt);
    entries.push_back({pWale->GetDistStt().x, vStt.z, pWale->GetKey()});
  }
  // The exact distance is compared here and the tolerance is applied afterwards in its own pass. A
  // tolerance inside the comparison would not be transitive, and the sort needs a consistent
  // order.
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.dDist < b.dDist; });
  // Groups of equal start x (1e-5, measured from the group's first wale): the higher wale first.
  for (std::size_t i = 0; i < entries.size();)
  {
    // Starts at 0, 0.000008 and 0.000016 form two groups: the third is within 1e-5 of the second
    // but not of the first. Wales equal in height as well keep their order from the first sort.
    std::size_t j = i + 1;
    while (j < entries.size() && std::fabs(entries[j].dDist - entries[i].dDist) <= 1e-5)
      ++j;
    std::stable_sort(entries.begin() + static_cast<std::ptrdiff_t>(i), entries.begin() + static_cast<std::ptrdiff_t>(j),
                     [](const Entry& a, const Entry& b) { return a.dElevation > b.dElevation; });
    i = j;
  }
  for (const Entry& e : entries)
    out.AddTail(e.strKey);
}
