// Every record of the ground model stored and loaded into a fresh object with each settable field
// away from its initial value: the reloaded record stores the same bytes and returns what was set,
// except the project-root link, which is on the reviewed list of unstored fields.
#include "Ground/KsarGeologicColSec.h"
#include "Ground/KsarGeologicColSecGroup.h"
#include "Ground/KsarGroundInfo.h"
#include "Ground/KsarGroundInfoStratumCell.h"
#include "Ground/KsarGroundInfoWaterCell.h"
#include "Ground/KsarGroundWaterLevel.h"
#include "Ground/KsarStratum.h"

#include "Fixture/PointRows.h"

#include "BoringData.h"

#include "GeometryExpect.h"
#include "StreamBytes.h"
#include "UnstoredFields.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Each record is filled through its setters, sent through a stream and read back through its
// getters. The lists get two entries, so a load that stops after the first one fails the count
// checks.
TEST(GroundRoundTrip, CellsAndLevels)
{
  // The link to the root is not carried by the stream, so a loaded record does not get it from
  // there.
  EXPECT_TRUE(IsUnstoredField("CKsarGroundInfoStratumCell", "m_pDataStd"));
  CKsarGroundInfoStratumCell sc;
  sc.SetKey("셀-1");
  sc.SetTypeStratum(2);
  sc.SetKeyDataGroup("그룹-1");
  // A node goes in as text and comes back from GetNode as a number: "4" is returned as 4.
  sc.AddGeoColSecNode("주상도-1", "3");
  sc.AddGeoColSecNode("주상도-2", "4");
  sc.SetVecArrShape(TwoVectors());
  const auto rsc = ReloadedCopy(sc);
  EXPECT_EQ(rsc->GetKey(), "셀-1");
  EXPECT_EQ(rsc->GetStratumType(), 2);
  EXPECT_EQ(rsc->GetKeyDataGroup(), "그룹-1");
  EXPECT_EQ(rsc->GetNode("주상도-2"), 4);
  EXPECT_EQ(rsc->GetMapNode().GetCount(), 2);
  CVectorArray shape;
  rsc->GetVecArrShape(shape);
  ExpectTwoVectors(shape);

  EXPECT_TRUE(IsUnstoredField("CKsarGroundInfoWaterCell", "m_pDataStd"));
  CKsarGroundInfoWaterCell wc;
  wc.SetKey("수위셀-1");
  wc.SetKeyDataGroup("그룹-1");
  wc.SetVecArrShape(TwoVectors());
  // A water cell keeps a position for each column, where a stratum cell keeps a node number.
  wc.AddGeoColSecPosition("주상도-1", CVector(1, 1, 1));
  wc.AddGeoColSecPosition("주상도-2", CVector(2, 2, 2));
  const auto rwc = ReloadedCopy(wc);
  EXPECT_EQ(rwc->GetKey(), "수위셀-1");
  EXPECT_EQ(rwc->GetKeyDataGroup(), "그룹-1");
  rwc->GetVecArrShape(shape);
  ExpectTwoVectors(shape);
  EXPECT_EQ(rwc->GetPositionCount(), 2);
  ExpectSame(rwc->GetPosition("주상도-2"), CVector(2, 2, 2));

  EXPECT_TRUE(IsUnstoredField("CKsarStratum", "m_pDataStd"));
  CKsarStratum st;
  st.SetKey("지층-1");
  st.SetKeyEtt("엔티티-1");
  st.SetStratumName("모래 자갈");
  st.SetStratumType(1);
  st.SetIndexLevel(2);
  st.AddCellKey("셀-1");
  st.AddCellKey("셀-2");
  const auto rst = ReloadedCopy(st);
  EXPECT_EQ(rst->GetKey(), "지층-1");
  EXPECT_EQ(rst->GetKeyEtt(), "엔티티-1");
  EXPECT_EQ(rst->GetName(), "모래 자갈3") << "the name with the level index + 1";
  EXPECT_EQ(rst->GetStratumType(), 1);
  EXPECT_EQ(rst->GetIndexLevel(), 2);
  // Stops the test on a short list, because GetTail may not be called on an empty MFC list.
  ASSERT_EQ(rst->GetListKeyCell().GetCount(), 2);
  EXPECT_EQ(rst->GetListKeyCell().GetTail(), "셀-2");

  EXPECT_TRUE(IsUnstoredField("CKsarGroundWaterLevel", "m_pDataStd"));
  CKsarGroundWaterLevel wl;
  wl.SetKey("수위-1");
  wl.SetName("지하수위");
  wl.SetIndexLevel(3);
  wl.AddCellKey("수위셀-1");
  wl.AddCellKey("수위셀-2");
  const auto rwl = ReloadedCopy(wl);
  EXPECT_EQ(rwl->GetKey(), "수위-1");
  // Unlike the stratum's GetName, this one appends no level number, although the index level is 3.
  EXPECT_EQ(rwl->GetName(), "지하수위");
  EXPECT_EQ(rwl->GetIndexLevel(), 3);
  ASSERT_EQ(rwl->GetListKeyCell().GetCount(), 2);
  EXPECT_EQ(rwl->GetListKeyCell().GetHead(), "수위셀-1");
}

