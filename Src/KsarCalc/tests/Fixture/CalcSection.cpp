// The analysable example design section.
#include "Fixture/CalcSection.h"

#include "Fixture/WallDeckFixture.h"

#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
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
  // Two side piles 2 m apart; the first is the side's, embedded as deep as the wall.
  m_pSidePile = AddSampleSidePile(wall, 5000.0, 90.0);
  m_pSidePile->SetEmbedment(2500.0);
  AddSampleSidePile(wall, 7000.0, 270.0)->SetEmbedment(2500.0);
  Side().m_dDistOnWall = 5000.0;
  Side().SetSidePileKey(m_pSidePile->GetKey());

  for (INT_PTR i = 0; i < Danmyun().GetDanmyunStandSize(); ++i)
    Danmyun().GetDanmyunStand(static_cast<LONG>(i))->SetLength(20.0);

  // Two soil layers: fill down to 3 m, weathered soil below the wall's tip.
  CKsarSoilElasticAnalySis& in = Input();
  // clang-format off
  struct Layer { const char* name; double N, depth, gammaT, gammaSub, c, phi, ks, friction; };
  const Layer layers[] = {
      {"매립토", 10.0, 3.0, 1.8, 0.9, 0.0, 28.0, 1500.0, 2.0},
      {"풍화토", 30.0, 15.0, 1.9, 1.0, 1.0, 32.0, 3000.0, 4.0},
  };
  // clang-format on
  for (const Layer& l : layers)
  {
    in.m_arrSoilName.Add(l.name);
    in.m_arrN.Add(l.N);
    in.m_arrDepth.Add(l.depth);
    in.m_arrGammaT.Add(l.gammaT);
    in.m_arrGammaSub.Add(l.gammaSub);
    in.m_arrCohesion.Add(l.c);
    in.m_arrPhi.Add(l.phi);
    in.m_arrKs.Add(l.ks);
    in.m_arrFriction.Add(l.friction);
    in.m_arrLayerChange.Add("");
  }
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
