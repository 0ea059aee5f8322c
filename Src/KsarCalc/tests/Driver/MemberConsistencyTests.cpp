// The checks print the members the analysis analysed: for the calculation fixture's sections and a
// small pit of its own, every check's section, length, angle, depth and free length equal the
// records of the deck the engine read, and the ground checks see the analysed side's clay and water.
#include "Fixture/CheckedSections.h"
#include "Fixture/SmallPitSection.h"
#include "Fixture/SupportKindsSection.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Fem/SideMembers.h"
#include "Ground/KsarCalcBoiling.h"
#include "Ground/KsarCalcHeaving.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcSoilNail.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcTieCable.h"
#include "Wall/KsarCalcCIP.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSoilWall.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Davor/StepDataDAVOR.h"
#include "Model/ModelData.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "RunProgram.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

using namespace ksar::test;

namespace
{
constexpr double kTol = 1e-9;
constexpr double kDegrees = 57.29577951308232;

struct CCase
{
  const char* name;
  std::function<std::shared_ptr<CCalcSection>()> make; // shared: deletes the derived section
  bool bRolledWall; // the wall's record is an H-pile wall: its deck record carries the side pile
  bool bClayBottom; // heaving must find clay under the bottom
  bool bWaterAbove; // boiling must find water above the bottom
  bool bSandBottom; // and sand at it
};

// The section through the bridge, sxr and ReadOutput, then CalculateAll(0).
void Analyse(CCalcSection& fx, CKsarCalcStd& calc)
{
  TempDir dir;
  calc.m_pDBDataStd = &fx.Project().Catalogue();
  const std::string deck = dir.File("section.dat");
  ASSERT_TRUE(calc.m_pSectionFem->MakeInputData(deck.c_str(), 0));
  const ProgramOutcome run = RunProgram({SXR_PROGRAM_PATH, deck}, std::chrono::seconds(60));
  ASSERT_TRUE(run.m_bExited && run.m_nExitCode == 0) << run.m_strStderr;
  ASSERT_EQ(fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE)->ReadOutput(dir.File("section.out").c_str()),
            TDMReadStatus::Read);
  calc.CalculateAll(0);
}

// The model's anchor record of a stand (its key), or null.
const CModelData_Anchor* AnchorRecord(const CTDM_Manager& model, const CString& strKey)
{
  for (INT_PTR i = 0; i < model.m_arrAnchor.GetSize(); ++i)
    if (model.m_arrAnchor[i]->m_strName == strKey)
      return model.m_arrAnchor[i];
  return nullptr;
}

// The model's raker record of a stand: rakers keep the order of the support chain.
const CModelData_Strut* RakerRecord(const CTDM_Manager& model, CCalcSection& fx, LONG nStand)
{
  CDPointArray chain;
  CStringArray keys;
  CKsarDanmyun& section = fx.Danmyun();
  section.GetDiggingDataAtRtWall(fx.Side().GetGUID(), chain, 0, keys);
  INT_PTR nOrdinal = 0;
  for (INT_PTR i = 0; i < chain.GetSize(); ++i)
  {
    const CKsarDanmyunStand* p =
        chain[i].x < 0 ? nullptr : section.GetDanmyunStand(static_cast<LONG>(chain[i].x));
    if (!p || p->GetType() != 3)
      continue;
    if (static_cast<LONG>(chain[i].x) == nStand)
      break;
    ++nOrdinal;
  }
  for (INT_PTR i = 0; i < model.m_arrStrut.GetSize(); ++i)
    if (model.m_arrStrut[i]->m_nKind == 1 && nOrdinal-- == 0)
      return model.m_arrStrut[i];
  return nullptr;
}

