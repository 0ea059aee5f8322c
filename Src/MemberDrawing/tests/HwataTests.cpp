// The corner brace in plan: the symmetric square brace in closed form, the chamfer's wale-side points,
// the bolts by edge distance and pitch and when there are none, the double strut's width, and the
// output arrays appended to.
#include "Members/KsarDrawDBData.h"

#include "Entry/KsarDBDrawStd.h"

#include "CanvasQuery.h"
#include "Fixture/TinyProject.h"

#include "Arrays/DPointArray.h"
#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Strut/KsarDBHwata.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Skedra/Skedra.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

class Hwata : public ::testing::Test
{
protected:
  void SetUp() override
  {
    ASSERT_GE(Catalogue().GetStrutSize(), 1);
    CKsarDBStrut& strut = *Catalogue().GetStrut(0);
    strut.m_bHwata = 1;
    strut.m_nHwataIndex = 0;
    strut.m_bPipe = 0;
    ASSERT_NE(strut.GetBeam(0), nullptr);
    strut.GetBeam(0)->m_dB = 300;
    ASSERT_NE(Catalogue().GetHwata(0), nullptr);
    CKsarDBHwata& brace = Brace();
    brace.m_dAngleA = 8;
    brace.m_dAngleB = 8;
    brace.m_dLength = 500;
    brace.m_dChamfer = 0;
    brace.m_dPartStart = 70;
    brace.m_dPartMiddle = 100;
    ASSERT_NE(brace.GetPlateMagam(0), nullptr);
    brace.GetPlateMagam(0)->m_dT = 20;
  }

  CKsarDBDefault& Catalogue() { return *m_project.Catalogue().m_pDBDefault; }
  CKsarDBHwata& Brace() { return *Catalogue().GetHwata(0); }

  // The brace square to the wale y = 0 from A = (0, 0) along +y.
  CSkedra Draw(int bDouble = 0, double dGap = 0, LONG nSource = 0, int bNoBolts = 0)
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    m_std.m_pDrawDBData->DrawHwata_R(&dom, 0, {0, 1}, {0, 0}, {-1000, 0}, {1000, 0}, m_brace, m_wale, bDouble,
                                     dGap, nSource, bNoBolts, 1.0);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    return dom;
  }

  CTinyProject m_project{1};
  CKsarDBDrawStd m_std{nullptr, &m_project.Root(), 0, 1, 0, 1};
  CDPointArray m_brace, m_wale;
};

TEST_F(Hwata, SquareBraceWithEqualAnglesIsSymmetric)
{
  Draw();
  // The sides 300 apart are cut 8° outwards from their far ends (y = 500) onto the plate face y = 20.
  const double x = 150 + (500 - 20) / std::tan(82.0 * std::acos(-1.0) / 180.0);
  ASSERT_EQ(m_wale.GetSize(), 2);
  EXPECT_NEAR(m_wale[0].x, -x, 1e-9);
  EXPECT_NEAR(m_wale[1].x, x, 1e-9);
  EXPECT_NEAR(m_wale[0].y, 20, 1e-9);
  EXPECT_NEAR(m_wale[1].y, 20, 1e-9);

  // F+, F−, the plate corners on the wale face overhanging by 60 and the bolts between them.
  const int bolts = static_cast<int>(std::floor((2 * x - 70) / 100)) + 1;
  ASSERT_EQ(m_brace.GetSize(), 4 + bolts);
  EXPECT_NEAR(m_brace[0].x, 150, 1e-9);
  EXPECT_NEAR(m_brace[1].x, -150, 1e-9);
  EXPECT_NEAR(m_brace[0].y, 500, 1e-9);
  EXPECT_NEAR(m_brace[2].x, -x - 60, 1e-9);
  EXPECT_NEAR(m_brace[2].y, 0, 1e-9);
  EXPECT_NEAR(m_brace[m_brace.GetSize() - 1].x, x + 60, 1e-9);
  EXPECT_NEAR(m_brace[3].x, -x + 70, 1e-9);
  EXPECT_NEAR(m_brace[4].x, -x + 170, 1e-9);
}

TEST_F(Hwata, ChamferGivesFourWaleSidePoints)
{
  Brace().m_dChamfer = 50;
  Draw();
  ASSERT_EQ(m_wale.GetSize(), 4);
  // The chamfered side drops square onto the face from the chamfer line 50 above it.
  EXPECT_NEAR(m_wale[2].y, 70, 1e-9);
  EXPECT_NEAR(m_wale[3].x, m_wale[2].x, 1e-9);
  EXPECT_NEAR(m_wale[3].y, 20, 1e-9);
}

TEST_F(Hwata, BoltsLeftOut)
{
  struct Case
  {
    const char* name;
    double e, p;
    int bNoBolts;
  };
  const Case cases[] = {
      {"the no-bolts flag", 70, 100, 1},
      {"a plate shorter than the edge distance", 5000, 100, 0},
      {"more than 99 bolts", 70, 1, 0},
      {"no pitch", 70, 0, 0},
      {"a pitch that is not a number", 70, std::nan(""), 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Brace().m_dPartStart = c.e;
    Brace().m_dPartMiddle = c.p;
    m_brace.RemoveAll();
    const CSkedra dom = Draw(0, 0, 0, c.bNoBolts);
    EXPECT_EQ(m_brace.GetSize(), 4) << "F+, F− and the two plate corners only";
    EXPECT_TRUE(EntitiesOfEnv(dom, 50).empty());
  }
}

TEST_F(Hwata, DoubleStrutWidthAppendedOutputsAndUnknownSource)
{
  m_brace.Add(CDPoint(1, 2));
  m_wale.Add(CDPoint(3, 4));
  Draw(1, 100);
  ASSERT_GE(m_brace.GetSize(), 5);
  EXPECT_EQ(m_brace[0].x, 1.0) << "appended, not emptied";
  EXPECT_EQ(m_wale[0].x, 3.0);
  EXPECT_NEAR(m_brace[1].x - m_brace[2].x, 2 * 300 + 100, 1e-9);

  m_brace.RemoveAll();
  m_wale.RemoveAll();
  EXPECT_EQ(Draw(0, 0, 2).GetObjCount(), 0);
  EXPECT_EQ(m_brace.GetSize(), 0);
}

TEST_F(Hwata, DetailHasTheHiddenWebOnTheMinusSideOfADoubleStrutOnly)
{
  const auto Hidden = [&](int bDouble)
  {
    CSkedra dom;
    dom.SetScaleDim(10);
    CDPoint farPlus, farMinus;
    CDPointArray points;
    const double a = 135.0 * std::acos(-1.0) / 180.0;
    m_std.m_pDrawDBData->DrawHwata(&dom, 0, {1, 0}, {std::cos(a), std::sin(a)}, {900, 0}, {0, 0}, {1800, 0},
                                   farPlus, farMinus, points, bDouble, 100.0, 0, 0, 0, -1);
    EXPECT_EQ(dom.GetDroppedCount(), 0);
    EXPECT_EQ(points.GetSize(), 2);
    EXPECT_EQ(TextsEqual(dom, "화타길이").size(), 1u);
    return EntitiesOfEnv(dom, 59).size();
  };
  const std::size_t single = Hidden(0);
  EXPECT_GT(single, 0u);
  EXPECT_EQ(Hidden(1), 2 * single);
}
