// The steel take-off of a site: the rebuild with its progress and failure report, the builders of
// struts, corner braces, middle piles and rakers, the grouped lists, the write-back of buried
// lengths and the take-off of a copied site.
#include "Site/KsarObj.h"

#include "Fixture/TinyProject.h"
#include "TakeOffTestRecords.h"
#include "TakeOff/SheetPileTakeOff.h"
#include "TakeOff/TakeOffKinds.h"
#include "TakeOff/TakeOffRun.h"

#include "Site/TempJewon.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatSheetPile.h"

#include "VxProgressBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

using ksar::test::Catalogue;
using ksar::test::CTinyProject;
using ksar::test::Records;

namespace
{

// Most tests put members on a small in-memory site, run MakeJewonListAll and read the records back
// by kind through Records. Struts and rakers take their sections and flags from catalogue entries
// chosen by index, so a test edits the entry before the rebuild. Their lengths come from beam
// entities placed with AddBeam, in metres. The main list owns the records, the raker list only
// points into it, and the grouped lists and the write-back work from what the last rebuild left
// there. Two tests call RunTakeOffSteps and AddSheetPileRecords directly to reach cases a site
// does not easily give.
constexpr double kTol = 1e-9; // weights and lengths computed from the same closed forms

// H-300x300x10x15 of 94 kg/m.
void SetH300(CDBMatBeam& beam)
{
  // The four sizes matter as much as the name, because a record builds its section text from them
  // and not from m_strName, pipe struts excepted.
  beam.m_nType = 0;
  beam.m_dH = 300;
  beam.m_dB = 300;
  beam.m_dT1 = 10;
  beam.m_dT2 = 15;
  beam.m_dWeight = 94.0;
  beam.m_strName = "H-300x300x10x15";
}

// Catalogue strut 0 as a double strut of H-300, rolled, without braces unless asked.
CKsarDBStrut& MakeStrutType(CTinyProject& project, BOOL bDouble, BOOL bBraces)
{
  // AddStrut gives its struts index 0, so what is changed here reaches them all. EXPECT is used
  // because gtest's ASSERT macros need a function returning void.
  CKsarDBStrut* pType = Catalogue(project).GetStrut(0);
  EXPECT_NE(pType, nullptr);
  EXPECT_NE(pType->GetBeam(0), nullptr);
  SetH300(*pType->GetBeam(0));
  pType->m_bPipe = 0;
  // Type 1 makes the record count 2 and doubles the weight; type 0 counts one beam.
  pType->m_nStrutType = bDouble ? 1 : 0;
  pType->m_bHwata = bBraces;
  pType->m_bBracket = bBraces;
  return *pType;
}

CKsarStrut* AddStrut(CTinyProject& project, CKsarSppStep& level, double dLength)
{
  CKsarStrut* pStrut = level.AddDataStrut("");
  pStrut->SetIdxDB(0);
  // The entity runs along x, so its length is dLength exactly as given; any rounding seen in a
  // record was done by the builder.
  project.AddBeam(pStrut, CVector(0, 0, 10), CVector(dLength, 0, 10));
  return pStrut;
}

TEST(TakeOffBuild, DoubleStrutWeightsFromTheClosedForm)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  MakeStrutType(project, TRUE, FALSE);
  CKsarSppStep* pLevel = site.AddDataSppStep("");
  AddStrut(project, *pLevel, 12.34567);
  // Argument 0 keeps the buried lengths stored on the members; 1 clears them, as
  // EditedBuriedLengthsSurviveARebuild shows.
  ASSERT_TRUE(site.MakeJewonListAll(0));
  const auto struts = Records(site.m_arrJewon, TakeOffKind::Strut);
  ASSERT_EQ(struts.size(), 1u);
  const CTempJewon& r = *struts[0];
  const double dLength = 12.346;
  const double dUnit = 0.094;
  const double dWeight = dUnit * 2 * dLength; // 2.321048
  // Compared exactly: rounding has to give the same double as the literal 12.346.
  EXPECT_EQ(r.m_dLength, dLength);
  EXPECT_EQ(r.m_dCount, 2);
  // Catalogue weights are in kg/m and records in t/m, so 94.0 becomes 0.094.
  EXPECT_EQ(r.m_dUnitWeight, dUnit);
  EXPECT_NEAR(r.m_dWeight, 2.321048, kTol);
  EXPECT_NEAR(r.m_dWeight, dWeight, kTol);
  // The total adds the site's extra rate, 7 % here, on top of the net weight.
  EXPECT_NEAR(r.m_dWeightTotal, dWeight * 1.07, kTol); // 2.48352136
  EXPECT_EQ(r.m_nGroupIndex, pLevel->GetStep());
  // The level's key comes first, so a record can be followed back from its owner.
  ASSERT_EQ(r.m_arrKey.GetSize(), 2);
  EXPECT_EQ(r.m_arrKey[0], pLevel->GetKey());
  EXPECT_EQ(r.GetStringJewon(), "H-300x300x10x15");
}

