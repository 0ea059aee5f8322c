// The ground picture of boring profile 0 under a soil group: the ground outline, the rock outline
// from the layer lines of the rock layers that the output switches show, and the water line with
// its crossings of the rock outline (all mm, by station).
#include "Site/KsarObj.h"

#include "Ground/KsarGroundInfo.h"
#include "Ground/Lines/ProfileLine.h"

#include "Plane/LineMatch.h"
#include "SoilNameTable.h"

#include <algorithm>
#include <vector>

namespace
{
// The rock names and the output switch (entry of m_bOutputOption) that shows each.
struct RockName
{
  const char* name;
  int nSwitch;
};
// clang-format off
constexpr RockName kRockNames[] = {
  {"연암", 0}, {"연암(SR)", 0}, {"경암", 1}, {"경암(HR)", 1}, {"풍화암", 2}, {"취약암", 3}, {"극경암", 5},
};
// clang-format on
} // namespace

void CKsarObj::GetSoilPointInGroup(LONG nGroup, CDPointArray& out) const
{
  if (!GetGroundInfoEx(0))
    return;
  CDPointArray ground;
  GetGroundLine(0, nGroup, -1, &ground, TRUE);
  for (INT_PTR i = 0; i < ground.GetSize(); ++i)
    out.Add(ground[i]);
}

void CKsarObj::GetStonePointInGroup(LONG nGroup, CDPointArray& soil, CDPointArray& rock) const
{
  soil.RemoveAll();
  rock.RemoveAll();
  const CKsarGroundInfoEx* pProfile = GetGroundInfoEx(0);
  if (!pProfile)
    return;
  GetSoilPointInGroup(nGroup, soil);
  ksar::ground::SortByStation(soil);
  for (INT_PTR j = 0; j < pProfile->GetGroundInfoSize(); ++j)
  {
    const CKsarGroundInfo* pLine = pProfile->GetGroundInfo(j);
    const CKsarGroundInfo* pSoil = pLine ? GetBoring(pLine->m_nIndex) : nullptr;
    if (!pSoil)
      continue;
    const CString strKind = GetSoilNameOfCode(pSoil->m_nIndex);
    const bool bRock = std::any_of(std::begin(kRockNames), std::end(kRockNames), [&](const RockName& r) {
      return strKind == r.name && m_bOutputOption[r.nSwitch];
    });
    if (!bRock)
      continue;
    CDPointArray line;
    GetGroundSoilLine(0, static_cast<LONG>(j), nGroup, -1, &line);
    for (INT_PTR k = 0; k < line.GetSize(); ++k)
      rock.Add(line[k]);
  }
  ksar::ground::SortByStation(rock);
}

void CKsarObj::GetWaterPointInGroup(LONG nGroup, CDPointArray& out) const
{
  out.RemoveAll();
  CDPointArray water;
  GetGroundLine(0, nGroup, -1, &water, FALSE);
  CDPointArray soil;
  CDPointArray rock;
  GetStonePointInGroup(nGroup, soil, rock);
  for (INT_PTR i = 0; i < water.GetSize(); ++i)
  {
    out.Add(water[i]);
    if (i + 1 == water.GetSize())
      break;
    // Crossings with the rock outline, in the order along this water segment.
    std::vector<CDPoint> cross;
    for (INT_PTR k = 1; k < rock.GetSize(); ++k)
    {
      CDPoint X;
      if (GetXyMatchSegAndSeg(water[i], water[i + 1], rock[k - 1], rock[k], &X, ksar::ground::kSegmentTolerance))
        cross.push_back(X);
    }
    const CDPoint from = water[i];
    std::stable_sort(cross.begin(), cross.end(), [&from](const CDPoint& a, const CDPoint& b) {
      return (a - from).GetLength() < (b - from).GetLength();
    });
    for (const CDPoint& X : cross)
      out.Add(X);
  }
}