// The group holds its columns and cells as keys only. None of the objects named here exist in the
// test, and storing and loading work without them.
TEST(GroundRoundTrip, ColumnGroupAndColumn)
{
  EXPECT_TRUE(IsUnstoredField("CKsarGeologicColSecGroup", "m_pDataStd"));
  CKsarGeologicColSecGroup g;
  g.SetKey("그룹-1");
  g.SetName("주상도 그룹");
  g.SetVecArrShape(TwoVectors());
  g.AddGeoColSecKey("주상도-1");
  g.AddGeoColSecKey("주상도-2");
  g.AddStratumCellKey("셀-1");
  g.AddStratumCellKey("셀-2");
  g.AddWaterCellKey("수위셀-1");
  g.AddWaterCellKey("수위셀-2");
  const auto rg = ReloadedCopy(g);
  EXPECT_EQ(rg->GetKey(), "그룹-1");
  EXPECT_EQ(rg->GetName(), "주상도 그룹");
  CVectorArray shape;
  rg->GetVecArrShape(shape);
  ExpectTwoVectors(shape);
  ASSERT_EQ(rg->GetListKeyGeoColSec().GetCount(), 2);
  EXPECT_EQ(rg->GetListKeyGeoColSec().GetHead(), "주상도-1");
  ASSERT_EQ(rg->GetListKeyStratumCell().GetCount(), 2);
  EXPECT_EQ(rg->GetListKeyStratumCell().GetTail(), "셀-2");
  ASSERT_EQ(rg->GetListKeyWaterCell().GetCount(), 2);
  EXPECT_EQ(rg->GetListKeyWaterCell().GetTail(), "수위셀-2");

  EXPECT_TRUE(IsUnstoredField("CKsarGeologicColSec", "m_pDataStd"));
  CKsarGeologicColSec c;
  c.SetKey("주상도-1");
  c.SetName("BH-가");
  // Comes before the field writes, as it creates the two layers that the loop below fills.
  c.MakeBoring(2);
  // A reference to the column's own boring record, so the writes below change c itself.
  CBoringDataEx& ex = *c.GetBoringDataEx();
  ex.m_strName = "시추공 1";
  ex.m_dELTop = 50.5;
  ex.m_dStation = 120.0;
  ex.m_bWater = 1;
  ex.m_dELWater = 47.5;
  // Type and depth differ between the layers (1 and 3.0, then 2 and 6.0), while the remaining
  // fields are the same in both. Type and depth therefore show which layer was loaded into index
  // 1.
  for (INT_PTR i = 0; i < ex.GetBoringSize(); ++i)
  {
    CBoringData& b = *ex.GetBoringByIndex(i);
    b.m_nType = static_cast<LONG>(i + 1);
    b.m_nNValue = 30;
    b.m_nSoilCode = 4;
    b.m_dDepth = 3.0 * (i + 1);
    b.m_dFrictionAngle = 32.0;
    b.m_dSoilValue[4] = 1.5;
  }
  // A negative offset, so that a lost sign would show after loading.
  c.m_dDistLine = -2.5;
  c.m_dX = 10.0;
  c.m_dY = 20.0;
  for (CDoubleArray* a : {&c.m_dArrGammaSub, &c.m_dArrFrictionResist, &c.m_dArrBondStress, &c.m_dArrBearing})
  {
    // MakeBoring has already sized the lists to two entries; without this the two Add calls would
    // leave four. The final size still equals the layer count.
    a->RemoveAll();
    a->Add(1.5);
    a->Add(2.5);
  }
  const auto rc = ReloadedCopy(c);
  EXPECT_EQ(rc->GetKey(), "주상도-1");
  EXPECT_EQ(rc->GetName(), "BH-가");
  EXPECT_EQ(rc->GetSizeBoring(), c.GetSizeBoring());
  const CBoringDataEx& rex = *rc->GetBoringDataEx();
  EXPECT_EQ(rex.m_strName, "시추공 1");
  EXPECT_EQ(rex.m_dELTop, 50.5);
  EXPECT_EQ(rex.m_dStation, 120.0);
  EXPECT_EQ(rex.m_bWater, 1);
  EXPECT_EQ(rex.m_dELWater, 47.5);
  // Guards the reads of layer 1 below, which would otherwise go through a layer that may not be
  // there.
  ASSERT_EQ(rex.GetBoringSize(), 2);
  EXPECT_EQ(rex.GetBoringByIndex(1)->m_nType, 2);
  EXPECT_EQ(rex.GetBoringByIndex(1)->m_dDepth, 6.0);
  EXPECT_EQ(rex.GetBoringByIndex(1)->m_dSoilValue[4], 1.5);
  EXPECT_EQ(rc->m_dDistLine, -2.5);
  EXPECT_EQ(rc->m_dX, 10.0);
  EXPECT_EQ(rc->m_dY, 20.0);
  for (const CDoubleArray* a :
       {&rc->m_dArrGammaSub, &rc->m_dArrFrictionResist, &rc->m_dArrBondStress, &rc->m_dArrBearing})
  {
    ASSERT_EQ(a->GetSize(), 2);
    // The second entry is the one compared, which also shows that the order within each list is
    // kept.
    EXPECT_EQ((*a)[1], 2.5);
  }
}

