// The geology objects resolving one another through the root: key lists and counts, cell nodes and
// points, continuing cells, the nearest column, default shapes and copies.
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"
#include "Root/KsarDataStd.h"

#include "Fixture/GroundFixture.h"
#include "Fixture/TinyProject.h"

#include "Arrays/VectorArray.h"
#include "BoringData.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace {

constexpr double kTol = 1e-12;

CKsarGeologicColSec* AddColumn(CKsarDataStd& root, double x, double y)
{
  CKsarGeologicColSec* p = root.AddGeoColSec();
  p->MakeBoring(3);
  p->m_dX = x;
  p->m_dY = y;
  p->GetBoringDataEx()->m_dELTop = 50.0;
  return p;
}

CKsarGeologicColSecGroup* AddGroup(CKsarDataStd& root, std::initializer_list<CKsarGeologicColSec*> cols)
{
  CKsarGeologicColSecGroup* g = root.AddGeoColSecGroup();
  for (CKsarGeologicColSec* c : cols)
    g->AddGeoColSecKey(c->GetKey());
  return g;
}

TEST(GeologyLinks, KeyListsResolveThroughTheRoot)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);
  CKsarGeologicColSecGroup* pGroup = root.GetGeoColSecGroup(keys.strGroup);
  ASSERT_NE(pGroup, nullptr);
  EXPECT_EQ(pGroup->GetGeoColSecCount(), 3);
  EXPECT_EQ(pGroup->GetStratumCellCount(), 1);
  EXPECT_EQ(pGroup->GetGroundWaterCellCount(), 1);
  EXPECT_EQ(pGroup->GetGeoColSecFirstKey(), keys.strColSec[0]);

  pGroup->AddStratumCellKey(keys.strStratumCell);
  EXPECT_EQ(pGroup->GetListKeyStratumCell().GetCount(), 1) << "a cell key is listed once";
  pGroup->AddGeoColSecKey(keys.strColSec[0]);
  EXPECT_EQ(pGroup->GetListKeyGeoColSec().GetCount(), 4) << "a column key is listed again, as the page relies on";

  root.RemoveGeoColSec(keys.strColSec[2]);
  EXPECT_EQ(pGroup->GetGeoColSec(keys.strColSec[2]), nullptr);
  EXPECT_EQ(pGroup->GetGeoColSecCount(), 3) << "the removed column is not counted, the repeated one is";

  CKsarGeologicColSecGroup empty;
  EXPECT_EQ(empty.GetGeoColSecFirstKey(), "");
  EXPECT_TRUE(empty.IsSameGeoColSecs(pGroup));
  EXPECT_EQ(empty.GetGeoColSec(keys.strColSec[0]), nullptr) << "an unlisted key does not resolve";

  CKsarStratum* pStratum = root.GetStratum(keys.strStratum);
  EXPECT_EQ(pStratum->GetName(), "Sand1");
  pStratum->AddCellKey(keys.strStratumCell);
  pStratum->AddCellKey("gone");
  EXPECT_EQ(pStratum->GetCellCount(), 1) << "a listed key that does not resolve is not counted";
  CKsarGroundInfoStratumCell* pCell = root.GetStratumCell(keys.strStratumCell);
  EXPECT_EQ(pCell->GetStratum(), pStratum);
  EXPECT_EQ(pCell->GetGroup(), pGroup);
  EXPECT_EQ(root.GetGroundWater(keys.strWaterLevel)->GetCellCount(), 1);

  CKsarGroundInfoStratumCell loose;
  loose.SetDataStd(&root);
  EXPECT_EQ(loose.GetStratumType(), -1);
  EXPECT_EQ(loose.GetKeyDataGroup(), "\xFF");
  EXPECT_EQ(loose.GetGroup(), nullptr) << "the initial group key names no group";
}

