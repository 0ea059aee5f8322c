// Tests of the column-group services: distance weighting of boring data, the inside test on a
// vertical line, the top-down order of stratum cells, overlapping line groups and columns by position.
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Root/KsarDataStd.h"

#include "Fixture/GroundFixture.h"
#include "Fixture/TinyProject.h"

#include "Arrays/VectorArray.h"
#include "BoringData.h"
#include "BoringSoilValues.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

using namespace ksar::test;

namespace
{

// Weighted values pass through square roots and divisions and are compared within this slack; N is
// a whole number and is compared exactly.
constexpr double kTol = 1e-9;

// A column of one soil layer (stratum type nType) whose values are all dValue.
CKsarGeologicColSec* AddColumn(CKsarDataStd& root, double x, double y, double dValue, LONG nType = 0)
{
  CKsarGeologicColSec* p = root.AddGeoColSec();
  // Comes first, because the layer and the list entries written below exist only once the layer
  // has been made.
  p->MakeBoring(1);
  p->m_dX = x;
  p->m_dY = y;
  p->GetBoringDataEx()->m_dELTop = 50.0;
  CBoringData* pLayer = p->GetBoringDataEx()->GetBoringByIndex(0);
  pLayer->m_nType = nType;
  pLayer->m_nNValue = static_cast<LONG>(dValue);
  pLayer->m_dFrictionAngle = dValue;
  for (EBoringSoilValue e : {EBoringSoilValue::GammaT, EBoringSoilValue::Cohesion, EBoringSoilValue::Ks,
                             EBoringSoilValue::Further})
    BoringSoilValue(*pLayer, e) = dValue;
  // These four quantities belong to the column, with one entry per layer, so entry 0 goes with its
  // single layer.
  for (CDoubleArray* a :
       {&p->m_dArrGammaSub, &p->m_dArrFrictionResist, &p->m_dArrBondStress, &p->m_dArrBearing})
    a->SetAt(0, dValue);
  return p;
}

// Members are linked by key, in the order of cols. The default shape is asked for once they are
// all in the group; it is handed out through v, and SetVecArrShape then stores it.
CKsarGeologicColSecGroup* AddGroup(CKsarDataStd& root, const std::vector<CKsarGeologicColSec*>& cols)
{
  CKsarGeologicColSecGroup* g = root.AddGeoColSecGroup();
  for (CKsarGeologicColSec* c : cols)
    g->AddGeoColSecKey(c->GetKey());
  CVectorArray v;
  g->GetDefaultShapeArray(v, CString());
  g->SetVecArrShape(v);
  return g;
}

// Every weighted quantity of layer 0 of the target must equal dExpected (N truncated).
void ExpectWeighted(const CKsarGeologicColSec& target, double dExpected)
{
  const CBoringData& layer = *target.GetBoringDataEx()->GetBoringByIndex(0);
  EXPECT_EQ(layer.m_nNValue, static_cast<LONG>(dExpected));
  EXPECT_NEAR(layer.m_dFrictionAngle, dExpected, kTol);
  for (EBoringSoilValue e : {EBoringSoilValue::GammaT, EBoringSoilValue::Cohesion, EBoringSoilValue::Ks,
                             EBoringSoilValue::Further})
    EXPECT_NEAR(BoringSoilValue(layer, e), dExpected, kTol);
  for (const CDoubleArray* a : {&target.m_dArrGammaSub, &target.m_dArrFrictionResist,
                                &target.m_dArrBondStress, &target.m_dArrBearing})
    EXPECT_NEAR((*a)[0], dExpected, kTol);
}

// Only two or three columns are weighted; one or four give 0. For two columns each weight is the
// other column's distance over the sum, for three it is (S - d) / 2S. Either way the weights add
// up to 1, so columns that carry one value give that value back.
TEST(GroundGroupServices, DistanceWeightingTable)
{
  // Columns: A (0, 0) value 10, B (10, 0) value 30, C (0, 10) value 30, D (10, 10) value 30; the
  // column E at (0, 0) too, value 50, and F at (10, 0) with no layer of the stratum type.
  struct Case
  {
    const char* name;
    std::vector<int> cols; // indices into the columns below
    CVector vPos;
    double dExpected;
  };
  // Three columns A, B, C at (4, 3): distances 5, sqrt(45), sqrt(65).
  const double dA = 5.0, dB = std::sqrt(45.0), dC = std::sqrt(65.0), dS = dA + dB + dC;
  // S is about 19.77 and the weights are about 0.374, 0.330 and 0.296, so the result is 3.74 + 30
  // × 0.626 = 22.53, and N is truncated to 22.
  const double dThree = ((dS - dA) * 10.0 + (dS - dB) * 30.0 + (dS - dC) * 30.0) / (2.0 * dS);
  // At (7.5, 0) the distances are 7.5 and 2.5, so A weighs 0.25 and B 0.75: 2.5 + 22.5 = 25. With
  // F in place of B, at (2.5, 0), A brings 7.5 and F nothing, yet F's distance still counts in the
  // sum. If all distances are 0 there is no sum to divide by, and the first column's values are
  // taken.
  const Case cases[] = {
      {"two columns, at the first: exactly its value", {0, 1}, CVector(0, 0, 0), 10.0},
      {"two columns, at the midpoint: the mean", {0, 1}, CVector(5, 0, 0), 20.0},
      {"two columns, nearer the second weighs it more", {0, 1}, CVector(7.5, 0, 0), 10.0 + 0.75 * 20.0},
      {"three columns carrying one value give it anywhere", {1, 2, 3}, CVector(3, 8, 0), 30.0},
      {"three columns, weights (S - d) / 2S", {0, 1, 2}, CVector(4, 3, 0), dThree},
      {"one column gives 0", {0}, CVector(1, 1, 0), 0.0},
      {"four columns give 0", {0, 1, 2, 3}, CVector(5, 5, 0), 0.0},
      {"a column without the layer pulls toward 0", {0, 5}, CVector(2.5, 0, 0), 0.75 * 10.0},
      {"all distances zero: the first column's values", {0, 4}, CVector(0, 0, 0), 10.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new project for each case, so no column or group of one case reaches the next.
    CTinyProject project(0);
    CKsarDataStd& root = project.Root();
    // The order is A to F, which is what the indices in Case::cols refer to. F gets type 2 and
    // therefore has no layer of type 0.
    CKsarGeologicColSec* cols[] = {AddColumn(root, 0, 0, 10.0),  AddColumn(root, 10, 0, 30.0),
                                   AddColumn(root, 0, 10, 30.0), AddColumn(root, 10, 10, 30.0),
                                   AddColumn(root, 0, 0, 50.0),  AddColumn(root, 10, 0, 30.0, 2)};
    std::vector<CKsarGeologicColSec*> members;
    for (int i : c.cols)
      members.push_back(cols[i]);
    const CKsarGeologicColSecGroup* pGroup = AddGroup(root, members);
    CKsarGeologicColSec target;
    // The new layer starts with friction angle 27, so the cases that expect 0 pass only if 0 is
    // really written.
    target.MakeBoring(1);
    // With both last arguments 0, layer 0 of the target receives what the columns' layers of
    // stratum type 0 give.
    pGroup->SetBoringDataAccordingDist(&target, c.vPos, 0, 0);
    ExpectWeighted(target, c.dExpected);
  }
}

// Calls the static functions directly, without columns. S is 2 + 3 + 5 = 10, so the first result
// is (8 × 1 + 7 × 4 + 5 × 9) / 20 = 4.05.
TEST(GroundGroupServices, WeightingFormsAgree)
{
  CDoubleArray dist;
  CDoubleArray value;
  for (double x : {2.0, 3.0, 5.0})
    dist.Add(x);
  for (double x : {1.0, 4.0, 9.0})
    value.Add(x);
  const double dS = 10.0;
  EXPECT_NEAR(CKsarGeologicColSecGroup::GetValueAccordingDist(dist, value),
              ((dS - 2) * 1 + (dS - 3) * 4 + (dS - 5) * 9) / (2 * dS), kTol);
  // The values 1, 4, 0 come first and the distances 2, 3, 0 after them. Two columns divide by S:
  // (3 + 8) / 5 = 2.2. The 2S of three columns would halve this to 1.1.
  EXPECT_NEAR(CKsarGeologicColSecGroup::GetValueAccordingDist(1, 4, 0, 2, 3, 0), (3.0 * 1 + 2.0 * 4) / 5.0,
              kTol)
      << "the six-value form of two columns is the linear interpolation";
}

// IsInside works along the vertical through the point: x and y decide whether a surface is hit,
// and the height returned is the surface's. Input heights of -300 and 90 come back as 50 and 49.
TEST(GroundGroupServices, InsideTestOnAVerticalLine)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);
  const CKsarGeologicColSecGroup* pGroup = root.GetGeoColSecGroup(keys.strGroup);
  ASSERT_NE(pGroup, nullptr);

