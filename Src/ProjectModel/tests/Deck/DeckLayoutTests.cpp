// The deck's default layouts: main girders across and between bearing beams, lining-board rows,
// girder bracing and stiffeners, deck middle piles with their brackets, and one whole deck laid out
// over a rectangular excavation.
#include "Deck/KsarLinning.h"

#include "Deck/DeckTestCatalogue.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Fixture/TinyProject.h"
#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"

#include "Catalogue/KsarDBDataStd.h"
#include "GeometryExpect.h"
#include "Values/TwVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using namespace ksar::test;

namespace
{
const double kTol = 1e-9;

template <class T> std::vector<T*> Members(const CMapStringToPtr& map)
{
  std::vector<T*> out;
  for (T& m : SmartItems<T>(map))
  {
    out.push_back(&m);
  }
  return out;
}

// Girders laid between two single bearing lines a and b of a fresh deck (beams without sections of
// their own), at the catalogue girder's spacing.
struct CBayOfTwoLines
{
  CBayOfTwoLines(const CTwVector& a, const CTwVector& b, double dSpaceMm = 2000.0)
  {
    SetDeckCatalogue(*project.Catalogue().m_pDBDefault);
    project.Catalogue().m_pDBDefault->GetJuhyeung(0)->m_dGirderSpace = dSpaceMm;
    pDeck = project.Site(0)->AddBokgong();
    CPtrList bearings;
    for (int i = 0; i < 2; ++i)
    {
      CKsarBearingBeam* p = pDeck->AddBearingBeam();
      p->SetDouble(FALSE);
      bearings.AddTail(p);
    }
    CString strGroup = "G";
    pDeck->MakeMainGirderAtBearingAA(keys, pDeck->GetIdxMainGirder(), a, b, bearings, strGroup);
  }

  CTinyProject project{1};
  CKsarLinning* pDeck = nullptr;
  CStringArray keys;
};

class DeckLayout : public testing::Test
{
protected:
  void SetUp() override
  {
    m_db = project.Catalogue().m_pDBDefault.get();
    SetDeckCatalogue(*m_db);
    m_pDeck = project.Site(0)->AddBokgong();
  }

  CKsarBearingBeam* SingleBeam(const CVector& a, const CVector& b)
  {
    CKsarBearingBeam* p = m_pDeck->AddBearingBeam();
    p->SetDouble(FALSE);
    p->SetRef(a, b);
    p->SetLine1(a, b);
    return p;
  }

  CKsarMainGirder* Girder(const CVector& a, const CVector& b)
  {
    CKsarMainGirder* p = m_pDeck->AddMainGirder();
    p->SetPositionStt(a);
    p->SetPositionEnd(b);
    return p;
  }

