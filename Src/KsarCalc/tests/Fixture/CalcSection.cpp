// The analysable example design section.
#include "Fixture/CalcSection.h"

#include "Fixture/WallDeckFixture.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

namespace ksar::test
{

CCalcSection::CCalcSection()
{
  CKsarObj& site = Site();
  m_example = AddExampleDesignSection(m_project, site);
  m_nSide = site.GetAnalysisIndexOfDesignSec(site.GetIdxAnalysis(m_example.pSection));

  // The wall line along the x axis at the wall's top and bottom levels.
  CKsarRetainingWall& wall = *m_example.pWall;
  if (site.m_arrIPUpper.GetSize() == 0)
  {
    site.m_arrIPUpper.Add(CVector(0, 0, 10));
    site.m_arrIPUpper.Add(CVector(10, 0, 10));
    site.m_arrIPLower.Add(CVector(0, 0, 0));
    site.m_arrIPLower.Add(CVector(10, 0, 0));
  }
  CDoubleArray ip;
  ip.Add(0.0);
  ip.Add(1.0);
  wall.SetArrIP(ip);
  wall.SetArrBasicPosByTempData();
  AddSampleSegment(wall, 0, 10.0, 0.0);
  m_pSidePile = AddSampleSidePile(wall, 5000.0, 90.0);
  Side().m_dDistOnWall = 5000.0;
  Side().SetSidePileKey(m_pSidePile->GetKey());

  for (INT_PTR i = 0; i < Danmyun().GetDanmyunStandSize(); ++i)
    Danmyun().GetDanmyunStand(static_cast<LONG>(i))->SetLength(20.0);
}

CKsarDanmyun& CCalcSection::Danmyun()
{
  return *m_example.pSection->GetDanmyun();
}

CKsarAnalysisSoilInfo& CCalcSection::Side()
{
  return *Danmyun().GetAnalysisSoilInfo(0);
}

CKsarSoilElasticAnalySis& CCalcSection::Input()
{
  return *Site().GetSoilElasticAnalySis(m_nSide);
}

} // namespace ksar::test
