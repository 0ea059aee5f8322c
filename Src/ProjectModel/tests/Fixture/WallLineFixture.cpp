// The wall-line fixture piece.
#include "Fixture/WallLineFixture.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

namespace ksar::test
{

CKsarRetainingWall* AddWallOnLine(CKsarObj& site, LONG a, LONG b, bool bBare)
{
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  CDoubleArray ip;
  ip.Add(static_cast<double>(a));
  ip.Add(static_cast<double>(b));
  pWall->SetArrIP(ip);
  pWall->SetArrBasicPosByTempData();
  if (!bBare)
  {
    CKsarRetainingWallBit* pBit = pWall->AddBit();
    pBit->SetBoundaryUpper(pWall->GetArrBasicPosUpper());
    pBit->SetBoundaryLower(pWall->GetArrBasicPosLower());
  }
  return pWall;
}

void AddDefaultWallLine(CKsarDataStd& root, LONG nSite)
{
  CKsarObj* pSite = root.GetTempObj(nSite);
  if (!pSite)
    return;
  root.SetDataDefaultIP(nSite);
  const LONG n = static_cast<LONG>(pSite->m_arrIPUpper.GetSize());
  for (LONG i = 0; i < n; ++i)
  {
    // The outline runs counter-clockwise: the excavation lies left of every wall.
    AddWallOnLine(*pSite, i, (i + 1) % n)->SetExcavateDir(0);
  }
  root.SetDataDefaultSoilWall(nSite, 0);
  CStringArray keys;
  pSite->GetSoilGroup(-1, &keys, FALSE);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    root.SetDataDefaultSidePile(nSite, keys[i], kDefaultLinePileSpacing);
}

} // namespace ksar::test
