// What the member steps of the section sync share: plan points, and the collection of the two-wall
// members (struts, tie cables) that stand on a wall of the section.
#pragma once

#include "Member/SmartContainers.h"
#include "Section/KsarDanmyun.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"

#include <algorithm>
#include <utility>
#include <vector>

inline CDPoint PlanOf(const CVector& v)
{
  return CDPoint(v.x, v.y);
}

// A member and the support level it was found on (keys).
using CLevelMember = std::pair<CString, CString>;

// The members of the kind (the level's map given by mapOf) whose first or second wall is the wall of
// a side record of the section, each once (the first level it is found on), in level-map order.
template <class T, class MapOf>
std::vector<CLevelMember> CollectOnSectionWalls(const CKsarObj& site, const CKsarDanmyun& danmyun,
                                                MapOf mapOf)
{
  const auto isSectionWall = [&](const CString& strKey)
  { return !strKey.IsEmpty() && danmyun.GetAnalysisSoilInfo(strKey) != nullptr; };
  std::vector<CLevelMember> collected;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(site.m_mapSppStep))
    for (const T& member : SmartItems<const T>(mapOf(step)))
    {
      const BOOL bKnown = std::any_of(collected.begin(), collected.end(),
                                      [&](const CLevelMember& c) { return c.first == member.GetKey(); });
      if (!bKnown && (isSectionWall(member.GetKeyDataRWall1()) || isSectionWall(member.GetKeyDataRWall2())))
        collected.emplace_back(member.GetKey(), step.GetKey());
    }
  return collected;
}