// For struts the limit is strict and tested on the unrounded length. 0.1 is not above 0.1 and
// drops out; 0.1001 passes and only then is rounded to 0.1. Horizontal bracing rounds before the
// test, so the two rules must not be merged.
TEST(TakeOffBuild, ShortPiecesAndTheOneTenthMetreRule)
{
  struct Case
  {
    const char* name;
    double dLength;
    int nRecords;
    double dListed;
  };
  const Case cases[] = {
    {"strut of exactly 0.1 m is not listed", 0.1, 0, 0.0},
    {"strut of 0.1001 m is listed as 0.1", 0.1001, 1, 0.1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new project per case keeps the strut of the previous case out of the count.
    CTinyProject project(1);
    CKsarObj& site = *project.Site(0);
    MakeStrutType(project, FALSE, FALSE);
    AddStrut(project, *site.AddDataSppStep(""), c.dLength);
    ASSERT_TRUE(site.MakeJewonListAll(0));
    const auto struts = Records(site.m_arrJewon, TakeOffKind::Strut);
    ASSERT_EQ(static_cast<int>(struts.size()), c.nRecords);
    if (c.nRecords)
    {
      EXPECT_EQ(struts[0]->m_dLength, c.dListed);
    }
  }
  // Middle piles have no 0.1 m test.
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarTMidPile* pPile = site.AddDataMidPile("");
  ASSERT_NE(pPile->GetDBMatBeam(), nullptr);
  project.AddBeam(pPile, CVector(0, 0, 0), CVector(0, 0, 0.05));
  ASSERT_TRUE(site.MakeJewonListAll(0));
  const auto piles = Records(site.m_arrJewon, TakeOffKind::MiddlePile);
  ASSERT_EQ(piles.size(), 1u);
  EXPECT_EQ(piles[0]->m_dLength, 0.05);
  // Middle piles belong to no level, so the group index stays at the -1 of a fresh record.
  EXPECT_EQ(piles[0]->m_nGroupIndex, -1);
}

// A dropped piece must not renumber those after it: with piece 2 at 0.08 m, the fourth piece still
// carries index 3.
TEST(TakeOffBuild, CornerBracePiecesKeepTheirNumbers)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  MakeStrutType(project, FALSE, TRUE);
  CKsarStrut* pStrut = AddStrut(project, *site.AddDataSppStep(""), 10.0);
  const double lengths[4] = {1.2, 0.9, 0.08, 1.5}; // piece 2 is too short
  for (int k = 0; k < 4; ++k)
  {
    // Positions k and k + 4 are the two ends of piece k, so the eight positions describe four
    // braces. Each runs along x at its own y, which makes its length lengths[k].
    pStrut->SetPositionBracket(k, CVector(0, k, 10));
    pStrut->SetPositionBracket(k + 4, CVector(lengths[k], k, 10));
  }
  ASSERT_TRUE(site.MakeJewonListAll(0));
  const auto braces = Records(site.m_arrJewon, TakeOffKind::StrutBracket);
  std::vector<LONG> pieces;
  for (const CTempJewon* p : braces)
    pieces.push_back(p->m_nPieceIndex);
  // The list puts longer pieces first, so they arrive as 3, 0, 1 (1.5, 1.2 and 0.9 m). Sorting
  // leaves only the question of which pieces are present.
  std::sort(pieces.begin(), pieces.end());
  EXPECT_EQ(pieces, (std::vector<LONG>{0, 1, 3}));
}

