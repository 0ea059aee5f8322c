// The support-system fixture pieces.
#include "Fixture/SupportFixture.h"

#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarRaker.h"
#include "Support/KsarRakerPile.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"

namespace ksar::test
{

// Builds one support level and the site-wide members around it with literal, mostly unequal
// values. The level is created first because every wale, strut, raker and anchor is made through
// it, and each new member is then changed through the returned pointer. FillSupportMembers calls
// this first and then adds the members that belong to the site rather than a level. No beam
// entities are made or linked here, and pointers are used unchecked, so each add call must
// succeed.
CKsarSppStep* AddSampleLevel(CKsarObj& site)
{
  CKsarSppStep* pStep = site.AddDataSppStep(CString());
  pStep->SetName("Level A");
  pStep->SetElevation(10.5);
  pStep->SetHeightLayer(1.25);
  pStep->SetGroupName("G-step");

  CKsarWale* pWale = pStep->AddWale();
  pWale->SetDistStt(CVector(0.5, 0.25, 0.0));
  pWale->SetDistEnd(CVector(6.5, 0.25, 0.0));
  // Agrees with the distances above: 6.5 - 0.5 = 6.0.
  pWale->SetLength(6.0);
  pWale->SetBeamCount(2);
  pWale->SetBeamSpace(650.0);
  pWale->SetTakeOffValue(3.5);
  pWale->GetDBMatBeam()->m_dH = 350.0;
  CKsarWale* pPS2 = pStep->AddPS2Wale();
  // Switched off and given its own length, 9.0 against 6.0, so that this wale cannot be mistaken
  // for the ordinary one.
  pPS2->SetbUse(FALSE);
  pPS2->SetLength(9.0);

  CKsarStrut* pStrut = pStep->AddDataStrut(CString());
  pStrut->SetGroupName("S1");
  pStrut->SetIdxDB(1);
  // The end positions below give the same length, 13.25 - 1.0 = 12.25, and their z is the level's
  // elevation of 10.5. Moving an end means changing this too.
  pStrut->SetLength(12.25);
  pStrut->SetStation(3.0);
  pStrut->SetPositionStt(CVector(1.0, 2.0, 10.5));
  pStrut->SetPositionEnd(CVector(13.25, 2.0, 10.5));
  pStrut->SetPosJack(0);
  pStrut->SetDistance(4.8, 5.2);
  pStrut->SetSpaceOverride(2.5);
  // The two bracket points lie on opposite sides of the strut line y = 2.0, at 2.5 and 1.5, so
  // start-left and end-right cannot be confused.
  pStrut->SetPositionSttBracketSttL(CVector(1.5, 2.5, 10.5));
  pStrut->SetPositionEndBracketEndR(CVector(12.5, 1.5, 10.5));

  CKsarTieCable* pCable = pStep->AddDataTieCable(CString());
  pCable->SetIdxDB(2);
  pCable->SetLength(8.75);
  pCable->SetDistance(1.5, 2.5);
  pCable->SetPositionStt(CVector(0.0, 5.0, 10.5));
  pCable->SetPositionEnd(CVector(8.75, 5.0, 10.5));

  CKsarHStiffner* pHStiff = pStep->AddDataHStiffner(CString(), "H1");
  pHStiff->SetStiffType(1);
  pHStiff->SetBottomAtStrut(FALSE);
  pHStiff->SetPositionEnd(CVector(2.0, 0.0, 10.5));

  CKsarVStiffner* pVStiff = pStep->AddDataVStiffner();
  pVStiff->SetUse(1);
  pVStiff->SetPositionStt(CVector(3.0, 3.0, 9.0));

  CKsarStrutBracing* pBracing = pStep->AddDataHBracing(CString());
  pBracing->SetType(2);
  pBracing->SetBottomAtStrut(FALSE);
  pBracing->SetPositionStt(CVector(4.0, 1.0, 10.5));

  CKsarRaker* pRaker = pStep->AddDataRaker(CString(), 1);
  pRaker->SetIdxBaseDB(1);
  pRaker->SetDistance(7.5);
  pRaker->SetRakerBaseWidth(2500.0);
  pRaker->SetPositionBaseOrigin(CVector(7.5, 3.0, 6.0));
  pRaker->SetVRef(CVector(0.0, 1.0, 0.0));

  CKsarRakerBase* pBase = pStep->AddDataRakerBase(1);
  pBase->SetPositionEnd(CVector(7.5, 4.0, 5.5));
  CKsarRakerPileHor* pPileHor = pStep->AddDataRakerPileHor(1);
  pPileHor->SetPositionStt(CVector(7.0, 4.0, 5.5));
  CKsarRakerPileVer* pPileVer = pStep->AddDataRakerPileVer(1);
  // Ends 2.0 below the start of the horizontal pile, at the same x and y.
  pPileVer->SetPositionEnd(CVector(7.0, 4.0, 3.5));

  CKsarEarthAnchor* pAnchor = pStep->AddDataEarthAnchor(CString(), 1);
  pAnchor->SetLenFree(6000.0);
  pAnchor->SetLenBond(4500.0);
  pAnchor->SetDistFailure(2.5);
  pAnchor->SetCalcTypePhi(2);
  pAnchor->SetKeyGeoColSec("COL-1");
  pAnchor->SetKeyGeoColEtt("ETT-COL");
  pAnchor->SetGroundTopEL(12.0);
  pAnchor->SetGroundLength(0, 3.5);
  // Slots 0 and 4 are filled and those between are left alone, so a gap in the table is covered as
  // well.
  pAnchor->SetGroundLength(4, 3.5);

  CKsarRockBolt* pBolt = pStep->AddDataRockBolt(CString(), 1);
  pBolt->SetInstallAngle(15.0);
  pBolt->SetKeyGeoColEtt("ETT-ROCK");
  CKsarSoilNail* pNail = pStep->AddDataSoilNail(CString(), 1);
  pNail->SetInstallAngle(10.0);
  pNail->SetHeadDist(0.75);

  // These last three members get one value each, set directly on the returned pointer; the rest
  // stays as created.
  pStep->AddDataMidPileBracing()->SetIdxDB(0);
  pStep->AddDataMidPileStiffner()->SetPositionEnd(CVector(1.0, 1.0, 1.0));
  pStep->AddDataSidePileBracing()->SetPositionStt(CVector(2.0, 2.0, 2.0));
  return pStep;
}

void FillSupportMembers(CKsarObj& site)
{
  AddSampleLevel(site);
  // Clearing first leaves exactly the two names below, whatever the list held, including the name
  // that FillSiteOwnSettings adds. If that function runs afterwards, there are three.
  site.m_arrInstrumentName.RemoveAll();
  site.m_arrInstrumentName.Add("경사계");
  site.m_arrInstrumentName.Add("수위계");

  CKsarTMidPile* pPile = site.AddDataMidPile(CString());
  pPile->SetIdxDB(1);
  pPile->SetPositionStt(CVector(5.0, 5.0, 11.0));
  // Straight below the start point: 11.0 down to -4.0 makes a pile 15.0 long.
  pPile->SetPositionEnd(CVector(5.0, 5.0, -4.0));
  pPile->SetUnderDepth(2000.0);
  pPile->SetKeyDataGeo("GEO-1");
  pPile->SetGroundTopEL(11.5);

  CKsarPeaceBracket_TMidPile* pBracket = site.AddDataMidPile_PeaceBracket();
  pBracket->SetIdxDB(1);
  pBracket->SetPositionStt(CVector(5.0, 5.2, 10.0));

  CKsarInstrumentation* pInst = site.AddInstrumentation();
  pInst->SetType(1);
  pInst->SetPosition(CVector(3.0, -1.0, 10.0));
}

} // namespace ksar::test