  CTinyProject project{1};
  CKsarDBDefault* m_db = nullptr;
  CKsarLinning* m_pDeck = nullptr;
};

// ---- main girders ---------------------------------------------------------------------------------

TEST_F(DeckLayout, GirdersAcrossBearingBeamsAtTheInstallationSpacing)
{
  CKsarBearingBeam* pA = SingleBeam({0, 0, 0}, {9.5, 0, 0});
  CKsarBearingBeam* pC = SingleBeam({0, 5, 0}, {9.5, 5, 0});
  CKsarBearingBeam* pB = SingleBeam({3, 10, 0}, {9.5, 10, 0});
  CKsarLinning::CBearingSegment segs[3] = {{pA->GetRefStt(), pA->GetRefEnd(), pA},
                                           {pB->GetRefStt(), pB->GetRefEnd(), pB},
                                           {pC->GetRefStt(), pC->GetRefEnd(), pC}};
  CPtrList segments;
  for (auto& s : segs)
    segments.AddTail(&s);
  CStringArray keys;
  CString strGroup = "주형";
  // Girders along y stepping along x: lines at 0, 2, 4, 6, 8; those at 0 and 2 miss beam B and run
  // from A to C only, the others from A over C to B; their axes half the H-400 above the beams' lines.
  m_pDeck->MakeMainGirderAtBearingBB(keys, 0, CVector(0, 0, 0), CVector(0, 1, 0), segments, strGroup);
  EXPECT_EQ(strGroup, "주형-1");
  ASSERT_EQ(keys.GetSize(), 5);
  for (INT_PTR k = 0; k < 5; ++k)
  {
    SCOPED_TRACE(k);
    const CKsarMainGirder* p = m_pDeck->GetMainGirder(keys[k]);
    ASSERT_NE(p, nullptr);
    ExpectNear(p->GetPositionStt(), CVector(2.0 * k, 0, 0.2), kTol);
    ExpectNear(p->GetPositionEnd(), CVector(2.0 * k, k < 2 ? 5 : 10, 0.2), kTol);
    EXPECT_EQ(p->GetGroupName(), "주형-1");
    EXPECT_EQ(p->GetNumber(), k + 1);
    EXPECT_EQ(p->GetKeyLinning(), m_pDeck->GetKey());
  }

  m_db->GetJuhyeung(0)->m_dGirderSpace = 0.0;
  m_pDeck->MakeMainGirderAtBearingBB(keys, 0, CVector(0, 0, 0), CVector(0, 1, 0), segments, strGroup);
  EXPECT_EQ(keys.GetSize(), 0) << "a spacing of 0 makes no girder line";
  EXPECT_EQ(m_pDeck->GetMainGirderSize(), 5);
}

TEST_F(DeckLayout, GirdersBetweenTwoBearingLines)
{
  struct Case
  {
    const char* name;
    double sine;    // of the angle of line b against line a
    double firstX;  // expected x of the first girder's start
  };
  // Parallel matching cuts square to b from b's start; otherwise square to the bisector, starting
  // where the plane through a's start first reaches b.
  const double s49 = 0.049;
  const double s50 = 0.05;
  const Case cases[] = {
      {"parallel", 0.0, 0.001 + 2.0},
      {"sine 0.049 is parallel", s49, (0.001 + 5 * s49) / std::sqrt(1 - s49 * s49) + 2.0},
      {"sine 0.05 is not", s50, 0.126 / std::cos(0.5 * std::asin(s50)) + 2.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject local(1);
    SetDeckCatalogue(*local.Catalogue().m_pDBDefault);
    CKsarLinning& deck = *local.Site(0)->AddBokgong();
    const CVector b1(0, 5, 0);
    const CVector b2 = b1 + CVector(std::sqrt(1 - c.sine * c.sine), c.sine, 0) * 9.0;
    CKsarBearingBeam* pA = deck.AddBearingBeam();
    CKsarBearingBeam* pB = deck.AddBearingBeam();
    pA->SetDouble(FALSE);
    pB->SetDouble(FALSE);
    CPtrList bearings;
    bearings.AddTail(pA);
    bearings.AddTail(pB);
    CStringArray keys;
    CString strGroup = "G";
    deck.MakeMainGirderAtBearingAA(keys, deck.GetIdxMainGirder(), CTwVector({0, 0, 0}, {9, 0, 0}),
                                   CTwVector(b1, b2), bearings, strGroup);
    EXPECT_EQ(strGroup, "G-1");
    ASSERT_GE(keys.GetSize(), 3);
    const CKsarMainGirder* pFirst = deck.GetMainGirder(keys[0]);
    EXPECT_NEAR(pFirst->GetPositionStt().x, c.firstX, 0.002);
    EXPECT_NEAR(pFirst->GetPositionStt().y, 0.0, 1e-6);
    if (c.sine == 0.0)
    {
      ASSERT_EQ(keys.GetSize(), 4) << "N = 5 on 9 m at 2 m: girders at 2, 4, 6, 8";
      // The H-400 girder stands on the bearing line: its axis 0.4 / 2 above it, as across beams (was
      // 2 t1 + B / 2 of both sections, 0.286: widths, not depths).
      EXPECT_NEAR(pFirst->GetPositionStt().z, 0.2, kTol);
      EXPECT_NEAR(deck.GetMainGirder(keys[3])->GetPositionEnd().x, 8.001, 0.002);
    }
  }
}

TEST_F(DeckLayout, EqualBaysGetEqualGirderCountsWhereverTheyLie)
{
  // Two parallel lines of the bay's length, 5 m apart. The matching starts one 1 mm step in from
  // their start (x0 + 0.001) and ends on the first step past their end, so the matched length L is
  // the bay's length to a step either way. Girders stand at x0 + 0.001 + k s for k = 1 .. N - 1,
  // N = (L + s) / s, counting a station only when it lies on the bearing lines: a station at the
  // bay's full length would stand 1 mm past their end.
  struct Case
  {
    double length; // m
    double space;  // mm
    int girders;
  };
  const Case cases[] = {
      {9.0, 2000.0, 4},   // 2, 4, 6, 8
      {8.0, 2000.0, 3},   // 2, 4, 6 (8.001 is past the end)
      {8.01, 2000.0, 4},  // 2, 4, 6, 8.001 on the line
      {7.99, 2000.0, 3},  // 2, 4, 6
      {38.0, 2000.0, 18}, // 2 .. 36
      {9.0, 1500.0, 5},   // 1.5 .. 7.5
      {3.0, 2000.0, 1},   // 2
      {2.0, 2000.0, 0},   // 2.001 is past the end
  };
  // The same bay laid at several places along x: floating-point steps of the matching differ.
  const double starts[] = {0.0, 0.3, 12.7, 101.37};
  for (const Case& c : cases)
    for (double x0 : starts)
    {
      SCOPED_TRACE(testing::Message() << c.length << " m at " << c.space << " mm from x " << x0);
      const CBayOfTwoLines bay(CTwVector({x0, 0, 0}, {x0 + c.length, 0, 0}),
                               CTwVector({x0, 5, 0}, {x0 + c.length, 5, 0}), c.space);
      ASSERT_EQ(bay.keys.GetSize(), c.girders);
      if (c.girders > 0)
      {
        EXPECT_NEAR(bay.pDeck->GetMainGirder(bay.keys[c.girders - 1])->GetPositionStt().x,
                    x0 + 0.001 + c.girders * c.space / 1000.0, 0.0015);
      }
    }
}

TEST_F(DeckLayout, GirdersKeepToTheStationsBothBeamsShare)
{
  // The matching marches from b's start; it ends where the plane first misses either line, so a
  // girder never stands beyond the shorter beam's end. Along x (y) for each case: a and b's ranges.
  struct Case
  {
    const char* name;
    CTwVector a;
    CTwVector b;
    double dFrom; // the shared range along the girders' stepping axis
    double dTo;
    int girders;
  };
  const Case cases[] = {
      // sa at 0.001, the plane misses a first at 8.001: L = 8.000, stations 2, 4, 6 (8.001 is past
      // a's end; the old end at b's 10.001 also put girders at 8.001 and 10.001).
      {"b runs 2 m past a", CTwVector({0, 0, 0}, {8, 0, 0}), CTwVector({0, 5, 0}, {10, 5, 0}), 0.0, 8.0, 3},
      // The same drawn from x 8 back to 0: a is taken on towards its end ahead of the march.
      {"a drawn backwards, b 2 m longer", CTwVector({8, 0, 0}, {0, 0, 0}), CTwVector({0, 5, 0}, {10, 5, 0}),
       0.0, 8.0, 3},
      // An inner beam from y -19 to 19 and a wall beam from -20 to 20: sa near -19, the plane misses
      // the inner beam past 19: L = 38 to a step, stations -17 .. 17 (the old end at the wall's 20
      // added a girder at 19).
      {"an inner beam against a longer wall beam", CTwVector({5.5, -19, 0}, {5.5, 19, 0}),
       CTwVector({10.8, -20, 0}, {10.8, 20, 0}), -19.0, 19.0, 18},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CBayOfTwoLines bay(c.a, c.b);
    ASSERT_EQ(bay.keys.GetSize(), c.girders);
    const bool bAlongX = c.a.m_v1.y == c.a.m_v2.y;
    for (INT_PTR k = 0; k < bay.keys.GetSize(); ++k)
    {
      const CKsarMainGirder& g = *bay.pDeck->GetMainGirder(bay.keys[k]);
      for (const CVector& v : {g.GetPositionStt(), g.GetPositionEnd()})
      {
        const double t = bAlongX ? v.x : v.y;
        EXPECT_GE(t, c.dFrom) << "girder " << k;
        EXPECT_LE(t, c.dTo) << "girder " << k;
      }
    }
  }
}

TEST_F(DeckLayout, LinesWithoutACommonStationRangeMakeNothing)
{
  CKsarBearingBeam* pA = SingleBeam({0, 0, 0}, {4, 0, 0});
  CKsarBearingBeam* pB = SingleBeam({6, 5, 0}, {9, 5, 0});
  CPtrList bearings;
  bearings.AddTail(pA);
  bearings.AddTail(pB);
  CStringArray keys;
  keys.Add("kept");
  CString strGroup = "G";
  m_pDeck->MakeMainGirderAtBearingAA(keys, m_pDeck->GetIdxMainGirder(),
                                     CTwVector(pA->GetRefStt(), pA->GetRefEnd()),
                                     CTwVector(pB->GetRefStt(), pB->GetRefEnd()), bearings, strGroup);
  EXPECT_EQ(keys.GetSize(), 1);
  EXPECT_EQ(strGroup, "G");
  EXPECT_EQ(m_pDeck->GetMainGirderSize(), 0);

  // A line given from its far end: the plane starts beyond both lines and never comes back.
  const double s = 0.05;
  CTwVector a({9, 0, 0}, {0, 0, 0});
  CTwVector b({0, 5, 0}, CVector(9 * std::sqrt(1 - s * s), 5 + 9 * s, 0));
  const CTwVector a0 = a;
  EXPECT_EQ(CKsarLinning::SetStationNotParaller(a, b), 0);
  ExpectNear(a.m_v1, a0.m_v1, 0.0);
  CTwVector p({0, 0, 0}, {9, 0, 0});
  CTwVector q({0, 0, 0}, {0, 0, 0});
  EXPECT_EQ(CKsarLinning::SetStationParaller(p, q), 0) << "a line without direction";
}

TEST_F(DeckLayout, GirdersLengthenedOverDoubleBearingsAndByProtrusions)
{
  CKsarBearingBeam* pA = SingleBeam({0, 0, 0}, {9, 0, 0});
  CKsarBearingBeam* pB = SingleBeam({0, 5, 0}, {9, 5, 0});
  pA->SetDouble(TRUE);
  m_pDeck->SetMGirderProtrusionStt(100.0);
  m_pDeck->SetMGirderProtrusionEnd(200.0);
  CPtrList bearings;
  bearings.AddTail(pA);
  bearings.AddTail(pB);
  CStringArray keys;
  CString strGroup = "G";
  m_pDeck->MakeMainGirderAtBearingAA(keys, m_pDeck->GetIdxMainGirder(),
                                     CTwVector(pA->GetRefStt(), pA->GetRefEnd()),
                                     CTwVector(pB->GetRefStt(), pB->GetRefEnd()), bearings, strGroup);
  ASSERT_EQ(keys.GetSize(), 4);
  const CKsarMainGirder* p = m_pDeck->GetMainGirder(keys[0]);
  // Start: 0.15 (half the pile) + 0.3 (the double beam's width) + 0.1; end: 0.2.
  EXPECT_NEAR(p->GetPositionStt().y, -0.55, kTol);
  EXPECT_NEAR(p->GetPositionEnd().y, 5.2, kTol);
}

// ---- lining boards ----------------------------------------------------------------------------------

TEST_F(DeckLayout, BoardRowsBetweenTwoGirders)
{
  struct Case
  {
    const char* name;
    double length;
    int boards;
  };
  const Case cases[] = {{"10.0 / 0.75 rounds up", 10.0, 14}, {"an exact multiple", 7.5, 10}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject local(1);
    SetDeckCatalogue(*local.Catalogue().m_pDBDefault);
    CKsarLinning& deck = *local.Site(0)->AddBokgong();
    deck.SetIdxBokgong(1);
    CKsarMainGirder* p1 = deck.AddMainGirder();
    CKsarMainGirder* p2 = deck.AddMainGirder();
    p1->SetPositionStt({0, 0, 0});
    p1->SetPositionEnd({c.length, 0, 0});
    p2->SetPositionStt({0, 2, 0});
    p2->SetPositionEnd({c.length, 2, 0});
    p2->SetNumber(2);
    CStringArray keys;
    keys.Add(p1->GetKey());
    keys.Add(p2->GetKey());
    CString strGroup;
    deck.SetDefaultLinningBoard(keys, strGroup);
    EXPECT_EQ(strGroup, "복공판 그룹-1");
    ASSERT_EQ(deck.GetLinningBoardSize(), c.boards);
    std::vector<CKsarLinningBoard*> boards = Members<CKsarLinningBoard>(deck.GetMapLinningBoard());
    std::sort(boards.begin(), boards.end(), [](auto* a, auto* b) { return a->GetIndex() < b->GetIndex(); });
    const CKsarLinningBoard& first = *boards.front();
    EXPECT_EQ(first.GetName(), "복공판 1");
    EXPECT_EQ(first.GetIdxDB(), 1) << "the deck's plate";
    EXPECT_EQ(first.GetGroupName(), strGroup);
    ExpectNear(first.GetDirThick(), CVector(0, 0, 1), kTol);
    CVectorArray corners = boards.front()->GetCorners();
    ASSERT_EQ(corners.GetSize(), 4);
    // On the girder tops (H / 2 = 0.2), 0.005 in from each girder axis.
    ExpectNear(corners[0], CVector(0, 0.005, 0.2), kTol);
    ExpectNear(corners[1], CVector(0, 1.995, 0.2), kTol);
    ExpectNear(corners[2], CVector(0.75, 1.995, 0.2), kTol);
    ExpectNear(first.GetRefSecond(), CDPoint(0, 2), 0.0);
    const CVector vLast = boards.back()->GetCorners()[3];
    EXPECT_NEAR(vLast.x, c.boards * 0.75, kTol);
    EXPECT_EQ(boards.back()->GetIndex(), c.boards - 1);
  }
}

TEST_F(DeckLayout, SlopedGirderRowStartsSquareToTheOtherGirder)
{
  // Girder 1 rises 0.75 per 1.0 in plan; girder 2 starts 1.0 before it in plan, so girder 1's side
  // is extended back along its own slope by 1.0 in plan (1.25 along the girder).
  CKsarMainGirder* p1 = Girder({1, 0, 0.75}, {9, 0, 6.75});
  CKsarMainGirder* p2 = Girder({0, 2, 0}, {8, 2, 6});
  m_pDeck->SetLinningBoard_At_MainGirder(p1, p2, "G");
  ASSERT_EQ(m_pDeck->GetLinningBoardSize(), 14);
  for (CKsarLinningBoard* pBoard : Members<CKsarLinningBoard>(m_pDeck->GetMapLinningBoard()))
  {
    if (pBoard->GetIndex() != 0)
      continue;
    const CVector N = pBoard->GetDirThick();
    EXPECT_NEAR(N.GetLength(), 1.0, kTol);
    EXPECT_GT(N.z, 0.0);
    const CVector A0 = pBoard->GetCorners()[0] - N * 0.2 - CVector(0, 1, 0) * 0.005;
    ExpectNear(A0, CVector(0, 0, 0), 1e-9);
  }
}

TEST_F(DeckLayout, BoardRowsSkipMissingGirdersAndPlatesWithoutWidth)
{
  CKsarMainGirder* p1 = Girder({0, 0, 0}, {3, 0, 0});
  CKsarMainGirder* p2 = Girder({0, 2, 0}, {3, 2, 0});
  CKsarMainGirder* p3 = Girder({0, 4, 0}, {3, 4, 0});
  m_pDeck->SetLinningBoard_At_MainGirder(p1, nullptr, "G");
  EXPECT_EQ(m_pDeck->GetLinningBoardSize(), 0);
  CStringArray keys;
  for (const CString& k : {p1->GetKey(), CString("{none}"), p2->GetKey(), p3->GetKey()})
    keys.Add(k);
  CString strGroup;
  m_pDeck->SetDefaultLinningBoard(keys, strGroup);
  EXPECT_EQ(m_pDeck->GetLinningBoardSize(), 4) << "one row of 4 for the only pair of two girders";

  m_db->GetBokgong(0)->m_dDim[0] = 0.0;
  m_pDeck->SetLinningBoard_At_MainGirder(p2, p3, "G");
  EXPECT_EQ(m_pDeck->GetLinningBoardSize(), 4) << "a plate without width lays nothing";
}

// ---- girder bracing ----------------------------------------------------------------------------------

TEST_F(DeckLayout, BracingStationsAlongTheFirstGirder)
{
  struct Case
  {
    const char* name;
    double length;
    double interval; // mm
    std::vector<double> stations;
  };
  const Case cases[] = {
      {"L 10, s 3, f 1", 10.0, 1000.0, {1, 4, 7}},
      {"L 2.9: no station", 2.9, 1000.0, {}},
      {"f past the remainder stays on the girder", 10.0, 9500.0, {9.5}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject local(1);
    SetDeckCatalogue(*local.Catalogue().m_pDBDefault);
    CKsarLinning& deck = *local.Site(0)->AddBokgong();
    deck.SetGirderBracingIntervalFrStt(c.interval);
    deck.SetIdxGirderBracing(3);
    CKsarMainGirder* p1 = deck.AddMainGirder();
    CKsarMainGirder* p2 = deck.AddMainGirder();
    p1->SetDBIndex(5);
    p1->SetPositionStt({0, 0, 0});
    p1->SetPositionEnd({c.length, 0, 0});
    p2->SetPositionStt({c.length, 2, 0});
    p2->SetPositionEnd({0, 2, 0});
    CString strGroup;
    deck.SetDefaultGirderBracing(p1->GetKey(), p2->GetKey(), strGroup);
    EXPECT_EQ(strGroup, "브레이싱 그룹-1");
    ASSERT_EQ(deck.GetGirderStiffnerSize(), static_cast<INT_PTR>(2 * c.stations.size()));
    ASSERT_EQ(deck.GetGirderBracingSize(), static_cast<INT_PTR>(2 * c.stations.size()));
    std::vector<double> xs;
    for (CKsarGirderStiffner* p : Members<CKsarGirderStiffner>(deck.GetMapGirderStiffner()))
    {
      EXPECT_EQ(p->GetIdxDBMainGirder(), 5) << "the girder's type";
      EXPECT_EQ(p->GetGroupName(), strGroup);
      const CVector A = p->GetPositionStt();
      const CVector B = p->GetPositionEnd();
      EXPECT_NEAR(A.z - B.z, 2 * (0.2 - 0.008), kTol) << "H / 2 - t1 above and below the axis";
      EXPECT_NEAR(std::fabs(A.y - (A.y < 1 ? 0.0 : 2.0)), 0.013, kTol) << "t2 towards the other girder";
      if (A.y < 1)
        xs.push_back(A.x);
    }
    std::sort(xs.begin(), xs.end());
    ASSERT_EQ(xs.size(), c.stations.size());
    for (size_t i = 0; i < xs.size(); ++i)
      EXPECT_NEAR(xs[i], c.stations[i], kTol);
    for (CKsarGirderBracing* p : Members<CKsarGirderBracing>(deck.GetMapGirderBracing()))
    {
      EXPECT_EQ(p->GetDBIndex(), 3) << "the deck's bracing type";
      EXPECT_GT(std::fabs(p->GetPositionStt().y - p->GetPositionEnd().y), 1.0) << "diagonal across the pair";
    }
  }
}

TEST_F(DeckLayout, BracingWithoutItsGirdersChangesNothing)
{
  CKsarMainGirder* p1 = Girder({0, 0, 0}, {10, 0, 0});
  CString strGroup = "unchanged";
  m_pDeck->SetDefaultGirderBracing(p1->GetKey(), "{none}", strGroup);
  EXPECT_EQ(strGroup, "unchanged");
  m_db->GetJuhyeung(0)->m_dStiffSpace = 0.0;
  CKsarMainGirder* p2 = Girder({0, 2, 0}, {10, 2, 0});
  m_pDeck->SetDefaultGirderBracing(p1->GetKey(), p2->GetKey(), strGroup);
  EXPECT_EQ(m_pDeck->GetGirderStiffnerSize(), 0) << "a stiffener spacing of 0";
}

// ---- deck middle piles ----------------------------------------------------------------------------------

TEST_F(DeckLayout, PilesAtTheSpacingAlongASingleBeam)
{
  struct Case
  {
    const char* name;
    LONG mode;
    double distance; // mm
    std::vector<double> xs;
  };
  const Case cases[] = {
      {"mode 0 from the start", 0, 500.0, {0.5, 3.5, 6.5, 9.5}},
      {"mode 1 from the end", 1, 500.0, {9.5, 6.5, 3.5, 0.5}},
      {"mode 2 from the middle", 2, 0.0, {5, 2, 8}},
      {"a start distance past the beam", 0, 10000.0, {}},
      {"mode 3", 3, 0.0, {}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject local(1);
    SetDeckCatalogue(*local.Catalogue().m_pDBDefault);
    CKsarLinning& deck = *local.Site(0)->AddBokgong();
    CKsarBearingBeam* pBeam = deck.AddBearingBeam();
    pBeam->SetDouble(FALSE);
    pBeam->SetRef({0, 0, 0}, {10, 0, 0});
    pBeam->SetIndex(7);
    local.AddBeam(pBeam, {0, 0, 0}, {10, 0, 0})->SetCardinalPoint(5);
    CString strGroup = "P";
    deck.MakeMidPileAtBearing(pBeam->GetKey(), c.mode, 1, c.distance, strGroup);
    EXPECT_EQ(strGroup, "P-1");
    ASSERT_EQ(deck.GetMidPileSize(), static_cast<INT_PTR>(c.xs.size()));
    EXPECT_EQ(deck.GetSizeDataLMidPile_PeaceBracket(), deck.GetMidPileSize());
    std::vector<CKsarLMidPile*> piles = Members<CKsarLMidPile>(deck.GetMapMidPile());
    std::sort(piles.begin(), piles.end(), [](auto* a, auto* b) { return a->GetIndex() < b->GetIndex(); });
    for (size_t k = 0; k < piles.size(); ++k)
    {
      SCOPED_TRACE(k);
      const CKsarLMidPile& pile = *piles[k];
      CString strName;
      strName.Format("중간파일%d", static_cast<int>(k + 1));
      EXPECT_EQ(pile.GetName(), strName);
      // Beside the beam: its half width 0.15 plus half the pile 0.15, raised by the protrusion 0.5.
      ExpectNear(pile.GetPositionStt(), CVector(c.xs[k], 0.3, 0.5), kTol);
      EXPECT_EQ(pile.GetIdxBearing(), 7);
      EXPECT_EQ(pile.GetSide(), 1);
      EXPECT_EQ(pile.GetLayoutType(), 0);
      EXPECT_NEAR(pile.GetDist(), std::hypot(c.xs[k], 0.3, 0.5), kTol);
      EXPECT_EQ(pile.GetKeyLinning2(), deck.GetKey());
    }
    for (CKsarPeaceBracket_LMidPile* p : Members<CKsarPeaceBracket_LMidPile>(deck.GetMapPeaceBracketMidPile()))
    {
      // Under the beam on its reference line: 0.3 back, (500 + 300) mm down, 400 mm long.
      EXPECT_NEAR(p->GetPositionStt().y, 0.0, kTol);
      EXPECT_NEAR(p->GetPositionStt().z, -0.3, kTol);
      EXPECT_NEAR(p->GetPositionEnd().z, -0.7, kTol);
    }
  }
}

TEST_F(DeckLayout, PileLayoutRenumbersPerCallAndNeedsASpacing)
{
  CKsarBearingBeam* pBeam = SingleBeam({0, 0, 0}, {10, 0, 0});
  CString strGroup = "P";
  m_pDeck->MakeMidPileAtBearing(pBeam->GetKey(), 0, 0, 500.0, strGroup);
  CString strSecond = "P";
  m_pDeck->MakeMidPileAtBearing(pBeam->GetKey(), 0, 0, 500.0, strSecond);
  EXPECT_EQ(strGroup, "P-1");
  EXPECT_EQ(strSecond, "P-2");
  ASSERT_EQ(m_pDeck->GetMidPileSize(), 8);
  int nFirstNames = 0;
  for (CKsarLMidPile* p : Members<CKsarLMidPile>(m_pDeck->GetMapMidPile()))
    if (p->GetName() == "중간파일1")
      ++nFirstNames;
  EXPECT_EQ(nFirstNames, 2);

  m_db->GetLMidPile(0)->m_dSpace = 0.0;
  CVectorArray stations;
  m_pDeck->GetArrPosMidPileAsSpan(stations, pBeam->GetKey(), 0.0, 0);
  EXPECT_EQ(stations.GetSize(), 0) << "a spacing of 0 never steps";
  m_pDeck->GetArrPosMidPileAsSpan(stations, "{none}", 0.0, 0);
  EXPECT_EQ(stations.GetSize(), 0);
}

TEST_F(DeckLayout, PilesBesideTheGirdersAndUnderDoubleBeams)
{
  m_db->GetLMidPile(0)->m_nDeckInstallType = 0;
  CKsarBearingBeam* pBeam = SingleBeam({0, 0, 0}, {10, 0, 0});
  project.AddBeam(pBeam, {0, 0, 0}, {10, 0, 0})->SetCardinalPoint(5);
  Girder({4, 0, 0.2}, {4, 10, 0.2});
  Girder({4, 0, 0.2}, {4, 10, 0.2});
  Girder({7, 0, 0.2}, {7, 10, 0.2});
  Girder({5, 2, 0.2}, {5, 10, 0.2});
  CVectorArray stations;
  m_pDeck->GetArrPosMidPileAsMainGirder(stations, pBeam->GetKey());
  // Each girder moved along the beam by (0.2 + 0.3) / 2; two girders on one axis give one station;
  // the girder that does not start on the beam gives none.
  ASSERT_EQ(stations.GetSize(), 2);
  ExpectNear(stations[0], CVector(4.25, 0, 0), kTol);
  ExpectNear(stations[1], CVector(7.25, 0, 0), kTol);

  pBeam->SetDouble(TRUE);
  CString strGroup = "D";
  m_pDeck->MakeMidPileAtBearing(pBeam->GetKey(), 0, 1, 0.0, strGroup);
  ASSERT_EQ(m_pDeck->GetMidPileSize(), 2);
  EXPECT_EQ(m_pDeck->GetSizeDataLMidPile_PeaceBracket(), 4) << "two brackets per pile";
  for (CKsarLMidPile* p : Members<CKsarLMidPile>(m_pDeck->GetMapMidPile()))
  {
    EXPECT_NEAR(p->GetPositionStt().y, 0.0, kTol) << "no side shift";
    EXPECT_EQ(p->GetLayoutType(), 1);
  }
  for (CKsarPeaceBracket_LMidPile* p : Members<CKsarPeaceBracket_LMidPile>(m_pDeck->GetMapPeaceBracketMidPile()))
    EXPECT_NEAR(std::fabs(p->GetPositionStt().y), 0.3, kTol) << "the pile's width to either side";
}

// ---- one whole deck ---------------------------------------------------------------------------------

TEST_F(DeckLayout, WholeDeckOverARectangularExcavation)
{
  CKsarObj& site = *project.Site(0);
  site.RemoveBokgong(m_pDeck->GetKey());
  site.SetLinningCreate(Points({{0, 0, 0}, {10, 0, 0}, {10, 9, 0}, {0, 9, 0}}));
  CKsarLinning& deck = *site.GetLining(site.GetLiningFirstKey());
  // Bearing beams along the two long sides.
  CVector a1(0, 0, 0), a2(10, 0, 0), b1(0, 9, 0), b2(10, 9, 0);
  CKsarBearingBeam* pA = deck.CreateBearingAtPos(a1, a2, 1);
  CKsarBearingBeam* pB = deck.CreateBearingAtPos(b1, b2, 1);
  ASSERT_TRUE(pA && pB);
  // Girders between them, boards between neighbouring girders, bracing on the first pair, piles
  // along the first beam.
  CVector l1, l2, m1, m2;
  ASSERT_TRUE(deck.GetMainGirderPosition(pA->GetKey(), pB->GetKey(), l1, l2, m1, m2));
  CPtrList bearings;
  bearings.AddTail(pA);
  bearings.AddTail(pB);
  CStringArray girders;
  CString strGroup = "주형";
  deck.MakeMainGirderAtBearingAA(girders, deck.GetIdxMainGirder(), CTwVector(l1, l2), CTwVector(m1, m2),
                                 bearings, strGroup);
  ASSERT_EQ(girders.GetSize(), 4) << "every 2 m from the matched start: 2, 4, 6, 8";
  CString strBoards;
  deck.SetDefaultLinningBoard(girders, strBoards);
  CString strBracing;
  deck.SetDefaultGirderBracing(girders[0], girders[1], strBracing);
  CString strPiles = "중간파일";
  deck.MakeMidPileAtBearing(pA->GetKey(), 0, 1, 500.0, strPiles);

  EXPECT_EQ(deck.GetBearingSize(), 2);
  EXPECT_EQ(deck.GetMainGirderSize(), 4);
  EXPECT_EQ(deck.GetLinningBoardSize(), 3 * 12) << "three rows of ceil(9 / 0.75)";
  EXPECT_EQ(deck.GetGirderStiffnerSize(), 6) << "stations at 0, 3 and 6 on a 9 m girder";
  EXPECT_EQ(deck.GetGirderBracingSize(), 6);
  EXPECT_EQ(deck.GetMidPileSize(), 4);
  EXPECT_EQ(deck.GetSizeDataLMidPile_PeaceBracket(), 4);

  // Every member is filed under its own key and knows its deck.
  auto linked = [&](const CMapStringToPtr& map)
  {
    for (CKsarSmartData& m : SmartItems<CKsarSmartData>(map))
    {
      EXPECT_EQ(m.GetMapParent(), &map);
      EXPECT_EQ(m.GetMapParentKey(), m.GetKey());
      EXPECT_EQ(m.GetTempObj(), &site);
    }
  };
  for (const CMapStringToPtr* p : {&deck.GetMapBearing(), &deck.GetMapMainGirder(), &deck.GetMapLinningBoard(),
                                   &deck.GetMapGirderBracing(), &deck.GetMapGirderStiffner(), &deck.GetMapMidPile(),
                                   &deck.GetMapPeaceBracketMidPile()})
    linked(*p);
  for (CKsarMainGirder* p : Members<CKsarMainGirder>(deck.GetMapMainGirder()))
    EXPECT_EQ(p->GetKeyLinning(), deck.GetKey());
  for (CKsarLMidPile* p : Members<CKsarLMidPile>(deck.GetMapMidPile()))
    EXPECT_EQ(p->GetKeyDataLinning(), deck.GetKey());

  const CKsarMainGirder& first = *deck.GetMainGirder(girders[0]);
  EXPECT_NEAR(first.GetPositionStt().x, 2.0, 0.002);
  EXPECT_NEAR(first.GetPositionStt().y, 0.0, 1e-6) << "from the reference line of a placed beam";
  EXPECT_NEAR(first.GetPositionEnd().y, 9.0, 1e-6);
  EXPECT_EQ(strPiles, "중간파일-1");
  for (CKsarLMidPile* p : Members<CKsarLMidPile>(deck.GetMapMidPile()))
    if (p->GetName() == "중간파일1")
      ExpectNear(p->GetPositionStt(), CVector(0.5, 0.15, 0.5), kTol);
}

} // namespace