TEST(TakeOffBuild, SortedByKindGroupAndSizeWithProgress)
{
  CTinyProject project(2);
  project.Populate();
  CKsarObj& site = *project.Site(0);
  MakeStrutType(project, TRUE, FALSE);
  CKsarSppStep* pLevel1 = site.AddDataSppStep("");
  CKsarSppStep* pLevel2 = site.AddDataSppStep("");
  // The struts are added against the expected order, upper index level first and 6 m before 9 m,
  // so a list left in insertion order fails.
  AddStrut(project, *pLevel2, 6.0);
  AddStrut(project, *pLevel1, 6.0);
  AddStrut(project, *pLevel1, 9.0);
  site.AddDataMidPile("");
  CVxRecordingProgressBar progress;
  ASSERT_TRUE(site.MakeJewonListAll(0, &progress));
  // Only a lower bound, since the test does not fix what Populate contributes; the three struts
  // are counted exactly below.
  ASSERT_GE(site.m_arrJewon.GetSize(), 3);
  for (INT_PTR i = 0; i + 1 < site.m_arrJewon.GetSize(); ++i)
  {
    const auto* a = static_cast<const CTempJewon*>(site.m_arrJewon[i]);
    const auto* b = static_cast<const CTempJewon*>(site.m_arrJewon[i + 1]);
    // In order, or equal (equal records answer +1 both ways).
    EXPECT_TRUE(a->CompareForList(b) == -1 || b->CompareForList(a) == 1) << "at " << i;
  }
  const auto struts = Records(site.m_arrJewon, TakeOffKind::Strut);
  ASSERT_EQ(struts.size(), 3u);
  EXPECT_EQ(struts[0]->m_nGroupIndex, pLevel1->GetStep());
  EXPECT_EQ(struts[0]->m_dLength, 9.0) << "longest first inside a level";
  EXPECT_EQ(struts[2]->m_nGroupIndex, pLevel2->GetStep());
  const auto& calls = progress.Calls();
  // A builder added to or removed from the rebuild changes this number: one call at 0, one for
  // each builder, one at 100.
  ASSERT_EQ(calls.size(), 18u); // start, sixteen builders, end
  EXPECT_EQ(calls.front().first, 0);
  EXPECT_EQ(calls.back().first, 100);
  for (size_t i = 0; i < calls.size(); ++i)
  {
    EXPECT_LE(calls[i].first, 100);
    EXPECT_EQ(calls[i].second, "강재집계 수량 중...");
    if (i)
    {
      // Equal neighbours are allowed; the bar may stand still but must not run backwards.
      EXPECT_GE(calls[i].first, calls[i - 1].first);
    }
  }
}

// Runs its own steps through RunTakeOffSteps, since the real builders cannot be made to throw on
// demand. The exception must stop the remaining steps, empty the lists and come back as a FALSE
// result instead of leaving the function.
TEST(TakeOffBuild, ThrowingBuilderReportsFailureAndLeavesNoPartialList)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  // A failed run must not bring the previous list back either, so there has to be one to lose.
  site.m_arrJewon.Add(new CTempJewon); // a previous build
  bool bLaterRan = false;
  CVxRecordingProgressBar progress;
  const std::vector<TakeOffStep> steps = {
    [&] {
      auto* p = new CTempJewon;
      p->m_dLength = 1.0;
      site.m_arrJewon.Add(p);
      // The same pointer goes into both lists, as for raker base piles. Clearing has to free it
      // through the main list only; deleting through both would free it twice.
      site.m_arrJewonRakerA.Add(p);
    },
    [] { throw std::runtime_error("catalogue gone"); },
    [&] { bLaterRan = true; },
  };
  EXPECT_FALSE(RunTakeOffSteps(site, steps, &progress));
  EXPECT_FALSE(bLaterRan);
  EXPECT_EQ(site.m_arrJewon.GetSize(), 0);
  EXPECT_EQ(site.m_arrJewonRakerA.GetSize(), 0);
  ASSERT_FALSE(progress.Calls().empty());
  EXPECT_EQ(progress.Calls().back().first, 100) << "the progress is ended";
  // A later build starts from the empty list.
  EXPECT_TRUE(site.MakeJewonListAll(0));
}

