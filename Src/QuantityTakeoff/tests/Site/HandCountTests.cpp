// Hand counts on the quantity site: the withdrawn and buried steel against the closed form over the
// site's steel take-off, the unit weight against the published section weight, and the support
// records against counts made by hand. With KSAR_BM_OUT set, the dumps and the named cases go there
// for review ("handcount.txt": name, expected, computed).
#include "Root/KsarOutBMStd.h"

#include "Fixture/QuantitySiteFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/BMDump.h"
#include "Site/HandCountReview.h"
#include "Site/QuantityTestSite.h"

#include "Site/KsarObj.h"
#include "Site/TempJewon.h"
#include "Support/MemberCatalogue.h"
#include "TakeOff/TakeOffKinds.h"

#include "Catalogue/KsarDBDefault.h"
#include "Sections/DBMatBeam.h"

#include "Text/Rounding.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace ksar::test;

namespace
{

constexpr double kTol = 1e-9; // t

struct NamedCase
{
  std::string name;
  double expected;
  double computed;
};

void WriteReview(const std::string& dumpName, const std::string& dump, const std::vector<NamedCase>& cases)
{
  const char* dir = std::getenv("KSAR_BM_OUT");
  if (!dir || !*dir)
    return;
  std::ofstream(std::string(dir) + "/" + dumpName, std::ios::binary) << dump;
  for (const NamedCase& c : cases)
    AppendHandCount(c.name, c.expected, c.computed);
}

double Sum(const std::vector<const CBMDataTemp*>& records)
{
  double d = 0.0;
  for (const CBMDataTemp* r : records)
    d += r->GetResult();
  return d;
}

TEST(BMHandCount, QuantitySite)
{
  CTinyProject project(1);
  AddQuantitySite(project, 0);
  CKsarOutBMStd root;
  root.m_pDataStd = &project.Root();
  root.MakeTmpOutBMObj();
  ASSERT_EQ(root.ComputeAll(0), 1);
  const CKsarOutBMObj& obj = *root.GetTempOutBMObj(0);
  ExpectSoundRecords(obj);
  const CKsarObj& site = *project.Site(0);

  // The strut and wale section H-300x300x10x15 weighs 94.0 kg/m in the published tables; the steel
  // take-off lists it as 0.094 t/m.
  const CDBMatBeam* pH300 = GetDBDefaultOfTemp(&site)->SetCalcData(0, "H-300x300x10x15");
  ASSERT_NE(pH300, nullptr);
  EXPECT_EQ(pH300->m_dWeight, 94.0);
  double dWithdrawn = 0.0;
  double dBuried = 0.0;
  int nSteel = 0;
  for (INT_PTR i = 0; i < site.m_arrJewon.GetSize(); ++i)
  {
    const auto* p = dynamic_cast<const CTempJewon*>(site.m_arrJewon.GetAt(i));
    ASSERT_NE(p, nullptr);
    if (p->GetStringJewon() == "H-300x300x10x15" &&
        (p->m_nClassBig == static_cast<LONG>(TakeOffKind::Strut) ||
         p->m_nClassBig == static_cast<LONG>(TakeOffKind::Wale)))
    {
      EXPECT_EQ(p->m_dUnitWeight, RoundDown(94.0 / 1000.0, 4));
      ++nSteel;
    }
    const double A = RoundHalfUp(p->m_dUnitWeight, 4);
    const double W = A * p->m_dExtraFactor;
    const bool bDeck = p->m_nClassBig == static_cast<LONG>(TakeOffKind::DeckPlate);
    const double Q =
        bDeck ? p->m_dAreaTotal / p->m_dAreaUnit : (p->m_dLength - p->m_dLengthBurying) * p->m_dCount;
    if (W * Q > 0.00001)
      dWithdrawn += W * Q;
    if (p->m_dLengthBurying > 0 && W * p->m_dCount * p->m_dLengthBurying > 0.00001)
      dBuried += W * p->m_dCount * p->m_dLengthBurying;
  }
  EXPECT_GT(nSteel, 0);
  // The horizontal stiffeners in the steel take-off carry their own sections, as their records
  // do: the H-300x300 of 4.2 m and the L-75x75x6x6 of 3.0 m.
  std::vector<std::pair<double, double>> stiffeners;
  for (INT_PTR i = 0; i < site.m_arrJewon.GetSize(); ++i)
  {
    const auto* p = dynamic_cast<const CTempJewon*>(site.m_arrJewon.GetAt(i));
    if (p && p->m_nClassBig == static_cast<LONG>(TakeOffKind::HStiffner))
      stiffeners.emplace_back(p->m_dJewonH, p->m_dJewonB);
  }
  std::sort(stiffeners.begin(), stiffeners.end());
  EXPECT_EQ(stiffeners, (std::vector<std::pair<double, double>>{{75.0, 75.0}, {300.0, 300.0}}));
  std::vector<NamedCase> cases;
  // The 3.0 m angle stiffener L-75x75x6x6 of 6.85 kg/m (0.0068 t/m to four decimals, rounded down)
  // with the 5 % of sections other than H: 3.000 x 0.0068 x 1.050 = 0.021420 t withdrawn.
  double dAngleSteel = 0.0;
  for (const CBMDataTemp* r : CQuantityTestSite::RecordsOf(obj, 2, 65))
    if (r->m_strSize[0] == "L-75x75x6x6")
      dAngleSteel += r->GetResult();
  cases.push_back({"angle stiffener steel (t)", 3.0 * 0.0068 * 1.05, dAngleSteel});
  cases.push_back({"withdrawn steel (t)", dWithdrawn, Sum(CQuantityTestSite::RecordsOf(obj, 2, 65))});
  cases.push_back({"buried steel (t)", dBuried, Sum(CQuantityTestSite::RecordsOf(obj, 3, 66))});
  // By hand: three struts of 20 m, one of them double (32: 1 + 2 + 1 records); the wales 25 m
  // single and 12 m double, and the single wales of 10 m and 6.3 m on the C.I.P and S.C.W walls:
  // installation 25 + 2 x 12 + 10 + 6.3 = 65.3 m; brackets every 2.0 m rounded half up:
  // 13 + 6 + 5 + 3 (6.3 / 2 = 3.15) = 27.
  cases.push_back(
      {"strut fabrication records", 4, static_cast<double>(CQuantityTestSite::RecordsOf(obj, 0, 32).size())});
  double dWaleMetres = 0.0;
  for (const CBMDataTemp* r : CQuantityTestSite::RecordsOf(obj, 0, 19))
    if (r->m_strUnit == "m")
      dWaleMetres += r->GetResult();
  cases.push_back({"wale installation (m)", 25.0 + 2 * 12.0 + 10.0 + 6.3, dWaleMetres});
  cases.push_back({"wale brackets", 13 + 6 + 5 + 3, Sum(CQuantityTestSite::RecordsOf(obj, 0, 22))});
  cases.push_back({"screw jacks", 2, Sum(CQuantityTestSite::RecordsOf(obj, 0, 42))});
  cases.push_back({"preload jacks (double strut)", 2, Sum(CQuantityTestSite::RecordsOf(obj, 0, 43))});
  // Joints at 10 m: 25 m gives 2, each layer of the double 12 m wale 1, the 10 m and 6.3 m
  // wales none.
  cases.push_back({"wale joints", 2 + 2 * 1, Sum(CQuantityTestSite::RecordsOf(obj, 0, 20))});
  // The deck: 12 plates of 1.5 m²; girders of 25 m and 10 m in pieces of the site's 11 m class
  // (2 + a 3 m remainder, and 1); the 25 m girder's two angle pairs of (700 - 2 x 24) mm, four
  // angles each; the 6 m bearing beam, away from the walls an inner support (58 "중앙 주형보 받침"),
  // 1 x 6.000 m in one piece, its three brackets and its 6 m angle; one bracing place.
  const int d = CKsarOutBMObj::kDeck;
  cases.push_back({"deck plates (m2)", 12 * 1.5, Sum(CQuantityTestSite::RecordsOf(obj, d, 55))});
  cases.push_back({"main girder pieces", 2 + 1 + 1, Sum(CQuantityTestSite::RecordsOf(obj, d, 56))});
  cases.push_back({"girder angles (m)", 2 * 4 * 0.652, Sum(CQuantityTestSite::RecordsOf(obj, d, 64))});
  double dBearingMetres = 0.0;
  double dBearingPieces = 0.0;
  for (const CBMDataTemp* r : CQuantityTestSite::RecordsOf(obj, d, 58))
    (r->m_strUnit == "m" ? dBearingMetres : dBearingPieces) += r->GetResult();
  cases.push_back({"bearing beam (m)", 6.0, dBearingMetres});
  cases.push_back({"bearing beam pieces", 1, dBearingPieces});
  cases.push_back({"bearing beam brackets", 3, Sum(CQuantityTestSite::RecordsOf(obj, d, 61))});
  cases.push_back({"bearing beam angle (m)", 6.0, Sum(CQuantityTestSite::RecordsOf(obj, d, 62))});
  cases.push_back({"girder bracing places", 1, Sum(CQuantityTestSite::RecordsOf(obj, d, 63))});
  // The middle piles in the ground model's soil: 18 m and 1.5 m in the general list, one joint for
  // the 18 m by int(L / 15); a 12 m deck pile. Each pile is driven, trimmed and pulled once, its
  // whole length bored, cased and refilled.
  cases.push_back({"middle pile boring (m)", 18.0 + 1.5, Sum(CQuantityTestSite::RecordsOf(obj, 0, 46))});
  cases.push_back({"middle pile casing (m)", 19.5, Sum(CQuantityTestSite::RecordsOf(obj, 0, 48))});
  cases.push_back({"middle pile refilling (m)", 19.5, Sum(CQuantityTestSite::RecordsOf(obj, 0, 49))});
  for (int nCode : {47, 50, 51})
    cases.push_back(
        {"middle piles driven, trimmed, pulled", 2, Sum(CQuantityTestSite::RecordsOf(obj, 0, nCode))});
  cases.push_back({"middle pile joints", 1, Sum(CQuantityTestSite::RecordsOf(obj, 0, 52))});
  cases.push_back({"deck pile boring (m)", 12.0, Sum(CQuantityTestSite::RecordsOf(obj, d, 46))});
  cases.push_back({"deck pile casing (m)", 12.0, Sum(CQuantityTestSite::RecordsOf(obj, d, 48))});
  for (int nCode : {47, 50, 51})
    cases.push_back(
        {"deck pile driven, trimmed, pulled", 1, Sum(CQuantityTestSite::RecordsOf(obj, d, nCode))});
  // Wall 1's three applied side piles of 3 m from el. 50, all in soil (the fourth is not
  // applied): bored 3 x 3.0 m, cased over that soil boring, refilled 3 x 3.0 m, driven 3 x 1.0 m,
  // three heads trimmed and three piles pulled.
  // Its lagging: 10 m (el. 50 to 40) x 25 m = 250 ㎡ of 80 mm boards.
  cases.push_back({"wall 1 lagging (m2)", 10.0 * 25.0, Sum(CQuantityTestSite::RecordsOf(obj, 0, 0))});
  cases.push_back({"side pile boring in soil (m)", 3 * 3.0, Sum(CQuantityTestSite::RecordsOf(obj, 0, 12))});
  cases.push_back({"side pile casing (m)", 3 * 3.0, Sum(CQuantityTestSite::RecordsOf(obj, 0, 14))});
  cases.push_back({"side pile refilling (m)", 3 * 3.0, Sum(CQuantityTestSite::RecordsOf(obj, 0, 15))});
  cases.push_back({"side pile driving (m)", 3 * 1.0, Sum(CQuantityTestSite::RecordsOf(obj, 0, 13))});
  for (int nCode : {16, 17})
    cases.push_back({"side piles trimmed, pulled", 3, Sum(CQuantityTestSite::RecordsOf(obj, 0, nCode))});
  // The two anchors in use on wale 1 (the third is not in use): mean free length (8 + 10) / 2 =
  // 9 m, bond length 6 m; one metre of the 0.105 m hole holds π / 4 x 0.105² = 0.0086590 ㎥, the
  // free length takes it twice and the bond length three times: 0.0086590 x (15 x 2 + 9 x 2 x 2 +
  // 6 x 3 x 2) = 0.0086590 x 102 = 0.883220 ㎥ of grout, 0.883220 x 1303 / 40 = 28.77, so 29 bags
  // of cement; 2 strands, 2 cones tensioned, 2 bearing plates. Drilled level from their heads at
  // el. 49.5, all in the soil (el. 50 to 48): 8 + 6 = 14 m and 10 + 6 = 16 m, 30 m. The mean
  // drilling length adds the safe length 0.15 x (wall top 50 - level 8) = 6.3 m: 6.3 + 9 + 6 =
  // 21.3 m.
  const std::vector<const CBMDataTemp*> anchorSite =
      CQuantityTestSite::RecordsOf(obj, CKsarOutBMObj::kEarthAnchor, 101);
  ASSERT_EQ(anchorSite.size(), 7u);
  cases.push_back({"anchor drilling in soil (m)", 14.0 + 16.0,
                   Sum(CQuantityTestSite::RecordsOf(obj, CKsarOutBMObj::kEarthAnchor, 100))});
  EXPECT_EQ(anchorSite[0]->m_strSize[0], " * 평균 천공장 : 21.300 m");
  const double dGroutPerMetre = 0.25 * 3.141592653589793 * 0.105 * 0.105;
  cases.push_back({"anchor grout (m3)", dGroutPerMetre * (15.0 * 2 + 9.0 * 2 * 2 + 6.0 * 3 * 2),
                   anchorSite[0]->GetResult() + anchorSite[1]->GetResult() + anchorSite[2]->GetResult()});
  cases.push_back({"anchor cement (bags)", 29.0, anchorSite[3]->GetResult()});
  for (size_t i = 4; i < 7; ++i)
    cases.push_back({"anchor strands, cones, plates", 2.0, anchorSite[i]->GetResult()});
  // Two rakers on wale 2, 3 m across and 3 m down: 2 x √(3² + 3²) = 8.485281 m, each with a screw
  // jack (4.243 m above the 2 m minimum) and a base pile of 1.0 m above and 2.5 m into the ground:
  // 2 x 3.5 = 7.0 m. Their base block runs from the first raker to the last, x = 9 to 11 m, in the
  // 1.5 x 1.5 m section: 1.5 x 1.5 x 2.0 = 4.5 ㎥ of concrete; formwork of the two ends
  // 1.5 x 1.5 x 2 = 4.5 ㎡ and the two sides 1.5 x 2.0 x 2 = 6.0 ㎡.
  cases.push_back(
      {"raker (m)", 2 * std::sqrt(3.0 * 3.0 + 3.0 * 3.0), Sum(CQuantityTestSite::RecordsOf(obj, 0, 23))});
  cases.push_back({"raker base piles (m)", 2 * (1.0 + 2.5), Sum(CQuantityTestSite::RecordsOf(obj, 0, 27))});
  cases.push_back(
      {"raker base concrete (m3)", 1.5 * 1.5 * 2.0, Sum(CQuantityTestSite::RecordsOf(obj, 0, 28))});
  cases.push_back({"raker base formwork (m2)", 1.5 * 1.5 * 2 + 1.5 * 2.0 * 2,
                   Sum(CQuantityTestSite::RecordsOf(obj, 0, 29))});
  cases.push_back({"raker jacks", 2, Sum(CQuantityTestSite::RecordsOf(obj, 0, 30))});
  // Their joint every 3.0 m: int(4.243 / 3.0) = 1 per raker, two of each of its three splice
  // plates: 2 rakers x 3 x 2 = 12; bolts 4 x (4 + 4) + 4 = 36 per joint, 2 x 36 = 72.
  cases.push_back({"raker splice plates", 2 * 3 * 2, Sum(CQuantityTestSite::RecordsOf(obj, 0, 24))});
  cases.push_back({"raker joint bolts", 2 * 36, Sum(CQuantityTestSite::RecordsOf(obj, 0, 25))});
  // One of each in use: a 6 m rock bolt, a 20 m tie cable with a plate at each end, a 6 m soil nail.
  // The bolt's record names the layer at its tip, el. 49 in the sand.
  const std::vector<const CBMDataTemp*> bolts =
      CQuantityTestSite::RecordsOf(obj, CKsarOutBMObj::kRockBolt, 102);
  cases.push_back({"rock bolts", 1, Sum(bolts)});
  ASSERT_EQ(bolts.size(), 1u);
  EXPECT_EQ(bolts[0]->m_strRemark, "모래");
  cases.push_back({"tie cables", 1, Sum(CQuantityTestSite::RecordsOf(obj, CKsarOutBMObj::kTieCable, 103))});
  cases.push_back(
      {"tie cable plates", 2, Sum(CQuantityTestSite::RecordsOf(obj, CKsarOutBMObj::kTieCable, 104))});
  cases.push_back({"soil nails (m)", 6.0, Sum(CQuantityTestSite::RecordsOf(obj, 0, 31))});
  // Wall 3, C.I.P of 0.45 m columns over 10 m with H-300 piles at 1.35 m, 5.3 m deep less the
  // 1.5 m trench: holes without a pile 10 / 0.45 - 10 / 1.35 = 14.815 (15 cages) bored 3.8 m:
  // 56.296 m in soil, cased as bored; main bars 56.296 x 4 x 3.980 kg/m = 0.896232 t, ties
  // 56.296 / 0.300 x 1.200 x 1.560 kg/m = 0.351287 t; with the pile holes 56.296 + 7.407 x 3.8 =
  // 84.444 m of hole: slime π x 0.225² x 84.444 = 13.430309 ㎥, concrete less the piles
  // 13.430238 - 7.407 x 0.012 x 3.8 = 13.092479 ㎥ (lengths and the pile area to 3 decimals); one
  // machine move (10 m / 20 m) and one plant move (10 m / 100 m).
  const int cip = CKsarOutBMObj::kCIPWall;
  const double dCIPBored = (10 / 0.45 - 10 / 1.35) * 3.8;
  const double dCIPHole = dCIPBored + 10 / 1.35 * 3.8;
  cases.push_back({"C.I.P boring (m)", dCIPBored, Sum(CQuantityTestSite::RecordsOf(obj, cip, 67))});
  cases.push_back({"C.I.P reinforcement (t)",
                   56.296 * 4 * 3.980 / 1000 + 56.296 / 0.300 * 1.200 * 1.560 / 1000,
                   Sum(CQuantityTestSite::RecordsOf(obj, cip, 68))});
  cases.push_back({"C.I.P cages", 15, Sum(CQuantityTestSite::RecordsOf(obj, cip, 72))});
  cases.push_back({"C.I.P casing (m)", dCIPBored, Sum(CQuantityTestSite::RecordsOf(obj, cip, 73))});
  cases.push_back({"C.I.P slime (m3)", 0.225 * 0.225 * 3.141592653589793 * dCIPHole,
                   Sum(CQuantityTestSite::RecordsOf(obj, cip, 75))});
  cases.push_back({"C.I.P concrete (m3)", 0.225 * 0.225 * 3.141592653589793 * 84.444 - 7.407 * 0.012 * 3.8,
                   Sum(CQuantityTestSite::RecordsOf(obj, cip, 69))});
  for (int nCode : {70, 71})
    cases.push_back({"C.I.P machine and plant moves", 1, Sum(CQuantityTestSite::RecordsOf(obj, cip, nCode))});
  // Its wale (H-300, 0.3 m high) bears on the columns' faces: the circular segment of R = 0.225 m
  // in front of the flange at a = 0.15 m, θ = 2 acos(0.15 / 0.225) = 1.682137, area R² / 2 x
  // (θ - sin θ) = 0.017423 ㎡, x 0.3 = 0.0052270 ㎥ per column, x 10 / 0.45 = 22.222 columns =
  // 0.116 ㎥ (to 3 decimals).
  cases.push_back({"C.I.P face trimming (m3)", 0.116, Sum(CQuantityTestSite::RecordsOf(obj, cip, 74))});
  // Wall 4, S.C.W of 0.55 m columns at 0.45 m over 6.3 m, 10 m deep at both ends: guide beam
  // 6.3 m; 6.3 / 0.45 = 14 columns drilled and injected (10 + 10) / 2 = 10 m each: 140 m in soil,
  // spoil 140 x 0.108 = 15.12 ㎥; 14 piles inserted; one driver move (6.3 / 20 m) and one mixer
  // plant move (6.3 / 200 m).
  const int scw = CKsarOutBMObj::kSCWWall;
  cases.push_back({"S.C.W guide beam (m)", 6.3, Sum(CQuantityTestSite::RecordsOf(obj, scw, 81))});
  cases.push_back({"S.C.W drilling (m)", 14 * 10.0, Sum(CQuantityTestSite::RecordsOf(obj, scw, 82))});
  cases.push_back({"S.C.W spoil (m3)", 140 * 0.108, Sum(CQuantityTestSite::RecordsOf(obj, scw, 83))});
  cases.push_back({"S.C.W piles", 14, Sum(CQuantityTestSite::RecordsOf(obj, scw, 84))});
  for (int nCode : {86, 87})
    cases.push_back({"S.C.W driver and plant moves", 1, Sum(CQuantityTestSite::RecordsOf(obj, scw, nCode))});
  // Its wale cuts the columns' concrete: R = 0.275 m, a = 0.15 m, θ = 2 acos(0.15 / 0.275) =
  // 1.987730, area 0.040588 ㎡, x 0.3 = 0.012176 ㎥ per column, x 6.3 / 0.45 = 14 = 0.170 ㎥.
  cases.push_back({"S.C.W concrete cutting (m3)", 0.170, Sum(CQuantityTestSite::RecordsOf(obj, scw, 85))});
  for (const NamedCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.computed, c.expected, kTol);
  }
  WriteReview("quantity-site.dump", DumpBMLists(obj), cases);
}

} // namespace