// Covers two levels in one stream: the section's own fields and point lists, and the layer records
// nested in it, each with a line of its own.
TEST(GroundRoundTrip, GroundInformationOfASection)
{
  CKsarGroundInfoEx ex;
  ex.m_sName = "BH-나";
  ex.m_dValue1 = 2.5;
  ex.m_nValue = 3;
  ex.m_dValue2 = 4.5;
  ex.m_ptArrGround.Add(CDPoint(0, 50));
  ex.m_ptArrGround.Add(CDPoint(10, 51));
  ex.m_ptArrWater.Add(CDPoint(0, 47));
  ex.m_ptArrWater.Add(CDPoint(10, 46));
  // Creates two records. Only the second is edited and the first keeps its defaults, so the checks
  // on index 1 fail if the records change places.
  ex.MakeGroundInfo(2);
  CKsarGroundInfo& g = *ex.GetGroundInfo(1);
  g.m_nType = 2;
  g.m_nIndex = 5;
  g.m_sName = "연암";
  g.m_dN = 50.0;
  g.m_dDepth = 12.0;
  g.m_ptArrLine.Add(CDPoint(0, 40));
  g.m_ptArrLine.Add(CDPoint(10, 39));
  g.m_dPhi = 35.0;
  g.m_dCohesion = 3.0;
  // The four constants get the values 1 to 4, so a load that mixes them up shows in the checks.
  // The last one also moves away from its default of 1.1.
  g.m_dSoilConst1 = 1.0;
  g.m_dSoilConst2 = 2.0;
  g.m_dGammaT = 2.3;
  g.m_dSoilConst3 = 3.0;
  g.m_dKs = 8000.0;
  g.m_dSoilConst4 = 4.0;
  g.m_nOption = 1;
  const auto r = ReloadedCopy(ex);
  EXPECT_EQ(r->m_sName, "BH-나");
  EXPECT_EQ(r->m_dValue1, 2.5);
  EXPECT_EQ(r->m_nValue, 3);
  EXPECT_EQ(r->m_dValue2, 4.5);
  ASSERT_EQ(r->m_ptArrGround.GetSize(), 2);
  ExpectSame(r->m_ptArrGround[1], CDPoint(10, 51));
  ASSERT_EQ(r->m_ptArrWater.GetSize(), 2);
  ExpectSame(r->m_ptArrWater[1], CDPoint(10, 46));
  // The record count has to be right before record 1 is dereferenced below.
  ASSERT_EQ(r->GetGroundInfoSize(), 2);
  const CKsarGroundInfo& rg = *r->GetGroundInfo(1);
  EXPECT_EQ(rg.m_nType, 2);
  EXPECT_EQ(rg.m_nIndex, 5);
  EXPECT_EQ(rg.m_sName, "연암");
  EXPECT_EQ(rg.m_dN, 50.0);
  EXPECT_EQ(rg.m_dDepth, 12.0);
  ASSERT_EQ(rg.m_ptArrLine.GetSize(), 2);
  ExpectSame(rg.m_ptArrLine[1], CDPoint(10, 39));
  EXPECT_EQ(rg.m_dPhi, 35.0);
  EXPECT_EQ(rg.m_dCohesion, 3.0);
  EXPECT_EQ(rg.m_dSoilConst1, 1.0);
  EXPECT_EQ(rg.m_dSoilConst2, 2.0);
  EXPECT_EQ(rg.m_dGammaT, 2.3);
  EXPECT_EQ(rg.m_dSoilConst3, 3.0);
  EXPECT_EQ(rg.m_dKs, 8000.0);
  EXPECT_EQ(rg.m_dSoilConst4, 4.0);
  EXPECT_EQ(rg.m_nOption, 1);
}

} // namespace
