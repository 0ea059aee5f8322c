// CKsarOutBMObj::CalculateBM: the builders in their fixed order. Several builders read records that
// earlier ones of the same run added, so the order never moves; a builder of a later member family
// fills its empty step in place.
#include "Site/KsarOutBMObj.h"

#include "Root/KsarOutBMStd.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

void CKsarOutBMObj::CalculateBM()
{
  if (!m_pOutBMStd)
    return;
  ClearBM(0);
  if (m_sArrSortedSoilKey.GetSize() == 0)
    SetSortedSoilKey();
  m_dArrSidePileLength.RemoveAll();
  m_sArrSidePileText.RemoveAll();
  m_dArrSidePileCount.RemoveAll();

  // 3 withdrawn and buried steel (with a progress step of its own)
  MakeBMGangje();
  ProgressStep();
  // 4 ground data of the piles and anchors, from the ground as it is now: every run, so that an
  // edit of the borings, the strata or the water since the last run reaches the drilling by class
  if (m_pTempObj)
  {
    if (CKsarDataStd* pDataStd = m_pTempObj->GetDataStd())
    {
      pDataStd->SetGeoEttAtStand(m_pTempObj, -1, "", "");
      CLongArray& flags = m_pOutBMStd->m_nArrCalcGeoBM;
      while (flags.GetSize() <= m_nIdxTempObj)
        flags.Add(0);
      flags[m_nIdxTempObj] = 1;
    }
  }
  ProgressStep();
  // 5 walls, lagging, shotcrete and CIP
  MakeBMRetainingWall();
  ProgressStep();
  // 6
  MakeBMSheetPile();
  AddSidePilePunching();
  ProgressStep();
  // 7
  MakeBMSidePile();
  ProgressStep();
  // 8 (the strut builder makes one progress step of its own)
  MakeBMWale();
  MakeBMRaker();
  MakeBMStrut();
  ProgressStep();
  // 9
  MakeBMHStiffner();
  MakeBMVStiffner();
  ProgressStep();
  // 10
  MakeBMMiddlePile();
  MakeBMHBracing();
  ProgressStep();
  // 11
  if (m_pTempObj)
    m_pTempObj->SetMainGirderAtReWall();
  MakeBMBokgong();
  ProgressStep();
  // 12
  MakeBMJuhyeung();
  ProgressStep();
  // 13
  MakeBMBearingBeam();
  MakeBMBokgongMidPile();
  ProgressStep();
  // 14
  MakeBMPieceBracket();
  ProgressStep();
  // 15
  MakeBMBearingBeamAngle();
  MakeBMJuhyeungBracingMid();
  ProgressStep();
  // 16
  MakeBMJuhyeungAngle();
  MakeBMGrouting();
  MakeBMSCWGuideBeam();
  MakeBMSCWPunching();
  MakeBMSCWSandSoil();
  MakeBMSCWPileGround();
  MakeBMSCWConcreteCutting();
  MakeBMSCWPileDrive();
  MakeBMSCWMixerPlant();
  ProgressStep();
  // 17
  SetTogongSoilName();
  RecalcEarthWorkAreas();
  MakeBMEarthWork();
  ProgressStep();
  // 18
  MakeBMEarthAnchor();
  MakeBMRockBolt();
  MakeBMTieCable();
  MakeBMSoilNail();
  MakeBMInstrumentation();
  // The user's quantities replace the computed records they stand for.
  if (const CUserBMRecords* pUser = m_pOutBMStd->FindUserBM(m_nIdxTempObj))
    pUser->ApplyTo(m_arrBMData);
  ProgressStep();
}