// The second run is the point of the test: a raker list that was not emptied with the main list
// would hold two entries, the first pointing to a freed record.
TEST(TakeOffBuild, DoubleRakerWithBasePileBuiltTwiceOwnsEachRecordOnce)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarDBRaker* pType = Catalogue(project).GetRaker(0);
  ASSERT_NE(pType, nullptr);
  SetH300(*pType->m_pBeam);
  // Type 1 is the double raker, which gives the count of 2 below.
  pType->m_nRakerType = 1;
  const CKsarDBRakerPile* pPileType = Catalogue(project).GetRakerPile(0);
  ASSERT_NE(pPileType, nullptr);
  CKsarSppStep* pLevel = site.AddDataSppStep("");
  CKsarRaker* pRaker = pLevel->AddDataRaker("", 0);
  project.AddBeam(pRaker, CVector(0, 0, 10), CVector(0, 8.5, 10));
  for (int nRun = 0; nRun < 2; ++nRun)
  {
    SCOPED_TRACE(nRun);
    ASSERT_TRUE(site.MakeJewonListAll(0));
    const auto rakers = Records(site.m_arrJewon, TakeOffKind::Raker);
    ASSERT_EQ(rakers.size(), 1u);
    EXPECT_EQ(rakers[0]->m_dLength, 8.5);
    EXPECT_EQ(rakers[0]->m_dCount, 2);
    EXPECT_NEAR(rakers[0]->m_dWeight, 0.094 * 2 * 8.5, kTol); // 1.598
    const auto bases = Records(site.m_arrJewon, TakeOffKind::RakerBasePile);
    ASSERT_EQ(bases.size(), 1u) << "listed once, not once per run";
    // The base pile has no beam entity here; its length is the part above ground plus the embedded
    // part of its catalogue type.
    const double dBase = pPileType->m_dProtrude + pPileType->m_dEmbed;
    // Half a millimetre is the most that rounding to 3 decimals can move the length.
    EXPECT_NEAR(bases[0]->m_dLength, dBase, 5e-4);
    // Neither the raker's 8.5 m nor its count of 2 may leak into the base pile's weight.
    EXPECT_NEAR(bases[0]->m_dWeight, 0.094 * bases[0]->m_dLength, kTol) << "its own length and unit weight";
    ASSERT_EQ(site.m_arrJewonRakerA.GetSize(), 1);
    // Pointer identity, not equal content: the raker list refers to the record the main list owns.
    EXPECT_EQ(site.m_arrJewonRakerA[0], static_cast<const CObject*>(bases[0]));
  }
}

// The box type decides which stations get a second record: none for 0, each one for 1, every
// second one for 2, and the last two of each group of four for 3. With eight stations, type 3
// gives 2, 3, 6 and 7.
TEST(TakeOffBuild, SheetPileSecondSectionsByBoxType)
{
  struct Case
  {
    const char* name;
    LONG nBoxType;
    int nStations;
    std::vector<int> second; // station positions with a second-section record
  };
  const Case cases[] = {
    {"plain", 0, 4, {}},
    {"all boxed", 1, 3, {0, 1, 2}},
    {"alternate box, five stations", 2, 5, {1, 3}},
    {"alternate double box, eight stations", 3, 8, {2, 3, 6, 7}},
  };
  CDBMatSheetPile first;
  first.m_dH = 400;
  first.m_dB = 170;
  first.m_dT = 15.5;
  first.m_dWeightPile = 76.1;
  CDBMatSheetPile second = first;
  // The two sections differ in weight alone, so the unit weight tells their records apart while
  // the section text stays the same.
  second.m_dWeightPile = 48.0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    std::vector<double> lengths;
    for (int i = 0; i < c.nStations; ++i)
      lengths.push_back(10.0 + i);
    CObArray list;
    AddSheetPileRecords(list, lengths.data(), c.nStations, c.nBoxType, first, second, 0, "WALL", 7.0);
    ASSERT_EQ(list.GetSize(), c.nStations + static_cast<INT_PTR>(c.second.size()));
    std::vector<int> seen;
    // A station's first-section record comes before its second one, so each 0.0761 moves on to the
    // next station and any other weight belongs to the current one.
    int nStation = -1;
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
    {
      const auto* p = static_cast<const CTempJewon*>(list[i]);
      if (p->m_dUnitWeight == 0.0761)
        ++nStation;
      else
        seen.push_back(nStation);
      EXPECT_EQ(p->m_dLength, lengths[static_cast<size_t>(nStation)]);
      EXPECT_EQ(p->GetStringJewon(), "U-400x170x16");
    }
    EXPECT_EQ(seen, c.second);
    // No site owns this list, and CObArray does not delete what its pointers refer to.
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
      delete list[i];
  }
}

