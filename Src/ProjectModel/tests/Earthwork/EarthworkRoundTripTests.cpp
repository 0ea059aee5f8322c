// Every earthwork and grouting record stored and loaded into a fresh object with each settable field
// away from its initial value: the reloaded record stores the same bytes and returns what was set,
// except the fields of the reviewed list of unstored fields.
#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarGrouting.h"
#include "Earthwork/KsarSoilCell.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Earthwork/KsarUnderGround.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"

#include "Fixture/EarthworkFixture.h"
#include "Fixture/GroundFixture.h"
#include "Fixture/SectionFixture.h"
#include "Fixture/TinyProject.h"

#include "GeometryExpect.h"
#include "StreamBytes.h"
#include "UnstoredFields.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Each field gets a value different from its neighbours of the same type, so two fields read in
// the wrong order would fail here even where the bytes stay the same after a second store.
TEST(EarthworkRoundTrip, UndergroundStructureSoilCellAndArea)
{
  CKsarUnderGround u;
  u.m_strName = "지하철 구조물";
  u.m_nValue1 = 1;
  u.m_nValue2 = 2;
  u.m_nValue3 = 3;
  u.m_dValue1 = 90.0;
  u.m_dValue2 = 4.5;
  u.m_dValue3 = 0.5;
  u.m_dValue4 = 6.5;
  u.m_dValue5 = 7.5;
  const auto ru = ReloadedCopy(u);
  EXPECT_EQ(ru->m_strName, "지하철 구조물");
  EXPECT_EQ(ru->m_nValue1, 1);
  EXPECT_EQ(ru->m_nValue2, 2);
  EXPECT_EQ(ru->m_nValue3, 3);
  EXPECT_EQ(ru->m_dValue1, 90.0);
  EXPECT_EQ(ru->m_dValue2, 4.5);
  EXPECT_EQ(ru->m_dValue3, 0.5);
  EXPECT_EQ(ru->m_dValue4, 6.5);
  EXPECT_EQ(ru->m_dValue5, 7.5);

  CKsarSoilCell c;
  c.InsertPoint(0.0, 0.0);
  c.InsertPoint(1000.0, -500.0);
  c.SetSoilName("풍화암");
  // The LONG overload sets the soil index and the text overload the soil name. The two are
  // separate fields, so this call must not disturb the name set just before.
  c.SetSoilName(LONG{2});
  const auto rc = ReloadedCopy(c);
  ASSERT_EQ(rc->GetPoints().GetSize(), c.GetPoints().GetSize());
  // The last point is compared because it is the one that differs from a zero point; the size
  // check comes first so that the index is valid.
  ExpectSame(rc->GetPoints()[rc->GetPoints().GetSize() - 1], c.GetPoints()[c.GetPoints().GetSize() - 1]);
  EXPECT_EQ(rc->GetSoilName(), "풍화암");
  EXPECT_EQ(rc->GetSoilNameIdx(), 2);

  CKsarEarthWorkArea a;
  CTwinVectorArray outline;
  outline.Add(CTwinVector(CVector(0, 0, 0), CVector(1000, 0, 0)));
  outline.Add(CTwinVector(CVector(1000, 0, 0), CVector(1000, -500, 0)));
  a.SetTvArrEarthWork(&outline);
  a.SetStratumTypeLt(2);
  a.SetAreaBM(12.5);
  a.SetInnerGroundWater(1);
  a.SetMeterIdx(3);
  const auto ra = ReloadedCopy(a);
  ASSERT_EQ(ra->GetTvArrEarthWork().GetSize(), 2);
  // The end of the second run is the last coordinate set in the outline, so it comes out right
  // only if both runs were read in full.
  ExpectSame(ra->GetTvArrEarthWork()[1].m_v2, CVector(1000, -500, 0));
  EXPECT_EQ(ra->GetStratumTypeLt(), 2);
  EXPECT_EQ(ra->GetAreaBM(), 12.5);
  EXPECT_EQ(ra->GetInnerGroundWater(), 1);
  EXPECT_EQ(ra->GetMeterIdx(), 3);
}

// Most expected values are read from the source zone, since the fixture chooses them. The key and
// name are set here after the fixture has run, so they can be compared with literal texts.
TEST(EarthworkRoundTrip, GroutingZone)
{
  CKsarGrouting g;
  FillGrouting(g);
  g.SetKey("그라우팅-1");
  g.SetName("차수 그라우팅");
  const auto r = ReloadedCopy(g);
  EXPECT_EQ(r->GetKey(), "그라우팅-1");
  EXPECT_EQ(r->GetName(), "차수 그라우팅");
  EXPECT_EQ(r->GetIdxDB(), g.GetIdxDB());
  EXPECT_EQ(r->IsDirRetWallStt(), g.IsDirRetWallStt());
  EXPECT_EQ(r->GetAddLeft(), g.GetAddLeft());
  EXPECT_EQ(r->GetAddRight(), g.GetAddRight());
  EXPECT_EQ(r->GetProtrusionWater(), g.GetProtrusionWater());
  EXPECT_EQ(r->GetUnderDepthStone(), g.GetUnderDepthStone());
  EXPECT_EQ(r->GetDBNameRWallBit(), g.GetDBNameRWallBit());
  EXPECT_EQ(r->GetElevUpperStt(), g.GetElevUpperStt());
  EXPECT_EQ(r->GetElevUpperEnd(), g.GetElevUpperEnd());
  EXPECT_EQ(r->GetElevLowerStt(), g.GetElevLowerStt());
  EXPECT_EQ(r->GetElevLowerEnd(), g.GetElevLowerEnd());
  ASSERT_EQ(r->GetVecArrayUpper().GetSize(), g.GetVecArrayUpper().GetSize());
  // Equal sizes alone would also pass for two empty arrays. At least two points are needed for the
  // comparison of entry 1 to be valid.
  ASSERT_GE(r->GetVecArrayUpper().GetSize(), 2);
  ExpectSame(r->GetVecArrayUpper()[1], g.GetVecArrayUpper()[1]);
  ASSERT_EQ(r->GetVecArrayLower().GetSize(), g.GetVecArrayLower().GetSize());
  ASSERT_GE(r->GetVecArrayLower().GetSize(), 2);
  ExpectSame(r->GetVecArrayLower()[1], g.GetVecArrayLower()[1]);
  CDoubleArray span, spanSet;
  r->GetSpanArrayRow1(span);
  g.GetSpanArrayRow1(spanSet);
  ASSERT_EQ(span.GetSize(), spanSet.GetSize());
  ASSERT_GE(span.GetSize(), 2);
  EXPECT_EQ(span[1], spanSet[1]);
  // Ties the list of unstored fields to the behaviour checked next: storing the pieces would mean
  // changing the list and this test together.
  EXPECT_TRUE(IsUnstoredField("CKsarGrouting", "m_arrPieceByStratum"));
  EXPECT_EQ(r->GetPieceByStratumSize(), 0);
}

