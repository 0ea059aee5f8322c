// The drawing-site fixture piece.
#include "Fixture/DrawingSiteFixture.h"

#include "Fixture/TinyProject.h"
#include "Fixture/WallLineFixture.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarUserDefLinning.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Plane/LineMatch.h"
#include "SmartEntity.h"
#include "VxManage.h"
#include "Values/TwVector.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace ksar::test
{

void AddDrawingLevelWales(CTinyProject& project, CKsarObj& site, CKsarSppStep& step)
{
  CStringArray walls;
  site.GetSoilGroup(-1, &walls, FALSE);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    CKsarRetainingWall* pWall = site.GetRetainingWall(walls[i]);
    const CString wallEtt =
        pWall->GetKeyEtt().IsEmpty() ? project.AddPiece(pWall)->GetKey() : pWall->GetKeyEtt();
    // The wales made here are the ones without an entity yet: a wale is its wall's through its entity.
    step.CreateOrRemoveWaleByDefault(walls[i]);
    CStringList wales;
    step.GetWaleKeyArray(wales, walls[i]);
    for (POSITION pos = wales.GetHeadPosition(); pos;)
    {
      CKsarWale* pWale = step.GetWale(wales.GetNext(pos));
      if (!pWale || !pWale->GetKeyRWall().IsEmpty())
        continue;
      CVector stt = pWall->GetIPUpper(1);
      CVector end = pWall->GetIPUpper(0);
      stt.z = end.z = step.GetElevation();
      CSmartEntity* pEtt = project.AddBeam(pWale, stt, end);
      pEtt->SetEttKeyRef(wallEtt, CString());
      pEtt->SetRfKeySppStep(step.GetKey());
    }
  }
}

void AddDrawingSidePileBeams(CTinyProject& project, CKsarObj& site)
{
  CStringArray walls;
  site.GetSoilGroup(-1, &walls, FALSE);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    CKsarRetainingWall* pWall = site.GetRetainingWall(walls[i]);
    CStringArray piles;
    pWall->GetSortedSidePileKeyArray(piles);
    for (INT_PTR j = 0; j < piles.GetSize(); ++j)
    {
      CVector top, bottom;
      if (pWall->GetVPosSidePile(piles[j], top, bottom))
        project.AddBeam(pWall->GetSidePile(piles[j]), top, bottom);
    }
  }
}

