// The example design section of the analysis tests, built through the model's own defaults.
#include "Fixture/DesignSectionFixture.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Fixture/TinyProject.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Wall/KsarRetainingWall.h"

namespace ksar::test
{

// Builds a complete design section in dependency order: the wall and support level first, then the
// section with its side record, ground line and strut stands, then the deck, and last the default
// routines that compute from all of these. Records refer to each other by key, so each object is
// created before its key is stored elsewhere. Side levels are in millimetres and section
// coordinates in metres, so the wall top is 10000 in one and 10.0 in the other. The returned
// pointers give tests direct access to the main parts.
CExampleDesignSection AddExampleDesignSection(CTinyProject& project, CKsarObj& site)
{
  CExampleDesignSection out;
  out.pWall = site.AddRetainingWall();
  out.pWall->SetBottomExtension(2500.0);
  out.pStep = site.AddDataSppStep(CString());

  out.pSection = site.AddDesignSec();
  out.pSection->m_strSectionName = "SEC";
  CKsarDanmyun* pDanmyun = out.pSection->GetDanmyun();
  CKsarAnalysisSoilInfo* pInfo = pDanmyun->AddAnalysisSoilInfo(-1);
  // The side record finds its wall through this key; the levels that follow are its own values and
  // are not taken from the wall.
  pInfo->SetGUID(out.pWall->GetKey());
  pInfo->m_bAnalysis = TRUE;
  pInfo->m_ptWallTop.y = 10000.0;
  pInfo->m_ptWallBottom.y = 0.0;
  pInfo->m_dGroundLevel = 10000.0;
  out.pSection->AddElasticAnalySis(-1);
  pDanmyun->AddConstruction(-1);
  pDanmyun->AddConstructionStructure(0); // the permanent structure: one slab and one wall
  // The two ends of the section line, 20 m apart. The deck routines further down take their cut
  // from these points.
  pDanmyun->m_arrVecPoint.Add(CVector(0.0, 0.0, 10.0));
  pDanmyun->m_arrVecPoint.Add(CVector(20.0, 0.0, 10.0));
  CVectorArray ground;
  ground.Add(CVector(0.0, 0.0, 10.0));
  ground.Add(CVector(10.0, 0.0, 10.0));
  ground.Add(CVector(20.0, 0.0, 10.0));
  pDanmyun->m_vOrigin = CVector(0.0, 0.0, 0.0);
  pDanmyun->GetDesignedSurface(ground);

  // Levels in metres above the wall bottom; depths follow from the top at 10.0, so 8.0 is 2000 mm
  // down and 1.0 is 9000 mm down. The last one lies below the final excavation of 7500, so it is
  // not among the supports of the elastic input.
  for (double z : {8.0, 5.5, 3.0, 1.0})
  {
    CKsarStrut* pStrut = out.pStep->AddDataStrut(CString());
    // The stand is the section's view of the strut. It carries the keys of the strut, its support
    // level and its wall, and all three have to match objects of this site.
    CKsarDanmyunStand* pStand = pDanmyun->AddDanmyunStand(-1);
    pStand->SetType(static_cast<LONG>(EDanmyunStandType::Strut));
    pStand->SetKey(pStrut->GetKey());
    pStand->SetStepKey(out.pStep->GetKey());
    pStand->SetRtWall1(out.pWall->GetKey());
    pStand->SetVPosStt(CVector(0.0, 0.0, z));
    pStand->SetLength(20.0); // m
  }

  // The deck over the section: three bearing beams across the cut at 0, 10 and 20 m and a girder
  // span between each pair.
  out.pDeck = site.AddBokgong();
  out.pDeckRecord = pDanmyun->AddRegularLinning(-1);
  out.pDeckRecord->m_strLinningKey = out.pDeck->GetKey();
  for (double x : {0.0, 10.0, 20.0})
  {
    CKsarBearingBeam* pBeam = out.pDeck->AddBearingBeam();
    pBeam->SetPosPlanStt(CDPoint(x, -5.0));
    pBeam->SetPosPlanEnd(CDPoint(x, 5.0));
    project.AddBeam(pBeam, CVector(x, -5.0, 10.0), CVector(x, 5.0, 10.0));
    // Key and crossing point are added together, so the same index in both arrays means the same
    // beam.
    out.pDeckRecord->m_arrText2.Add(pBeam->GetKey());
    out.pDeckRecord->m_arrPoint1.Add(CVector(x, 0.0, 10.0));
  }
  for (double x : {0.0, 10.0})
  {
    CKsarMainGirder* pGirder = out.pDeck->AddMainGirder();
    // Each girder runs 0.5 m past the beams at its ends: the first from -0.5 to 10.5, the second
    // from 9.5 to 20.5. Both therefore reach over the middle beam at 10.
    pGirder->SetPositionStt(CVector(x - 0.5, 0.0, 10.0));
    pGirder->SetPositionEnd(CVector(x + 10.5, 0.0, 10.0));
    project.AddBeam(pGirder, CVector(x - 0.5, 0.0, 10.0), CVector(x + 10.5, 0.0, 10.0));
  }
  // Runs after the girders have been added, since it cuts the deck along the section line and can
  // find only what is already there.
  pDanmyun->GetCrossSectionMainGrider(out.pDeck->GetKey(), pDanmyun->m_arrVecPoint[0],
                                      pDanmyun->m_arrVecPoint[1]);
  pDanmyun->GetCrossSectionMidPile(out.pDeck->GetKey(), pDanmyun->m_arrVecPoint[0],
                                   pDanmyun->m_arrVecPoint[1]);

  // The defaults of the section, its side and its deck.
  project.Root().m_nDrainDepthOption = 1;
  out.pSection->SetDefaultElastic(-1);
  // The section is turned into its analysis index first and then into the index of its side. The
  // stage routines take the side index, while the deck calculation at the end takes the analysis
  // index.
  const LONG nSide = site.GetAnalysisIndexOfDesignSec(site.GetIdxAnalysis(out.pSection));
  // The stage generators work on the side's construction-stage analysis model, made on demand.
  site.GetSoilTDMManager(nSide, TRUE);
  // The stage defaults run from the supports through the step data and steps to water and walls,
  // all on the same side index.
  site.SetDataDefaultConstruction_Stand(nSide);
  site.SetDataDefaultConstruction_StepData(nSide);
  site.SetDataDefaultConstrutcion_Step(nSide);
  site.SetDataDefaultConstrutcion_Water(nSide);
  site.SetDataDefaultConstrutcion_HapWall(nSide);
  site.SetDefaultBokgongCalc(-1, site.GetIdxAnalysis(out.pSection));
  return out;
}

} // namespace ksar::test
