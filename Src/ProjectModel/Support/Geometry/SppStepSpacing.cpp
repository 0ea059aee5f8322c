// Support level: centre-to-centre spacing of struts, tie cables, rakers, anchors, rock bolts and
// soil nails from their nearest neighbours, with the catalogue spacing as fall-back.
#include "Support/KsarSppStep.h"

#include "Member/SmartContainers.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"

#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"

#include <algorithm>
#include <vector>

namespace
{

// The nearest distance (the second nearest with bLarger); the catalogue spacing without any.
double ChooseSpacing(std::vector<double> dists, int bLarger, double dCatalogue)
{
  // A member without neighbours ends here, and the test also keeps the index 0 below valid.
  if (dists.empty())
    return dCatalogue;
  std::stable_sort(dists.begin(), dists.end());
  // Distances 3.0, 2.0 and 2.5 sort to 2.0, 2.5, 3.0, giving 2.0 normally and 2.5 with bLarger.
  // Equal distances are not merged, so 2.0 and 2.0 give 2.0 either way, and a single neighbour is
  // returned whatever bLarger says.
  return bLarger && dists.size() > 1 ? dists[1] : dists[0];
}

// Members of a double kind (struts, tie cables) joining the same two walls: the distance from the
// member's start to the nearer end of each other one.
template <class T>
double DoubleSpacing(const CMapStringToPtr& map, const T& member, int bLarger, double dCatalogue)
{
  const CString strWall1 = member.GetKeyDataRWall1();
  const CString strWall2 = member.GetKeyDataRWall2();
  const CVector p0 = member.GetPositionStt();
  std::vector<double> dists;
  for (T& other : SmartItems<T>(map))
  {
    // The member itself has to be left out by key, or its own start would enter the list as
    // distance 0 and win.
    if (other.GetKey() == member.GetKey() || !other.IsUseRWall(strWall1, strWall2))
      continue;
    // Another member may be stored running the opposite way, so both its ends are tried. From p0 =
    // (0, 0, 0), a neighbour stored from (3, 20, 0) to (3, 0, 0) is about 20.2 away at its start
    // but 3 at its end, and 3 is kept.
    dists.push_back(std::min((p0 - other.GetPositionStt()).GetLength(), (p0 - other.GetPositionEnd()).GetLength()));
  }
  return ChooseSpacing(std::move(dists), bLarger, dCatalogue);
}

// Members of a single kind on the same wale: the distance between the starts.
template <class T>
double SingleSpacing(const CMapStringToPtr& map, const T& member, int bLarger, double dCatalogue)
{
  // Membership of a wale is compared by key only, and the distance is measured in space, so starts
  // at different heights are further apart than their plan positions suggest.
  const CString strWale = member.GetKeyDataWale();
  const CVector p0 = member.GetPositionStt();
  std::vector<double> dists;
  for (T& other : SmartItems<T>(map))
  {
    if (other.GetKey() != member.GetKey() && other.GetKeyDataWale() == strWale)
      dists.push_back((p0 - other.GetPositionStt()).GetLength());
  }
  return ChooseSpacing(std::move(dists), bLarger, dCatalogue);
}

} // namespace

// The catalogue record is a precondition and not just a fall-back: an unknown key or a strut
// without a record gives 0.0 even when neighbours could be measured. The other GetCtc methods for
// one member kind follow the same rule with their own record.
double CKsarSppStep::GetCtcStrut(CString strKey, int bLarger) const
{
  const CKsarStrut* p = GetDataStrut(strKey);
  const CKsarDBStrut* pDB = p ? p->GetDBStrut() : nullptr;
  return pDB ? DoubleSpacing(m_mapStrut, *p, bLarger, pDB->m_dCtc) : 0.0;
}

double CKsarSppStep::GetCtcTieCable(CString strKey, int bLarger) const
{
  const CKsarTieCable* p = GetDataTieCable(strKey);
  const CKsarDBTieRod* pDB = p ? p->GetDBTieCable() : nullptr;
  return pDB ? DoubleSpacing(m_mapTieCable, *p, bLarger, pDB->m_dTieSpace) : 0.0;
}

