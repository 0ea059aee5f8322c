// The shared guards of the figures and the section look-ups into local records.
#include "Entry/DetailSection.h"
#include "Entry/DrawGuards.h"
#include "Entry/KsarDBDrawStd.h"
#include "Shapes/KsarDrawMaterial.h"

#include "DrawingPurity.h"
#include "ShapeFixture.h"

#include "Catalogue/KsarDBDefault.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace KsarDraw;
using namespace ksar::test;

TEST(DrawGuards, CountsFromModelValues)
{
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Case
  {
    const char* name;
    double value;
    int cap;
    int count;
    bool clamped;
  };
  // The first quotient is about 2.99999999999994, which a plain cut would turn into 2, losing a
  // whole piece; the tolerance gives 3, while 2.7 still gives 2. NaN, infinity and negative values
  // give 0 and do not count as clamped. A value of exactly 10 under a cap of 10 is not a clamp
  // either; 12 is.
  const Case cases[] = {
      {"a quotient a rounding step below 3", 5399.9999999 / 1800.0, kDefaultCountCap, 3, false},
      {"5.4 m over 1800 mm", 5.4 * 1000.0 / 1800.0, kDefaultCountCap, 3, false},
      {"fraction cut", 2.7, kDefaultCountCap, 2, false},
      {"NaN", nan, kDefaultCountCap, 0, false},
      {"infinity", inf, kDefaultCountCap, 0, false},
      {"negative", -1.0, kDefaultCountCap, 0, false},
      {"huge value", 1e30, kDefaultCountCap, kDefaultCountCap, true},
      {"own cap", 12.0, 10, 10, true},
      {"at the cap", 10.0, 10, 10, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The clamp counter is a running total, so each case looks at the difference and does not
    // depend on what ran before it.
    const int before = GetCountClampCount();
    EXPECT_EQ(CountOf(c.value, c.cap), c.count);
    EXPECT_EQ(GetCountClampCount() - before, c.clamped ? 1 : 0);
  }
}

TEST(DrawGuards, DivisorsFloorsCeilingsAndEquality)
{
  struct Case
  {
    const char* name;
    double x;
    bool usable;
  };
  // The limit belongs to the usable side and applies to the magnitude: 1e-9 and -1e-9 pass, 0.9e-9
  // does not.
  for (const Case& c : {Case{"1e-9", 1e-9, true}, Case{"0.9e-9", 0.9e-9, false}, Case{"-1e-9", -1e-9, true},
                        Case{"zero", 0.0, false}, Case{"NaN", std::nan(""), false},
                        Case{"infinity", std::numeric_limits<double>::infinity(), false}})
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsUsableDivisor(c.x), c.usable);
  }
  EXPECT_EQ(FloorTol(5399.9999999 / 1800.0), 3.0);
  EXPECT_EQ(FloorTol(2.5), 2.0);
  // A plain floor would give -3 here, and a plain ceiling would give 4 on the next line. The
  // tolerance pulls values a rounding step away from an integer onto that integer, in both
  // directions.
  EXPECT_EQ(FloorTol(-2.0000000000001), -2.0);
  EXPECT_EQ(CeilTol(3.0000000000004), 3.0);
  EXPECT_EQ(CeilTol(3.01), 4.0);
  EXPECT_TRUE(NearlyEqual(5.4 * 1000.0 / 1800.0, 3.0));
  // The tolerance grows with the values: 100 in 1e12 is a relative difference of 1e-10 and passes,
  // while 1e-5 at 1.0 does not. Around zero it stays below 1e-8.
  EXPECT_TRUE(NearlyEqual(1e12, 1e12 + 100.0));
  EXPECT_FALSE(NearlyEqual(1.0, 1.00001));
  EXPECT_FALSE(NearlyEqual(0.0, 1e-8));
}

