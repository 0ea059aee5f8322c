// The example section through the whole chain: the driver's bridge writes its deck, the sxr
// program analyses it, the results are read back, and the driver's readings agree with the tables
// the engine wrote. With KSAR_CALC_OUT set each deck is kept there with its listing and totals.
#include "Driver/KsarCalcStd.h"

#include "Fixture/CalcSection.h"

#include "RunProgram.h"
#include "TempDir.h"

#include "Numbers.h"

#include "Fem/KsarSectionFem.h"
#include "Model/TDM_Manager.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

using namespace ksar::test;

namespace
{

// The listing prints forces and moments with a few decimals only.
constexpr double kListingTol = 1e-3;

bool Near(double a, double b, double relative)
{
  return std::fabs(a - b) <= relative * std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
}

// The strut forces of the example section by stand, read through the driver after a run of sxr.
struct CAnalysedSection
{
  // prepare changes the example before its deck is written.
  explicit CAnalysedSection(LONG nUnit, const std::function<void(CCalcSection&)>& prepare = {})
  {
    if (prepare)
      prepare(fx);
    fx.Root().m_nUnitType = nUnit;
    fx.Root().SetStringUnitType();
    const std::string stem = nUnit ? "example_si" : "example_gravitational";
    const std::string deck = dir.File(stem + ".dat");
    if (!calc.m_pSectionFem->MakeInputData(deck.c_str(), 0))
    {
      for (INT_PTR i = 0; i < calc.m_pSectionFem->GetMessages().GetSize(); ++i)
        ADD_FAILURE() << calc.m_pSectionFem->GetMessages()[i].str();
      return;
    }
    const ProgramOutcome run = RunProgram({SXR_PROGRAM_PATH, deck}, std::chrono::seconds(60));
    if (!run.m_bExited || run.m_nExitCode != 0)
    {
      ADD_FAILURE() << "sxr: exit " << run.m_nExitCode << ", signal " << run.m_nSignal << "\n"
                    << run.m_strStderr;
      return;
    }
    CTDM_Manager& model = Model();
    const std::string out = dir.File(stem + ".out");
    EXPECT_EQ(model.ReadOutput(out.c_str()), TDMReadStatus::Read);
    for (INT_PTR i = 0; i < model.m_ReadReport.m_arrMessage.GetSize(); ++i)
      ADD_FAILURE() << model.m_ReadReport.m_arrMessage[i].str();
    Keep(stem);
    m_bAnalysed = true;
  }

  CTDM_Manager& Model() { return *fx.Site().GetSoilTDMManager(fx.SideIndex(), FALSE); }

  // Copies the deck, listing and totals into $KSAR_CALC_OUT for review.
  void Keep(const std::string& stem)
  {
    const char* target = std::getenv("KSAR_CALC_OUT");
    if (!target || !*target)
      return;
    std::filesystem::create_directories(target);
    for (const char* ext : {".dat", ".out", ".tot"})
      if (std::filesystem::exists(dir.File(stem + ext)))
        std::filesystem::copy_file(dir.File(stem + ext), std::filesystem::path(target) / (stem + ext),
                                   std::filesystem::copy_options::overwrite_existing);
  }