// The two struts differ only in level, which the same-piece test ignores. Counts and weights add
// up: 2 + 2 gives 4, and twice 0.094 x 2 x 6.0 gives 2.256 t.
TEST(TakeOffBuild, GroupedListsMergeTheSamePiece)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  MakeStrutType(project, TRUE, FALSE);
  AddStrut(project, *site.AddDataSppStep(""), 6.0);
  AddStrut(project, *site.AddDataSppStep(""), 6.0);
  ASSERT_TRUE(site.MakeJewonListAll(0));
  ASSERT_EQ(Records(site.m_arrJewon, TakeOffKind::Strut).size(), 2u) << "one per level";
  // Two girders whose unrounded lengths differ by 0.4 mm.
  for (double dLength : {5.0004, 5.0})
  {
    // Added by hand because a rebuild would round both lengths to 5.0 and hide the tolerance.
    auto* p = new CTempJewon;
    p->m_nClassBig = KindCode(TakeOffKind::MainGirder);
    p->m_dLength = dLength;
    p->m_dLengthSpan = dLength;
    p->m_dCount = 1;
    p->m_dWeight = 0.5;
    p->m_dWeightTotal = 0.535;
    site.m_arrJewon.Add(p);
  }
  // The grouped lists are made from the main list as it stands, so these calls must follow the
  // girders added above.
  site.MakeJewonListBuje();
  site.MakeJewonListJewon();
  site.MakeJewonListLength();
  for (const CObArray* pList : {&site.m_arrJewonBuje, &site.m_arrJewonJewon, &site.m_arrJewonLength})
  {
    ASSERT_EQ(pList->GetSize(), 2);
    const auto struts = Records(*pList, TakeOffKind::Strut);
    ASSERT_EQ(struts.size(), 1u);
    EXPECT_EQ(struts[0]->m_dCount, 4);
    EXPECT_NEAR(struts[0]->m_dWeight, 2 * 0.094 * 2 * 6.0, kTol);
    const auto girders = Records(*pList, TakeOffKind::MainGirder);
    ASSERT_EQ(girders.size(), 1u);
    EXPECT_EQ(girders[0]->m_dLength, 5.0004) << "the first record met represents the group";
    EXPECT_EQ(girders[0]->m_dCount, 2);
    EXPECT_NEAR(girders[0]->m_dWeightTotal, 1.07, kTol);
  }
  EXPECT_EQ(static_cast<const CTempJewon*>(site.m_arrJewonLength[0])->m_nClassBig, KindCode(TakeOffKind::MainGirder))
      << "the length order runs from the highest kind";
}

// An edit lives in the record until SetSaveBurying copies it to the member. The rebuild makes new
// records and reads the value from the member, so without that call the edit would be lost.
TEST(TakeOffBuild, EditedBuriedLengthsSurviveARebuild)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  MakeStrutType(project, FALSE, FALSE);
  CKsarStrut* pStrut = AddStrut(project, *site.AddDataSppStep(""), 6.0);
  ASSERT_TRUE(site.MakeJewonListAll(0));
  ASSERT_EQ(site.m_arrJewon.GetSize(), 1);
  static_cast<CTempJewon*>(site.m_arrJewon[0])->m_dLengthBurying = 1.25;
  site.SetSaveBurying();
  EXPECT_EQ(pStrut->GetTakeOffValue(), 1.25);
  ASSERT_TRUE(site.MakeJewonListAll(0));
  EXPECT_EQ(static_cast<CTempJewon*>(site.m_arrJewon[0])->m_dLengthBurying, 1.25);
  // The reset flag clears the member too.
  ASSERT_TRUE(site.MakeJewonListAll(1));
  EXPECT_EQ(static_cast<CTempJewon*>(site.m_arrJewon[0])->m_dLengthBurying, 0.0);
  EXPECT_EQ(pStrut->GetTakeOffValue(), 0.0);
}

