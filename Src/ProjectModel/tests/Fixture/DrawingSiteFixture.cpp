// The drawing-site fixture piece.
#include "Fixture/DrawingSiteFixture.h"

#include "Fixture/TinyProject.h"
#include "Fixture/WallLineFixture.h"

#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "SmartEntity.h"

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

} // namespace ksar::test