// The largest gap of the wall's chain in the model (m): from the wall top through the supports its
// stages install down to the final excavation (the deepest excavation stage), the embedment below
// it left out.
double LargestGap(const CTDM_Manager& model)
{
  double dFinal = 0.0;
  std::vector<double> depths{0.0};
  for (INT_PTR i = 0; i < model.m_arrStepDAVOR.GetSize(); ++i)
  {
    const auto& stage = *static_cast<const CStepData_DAVOR*>(model.m_arrStepDAVOR[i]);
    dFinal = std::max(dFinal, stage.m_dExcavation);
    for (int k = 0; k < CStepData_DAVOR::SUPPORT_ENTRIES; ++k)
    {
      const INT_PTR n = stage.m_nConstructNumber[k] - 1;
      if (!stage.IsFlag(DavorCard::Construction))
        break;
      if (stage.m_nConstructKind[k] == 0 && n >= 0 && n < model.m_arrStrut.GetSize())
        depths.push_back(model.m_arrStrut[n]->m_dValue1);
      else if (stage.m_nConstructKind[k] == 1 && n >= 0 && n < model.m_arrAnchor.GetSize())
        depths.push_back(model.m_arrAnchor[n]->m_dValue1);
    }
  }
  for (double& d : depths)
    d = std::min(d, dFinal);
  depths.push_back(dFinal);
  std::sort(depths.begin(), depths.end());
  double dGap = 0;
  for (std::size_t i = 1; i < depths.size(); ++i)
    dGap = std::max(dGap, depths[i] - depths[i - 1]);
  return dGap;
}
} // namespace

TEST(MemberConsistency, EveryCheckPrintsTheMemberTheDeckHas)
{
  const CCase cases[] = {
      {"strut-deck", [] { return std::make_shared<CStrutDeckSection>(); }, true, true, false, false},
      {"anchored-cip", [] { return std::make_shared<CAnchoredCipSection>(); }, false, false, true, true},
      {"support-kinds", [] { return std::make_shared<CSupportKindsSection>(); }, true, false, false, false},
      {"small-pit", [] { return std::make_shared<CSmallPitSection>(); }, true, true, true, false},
  };
  for (const CCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<CCalcSection> pFx = c.make();
    CCalcSection& fx = *pFx;
    CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
    Analyse(fx, calc);
    if (HasFatalFailure())
      return;
    const CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
    CKsarDanmyun& section = fx.Danmyun();
    CKsarDBDefault& db = *fx.Project().Catalogue().m_pDBDefault;

    // The side pile: the deck's wall section and length, and the largest gap of its supports.
    const CKsarCalcSidePile& pile = *calc.m_pCalcSidePile;
    if (c.bRolledWall)
    {
      ASSERT_TRUE(pile.m_strReason.IsEmpty()) << pile.m_strReason.GetString();
      ASSERT_GT(model.m_arrVWall.GetSize(), 0);
      const CModelData_VWall& wall = *model.m_arrVWall[model.m_arrVWall.GetSize() - 1];
      const CDBMatBeam& printed = *db.SetCalcData(0, pile.GetSectionName());
      EXPECT_NEAR(printed.m_dArea * 1e-4, wall.m_dValue2, kTol) << pile.GetSectionName().GetString();
      EXPECT_NEAR(printed.m_dIx * 1e-8, wall.m_dValue3, kTol);
      EXPECT_NEAR(pile.m_dLengthPile, wall.m_dValue1, kTol);
      EXPECT_NEAR(pile.m_dLengthUnbraced, LargestGap(model), kTol);
    }

    // A CIP wall: the composite section its chapter prints is the deck's wall record.
    for (INT_PTR k = 0; k < calc.m_arrCalcSoilWall.GetSize(); ++k)
    {
      const CKsarCalcCIP& cip = *static_cast<const CKsarCalcSoilWall*>(calc.m_arrCalcSoilWall[k])->m_pCalcCIP;
      if (!cip.HasResult())
        continue;
      ASSERT_GT(model.m_arrVWall.GetSize(), 0);
      const CModelData_VWall& wall = *model.m_arrVWall[model.m_arrVWall.GetSize() - 1];
      EXPECT_NEAR(cip.m_dCompositeA, wall.m_dValue2, kTol);
      EXPECT_NEAR(cip.m_dCompositeI, wall.m_dValue3, kTol);
    }

    // Rakers: the deck's length and angle.
    const CKsarCalcDanmyeon& d = *calc.m_pCalcDanmyeon;
    for (LONG i = 0; i < d.GetRakerCalcSize(); ++i)
    {
      const CKsarCalcRaker& raker = *d.GetRakerCalc(i);
      const CModelData_Strut* pRecord = RakerRecord(model, fx, raker.m_nStand);
      ASSERT_NE(pRecord, nullptr);
      EXPECT_NEAR(raker.m_dLength, pRecord->m_dValue3, kTol);
      EXPECT_NEAR(std::atan2(raker.m_dLengthVer, raker.m_dLengthHor) * kDegrees, 90.0 - pRecord->m_dValue8,
                  1e-6);
    }

    // Earth anchors and tie cables: the deck's depth, angle and free length.
    const CKsarCalcAnchor& anchor = *d.m_pCalcAnchor;
    for (LONG i = 0; i < anchor.GetLevelSize(); ++i)
    {
      const CKsarDanmyunStand& stand = *section.GetDanmyunStand(static_cast<LONG>(anchor.m_arrStandIndex[i]));
      const CModelData_Anchor* pRecord = AnchorRecord(model, stand.GetKey());
      ASSERT_NE(pRecord, nullptr);
      EXPECT_NEAR(anchor.m_arrDepth[i], pRecord->m_dValue1, kTol);
      EXPECT_NEAR(anchor.m_arrAngle[i], pRecord->m_dValue3, kTol);
      EXPECT_NEAR(anchor.m_arrFreeLenDesign[i], pRecord->m_dValue4, kTol);
    }
    const CKsarCalcTieCable& tie = *d.m_pCalcTieCable;
    for (LONG i = 0; i < tie.GetLevelSize(); ++i)
    {
      const CKsarDanmyunStand& stand = *section.GetDanmyunStand(static_cast<LONG>(tie.m_arrStand[i]));
      const CModelData_Anchor* pRecord = AnchorRecord(model, stand.GetKey());
      ASSERT_NE(pRecord, nullptr);
      EXPECT_NEAR(tie.m_arrDepth[i], pRecord->m_dValue1, kTol);
      EXPECT_NEAR(2 * tie.m_arrFreeLength[i], pRecord->m_dValue4, kTol);
    }

    // Soil nails: the deck's angle and length.
    for (LONG i = 0; i < d.GetSoilNailCalcSize(); ++i)
    {
      const CKsarCalcSoilNail& nail = *d.GetSoilNailCalc(i);
      const CModelData_Anchor* pRecord = AnchorRecord(model, nail.m_strNailKey);
      ASSERT_NE(pRecord, nullptr);
      EXPECT_NEAR(nail.m_dAngle, pRecord->m_dValue3, kTol);
      EXPECT_NEAR(nail.m_dLength, pRecord->m_dValue4, kTol);
    }

    // The ground checks read the analysed side's layers and water.
    EXPECT_EQ(calc.m_pCalcHeaving->m_bClay != FALSE, c.bClayBottom);
    EXPECT_EQ(calc.m_pCalcBoiling->m_bWater != FALSE, c.bWaterAbove);
    EXPECT_EQ(calc.m_pCalcBoiling->IsChecked() != FALSE, c.bWaterAbove && c.bSandBottom);
  }
}

