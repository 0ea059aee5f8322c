// The shared quantity tables: the member material table's lines, total and return value, and the
// wale-bracket table of an angle and of a bent bar.
#include "DrawingSetHarness.h"
#include "SheetTexts.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Fabrication/VolumnBM.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/SkedraDetailType.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarSppStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace ksar::test;

namespace
{
// Fills n records with lengths 0.5, 1.5, 2.5 and so on. Counts and weights are all positive, since
// a value of zero or less would leave its cell empty.
void FillRecords(CVolumnBMArray& rows, int n)
{
  MakeFreshRows(rows, n);
  for (int i = 0; i < n; ++i)
  {
    rows.GetAt(i)->SetItem("강판", "300x245x6", 2, 0.5 + i);
    rows.GetAt(i)->SetWeights(10.0, 2);
  }
}

// The smallest y drawn: the table's lower edge (no shade, no title).
double BottomOf(const CSkedra& canvas)
{
  return canvas.GetExtRect().top;
}
} // namespace

TEST(QuantityTables, MaterialTableLinesTotalAndReturn)
{
  CDrawingSetHarness h;
  h.set.m_nTableScale = 10;
  const double s = 10.0;
  struct Case
  {
    int records, first, lines;
    // The index after the last record drawn, which serves as the first record of a following call:
    // 12 records in 10 lines return 10, and a call from 10 returns 12 and adds the total.
    LONG returned;
    int dataRows; // rows below the header
    bool total;
  };
  // clang-format off
  const Case cases[] = {
    {3,  0, 5,  3, 4,  true},  // records and the total, cut to five rows
    {12, 0, 10, 10, 10, false}, // the table is full: no total
    {9,  0, 9,  9, 10, true},  // the last record fills the last line: a row for the total
    {12, 10, 10, 12, 3, true}, // the rest of the list and its total
  };
  // clang-format on
  for (const Case& c : cases)
  {
    SCOPED_TRACE(testing::Message() << c.records << " from " << c.first << " in " << c.lines);
    CVolumnBMArray rows;
    FillRecords(rows, c.records);
    CSkedra target;
    EXPECT_EQ(h.set.DrawBMTable(&target, c.first, c.lines, CDPoint(0, 0), rows, 0, "", nullptr, 0),
              c.returned);
    // The header is 18 high and each row 9, times the scale: four rows end at -(18 + 36) x 10 =
    // -540, ten rows at -(18 + 90) x 10 = -1080.
    EXPECT_NEAR(BottomOf(target), -(18.0 + 9.0 * c.dataRows) * s, 1e-6);
    EXPECT_EQ(HasText(target, "총   계"), c.total);
    EXPECT_TRUE(HasText(target, "(개소당)"));
  }
  CVolumnBMArray none;
  // An empty list leaves the canvas empty although a title is given: neither title nor header is
  // drawn.
  CSkedra empty;
  EXPECT_EQ(h.set.DrawBMTable(&empty, 0, 5, CDPoint(0, 0), none, 1, "T", nullptr, 0), 0);
  EXPECT_EQ(empty.GetObjCount(), 0);
}

TEST(QuantityTables, MaterialTablePrintsOnlyPositiveValues)
{
  CDrawingSetHarness h;
  CVolumnBMArray rows;
  MakeFreshRows(rows, 3);
  rows.GetAt(0)->SetItem("절단", "T=10", 0, 0.0);
  rows.GetAt(0)->m_strNote = "L=1.2";
  rows.GetAt(1)->SetItem("용접", "6V", 1, 1.25);
  rows.GetAt(1)->SetWeights(-5.0, 1);
  // The two values test different things: a NaN fails every greater-than-zero comparison, but
  // infinity passes it and has to be kept out separately.
  rows.GetAt(2)->SetItem("강판", "PL", 1, std::numeric_limits<double>::quiet_NaN());
  rows.GetAt(2)->m_dUnitWeight = std::numeric_limits<double>::infinity();
  CSkedra target;
  h.set.DrawBMTable(&target, 0, 5, CDPoint(0, 0), rows, 1, "재료표", nullptr, 0);
  EXPECT_TRUE(HasText(target, "L=1.2")); // no length: the length text
  EXPECT_TRUE(HasText(target, "1.250"));
  EXPECT_FALSE(HasText(target, "-5.000")); // negative weights stay empty
  // This relies on HasText matching whole texts; the "1.250" found above also contains a 0.
  EXPECT_FALSE(HasText(target, "0"));      // a count of 0 stays empty
  // Searches inside every text, because "nan" or "inf" could be printed as part of a longer one.
  for (const CString& t : TextsOf(target))
  {
    EXPECT_EQ(t.Find("nan"), -1) << t;
    EXPECT_EQ(t.Find("inf"), -1) << t;
  }
  EXPECT_TRUE(HasText(target, "재료표"));
}

