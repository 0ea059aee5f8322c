// Tests of the column services: layers made by count, friction angles from N, nodes and the vertical
// test, layers found by elevation and by stratum type, layer copies, and station and offset against
// an alignment.
#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarDataStd.h"

#include "BoringData.h"
#include "BoringSoilValues.h"
#include "LineInfoApp.h"
#include "SoilNameTable.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using ksar::test::ExpectSame;

namespace
{

// Returns the column's own layer object, so the tests edit a layer by writing through the pointer.
// A caller that dereferences it needs i to be below the layer count.
CBoringData* Layer(CKsarGeologicColSec& col, INT_PTR i)
{
  return col.GetBoringDataEx()->GetBoringByIndex(i);
}

// Places a fresh column in plan and gives it n layers of 2 m below the top elevation. With top 50
// and n = 3 the layer bottoms lie at 48, 46 and 44, the elevations the tests below count on.
CKsarGeologicColSec& MakeColumn(CKsarGeologicColSec& col, double x, double y, double top, LONG n)
{
  col.m_dX = x;
  col.m_dY = y;
  col.GetBoringDataEx()->m_dELTop = top;
  col.MakeBoring(n);
  return col;
}

// MakeBoring sets the layer count rather than adding to it: going 3, 5, 1 first appends two layers
// and then drops four from the end. m_dDepth is the depth of a layer's bottom below the column
// top, not its thickness.
TEST(GroundColumnServices, MakeBoringAddsTwoMetreLayersAndKeepsTheExistingOnes)
{
  CKsarGeologicColSec col;
  col.MakeBoring(3);
  ASSERT_EQ(col.GetSizeBoring(), 3);
  for (int i = 0; i < 3; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(Layer(col, i)->m_dDepth, 2.0 * (i + 1));
    EXPECT_EQ(Layer(col, i)->m_nNValue, 10);
    EXPECT_EQ(Layer(col, i)->m_dFrictionAngle, 27.0);
  }
  // Marks entry 0 of a list that runs parallel to the layers; the value must outlive both the
  // growth to five and the cut to one.
  col.m_dArrGammaSub.SetAt(0, 1.8);
  Layer(col, 1)->m_dDepth = 5.0;
  col.MakeBoring(5);
  ASSERT_EQ(col.GetBoringDataEx()->GetBoringSize(), 5);
  EXPECT_EQ(Layer(col, 1)->m_dDepth, 5.0) << "existing layers stay";
  // The new layers continue the 2 m steps: 2 × (3 + 1) = 8 and 2 × (4 + 1) = 10. The edited 5 m of
  // layer 1 shifts nothing below it.
  EXPECT_EQ(Layer(col, 3)->m_dDepth, 8.0);
  EXPECT_EQ(Layer(col, 4)->m_dDepth, 10.0);
  // The column's per-layer lists are resized together with the layers, so a layer's index is valid
  // in them too.
  EXPECT_EQ(col.m_dArrBearing.GetSize(), 5);
  col.MakeBoring(1);
  EXPECT_EQ(col.GetSizeBoring(), 1);
  EXPECT_EQ(col.GetBoringDataEx()->GetBoringSize(), 1);
  ASSERT_EQ(col.m_dArrGammaSub.GetSize(), 1);
  EXPECT_EQ(col.m_dArrGammaSub[0], 1.8);
}

TEST(GroundColumnServices, FrictionAngleFollowsTheFormulaOfItsType)
{
  struct Case
  {
    const char* name;
    LONG nType;
    double dFactor; // sqrt(factor·N) + add, or 0.3·N + add for type 5
    double dAdd;
  };
  const Case cases[] = {
      {"sqrt 12N + 15", 0, 12.0, 15.0}, {"sqrt 12N + 20", 1, 12.0, 20.0}, {"sqrt 12N + 25", 2, 12.0, 25.0},
      {"sqrt 15N + 15", 3, 15.0, 15.0}, {"sqrt 20N + 15", 4, 20.0, 15.0}, {"0.3N + 27", 5, 0.0, 27.0},
  };
  for (const Case& c : cases)
    for (LONG nN : {10, 0})
    {
      SCOPED_TRACE(testing::Message() << c.name << " N " << nN);
      CKsarGeologicColSec col;
      col.MakeBoring(2);
      Layer(col, 0)->m_nNValue = nN;
      Layer(col, 1)->m_nNValue = nN;
      col.SetCalcPhi(c.nType);
      // For type 0 and N 10 this is √120 + 15 = 25.95, and floor(25.95 + 0.5) = 26. Type 5 is
      // linear, 0.3 × 10 + 27 = 30, and leaves dFactor unused. N 0 leaves just the added term.
      // Both sides are whole degrees, so they compare exactly.
      const double raw = c.nType == 5 ? 0.3 * nN + c.dAdd : std::sqrt(c.dFactor * nN) + c.dAdd;
      EXPECT_EQ(Layer(col, 0)->m_dFrictionAngle, std::floor(raw + 0.5));
      EXPECT_EQ(Layer(col, 1)->m_dFrictionAngle, std::floor(raw + 0.5));
    }
  // The values the input pages show for N 10.
  const double expected[] = {26, 31, 36, 27, 29, 30};
  for (LONG t = 0; t < 6; ++t)
    EXPECT_EQ(CKsarGeologicColSec::GetValuePhi(10.0, t), expected[t]) << t;

  CKsarGeologicColSec col;
  col.MakeBoring(1);
  // 33 differs from the 27 a new layer starts with and from the 0 of an unknown type, so a kept, a
  // recalculated and a cleared angle can be told apart.
  Layer(col, 0)->m_dFrictionAngle = 33.0;
  col.SetCalcPhi(6);
  EXPECT_EQ(Layer(col, 0)->m_dFrictionAngle, 33.0) << "type 6 keeps the entered angle";
  col.SetCalcPhi(7);
  EXPECT_EQ(Layer(col, 0)->m_dFrictionAngle, 0.0) << "an unknown type gives 0";
}

// An N edit: the layer's angle follows the new N while it is the formula's value of the old N; an
// angle typed by the user, another layer and "사용자 입력" are left alone.
TEST(GroundColumnServices, AnAngleFollowsItsOwnLayersNOnlyWhileItIsDerived)
{
  CKsarGeologicColSec col;
  col.MakeBoring(3);
  // FollowNOfLayer takes no formula type, so it relies on this stored choice; the angles must be
  // filled with the same type first.
  col.m_nPhiFormula = 3;                  // √15N + 15
  col.SetCalcPhi(3);                      // N 10: round(√150 + 15) = round(27.25) = 27
  Layer(col, 1)->m_dFrictionAngle = 10.0; // a clay typed by the user
  // The new N is stored first and the old one is passed in. The old N tells whether the angle is
  // derived (27 at N 10), the new N gives its replacement.
  Layer(col, 0)->m_nNValue = 30;
  col.FollowNOfLayer(0, 10);
  EXPECT_EQ(Layer(col, 0)->m_dFrictionAngle, 36.0) << "round(√450 + 15) = round(36.21)";
  EXPECT_EQ(Layer(col, 2)->m_dFrictionAngle, 27.0) << "another layer keeps its angle";
  // Type 3 gives 27 for the old N 10 but this layer holds 10, so its angle counts as typed.
  Layer(col, 1)->m_nNValue = 30;
  col.FollowNOfLayer(1, 10);
  EXPECT_EQ(Layer(col, 1)->m_dFrictionAngle, 10.0) << "the typed angle stays";
  col.m_nPhiFormula = CKsarGeologicColSec::kPhiUserInput;
  // This angle does equal the type 3 value of the old N; it stays only because the stored choice
  // is now user input.
  Layer(col, 2)->m_nNValue = 30;
  col.FollowNOfLayer(2, 10);
  EXPECT_EQ(Layer(col, 2)->m_dFrictionAngle, 27.0) << "사용자 입력 derives nothing";
  col.FollowNOfLayer(5, 10); // no such layer: nothing
}

// Nodes are numbered from the top: node 0 is the column top and node i the bottom of layer i - 1,
// so three layers have nodes 0 to 3. Node 2 lies at 50 - 4 = 46. An index outside the nodes gives
// the zero vector.
TEST(GroundColumnServices, PositionsNodesAndTheVerticalOfTheColumn)
{
  CKsarGeologicColSec col;
  MakeColumn(col, 10.0, 20.0, 50.0, 3);
  ExpectSame(col.GetPosition(0), CVector(10.0, 20.0, 50.0));
  ExpectSame(col.GetPosition(2), CVector(10.0, 20.0, 46.0));
  ExpectSame(col.GetPosition(4), CVector(0.0, 0.0, 0.0)); // beyond the last node
  ExpectSame(col.GetPosition(-1), CVector(0.0, 0.0, 0.0));

  EXPECT_EQ(col.GetNodeBoring(CVector(10.0, 20.0, 46.00005)), 2) << "within 0.0001";
  // 47 is on the vertical but halfway between nodes 1 and 2 (48 and 46); only nodes count here,
  // and -1 means none.
  EXPECT_EQ(col.GetNodeBoring(CVector(10.0, 20.0, 47.0)), -1);

  struct Case
  {
    const char* name;
    CVector v;
    BOOL bInside;
  };
  const Case cases[] = {
      {"top included", CVector(10.0, 20.0, 50.0), TRUE},
      {"bottom included", CVector(10.0, 20.0, 44.0), TRUE},
      {"plan within 0.001", CVector(10.0005, 20.0, 47.0), TRUE},
      {"above the top", CVector(10.0, 20.0, 50.01), FALSE},
      {"below the last layer", CVector(10.0, 20.0, 43.99), FALSE},
      {"beside the column", CVector(10.01, 20.0, 47.0), FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Both ends of the column belong to it, while 0.01 above or below is already outside. In plan
    // a shift of 0.0005 still passes and 0.01 does not.
    EXPECT_EQ(col.InIncludePos(c.v), c.bInside);
  }
  CKsarGeologicColSec empty;
  // Without layers the column has no vertical extent for a point to lie on.
  EXPECT_FALSE(empty.InIncludePos(CVector()));
}

// The layers cover 50 to 48, 48 to 46 and 46 to 44. At the shared 48 the search returns layer 0.
// Outside the column the layer lookup returns null and the name lookup an empty text.
TEST(GroundColumnServices, ElevationFindsTheLayerAndABoundaryBelongsToTheUpperLayer)
{
  CKsarGeologicColSec col;
  MakeColumn(col, 0.0, 0.0, 50.0, 3);
  Layer(col, 0)->m_nSoilCode = 1;  // 점토
  Layer(col, 1)->m_nSoilCode = 8;  // 풍화암
  Layer(col, 2)->m_nSoilCode = 10; // 경암
  struct Case
  {
    const char* name;
    double dEL;
    INT_PTR nLayer; // -1: none
  };
  const Case cases[] = {
      {"top", 50.0, 0},
      {"inside the first", 49.0, 0},
      {"boundary of first and second", 48.0, 0},
      {"inside the second", 47.5, 1},
      {"bottom of the last", 44.0, 2},
      {"above the top", 50.5, -1},
      {"below the last", 43.5, -1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(col.GetBoringByElevation(c.dEL), c.nLayer < 0 ? nullptr : Layer(col, c.nLayer));
    EXPECT_EQ(col.GetBoringNameAtEL(c.dEL),
              c.nLayer < 0 ? CString() : GetSoilNameOfCode(Layer(col, c.nLayer)->m_nSoilCode));
  }
}

// The search by type returns the first match from the top: types 0, 2, 2 give index 1 for type 2,
// and -1 for a type no layer has.
TEST(GroundColumnServices, LayersByStratumTypeAndCopiesOfLayerData)
{
  CKsarGeologicColSec source;
  MakeColumn(source, 0.0, 0.0, 50.0, 3);
  Layer(source, 1)->m_nType = 2;
  Layer(source, 2)->m_nType = 2;
  EXPECT_EQ(source.GetBoringIndexByType(2), 1);
  EXPECT_EQ(source.GetBoringIndexByType(0), 0);
  EXPECT_EQ(source.GetBoringIndexByType(3), -1);

  CBoringData& from = *Layer(source, 1);
  from.m_nNValue = 33;
  from.m_dFrictionAngle = 35.0;
  from.m_nSoilCode = 9;
  BoringSoilValue(from, EBoringSoilValue::GammaT) = 2.1;
  BoringSoilValue(from, EBoringSoilValue::Cohesion) = 0.4;
  BoringSoilValue(from, EBoringSoilValue::Ks) = 5000.0;
  BoringSoilValue(from, EBoringSoilValue::Further) = 0.7;
  // These two values live in the column's lists and not in CBoringData, so copying the layer
  // object alone would miss them.
  source.m_dArrGammaSub.SetAt(1, 1.1);
  source.m_dArrBearing.SetAt(1, 300.0);

  CKsarGeologicColSec target;
  MakeColumn(target, 5.0, 0.0, 40.0, 2);
  // The object called is the source and the argument is the target. The target's layer index comes
  // first, then the source's: layer 1 of source is written into layer 0 of target.
  source.SetBoringDataFrAnother(&target, 0, 1);
  const CBoringData& to = *Layer(target, 0);
  EXPECT_EQ(to.m_nNValue, 33);
  EXPECT_EQ(to.m_dFrictionAngle, 35.0);
  EXPECT_EQ(BoringSoilValue(to, EBoringSoilValue::GammaT), 2.1);
  EXPECT_EQ(BoringSoilValue(to, EBoringSoilValue::Cohesion), 0.4);
  EXPECT_EQ(BoringSoilValue(to, EBoringSoilValue::Ks), 5000.0);
  EXPECT_EQ(BoringSoilValue(to, EBoringSoilValue::Further), 0.7);
  // Type, soil code and depth are not copied: the source layer has 2, 9 and 4.0, while the target
  // keeps its own 0, 0 and 2.0.
  EXPECT_EQ(to.m_nType, 0) << "stratum type stays";
  EXPECT_EQ(to.m_nSoilCode, 0) << "soil code stays";
  EXPECT_EQ(to.m_dDepth, 2.0) << "depth stays";
  EXPECT_EQ(target.m_dArrGammaSub[0], 1.1);
  EXPECT_EQ(target.m_dArrBearing[0], 300.0);

  // A missing layer on either side changes nothing.
  source.SetBoringDataFrAnother(&target, 1, 7);
  // Here the source layer exists and the target layer does not, the reverse of the call before.
  source.SetBoringDataFrAnother(&target, 5, 1);
  EXPECT_EQ(Layer(target, 1)->m_nNValue, 10);
}

TEST(GroundColumnServices, RemovingALayerKeepsListsIndexForIndex)
{
  CKsarGeologicColSec col;
  MakeColumn(col, 0.0, 0.0, 50.0, 3);
  // The mark belongs to the last layer and has to move to index 1 together with it.
  col.m_dArrFrictionResist.SetAt(2, 9.0);
  col.RemoveBoring(1);
  ASSERT_EQ(col.GetSizeBoring(), 2);
  EXPECT_EQ(col.GetBoringDataEx()->GetBoringSize(), 2);
  // Depths count from the column top, so the remaining layers keep 2 and 6, and the lower one now
  // also covers the range of the removed layer.
  EXPECT_EQ(Layer(col, 1)->m_dDepth, 6.0);
  ASSERT_EQ(col.m_dArrFrictionResist.GetSize(), 2);
  EXPECT_EQ(col.m_dArrFrictionResist[1], 9.0);
  // With two layers left, index 2 is the first one past the end.
  col.RemoveBoring(2);
  col.RemoveBoring(-1);
  EXPECT_EQ(col.GetSizeBoring(), 2) << "indices outside the layers change nothing";
}

// A straight alignment along +x from (0, 0) to (100 m, 0) in the alignment's millimetres, station 0 at
// its start.
CLineInfoApp* MakeStraightAlignment(double dYmm)
{
  auto* pApp = new CLineInfoApp;
  CLineInfo* pLine = pApp->AddLineInfo();
  pLine->SetPointStt(CDPoint(0.0, dYmm));
  pLine->SetPointEnd(CDPoint(100000.0, dYmm));
  pLine->SetStationStt(0.0);
  CString strMessage;
  // EXPECT and not ASSERT, because a fatal GoogleTest assertion needs a function that returns
  // void.
  EXPECT_TRUE(pLine->SetDataIp(strMessage)) << strMessage.GetString();
  return pApp;
}

TEST(GroundColumnServices, StationAndOffsetComeFromTheNearestAlignmentLine)
{
  // The root is declared before the column that is linked to it, so it is destroyed after the
  // column.
  CKsarDataStd root;
  CKsarGeologicColSec col;
  MakeColumn(col, 30.0, -4.0, 50.0, 1);
  col.SetDataStd(&root);
  // Non-zero marks show that a column without an alignment is left alone rather than reset to 0.
  col.GetBoringDataEx()->m_dStation = 7.0;
  col.m_dDistLine = 3.0;
  col.SetCalcStation();
  EXPECT_EQ(col.GetBoringDataEx()->m_dStation, 7.0) << "no alignment: unchanged";
  EXPECT_EQ(col.m_dDistLine, 3.0);

  // Two lines: y = -20 m (16 m away, the column on its left) and y = -2 m (2 m away, on its right).
  // Offsets are positive to the right looking along increasing stations (+y is the left of +x), so
  // the farther line has the smaller signed offset; the nearer line must still win.
  root.AddTalvane(MakeStraightAlignment(-20000.0));
  root.AddTalvane(MakeStraightAlignment(-2000.0));
  col.SetCalcStation();
  const double kTol = 1e-6; // m
  // The column is in metres and the alignment in millimetres: x = 30 m is 30000 mm from the line's
  // start, which is reported as station 30.
  EXPECT_NEAR(col.GetBoringDataEx()->m_dStation, 30.0, kTol);
  // The signed offsets are -16 for the line at y = -20 m and +2 for the one at y = -2 m. The
  // choice goes by absolute distance; the smallest signed value would be -16.
  EXPECT_NEAR(col.m_dDistLine, 2.0, kTol) << "the nearer line wins, its sign kept";
}

} // namespace
