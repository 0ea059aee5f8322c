// Tests of the soil cell against a cut line (area above it, length inside, point test), its
// rectangle for any number of points and the earthwork rounding, also under another numeric locale.
#include "Earthwork/EarthworkRound.h"
#include "Earthwork/KsarSoilCell.h"
#include "Fixture/PointRows.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace
{
using ksar::test::PlanPoints;

// Checks CKsarSoilCell and EarthworkRound with tables of cases whose expected values are written
// as the arithmetic behind them. The geometry cases use one square cell of side 1000 and test the
// area above a line, the line length inside and whether a point is in the cell. The rounding cases
// run twice through the same lambda, the second time under a German numeric locale where one is
// installed, so that a result depending on the decimal sign would show.
constexpr double kTol = 1e-6;

CKsarSoilCell Cell1000()
{
  CKsarSoilCell cell;
  // The rectangle arguments are left, top, right, bottom with y pointing up, so top is 1000 and
  // bottom is 0.
  cell.ConvertRect(CDRect(0, 1000, 1000, 0));
  return cell;
}
} // namespace

TEST(SoilCell, AreaAboveAndLengthInsideACutLine)
{
  struct Case
  {
    const char* name;
    CDPointArray line;
    double dAreaMm2;
    double dLength;
  };
  // The line from (0, 1500) to (1000, 500) meets the top at x = 500, leaving a triangle with legs
  // of 500 above it. The bent line enters at y = 450 and dips to 200, so each half has 0.5 * (450
  // + 200) * 500 = 162500 below it and 675000 remains above. A line that ends inside the cell does
  // not divide it, and both its area and its length are 0.
  const Case cases[] = {
      {"level line through the middle", PlanPoints({{-100, 500}, {1100, 500}}), 1000.0 * 500.0, 1000.0},
      {"diagonal corner to corner", PlanPoints({{-100, -100}, {1100, 1100}}), 1000.0 * 1000.0 / 2.0,
       std::sqrt(2.0) * 1000.0},
      {"line below the cell: the whole cell", PlanPoints({{-100, -100}, {1100, -100}}), 1e6, 0.0},
      {"line above the cell", PlanPoints({{-100, 1100}, {1100, 1100}}), 0.0, 0.0},
      {"line crossing only the left edge", PlanPoints({{-100, 500}, {500, 500}}), 0.0, 0.0},
      {"line leaving through the top", PlanPoints({{0, 1500}, {1000, 500}}), 500.0 * 500.0 / 2.0,
       std::sqrt(2.0) * 500.0},
      {"bent line with a point inside", PlanPoints({{-100, 500}, {500, 200}, {1100, 500}}),
       1000.0 * 1000.0 - 2.0 * (0.5 * (450.0 + 200.0) * 500.0), 2.0 * std::hypot(500.0, 250.0)},
  };
  const CKsarSoilCell cell = Cell1000();
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(cell.GetArea(c.line, FALSE), c.dAreaMm2, kTol);
    // TRUE returns the same area in square metres, so value and tolerance are both scaled by 1e-6;
    // with an unscaled tolerance the check would be a million times looser.
    EXPECT_NEAR(cell.GetArea(c.line, TRUE), c.dAreaMm2 * 1e-6, kTol * 1e-6);
    EXPECT_NEAR(cell.GetLineLength(c.line), c.dLength, 1e-3);
  }
}

TEST(SoilCell, RectangleOfAnyPointCountAndPointTest)
{
  struct Case
  {
    const char* name;
    CDPointArray pts;
    CDRect expected;
  };
  // The result is the bounding box of the points whatever their number or order: the fourth point
  // (9, 7) sets right and top, and a point at x = -1 moves left below zero. With no points the
  // default rectangle is expected.
  const Case cases[] = {
      {"three points", PlanPoints({{0, 0}, {4, 0}, {2, 3}}), CDRect(0, 3, 4, 0)},
      {"five points", PlanPoints({{0, 0}, {4, 0}, {4, 2}, {2, 5}, {-1, 2}}), CDRect(-1, 5, 4, 0)},
      {"four points, the last one farthest", PlanPoints({{0, 0}, {4, 0}, {4, 2}, {9, 7}}), CDRect(0, 7, 9, 0)},
      {"no points", PlanPoints({}), CDRect()},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarSoilCell cell;
    // The points go in one by one, as the cell has to cope with a count other than four.
    for (INT_PTR i = 0; i < c.pts.GetSize(); ++i)
      cell.InsertPoint(c.pts[i]);
    const CDRect r = cell.ImportCDRect();
    EXPECT_EQ(r.left, c.expected.left);
    EXPECT_EQ(r.top, c.expected.top);
    EXPECT_EQ(r.right, c.expected.right);
    EXPECT_EQ(r.bottom, c.expected.bottom);
  }
  const CKsarSoilCell cell = Cell1000();
  EXPECT_EQ(cell.PtInCell(CDPoint(500, 500)), 1);
  EXPECT_EQ(cell.PtInCell(CDPoint(0, 500)), 1); // on an edge: both lines still meet four edges
  EXPECT_EQ(cell.PtInCell(CDPoint(1500, 500)), 0);
  EXPECT_EQ(cell.PtInCell(CDPoint(500, -1)), 0);
}

TEST(EarthworkRounding, CutThenRoundOnNumbersAlone)
{
  struct Case
  {
    const char* name;
    double dValue;
    LONG nDecimals;
    double expected;
  };
  // In binary 2.675 is stored slightly below its written value, so rounding it directly would give
  // 2.67 where 2.68 is expected. At 0 decimals 2.5 gives 2.0, not 3.0. Negative values mirror
  // positive ones, so -2.675 gives -2.68.
  const Case cases[] = {
      {"2.675 at 2 is 2.68", 2.675, 2, 2.68},
      {"1.0049999 cut to 1.0049 gives 1.0", 1.0049999, 2, 1.0},
      {"2.5 at 0 is floored first: 2.0", 2.5, 0, 2.0},
      {"negative rounds like positive", -2.675, 2, -2.68},
      {"negative cut towards zero", -1.0049999, 2, -1.0},
      {"six decimals of a coordinate", 123.4567891, 6, 123.456789},
      {"zero stays positive zero", -0.000001, 2, 0.0},
  };
  // Both entry points must return exactly the same double, so neither can drift from the other.
  // The checks inside are non-fatal, so the locale is restored below even when a case fails.
  auto check = [&]() {
    for (const Case& c : cases)
    {
      SCOPED_TRACE(c.name);
      EXPECT_EQ(EarthworkRound(c.dValue, c.nDecimals), c.expected);
      EXPECT_EQ(CKsarSoilCell::MyRound(c.dValue, c.nDecimals), c.expected);
    }
  };
  check();
  const char* pOld = std::setlocale(LC_NUMERIC, nullptr);
  // The returned pointer may refer to storage that a later setlocale overwrites, so the name is
  // copied before the locale is changed.
  const std::string strOld = pOld ? pOld : "C";
  bool bGerman = false;
  // The same locale has different names on different systems. setlocale returns null for an
  // unknown name and changes nothing, so the names are tried until one works.
  for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE"})
    if (std::setlocale(LC_NUMERIC, name))
    {
      bGerman = true;
      break;
    }
  SCOPED_TRACE(bGerman ? "under a German numeric locale" : "German locale not installed: C locale again");
  check();
  // The locale belongs to the whole process, so it is put back for the tests that run after this
  // one.
  std::setlocale(LC_NUMERIC, strOld.c_str());
}
