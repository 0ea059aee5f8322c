// Every settable field of a wall, its segments, side piles and soil records, set off its initial
// value, comes back from a store and a load into a fresh wall, and the second store gives the same
// bytes. The wall's working lists and its earth and water regions come back empty, as listed.
#include "Wall/KsarRetainingWall.h"

#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"
#include "Wall/KsarSoilInformatinAtRet.h"

#include "Sections/DBMatBeam.h"

#include "GeometryExpect.h"
#include "StreamBytes.h"
#include "UnstoredFields.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// The coordinates differ within a point and between the points, and each list gets its own d, so
// swapped axes, points or lists are noticed. For d = 1 the points are (1, 2, -1) and (-3, 0.5, 1).
CVectorArray TwoPoints(double d)
{
  return Points3({CVector(d, 2 * d, -d), CVector(-3 * d, 0.5, d)});
}

CDoubleArray TwoValues(double a, double b)
{
  CDoubleArray arr;
  arr.Add(a);
  arr.Add(b);
  return arr;
}

// The size is asserted first so that the loop never reads past the shorter list. A failed ASSERT
// leaves only this helper; the calling test goes on with its next check.
void ExpectSamePoints(const CVectorArray& got, const CVectorArray& want)
{
  ASSERT_EQ(got.GetSize(), want.GetSize());
  for (INT_PTR i = 0; i < got.GetSize(); ++i)
    ExpectSame(got.GetAt(i), want.GetAt(i));
}

// The values are compared exactly, without a tolerance, because storing a double must not change
// it.
void ExpectSameValues(const CDoubleArray& got, const CDoubleArray& want)
{
  ASSERT_EQ(got.GetSize(), want.GetSize());
  for (INT_PTR i = 0; i < got.GetSize(); ++i)
    EXPECT_EQ(got.GetAt(i), want.GetAt(i));
}

