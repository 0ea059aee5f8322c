// Tests of the boring column: one band per layer at its depths, hatched by soil group, with the soil
// name and N value beside it; bad layers and a null log.
#include "ConcSymbol.h"

#include "BoringData.h"
#include "CanvasQuery.h"
#include "Skedra/Skedra.h"
#include "SoilNameTable.h"
#include "SymbolHatchPatterns.h"

#include <gtest/gtest.h>

using ksar::test::EntitiesOfKind;
using ksar::test::TextsEqual;

namespace
{

void AddLayer(CBoringDataEx& log, LONG code, LONG n, double depth)
{
  auto* layer = new CBoringData;
  layer->m_nSoilCode = code;
  layer->m_nNValue = n;
  layer->m_dDepth = depth;
  log.m_arrBoring.Add(layer);
}

} // namespace

TEST(BoringSymbol, OneHatchedBandPerLayerAtItsDepths)
{
  CBoringDataEx log;
  log.m_strName = "BH-1";
  AddLayer(log, 0, 5, 2.5);   // sand
  AddLayer(log, 1, 10, 6.0);  // clay
  AddLayer(log, 4, 12, 6.0);  // does not reach below the previous layer: no band
  AddLayer(log, 9, 50, 10.0); // soft rock
  CSkedra canvas;
  // At scale 100 the column width of 5 paper mm becomes 500 units, hence the edges at -250 and 250
  // below.
  canvas.SetScaleDim(100.0);
  CConcSymbol().DrawBoringSymbol(&canvas, &log, 12.3, 0.0, 1.0, 1, 0.0, 1, log.m_strName, canvas.Always(5.0),
                                 1, 0, 0.0, 0, 0, 0);

  struct Band
  {
    double top, bottom;
    const char* pattern;
    LONG code;
    const char* n;
  };
  // One band each for the groups Sand, Clay and Rock. The layer without a band leaves no gap: the
  // third band starts at -6000, where the second ends.
  const Band bands[] = {
      {0.0, -2500.0, kHatchEarth, 0, "N=5"},
      {-2500.0, -6000.0, "ANSI31", 1, "N=10"},
      {-6000.0, -10000.0, kHatchConcrete, 9, "N=50"},
  };
  const auto hatches = EntitiesOfKind(canvas, ESkedraKind::Hatch);
  // ASSERT rather than EXPECT, since the loop below indexes three hatches and must not run with
  // fewer.
  ASSERT_EQ(hatches.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i)
  {
    SCOPED_TRACE(i);
    const CSkHatch* h = hatches[i]->As<CSkHatch>();
    EXPECT_EQ(h->strPattern, CString(bands[i].pattern));
    ASSERT_EQ(h->loops.size(), 1u);
    // The extremes start inverted, so the first point replaces them all and the order of the
    // loop's vertices does not matter.
    double minY = 1e300, maxY = -1e300, minX = 1e300, maxX = -1e300;
    for (const CDPoint& p : h->loops[0])
    {
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
    }
    EXPECT_DOUBLE_EQ(maxY, bands[i].top);
    EXPECT_DOUBLE_EQ(minY, bands[i].bottom);
    EXPECT_DOUBLE_EQ(minX, -250.0);
    EXPECT_DOUBLE_EQ(maxX, 250.0);
    EXPECT_EQ(TextsEqual(canvas, GetSoilNameOfCode(bands[i].code)).size(), 1u);
    EXPECT_EQ(TextsEqual(canvas, bands[i].n).size(), 1u);
  }
  EXPECT_EQ(TextsEqual(canvas, "BH-1").size(), 1u);
  // The layer that gets no band must not leave its N value behind either.
  EXPECT_TRUE(TextsEqual(canvas, "N=12").empty());
}

TEST(BoringSymbol, NothingWithoutALogOrAWidth)
{
  CBoringDataEx log;
  AddLayer(log, 0, 5, 2.5);
  CSkedra canvas;
  CConcSymbol().DrawBoringSymbol(&canvas, nullptr, 0.0);
  // The log is valid here, so the width of 0.0 at the end is what stops the drawing.
  CConcSymbol().DrawBoringSymbol(&canvas, &log, 0.0, 0.0, 1.0, 1, 0.0, 1, "", 0.0);
  CConcSymbol().DrawBoringSymbol(nullptr, &log, 0.0, 0.0, 1.0, 1, 0.0, 1, "", 5.0);
  EXPECT_EQ(canvas.GetObjCount(), 0);
}
