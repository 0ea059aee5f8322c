// The cross-section and design-section fixture pieces.
#include "Fixture/SectionFixture.h"

#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarGrouting.h"
#include "Earthwork/KsarSoilCell.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Earthwork/KsarUnderGround.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/TypeDanmyeonDetail.h"
#include "Site/KsarObj.h"
#include "Support/KsarStrut.h"

#include "TwinVectorAreaShape.h"

#include <memory>

namespace ksar::test {

// Builds sample sections by writing literal values through setters and public members, so that a
// dropped or swapped value can show up in a comparison. FillCrossSection is the shared core:
// FillDesignSection runs it on the cross-section its body already owns, and
// AddFilledDesignSections runs it again for the legacy analysis. The earthwork and grouting
// fillers are independent of it and are joined by AddFilledEarthworkAndGrouting. Objects are
// dereferenced without a null check, so the site and section must be able to create them. The list
// calls append, so each target should be filled once.
void FillCrossSection(CKsarDanmyun& d)
{
  d.SetDanmyunData(0, 1.5, 1, 2.5);
  // The counts must agree with the index calls below: side 0 uses levels 0 and 1, side 1 only
  // level 0.
  d.m_nCountLevel[0] = 2;
  d.m_nCountLevel[1] = 1;
  d.SetLevelIndex(0, 0, 0, 10);  // strut, side 0, level 0
  d.SetLevelIndex(2, 0, 1, 21);  // anchor, side 0, level 1
  d.SetLevelIndex(4, 1, 0, 40);  // nail, side 1, level 0
  d.m_nSpare = 3;
  d.m_ptA = CDPoint(1, 2);
  d.m_ptB = CDPoint(3, 4);
  d.m_vTop[0] = CVector(0, 0, 10000);
  d.m_vBottom[0] = CVector(0, 0, 2000);
  // The second end lies 50000 from the first in plan (30000, 40000, a 3-4-5 triangle). The
  // designed surface below reuses that distance as its last x and the two bottom heights, 2000 and
  // 1500, as its y values.
  d.m_vTop[1] = CVector(30000, 40000, 9000);
  d.m_vBottom[1] = CVector(30000, 40000, 1500);
  d.m_arrDigHor.Add(1200.0);
  d.m_arrDigVer.Add(-300.0);
  d.m_nDigStep = 1;
  d.m_dElevBottomLeft = 2.0;
  d.m_dElevBottomRight = 1.5;
  d.m_nBokgongCalcOption = 1;
  d.m_dValue30 = 30.5;
  d.m_nDesignBokgong2 = 0;
  d.m_dValue37 = 37.5;
  d.m_nIndex39 = 39;
  d.m_nIndex40 = 40;
  // These are the two top points again at a thousandth of the scale: (30000, 40000, 9000) becomes
  // (30, 40, 9).
  d.m_arrVecPoint.Add(CVector(0, 0, 10));
  d.m_arrVecPoint.Add(CVector(30, 40, 9));
  d.m_vOrigin = CVector(0.5, 0.25, 0);
  d.m_arrDesignedSurface.Add(CDPoint(0, 2000));
  d.m_arrDesignedSurface.Add(CDPoint(50000, 1500));
  d.m_arrName.Add("단면");
  d.GetMidPile().m_arrIndex.Add(3.0);
  d.GetMidPile().m_arrSpacing.Add(2500.0);
  d.m_nOption46 = 46;
  d.m_bDrawUtility = 0;

  CTypeDanmyeonDetail* pDetail = d.AddTypeDanmyeonDetail(-1);
  pDetail->m_dValue5 = 5.5;
  pDetail->m_nValue6 = 6;

  CKsarAnalysisSoilInfo* pInfo = d.AddAnalysisSoilInfo(-1);
  // The stand below names the same key through SetRtWall1, so the side record and the stand refer
  // to one wall. Change both strings together.
  pInfo->SetGUID("WALL-1");
  pInfo->SetSidePileKey("PILE-1");
  pInfo->SetCtcSidePile(1800.0);
  pInfo->m_dDistOnWall = 4500.0;
  pInfo->m_vPos = CVector(1, 2, 3);
  pInfo->m_ptSideDir = CDPoint(1, 0);
  pInfo->m_ptWallTop = CDPoint(0, 10000);
  pInfo->m_ptWallBottom = CDPoint(0, -2500);
  pInfo->m_dGroundLevel = 10000.0;
  pInfo->m_arrPoint.Add(CDPoint(7, 8));
  pInfo->m_arrText1.Add("t1");
  pInfo->m_ptDirExcave = CDPoint(0, 1);

  CKsarDanmyunStand* pStand = d.AddDanmyunStand(-1);
  pStand->SetType(static_cast<LONG>(EDanmyunStandType::EarthAnchor));
  pStand->SetLayer(1);
  pStand->SetKey("ANCHOR-1");
  pStand->SetStepKey("STEP-1");
  pStand->SetRtWall1("WALL-1");
  pStand->SetPos(CDPoint(1500, 8000));
  pStand->SetVPosStt(CVector(1, 2, 8));
  pStand->SetVPosEnd(CVector(1, 12, 6));
  pStand->SetAngle(15.0);
  pStand->SetCorner(1);
  // The index counts from zero, so list 5 is the sixth, hence the text.
  pStand->GetText(5).Add("six");
  pStand->SetLength(10.0);
  pStand->SetValue1(1.25);
  pStand->SetCtc(2.0);
  pStand->SetBothSide(1);
  pStand->SetValue(4);
  pStand->SetAddLength(300.0);

  CKsarDanmyunRegularLinning* pDeck = d.AddRegularLinning(-1);
  pDeck->SetBokgong(1);
  pDeck->m_strLinningKey = "DECK-1";
  pDeck->m_arrMainGirderKey.Add("G-1");
  pDeck->m_arrMainGirderStt.Add(CVector(0, 0, 10));
  pDeck->m_arrMainGirderEnd.Add(CVector(30, 40, 10));
  pDeck->m_dValue4 = 4.0;
  pDeck->m_dValue1 = 1.0;
  pDeck->m_strDesignText = "설계";
  CKsarMainGirderDesign* pGirder = pDeck->AddMainGirder(-1);
  pGirder->m_strName = "주형보1";
  // Matches the girder line above: from (0, 0) to (30, 40) in plan is 50. The key G-1 also repeats
  // the entry in the deck's girder key list.
  pGirder->m_dLength = 50.0;
  pGirder->m_strKey = "G-1";
  CKsarBearingBeamDesign* pBearing = pDeck->AddBearingBeam(-1);
  pBearing->m_strName = "주형받침보1 - 주형받침보2";
  // Only the second beam gets a value here, while FillDesignSection sets the first beam of its own
  // bearing design, so the two fixtures together touch both halves of the record.
  pBearing->m_beam2.m_strKey = "B-2";

  CKsarDanmyunUtility* pUtility = d.AddDamyunUtility(-1);
  pUtility->SetKey("UTIL-1");
  CVectorArray line;
  line.Add(CVector(0, 0, 8));
  line.Add(CVector(5, 0, 8));
  pUtility->SetVectorArray(line);

  d.AddConstruction(-1);
  d.AddConstructionStructure(0);

  CKsarDanmyunMiddleZone* pZone = d.AddDamyunMiddleZone(-1);
  pZone->SetType(2);
  pZone->SetKey("ZONE-1");
  pZone->SetXyEnd(CDPoint(9, 9));
  pZone->SetFront(1);
}

void FillDesignSection(CKsarSoilAnalysisBody& s)
{
  s.m_strSectionName = "가시설1-1";
  s.m_nSetting5 = 5;
  s.m_bBokgongAnalysis = 1;
  s.m_dSetting3 = 3.5;
  s.GetStrut()->SetLength(12.0);
  s.GetDefaultElasticA()->m_dEmbedLength = 2500.0;
  s.GetDefaultElasticB()->m_strLoad = "B";
  s.AddUnder(-1)->m_strName = "지하철";
  // Everything the cross-section holds comes from the shared filler, so a change there alters
  // design and legacy sections alike.
  FillCrossSection(*s.GetDanmyun());
  CKsarBearingBeamDesign* pBearing = s.AddBearingDesign(-1);
  pBearing->m_nId = 1;
  pBearing->m_beam1.m_nIdxDB = 3;
  s.SetGUID("OUT-SECTION");
  // Only the side and the N value tell the two inputs apart: side 0 gets 10.0 and side 1 gets
  // 11.0. A mix-up of the two shows in these fields alone.
  for (int i = 0; i < 2; ++i)
  {
    CKsarSoilElasticAnalySis* pElastic = s.AddElasticAnalySis(-1);
    pElastic->m_nSide = i;
    pElastic->m_arrSoilName.Add("토사");
    pElastic->m_arrN.Add(10.0 + i);
    pElastic->m_arrLossRate[0].Add(5.0);
  }
  s.m_dMaxRange = 3000.0;
  s.SetChangeName();
}

// The returned pointer is the design section; the legacy one can be reached only through the site.
// The legacy section gets just a name and a cross-section, not the settings or elastic inputs.
CKsarMapSoilAnalysis* AddFilledDesignSections(CKsarObj& site)
{
  CKsarMapSoilAnalysis* p = site.AddDesignSec();
  FillDesignSection(*p);
  p->SetKeyEttEarthWork("ETT-SECTION");
  CKsarSoilAnalysis* pLegacy = site.AddAnalysis(-1);
  pLegacy->m_strSectionName = "legacy";
  FillCrossSection(*pLegacy->GetDanmyun());
  return p;
}

// Many two-sided arrays are set at index 1 only, or with different values per side, so that an
// exchange of sides is visible. Entries not assigned here keep what the section already had.
void FillEarthworkSection(CKsarTogongDanmyun& t)
{
  t.m_strName = "토공단면1";
  t.m_nSideIndex[0] = 0;
  t.m_nSideIndex[1] = 1;
  t.m_dSideValue[1] = 2.5;
  t.m_nIdxStand[2][0][0] = 10;
  // A slot far from the first one, at index 49 of side 1, so that handling only the first few
  // levels would lose the 65.
  t.m_nIdxStand[5][1][49] = 65;
  t.m_nCountLinning = 1;
  t.m_ptGeo[1] = CDPoint(5, 6);
  t.m_dArrPoint.Add(CDPoint(1, 1));
  t.m_dArrDigHor.Add(1200.0);
  t.m_dArrDigVer.Add(-300.0);
  t.m_nDigStep = 1;
  t.m_dElevBottom[0] = 2.0;
  t.m_strGeo = "geo";
  t.m_dReserved3 = 3.0;
  t.m_nGeoOption[1] = 1;
  t.m_dArrLowerSoil.Add(CDPoint(0, 2000));
  t.m_strArrSoilCell[1].Add("cell");
  CKsarSoilCell* pCell = t.AddSoilCell(0);
  pCell->ConvertRect(CDRect(0, 10000, 5000, 8000));
  pCell->SetSoilName(CString("토사"));
  // The casts select different overloads, one taking text and one a number. Both are called
  // because the cell is to receive both forms.
  pCell->SetSoilName(LONG(0));
  t.AddSoilCell(1)->InsertPoint(1.0, 2.0);
  t.m_dStation = 120.0;
  t.m_dInterval = 20.0;
  t.m_nLinkOrder = 0;
  t.m_bUseInterval = 1;
  t.SetSliceDirection(CDPoint(0, 1));
  t.SetKeyEttEarthWork("ETT-EW");
  CKsarAnalysisSoilInfo* pInfo = t.AddAnalysisSoilInfo(-1);
  pInfo->SetGUID("WALL-1");
  pInfo->m_ptWallTop = CDPoint(0, 10000);
  t.m_dArrDesignedSurface.Add(CDPoint(0, 2000));
  // Each line is level, from x 0 to 50000, and 1000 lower than the one before: k = 0 gives y 9000,
  // k = 1 gives 8000, k = 6 gives 3000. The distinct heights reveal a change in the order of the
  // lines.
  for (LONG k = 0; k < CKsarTogongDanmyun::kGroundLines; ++k)
    t.GetTvArrGroundInfo(k)->Add(CTwinVector(CVector(0, 9000.0 - k * 1000, 0), CVector(50000, 9000.0 - k * 1000, 0)));
  t.m_vBasePoint = CVector(100, 200, 0);
  t.m_vTop[0] = CVector(1, 2, 10);
  t.m_vBottom[0] = CVector(1, 2, 2);
  for (LONG nBand = 0; nBand < 2; ++nBand)
  {
    auto pArea = std::make_unique<CKsarEarthWorkArea>();
    CTwinVectorArray outline;
    outline.Add(CTwinVector(CVector(0, 0, 0), CVector(1000, 0, 0)));
    pArea->SetTvArrEarthWork(&outline);
    CTypedPtrArray<CObArray, CTwinVectorAreaShape*> shapes;
    // The shape stays owned by this local pointer and is destroyed at the end of the pass; the
    // array carries only its raw address. Nothing may therefore go on using that address after the
    // pass.
    auto pShape = std::make_unique<CTwinVectorAreaShape>(nBand + 1);
    pShape->m_tvArr = outline;
    shapes.Add(pShape.get());
    pArea->SetPtrArrAreaShape(&shapes);
    pArea->SetStratumTypeLt(nBand);
    pArea->SetAreaBM(12.5 + nBand);
    pArea->SetInnerGroundWater(nBand);
    pArea->SetMeterIdx(nBand);
    // release ends the local ownership, so the area outlives the loop and the section's array
    // holds its pointer.
    t.GetPtrArrEarthWorkArea()->Add(pArea.release());
  }
  t.m_dArrLowerSoilData.Add(4.5);
}

// The start and end elevations are repeated as the z values of the boundaries: upper 10 to 10.5,
// lower -5 to -5.5. Keep both in step. The added columns differ in sign, -1 left and 2 right,
// which exposes a swap.
void FillGrouting(CKsarGrouting& g)
{
  g.SetIdxDB(2);
  g.SetDBNameRWallBit("CIP");
  g.SetElevUpperStt(10.0);
  g.SetElevUpperEnd(10.5);
  g.SetElevLowerStt(-5.0);
  g.SetElevLowerEnd(-5.5);
  g.SetProtrusionWater(0.5);
  g.SetUnderDepthStone(1.0);
  g.SetDirection(0);
  g.SetAddLeft(-1);
  g.SetAddRight(2);
  CVectorArray upper, lower;
  upper.Add(CVector(0, 0, 10));
  upper.Add(CVector(10, 0, 10.5));
  lower.Add(CVector(0, 0, -5));
  lower.Add(CVector(10, 0, -5.5));
  g.SetVecArrayUpper(upper);
  g.SetVecArrayLower(lower);
  CDoubleArray span;
  for (double d : {0.5, 1.3, 2.1})
    span.Add(d);
  g.SetSpanArrayRow1Values(span);
}

void AddFilledEarthworkAndGrouting(CKsarObj& site)
{
  FillEarthworkSection(*site.AddTogongDanmyun());
  FillGrouting(*site.AddGrouting());
}

} // namespace ksar::test
