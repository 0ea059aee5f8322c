// One support member placed at a point of a wale (or between two wales) with its entity: what the
// placement along an alignment makes at every cut and the interactive actions at every pick.
#pragma once

#include "String.h"
#include "Types.h"
#include "Values/Vector.h"

#include <utility>
#include <vector>

class CCmdManage;
class CKsarDataStd;
class CKsarObj;
class CKsarSmartData;
class CKsarRetainingWall;
class CKsarSppStep;
class CSmartBeamStrut;
class CSmartBeamTieCable;
class CSmartBeamWale;
class CSmartMemberEntity;

// What one single support needs of its place: the site, the level, the wale's entity, its wall and
// the point on the wale's axis.
struct CSupportAt
{
  CKsarObj& site;
  CCmdManage& manage;
  CKsarSppStep& step;
  CSmartBeamWale& wale;
  CKsarRetainingWall& wall;
  CVector vCut;
};

// Files a new support entity (taken) under the site's support item, named after its member, and
// links it to the site, the member and the level; the member gets its entity key.
void FileSupportEtt(CSmartMemberEntity* pEtt, CKsarObj& site, CCmdManage& manage, const CKsarSppStep& step,
                    CKsarSmartData& member);

// The soil nail's length (m): the catalogue has no length field for nails.
inline constexpr double kSoilNailLength = 10.0;

// An earth anchor at the cut: its free length reaches past the failure plane by the safety
// distance, in whole 10 mm, at least 4.5 m.
CSmartMemberEntity* PlaceEarthAnchor(const CSupportAt& at);
// A rock bolt (bSoilNail FALSE) or soil nail of the length (m): its head off the cut into the
// ground by the wale's half width, its tip along the same direction.
CSmartMemberEntity* PlaceBar(const CSupportAt& at, BOOL bSoilNail, double dLength);
// A raker placed by its distance along the wale, and its base; both entities.
std::pair<CSmartMemberEntity*, CSmartMemberEntity*> PlaceRaker(const CSupportAt& at);
// A strut of the level from a (on wale A) to b (on wale B), its jack at the end nJack (0 start, 1
// end) and its station (mm).
CSmartBeamStrut* PlaceStrut(CKsarObj& site, CCmdManage& manage, CKsarSppStep& step,
                            const CSmartBeamWale& waleA, const CSmartBeamWale& waleB, const CVector& a,
                            const CVector& b, LONG nJack, double dStation);
// A tie cable of the level through the cuts a and b, anchored on the wales' far faces.
CSmartBeamTieCable* PlaceTieCable(CKsarObj& site, CCmdManage& manage, CKsarSppStep& step,
                                  const CSmartBeamWale& waleA, const CSmartBeamWale& waleB, const CVector& a,
                                  const CVector& b, double dStation);
// The horizontal stiffeners the recommendation lays between the struts of the two keys on the level
// (one new group), each with its entity between the two struts' entities; empty when the level
// does not hold both struts or the catalogue has no stiffener type.
std::vector<CSmartMemberEntity*> PlaceHStiffeners(CKsarDataStd& data, CCmdManage& manage, CKsarObj& site,
                                                  CKsarSppStep& step, const CString& strStrutA,
                                                  const CString& strStrutB);
