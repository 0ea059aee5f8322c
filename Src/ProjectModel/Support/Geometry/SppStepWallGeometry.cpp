// Support level: geometry that combines the supports with their retaining walls: where a strut
// meets a wall and at what angle, its knee-brace branches, anchor and soil-nail directions and
// heads, and the raker base block.
#include "Support/KsarSppStep.h"

#include "Site/KsarObj.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Support/WaleLookup.h"
#include "Units/AngleUnits.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"

#include "Arrays/VectorArray.h"
#include "Catalogue/KsarDBDefault.h"
#include "Plane/Angles.h"
#include "Plane/LineMatch.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatPlate.h"

#include <algorithm>
#include <cmath>

using namespace ksar::support;

namespace
{
// m: the far point along B that the turn takes.
constexpr double kTurnReach = 10000.0;

// V + B·10000 turned about B × F through V by the angle, as a unit direction from V.
CVector TurnedIntoGround(const CVector& V, const CVector& B, const CVector& F, double dAngleDeg)
{
  // The axis is perpendicular to both B and F, so the result stays in their plane, turned from B
  // by the given angle; 0 degrees gives B back. B and F must not be parallel, because their cross
  // product would then be zero and give no axis.
  const CVector axis = B.Cross(F).Normalized();
  const CVector T = V + B * kTurnReach;
  const CDPoint cosSin(std::cos(ToRadian(dAngleDeg)), std::sin(ToRadian(dAngleDeg)));
  // Taking V off again leaves only the direction, so neither V nor the reach affects the result
  // beyond rounding.
  return (T.GetRotateByAxis(V, axis, cosSin) - V).Normalized();
}

} // namespace

// Works only for a wall the strut is assigned to. On FALSE vOut keeps its old value.
BOOL CKsarSppStep::GetVPosStrutSoil(const CString& strKey, const CString& strWall, CVector& vOut) const
{
  const CKsarStrut* pStrut = GetDataStrut(strKey);
  if (!pStrut || !pStrut->IsUseRWall(strWall))
    return FALSE;
  CVector s;
  CVector e;
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  if (!GetBeamEnds(pStrut, s, e) || !pWall)
    return FALSE;
  const CVector v1 = pWall->GetVPosLayer(GetKey(), 1);
  const CVector v2 = pWall->GetVPosLayer(GetKey(), 0);
  CDPoint x;
  // The wall counts only between its two layer points, while the strut is passed as a point and a
  // direction, so its own length does not limit the match.
  if (!GetXyMatchSegAndLine(Plan(v1), Plan(v2), Plan(s), Plan((e - s).Normalized()), &x))
    return FALSE;
  // The plan position comes from the crossing but the height from the wall's layer point, so a
  // strut lying at another height does not change z.
  vOut = CVector(x.x, x.y, v1.z);
  return TRUE;
}

// Each branch closes a triangle at a strut end: vStt lies on the strut and vEnd along the wall,
// both at the brace length L from that end. Branches 0 and 2 belong to the strut's start, 1 and 3
// to its end.
BOOL CKsarSppStep::GetVPosstrutBranch(const CString& strKey, CVector& vStt, CVector& vEnd, LONG nBranch) const
{
  const CKsarStrut* pStrut = GetDataStrut(strKey);
  const CKsarDBStrut* pDB = pStrut ? pStrut->GetDBStrut() : nullptr;
  CVector p1;
  CVector p2;
  if (!pDB || !pDB->m_pBracket || !GetBeamEnds(pStrut, p1, p2) || !GetTempObj())
    return FALSE;
  const CString strWall1 = pStrut->GetKeyDataRWall1();
  const CString strWall2 = pStrut->GetKeyDataRWall2();
  const CKsarRetainingWall* pWall1 = GetTempObj()->GetRetainingWall(strWall1);
  const CKsarRetainingWall* pWall2 = GetTempObj()->GetRetainingWall(strWall2);
  if (!pWall1 || !pWall2)
    return FALSE;
  const CVector d = GetVDirStrut(strKey, 0);
  const CVector w1 = pWall1->GetDirStt(1, 1);
  const CVector w2 = pWall2->GetDirStt(1, 1);
  const BOOL bSameDir = GetTempObj()->IsSoilWallEqualDir(strWall1, strWall2);
  // The bracket length is metres, like every position here.
  const double L = pDB->m_pBracket->m_dBraceLength;
  switch (nBranch)
  {
  // With p1 = (0, 0), d = (1, 0), w1 = (0, 1) and L = 1.5, branch 0 runs from (1.5, 0) to (0,
  // -1.5) and branch 2 from (1.5, 0) to (0, 1.5).
  case 0:
    vStt = p1 + d * L;
    vEnd = p1 - w1 * L;
    break;
  case 2:
    vStt = p1 + d * L;
    vEnd = p1 + w1 * L;
    break;
  case 1:
    vStt = p2 - d * L;
    // The sign follows the walls' relative direction so that branch 1 stays on the same side of
    // the strut as branch 0. If w1 = (0, 1) and the opposite wall has w2 = (0, -1), then +w2
    // points the same way as -w1.
    vEnd = bSameDir ? p2 - w2 * L : p2 + w2 * L;
    break;
  case 3:
    vStt = p2 - d * L;
    vEnd = bSameDir ? p2 + w2 * L : p2 - w2 * L;
    break;
  // Any other number is treated as a branch at the strut's end on the +w2 side, whatever the
  // relative direction of the walls.
  default:
    vStt = p2 - d * L;
    vEnd = p2 + w2 * L;
    break;
  }
  return TRUE;
}