// From here on the kinds hang on a single wale, so neighbours are sought by wale key and not by a
// pair of walls.
double CKsarSppStep::GetCtcRaker(CString strKey, int bLarger) const
{
  const CKsarRaker* p = GetDataRaker(strKey);
  const CKsarDBRaker* pDB = p ? p->GetDBRaker() : nullptr;
  return pDB ? SingleSpacing(m_mapRaker, *p, bLarger, pDB->m_dSpace) : 0.0;
}

double CKsarSppStep::GetCtcEarthAnchor(CString strKey, int bLarger) const
{
  const CKsarEarthAnchor* p = GetDataEarthAnchor(strKey);
  const CKsarDBAnchor* pDB = p ? p->GetDBEarthAnchor() : nullptr;
  return pDB ? SingleSpacing(m_mapEarthAnchor, *p, bLarger, pDB->m_dSpace) : 0.0;
}

double CKsarSppStep::GetCtcRockBolt(CString strKey, int bLarger) const
{
  const CKsarRockBolt* p = GetDataRockBolt(strKey);
  const CKsarDBRockBolt* pDB = p ? p->GetDBRockBolt() : nullptr;
  return pDB ? SingleSpacing(m_mapRockBolt, *p, bLarger, pDB->m_dSpace) : 0.0;
}

double CKsarSppStep::GetCtcSoilNail(CString strKey, int bLarger) const
{
  const CKsarSoilNail* p = GetDataSoilNail(strKey);
  const CKsarDBSoilNail* pDB = p ? p->GetDBSoilNail() : nullptr;
  return pDB ? SingleSpacing(m_mapSoilNail, *p, bLarger, pDB->m_dSpace) : 0.0;
}

// Takes kind 0 as a strut and kind 1 as a tie cable; other kinds give 0.0. For a strut measured at
// 5.0 with an override of 4.0 and a brace length of 0.5, the result is 4.0, or 3.5 with
// bExceptBracket; bCalcOnly ignores the override and gives 5.0 or 4.5.
double CKsarSppStep::GetCtcDoubleStand(LONG nKind, CString strKey, int bLarger, int bExceptBracket,
                                       int bCalcOnly) const
{
  if (nKind == 0)
  {
    const CKsarStrut* pStrut = GetDataStrut(strKey);
    if (!pStrut)
      return 0.0;
    double dCtc = GetCtcStrut(strKey, bLarger);
    // An override of zero or less counts as not set. It replaces the measured value before the
    // bracket is taken off, so the deduction applies to an overridden spacing as well.
    if (!bCalcOnly && pStrut->GetSpaceOverride() > 0.0)
      dCtc = pStrut->GetSpaceOverride();
    const CKsarDBStrut* pDB = pStrut->GetDBStrut();
    // The flag and the pointer are both tested, so a strut marked as bracketed but without a
    // bracket record keeps its full spacing.
    if (bExceptBracket && pDB && pDB->m_bBracket && pDB->m_pBracket)
      dCtc -= pDB->m_pBracket->m_dBraceLength;
    return dCtc;
  }
  if (nKind == 1)
  {
    const CKsarTieCable* pCable = GetDataTieCable(strKey);
    if (!pCable)
      return 0.0;
    double dCtc = GetCtcTieCable(strKey, bLarger);
    // The override works as it does for struts, but bExceptBracket has no effect on a tie cable.
    if (!bCalcOnly && pCable->GetSpaceOverride() > 0.0)
      dCtc = pCable->GetSpaceOverride();
    return dCtc;
  }
  return 0.0;
}

// Kinds 0 to 3 mean raker, earth anchor, rock bolt and soil nail. These numbers are separate from
// those of GetCtcDoubleStand, where 0 is a strut, and no override is consulted here.
double CKsarSppStep::GetCtcSingleStand(LONG nKind, CString strKey, int bLarger) const
{
  switch (nKind)
  {
  case 0:
    return GetCtcRaker(strKey, bLarger);
  case 1:
    return GetCtcEarthAnchor(strKey, bLarger);
  case 2:
    return GetCtcRockBolt(strKey, bLarger);
  case 3:
    return GetCtcSoilNail(strKey, bLarger);
  default:
    return 0.0;
  }
}
