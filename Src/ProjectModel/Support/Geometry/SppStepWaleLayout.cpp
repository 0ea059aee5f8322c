// Support level: the default wale layout of a wall: one wale per stretch where the wall body crosses
// the level, trimmed at the corners of the wall line, placed on its stretch with the default offset
// and section.
#include "Support/KsarSppStep.h"

#include "Records/Wall/WallKinds.h"
#include "Site/KsarObj.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/KsarWale.h"
#include "Support/MemberCatalogue.h"
#include "Units/LengthUnits.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarWallOffsetLine.h"

#include "Catalogue/KsarDBDefault.h"
#include "Plane/LineMatch.h"
#include "Sections/DBMatBeam.h"
#include "TwinVector.h"

#include <algorithm>
#include <vector>

using namespace ksar::support;

namespace
{

std::vector<CString> KeysOf(const CStringList& list)
{
  std::vector<CString> keys;
  for (POSITION pos = list.GetHeadPosition(); pos;)
    keys.push_back(list.GetNext(pos));
  return keys;
}

// A stretch reaching past a corner of the wall line stops where it meets the short check line
// from each end of the wall's offset line back across the wall (1.25 times half the side-pile
// width); the nearer stretch end moves there. The moved end keeps the stretch's elevation, so the
// wale's length stays the plan length of the stretch.
void TrimAtCorners(const CKsarObj& site, const CKsarRetainingWall& wall, const CString& strWall,
                   CTwinVector& tv)
{
  CKsarWallOffsetLineArray lines;
  site.GetOffsetLineRetWall(lines);
  const CDPoint e = wall.GetExcavateDir();
  const double w = wall.GetWidthSidePile(1) * 0.00125; // mm to m, 1.25 times
  for (INT_PTR i = 0; i < lines.GetSize(); ++i)
  {
    const CKsarWallOffsetLine& line = lines[i];
    if (line.m_strKeyWall != strWall)
      continue;
    for (const CVector& o : {line.m_vStt, line.m_vEnd})
    {
      const CDPoint O = Plan(o);
      const CDPoint R = O - e * w;
      CDPoint X;
      if (!GetXyMatchSegAndSeg(Plan(tv.m_v1), Plan(tv.m_v2), O, R, &X, 0.001))
        continue;
      CVector& moved = (X - Plan(tv.m_v1)).GetLength() < (X - Plan(tv.m_v2)).GetLength() ? tv.m_v1 : tv.m_v2;
      moved = CVector(X.x, X.y, moved.z);
    }
  }
}

} // namespace

double CKsarSppStep::GetDefaultWaleDist(const CVector& vPoint, const CString& strWall) const
{
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  if (!pWall)
    return 0.0;
  // x of the point in the wall's axis frame.
  CVector vAxis;
  pWall->GetDistDataAxisRetWFrStt(vAxis, vPoint);
  return vAxis.x;
}

double CKsarSppStep::GetDefaultWaleOffset(const CString& strWall, const CString& strWale) const
{
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  if (!pWall)
    return 0.0;
  const LONG nKind = pWall->GetSidePileBeamType();
  if (nKind != kSidePileH && nKind != kSidePileSheet)
    return 0.0;
  // Half the side-pile width plus half the wale's width across the wall, both mm.
  return (pWall->GetWidthSidePile(1) + 0.5 * pWall->GetWidthWale(GetKey(), strWale)) * kMPerMm;
}

void CKsarSppStep::CreateOrRemoveWaleByDefault(const CString& strWall)
{
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  if (!pWall)
    return;
  CTwinVectorArray stretches;
  pWall->GetCrossWithLayer(GetElevation(), stretches);
  const INT_PTR b = stretches.GetSize();
  CStringList listKeys;
  GetWaleKeyArray(listKeys, strWall);
  const std::vector<CString> keys = KeysOf(listKeys);
  const INT_PTR n = static_cast<INT_PTR>(keys.size());
  // A wall that no longer reaches the level keeps its wales.
  if (b == 0)
    return;
  std::vector<CString> created;
  CStringList listRemove;
  if (b > n)
    for (INT_PTR i = n; i < b; ++i)
      created.push_back(AddWale()->GetKey());
  else
    for (INT_PTR i = n - 1; i >= b; --i)
      listRemove.AddTail(keys[static_cast<std::size_t>(i)]);
  // Only a real removal goes to the shell: an empty request would make an empty undo step.
  if (!listRemove.IsEmpty())
    RemoveWale(listRemove);
  for (const CString& strKey : created)
  {
    SetDefaultDataWale(strKey, strWall, stretches.GetLast());
    stretches.RemoveAt(stretches.GetUpperBound());
  }
}

void CKsarSppStep::ModifyWaleByDefault(const CString& strWall)
{
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  if (!pWall)
    return;
  CTwinVectorArray stretches;
  pWall->GetCrossWithLayer(GetElevation(), stretches);
  CStringList listKeys;
  GetWaleKeyArray(listKeys, strWall);
  for (const CString& strKey : KeysOf(listKeys))
  {
    if (stretches.GetSize() == 0)
      break;
    SetDefaultDataWale(strKey, strWall, stretches.GetLast());
    stretches.RemoveAt(stretches.GetUpperBound());
  }
}

void CKsarSppStep::SetDefaultDataWale(const CString& strWale, const CString& strWall, CTwinVector tvStretch)
{
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  if (!pWall)
    return;
  TrimAtCorners(*GetTempObj(), *pWall, strWall, tvStretch);
  SetDataWaleOnStretch(strWale, strWall, tvStretch);
}

void CKsarSppStep::SetDataWaleOnStretch(const CString& strWale, const CString& strWall,
                                        const CTwinVector& tvStretch)
{
  const CKsarRetainingWall* pWall = GetTempObj() ? GetTempObj()->GetRetainingWall(strWall) : nullptr;
  CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  CKsarWale* pWale = GetWale(strWale);
  if (!pWall || !pDB || !pWale)
    return;
  const CVector p1 = tvStretch.m_v1;
  const CVector p2 = tvStretch.m_v2;
  const double x = std::min(GetDefaultWaleDist(p1, strWall), GetDefaultWaleDist(p2, strWall));
  const double y = GetDefaultWaleOffset(strWall, strWale);
  const double z = GetElevation() - pWall->GetIPUpper(1).z;
  const double dLen = tvStretch.GetDist();
  pWale->SetDistStt(CVector(x, y, z));
  pWale->SetDistEnd(CVector(x + dLen, y, z));
  pWale->SetLength(dLen);
  if (const CDBMatBeam* pSection = pDB->SetCalcData(0, pWale->GetStrWaleType()))
    *pWale->GetDBMatBeam() = *pSection;
}
