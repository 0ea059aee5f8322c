// The analysable example design section.
#include "Fixture/CalcSection.h"

#include "Fixture/GroundFixture.h"
#include "Fixture/WallDeckFixture.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "SmartEntity.h"

namespace ksar::test
{

// m_project binds to what m_pOwnProject points at, so m_pOwnProject must stay declared first in
// the class: members are initialised in declaration order.
CCalcSection::CCalcSection() : m_pOwnProject(std::make_unique<CTinyProject>(1)), m_project(*m_pOwnProject)
{
  Build();
}

// m_pOwnProject stays null here, and the caller's project must outlive this object, which keeps
// only a reference to it.
CCalcSection::CCalcSection(CTinyProject& project) : m_project(project)
{
  Build();
}

// The order matters: Danmyun() and Side() read m_example, and Input() looks up its record by
// m_nSide, so both are set before the rest. SetLayers comes last and goes through Input().
void CCalcSection::Build()
{
  CKsarObj& site = Site();
  m_example = AddExampleDesignSection(m_project, site);
  m_nSide = site.GetAnalysisIndexOfDesignSec(site.GetIdxAnalysis(m_example.pSection));

  // The wall line along the x axis at the wall's top and bottom levels.
  CKsarRetainingWall& wall = *m_example.pWall;
  // Filled only when empty, so a project that already has a wall line keeps it. Upper and lower
  // points pair up by index, 10 m apart in height.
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
  // Same distance in mm as the first pile's position, so the side crosses the wall at that pile;
  // move both together.
  Side().m_dDistOnWall = 5000.0;
  Side().SetSidePileKey(m_pSidePile->GetKey());

  for (INT_PTR i = 0; i < Danmyun().GetDanmyunStandSize(); ++i)
    Danmyun().GetDanmyunStand(static_cast<LONG>(i))->SetLength(20.0);

  // Two soil layers: fill down to 3 m, weathered soil below the wall's tip.
  SetLayers(ExampleSoilLayers());
}

std::vector<CSoilLayer> ExampleSoilLayers()
{
  // Values follow the field order of CSoilLayer, and since all but the name are doubles, a swapped
  // pair still compiles. The first row reads N 10, bottom at 3 m, cohesion 0, φ 28°.
  return {
      {"매립토", 10.0, 3.0, 1.8, 0.9, 0.0, 28.0, 1500.0, 2.0},
      {"풍화토", 30.0, 15.0, 1.9, 1.0, 1.0, 32.0, 3000.0, 4.0},
  };
}

void SetSoilLayers(CKsarSoilElasticAnalySis& in, const std::vector<CSoilLayer>& layers)
{
  // The ten arrays are parallel: entry i of each describes layer i. All are cleared here and in
  // the two calls below, then grow together, so an empty list leaves the input without layers.
  for (CDoubleArray* p : {&in.m_arrN, &in.m_arrDepth, &in.m_arrGammaT, &in.m_arrGammaSub, &in.m_arrCohesion,
                          &in.m_arrPhi, &in.m_arrKs, &in.m_arrFriction})
    p->RemoveAll();
  in.m_arrSoilName.RemoveAll();
  in.m_arrLayerChange.RemoveAll();
  for (const CSoilLayer& l : layers)
  {
    in.m_arrSoilName.Add(l.szName);
    in.m_arrN.Add(l.dN);
    in.m_arrDepth.Add(l.dDepth);
    in.m_arrGammaT.Add(l.dGammaT);
    in.m_arrGammaSub.Add(l.dGammaSub);
    in.m_arrCohesion.Add(l.dCohesion);
    in.m_arrPhi.Add(l.dPhi);
    in.m_arrKs.Add(l.dKs);
    in.m_arrFriction.Add(l.dFriction);
    // Blank, but still added so that this array stays as long as the others.
    in.m_arrLayerChange.Add("");
  }
}

void CCalcSection::SetLayers(const std::vector<CSoilLayer>& layers)
{
  SetSoilLayers(Input(), layers);
}

void CCalcSection::SetWaterAt(double z)
{
  const CGroundModelKeys keys = AddGroundModel(Root());
  CKsarGroundInfoWaterCell& water = *Root().GetWaterCell(keys.strWaterCell);
  // The outline is read into a local array, so the new levels count only once it is set back; x
  // and y stay as they were.
  CVectorArray shape;
  water.GetVecArrShape(shape);
  for (INT_PTR i = 0; i < shape.GetSize(); ++i)
    shape[i].z = z;
  water.SetVecArrShape(shape);
  Side().m_vPos = CVector(2.0, 2.0, 0.0);
}

CKsarWale& CCalcSection::AddWale()
{
  CKsarSppStep& step = *m_example.pStep;
  CKsarWale* pWale = step.AddWale();
  pWale->SetDistStt(CVector(-50, 0, 0));
  pWale->SetDistEnd(CVector(50, 0, 0));
  pWale->SetLength(100);
  CDBMatBeam& beam = *pWale->GetDBMatBeam();
  beam.m_dH = 300;
  beam.m_dB = 300;
  beam.m_dWeight = 94.0;
  const double el = step.GetElevation();
  CSmartEntity* pWallEtt = m_project.AddPiece(m_example.pWall);
  // Remembered for HangOnWale. A second call replaces it, so members hung later refer to the newer
  // wale.
  m_pWaleEtt = m_project.AddBeam(pWale, CVector(0, 0, el), CVector(10, 0, el));
  m_pWaleEtt->SetEttKeyRef(pWallEtt->GetKey(), CString());
  return *pWale;
}

// m_pWaleEtt is null until AddWale has run. The beam starts at x = 5, the middle of the wale's 0
// to 10 m.
void CCalcSection::HangOnWale(CKsarSmartData* pMember, const CVector& vEnd)
{
  const double el = m_example.pStep->GetElevation();
  m_project.AddBeam(pMember, CVector(5, 0, el), vEnd)
      ->SetEttKeyRef(m_pWaleEtt->GetKey(), m_pWaleEtt->GetKey());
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
  // Valid only after Build has set m_nSide, which starts at -1.
  return *Site().GetSoilElasticAnalySis(m_nSide);
}

CKsarLMidPile* CCalcSection::AddDeckMidPile(CKsarLinning& deck, CKsarDanmyunRegularLinning& record, double x,
                                            LONG nBearing)
{
  CKsarLMidPile* pPile = deck.AddMidPile();
  pPile->SetDBIndex(-1);
  pPile->SetPositionStt(CVector(x, 0, 10));
  pPile->SetPositionEnd(CVector(x, 0, -5));
  CKsarLMidPile::CheckInputs& in = pPile->GetCheck();
  in.m_MatBeamCheck = *Root().m_pDBDataStd->m_pDBDefault->SetCalcData(0, "H-300x300x10x15");
  in.m_dSpacePile = 5.0;
  in.m_dLoadFactor = 1.5;
  in.m_dBucklingStrong = 3.0;
  in.m_dBucklingWeak = 2.0;
  in.m_dUltimate = 1000;
  in.m_bRecommendSpan = 0;
  in.m_dSpanLeft = in.m_dSpanRight = 10.0;
  // This flag belongs to the site, not the pile, so it stays set for whatever else is calculated
  // there.
  Site().m_bUserUltimateBearing = 1;
  record.m_arrMidPileKey.Add(pPile->GetKey());
  // Pairs with the key added above: entry i of both arrays links a pile to its bearing beam.
  // nBearing must be a valid index into m_arrText2, counted from 0, so 1 is the second beam.
  record.m_arrMidPileKey2.Add(record.m_arrText2[nBearing]);
  return pPile;
}

} // namespace ksar::test