void AddDrawingSite(CTinyProject& project, LONG nSite)
{
  CKsarObj* pSite = project.Site(nSite);
  if (!pSite)
    return;
  AddDefaultWallLine(project.Root(), nSite);
  CKsarSppStep* pStep = pSite->AddDataSppStep(CString());
  pStep->SetElevation(kDrawingSiteLevel);
  AddDrawingLevelWales(project, *pSite, *pStep);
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

namespace ksar::test
{

void AddDrawingDeck(CTinyProject& project, LONG nSite)
{
  CKsarObj* pSite = project.Site(nSite);
  CKsarSppStep* pStep = pSite && pSite->GetSizeDataSppStep() > 0 ? pSite->GetDataSppStep(LONG{0}) : nullptr;
  if (!pStep)
    return;
  // The pit's plan extent from its walls.
  CStringArray walls;
  pSite->GetSoilGroup(-1, &walls, FALSE);
  double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    for (const int bStart : {1, 0})
    {
      const CVector p = pSite->GetRetainingWall(walls[i])->GetIPUpper(bStart);
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      x1 = std::max(x1, p.x);
      y1 = std::max(y1, p.y);
    }
  const double zTop = 7.0;
  const double ym = (y0 + y1) / 2.0;
  const auto At = [](double x, double y, double z) { return CVector(x, y, z); };

  CKsarLinning* pDeck = pSite->AddBokgong();
  pDeck->SetIdxMainGirder(0);
  pDeck->SetIdxBokgong(0);
  std::vector<CKsarMainGirder*> girders;
  for (int i = 0; i < 5; ++i)
  {
    CKsarMainGirder* pGirder = pDeck->AddMainGirder();
    const double x = x0 + 2.0 + 1.5 * i;
    project.AddBeam(pGirder, At(x, y0 - 0.5, zTop), At(x, y1 + 0.5, zTop));
    girders.push_back(pGirder);
  }
  CKsarGirderBracing* pBracing = pDeck->AddGirderBracing();
  pBracing->SetDBIndex(0);
  project.AddBeam(pBracing, At(x0 + 2.0, ym + 2.0, zTop), At(x0 + 3.5, ym + 2.0, zTop));

  // Wall-placed beams along the two long walls, inside the pit.
  for (const double y : {y0 + 0.3, y1 - 0.3})
  {
    CKsarBearingBeam* pBeam = pDeck->AddBearingBeam();
    pBeam->SetDBIndex(0);
    pBeam->SetWallBeam(TRUE);
    const bool bLower = y < ym;
    project.AddBeam(pBeam, At(bLower ? x0 + 1.0 : x0 + 10.0, y, zTop - 0.5),
                    At(bLower ? x0 + 10.0 : x0 + 1.0, y, zTop - 0.5));
  }
  // The position-placed double beam across the pit 2.5 m below its middle line, its runs either side
  // of the reference line.
  const double yb = ym - 2.5;
  CKsarBearingBeam* pMiddle = pDeck->AddBearingBeam();
  pMiddle->SetDBIndex(0);
  pMiddle->SetLine1(At(x0 + 1.0, yb - 0.2, zTop - 0.5), At(x0 + 12.0, yb - 0.2, zTop - 0.5));
  pMiddle->SetLine2(At(x0 + 1.0, yb + 0.2, zTop - 0.5), At(x0 + 12.0, yb + 0.2, zTop - 0.5));
  pMiddle->SetRef(At(x0 + 1.0, yb, zTop - 0.5), At(x0 + 12.0, yb, zTop - 0.5));
  pMiddle->SetPosPlanStt(CDPoint(x0 + 1.0, yb));
  pMiddle->SetPosPlanEnd(CDPoint(x0 + 12.0, yb));
  const CString middleEtt = project.AddBeam(pMiddle, pMiddle->GetRefStt(), pMiddle->GetRefEnd())->GetKey();
  for (const double x : {x0 + 3.5, x0 + 9.5})
  {
    CKsarLMidPile* pPile = pDeck->AddMidPile();
    pPile->SetDBIndex(0);
    project.AddBeam(pPile, At(x, yb, zTop - 0.5), At(x, yb, 0.0))->SetEttKeyRef(middleEtt, CString());
  }

  for (int i = 0; i < 4; ++i)
  {
    CKsarLinningBoard* pBoard = pDeck->AddLinningBoard();
    const double y = y0 + 1.0 + 0.75 * i;
    project.AddBeam(pBoard, At(x0 + 1.5, y, zTop), At(x0 + 8.5, y, zTop));
  }
  CKsarUserDefLinning* pArea = pDeck->AddUserDefLinning();
  for (const CVector& p :
       {At(x0 + 9.0, y1 - 4.0, zTop), At(x0 + 11.0, y1 - 4.0, zTop), At(x0 + 10.0, y1 - 2.0, zTop)})
    pArea->GetPolygon().Add(p);

  for (const double x : {x0 + 12.0, x0 + 15.0, x0 + 18.0})
  {
    CKsarTMidPile* pPile = pSite->AddDataMidPile(CString());
    pPile->SetIdxDB(0);
    project.AddBeam(pPile, At(x, ym, kDrawingSiteLevel), At(x, ym, 0.0));
  }

  AddDrawingSidePileBeams(project, *pSite);

  // A second level lets every instrument find its level band.
  pSite->AddDataSppStep(CString())->SetElevation(2.0);
  int nType = 0;
  for (const CVector& p : {At(x0 + 13.5, y0 + 2.0, 6.0), At(x0 + 16.5, y1 - 2.0, 4.0)})
  {
    CKsarInstrumentation* pInst = pSite->AddInstrumentation();
    pInst->SetType(nType++);
    pInst->SetPosition(p);
    pInst->SetMarkSize(5.0);
  }
}

} // namespace ksar::test

namespace ksar::test
{

namespace
{

// The wale of the level in use whose excavation face lies nearest the plan point (m), or null.
const CKsarWale* WaleNearest(const CKsarObj& site, const CKsarSppStep& step, const CVector& p)
{
  const CKsarWale* pBest = nullptr;
  double dBest = 1e300;
  for (const CKsarWale* pWale : ksar::site::MapMembers<CKsarWale>(step.m_mapWale))
  {
    const CKsarRetainingWall* pWall = site.GetRetainingWall(pWale->GetKeyRWall());
    CVector a, b;
    CDPoint cs, ce;
    if (!pWale->IsbUse() || !pWall ||
        !pWall->GetVPosWale(step.GetKey(), pWale->GetKey(), 1, a, b, cs, ce, 0, 0))
      continue;
    // Distance from the point to the face segment in plan.
    const CDPoint A(a.x, a.y), B(b.x, b.y), P(p.x, p.y);
    const CDPoint d = B - A;
    const double t = std::clamp(((P - A).x * d.x + (P - A).y * d.y) / (d.x * d.x + d.y * d.y), 0.0, 1.0);
    const double dist = (P - (A + d * t)).GetLength();
    if (dist < dBest)
    {
      dBest = dist;
      pBest = pWale;
    }
  }
  return pBest;
}

// Points the member's entity at the wales its ends stand on.
void LinkToWales(CTinyProject& project, const CKsarObj& site, const CKsarSppStep& step,
                 CKsarSmartData& member, const CVector& stt, const CVector& end)
{
  auto* pEtt = dynamic_cast<CSmartEntity*>(project.Entities().GetEtt(member.GetKeyEtt()));
  const CKsarWale* pWale1 = WaleNearest(site, step, stt);
  const CKsarWale* pWale2 = WaleNearest(site, step, end);
  if (!pEtt || !pWale1 || !pWale2)
    return;
  pEtt->SetEttKeyRef(pWale1->GetKeyEtt(), pWale2->GetKeyEtt());
  pEtt->SetRfKeySppStep(step.GetKey());
}

} // namespace

void AddDrawingLevelMembers(CTinyProject& project, LONG nSite)
{
  CKsarObj* pSite = project.Site(nSite);
  CKsarSppStep* pStep = pSite && pSite->GetSizeDataSppStep() > 0 ? pSite->GetDataSppStep(LONG{0}) : nullptr;
  const std::vector<CKsarStrut*> struts =
      pStep ? ksar::site::MapMembers<CKsarStrut>(pStep->m_mapStrut) : std::vector<CKsarStrut*>();
  if (struts.size() < 5)
    return;
  // The double strut (the last) runs across the short side 3 m from a side wall; the members here are
  // its line moved along the long walls, towards the pit's middle for a positive distance (m).
  const CVector a = struts.back()->GetPositionStt();
  const CVector b = struts.back()->GetPositionEnd();
  CDPoint along = CDPoint(b - a).GetRotateCW90().GetUnitVector();
  CStringArray walls;
  pSite->GetSoilGroup(-1, &walls, FALSE);
  CDPoint middle(0.0, 0.0);
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
    middle = middle + CDPoint(pSite->GetRetainingWall(walls[i])->GetIPUpper(1)) * (1.0 / walls.GetSize());
  const CDPoint toMiddle = middle - CDPoint(a);
  if (toMiddle.x * along.x + toMiddle.y * along.y < 0.0)
    along = along * -1.0;
  const auto Across = [&](double d, double dz, CVector& p, CVector& q)
  {
    p = CVector(a.x + along.x * d, a.y + along.y * d, a.z + dz);
    q = CVector(b.x + along.x * d, b.y + along.y * d, b.z + dz);
  };

  CVector p, q;
  CKsarStrut* pLower = pStep->AddDataStrut(CString());
  pLower->SetIdxDB(2);
  Across(6.5, -1.0, p, q);
  pLower->SetPositionStt(p);
  pLower->SetPositionEnd(q);
  project.AddBeam(pLower, p, q);

  CKsarTieCable* pCable = pStep->AddDataTieCable(CString());
  pCable->SetIdxDB(0);
  Across(-1.5, 0.0, p, q);
  pCable->SetPositionStt(p);
  pCable->SetPositionEnd(q);
  project.AddBeam(pCable, p, q);

  // Stiffeners across the three struts at 6 m, bracing between them, vertical stiffeners on the middle
  // one: at fraction f of strut i's length, dz (m) above its ends.
  const auto On = [&](int i, double f, double dz)
  {
    const CVector s = struts[i]->GetPositionStt();
    const CVector e = struts[i]->GetPositionEnd();
    return CVector(s.x + (e.x - s.x) * f, s.y + (e.y - s.y) * f, s.z + dz);
  };
  for (const auto& [f, dz] : {std::pair{0.35, 0.4}, std::pair{0.65, 0.0}})
    project.AddBeam(pStep->AddDataHStiffner(CString(), "G"), On(0, f, dz), On(2, f, dz));
  for (int i = 0; i < 10; ++i)
  {
    const CVector p = On(1, 0.05 + 0.1 * i, 0.0);
    project.AddBeam(pStep->AddDataVStiffner(), CVector(p.x, p.y, p.z + 0.5), CVector(p.x, p.y, p.z - 0.5));
  }
  project.AddBeam(pStep->AddDataHBracing(CString()), On(0, 0.15, 0.4), On(1, 0.3, 0.4));
  project.AddBeam(pStep->AddDataHBracing(CString()), On(1, 0.8, -0.2), On(2, 0.9, -0.2));

  for (CKsarStrut* pStrut : ksar::site::MapMembers<CKsarStrut>(pStep->m_mapStrut))
    LinkToWales(project, *pSite, *pStep, *pStrut, pStrut->GetPositionStt(), pStrut->GetPositionEnd());
  LinkToWales(project, *pSite, *pStep, *pCable, pCable->GetPositionStt(), pCable->GetPositionEnd());
}

} // namespace ksar::test