// Gives degrees. The result is 0 when the strut does not belong to the wall or the two lines do
// not meet, so a caller can't tell these cases from a real angle of 0.
double CKsarSppStep::GetAngleStrutToSoil(const CString& strWall, const CString& strKey) const
{
  const CKsarStrut* pStrut = GetDataStrut(strKey);
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  CVector p;
  CVector q;
  if (!pWall || !GetBeamEnds(pStrut, p, q))
    return 0.0;
  const BOOL bFirst = strWall == pStrut->GetKeyDataRWall1();
  if (!bFirst && strWall != pStrut->GetKeyDataRWall2())
    return 0.0;
  const CDPoint d = Plan(GetVDirStrut(strKey, 0));
  const CDPoint a = Plan(pWall->GetIPUpper(1));
  const CDPoint b = Plan(pWall->GetIPUpper(0));
  const CDPoint w = Plan(pWall->GetDirStt(1, 1));
  CDPoint x;
  // Both are taken as unbounded lines, so x may lie beyond the wall's ends or off the strut.
  if (!GetXyMatchLineAndLine(Plan(p), d, a, w, &x))
    return 0.0;
  // The angle is measured towards the strut end away from this wall, which is the end point for
  // the first wall and the start point for the second.
  const CDPoint far = bFirst ? Plan(q) : Plan(p);
  const double a1 = GetXyAngleAtPoint(a, x, far) * kDegreesPerRadian;
  const double a2 = GetXyAngleAtPoint(b, x, far) * kDegreesPerRadian;
  // With x between the wall's ends the two angles add up to 180 degrees, and the smaller is the
  // acute one: 120 and 60 give 60. The absolute values make the sense of rotation irrelevant.
  return std::min(std::fabs(a1), std::fabs(a2));
}

CVector CKsarSppStep::GetVDirEarthAnchor(const CString& strKey, const CString& strWall) const
{
  const CKsarEarthAnchor* pAnchor = GetDataEarthAnchor(strKey);
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  const CKsarDBAnchor* pDB = pAnchor ? pAnchor->GetDBEarthAnchor() : nullptr;
  if (!pWall || !pDB)
    return CVector();
  const CVector V = pWall->GetDistVectorByType(0, pAnchor->GetHeadDist(), pWall->GetHeightLayer(GetKey()));
  // The turn starts from the direction opposite to the excavation, so at an angle of 0 the anchor
  // points straight back behind the wall.
  return TurnedIntoGround(V, -pWall->GetVDirExcave(), GetTempObj()->GetVDirSoilWall(strWall), pDB->m_dAngle);
}

// This call changes the anchor: it recomputes the stored end position from the head, the direction
// and the length before reporting both. The head position is only read, so it has to be set
// beforehand.
BOOL CKsarSppStep::GetVPosEarthAnchor(const CString& strKey, const CString& strWall, CVector& vHead, CVector& vTip)
{
  CKsarEarthAnchor* pAnchor = GetDataEarthAnchor(strKey);
  if (!pAnchor || !GetTempObj() || !GetTempObj()->GetRetainingWall(strWall))
    return FALSE;
  // The length is converted from mm because positions are in metres: 12000 becomes 12.
  const double dLen = GetLenEarthAnchor(strKey, 1) * kMPerMm;
  pAnchor->SetPositionEnd(pAnchor->GetPositionStt() + GetVDirEarthAnchor(strKey, strWall) * dLen);
  vHead = pAnchor->GetPositionStt();
  vTip = pAnchor->GetPositionEnd();
  return TRUE;
}