TEST(QuantityTables, WaleBracketRowsByMaterial)
{
  CDrawingSetHarness h;
  h.project.Root().m_nUnitType = 0;
  CKsarDBDefault& catalogue = *h.project.Catalogue().m_pDBDefault;
  ASSERT_GE(catalogue.GetBogeoliSize(), 1);
  CKsarDBBogeoli& bracket = *catalogue.GetBogeoli(0);
  CSkedraDetailType* pDetail = h.project.Site(0)->AddDetail(0);
  ASSERT_NE(pDetail, nullptr);
  // The detail points to catalogue bracket 0, so the changes made to that bracket below reach the
  // table through this index.
  pDetail->m_nIndex = 0;

  // Material 1 is the angle, weighed by its section: 0.3 m x 10 kgf/m = 3.000, and 3.300 with a
  // tenth added.
  bracket.m_nMaterial = 1;
  bracket.m_dMemberLength = 0.3;
  bracket.m_pBeam->m_dWeight = 10.0;
  bracket.m_pBeam->m_strName = "L-75x75x6";
  {
    CSkedra target;
    EXPECT_EQ(h.set.DrawBogeoliTable(&target, 0, 0, 0, CDPoint(0, 0), 1, "", nullptr, 0), 6);
    EXPECT_EQ(CountText(target, "3.000"), 2);
    EXPECT_TRUE(HasText(target, "3.300"));
    EXPECT_TRUE(HasText(target, "0.540")); // welding
    EXPECT_TRUE(HasText(target, "0.510")); // cutting
    EXPECT_EQ(CountText(target, "φ25, T=15"), 2);
  }
  h.project.Root().m_nUnitType = 1;
  {
    CSkedra target;
    h.set.DrawBogeoliTable(&target, 0, 0, 0, CDPoint(0, 0), 1, "", nullptr, 0);
    // The second unit system multiplies the weight by ten: 3.000 becomes 30.000.
    EXPECT_EQ(CountText(target, "30.000"), 2);
  }
  h.project.Root().m_nUnitType = 0;
  // Material 0 is the bent bar, which gives three rows instead of six. Its weight follows from the
  // bar diameter; the section weight of 10.0 is still set on the bracket but must no longer count.
  bracket.m_nMaterial = 0;
  bracket.m_dRebarDia = 19.0;
  {
    CSkedra target;
    EXPECT_EQ(h.set.DrawBogeoliTable(&target, 0, 0, 0, CDPoint(0, 0), 1, "", nullptr, 0), 3);
    EXPECT_TRUE(HasText(target, "φ19"));
    CString w;
    // The expected text is computed from the project's own bar weight and the 0.3 m length still
    // set on the bracket, so the test does not fix a figure for the bar.
    w.Format("%.3f", h.project.Root().GetUnitWeightRebar(19.0) * 0.3);
    EXPECT_EQ(CountText(target, w.GetString()), 2);
    EXPECT_TRUE(HasText(target, "0.500"));
  }
  CSkedra none;
  // An index with no detail behind it and a site of -1 both return 0, and the shared canvas shows
  // that neither call draws anything.
  EXPECT_EQ(h.set.DrawBogeoliTable(&none, 0, 5, 0, CDPoint(0, 0), 1, "", nullptr, 0), 0);
  EXPECT_EQ(h.set.DrawBogeoliTable(&none, -1, 0, 0, CDPoint(0, 0), 1, "", nullptr, 0), 0);
  EXPECT_EQ(none.GetObjCount(), 0);
}