TEST(GeologyLinks, CellPointsAndNearestColumn)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);
  CKsarGroundInfoStratumCell* pCell = root.GetStratumCell(keys.strStratumCell);
  ExpectPoint(pCell->GetPosition(keys.strColSec[1]), 10.0, 0.0, 48.0, kTol);
  pCell->AddGeoColSecNode(keys.strColSec[1], "2");
  ExpectPoint(pCell->GetPosition(keys.strColSec[1]), 10.0, 0.0, 46.0, kTol);
  ExpectPoint(root.GetWaterCell(keys.strWaterCell)->GetPosition(keys.strColSec[2]), 0.0, 10.0, 49.0, kTol);

  // Column 2 (at 10, 0) is nearest to (9, 1); its layer above node 2 is made hard rock.
  root.GetGeoColSec(keys.strColSec[1])->GetBoringDataEx()->GetBoringByIndex(1)->m_nType = 3;
  EXPECT_EQ(pCell->GetGeoColSecNear(CVector(9.0, 1.0, 0.0), 3), root.GetGeoColSec(keys.strColSec[1]));
  EXPECT_EQ(pCell->GetGeoColSecNear(CVector(9.0, 1.0, 0.0), 0), root.GetGeoColSec(keys.strColSec[0]))
      << "of the columns with soil above the node the nearer one";
  EXPECT_EQ(pCell->GetGeoColSecNear(CVector(9.0, 1.0, 0.0), 2), nullptr);
}

TEST(GeologyLinks, ContinuingCells)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  CKsarGeologicColSec* c[5] = {AddColumn(root, 0, 0), AddColumn(root, 10, 0), AddColumn(root, 0, 10),
                               AddColumn(root, 10, 10), AddColumn(root, 20, 0)};
  CKsarGeologicColSecGroup* pEdge1 = AddGroup(root, {c[0], c[1], c[2]});
  CKsarGeologicColSecGroup* pEdge2 = AddGroup(root, {c[1], c[2], c[3]});
  CKsarGeologicColSecGroup* pCorner = AddGroup(root, {c[1], c[3], c[4]});
  auto addCell = [&](CKsarGeologicColSecGroup* g, const char* node) {
    CKsarGroundInfoStratumCell* cell = root.AddStratumCell(g->GetKey());
    CStringArray cols;
    g->GetArrKeyGeoColSec(cols);
    for (INT_PTR i = 0; i < cols.GetSize(); ++i)
      cell->AddGeoColSecNode(cols[i], node);
    g->AddStratumCellKey(cell->GetKey());
    return cell;
  };
  CKsarGroundInfoStratumCell* a = addCell(pEdge1, "1");
  CKsarGroundInfoStratumCell* b = addCell(pEdge2, "1");
  CKsarGroundInfoStratumCell* deeper = addCell(pEdge2, "2");
  CKsarGroundInfoStratumCell* corner = addCell(pCorner, "1");
  struct Case
  {
    const char* name;
    CKsarGroundInfoStratumCell* pOther;
    BOOL bExpected;
  };
  const Case cases[] = {{"triangles sharing an edge, cells meeting there", b, TRUE},
                        {"triangles sharing an edge, cells at other nodes", deeper, FALSE},
                        {"triangles sharing one column only", corner, FALSE},
                        {"no cell", nullptr, FALSE}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(a->IsDuplicate(k.pOther), k.bExpected);
    EXPECT_EQ(k.pOther ? k.pOther->IsDuplicate(a) : k.bExpected, k.bExpected) << "both ways";
  }

  CKsarStratum* pStratum = root.AddStratum();
  pStratum->SetStratumType(0);
  EXPECT_TRUE(pStratum->IsSharedCell(a)) << "an empty stratum takes a cell of its type";
  pStratum->AddCellKey(a->GetKey());
  EXPECT_TRUE(pStratum->IsSharedCell(b));
  EXPECT_FALSE(pStratum->IsSharedCell(corner));
  b->SetTypeStratum(1);
  EXPECT_FALSE(pStratum->IsSharedCell(b)) << "another stratum type";
}

