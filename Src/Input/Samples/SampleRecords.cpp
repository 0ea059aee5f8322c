// The sample projects' records and their entry into the quick-input wizard.
#include "Samples/SampleRecords.h"

#include "KsarInputStd.h"
#include "ProjectSetup/InputBaseComposition.h"
#include "Resources/TemplateLayout.h"
#include "Script/DialogDriver.h"

#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarObj.h"

#include "BoringData.h"
#include "BoringSoilValues.h"

#include <iterator>

namespace samples
{
namespace
{

constexpr UINT kSiteListPage = 12007;

// The ground of an urban site in Korean practice: silty sand over weathered soil, weathered rock
// and soft rock, with the usual design values (N, γt and γsub in tonf/m³, c in tonf/m², φ in
// degrees, Ks in tonf/m³: 2 000 tonf/m³ = 20 MN/m³), the skin friction of a pile and the ultimate
// skin friction of a pressure-grouted anchor body (tonf/m²: sand of N 12 about 0.10 MPa, weathered
// soil of N 35 0.25 MPa, weathered rock 0.6 MPa and soft rock 1.0 MPa, the lower ends of the
// published ranges). The weathered soil, where the anchored wall's raker blocks stand, carries a
// block of 4.0 x 1.5 m on its short side B = 1.5 m under the water (γ' 1.0 tonf/m³, c 1.0 tonf/m²,
// φ 32°: Nc 35.49, Nγ 22.02, no embedment taken): qu = 1.0 x 35.49 + 0.5 x 1.0 x 1.5 x 22.02 =
// 52.0 tonf/m², Qu = 52.0 x 6.0 = 312 tonf, entered as 300 tonf.
const CSampleLayer kLayers[] = {
    {"실트질 모래", 2, 12, 5.0, 1.8, 0.9, 0.0, 28.0, 1500.0, 2.0, 10.0},     // loose to medium
    {"풍화토", 15, 35, 10.0, 1.9, 1.0, 1.0, 32.0, 3000.0, 4.0, 25.0, 300.0}, // dense
    {"풍화암", 8, 50, 16.0, 2.0, 1.0, 3.0, 33.0, 6000.0, 8.0, 60.0},         // N 50/10
    {"연암", 9, 50, 40.0, 2.3, 1.3, 10.0, 35.0, 15000.0, 15.0, 100.0},
};

// The underpass's boring at its north end (y = +41 m) finds the silty sand of a buried channel 9 m
// deep, where the south boring (y = -41 m) found 5 m: the weathered soil below thins to 1 m over the
// same rock surface 10 m down, and the weathered rock reaches 21 m instead of 16 m; the same soils with
// the same values. Between the borings the strata slope, so that the two design sections stand in
// different ground. The side piles (to 15 m) and middle piles (to 11.5 m) are drilled through the
// same soil and rock lengths at both ends.
const CSampleLayer kLayersNorth[] = {
    {"실트질 모래", 2, 12, 9.0, 1.8, 0.9, 0.0, 28.0, 1500.0, 2.0, 10.0},
    {"풍화토", 15, 35, 10.0, 1.9, 1.0, 1.0, 32.0, 3000.0, 4.0, 25.0},
    {"풍화암", 8, 50, 21.0, 2.0, 1.0, 3.0, 33.0, 6000.0, 8.0, 60.0},
    {"연암", 9, 50, 40.0, 2.3, 1.3, 10.0, 35.0, 15000.0, 15.0, 100.0},
};

// The first level 1.0 m (1.5 m for the anchors) below the ground, so that the first excavation
// leaves a short cantilever, and the levels below 2.5-3.5 m apart down to 1.5-3 m above the bottom.
// Side piles at the 2.0 m the quick input lays them at (H-300; H-350 on the anchored wall, whose
// 2 m first cantilever in loose sand would move the H-300 past its allowable, and in the 10 m
// underpass, whose northern section in 8 m of loose sand moves an H-300 22.2 mm against the 20 mm
// allowed; H-400x408 in the 20 m pit, whose 21 mm web takes the shear under the water) with 10 cm lagging (12
// cm in the 10 m pit, 15 cm in the 20 m pit); embedment about half the excavation depth in soil, less where
// the toe stands in rock. Struts longer than 30 flange widths of their H-300 (9 m) get middle piles, so that
// no span between supports passes that: one pile in the middle of the 15.45 m struts of the 16 m
// pit, two along the 19.45 m of the 20 m pit, and three along the 21.45 m of the 22 m pit, whose
// heavily loaded struts buckle on shorter spans. The 20 m pit's wales are double H-400s: a single
// H-300 web cannot take the shear of the struts 2.5 m apart under the water. The anchors are
// 4-strand tendons (the type's 12.7 mm strands, 476 kN allowable) locked off at 30 tonf, their free
// lengths 1 m or more beyond the failure plane and the safety distance, their bonds reaching the
// weathered soil (12 m at the top level) and the weathered rock (8 m below); the lock-off holds the
// one-sided wall's displacement, and with it the settlement's angular distortion, within 1/250.
// The middle piles of the 8 m pit reach 4 m below its bottom, as its side piles do, so that their
// tips stand in the weathered rock at 12 m (the page's 1.5 m would stop them in the weathered soil
// 1.5 m under the excavated bottom).
// The anchored wall's lowest level is a raker level: its anchors would reach under the neighbour's
// foundations, so the rakers stand on blocks cast on the excavated floor. Their blocks are 4.0 m
// wide along the rakers: the 1.5 m of the raker-pile type would overturn under a raker's 530 kN at
// 45° (safety 0.97 against the 2.0 required).
// The 22 m pit's struts are H-350x350x12x19: on H-300x305x15x15 the weak-axis slenderness of
// 106.4 gives 0.9 × 1,800,000 / (6,700 + 106.4²) = 89.9 MPa and a combined ratio of 1.08.
constexpr const char* kSidePileH300 = "H-300x300x10x15";
const CSampleSite kSites[] = {
    {"Sample1",
     "건축(1st)",
     "건축 1공구",
     kTwoSided,
     8.0,
     24.0,
     16.0,
     {{1.0, kStrut}, {2.5, kStrut}, {2.5, kStrut}},
     kSidePileH300,
     2000.0,
     0.10,
     4000.0,
     7800.0,
     {0.0},
     0,
     {},
     1,
     nullptr,
     nullptr,
     4000.0},
    {"Sample2",
     "건축(2nd)",
     "건축 2공구",
     kOneSided,
     9.0,
     30.0,
     12.0,
     {{1.5, kAnchor}, {2.5, kAnchor}, {2.5, kRaker}},
     "H-350x350x12x19",
     2000.0,
     0.10,
     4500.0,
     0.0,
     {0.0},
     4,
     {{8000.0, 12000.0, 30.0}, {7000.0, 8000.0, 30.0}},
     1,
     nullptr,
     nullptr,
     0.0,
     {},
     4.0},
    {"Sample3",
     "지하차도",
     "지하차도 본선",
     kTwoSided,
     10.0,
     80.0,
     20.0,
     {{1.0, kStrut}, {2.5, kStrut}, {2.5, kStrut}, {2.5, kStrut}},
     "H-350x350x12x19",
     2000.0,
     0.12,
     5000.0,
     6500.0,
     {-20.0, 20.0},
     0,
     {},
     1,
     nullptr,
     nullptr,
     0.0,
     kLayersNorth},
    {"Sample4",
     "지하철",
     "지하철 정거장",
     kTwoSided,
     20.0,
     40.0,
     22.0,
     {{1.0, kStrut}, {3.5, kStrut}, {3.5, kStrut}, {3.5, kStrut}, {3.5, kStrut}, {3.0, kStrut}},
     "H-400x408x21x21",
     2000.0,
     0.15,
     7000.0,
     5400.0,
     {0.0},
     0,
     {},
     2,
     "H-400x400x13x21",
     "H-350x350x12x19"},
};

} // namespace

std::span<const CSampleLayer> GetSampleLayers()
{
  return kLayers;
}

std::span<const CSampleSite> GetSampleSites()
{
  return kSites;
}

BOOL HasSampleRakers(const CSampleSite& sample)
{
  for (const CSampleLevel& level : sample.levels)
    if (level.nKind == kRaker)
      return TRUE;
  return FALSE;
}

void FillQuickInputColumn(CKsarGeologicColSec& column, std::span<const CSampleLayer> layers)
{
  column.MakeBoring(static_cast<LONG>(layers.size()));
  for (LONG i = 0; i < column.GetSizeBoring(); ++i)
  {
    const CSampleLayer& from = layers[static_cast<std::size_t>(i)];
    CBoringData& layer = *column.GetBoringDataEx()->GetBoringByIndex(i);
    layer.m_nSoilCode = from.nSoilCode;
    layer.m_nType = CKsarDataStd::GetBoringType(from.nSoilCode);
    layer.m_nNValue = from.nNValue;
    layer.m_dDepth = from.dDepth;
    layer.m_dFrictionAngle = from.dPhi;
    BoringSoilValue(layer, EBoringSoilValue::GammaT) = from.dGammaT;
    BoringSoilValue(layer, EBoringSoilValue::Cohesion) = from.dCohesion;
    BoringSoilValue(layer, EBoringSoilValue::Ks) = from.dKs;
    column.m_dArrGammaSub[i] = from.dGammaSub;
  }
}

void FillQuickInputRecord(CKsarEasyBaseTempConst& record, const CSampleSite& sample)
{
  record.m_nTempType = sample.nSiteKind;
  record.m_nTypeRetWall = 0; // H-pile with lagging
  record.m_dELTop = kGroundLevel;
  record.m_dDepth = sample.dDepth;
  record.m_dLength = sample.dLength;
  record.m_dWidth = sample.dWidth;
  record.m_bWater = 1;
  record.m_dDepthWater = kWaterDepth;
  record.m_xyArrSppStep.RemoveAll();
  for (const CSampleLevel& level : sample.levels)
    record.m_xyArrSppStep.Add(CDPoint(level.dSpacing, static_cast<double>(level.nKind)));
  FillQuickInputColumn(*record.GetGeoColSec(), kLayers);
}

CKsarObj* GenerateQuickInputSite(CKsarInputStd& input, const CSampleSite& sample)
{
  CKsarDataStd* pRoot = input.GetDataStd();
  auto* pPage = input.GetDialogAs<CInputBaseComposition>(kSiteListPage);
  if (!pRoot || !pPage)
    return nullptr;
  input.SetCurrentDialog(pPage);
  input.SetCurrentInputMenuID(kSiteListPage);
  if (!pPage->Create(pPage->GetIDD(), nullptr))
    return nullptr;
  pPage->ShowWindow(SW_SHOW);
  // The page's first opening in a project made its site.
  if (pRoot->GetTempObjSize() != 1)
    return nullptr;
  CKsarObj& site = *pRoot->GetTempObj(0);
  site.SetName(sample.pszSite);
  if (!CDialogDriver(*pPage).Check(IDC_COMPOSITION_WIZARD, 1))
    return nullptr;
  FillQuickInputRecord(*site.GetEasyBaseTempConst(), sample);
  pPage->GenerateEasyInput();
  return &site;
}

} // namespace samples
