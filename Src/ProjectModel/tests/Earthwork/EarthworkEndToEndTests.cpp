// End-to-end tests on the tiny project: its excavation cut into ordered earthwork sections with
// soil-class areas and bottom-line lengths, and a grouting zone split by strata into quantity lines.
#include "Earthwork/KsarGrouting.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Site/KsarObj.h"
#include "Site/TempJewon.h"

#include "Fixture/EarthworkFixture.h"
#include "Fixture/GroundFixture.h"
#include "Fixture/TinyProject.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Wall/KsarDBGrouting.h"
#include "Text/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace
{
constexpr double kTol = 1e-6;
// The ground model's columns: top 50 m, layer bottoms 48, 46 and 44 m; one stratum cell at 48 m.
constexpr double kWaterEL = 49.0;
constexpr double kWallGap = 2.0; // m between the two walls
} // namespace

TEST(EarthworkEndToEnd, ExcavationCutIntoSectionsWithSoilClassAreas)
{
  CTinyProject project(1);
  AddGroundModel(project.Root());
  CKsarObj& site = *project.Site(0);
  AddExcavationWalls(site);
  ASSERT_EQ(CutEarthworkSections(site, 2.0, kWaterEL), 3);

  CStringArray keys;
  EXPECT_EQ(site.GetNeedClacBMData(keys), 3) << "no areas yet";
  ComputeEarthworkAreas(site);
  EXPECT_EQ(site.GetNeedClacBMData(keys), 0);

  site.GetArrKeyEarthWorkByIdx(keys);
  ASSERT_EQ(keys.GetSize(), 3);
  // Slices at x = 1.5, 3.5 and 5.5 m, in one direction along the excavation.
  const CKsarTogongDanmyun* pFirst = site.GetTogong(static_cast<LONG>(0));
  const CKsarTogongDanmyun* pSecond = site.GetTogong(static_cast<LONG>(1));
  ASSERT_NE(pFirst, nullptr);
  ASSERT_NE(pSecond, nullptr);
  const double dFirst = pFirst->m_dStation;
  const double dStep = pSecond->m_dStation - dFirst;
  EXPECT_NEAR(std::fabs(dStep), 2.0, kTol);
  EXPECT_EQ(site.GetLinkEarthWork(pFirst, TRUE), pSecond);
  EXPECT_EQ(site.GetLinkEarthWork(site.GetTogong(static_cast<LONG>(2)), TRUE), nullptr);

  // Per section 2 m wide and 5 m deep: soil 50-48 m, weathered rock 48-46 m, soft rock 46-45 m.
  const double expectedAreas[4] = {kWallGap * 2.0, kWallGap * 2.0, kWallGap * 1.0, 0.0};
  for (INT_PTR n = 0; n < keys.GetSize(); ++n)
  {
    SCOPED_TRACE(n);
    CKsarTogongDanmyun* pSec = site.GetTogong(keys[n]);
    ASSERT_NE(pSec, nullptr);
    EXPECT_NEAR(pSec->m_dStation, dFirst + dStep * static_cast<double>(n), kTol);
    CDoubleArray areas;
    pSec->GetEarthWorkAreaData(areas, -1);
    ASSERT_EQ(areas.GetSize(), 4);
    double dTotal = 0.0;
    for (int c = 0; c < 4; ++c)
    {
      EXPECT_NEAR(areas[c], expectedAreas[c], kTol) << "class " << c;
      dTotal += areas[c];
    }
    EXPECT_NEAR(dTotal, kWallGap * (kExcavationTop - kExcavationBottom), kTol)
        << "the classes fill the excavation";
    // The whole bottom lies in the soft rock.
    CDoubleArray lengths;
    pSec->GetEarthWorkLowerSoilData(lengths);
    ASSERT_EQ(lengths.GetSize(), 4);
    EXPECT_NEAR(lengths[2], kWallGap, kTol);
    EXPECT_NEAR(lengths[0] + lengths[1] + lengths[3], 0.0, kTol);
    // The wall rectangle spans the two walls, 10 m beyond their tops and bottoms.
    CTwinVectorArray rect;
    ASSERT_EQ(pSec->GetTvArrRWallRect(rect), 1);
    const CDRect r = pSec->GetDanmyunRange();
    EXPECT_NEAR(r.right - r.left, kWallGap * 1000.0, kTol);
    EXPECT_NEAR(r.top - r.bottom, (kExcavationTop - kExcavationBottom) * 1000.0, kTol);
  }
}

