// The developed-elevation fixture piece.
#include "Fixture/DrawingElevationFixture.h"

#include "Fixture/DrawingSiteFixture.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Earthwork/KsarGrouting.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptionLayer.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Arrays/VectorArray.h"
#include "SmartEntity.h"

#include <vector>

namespace ksar::test
{

namespace
{

// The catalogue's first wall type of the kind, or −1.
LONG FirstWallType(const CKsarDBDefault& catalogue, LONG nKind)
{
  // The first match in catalogue order wins. An index with no wall type is skipped, and -1 tells
  // the caller that the kind is missing.
  for (LONG i = 0; i < catalogue.GetSoilWallSize(); ++i)
    if (const CKsarDBRetainingWall* pType = catalogue.GetRetainingWall(i, 0);
        pType && pType->m_nWallKind == nKind)
      return i;
  return -1;
}

// The wall's one segment cut at its middle: the first half keeps its type, the second half gets
// the CIP type nCIP.
void SplitWithCIP(CKsarRetainingWall& wall, LONG nCIP)
{
  const std::vector<CKsarRetainingWallBit*> bits =
      ksar::site::MapMembers<CKsarRetainingWallBit>(wall.GetMapBit());
  // Only a wall with a single segment is split; one that already has several is left as it is.
  if (bits.size() != 1)
    return;
  CKsarRetainingWallBit& first = *bits.front();
  CVectorArray upper, lower;
  first.GetVecArrUpper(upper);
  first.GetVecArrLower(lower);
  if (upper.GetSize() != 2 || lower.GetSize() != 2)
    return;
  // The middle point ends one half and starts the other, so the segments meet without gap or
  // overlap: a row from 0 to 10 becomes 0 to 5 and 5 to 10.
  const auto halves = [](const CVectorArray& row, CVectorArray& a, CVectorArray& b)
  {
    const CVector mid = (row[0] + row[1]) * 0.5;
    a.Add(row[0]);
    a.Add(mid);
    b.Add(mid);
    b.Add(row[1]);
  };
  CVectorArray upperA, upperB, lowerA, lowerB;
  halves(upper, upperA, upperB);
  halves(lower, lowerA, lowerB);
  // The old segment is shortened only after both halves of both rows have been worked out from its
  // original boundaries.
  first.SetBoundaryUpper(upperA);
  first.SetBoundaryLower(lowerA);
  CKsarRetainingWallBit* pSecond = wall.AddBit();
  pSecond->SetBoundaryUpper(upperB);
  pSecond->SetBoundaryLower(lowerB);
  // Protrusion and under-depth are copied so that the two halves differ in wall type but not in
  // vertical extent.
  pSecond->SetProtrusion(first.GetProtrusion());
  pSecond->SetUnderDepth(first.GetUnderDepth());
  pSecond->SetIdxDB(nCIP);
}

// Places a grouting zone on the wall from 2 to 12 along its upper line, so 10 long, between the
// levels 6.0 and 1.0. It first fills in the catalogue's first grouting type, which stays changed
// for the whole project. Without such a type nothing is added.
void AddGroutingZone(CTinyProject& project, CKsarObj& site, CKsarRetainingWall& wall)
{
  CKsarDBGrouting* pType = project.Catalogue().m_pDBDefault->GetGrouting(0);
  if (!pType)
    return;
  // Spacing, diameter and offset type are stored as texts under the name of a soil wall. The zone
  // is given the same name below, so that a lookup by it finds these entries.
  pType->m_mapSpan.SetAt(pType->m_strSoilWall, "1.0");
  pType->m_mapDia.SetAt(pType->m_strSoilWall, "0.5");
  pType->m_mapOffsetType.SetAt(pType->m_strSoilWall, "직접입력");
  CKsarGrouting* pZone = site.AddGrouting();
  project.AddPiece(pZone)->SetEttKeyRef(wall.GetKeyEtt(), CString());
  pZone->SetIdxDB(0);
  pZone->SetDBNameRWallBit(pType->m_strSoilWall);
  // These levels repeat the z values of the boundary points below; change both together.
  pZone->SetElevUpperStt(6.0);
  pZone->SetElevLowerStt(1.0);
  const CVector S = wall.GetIPUpper(1);
  const CVector E = wall.GetIPUpper(0);
  // Dividing by the length gives a unit direction, so d is a true distance from S and not a
  // fraction of the wall.
  const CVector u = (E - S) * (1.0 / (E - S).GetLength());
  CVectorArray upper, lower;
  for (const double d : {2.0, 12.0})
  {
    upper.Add(CVector(S.x + u.x * d, S.y + u.y * d, 6.0));
    lower.Add(CVector(S.x + u.x * d, S.y + u.y * d, 1.0));
  }
  pZone->SetVecArrayUpper(upper);
  pZone->SetVecArrayLower(lower);
}

// A rock bolt (type 0) on the wall's first wale of the level at 40 % of the wall, running 6 m from
// 0.5 m inside the pit out through the wall.
void AddRockBolt(CTinyProject& project, CKsarSppStep& step, const CKsarRetainingWall& wall)
{
  CStringList wales;
  step.GetWaleKeyArray(wales, wall.GetKey());
  // The list is tested before GetHead, which must not be called on an empty list. Without a wale
  // the bolt has nothing to attach to and is left out.
  const CKsarWale* pWale = wales.IsEmpty() ? nullptr : step.GetWale(wales.GetHead());
  if (!pWale)
    return;
  const CVector S = wall.GetIPUpper(1);
  CVector head = S + (wall.GetIPUpper(0) - S) * 0.4 + wall.GetVDirExcave() * 0.5;
  // The wall point brings the height of the wall top, so z is replaced by the level's elevation.
  // This comes before the tip is derived from the head, which puts both at the bolt's level.
  head.z = step.GetElevation();
  // Starting 0.5 inside and running 6.0 against the excavation direction, the bolt ends 5.5 behind
  // the wall line.
  const CVector tip = head - wall.GetVDirExcave() * 6.0;
  CKsarRockBolt* pBolt = step.AddDataRockBolt(CString(), 0);
  pBolt->SetPositionStt(head);
  pBolt->SetPositionEnd(tip);
  CSmartEntity* pEtt = project.AddBeam(pBolt, head, tip);
  // The entity refers to the wale that carries the bolt and to the support level it belongs to.
  pEtt->SetEttKeyRef(pWale->GetKeyEtt(), CString());
  pEtt->SetRfKeySppStep(step.GetKey());
}

} // namespace

// Adds the members a developed elevation has to show, spread over three walls of an existing site:
// the first gets a double wale and a grouting zone, the second a rock bolt, the third a change of
// wall type. It needs a support level and at least three walls, and otherwise returns before
// changing anything.
void AddDrawingElevationMembers(CTinyProject& project, LONG nSite)
{
  CKsarObj* pSite = project.Site(nSite);
  CKsarSppStep* pStep = pSite && pSite->GetSizeDataSppStep() > 0 ? pSite->GetDataSppStep(LONG{0}) : nullptr;
  if (!pStep)
    return;
  CStringArray walls;
  pSite->GetSoilGroup(-1, &walls, FALSE);
  if (walls.GetSize() < 3)
    return;
  // When the catalogue has no CIP type the third wall stays in one piece and the rest is still
  // added.
  if (const LONG nCIP = FirstWallType(*project.Catalogue().m_pDBDefault, kWallKindCIP); nCIP >= 0)
    SplitWithCIP(*pSite->GetRetainingWall(walls[2]), nCIP);
  CStringList wales;
  pStep->GetWaleKeyArray(wales, walls[0]);
  if (CKsarWale* pWale = wales.IsEmpty() ? nullptr : pStep->GetWale(wales.GetHead()))
  {
    pWale->SetBeamCount(2);
    pWale->SetBeamSpace(600.0);
  }
  // An existing lower level is reused, so a site that already has one does not get a second at the
  // same elevation. The exact comparison works for a level set from this same constant.
  CKsarSppStep* pLower = nullptr;
  for (CKsarSppStep* pOther : ksar::site::MapMembers<CKsarSppStep>(pSite->m_mapSppStep))
    if (pOther->GetElevation() == kDrawingSiteLowerLevel)
      pLower = pOther;
  if (!pLower)
  {
    pLower = pSite->AddDataSppStep(CString());
    pLower->SetElevation(kDrawingSiteLowerLevel);
  }
  // Has to come before the rock bolt, which looks for a wale of its wall on this lower level and
  // is skipped if there is none.
  AddDrawingLevelWales(project, *pSite, *pLower);
  AddRockBolt(project, *pLower, *pSite->GetRetainingWall(walls[1]));
  AddGroutingZone(project, *pSite, *pSite->GetRetainingWall(walls[0]));
}

// Builds the drawing site with its side pile beams and a profile option that selects two of its
// wall groups. The site comes first because the group names are read from it.
void AddDrawingProfileSite(CTinyProject& project, LONG nSite)
{
  CKsarObj* pSite = project.Site(nSite);
  if (!pSite)
    return;
  AddDrawingSite(project, nSite);
  AddDrawingSidePileBeams(project, *pSite);
  CStringArray names;
  pSite->GetSoilGroup_Sort(0, &names, nullptr);
  CKsarOptionProfile* pProfile = pSite->AddOptProfile(0, "종단1");
  // The list is emptied and refilled with one entry per group name in sorted order. The second and
  // third groups get 1.0 and the others 0.0, so four groups give 0, 1, 1, 0.
  pProfile->m_arrLayer.RemoveAll();
  for (INT_PTR i = 0; i < names.GetSize(); ++i)
    pProfile->m_arrLayer.Add(i == 1 || i == 2 ? 1.0 : 0.0);
}

} // namespace ksar::test
