// The design conditions' general items and allowable-stress tables, per design code and unit
// system, cross-checked with the calculation's allowable stresses.
#include "Conditions/OutDesignCondWriter.h"

#include "Fixture/ReportRun.h"

#include "Allow/AllowStress.h"
#include "Text/CommaText.h"
#include "Control/XLControl.h"
#include "Markup/XLFormatText.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Workbook/SheetData.h"
#include "Workbook/SheetWorkbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace ksar::test;

namespace
{
std::string Whole(double v)
{
  CString s;
  s.Format("%d", static_cast<int>(std::lround(v)));
  return s.str();
}

std::string OneDecimal(double v)
{
  CString s;
  s.Format("#%.1f", v);
  return s.str();
}

struct CConditionsSheet
{
  explicit CConditionsSheet(LONG nCode, LONG nUnit, LONG nWallKind = 0)
  {
    CKsarDataStd& root = run.Section().Root();
    root.m_nDesignStandard = nCode;
    root.m_nUnitType = nUnit;
    root.SetStringUnitType();
    CKsarRetainingWall& wall = *run.Section().Example().pWall;
    if (CKsarDBRetainingWall* pTop = wall.GetDBDataBit(wall.GetBitKeyOfTopElev()))
      pTop->m_nWallKind = nWallKind;
    xl.NewXL();
    CXLFormatText text(&xl, 0, 0);
    COutDesignCondWriter(&run.m_std, run.m_pCalc.get())
        .SetExcelAllowStress(&text, 0, run.Section().SideIndex(), 1, 2, 2);
  }
  std::vector<std::string> Texts() const
  {
    std::vector<std::string> out;
    for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
      out.push_back(cell.kind == ESheetCellKind::Number ? OneDecimal(cell.dValue) : cell.strText.str());
    return out;
  }
  bool Has(const std::string& text) const
  {
    for (const std::string& t : Texts())
      if (t == text)
        return true;
    return false;
  }
  bool HasValue(double v) const
  {
    for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
      if ((cell.kind == ESheetCellKind::Number && std::fabs(cell.dValue - v) < 1e-9) ||
          (cell.kind != ESheetCellKind::Number && cell.strText.str().find(Whole(v)) != std::string::npos))
        return true;
    return false;
  }
  int CountValue(double v) const
  {
    int n = 0;
    for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
      n += cell.kind == ESheetCellKind::Number && std::fabs(cell.dValue - v) < 1e-9;
    return n;
  }
  bool Contains(const std::string& part) const
  {
    for (const std::string& t : Texts())
      if (t.find(part) != std::string::npos)
        return true;
    return false;
  }
  CReportRun run{std::make_shared<CCalcSection>()};
  CXLControl xl;
};
} // namespace

TEST(DesignConditions, RailwayDirectSupportShowsTheRoundedValues)
{
  struct Case
  {
    const char* name;
    LONG nUnit;
    double T, S, B;
  };
  const Case cases[] = {{"kgf/cm²", 0, 1850, 1050, 2600}, {"SI", 1, 185, 105, 260}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CConditionsSheet s(3, c.nUnit);
    EXPECT_TRUE(s.HasValue(c.T));
    EXPECT_TRUE(s.Contains(Whole(c.S)));
    EXPECT_TRUE(s.Contains(Whole(c.B)));
    EXPECT_FALSE(s.Contains(c.nUnit ? "= 182" : "= 1820"));
    EXPECT_FALSE(s.HasValue(c.nUnit ? 182 : 1820));
    EXPECT_TRUE(s.Has("1.30~1.25"));
    EXPECT_TRUE(s.Has("검산하지 않아도 좋다"));
  }
}

TEST(DesignConditions, RoadAndRailwayGeneralShareTheGradeTable)
{
  CConditionsSheet road(0, 0), rail(2, 0);
  EXPECT_TRUE(road.Has("(1) 강재의 허용응력-도로교 설계기준"));
  EXPECT_TRUE(rail.Has("(1) 강재의 허용응력-철도교 설계기준(일반)"));
  for (double bearing : {3150.0, 4275.0, 4725.0, 5850.0})
  {
    EXPECT_TRUE(road.HasValue(bearing)) << bearing << ": the bearing row is 1.5 times the tension row";
    EXPECT_TRUE(rail.HasValue(bearing)) << bearing;
  }
  // 2250 is also the SM570 shear value; the road code's second bolt value adds one more.
  EXPECT_EQ(road.CountValue(2250), 2);
  EXPECT_EQ(rail.CountValue(2250), 1);
  // Above 93 both take the curve their checks compute, 18,000,000 / (6,700 + (ℓ/r)²).
  for (const CConditionsSheet* sheet : {&road, &rail})
    EXPECT_TRUE(sheet->Has("93 ＜ ℓ/r \n 18000000/(6700 ＋\n (ℓ/r)²)"));
  EXPECT_TRUE(CConditionsSheet(2, 1).Has("93 ＜ ℓ/r \n 1800000/(6700 ＋\n (ℓ/r)²)"));
  // Apart from the heading and the bolt value the two sheets read the same.
  std::vector<std::string> a = road.Texts(), b = rail.Texts();
  ASSERT_EQ(a.size(), b.size());
  int nDiffer = 0;
  for (std::size_t i = 0; i < a.size(); ++i)
    nDiffer += a[i] != b[i];
  EXPECT_EQ(nDiffer, 2);
}