  struct Case
  {
    const char* name;
    // Selects the surface to test. A key that is no cell of the group fails even at (2, 2), where
    // the group's shape is hit.
    CString strKey;
    CVector vPos;
    BOOL bInside;
    double dZ; // the elevation written when inside
  };
  const Case cases[] = {
      {"group shape at its tops", CString(), CVector(2, 2, -300), TRUE, 50.0},
      {"stratum cell: its surface under the point", keys.strStratumCell, CVector(2, 2, 0), TRUE, 48.0},
      {"water cell: the water surface", keys.strWaterCell, CVector(3, 1, 90), TRUE, 49.0},
      {"outside the triangle", CString(), CVector(8, 8, 0), FALSE, 0.0},
      {"a key of no cell of the group", "foreign", CVector(2, 2, 0), FALSE, 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Marks that differ from every expected result, so a write on failure would show.
    CVector vOut(-1.0, -2.0, -3.0);
    EXPECT_EQ(pGroup->IsInside(vOut, c.vPos, c.strKey), c.bInside);
    if (c.bInside)
    {
      EXPECT_NEAR(vOut.z, c.dZ, 1e-9);
      // A hit keeps the plan position of the point that was asked for.
      EXPECT_NEAR(vOut.x, c.vPos.x, 1e-9);
    }
    else
    {
      EXPECT_EQ(vOut.x, -1.0) << "output untouched";
      EXPECT_EQ(vOut.z, -3.0);
    }
  }
}

TEST(GroundGroupServices, CellPointsOfAnUnknownColumnAreTheZeroVector)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);
  // The braces hold both returned vectors until the loop ends, so the reference stays valid.
  for (const CVector& v : {root.GetStratumCell(keys.strStratumCell)->GetPosition("no column"),
                           root.GetWaterCell(keys.strWaterCell)->GetPosition("no column")})
  {
    EXPECT_EQ(v.x, 0.0);
    EXPECT_EQ(v.y, 0.0);
    EXPECT_EQ(v.z, 0.0);
  }
}

