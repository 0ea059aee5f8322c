// Tests of the take-off geometry: corner-brace and raker plate pieces, where a strut meets its
// wale, and the raker pile's plan position.
#include "DefaultCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

TEST(TakeOffGeometry, CornerBracePieces)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  struct Case
  {
    const char* name;
    LONG strut;
    LONG pieces;
    const char* endPlate;
  };
  // Strut 0 is a single H-300x300x10x15, strut 1 a double one; the wedge plates are 14 mm.
  const Case cases[] = {{"single strut", 0, 5, "300x300x14"}, {"double strut", 1, 6, "600x300x14"}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    c.GetHwataBMData(k.strut, -1);
    c.GetHwataBMData(k.strut, -1); // a second run replaces the pieces
    const CKsarDBHwata& hwata = *c.GetHwata(c.GetStrut(k.strut)->m_nHwataIndex);
    ASSERT_EQ(hwata.m_sArrPlateSize.GetSize(), k.pieces);
    ASSERT_EQ(hwata.m_vArrPlateSize.GetSize(), k.pieces);
    EXPECT_EQ(hwata.m_nStrutType, c.GetStrut(k.strut)->m_nStrutType);
    EXPECT_EQ(hwata.m_sArrPlateSize[2], k.endPlate);
    EXPECT_EQ(hwata.m_sArrPlateSize[3].Right(7), "x272x14"); // B - 2T wide
    EXPECT_EQ(hwata.m_sArrPlateSize[k.pieces - 1], "20x145x150x14");
    const CVector& rib = hwata.m_vArrPlateSize.ElementAt(k.pieces - 1);
    EXPECT_EQ(rib.x, 0.02);
    EXPECT_EQ(rib.y, 0.145);
    EXPECT_EQ(rib.z, 0.15);
    // Sizes are the texts' numbers in m, rounded at 1 mm.
    const CVector& end = hwata.m_vArrPlateSize.ElementAt(2);
    EXPECT_EQ(end.y, 0.3);
    EXPECT_EQ(end.z, 0.014);
    // Every piece lies within the wedge: positive sizes no longer than the wedge's reach.
    for (INT_PTR i = 0; i < k.pieces; ++i)
    {
      const CVector& piece = hwata.m_vArrPlateSize.ElementAt(i);
      for (double size : {piece.x, piece.y, piece.z})
      {
        EXPECT_GT(size, 0.0) << "piece " << i;
        EXPECT_LT(size, 1.0) << "piece " << i;
      }
    }
  }
  c.GetHwata(0)->SetBMHwata(7850, 0);
  EXPECT_FALSE(c.GetHwata(0)->m_arrBM[0]->m_strName.IsEmpty());

  // Missing strut or corner brace: nothing happens.
  c.GetHwataBMData(c.GetStrutSize(), -1);
  c.GetHwataBMData(0, 9);
  c.GetStrut(0)->MakeHwata(0);
  c.GetHwata(0)->m_sArrPlateSize.RemoveAll();
  c.GetHwataBMData(0, -1);
  EXPECT_EQ(c.GetHwata(0)->m_sArrPlateSize.GetSize(), 0);
}

TEST(TakeOffGeometry, RakerPieces)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  CKsarDBRaker& raker = *c.GetRaker(0);
  raker.m_pPlate->m_dT = 12;
  c.GetRakerBMData(0, 1);
  EXPECT_EQ(raker.m_sArrPlateSize.GetSize(), 0);
  c.GetRakerBMData(0, 0);
  c.GetRakerBMData(0, 0);
  ASSERT_EQ(raker.m_sArrPlateSize.GetSize(), 4);
  EXPECT_EQ(raker.m_sArrPlateSize[0], "300×450×12");
  EXPECT_EQ(raker.m_sArrPlateSize[1], "300×325×12");
  EXPECT_EQ(raker.m_sArrPlateSize[2], "150×145×45×12");
  EXPECT_EQ(raker.m_sArrPlateSize[3], "270×145×12");
  const CVector& third = raker.m_vArrPlateSize.ElementAt(2);
  EXPECT_EQ(third.x, 0.15);
  EXPECT_EQ(third.y, 0.145);
  EXPECT_EQ(third.z, 0.045);
  EXPECT_EQ(raker.m_vArrPlateSize.ElementAt(1).y, 0.325);
  c.GetRakerBMData(9, 0);
}

