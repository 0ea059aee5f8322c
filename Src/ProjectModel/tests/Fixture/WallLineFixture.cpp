// The wall-line fixture piece.
#include "Fixture/WallLineFixture.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

namespace ksar::test
{

void AddDefaultWallLine(CKsarDataStd& root, LONG nSite)
{
  CKsarObj* pSite = root.GetTempObj(nSite);
  if (!pSite)
    return;
  root.SetDataDefaultIP(nSite);
  const INT_PTR n = pSite->m_arrIPUpper.GetSize();
  for (INT_PTR i = 0; i < n; ++i)
  {
    CKsarRetainingWall* pWall = pSite->AddRetainingWall();
    CDoubleArray ip;
    ip.Add(static_cast<double>(i));
    ip.Add(static_cast<double>((i + 1) % n));
    pWall->SetArrIP(ip);
    pWall->SetArrBasicPosByTempData();
    pWall->SetExcavateDir(0); // the outline runs counter-clockwise: the excavation lies left
    CKsarRetainingWallBit* pBit = pWall->AddBit();
    pBit->SetBoundaryUpper(pWall->GetArrBasicPosUpper());
    pBit->SetBoundaryLower(pWall->GetArrBasicPosLower());
  }
  root.SetDataDefaultSoilWall(nSite, 0);
  CStringArray keys;
  pSite->GetSoilGroup(-1, &keys, FALSE);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    root.SetDataDefaultSidePile(nSite, keys[i], kDefaultLinePileSpacing);
}

} // namespace ksar::test