// The chapter's rows keep one height, so a cell of n lines must span n rows or its lines print over
// the next row's: in the grade table (road and railway) "93 ＜ ℓ/r \n …/(6700 ＋\n (ℓ/r)²)" spans
// three rows, "0 ＜ ℓ/r ≤ 20 \n 1400" two, and "휨\n압\n축\n응\n력" its band's six.
TEST(DesignConditions, GradeTableCellsHaveARowForEachLine)
{
  for (LONG nCode : {0L, 2L})
  {
    SCOPED_TRACE(nCode);
    CConditionsSheet sheet(nCode, 0);
    const CSheetData& data = *sheet.xl.GetWorkbook()->GetActiveSheet();
    int nChecked = 0;
    for (const auto& [pos, cell] : data.GetCells())
    {
      if (cell.kind == ESheetCellKind::Number ||
          (cell.strText.Find("ℓ/") < 0 && cell.strText.Find("응\n력") < 0))
        continue;
      const std::string strText = cell.strText.str();
      const LONG nLines = 1 + static_cast<LONG>(std::count(strText.begin(), strText.end(), '\n'));
      const CSheetRange* pMerge = data.FindMerge(pos.first, pos.second);
      const LONG nRows = pMerge ? pMerge->nRow2 - pMerge->nRow1 + 1 : 1;
      EXPECT_GE(nRows, nLines) << cell.strText.str();
      ++nChecked;
    }
    EXPECT_EQ(nChecked, 21) << "twelve compression and eight bending cells and the bending label";
  }
}

TEST(DesignConditions, TablesAreNumberedByTheWallType)
{
  struct Case
  {
    const char* name;
    LONG nWallKind;
    std::vector<std::string> headings;
    bool bTimber;
  };
  const Case cases[] = {
      {"sheet pile",
       6,
       {"(2) 강널말뚝의 허용응력", "(3) 콘크리트의 허용응력(kgf/cm²)", "(4) 철근의 허용응력",
        "(5) 볼트의 허용응력"},
       false},
      {"timber lagging",
       0,
       {"(2) 콘크리트의 허용응력(kgf/cm²)", "(3) 철근의 허용응력", "(4) 볼트의 허용응력",
        "(5) 목재의 허용응력"},
       true},
      {"CIP", 3, {"(2) 콘크리트의 허용응력(kgf/cm²)", "(3) 철근의 허용응력", "(4) 볼트의 허용응력"}, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CConditionsSheet s(2, 0, c.nWallKind);
    for (const std::string& h : c.headings)
      EXPECT_TRUE(s.Has(h)) << h;
    EXPECT_EQ(s.Has("참나무"), c.bTimber);
  }
}

TEST(DesignConditions, FormulaCoefficientsFollowTheUnitSystemAsTheCalculationDoes)
{
  for (LONG nUnit : {0L, 1L})
  {
    SCOPED_TRACE(nUnit ? "SI" : "kgf/cm²");
    CConditionsSheet s(0, nUnit);
    const COutDesignCondWriter writer(&s.run.m_std, nullptr);
    EXPECT_EQ(writer.Coefficient(1.3), nUnit ? "1.3" : "13");
    EXPECT_EQ(writer.Coefficient(0.98), nUnit ? "0.98" : "9.8");
    EXPECT_EQ(writer.Coefficient(1800000), nUnit ? "1800000" : "18000000");
    // The calculation's slope of the SS400 compression line per unit of ℓ/r, in the same unit.
    CAllowStress at30(0, 1, 30, CAllowStress::kAxialCompression, nUnit, 0);
    CAllowStress at40(0, 1, 40, CAllowStress::kAxialCompression, nUnit, 0);
    at30.SetCalcStress();
    at40.SetCalcStress();
    const double slope = (at30.m_dAllowStress - at40.m_dAllowStress) / 10.0;
    EXPECT_EQ(GetStringPlainNumber(slope), writer.Coefficient(1.3));
    EXPECT_TRUE(s.Contains("-" + writer.Coefficient(1.3).str() + "(ℓ/r-20)"));
  }
}

// The excavation depth is the one the analysis digs to (its final excavation, 7500 mm), not the
// 10 m wall's height, with two decimals as the chapter's other values.
TEST(DesignConditions, ExcavationDepthIsTheAnalysisFinalExcavation)
{
  CReportRun run{std::make_shared<CCalcSection>()};
  run.Section().Input().m_dDepthFinal = 7500;
  CXLControl xl;
  xl.NewXL();
  CXLFormatText text(&xl, 0, 0);
  COutDesignCondWriter(&run.m_std, run.m_pCalc.get())
      .SetExcelGeneral(&text, 0, run.Section().SideIndex(), 1, 1, 2);
  bool bDepth = false;
  for (const auto& [pos, cell] : xl.GetWorkbook()->GetActiveSheet()->GetCells())
    bDepth = bDepth || cell.strText == " H = 7.50 m";
  EXPECT_TRUE(bDepth);
}