TEST(TakeOffGeometry, StrutMeetsItsWale)
{
  DefaultCatalogue d(false);
  CKsarDBDefault& c = d.c;
  // The axis crosses the wale segment: the crossing, both ends kept.
  CDPoint a(0, 0), b(10, 0);
  CDPoint meet = c.GetXyOrgAtStrut(a, b, CDPoint(4, 5), CDPoint(0, -1));
  EXPECT_EQ(meet.x, 4);
  EXPECT_EQ(meet.y, 0);
  EXPECT_EQ(b.x, 10);
  // Only the extension is met: the end nearer to p is mirrored through p.
  a = CDPoint(0, 0);
  b = CDPoint(10, 0);
  meet = c.GetXyOrgAtStrut(a, b, CDPoint(14, 5), CDPoint(0, -1));
  EXPECT_NEAR(meet.x, 14, 1e-12);
  EXPECT_NEAR(meet.y, 0, 1e-12);
  EXPECT_EQ(a.x, 0);
  EXPECT_EQ(b.x, 2 * 14 - 10);
  EXPECT_EQ(b.y, 2 * 5 - 0);
  a = CDPoint(0, 0);
  b = CDPoint(10, 0);
  c.GetXyOrgAtStrut(a, b, CDPoint(-3, 5), CDPoint(0, -1));
  EXPECT_EQ(a.x, -6);
  EXPECT_EQ(b.x, 10);
  // A parallel axis gives p.
  a = CDPoint(0, 0);
  b = CDPoint(10, 0);
  meet = c.GetXyOrgAtStrut(a, b, CDPoint(3, 5), CDPoint(1, 0));
  EXPECT_EQ(meet.x, 3);
  EXPECT_EQ(meet.y, 5);
}

TEST(TakeOffGeometry, RakerPilePosition)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  const CDPoint missing = c.GetRakerPilePos(0, 9, CDPoint(1, 2), 0, 100, 1, 1);
  EXPECT_EQ(missing.x, 0);
  EXPECT_EQ(missing.y, 0);
  struct Case
  {
    const char* name;
    LONG blockType;
    int side;
    LONG key;
  };
  const Case cases[] = {
      {"block type 1, side", 0, 1, 1}, {"block type 2, other side", 1, 0, 3}, {"default key", 0, 1, -1}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    CKsarDBRakerPile& pile = *c.GetRakerPile(0);
    pile.m_nBlockType = k.blockType;
    const LONG key = k.key < 0 ? 26 : k.key;
    const double hs = c.SetCalcData(0, c.ReadNameOfID("HSteel", key, "Field2"))->m_dH;
    const double hp = pile.m_pBeam->m_dH, hr = c.GetRaker(0)->m_pBeam->m_dH;
    const double s = 0.5, e = 1200, t = k.side ? 1 : -1;
    const CDPoint p(100, 200);
    const double angle = 45 / 57.29577951308232;
    const double o = e - s * (hp / 2 + 12) - 2 * s * hs;
    const double cc = k.blockType ? hr * std::cos(angle) : hr / std::cos(angle);
    const double q = p.y - s * o * std::tan(angle);
    const double y = k.blockType ? q + s * cc : q - s * cc / 2;
    const CDPoint at = c.GetRakerPilePos(0, 0, p, k.key, e, k.side, s);
    EXPECT_NEAR(at.x, p.x + t * s * e + t * s * hp / 2, 1e-9);
    EXPECT_NEAR(at.y, y + 1000 * s * pile.m_dProtrude, 1e-9);
  }
}
