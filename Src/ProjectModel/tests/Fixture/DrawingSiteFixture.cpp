// The drawing-site fixture piece.
#include "Fixture/DrawingSiteFixture.h"

#include "Fixture/TinyProject.h"
#include "Fixture/WallLineFixture.h"

#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Plane/LineMatch.h"
#include "SmartEntity.h"
#include "Values/TwVector.h"

#include <algorithm>
#include <vector>

namespace ksar::test
{

void AddDrawingSite(CTinyProject& project, LONG nSite)
{
  CKsarObj* pSite = project.Site(nSite);
  if (!pSite)
    return;
  AddDefaultWallLine(project.Root(), nSite);
  CKsarSppStep* pStep = pSite->AddDataSppStep(CString());
  pStep->SetElevation(kDrawingSiteLevel);
  CStringArray walls;
  pSite->GetSoilGroup(-1, &walls, FALSE);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    CKsarRetainingWall* pWall = pSite->GetRetainingWall(walls[i]);
    const CString wallEtt = project.AddPiece(pWall)->GetKey();
    // The wales made here are the ones without an entity yet: a wale is its wall's through its entity.
    pStep->CreateOrRemoveWaleByDefault(walls[i]);
    CStringList wales;
    pStep->GetWaleKeyArray(wales, walls[i]);
    for (POSITION pos = wales.GetHeadPosition(); pos;)
    {
      CKsarWale* pWale = pStep->GetWale(wales.GetNext(pos));
      if (!pWale || !pWale->GetKeyRWall().IsEmpty())
        continue;
      CVector stt = pWall->GetIPUpper(1);
      CVector end = pWall->GetIPUpper(0);
      stt.z = end.z = kDrawingSiteLevel;
      project.AddBeam(pWale, stt, end)->SetEttKeyRef(wallEtt, CString());
    }
  }
}

namespace
{

// The face of the wall's first wale at the level, towards the excavation (m).
CTwVector WaleFace(const CKsarRetainingWall& wall, const CKsarSppStep& step)
{
  CStringList wales;
  step.GetWaleKeyArray(wales, wall.GetKey());
  CVector a, b;
  CDPoint cs, ce;
  if (!wales.IsEmpty())
    wall.GetVPosWale(step.GetKey(), wales.GetHead(), 1, a, b, cs, ce, 0, 0);
  return CTwVector(a, b);
}

} // namespace

void AddDrawingStruts(CTinyProject& project, LONG nSite)
{
  CKsarObj* pSite = project.Site(nSite);
  CKsarSppStep* pStep = pSite && pSite->GetSizeDataSppStep() > 0 ? pSite->GetDataSppStep(LONG{0}) : nullptr;
  if (!pStep)
    return;
  CStringArray walls;
  pSite->GetSoilGroup(-1, &walls, FALSE);
  if (walls.GetSize() < 4)
    return;
  // The long walls: the first and the third (20 m), the short side between them.
  std::vector<const CKsarRetainingWall*> w;
  for (INT_PTR i = 0; i < 4; ++i)
    w.push_back(pSite->GetRetainingWall(walls[i]));
  if (w[0]->GetLength(1) < w[1]->GetLength(1))
    std::rotate(w.begin(), w.begin() + 1, w.end());
  std::vector<CTwVector> faces;
  for (const CKsarRetainingWall* pWall : w)
    faces.push_back(WaleFace(*pWall, *pStep));
  // Where the faces of walls i and j meet (the wales run past the pit's corners).
  const auto Corner = [&](int i, int j)
  {
    CDPoint x = faces[i].m_v1;
    GetXyMatchLineAndLine(faces[i].m_v1, faces[i].m_v2 - faces[i].m_v1, faces[j].m_v1,
                          faces[j].m_v2 - faces[j].m_v1, &x);
    return CVector(x.x, x.y, faces[i].m_v1.z);
  };
  const auto Along = [](const CVector& from, const CVector& to, double d)
  {
    const CDPoint u = (to - from).GetUnitVector();
    return CVector(from.x + u.x * d, from.y + u.y * d, from.z);
  };
  // The long faces between the side faces.
  const CTwVector long1(Corner(0, 3), Corner(0, 1));
  const CTwVector long2(Corner(2, 3), Corner(2, 1));
  CTwVector line1 = long1; // trimmed to the row's stretch by the default row
  CTwVector line2 = long2;

  pSite->SetStandSpan(6.0);
  CString strGroup("Strut");
  CStringList wales1, wales2;
  pStep->GetWaleKeyArray(wales1, w[0]->GetKey());
  pStep->GetWaleKeyArray(wales2, w[2]->GetKey());
  project.Root().SetDataDefaultStrut(nSite, 2, line1, line2, pStep->GetKey(), wales1.GetHead(),
                                     wales2.GetHead(), strGroup);

  // The corner strut between the faces of the first long wall and the next wall, 3 m from their corner.
  const CVector corner = Corner(0, 1);
  CKsarStrut* pCorner = pStep->AddDataStrut(CString());
  pCorner->SetIdxDB(2);
  pCorner->SetPositionStt(Along(corner, long1.m_v1, 3.0));
  pCorner->SetPositionEnd(Along(corner, Corner(2, 1), 3.0));

  // The double strut across the short side, 3 m from the other side wall.
  CKsarStrut* pDouble = pStep->AddDataStrut(CString());
  pDouble->SetIdxDB(3);
  pDouble->SetPositionStt(Along(long1.m_v1, long1.m_v2, 3.0));
  pDouble->SetPositionEnd(Along(long2.m_v1, long2.m_v2, 3.0));

  for (CKsarStrut* pStrut : ksar::site::MapMembers<CKsarStrut>(pStep->m_mapStrut))
    project.AddBeam(pStrut, pStrut->GetPositionStt(), pStrut->GetPositionEnd());
}

} // namespace ksar::test