// The small pit by hand: the side pile H-300×300×10×15 (A 119.8 cm², Ix 20 400 cm⁴ as the
// tables give them, within 1 %) over the wall type's H-piles, the wall 12.5 m from its top to the
// pile's tip 2.5 m below the lagging, supports at 2.0, 4.5, 6.0 and 7.0 m over the final excavation
// at 10.0 m (gaps 2.0, 2.5, 1.5, 1.0 and 3.0 down to the excavation: Lb 3.0 m), the
// raker 8 m at 45° (5.657 m each way), the anchor 6.0 m down, 20 m free.
TEST(MemberConsistency, SmallPitByHand)
{
  CSmallPitSection fx;
  CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
  Analyse(fx, calc);
  if (HasFatalFailure())
    return;
  const CTDM_Manager& model = *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE);
  ASSERT_EQ(model.m_arrVWall.GetSize(), 1);
  EXPECT_NEAR(model.m_arrVWall[0]->m_dValue2, 119.8e-4, 0.01 * 119.8e-4);
  EXPECT_NEAR(model.m_arrVWall[0]->m_dValue3, 20400e-8, 0.01 * 20400e-8);
  EXPECT_NEAR(model.m_arrVWall[0]->m_dValue1, 12.5, 1e-9);

  const CKsarCalcSidePile& pile = *calc.m_pCalcSidePile;
  EXPECT_EQ(pile.GetSectionName(), CString("H-300x300x10x15"));
  EXPECT_NEAR(pile.m_dLengthPile, 12.5, 1e-9);
  EXPECT_NEAR(pile.m_dLengthUnbraced, 3.0, 1e-9);

  const CKsarCalcDanmyeon& d = *calc.m_pCalcDanmyeon;
  ASSERT_EQ(d.GetRakerCalcSize(), 1);
  EXPECT_NEAR(d.GetRakerCalc(0)->m_dLength, 8.0, 1e-9);
  EXPECT_NEAR(d.GetRakerCalc(0)->m_dLengthHor, 5.656854249, 1e-8);
  EXPECT_NEAR(d.GetRakerCalc(0)->m_dLengthVer, 5.656854249, 1e-8);
  // Its flange ratio ℓ / B with the model's 8 m on the raker type's H-300×300×10×15: 800 / 30 =
  // 26.7, within the range of 30, so the bending allowable exists.
  EXPECT_GT(d.GetRakerCalc(0)->m_dFba, 0.0);
  ASSERT_EQ(d.m_pCalcAnchor->GetLevelSize(), 1);
  EXPECT_NEAR(d.m_pCalcAnchor->m_arrDepth[0], 6.0, 1e-9);
  EXPECT_NEAR(d.m_pCalcAnchor->m_arrFreeLenDesign[0], 20.0, 1e-9);
  // The anchor's failure plane from its 6.0 m depth in the analysed wall (top 0, tip −12.5 m; the
  // layers' bottoms at 3, 6, 12 and 20 m with φ 28°, 32°, 0°, 35°): the zone rises from the tip at
  // 62.5° to (0.2603, −12), at 45° through the clay to (6.2603, −6), at 61° to (7.9232, −3) and at
  // 59° to the top. The anchor at 30° meets the clay piece y = x − 12.2603 at
  // x = 6.2603 / (1 + tan 30°) = 3.9689: 3.9689 / cos 30° = 4.583 m. Safety distance
  // max(0.15 × 6.0, 1.5) = 1.5 m.
  EXPECT_NEAR(d.m_pCalcAnchor->m_arrAngle[0], 30.0, 1e-9);
  EXPECT_NEAR(d.m_pCalcAnchor->m_arrFailDist[0], 4.583, 1e-9);
  EXPECT_NEAR(d.m_pCalcAnchor->m_arrSafeDist[0], 1.5, 1e-9);
  EXPECT_NEAR(d.m_pCalcAnchor->m_arrFreeLenAnalysis[0], 6.083, 1e-9);

  // Clay (c 3 tonf/m²) under the 7.5 m bottom: heaving is checked; the water 3 m down is seen,
  // and the clay bottom needs no boiling check.
  EXPECT_TRUE(calc.m_pCalcHeaving->m_bClay);
  EXPECT_TRUE(calc.m_pCalcBoiling->m_bWater);
  EXPECT_FALSE(calc.m_pCalcBoiling->m_bSand);
}