TEST(TakeOffBuild, CopiedSiteTakeOffReadsTheCopiedMembers)
{
  CTinyProject project(2);
  CKsarObj& source = *project.Site(0);
  CKsarObj& target = *project.Site(1);
  MakeStrutType(project, FALSE, FALSE);
  AddStrut(project, *source.AddDataSppStep(""), 6.0);
  ASSERT_TRUE(source.MakeJewonListAll(0));
  ASSERT_EQ(source.m_arrJewon.GetSize(), 1);
  // The assignment has to copy the levels and struts and point them at the target; a parent link
  // still leading to the source would make later work read the wrong site.
  target = source;
  // Every copied level and strut belongs to the copy when the take-off is rebuilt.
  ASSERT_EQ(target.GetSizeDataSppStep(), 1);
  const CKsarSppStep* pLevel = target.GetDataSppStepKey(target.GetFirstKeyDataSppStep());
  ASSERT_NE(pLevel, nullptr);
  EXPECT_EQ(pLevel->GetTempObj(), &target);
  const CKsarStrut* pStrut = pLevel->GetDataStrut(pLevel->GetFirstKeyDataStrut());
  ASSERT_NE(pStrut, nullptr);
  EXPECT_EQ(pStrut->GetTempObj(), &target);
  // The copied strut has no 3-D entity of its own yet, so the copy lists nothing of the source.
  EXPECT_EQ(target.m_arrJewon.GetSize(), 0);
  EXPECT_EQ(source.m_arrJewon.GetSize(), 1) << "the source keeps its own list";
}

// Coordinates are plan metres; the piles stand at x = 0 and x = 5 on y = 0. The segment is
// lengthened by 100, so one starting at x = 104 reaches back to 4 and meets the second pile only,
// while one starting at 200 stops at 100 and meets none.
TEST(TakeOffBuild, SidePilesCrossedByAPlanSegment)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  for (double x : {0.0, 5.0})
    project.AddBeam(pWall->AddSidePile(), CVector(x, 0, 0), CVector(x, 0, -10));
  // Stands in the same place as the second pile, so counting it would turn the first result into 3
  // and the second into 2.
  CKsarSidePile* pUnused = pWall->AddSidePile();
  project.AddBeam(pUnused, CVector(5, 0, 0), CVector(5, 0, -10));
  pUnused->SetUse(FALSE);
  struct Case
  {
    const char* name;
    CDPoint a, b;
    LONG nExpected;
  };
  const Case cases[] = {
    {"across both piles", CDPoint(-1, 1), CDPoint(6, 1), 2},
    {"the lengthening by 100 reaches the second pile only", CDPoint(104, 1), CDPoint(105, 1), 1},
    {"too far away", CDPoint(200, 1), CDPoint(201, 1), 0},
    {"beyond the cross line", CDPoint(-1, 1001), CDPoint(6, 1001), 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(site.GetPieceBracketBM(c.a, c.b), c.nExpected);
  }
}

// Calls the single builder without a full rebuild. The raker has no beam entity, which shows that
// the base pile depends on the raker's base type and not on the raker's own length.
TEST(TakeOffBuild, RakerBasePilesAlone)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarSppStep* pLevel = site.AddDataSppStep("");
  CKsarRaker* pRaker = pLevel->AddDataRaker("", 0);
  const CDBMatBeam* pBase = pRaker->GetDBMatBeamBase();
  const CKsarDBRakerPile* pPileType = Catalogue(project).GetRakerPile(pRaker->GetIdxBaseDB());
  ASSERT_NE(pPileType, nullptr);
  ASSERT_NE(pBase, nullptr) << "the raker-pile type's own section";
  site.MakeJowonList_RakerPile(0);
  const auto bases = Records(site.m_arrJewon, TakeOffKind::RakerBasePile);
  ASSERT_EQ(bases.size(), 1u);
  EXPECT_NEAR(bases[0]->m_dLength, pPileType->m_dProtrude + pPileType->m_dEmbed, 5e-4);
  EXPECT_EQ(bases[0]->m_nGroupIndex, pLevel->GetStep());
  EXPECT_EQ(bases[0]->m_dJewonH, pBase->m_dH);
}

} // namespace