TEST(WallRoundTrip, WallWithSegmentSidePileAndSoilRecord)
{
  CKsarRetainingWall wall;
  // The Korean characters in the keys and names check that text outside ASCII survives the store.
  // The key is set before AddBit, as the segment is later expected to name this wall.
  wall.SetKey("{벽체-0001}");
  wall.SetName("흙막이벽 W 1");
  wall.SetArrIP(TwoValues(0, 3));
  wall.SetIdxDBLast(2);
  wall.SetHeightDan(0, 6.5);
  wall.SetHeightDan(1, 4.25);
  // A new wall starts with 1 here, so FALSE is the value that shows a lost field. It is read back
  // through GetExcavateSide.
  wall.SetExcavateDir(FALSE);
  wall.SetWallName("W 1");
  wall.SetWallGroupName("흙막이벽 그룹-3");
  wall.SetTopExtension(300);
  wall.SetBottomExtension(2500);
  wall.SetSidePileSpace(1800);
  wall.SetSidePileDistStt(250);
  wall.SetSidePileDistEnd(350);
  wall.SetSidePileSection("H-300x300x10x15");
  wall.SetArrBasicPosUpper(TwoPoints(1));
  wall.SetArrBasicPosLower(TwoPoints(2));
  // These three lists are written through the reference that the getter returns.
  wall.GetArrMiddleIP() = TwoPoints(3);
  wall.GetArrGroundPoint() = TwoPoints(4);
  wall.GetArrExcavePoint() = TwoPoints(5);

  CKsarRetainingWallBit* pBit = wall.AddBit();
  pBit->SetIdxDB(3);
  pBit->SetProtrusion(0.5);
  pBit->SetUnderDepth(2.5);
  // Start and end get different values, here and in the wall's pile distances, so that a swap of
  // the two in store or load cannot pass.
  pBit->SetAddDistStt(0.25);
  pBit->SetAddDistEnd(0.75);
  pBit->SetBoundaryUpper(TwoPoints(6));
  pBit->SetBoundaryLower(TwoPoints(7));
  pBit->SetBoundaryExcvWall(TwoPoints(8));
  pBit->SetCipScwDist(TwoValues(0.45, 0.9));
  // AddBit makes the key, so it is kept to find the same segment in the loaded wall; the pile's
  // key is kept for the same reason.
  const CString strBitKey = pBit->GetKey();

  CKsarSidePile* pPile = wall.AddSidePile();
  pPile->SetUse(FALSE);
  pPile->SetDistance(1250);
  pPile->SetSpacing(1800);
  pPile->SetProtrusion(150);
  pPile->SetEmbedment(3000);
  pPile->SetAngle(2.5);
  pPile->SetOffset(75);
  pPile->SetKeyDataGeo("{주상도-1}");
  pPile->SetGroundEL(21.5);
  pPile->SetTakeOffValue(0.125);
  // The beam is a record inside the pile and has to travel with it; its name and height stand for
  // the whole record.
  pPile->GetMatBeam().m_strName = "H-250x250x9x14";
  pPile->GetMatBeam().m_dH = 250;
  const CString strPileKey = pPile->GetKey();

  CKsarSoilInformatinAtRet* pSoil = wall.AddSoilInformatinAtRet();
  pSoil->m_nKind = 2;
  pSoil->m_arrOutline = TwoPoints(9);
  pSoil->m_strKey = "{지하수위-1}";
  pSoil->m_strKey2 = "{둘째 키}";
  // Set although it is not stored: the loaded record must show 0.0, and without a value here that
  // check would prove nothing.
  pSoil->m_dValue1 = 4.0;
  // One earth and one water region are added so that the empty lists after the load mean they were
  // left out of the record, not that there was nothing to store.
  wall.AddEarthInformatinAtRet();
  wall.AddWaterInformatinAtRet();

  // The expected values below are written out again rather than read from the source wall, so a
  // setter that drops its value fails as well.
  const auto loaded = ReloadedCopy(wall);
  EXPECT_EQ(loaded->GetKey(), "{벽체-0001}");
  EXPECT_EQ(loaded->GetName(), "흙막이벽 W 1");
  ExpectSameValues(loaded->GetArrIP(), TwoValues(0, 3));
  EXPECT_EQ(loaded->GetIdxDBLast(), 2);
  EXPECT_EQ(loaded->GetHeightOfDan(0), 6.5);
  EXPECT_EQ(loaded->GetHeightOfDan(1), 4.25);
  EXPECT_EQ(loaded->GetExcavateSide(), FALSE);
  EXPECT_EQ(loaded->GetWallName(), "W 1");
  EXPECT_EQ(loaded->GetWallGroupName(), "흙막이벽 그룹-3");
  EXPECT_EQ(loaded->GetTopExtension(), 300);
  EXPECT_EQ(loaded->GetBottomExtension(), 2500);
  EXPECT_EQ(loaded->GetSidePileSpace(), 1800);
  EXPECT_EQ(loaded->GetSidePileDistStt(), 250);
  EXPECT_EQ(loaded->GetSidePileDistEnd(), 350);
  EXPECT_EQ(loaded->GetSidePileSection(), "H-300x300x10x15");
  ExpectSamePoints(loaded->GetArrBasicPosUpper(), TwoPoints(1));
  ExpectSamePoints(loaded->GetArrBasicPosLower(), TwoPoints(2));
  ExpectSamePoints(loaded->GetArrMiddleIP(), TwoPoints(3));
  ExpectSamePoints(loaded->GetArrGroundPoint(), TwoPoints(4));
  ExpectSamePoints(loaded->GetArrExcavePoint(), TwoPoints(5));

  const CKsarRetainingWallBit* pBitBack = loaded->GetBit(strBitKey);
  // An ASSERT, since a lost key would otherwise lead to a null pointer in the lines below.
  ASSERT_NE(pBitBack, nullptr);
  EXPECT_EQ(pBitBack->GetIdxDB(), 3);
  EXPECT_EQ(pBitBack->GetProtrusion(), 0.5);
  EXPECT_EQ(pBitBack->GetUnderDepth(), 2.5);
  EXPECT_EQ(pBitBack->GetAddDistStt(), 0.25);
  EXPECT_EQ(pBitBack->GetAddDistEnd(), 0.75);
  // The test never sets this on the segment: it must hold the key of the wall that the segment was
  // added to.
  EXPECT_EQ(pBitBack->GetKeyDataRWall(), "{벽체-0001}");
  CVectorArray upper;
  CVectorArray lower;
  // These two getters fill an array passed in, hence the local lists, whereas the excavation
  // boundary can be compared directly.
  pBitBack->GetVecArrUpper(upper);
  pBitBack->GetVecArrLower(lower);
  ExpectSamePoints(upper, TwoPoints(6));
  ExpectSamePoints(lower, TwoPoints(7));
  ExpectSamePoints(pBitBack->GetBoundaryExcvWall(), TwoPoints(8));
  ExpectSameValues(pBitBack->GetCipScwDist(), TwoValues(0.45, 0.9));

  CKsarSidePile* pPileBack = loaded->GetSidePile(strPileKey);
  ASSERT_NE(pPileBack, nullptr);
  EXPECT_EQ(pPileBack->IsUse(), FALSE);
  EXPECT_EQ(pPileBack->GetDistance(), 1250);
  EXPECT_EQ(pPileBack->GetSpacing(), 1800);
  EXPECT_EQ(pPileBack->GetProtrusion(), 150);
  EXPECT_EQ(pPileBack->GetEmbedment(), 3000);
  EXPECT_EQ(pPileBack->GetAngle(), 2.5);
  EXPECT_EQ(pPileBack->GetOffset(), 75);
  EXPECT_EQ(pPileBack->GetKeyGeo(), "{주상도-1}");
  EXPECT_EQ(pPileBack->GetGroundEL(), 21.5);
  EXPECT_EQ(pPileBack->GetTakeOffValue(), 0.125);
  EXPECT_EQ(pPileBack->GetMatBeam().m_strName, "H-250x250x9x14");
  EXPECT_EQ(pPileBack->GetMatBeam().m_dH, 250);

  ASSERT_EQ(loaded->GetSoilInformatinAtRetSize(), 1);
  const CKsarSoilInformatinAtRet* pSoilBack = loaded->GetSoilInformatinAtRet(0);
  EXPECT_EQ(pSoilBack->m_nKind, 2);
  ExpectSamePoints(pSoilBack->m_arrOutline, TwoPoints(9));
  EXPECT_EQ(pSoilBack->m_strKey, "{지하수위-1}");
  EXPECT_EQ(pSoilBack->m_strKey2, "{둘째 키}");
  // 0.0 is what a fresh record holds; the 4.0 from above is expected to be lost.
  EXPECT_EQ(pSoilBack->m_dValue1, 0.0);
  // Ties the loss to the list of unstored fields. Whoever starts to store m_dValue1 has to change
  // the check above and this entry together.
  EXPECT_TRUE(IsUnstoredField("CKsarSoilInformatinAtRet", "m_dValue1, m_dValue2"));

  EXPECT_EQ(loaded->GetEarthInformatinAtRetSize(), 0);
  EXPECT_EQ(loaded->GetWaterInformatinAtRetSize(), 0);
  EXPECT_TRUE(IsUnstoredField("CKsarRetainingWall", "m_arrEarthInfo, m_arrWaterInfo"));
}

} // namespace