TEST(QuantityTables, InstrumentLegendStandsOnItsGivenCorner)
{
  CDrawingSetHarness h;
  const double s = h.set.m_nTableScale;
  CSkedra target;
  // A level without instruments: the header alone, four columns, raised by the requested rows.
  EXPECT_EQ(h.set.DrawTelemeterTable(&target, 0, "none", 0, 3, CDPoint(100.0, 200.0), 0, "", nullptr, 0), 1);
  EXPECT_TRUE(HasText(target, "비   고"));
  EXPECT_FALSE(HasText(target, "설   명"));
  const CDRect ext = target.GetExtRect();
  // In this rectangle bottom is the larger y. The table's upper edge lies four rows of 6 above the
  // given corner, the three requested rows and one more, and its header reaches 12 down from
  // there.
  EXPECT_NEAR(ext.bottom, 200.0 + 4 * 6.0 * s, 1e-6);
  EXPECT_NEAR(ext.top, 200.0 + 4 * 6.0 * s - 12.0 * s, 1e-6);
  EXPECT_NEAR(ext.right - ext.left, 110.0 * s, 1e-6);
  CSkedra none;
  // A missing site returns 0, while a level without instruments returns 1 for its header.
  EXPECT_EQ(h.set.DrawTelemeterTable(&none, 7, "none", 0, 3, CDPoint(0, 0), 0, "", nullptr, 0), 0);
}

TEST(QuantityTables, InstrumentsOfALevelGiveOneRowPerTypeAndADescriptionColumnWithTypeNames)
{
  CDrawingSetHarness h;
  const double s = h.set.m_nTableScale;
  CKsarObj& site = *h.project.Site(0);
  for (int i = 0; i < 2; ++i)
  {
    CKsarSppStep* pStep = site.AddDataSppStep("");
    pStep->SetStep(i);
    // The levels lie at 10.0 and 5.0, so for the upper one the instruments at 8, 9 and 7 count and
    // the one at 2 does not.
    pStep->SetElevation(10.0 - 5.0 * i);
  }
  const CString strUpper = site.GetDataSppStep(0)->GetKey();
  // The two types start with empty names, which keeps the description column away until the names
  // are set further down.
  site.m_arrInstrumentName.Add("");
  site.m_arrInstrumentName.Add("");
  for (const auto& [nType, z] : {std::pair{0, 8.0}, std::pair{0, 9.0}, std::pair{1, 7.0}, std::pair{1, 2.0}})
  {
    CKsarInstrumentation* pItem = site.AddInstrumentation();
    pItem->SetType(nType);
    pItem->SetPosition(CVector(0.0, 0.0, z));
  }
  // Declared outside the block because its width is compared with that of the named table at the
  // end.
  CSkedra target;
  {
    // Three rows: the header and one for each of the two types, however many instruments a type
    // has.
    EXPECT_EQ(h.set.DrawTelemeterTable(&target, 0, strUpper, 0, 5, CDPoint(0, 0), 0, "", nullptr, 0), 3);
    EXPECT_EQ(CountText(target, "2 EA"), 1) << "both type-0 instruments are above the lower level";
    EXPECT_EQ(CountText(target, "1 EA"), 1) << "the type-1 instrument below the lower level is not counted";
    EXPECT_FALSE(HasText(target, "설   명"));
  }
  site.m_arrInstrumentName.SetAt(0, "경사계");
  site.m_arrInstrumentName.SetAt(1, "지하수위계");
  CSkedra named;
  // The names add a column, not rows, so the result is still 3.
  EXPECT_EQ(h.set.DrawTelemeterTable(&named, 0, strUpper, 0, 5, CDPoint(0, 0), 0, "", nullptr, 0), 3);
  EXPECT_TRUE(HasText(named, "설   명"));
  EXPECT_EQ(CountText(named, "경사계"), 2) << "the name and the description";
  const auto Width = [](const CSkedra& c) { return c.GetExtRect().right - c.GetExtRect().left; };
  // Both tables share their other columns, so the difference of the widths leaves the description
  // column alone: 50 times the scale.
  EXPECT_NEAR(Width(named) - Width(target), 50.0 * s, 1e-6) << "the description column";
}