  CCalcSection fx;
  TempDir dir;
  CKsarCalcStd calc{&fx.Root(), &fx.Site(), nullptr, fx.SideIndex(), 0};
  bool m_bAnalysed = false;
};

// Stand index by the depth (m below the wall top) of its strut record in the model.
std::map<LONG, int> StrutColumns(CAnalysedSection& a)
{
  std::map<LONG, int> columns;
  CDPointArray digging;
  CStringArray keys;
  a.fx.Danmyun().GetDiggingDataAtRtWall(a.fx.Side().GetGUID(), digging, a.fx.Input().m_dEmbedLength, keys);
  const CTDM_Manager& model = a.Model();
  for (INT_PTR i = 0; i < digging.GetSize(); ++i)
  {
    if (digging[i].x < 0)
      continue;
    const double depth = digging[i].y * 0.001; // the example's wall top is at the ground
    for (INT_PTR k = 0; k < model.m_arrStrut.GetSize(); ++k)
      if (std::fabs(model.m_arrStrut[k]->m_dValue1 - depth) < 1e-6)
        columns[static_cast<LONG>(digging[i].x)] = static_cast<int>(k) + 2;
  }
  return columns;
}

// The number after the first label in the line, kept under the label when there is one.
void NumberAfter(const std::string& line, const char* label, std::map<std::string, double>& values)
{
  const std::size_t pos = line.find(label);
  if (pos == std::string::npos)
    return;
  const char* start = line.c_str() + pos + std::strlen(label);
  char* end = nullptr;
  const double value = _tcstod(start, &end);
  if (end != start)
    values[label] = value;
}

double ColumnMax(const CDMatrix& table, int column)
{
  double result = 0;
  for (int r = 0; r < table.m_nRows; ++r)
    result = std::fmax(result, std::fabs(table(r, column)));
  return result;
}

TEST(CalcEndToEnd, ForcesAndWallMaximaAgreeWithTheEnginesTables)
{
  for (LONG nUnit : {0, 1})
  {
    SCOPED_TRACE(nUnit ? "SI" : "gravitational");
    CAnalysedSection a(nUnit);
    ASSERT_TRUE(a.m_bAnalysed);
    const std::map<LONG, int> columns = StrutColumns(a);
    ASSERT_EQ(columns.size(), a.fx.Danmyun().GetDanmyunStandSize()) << "every strut stand has its record";
    const CTDM_Manager& model = a.Model();
    std::set<double> loaded; // distinct forces of the struts that carry load
    for (const auto& [stand, column] : columns)
    {
      SCOPED_TRACE(stand);
      ASSERT_LT(column, model.m_matStrutForce.m_nCols);
      const double force = a.calc.GetStrutAxialForce(stand);
      EXPECT_EQ(force, ColumnMax(model.m_matStrutForce, column));
      if (force > 0)
        loaded.insert(force);
    }
    // Struts installed at or below the final excavation carry nothing; the others tell a shifted
    // reading apart.
    EXPECT_GE(loaded.size(), 2u);
    // The largest moment of the nodal tables and the largest of the pile-force table (its largest
    // and smallest moment columns).
    const double moment = a.calc.GetSoilWallMax(6, 0, 0, 0);
    const double table = std::fmax(model.GetValuePileForceMax(0, 2), model.GetValuePileForceMax(0, 4));
    EXPECT_GT(moment, 0.0);
    EXPECT_TRUE(Near(moment, table, kListingTol)) << moment << " against " << table;
  }
}

TEST(CalcEndToEnd, SIForcesAreTenTimesTheGravitationalOnes)
{
  CAnalysedSection gravitational(0);
  CAnalysedSection si(1);
  ASSERT_TRUE(gravitational.m_bAnalysed && si.m_bAnalysed);
  for (LONG stand = 0; stand < static_cast<LONG>(gravitational.fx.Danmyun().GetDanmyunStandSize()); ++stand)
  {
    SCOPED_TRACE(stand);
    const double g = gravitational.calc.GetStrutAxialForce(stand);
    EXPECT_TRUE(Near(si.calc.GetStrutAxialForce(stand), 10 * g, kListingTol))
        << si.calc.GetStrutAxialForce(stand) << " against 10 × " << g;
  }
  EXPECT_TRUE(Near(si.calc.GetSoilWallMax(6, 0, 0, 0), 10 * gravitational.calc.GetSoilWallMax(6, 0, 0, 0),
                   kListingTol));
  EXPECT_TRUE(
      Near(si.calc.GetSoilWallMax(3, 0, 0, 0), gravitational.calc.GetSoilWallMax(3, 0, 0, 0), kListingTol))
      << "displacements in mm in both systems";
}

TEST(CalcEndToEnd, OneSidedPitTakesItsDesignedWidthIntoTheInfluenceDistance)
{
  // The example meets one wall; its designed bottom runs from the wall's face (150 mm from the wall
  // top, half the side's H-300 pile) to 12 150 mm: B = 12 m. Both layers at φ = 30°, final depth H = 7.5 m:
  // Hp = 0.5 × 12 × tan 60° = 10.392305 m, D = (7.5 + 10.392305) tan 30° = 4.330127 + 6 = 10.330127 m
  // (without the width D would be 7.5 tan 30° = 4.330127 m).
  CAnalysedSection a(0,
                     [](CCalcSection& fx)
                     {
                       std::vector<CSoilLayer> layers = ExampleSoilLayers();
                       for (CSoilLayer& layer : layers)
                         layer.dPhi = 30.0;
                       fx.SetLayers(layers);
                       fx.Danmyun().m_arrDesignedSurface.RemoveAll();
                       fx.Danmyun().m_arrDesignedSurface.Add(CDPoint(150.0, 2500.0));
                       fx.Danmyun().m_arrDesignedSurface.Add(CDPoint(12150.0, 2500.0));
                     });
  ASSERT_TRUE(a.m_bAnalysed);
  // The listing's settlement lines: "... D = (H + Hp) tan(45 - phi/2) = 10.330 m, ..." and
  // "excavation depth H 7.500 m, width B 12.000 m, mean friction angle phi 30.00 deg, Hp 10.392 m".
  std::map<std::string, double> values;
  const CStringArray& text = a.Model().m_arrSettleText;
  for (INT_PTR i = 0; i < text.GetSize(); ++i)
    for (const char* label : {"tan(45 - phi/2) =", "depth H", "width B", "angle phi", "Hp "})
      NumberAfter(text[i].GetString(), label, values);
  ASSERT_EQ(values.size(), 5u);
  const double h = values["depth H"], b = values["width B"], phi = values["angle phi"], hp = values["Hp "],
               d = values["tan(45 - phi/2) ="];
  EXPECT_NEAR(h, 7.5, 1e-3);
  EXPECT_NEAR(b, 12.0, 1e-3);
  EXPECT_NEAR(phi, 30.0, 1e-2);
  EXPECT_NEAR(hp, 10.392, 1e-3);
  EXPECT_NEAR(d, 10.330, 1e-3);
}

} // namespace