TEST(EarthworkEndToEnd, GroutingZoneSplitByStrataIntoQuantityLines)
{
  CTinyProject project(1);
  AddGroundModel(project.Root());
  CKsarObj& site = *project.Site(0);
  const double dLowerEL = 43.0;
  CKsarGrouting* pZone = AddSplitGroutingWithQuantities(site, dLowerEL);
  ASSERT_NE(pZone, nullptr);
  const CKsarDBGrouting* pType = project.Catalogue().m_pDBDefault->GetGrouting(static_cast<LONG>(0));
  const double dDia = pType->GetDia(pZone->GetDBNameRWallBit());
  const double dCtc = pType->GetSpan(pZone->GetDBNameRWallBit());
  ASSERT_GT(dCtc, 0.0);

  // Row 1 by the regular rule over the 6 m zone.
  const double dLength = 6.0;
  CDoubleArray row1;
  pZone->GetSpanArrayRow1(row1);
  const int nCandidates = static_cast<int>(std::floor(dLength / dCtc + 1e-9));
  int nExpected = 0;
  for (int i = 0; i < nCandidates; ++i)
    if (dDia / 2 + i * dCtc + dDia / 2 <= dLength + 1e-12)
      ++nExpected;
  ASSERT_EQ(row1.GetSize(), nExpected);
  EXPECT_NEAR(row1[0], dDia / 2, kTol);

  // The stratum cell at 48 m splits the zone (50 m down to 43 m) into two pieces of one stratum type.
  EXPECT_EQ(pZone->GetStratumTypeAmongBoundary(), 0);
  ASSERT_EQ(pZone->GetPieceByStratumSize(), 2);
  double dAreaSum = 0.0;
  for (INT_PTR i = 0; i < pZone->GetPieceByStratumSize(); ++i)
    dAreaSum += pZone->GetPieceByStratum(i)->GetPolygonArea(TRUE);
  EXPECT_NEAR(dAreaSum, dLength * (kExcavationTop - dLowerEL), kTol) << "the pieces do not overlap";

  ASSERT_EQ(site.m_arrWorkObj.GetSize(), 2);
  double dHeights = 0.0;
  for (INT_PTR i = 0; i < site.m_arrWorkObj.GetSize(); ++i)
  {
    SCOPED_TRACE(i);
    const auto* pLine = static_cast<const CGroutingSortBM*>(site.m_arrWorkObj[i]);
    ASSERT_EQ(pLine->m_dArrHeight.GetSize(), 2);
    const double dH = pLine->m_dArrHeight[0];
    EXPECT_NEAR(pLine->m_dArrHeight[1], dH, kTol);
    dHeights += dH;
    EXPECT_NEAR(pLine->m_dArrLength[0], dLength, kTol);
    EXPECT_NEAR(pLine->m_dCount, dLength / dCtc, kTol);
    EXPECT_NEAR(pLine->m_dLength, RoundHalfUp(dLength / dCtc, 0) * RoundHalfUp(dH, 3), kTol);
    CString strCount;
    strCount.Format("시공연장(L) = %.3f , CTC = %.3f", dLength, dCtc);
    ASSERT_EQ(pLine->m_sArrCalcCount.GetSize(), 2);
    EXPECT_EQ(pLine->m_sArrCalcCount[0], strCount);
    EXPECT_EQ(pLine->m_strTitleCount, CString("공수-") + pType->m_strName);
  }
  EXPECT_NEAR(dHeights, kExcavationTop - dLowerEL, kTol) << "2 m above the stratum line, 5 m below";
}