TEST(DetailSection, LocalRecordsFromTheSectionDatabase)
{
  CTinyProject project;
  CKsarDBDefault* pCatalogue = project.Catalogue().m_pDBDefault.get();
  // Taken before the look-ups and compared at the end: they must fill the returned records and
  // leave the catalogue's scratch record alone.
  const CString scratchName = pCatalogue->m_pCalcBeam->m_strName;

  const CDBMatBeam byName = DetailSectionByName(pCatalogue, 0, "H-300x300x10x15");
  EXPECT_EQ(byName.m_nType, 0);
  EXPECT_EQ(byName.m_dH, 300.0);
  EXPECT_EQ(byName.m_dT2, 15.0);
  // The id comes from the look-up by name, so the test does not rely on how the database numbers
  // its rows.
  const CDBMatBeam byId = DetailSectionById(pCatalogue, "HSteel", byName.m_nID);
  EXPECT_EQ(byId.m_strName, "H-300x300x10x15");
  EXPECT_EQ(byId.m_dB, 300.0);

  struct Case
  {
    const char* name;
    CDBMatBeam beam;
    const char* keptName;
  };
  // A failed look-up returns a record with zero sizes instead of an error, so callers have to
  // check the sizes. The name asked for is kept, while a look-up by id has no name to give. A null
  // catalogue behaves like a missing row.
  const Case missing[] = {
      {"a name without a row", DetailSectionByName(pCatalogue, 3, "ㄷ-1x1x1x1"), "ㄷ-1x1x1x1"},
      {"an id without a row", DetailSectionById(pCatalogue, "Channels", 999999), ""},
      {"an unknown table", DetailSectionById(pCatalogue, "Bolt", 1), ""},
      {"no catalogue", DetailSectionByName(nullptr, 0, "H-300x300x10x15"), "H-300x300x10x15"},
  };
  for (const Case& c : missing)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.beam.m_dH, 0.0);
    EXPECT_EQ(c.beam.m_dB, 0.0);
    EXPECT_EQ(c.beam.m_strName, c.keptName);
  }
  EXPECT_EQ(pCatalogue->m_pCalcBeam->m_strName, scratchName);
}

TEST(DetailSection, KindZeroFallsBackToThePileTable)
{
  CKsarDBDataStd root;
  CKsarDBDefault& catalogue = *root.m_pDBDefault;
  // Asserted, because with no database open the look-ups below would find nothing and their
  // failures would hide the real cause.
  ASSERT_TRUE(catalogue.m_DBControl.OpenDBFile(KSAR_DRAWING_FIXTURE_DB));
  const CDBMatBeam pile = DetailSectionByName(&catalogue, 0, "H-310x305x20x20");
  // The kind asked for was 0, but the record says 6, the kind of the table the row was found in.
  // Callers must not assume that the kind they passed comes back.
  EXPECT_EQ(pile.m_nType, 6);
  EXPECT_EQ(pile.m_dH, 310.0);
  EXPECT_EQ(pile.m_dB, 305.0);
  const CDBMatBeam byId = DetailSectionById(&catalogue, "HSteelPile", pile.m_nID);
  EXPECT_EQ(byId.m_strName, "H-310x305x20x20");
  EXPECT_EQ(byId.m_dT1, 20.0);
}

TEST(DetailSection, ChannelSectionRefreshLeavesTheCatalogueUnchanged)
{
  CTinyProject project;
  CKsarDBDrawStd std(nullptr, &project.Root(), 0, 1, 0, 1);
  CKsarDBDefault* pCatalogue = std.GetDBDefault();
  pCatalogue->SetCalcData(0, "H-300x300x10x15"); // something in the scratch record
  // Copied by value, so a later change to the scratch record shows up against it.
  const CDBMatBeam scratch = *pCatalogue->m_pCalcBeam;
  // Only the name describes the section; the sizes are all 0. The figure can get its real
  // dimensions only by looking the name up.
  CDBMatBeam record = MakeBeam(4, 0, 0, 0, 0, 0, "ㄷ-100x50x5x7.5");
  CSkedra dom;
  ExpectDrawingLeavesDataUnchanged(
      project, [&] { std.m_pDrawMaterial->DrawCBeam_Section(&dom, &record, CDPoint(0, 0), CDPoint(1, 0)); });
  EXPECT_EQ(record.m_dH, 0.0); // the caller's record is not written either
  EXPECT_EQ(pCatalogue->m_pCalcBeam->m_strName, scratch.m_strName);
  EXPECT_EQ(pCatalogue->m_pCalcBeam->m_dH, scratch.m_dH);
  // The figure was drawn with the sizes read again: depth 100, width 50.
  const CDRect ext = dom.GetExtRect();
  EXPECT_NEAR(ext.right - ext.left, 50.0, 1e-9);
  // In this extent rectangle bottom is the larger y, so the height is bottom minus top. A figure
  // drawn from the zero sizes of the record would have no extent here.
  EXPECT_NEAR(ext.bottom - ext.top, 100.0, 1e-9);
}
