// Support level: the points along a wall where the level's struts reach it, framed by the wall's
// start and end points, for the dimension chains of the plan drawings.
#include "Support/KsarSppStep.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ksar::support;

void CKsarSppStep::GetVPosStrutSoil(const CString& strWall, CVectorArray* pArr, int bMM) const
{
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  if (!pArr || !pWall)
    return;
  CVector a = pWall->GetIPUpper(1);
  CVector b = pWall->GetIPUpper(0);
  a.z = GetElevation();
  b.z = GetElevation();
  const CDPoint excave = pWall->GetExcavateDir();
  struct Hit
  {
    double dDist;
    CVector v;
  };
  std::vector<Hit> hits;
  ForEachSmartData<CKsarStrut>(m_mapStrut, [&](CKsarStrut& strut) {
    CVector p;
    CVector q;
    if (!GetBeamEnds(&strut, p, q))
      return;
    const CDPoint u = (Plan(q) - Plan(p)).GetUnitVector();
    CDPoint x;
    if (!GetXyMatchSegAndLine(Plan(a), Plan(b), Plan(p) - u * 3.0, u, &x))
      return;
    const CVector m = (Plan(p) - x).GetLength() < (Plan(q) - x).GetLength() ? p : q;
    CDPoint y;
    if (!GetXyMatchSegAndLine(Plan(a), Plan(b), Plan(m), excave, &y))
      return;
    const CVector v(y.x, y.y, p.z);
    const double d = (y - Plan(a)).GetLength();
    for (const Hit& h : hits)
      if (std::fabs(h.dDist - d) <= 1e-10 || (h.v - v).GetLength() <= 1e-10)
        return;
    hits.push_back({d, v});
  });
  if (hits.empty() && GetSizeDataStrut() > 0)
    return;
  std::stable_sort(hits.begin(), hits.end(), [](const Hit& l, const Hit& r) { return l.dDist < r.dDist; });
  const double k = bMM ? 1000.0 : 1.0;
  pArr->Add(a * k);
  for (const Hit& h : hits)
    pArr->Add(h.v * k);
  pArr->Add(b * k);
}