// The pieces by stratum are not stored: a reloaded zone in the same site works out the same pieces.
TEST(EarthworkRoundTrip, GroutingPiecesAreWorkedOutAgainAfterALoad)
{
  CTinyProject project(1);
  AddGroundModel(project.Root());
  CKsarObj& site = *project.Site(0);
  // Lower elevation 43.0 gives a zone that a stratum line cuts in two, so the comparison below
  // covers more than one piece.
  CKsarGrouting* pZone = AddSplitGroutingWithQuantities(site, 43.0);
  ASSERT_NE(pZone, nullptr);
  ASSERT_EQ(pZone->GetPieceByStratumSize(), 2);

  const auto pLoaded = ReloadedCopy(*pZone);
  // The site is not part of what the zone stores, so the fresh object has to be given it before
  // the pieces are worked out from the strata.
  pLoaded->SetTempObj(&site);
  // Shows that the pieces compared below come from the calculation and were not brought in by the
  // load.
  ASSERT_EQ(pLoaded->GetPieceByStratumSize(), 0);
  ASSERT_TRUE(pLoaded->CalcGroutingPosByStratum());
  ASSERT_EQ(pLoaded->GetPieceByStratumSize(), pZone->GetPieceByStratumSize());
  for (INT_PTR i = 0; i < pZone->GetPieceByStratumSize(); ++i)
  {
    SCOPED_TRACE(i);
    const CVectorArray& want = *pZone->GetPieceByStratum(i);
    const CVectorArray& got = *pLoaded->GetPieceByStratum(i);
    // Stops the test before the point loop if the sizes differ, as the loop runs over the wanted
    // points and would index past a shorter result.
    ASSERT_EQ(got.GetSize(), want.GetSize());
    for (INT_PTR k = 0; k < want.GetSize(); ++k)
      ExpectSame(got[k], want[k]);
  }
}

// The nested lists are compared by size here and not entry by entry; the single fields are
// compared by value.
TEST(EarthworkRoundTrip, EarthworkSection)
{
  CKsarTogongDanmyun s;
  FillEarthworkSection(s);
  CVectorArray boundary;
  boundary.Add(CVector(0, 0, 0));
  boundary.Add(CVector(1, 0, 0));
  boundary.Add(CVector(1, 0, -5));
  // The boundary is filled on purpose: only with three points in the source does the empty
  // boundary after the load show that it is not stored.
  s.SetBoundary(boundary);
  s.m_strName = "토공단면 1";
  const auto r = ReloadedCopy(s);
  EXPECT_EQ(r->m_strName, "토공단면 1");
  EXPECT_EQ(r->GetKeyEttEarthWork(), s.GetKeyEttEarthWork());
  EXPECT_EQ(r->GetKeyDataEarthWork(), s.GetKeyDataEarthWork());
  EXPECT_EQ(r->GetIndex(), s.GetIndex());
  EXPECT_EQ(r->GetRangeValue(), s.GetRangeValue());
  // Soil cells are kept in two lists, one for each side of the section, with sides 0 and 1.
  for (int side = 0; side < 2; ++side)
    EXPECT_EQ(r->GetSoilCellSize(side), s.GetSoilCellSize(side));
  EXPECT_EQ(r->GetAnalysisSoilInfoSize(), s.GetAnalysisSoilInfoSize());
  EXPECT_EQ(r->GetPtrArrEarthWorkArea()->GetSize(), s.GetPtrArrEarthWorkArea()->GetSize());
  // The ground lines are a fixed array, so all kGroundLines entries are checked, including lines
  // that may be empty; the index is printed to tell which one differs.
  for (int k = 0; k < CKsarTogongDanmyun::kGroundLines; ++k)
    EXPECT_EQ(r->m_tvArrGroundInfo[k].GetSize(), s.m_tvArrGroundInfo[k].GetSize()) << k;
  ASSERT_EQ(r->m_dArrLowerSoilData.GetSize(), s.m_dArrLowerSoilData.GetSize());
  EXPECT_TRUE(IsUnstoredField("CKsarTogongDanmyun", "m_vArrBoundary"));
  EXPECT_EQ(r->GetBoundary().GetSize(), 0);
}

} // namespace
