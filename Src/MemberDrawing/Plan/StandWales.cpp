// The wale lines of the members between two walls in plan.
#include "Plan/StandWales.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Plane/LineMatch.h"

namespace KsarDraw
{

bool GetWaleLine(const CKsarRetainingWall& wall, const CString& strLevelKey, const CString& strWaleKey,
                 LONG nFace, SWaleLine& out)
{
  CVector stt, end;
  CDPoint cutStt, cutEnd;
  if (!wall.GetVPosWale(strLevelKey, strWaleKey, nFace, stt, end, cutStt, cutEnd, 0, 1))
    return false;
  // Written before the length is tested, so a false result can leave a line without length in out;
  // callers must go by the return value.
  out = {GetPointInMm(stt), GetPointInMm(end)};
  return (out.b - out.a).GetLength() >= kPointTol;
}

void GetExtendedAxis(const CDPoint& S, const CDPoint& E, CDPoint& S1, CDPoint& E1)
{
  // For S (0, 0) and E (4000, 0) the ends become (−1000, 0) and (5000, 0).
  const double dQuarter = (E - S).GetLength() / 4.0;
  const CDPoint u = UnitOrRaw(S, E);
  S1 = S - u * dQuarter;
  E1 = E + u * dQuarter;
}

bool IsDrawnAtWall(const CKsarObj& site, const CString& strWallKey, const CString& strWall1,
                   const CString& strWall2)
{
  CString strLater;
  // Runs through the whole map without stopping, so the last match wins: a member joining the
  // first and third walls is drawn by the third's call. If the site holds neither wall, the key
  // stays empty and every call draws the member.
  for (const CKsarRetainingWall* pWall : ksar::site::MapMembers<CKsarRetainingWall>(site.m_mapRetainingWall))
    if (pWall->GetKey() == strWall1 || pWall->GetKey() == strWall2)
      strLater = pWall->GetKey();
  return strLater.IsEmpty() || strLater == strWallKey;
}

const CKsarRetainingWall* MeetWaleAtEnd(const CKsarObj& site, const CKsarSppStep& step,
                                        const CString& strLevelKey, const CDPoint& S1, const CDPoint& E1,
                                        int bNearStart, SWaleLine& line, bool& bHave)
{
  CDPoint x;
  if (bHave && GetXyMatchSegAndSeg(S1, E1, line.a, line.b, &x, kPointTol))
    return nullptr;
  const CString strWale = site.GetKeyWaleMeetAtStand(strLevelKey, S1, E1, bNearStart);
  const CKsarWale* pWale = strWale.IsEmpty() ? nullptr : step.GetWale(strWale);
  const CKsarRetainingWall* pWall = pWale ? site.GetRetainingWall(pWale->GetKeyRWall()) : nullptr;
  // Filled locally, so a wale that cannot be placed leaves the caller's line and bHave as they
  // were. Null therefore covers both a line already met and no replacement found.
  SWaleLine met;
  if (!pWall || !GetWaleLine(*pWall, strLevelKey, strWale, kWaleFaceExcavation, met))
    return nullptr;
  line = met;
  bHave = true;
  return pWall;
}

CDPointArray GetBandOutline(const CDPoint& S, const CDPoint& E, double o1, double o2)
{
  // For S (0, 0), E (1000, 0) and offsets −100 and 100 the normal is (0, −1), giving (0, 100),
  // (1000, 100), (1000, −100), (0, −100). The last two points run back from E to S so that the
  // outline does not cross itself.
  const CDPoint n = UnitOrRaw(S, E).GetRotateCW90();
  CDPointArray points;
  points.Add(S + n * o1);
  points.Add(E + n * o1);
  points.Add(E + n * o2);
  points.Add(S + n * o2);
  return points;
}

} // namespace KsarDraw