// The wall key passed in is ignored. The wall is found through the wale that the nail is attached
// to.
CVector CKsarSppStep::GetVDirSoilNail(const CString& strKey, const CString&) const
{
  const CKsarSoilNail* pNail = GetDataSoilNail(strKey);
  const CKsarDBSoilNail* pDB = pNail ? pNail->GetDBSoilNail() : nullptr;
  const CString strWall = GetKeyRWallOfWaleOnStep(GetTempObj(), GetKey(), pNail ? pNail->GetKeyDataWale() : CString());
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  if (!pWall || !pDB)
    return CVector();
  const CVector V = pWall->GetDistVectorByType(0, pNail->GetHeadDist(), GetHeightLayer());
  return TurnedIntoGround(V, -pWall->GetVDirExcave(), GetTempObj()->GetVDirSoilWall(pWall->GetKey()), pDB->m_dAngle);
}

BOOL CKsarSppStep::GetVPosSoilNail(const CString& strKey, const CString& strWall, CVector& vHead, CVector& vTip) const
{
  // A query: the plate face is reported, the nail's stored tip stays as it is.
  const CKsarSoilNail* pNail = GetDataSoilNail(strKey);
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  if (!pNail || !pWall)
    return FALSE;
  const CDBMatPlate* pPlate = pNail->GetDBMatPlate();
  // Without a plate the thickness is 0 and vTip equals vHead. A 20 mm plate puts vTip 0.02 m from
  // the head towards the excavation.
  const double t = pPlate ? pPlate->m_dT * kMPerMm : 0.0;
  vHead = pNail->GetPositionStt();
  vTip = vHead + pWall->GetVDirExcave() * t;
  return TRUE;
}

// The raker key serves to find the wall and the base record; the block itself spans all rakers
// from the wall's first to its last. The array is emptied before the lookups, so a later failure
// leaves it empty.
BOOL CKsarSppStep::GetVPosRakerBase(const CString& strKey, LONG nMode, CVectorArray* pArr) const
{
  if (strKey.IsEmpty() || !pArr)
    return FALSE;
  pArr->RemoveAll();
  const CKsarRaker* pRaker = GetDataRaker(strKey);
  const CKsarWale* pWale = pRaker ? GetWale(pRaker->GetKeyDataWale()) : nullptr;
  const CString strWall = pWale ? pWale->GetKeyRWall() : CString();
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  const CKsarDBRakerPile* pBase = pDB && pRaker ? pDB->GetRakerPile(pRaker->GetIdxBaseDB()) : nullptr;
  if (!pWall || !pBase)
    return FALSE;
  const CKsarRaker* pFirst = GetDataRaker(GetSKeySttEndRaker(strWall, 1));
  const CKsarRaker* pLast = GetDataRaker(GetSKeySttEndRaker(strWall, 0));
  if (!pFirst || !pLast)
    return FALSE;
  // Any mode but 0 only asks whether the block can be built: TRUE comes back with an empty array.
  if (nMode != 0)
    return TRUE;
  const CVector E = pWall->GetVDirExcave();
  const CVector D = pWall->GetDirStt(1, 1);
  const double Wb = pBase->m_dBlockWidth;
  const double Lb = pBase->m_dBlockLength;
  // With Wb = 2, Lb = 1, E = (0, 1), D = (1, 0) and raker ends at (0, 0) and (10, 0), the points
  // are (-1, 1), (-1, -1), (11, 1) and (11, -1). They come in pairs per block end, not in order
  // around the outline.
  const CVector c1 = pFirst->GetPositionEnd() + E * (Wb / 2) - D * Lb;
  const CVector c3 = pLast->GetPositionEnd() + E * (Wb / 2) + D * Lb;
  pArr->Add(c1);
  pArr->Add(c1 - E * Wb);
  pArr->Add(c3);
  pArr->Add(c3 - E * Wb);
  return TRUE;
}
