// Tests of the wall records: the earth-wall, slurry-wall, CIP, retaining-wall, mixed-wall,
// grouting and grouting-method streams; the side-pile values, the composite CIP values and the
// CIP rebar positions; the mixed wall's wall list; the grouting defaults and per-wall values.
#include "Records/Wall/KsarDBGrouting.h"
#include "Records/Wall/KsarDBMixSoilWallDB.h"
#include "Records/Wall/KsarDBRetainingWall.h"

#include "Catalogue/KsarDBDefault.h"

#include "CatalogueFolders.h"
#include "WallSamples.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace ksar::test;

namespace {

// Checks the wall records mainly by comparing stored bytes with a layout written out by hand
// through StreamBytes, then loading those bytes into another record and storing it again.
// WallBytes holds the retaining wall's layout, and AddWalls supplies the catalogue that the
// grouting and index tests look walls up in. The remaining tests compare computed section values,
// rebar points and defaults with figures worked out in the test. Several tests reuse one record
// from step to step, so the order of their statements matters.
Bytes WallBytes(CKsarDBRetainingWall& w)
{
  return StreamBytes()
      .Ints({0, w.m_nWallKind, w.m_nSectionKind})
      .Dbls({w.m_dSpace, w.m_dThick})
      .Record(*w.m_pBeam)
      .Record(*w.m_pPipe)
      .Record(*w.m_pSheetPile)
      .Record(*w.m_pSlurryWall)
      .Record(*w.m_pEarthWall)
      .Record(*w.m_pCIP)
      .Record(*w.m_pStressBeam)
      .Str(w.m_strName)
      .Ints({w.m_nSheetBoxType, w.m_nWallNo})
      .Dbl(w.m_dGuideSpace)
      .Ints({w.m_nDivision, w.m_nConvertType})
      .Dbl(w.m_dEc);
}

// A catalogue with retaining-wall types of the given names and kinds.
void AddWalls(CKsarDBDefault& catalogue, std::initializer_list<std::pair<const char*, LONG>> walls)
{
  for (const auto& [name, kind] : walls)
  {
    auto wall = std::make_unique<CKsarDBRetainingWall>();
    wall->m_strName = name;
    wall->m_nWallKind = kind;
    // release() gives up the wall as the list receives the pointer; with get() the unique_ptr
    // would delete the wall at the end of the pass and leave the list a dangling pointer.
    catalogue.m_arrSoilWall.Add(wall.release());
  }
}

} // namespace

TEST(WallRecords, ConcreteDataStreams)
{
  CKsarDBEarthWall earth;
  // An untouched record is stored, so this fixes the initial values as well as the field order.
  // After the leading 0 come eleven doubles; the slurry wall below adds two integers and a double
  // to the same count.
  EXPECT_EQ(Stored(earth), Bytes(StreamBytes().Int(0).Dbls({210, 3000, 0.06, 16, 50, 50, 150, 13, 75, 75, 200})));
  CKsarDBSlurryWall slurry;
  EXPECT_EQ(Stored(slurry),
            Bytes(StreamBytes().Int(0).Dbls({210, 3000, 0, 16, 100, 100, 150, 13, 100, 100, 200}).Ints({8, 0}).Dbl(230000)));
  CKsarDBCIP cip;
  // Both codes are set by hand, so the expected bytes don't depend on their initial values.
  cip.m_nRebarType = 1;
  cip.m_nRebarShape = 1;
  EXPECT_EQ(Stored(cip), Bytes(StreamBytes().Int(0).Dbls({210, 3000, 25, 50}).Int(1).Dbls({16, 300}).Int(1).Dbl(100)));
  // The CIP record's rebar objects are its own for life: neither copied nor replaced by a load.
  CRebar* main = cip.m_pRebarMain.get();
  CKsarDBCIP other;
  other.m_dCover = 75;
  cip = other;
  EXPECT_EQ(cip.m_dCover, 75.0);
  EXPECT_EQ(cip.m_pRebarMain.get(), main);
  LoadInto(cip, Stored(other));
  EXPECT_EQ(cip.m_pRebarMain.get(), main);
  // Codes 0, 1 and 2 mean 4, 6 and 8 bars; a code on either side of that range gives 0 bars.
  const std::pair<LONG, LONG> counts[] = {{0, 4}, {1, 6}, {2, 8}, {3, 0}, {-1, 0}};
  for (const auto& [code, bars] : counts)
  {
    cip.m_nRebarType = code;
    EXPECT_EQ(cip.GetCountMainRebar(), bars) << code;
  }
}