TEST(GeologyLinks, DefaultShapes)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  CKsarGeologicColSec* c1 = AddColumn(root, 0, 0);
  CKsarGeologicColSec* c2 = AddColumn(root, 10, 0);
  CKsarGeologicColSec* c3 = AddColumn(root, 10, 10);
  CVectorArray v;

  CKsarGeologicColSecGroup* pTriangle = AddGroup(root, {c1, c2, c3});
  pTriangle->GetDefaultShapeArray(v, CString());
  ASSERT_EQ(v.GetSize(), 3);
  ExpectPoint(v[2], 10.0, 10.0, 50.0, kTol);
  pTriangle->GetDefaultShapeArray(v, "no such cell");
  EXPECT_EQ(v.GetSize(), 0);

  root.SetInputLineMode(1);
  root.SetWidthStratum(2.0);
  CKsarGeologicColSecGroup* pLine = AddGroup(root, {c1, c2});
  root.RemoveGeoColSecGroup(pTriangle->GetKey());
  pLine->GetDefaultShapeArray(v, CString());
  ASSERT_EQ(v.GetSize(), 4);
  ExpectPoint(v[0], 0.0, 1.0, 50.0, kTol);
  ExpectPoint(v[1], 0.0, -1.0, 50.0, kTol);
  ExpectPoint(v[2], 10.0, -1.0, 50.0, kTol);
  ExpectPoint(v[3], 10.0, 1.0, 50.0, kTol);

  // A second line group turning left at the shared column: the band there follows the bisector.
  AddGroup(root, {c2, c3});
  pLine->GetDefaultShapeArray(v, CString());
  ASSERT_EQ(v.GetSize(), 4);
  const double h = std::sqrt(0.5);
  ExpectPoint(v[0], 0.0, 1.0, 50.0, kTol);
  ExpectPoint(v[2], 10.0 + h, -h, 50.0, kTol);
  ExpectPoint(v[3], 10.0 - h, h, 50.0, kTol);
}

TEST(GeologyLinks, CopiesKeepTheirOwnData)
{
  CTinyProject project(0);
  CKsarDataStd& root = project.Root();
  const CGroundModelKeys keys = AddGroundModel(root);

  CKsarGeologicColSecGroup groupCopy;
  groupCopy = *root.GetGeoColSecGroup(keys.strGroup);
  EXPECT_NE(groupCopy.GetKey(), keys.strGroup);
  EXPECT_EQ(groupCopy.GetGeoColSecCount(), 3);
  EXPECT_EQ(groupCopy.m_pTwin, root.GetGeoColSecGroup(keys.strGroup));

  CKsarGroundInfoWaterCell waterCopy;
  waterCopy = *root.GetWaterCell(keys.strWaterCell);
  root.GetWaterCell(keys.strWaterCell)->AddGeoColSecPosition(keys.strColSec[0], CVector(7, 7, 7));
  ExpectPoint(waterCopy.GetPosition(keys.strColSec[0]), 0.0, 0.0, 49.0, kTol);

  CKsarGroundInfoStratumCell cellCopy;
  cellCopy = *root.GetStratumCell(keys.strStratumCell);
  EXPECT_EQ(cellCopy.GetNode(keys.strColSec[2]), 1);
  EXPECT_EQ(cellCopy.GetStratumType(), 0);

  CKsarGroundWaterLevel levelCopy;
  levelCopy = *root.GetGroundWater(keys.strWaterLevel);
  EXPECT_NE(levelCopy.GetKey(), keys.strWaterLevel) << "a level keeps its own key";
  EXPECT_EQ(levelCopy.GetName(), "GWL");
  EXPECT_EQ(levelCopy.GetCellCount(), 1);

  std::unique_ptr<CKsarSmartData> pStratumCopy(
      root.GetStratum(keys.strStratum)->CreateSmartData(root.GetStratum(keys.strStratum)));
  auto* pStratum = dynamic_cast<CKsarStratum*>(pStratumCopy.get());
  ASSERT_NE(pStratum, nullptr);
  EXPECT_EQ(pStratum->GetName(), "Sand1");
  EXPECT_EQ(pStratum->GetCellCount(), 1);
}

} // namespace