// A stratum cell of the group through one node of every column, with its default shape.
CKsarGroundInfoStratumCell* AddCell(CKsarDataStd& root, CKsarGeologicColSecGroup& group,
                                    const CString& strNode, LONG nType)
{
  // The link is made on both sides: the root creates the cell with the group's key, and the group
  // is given the cell's key.
  CKsarGroundInfoStratumCell* pCell = root.AddStratumCell(group.GetKey());
  pCell->SetTypeStratum(nType);
  group.AddStratumCellKey(pCell->GetKey());
  CStringArray arrCol;
  group.GetArrKeyGeoColSec(arrCol);
  // Each column is tied in at the same node, so with equal tops the cell is level: node "2" below
  // a top of 50 gives 46.
  for (INT_PTR i = 0; i < arrCol.GetSize(); ++i)
    pCell->AddGeoColSecNode(arrCol[i], strNode);
  CVectorArray v;
  // Asked for only after the nodes are in, since the cell's default shape runs through them.
  group.GetDefaultShapeArray(v, pCell->GetKey());
  pCell->SetVecArrShape(v);
  return pCell;
}

// Cells are ordered by the height at which the vertical at the group's centre crosses them,
// highest first. The list order here is 48, 44, 46, 46 and must become 48, 46, 46, 44.
TEST(GroundGroupServices, StratumCellsSortFromTheTopAndAMissedCellKeepsItsOwnHeight)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  CKsarGeologicColSecGroup* pGroup = root.AddGeoColSecGroup();
  const double pts[3][2] = {{0, 0}, {10, 0}, {0, 10}};
  for (const auto& xy : pts)
  {
    CKsarGeologicColSec* c = root.AddGeoColSec();
    c->MakeBoring(3);
    c->m_dX = xy[0];
    c->m_dY = xy[1];
    c->GetBoringDataEx()->m_dELTop = 50.0;
    pGroup->AddGeoColSecKey(c->GetKey());
  }
  CVectorArray v;
  pGroup->GetDefaultShapeArray(v, CString());
  pGroup->SetVecArrShape(v);

  CStringArray sorted;
  pGroup->GetSortedStratumCellKeyArray(sorted);
  EXPECT_EQ(sorted.GetSize(), 0) << "no cells";

  const CString strHigh = AddCell(root, *pGroup, "1", 0)->GetKey(); // at 48
  // Added before the two cells at 46, so the list is not already in sorted order and 44 is the
  // last height crossed before the aside cell.
  const CString strLow = AddCell(root, *pGroup, "3", 0)->GetKey();  // at 44
  // A cell whose shape lies away from the group's centre, at 46: the vertical misses it.
  CKsarGroundInfoStratumCell* pAside = root.AddStratumCell(pGroup->GetKey());
  pGroup->AddStratumCellKey(pAside->GetKey());
  CVectorArray vAside;
  for (const auto& xy : {std::pair{100.0, 100.0}, std::pair{110.0, 100.0}, std::pair{100.0, 110.0}})
    vAside.Add(CVector(xy.first, xy.second, 46.0));
  // This cell has a shape but no column nodes.
  pAside->SetVecArrShape(vAside);
  const CString strMid = AddCell(root, *pGroup, "2", 0)->GetKey(); // at 46, listed after the aside cell

  pGroup->GetSortedStratumCellKeyArray(sorted);
  ASSERT_EQ(sorted.GetSize(), 4);
  EXPECT_EQ(sorted[0], strHigh);
  // Had the 44 been carried over, the aside cell would tie with strLow and, by list order, come
  // after it at the very end.
  EXPECT_EQ(sorted[1], pAside->GetKey())
      << "the missed cell counts at its own 46, not the 44 crossed before it";
  EXPECT_EQ(sorted[2], strMid) << "equal heights keep list order";
  EXPECT_EQ(sorted[3], strLow);
}

