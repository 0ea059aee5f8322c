// Support level: the points along a wall where the level's struts reach it, framed by the wall's
// start and end points, for the dimension chains of the plan drawings.
#include "Support/KsarSppStep.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/Geometry/WallPointFrame.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"
#include "Plane/LineMatch.h"

#include <utility>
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
  std::vector<WallHit> hits;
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
    AddUniqueWallHit(hits, (y - Plan(a)).GetLength(), v);
  });
  if (hits.empty() && GetSizeDataStrut() > 0)
    return;
  AppendWallFrame(pArr, a, b, std::move(hits), bMM);
}
