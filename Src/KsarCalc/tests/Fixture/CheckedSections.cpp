// The strut-and-deck section and the anchored CIP section of the whole-section runs.
#include "Fixture/CheckedSections.h"

#include "Wall/KsarCalcSoilWall.h"

#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarWale.h"

#include <cmath>

namespace ksar::test
{

namespace
{
// The ground dLower (m) below the wall's top: the supports keep their elevations, so their depths
// below the ground change.
void LowerGround(CKsarAnalysisSoilInfo& side, double dLower)
{
  side.m_dGroundLevel -= dLower * 1000;
}
} // namespace

CStrutDeckSection::CStrutDeckSection(double dLower)
{
  LowerGround(Side(), dLower);
  SetLayers({
      {"매립토", 10.0, 3.0, 1.8, 0.9, 0.0, 28.0, 1500.0, 2.0},
      {"점성토", 6.0, 12.0, 1.8, 0.8, 3.0, 0.0, 1200.0, 2.5},
      {"연암", 50.0, 20.0, 2.4, 1.4, 20.0, 35.0, 10000.0, 10.0},
  });

  // Every strut of the level on one wale of the catalogue's H-300×300×10×15.
  CKsarDBDefault& db = *Project().Catalogue().m_pDBDefault;
  m_pWale = &AddWale();
  *m_pWale->GetDBMatBeam() = *db.SetCalcData(0, "H-300x300x10x15");
  CKsarSppStep& step = *Example().pStep;
  const double el = step.GetElevation();
  CKsarDanmyun& danmyun = Danmyun();
  for (LONG i = 0; i < danmyun.GetDanmyunStandSize(); ++i)
    HangOnWale(step.GetDataStrut(danmyun.GetDanmyunStand(i)->GetKey()), CVector(5, 20, el));

  // The strut middle pile on a stand of its own, halfway between the side and a far wall 20 m
  // across (a side record that is not analysed).
  if (db.GetTMidPileSize() == 0)
    db.MakeTempTMidPile(1);
  *db.GetTMidPile(0)->m_pBeam = *db.SetCalcData(0, "H-300x300x10x15");
  const CKsarDanmyunStand& first = *danmyun.GetDanmyunStand(0);
  CKsarDanmyunStand& stand = *danmyun.AddDanmyunStand(static_cast<LONG>(danmyun.GetDanmyunStandSize()));
  stand.SetType(7);
  stand.SetStepKey(first.GetStepKey());
  stand.SetKey("MP-1");
  stand.SetRtWall1(Side().GetGUID());
  stand.SetRtWall2(Side().GetGUID());
  CKsarAnalysisSoilInfo& far = *danmyun.AddAnalysisSoilInfo(-1);
  far.m_bAnalysis = 0;
  far.m_ptWallTop = CDPoint(Side().m_ptWallTop.x + 20000, Side().m_ptWallTop.y);
  const double xMid = Side().m_ptWallTop.x + 10000;
  stand.SetVPosStt(CVector(danmyun.m_vOrigin.x + xMid * 0.001, danmyun.m_vOrigin.y, -1.0));
  m_pMidPile = Site().AddDataMidPile("MP-1");
  m_pMidPile->SetIdxDB(0);
  const double z = Side().m_dGroundLevel * 0.001;
  m_pMidPile->SetPositionStt(CVector(0, 0, z));
  m_pMidPile->SetPositionEnd(CVector(0, 0, z - 18));

  // The side pile's beam from the wall's top down to its embedded tip, so its check finds its ends,
  // and its section's catalogue id.
  SidePile().GetMatBeam().m_nID = db.SetCalcData(0, "H-300x300x10x15")->m_nID;
  const double dTip = -SidePile().GetEmbedment() * 0.001;
  Project().AddBeam(&SidePile(), CVector(5, 0, 10), CVector(5, 0, dTip));
}

void CStrutDeckSection::AddHalfwayDeckMidPile()
{
  AddDeckMidPile(*Example().pDeck, *Example().pDeckRecord, 10, 1);
}

CAnchoredCipSection::CAnchoredCipSection(double dLower, LONG nWallKind)
{
  LowerGround(Side(), dLower);
  SetLayers({
      {"매립토", 10.0, 3.0, 1.8, 0.9, 0.0, 28.0, 1500.0, 2.0},
      {"사질토", 25.0, 20.0, 1.9, 1.0, 0.0, 33.0, 3000.0, 4.0},
  });
  SetWaterAt(7.0);

  // The wall's catalogue record made a CIP wall of 0.5 m piles with six bars, reaching 3 m below
  // the lagging's tip: without cohesion the sand under water needs that embedment to hold the wall.
  CKsarDBRetainingWall& record = *Project().Catalogue().m_pDBDefault->GetRetainingWall(0, 0);
  record.m_nWallKind = CKsarCalcSoilWall::kCIP;
  record.m_dThick = 0.5;
  record.m_pCIP->m_nRebarType = 1;
  if (nWallKind != CKsarCalcSoilWall::kCIP)
    if (const CKsarDBRetainingWall* pDefault =
            Project().Catalogue().m_pDBDefault->GetRetainingWall(nWallKind, 0))
      record = *pDefault;
  constexpr double kTip = -3.0; // m
  Side().m_ptWallBottom.y = kTip * 1000;
  CStringArray keys;
  Example().pWall->GetSortedBitKeyArray(keys);
  CVectorArray lower;
  lower.Add(CVector(0, 0, kTip));
  lower.Add(CVector(10, 0, kTip));
  Example().pWall->GetBit(keys[0])->SetBoundaryLower(lower);

  // The first stand's strut replaced by a soil nail of catalogue type 0 from the stand's level.
  CKsarDanmyunStand& stand = *Danmyun().GetDanmyunStand(kSoilNailStand);
  stand.SetType(4);
  CKsarSppStep& step = *Site().GetDataSppStepKey(stand.GetStepKey());
  CKsarSoilNail& nail = *step.AddDataSoilNail(stand.GetKey(), 0);
  const double z = stand.GetVPosStt().z;
  nail.SetPositionStt(CVector(0, 0, z));
  nail.SetPositionEnd(CVector(6 * std::cos(M_PI / 12), 0, z - 6 * std::sin(M_PI / 12)));
  CKsarDBDefault& db = *Project().Catalogue().m_pDBDefault;
  if (db.GetSoilNailSize() == 0)
    db.MakeTempSoilNail(1);
  // The wale of the catalogue's H-300×300×10×15.
  *Wale().GetDBMatBeam() = *db.SetCalcData(0, "H-300x300x10x15");
}

} // namespace ksar::test