// A line group is a group of two columns. GetOverlapGroup looks for another line group that holds
// the given column and passes over the asking group, so ab and bc find each other through b.
TEST(GroundGroupServices, OverlappingLineGroupsAndColumnsByPosition)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  CKsarGeologicColSec* a = AddColumn(root, 0, 0, 10.0);
  CKsarGeologicColSec* b = AddColumn(root, 10, 0, 10.0);
  CKsarGeologicColSec* c = AddColumn(root, 20, 0, 10.0);
  // All four columns lie on y = 0, so the group named triangle differs from a line group by its
  // count of columns, not by its plan.
  CKsarGeologicColSec* lone = AddColumn(root, 50, 0, 10.0);
  CKsarGeologicColSecGroup* ab = AddGroup(root, {a, b});
  CKsarGeologicColSecGroup* bc = AddGroup(root, {b, c});
  CKsarGeologicColSecGroup* triangle = AddGroup(root, {a, c, lone});

  EXPECT_EQ(ab->GetOverlapGroup(b->GetKey()), bc);
  EXPECT_EQ(bc->GetOverlapGroup(b->GetKey()), ab);
  EXPECT_EQ(ab->GetOverlapGroup(a->GetKey()), nullptr) << "the triangle has three columns";
  // The asking group may have three columns; only the group that is found must have two.
  EXPECT_EQ(triangle->GetOverlapGroup(a->GetKey()), ab);
  EXPECT_TRUE(ab->IsOverlapGroup());
  // The lone column also belongs to the triangle group, but that one has three columns and does
  // not count.
  CKsarGeologicColSecGroup* single = AddGroup(root, {lone});
  EXPECT_FALSE(single->IsOverlapGroup()) << "no line group holds the lone column";

  // A column is found at its nodes and at heights between its top 50 and its bottom 48. Halfway
  // between a and b there is no column, so the lookup returns null.
  EXPECT_EQ(ab->GetGeoColSecByPos(CVector(10, 0, 50)), b) << "a node";
  EXPECT_EQ(ab->GetGeoColSecByPos(CVector(0, 0, 49.5)), a) << "on the vertical";
  EXPECT_EQ(ab->GetGeoColSecByPos(CVector(5, 0, 50)), nullptr);
}

} // namespace