TEST(WallRecords, RetainingWallStreamAndCopy)
{
  CKsarDBRetainingWall wall;
  FillWall(wall, 1);
  const Bytes stored = Stored(wall);
  EXPECT_EQ(stored, WallBytes(wall));
  CKsarDBRetainingWall loaded;
  // The slurry name has no place in WallBytes, so a load must leave the target's own text alone.
  loaded.m_strSlurryName = "kept";
  LoadInto(loaded, stored);
  EXPECT_EQ(Stored(loaded), stored);
  EXPECT_EQ(loaded.m_strSlurryName, "kept");
  CKsarDBRetainingWall copy;
  copy = wall;
  // The copy is judged by its stored bytes, which covers the stored fields and says nothing of the
  // slurry name.
  EXPECT_EQ(Stored(copy), stored);
  // The target is prepared from seed 9 and the stream comes from seed 1, so the names and the
  // seeded numbers of the two walls differ.
  ExpectTruncationsRejected<CKsarDBRetainingWall>(stored, [](CKsarDBRetainingWall& w) { FillWall(w, 9); });
}

TEST(WallRecords, SidePileValuesByKind)
{
  CKsarDBRetainingWall w;
  FillWall(w, 1);
  // Replaces the 1.25 that FillWall sets for seed 1; the slurry-wall row below is worked out from
  // 0.6.
  w.m_dThick = 0.6;
  struct Case
  {
    const char* name;
    LONG kind;
    double area, areaWall, ix, iy, zx, zy, radius, weight;
    const char* section;
  };
  // These references stay valid through the loop, which changes only m_nSectionKind and not the
  // section objects.
  const CDBMatBeam& b = *w.m_pBeam;
  const CDBMatOBeam& p = *w.m_pPipe;
  const CDBMatSheetPile& s = *w.m_pSheetPile;
  // The section names follow from the shifted seeds in FillWall: seed 1 makes the beam 2, the pipe
  // 3 and the sheet pile 4. The slurry wall counts as a strip 1 wide, with area 0.6 and moment
  // 0.6³ / 12 = 0.018 about both axes. Kind 4 selects no section and gives zeros and an empty
  // name.
  const Case cases[] = {
      {"rolled", 0, b.m_dArea, b.m_dArea, b.m_dIx, b.m_dIy, b.m_dZx, b.m_dZy, b.m_dRx, b.m_dWeight, "H-2"},
      {"pipe", 1, p.m_dArea, p.m_dArea, p.m_dI, p.m_dI2, p.m_dZ, p.m_dZ2, p.m_dR, p.m_dWeight, "O-3"},
      {"sheet pile", 2, s.m_dAreaPile, s.m_dAreaWall, s.m_dIPile, s.m_dIPile, s.m_dZPile, s.m_dZPile, 0, 0, "U-4"},
      {"slurry wall", 3, 0.6, 0.6, 0.6 * 0.6 * 0.6 / 12, 0.6 * 0.6 * 0.6 / 12, 0, 0, 0, 0, "Slurry_Wall"},
      {"no side pile", 4, 0, 0, 0, 0, 0, 0, 0, 0, ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    w.m_nSectionKind = c.kind;
    EXPECT_EQ(w.GetSidePileArea(7, 0), c.area);
    // The last argument picks the single pile (0) or the wall (1). Only the sheet pile has
    // separate figures for the two; the other kinds return the same area.
    EXPECT_EQ(w.GetSidePileArea(7, 1), c.areaWall);
    // The first argument picks the axis, 0 for x and 1 for y. The sheet pile and the slurry wall
    // give the same value for both.
    EXPECT_EQ(w.GetSidePileMoment(0, 7, 0), c.ix);
    EXPECT_EQ(w.GetSidePileMoment(1, 7, 0), c.iy);
    EXPECT_EQ(w.GetSidePileZxy(0, 7, 0), c.zx);
    EXPECT_EQ(w.GetSidePileZxy(1, 7, 0), c.zy);
    EXPECT_EQ(w.GetSidePileRadius(0, 0), c.radius);
    // With 1 as the last argument the radius is scaled by 0.01, as from centimetres to metres. The
    // product may round, hence the comparison with a tolerance.
    EXPECT_DOUBLE_EQ(w.GetSidePileRadius(0, 1), c.radius * 0.01);
    EXPECT_EQ(w.GetSidePileWeight(0), c.weight);
    EXPECT_EQ(w.GetSidePileBeamSection(), c.section);
  }
  w.m_nSectionKind = 2;
  EXPECT_EQ(w.GetSidePileMoment(0, 0, 1), s.m_dIWall);
  EXPECT_EQ(w.GetSidePileZxy(0, 0, 1), s.m_dZWall);
  // The -1 values act as markers: for the sheet pile the call must leave its outputs untouched,
  // and for the rolled section it must overwrite them.
  double h = -1, bw = -1, t1 = -1, t2 = -1;
  w.GetSidePileJewon(h, bw, t1, t2);
  EXPECT_EQ(h, -1.0);
  w.m_nSectionKind = 0;
  w.GetSidePileJewon(h, bw, t1, t2);
  EXPECT_EQ(h, b.m_dH);
  EXPECT_EQ(t2, b.m_dT2);
}

TEST(WallRecords, CompositeCIPValues)
{
  CKsarDBRetainingWall w;
  w.m_nSectionKind = 0;
  w.m_pBeam->m_dArea = 119.8;
  w.m_pBeam->m_dIx = 20400;
  w.m_dThick = 0.6;
  w.m_dSpace = 1.2;
  w.m_dEc = 210000;
  const double modulus = 2100000;
  // Section tables are in cm² and cm⁴, so 1e-4 and 1e-8 bring them to metres. The steel area is
  // taken out of the concrete circle here, while the moment ig below keeps the full circle.
  const double as = 119.8e-4, ac = std::numbers::pi * 0.36 / 4 - as;
  const double is = 20400e-8, ig = std::numbers::pi * std::pow(0.6, 4) / 64;
  const double n = 210000 / modulus;
  w.m_nConvertType = 0;
  // Steel is spread over the pile spacing and concrete over the diameter, giving values per metre
  // of wall. In numbers: 0.01198 / 1.2 + 0.1 × 0.27076 / 0.6 ≈ 0.0551.
  EXPECT_DOUBLE_EQ(w.GetAreaOrMomentCIP(0, modulus), as / 1.2 + n * ac / 0.6);
  EXPECT_DOUBLE_EQ(w.GetAreaOrMomentCIP(1, modulus), is / 1.2 + n * ig / 0.6);
  // Conversion to steel uses Ec / Es = 210000 / 2100000 = 0.1 and keeps the steel modulus;
  // conversion to concrete turns the ratio over.
  EXPECT_DOUBLE_EQ(w.GetModularRatioCIP(modulus), 0.1);
  EXPECT_DOUBLE_EQ(w.GetModulusCIP(modulus), modulus);
  // Converted to concrete, the steel counts n' = Es / Ec = 10 times, and the section has Ec: the
  // product E·A is the same either way, Es·As + Ec·Ac.
  w.m_nConvertType = 1;
  EXPECT_DOUBLE_EQ(w.GetAreaOrMomentCIP(0, modulus), ac / 0.6 + 10 * as / 1.2);
  EXPECT_DOUBLE_EQ(w.GetModularRatioCIP(modulus), 10.0);
  EXPECT_DOUBLE_EQ(w.GetModulusCIP(modulus), 210000.0);
  // Both sides come to about 115732, but the operations run in a different order, so a small
  // absolute tolerance is allowed.
  EXPECT_NEAR(w.GetModulusCIP(modulus) * w.GetAreaOrMomentCIP(0, modulus),
              modulus * (as / 1.2 + n * ac / 0.6), 1e-6);
  // Zero spacing, diameter or modulus gives 0 instead of a division by zero.
  struct Case
  {
    const char* name;
    double space, thick, modulus;
  };
  // Each row sets one input to zero and keeps the other two usable, so each guard is tried alone.
  // The loop runs with conversion type 1, left from the step above.
  const Case zeros[] = {{"zero spacing", 0, 0.6, modulus}, {"zero diameter", 1.2, 0, modulus}, {"zero modulus", 1.2, 0.6, 0}};
  for (const Case& c : zeros)
  {
    SCOPED_TRACE(c.name);
    w.m_dSpace = c.space;
    w.m_dThick = c.thick;
    EXPECT_EQ(w.GetAreaOrMomentCIP(0, c.modulus), 0.0);
    EXPECT_EQ(w.GetAreaOrMomentCIP(1, c.modulus), 0.0);
  }
}

TEST(WallRecords, CIPRebarPositions)
{
  CKsarDBRetainingWall w;
  CDPointArray points;
  const CDRect rect(0, 100, 200, 0); // top is the larger y
  // An odd count drops to the even one below it, so 5 bars give 4 points and 7 give 6.
  const std::pair<LONG, INT_PTR> counts[] = {{4, 4}, {5, 4}, {6, 6}, {7, 6}, {8, 8}};
  for (const auto& [bars, expected] : counts)
  {
    SCOPED_TRACE(bars);
    // The same array is passed on each round and must end with exactly the new points, so the call
    // has to replace old contents and not append to them.
    w.GetPosMainRebarRect(rect, bars, 10, points);
    ASSERT_EQ(points.GetSize(), expected);
    // The corners come first: a cover of 10 in the 200 by 100 rectangle puts point 0 at (10, 10)
    // and point 3 at (190, 90).
    EXPECT_EQ(points[0].x, 10.0);
    EXPECT_EQ(points[0].y, 10.0);
    EXPECT_EQ(points[3].x, 190.0);
    EXPECT_EQ(points[3].y, 90.0);
    if (expected >= 6)
    {
      // The fifth and sixth bars sit at mid-width, x = 200 / 2; the seventh and eighth sit at
      // mid-height, y = 100 / 2.
      EXPECT_EQ(points[4].x, 100.0);
      EXPECT_EQ(points[5].y, 90.0);
    }
    if (expected == 8)
    {
      EXPECT_EQ(points[6].x, 10.0);
      EXPECT_EQ(points[7].y, 50.0);
    }
  }

  w.m_dThick = 0.6;
  w.m_pCIP->m_dCover = 50;
  w.m_pCIP->m_nRebarType = 2; // 8 bars, 45 degree steps from 22.5
  w.GetPosMainRebarCircle(CDPoint(1000, 2000), points);
  ASSERT_EQ(points.GetSize(), 8);
  // The thickness is in metres and the cover in millimetres: 0.6 m gives a radius of 300, and 300
  // - 50 - 11.25 leaves 238.75. The first bar, at 22.5 degrees, lands near (1220.58, 2091.37).
  const double r = 300 - 50 - 11.25;
  for (int i = 0; i < 8; ++i)
  {
    const double angle = (22.5 + 45 * i) * std::numbers::pi / 180;
    EXPECT_NEAR(points[i].x, 1000 + r * std::cos(angle), 1e-9);
    EXPECT_NEAR(points[i].y, 2000 + r * std::sin(angle), 1e-9);
  }
  w.m_pCIP->m_nRebarType = 3; // no bar count
  w.GetPosMainRebarCircle(CDPoint(), points);
  // A code without a bar count must also clear the eight points left from the call before.
  EXPECT_EQ(points.GetSize(), 0);

  const CDRect tie = w.GetCIPTieRebarRectangle(CDPoint(0, 0));
  // The tie is the square inscribed in the circle inside the cover: radius 300 - 50 = 250, half
  // side 250 × √0.5 ≈ 176.78. As above, top is the larger y.
  const double half = 250 * std::sqrt(0.5);
  EXPECT_NEAR(tie.left, -half, 1e-9);
  EXPECT_NEAR(tie.top, half, 1e-9);
  EXPECT_NEAR(tie.right, half, 1e-9);
  EXPECT_NEAR(tie.bottom, -half, 1e-9);
}

TEST(WallRecords, MixedWallListAndStream)
{
  CatalogueFolders folders;
  CKsarDBDefault catalogue;
  CKsarDBMixSoilWallDB mix;
  // The mixed wall only points to the catalogue, which is declared first and therefore destroyed
  // last.
  mix.m_pOwner = &catalogue;
  mix.SetDataMixSuInOrdecrese(2);
  ASSERT_EQ(mix.GetSoilWallSize(), 2);
  // Setting the wall count also makes one per-wall value for each wall.
  ASSERT_EQ(mix.m_arrLayerValue.GetSize(), 2);
  for (LONG i = 0; i < 2; ++i)
  {
    SCOPED_TRACE(i);
    const CKsarDBRetainingWall& w = *mix.GetRetainingWall(i);
    EXPECT_EQ(w.m_strName, "토류판");
    EXPECT_EQ(w.m_pBeam->m_strName, "H-250x250x9x14");
    EXPECT_EQ(w.m_pBeam->m_dB, 250.0);
    EXPECT_EQ(w.m_pBeam->m_dZx, 867.0);
    EXPECT_EQ(w.m_dSpace, 2.0);
    EXPECT_EQ(w.m_dThick, 0.8);
    EXPECT_EQ(mix.m_arrLayerValue[i], 500.0);
  }
  // A wall inserted at a position, removed again; positions outside make nothing.
  CKsarDBRetainingWall* inserted = mix.AddTempSoilWall(1);
  ASSERT_NE(inserted, nullptr);
  EXPECT_EQ(mix.GetRetainingWall(1), inserted);
  EXPECT_EQ(mix.AddTempSoilWall(-1), nullptr);
  EXPECT_EQ(mix.AddTempSoilWall(5), nullptr);
  // Removing a wall removes the per-wall value at its index (an inserted wall brings none).
  mix.RemoveTempSoilWall(1);
  mix.RemoveTempSoilWall(7);
  // Walls went 2, 3, 2, while the values went 2, 2, 1, as the insertion added none and the removal
  // took one. Removing at 7, past the end, changed neither list.
  EXPECT_EQ(mix.GetSoilWallSize(), 2);
  EXPECT_EQ(mix.m_arrLayerValue.GetSize(), 1);

  mix.m_strName = "mixed";
  mix.m_nLayerCount = 2;
  mix.m_strLayer = "2층";
  mix.m_nPlanWallIndex = 1;
  mix.m_nMixOpt3 = 4;
  mix.m_arrLayerValue[0] = 750.0;
  // The older layout starts with version 0 and ends after the three integers, without a count or
  // per-wall values.
  const Bytes older =
      StreamBytes().Int(0).List(mix.m_arrSoilWall).Int(2).Str("mixed").Str("2층").Ints({1, 0, 4});
  const Bytes stored = Stored(mix);
  // The newer layout has version 1 in front and keeps the older body, so the first 4 bytes, the
  // old version number, are skipped. One per-wall value follows, as its count and then 750.
  EXPECT_EQ(stored, Bytes(StreamBytes().Int(1).Add(Bytes(older.begin() + 4, older.end())).Int(1).Dbl(750.0)));
  CKsarDBMixSoilWallDB loaded;
  LoadInto(loaded, stored);
  EXPECT_EQ(loaded.GetSoilWallSize(), 2);
  ASSERT_EQ(loaded.m_arrLayerValue.GetSize(), 1);
  EXPECT_EQ(loaded.m_arrLayerValue[0], 750.0);
  EXPECT_EQ(Stored(loaded), stored);
  // A stream of the version before the per-wall values loads them empty.
  CKsarDBMixSoilWallDB fromOlder;
  LoadInto(fromOlder, older);
  EXPECT_EQ(fromOlder.GetSoilWallSize(), 2);
  EXPECT_EQ(fromOlder.m_strLayer, "2층");
  EXPECT_EQ(fromOlder.m_arrLayerValue.GetSize(), 0);

  // Copies: walls, per-wall values, name, second text, three integers.
  CKsarDBMixSoilWallDB copy;
  // Set to 3 while the source holds 2, so the check below shows that assignment leaves the layer
  // count alone. The owner is not copied either.
  copy.m_nLayerCount = 3;
  copy = mix;
  EXPECT_EQ(copy.GetSoilWallSize(), 2);
  EXPECT_EQ(copy.m_arrLayerValue.GetSize(), 1);
  EXPECT_EQ(copy.m_strLayer, "2층");
  EXPECT_EQ(copy.m_nMixOpt3, 4);
  EXPECT_EQ(copy.m_nLayerCount, 3);
  EXPECT_EQ(copy.m_pOwner, nullptr);

  mix.SetDataMixSuInOrdecrese(0);
  EXPECT_EQ(mix.GetSoilWallSize(), 0);
  EXPECT_EQ(mix.m_arrLayerValue.GetSize(), 0);
  // Without a catalogue the working section is left as it is.
  CKsarDBMixSoilWallDB orphan;
  orphan.m_pTempBeam->m_strName = "kept";
  EXPECT_EQ(orphan.SetCalcData(0, "H-300x300x10x15")->m_strName, "kept");
  // The mixed wall is empty by now, so index 5 is outside; the call must still return a section to
  // read, not null.
  EXPECT_EQ(mix.SetCalcData(5, "H-300x300x10x15")->m_strName, mix.m_pTempBeam->m_strName);
}

TEST(WallRecords, GroutingDefaultsAndValues)
{
  CatalogueFolders folders;
  CKsarDBDefault catalogue;
  AddWalls(catalogue, {{"토류판", 0}, {"CIP벽", 3}, {"SCW벽", 4}});
  CKsarDBGrouting g;
  g.m_pOwner = &catalogue;
  g.SetDefaultSIG();
  EXPECT_EQ(g.m_strMethod, "S.I.G");
  EXPECT_EQ(g.m_nMethod, 2);
  // The default also selects the catalogue's first wall, then gives all three walls the same set
  // of values.
  EXPECT_EQ(g.m_strSoilWall, "토류판");
  for (const char* wall : {"토류판", "CIP벽", "SCW벽"})
  {
    SCOPED_TRACE(wall);
    // The values are kept as text in maps keyed by wall name, and the getter turns the text into a
    // number.
    EXPECT_EQ(g.GetDia(wall), 1.6);
    EXPECT_EQ(g.GetSpan(wall), 0.8);
    EXPECT_EQ(g.GetOffset(wall), 0.4);
    EXPECT_EQ(g.GetOffset1(wall), 0.8);
    EXPECT_EQ(g.GetRowType(wall), "1열");
    EXPECT_EQ(g.GetShapeType(wall), "◎");
    EXPECT_EQ(g.GetOffsetType(wall), "직접입력");
    EXPECT_EQ(g.GetRowCount(wall), 1);
  }
  EXPECT_FALSE(g.IsCIPorSCW());
  // Only the selected wall changes here, from kind 0 to kind 4 in the catalogue.
  g.m_strSoilWall = "SCW벽";
  EXPECT_TRUE(g.IsCIPorSCW());

  struct Case
  {
    const char* name;
    void (CKsarDBGrouting::*set)();
    const char* method;
    double dia, span;
  };
  // Each setter runs on the same record and overwrites the values of the one before. L.W must stay
  // last: the later checks for a diameter of 0.8 read what it leaves behind.
  const Case methods[] = {{"S.G.R uses the J.S.P values", &CKsarDBGrouting::SetDefaultSGR, "S.G.R", 1.0, 0.8},
                          {"J.S.P", &CKsarDBGrouting::SetDefaultJSP, "J.S.P", 1.0, 0.8},
                          {"C.C.P", &CKsarDBGrouting::SetDefaultCCP, "C.C.P", 0.4, 0.3},
                          {"L.W", &CKsarDBGrouting::SetDefaultLW, "L.W", 0.8, 0.6}};
  for (const Case& c : methods)
  {
    SCOPED_TRACE(c.name);
    (g.*c.set)();
    EXPECT_EQ(g.m_strMethod, c.method);
    EXPECT_EQ(g.GetDia("CIP벽"), c.dia);
    EXPECT_EQ(g.GetSpan("CIP벽"), c.span);
  }
  // A wall name the catalogue lacks gets nothing; a wall without values reads empty, 0 and -1.
  g.SetDefaultRetWallInfoJSP("없는벽");
  EXPECT_FALSE(g.IsExistRetWallInfo("없는벽"));
  EXPECT_EQ(g.GetDia("없는벽"), 0.0);
  EXPECT_EQ(g.GetRowType("없는벽"), "");
  EXPECT_EQ(g.GetIdxRowType("없는벽"), -1);
  EXPECT_EQ(g.GetIdxOffsetType("없는벽"), -1);
  EXPECT_EQ(g.GetRowCount("없는벽"), 0);

  // The old tangential spelling reads as the current one.
  g.m_mapOffsetType["토류판"] = "접선배열";
  g.m_mapRowType["토류판"] = "Karol Type";
  EXPECT_EQ(g.GetOffsetType("토류판"), "접선배치");
  EXPECT_EQ(g.GetIdxOffsetType("토류판"), 1);
  // The row text decides the count: "1열" gave 1 above, "Karol Type" gives 2, and a wall without a
  // text gives 0.
  EXPECT_EQ(g.GetRowCount("토류판"), 2);
  CKsarDBGrouting loaded;
  LoadInto(loaded, Stored(g));
  EXPECT_EQ(loaded.GetOffsetType("토류판"), "접선배치");
  EXPECT_EQ(loaded.GetIdxOffsetType("토류판"), 1);

  // Renaming a wall moves its seven values; a missing old name gives seven empty texts.
  g.SetChangeRetWallInfo("CIP벽", "CIP벽2");
  EXPECT_FALSE(g.IsExistRetWallInfo("CIP벽"));
  EXPECT_EQ(g.GetDia("CIP벽2"), 0.8);
  g.SetChangeRetWallInfo("없는벽", "새벽");
  // A key counts as existing even when its texts are empty, so renaming from a missing name still
  // creates the new one.
  EXPECT_TRUE(g.IsExistRetWallInfo("새벽"));
  EXPECT_EQ(g.GetRowType("새벽"), "");

  // A copy has maps of its own.
  CKsarDBGrouting copy;
  copy = g;
  copy.m_mapDia["토류판"] = "9.9";
  EXPECT_EQ(g.GetDia("토류판"), 0.8);
  EXPECT_EQ(copy.m_pOwner, nullptr);

  // Without a catalogue only the method is set.
  CKsarDBGrouting orphan;
  orphan.SetDefaultCCP();
  EXPECT_EQ(orphan.m_strMethod, "C.C.P");
  EXPECT_EQ(orphan.m_mapDia.GetCount(), 0);
  EXPECT_FALSE(orphan.IsCIPorSCW());
  g.ClearMapData();
  EXPECT_EQ(g.m_mapDia.GetCount(), 0);
  EXPECT_EQ(g.m_mapShape.GetCount(), 0);
}

TEST(WallRecords, GroutingStreams)
{
  CKsarDBGrouting g;
  g.m_strMethod = "J.S.P";
  g.m_strName = "JSP";
  g.m_strSoilWall = "토류판";
  g.m_nMethod = 1;
  g.m_mapDia["토류판"] = "1.0";
  g.m_mapSpan["토류판"] = "0.8";
  const Bytes stored = Stored(g);
  // The order is version, three texts and the method number, then the three name lists, then the
  // seven maps beginning with the diameters.
  Bytes expected = StreamBytes().Int(0).Str("J.S.P").Str("JSP").Str("토류판").Int(1);
  for (CObject* part : std::initializer_list<CObject*>{&g.m_sArrRowType, &g.m_sArrShape, &g.m_sArrOffsetType,
                                                      &g.m_mapDia, &g.m_mapSpan, &g.m_mapOffset, &g.m_mapOffset1,
                                                      &g.m_mapRowType, &g.m_mapShape, &g.m_mapOffsetType})
    expected = Concat(expected, StreamBytes().Record(*part));
  EXPECT_EQ(stored, expected);
  CKsarDBGrouting loaded;
  LoadInto(loaded, stored);
  EXPECT_EQ(Stored(loaded), stored);
  ExpectTruncationsRejected<CKsarDBGrouting>(stored, [](CKsarDBGrouting& x) { x.m_strName = "kept"; });

  CDBGroutingSystem row;
  row.m_strName = "J.S.P";
  row.m_strStrength = "qu = 30~50\nkgf/cm²";
  row.m_strDiaText = "φ 800~1200";
  row.m_dSpace = 800;
  row.m_dDia = 1000;
  row.m_strCost1 = "118,000(원/㎡)";
  row.m_dValue = 3;
  const Bytes rowBytes = Stored(row);
  // The diameter text is set on the row but has no place in these bytes, so it loads as empty. The
  // numeric diameter comes last, after m_dValue, and not beside the spacing.
  EXPECT_EQ(rowBytes, Bytes(StreamBytes()
                                .Int(0)
                                .Str("J.S.P")
                                .Str("")
                                .Str("")
                                .Str("")
                                .Str(row.m_strStrength)
                                .Str("")
                                .Str("")
                                .Dbl(800)
                                .Str("118,000(원/㎡)")
                                .Str("")
                                .Str("")
                                .Dbl(3)
                                .Dbl(1000)));
  CDBGroutingSystem loadedRow;
  LoadInto(loadedRow, rowBytes);
  EXPECT_EQ(loadedRow.m_strDiaText, "");
  EXPECT_EQ(loadedRow.m_strStrength, row.m_strStrength);
  EXPECT_EQ(loadedRow.m_dDia, 1000.0);
}

TEST(WallRecords, CatalogueWallIndexes)
{
  CatalogueFolders folders;
  CKsarDBDefault catalogue;
  AddWalls(catalogue, {{"A", 0}, {"B", 3}});
  auto mix = std::make_unique<CKsarDBMixSoilWallDB>();
  mix->MakeTempSoilWall(2);
  mix->GetRetainingWall(0)->m_strName = "M0";
  mix->GetRetainingWall(1)->m_strName = "M1";
  catalogue.m_arrSoilWallMix.Add(mix.release());
  // A mixed type without walls; it takes index 3 in the cases below.
  catalogue.m_arrSoilWallMix.Add(new CKsarDBMixSoilWallDB);
  struct Case
  {
    const char* name;
    LONG index, part;
    const char* wall; // nullptr: none
  };
  // Plain types come first and mixed types continue the numbering: A and B are 0 and 1, the mixed
  // types 2 and 3. Index 2 with part 1 gives M1. A plain type ignores the part, and a part outside
  // a mixed type falls back to its first wall.
  const Case cases[] = {
      {"plain type", 1, 5, "B"},           {"mixed type's part", 2, 1, "M1"}, {"part outside gives the first", 2, 9, "M0"},
      {"mixed type without walls", 3, 0, nullptr}, {"past the mixed types", 4, 0, nullptr}, {"negative", -1, 0, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CKsarDBRetainingWall* wall = catalogue.GetRetainingWall(c.index, c.part);
    if (!c.wall)
      EXPECT_EQ(wall, nullptr);
    else
    {
      ASSERT_NE(wall, nullptr);
      EXPECT_EQ(wall->m_strName, c.wall);
    }
  }
  EXPECT_EQ(catalogue.GetRetainingWall("B")->m_nWallKind, 3);
  // Lookup by name covers the plain types only, so a wall inside a mixed type is not found.
  EXPECT_EQ(catalogue.GetRetainingWall("M0"), nullptr);
}
