// The drawing-site fixture piece of the members anchored from one wall: raker and base, earth
// anchors, a rock bolt and soil nails.
#include "Fixture/DrawingSiteFixture.h"

#include "Fixture/TinyProject.h"

#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "SmartEntity.h"

#include <cmath>
#include <vector>

namespace ksar::test
{

namespace
{

// The first wale of a wall at the level with its excavation face A–B (m).
struct CWallFace
{
  CKsarRetainingWall* pWall = nullptr;
  CKsarWale* pWale = nullptr;
  CVector A;
  CVector B;
  CVector At(double f) const { return A + (B - A) * f; }
};

bool FindFace(const CKsarSppStep& step, CKsarRetainingWall* pWall, CWallFace& out)
{
  CStringList wales;
  step.GetWaleKeyArray(wales, pWall->GetKey());
  CKsarWale* pWale = wales.IsEmpty() ? nullptr : step.GetWale(wales.GetHead());
  CDPoint cs, ce;
  if (!pWale || !pWall->GetVPosWale(step.GetKey(), pWale->GetKey(), 1, out.A, out.B, cs, ce, 0, 0))
    return false;
  out.pWall = pWall;
  out.pWale = pWale;
  return true;
}

// The member's entity referring to the wale's (or another member's) entity, on the level: a beam
// from p to q for the members the spacing chains find by their beam, a piece otherwise.
void Link(CTinyProject& project, const CKsarSppStep& step, CKsarSmartData& member, const CString& strRefEtt,
          const CVector* pP = nullptr, const CVector* pQ = nullptr)
{
  CSmartEntity* pEtt = pP && pQ ? project.AddBeam(&member, *pP, *pQ) : project.AddPiece(&member);
  pEtt->SetEttKeyRef(strRefEtt, CString());
  pEtt->SetRfKeySppStep(step.GetKey());
}

double PlanDistance(const CVector& p, const CWallFace& face)
{
  const CDPoint A(face.A), d = CDPoint(face.B) - A, P(p);
  const double len = d.GetLength();
  return len > 0.0 ? std::fabs(d.x * (P - A).y - d.y * (P - A).x) / len : 1e300;
}

} // namespace

void AddDrawingLevelSingleStands(CTinyProject& project, LONG nSite)
{
  CKsarObj* pSite = project.Site(nSite);
  CKsarSppStep* pStep = pSite && pSite->GetSizeDataSppStep() > 0 ? pSite->GetDataSppStep(LONG{0}) : nullptr;
  const std::vector<CKsarStrut*> struts =
      pStep ? ksar::site::MapMembers<CKsarStrut>(pStep->m_mapStrut) : std::vector<CKsarStrut*>();
  if (struts.size() < 5)
    return;
  // The double strut (index 4) runs across the short side: the side walls' faces run along it.
  const CVector a = struts[4]->GetPositionStt();
  const CDPoint strutDir = (CDPoint(struts[4]->GetPositionEnd()) - CDPoint(a)).GetUnitVector();
  CStringArray walls;
  pSite->GetSoilGroup(-1, &walls, FALSE);
  std::vector<CWallFace> sides, longs;
  for (INT_PTR i = 0; i < walls.GetSize(); ++i)
  {
    CWallFace face;
    if (!FindFace(*pStep, pSite->GetRetainingWall(walls[i]), face))
      continue;
    const CDPoint d = (CDPoint(face.B) - CDPoint(face.A)).GetUnitVector();
    (std::fabs(d.x * strutDir.x + d.y * strutDir.y) > 0.9 ? sides : longs).push_back(face);
  }
  if (sides.size() != 2 || longs.size() != 2)
    return;
  if (PlanDistance(a, sides[0]) < PlanDistance(a, sides[1]))
    std::swap(sides[0], sides[1]);
  const CWallFace& far = sides[0];
  const CWallFace& near = sides[1];
  const CString strStep = pStep->GetKey();

  // The raker from the far side wall's face 3 m into the pit, its base across the foot.
  const CVector excave = far.pWall->GetVDirExcave();
  const CVector along = (far.B - far.A) * (1.0 / (far.B - far.A).GetLength());
  CKsarRaker* pRaker = pStep->AddDataRaker(CString(), 0);
  const CVector S = far.At(0.4);
  const CVector E = S + excave * 3.0;
  pRaker->SetPositionStt(S);
  pRaker->SetPositionEnd(E);
  pRaker->SetDistance((S - far.A).GetLength());
  Link(project, *pStep, *pRaker, far.pWale->GetKeyEtt(), &S, &E);
  CKsarRakerBase* pBase = pStep->AddDataRakerBase(0);
  pBase->SetPositionStt(E - along * 0.75);
  pBase->SetPositionEnd(E + along * 0.75);
  Link(project, *pStep, *pBase, pRaker->GetKeyEtt());

  for (double f : {0.3, 0.7})
  {
    CKsarEarthAnchor* pAnchor = pStep->AddDataEarthAnchor(CString(), 0);
    const CVector head = near.At(f);
    const CVector tip = head - near.pWall->GetVDirExcave() * 9.0;
    pAnchor->SetPositionStt(head);
    pAnchor->SetLenFree(5000.0);
    pAnchor->SetLenBond(4000.0);
    pAnchor->SetLenExtra(1000.0);
    Link(project, *pStep, *pAnchor, near.pWale->GetKeyEtt(), &head, &tip);
  }
  CKsarRockBolt* pBolt = pStep->AddDataRockBolt(CString(), 0);
  pBolt->SetPositionStt(near.At(0.5));
  pBolt->SetPositionEnd(near.At(0.5));
  Link(project, *pStep, *pBolt, near.pWale->GetKeyEtt());

  for (const CWallFace& face : longs)
  {
    CKsarSoilNail* pNail = pStep->AddDataSoilNail(CString(), 0);
    const CVector head = face.At(0.4);
    const CVector tip = head - face.pWall->GetVDirExcave() * 10.0;
    pNail->SetPositionStt(head);
    pNail->SetPositionEnd(head);
    Link(project, *pStep, *pNail, face.pWale->GetKeyEtt(), &head, &tip);
  }
}

} // namespace ksar::test