// Section B with an earth wall by hand: supports at 2.0, 3.0, 4.5, 7.0 and 9.0 m below the wall top
// over the final excavation at 10.5 m, all five installed by the input's five excavation stages.
// The chain's gaps are 2.0, 1.0, 1.5, 2.5, 2.0 and, from the lowest support to the excavation,
// 1.5 m; the embedment below is left out: Lb = 2.5 m.
TEST(MemberConsistency, SectionBChainByHand)
{
  CAnchoredCipSection fx(0, CKsarCalcSoilWall::kEarthWall);
  CKsarCalcStd calc(&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0);
  Analyse(fx, calc);
  if (HasFatalFailure())
    return;
  const CDPointArray chain = GetSupportChain(fx.Danmyun(), fx.Side(), fx.Input());
  std::vector<double> depths;
  for (INT_PTR i = 0; i < chain.GetSize(); ++i)
    depths.push_back(chain[i].y * 0.001);
  EXPECT_EQ(depths, (std::vector<double>{2.0, 3.0, 4.5, 7.0, 9.0}));
  EXPECT_EQ(fx.Input().m_arrDepthDig.GetSize(), 5);
  EXPECT_NEAR(GetFinalExcavationDepth(fx.Side(), fx.Input()) * 0.001, 10.5, 1e-9);
  const CKsarCalcSidePile& pile = *calc.m_pCalcSidePile;
  ASSERT_TRUE(pile.m_strReason.IsEmpty()) << pile.m_strReason.GetString();
  EXPECT_NEAR(pile.m_dLengthUnbraced, 2.5, 1e-9);
}
