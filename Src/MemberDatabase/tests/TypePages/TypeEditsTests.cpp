// Tests of the wall-kind names, the joint and beam-hanger member edits, rebar areas and the wall
// edges at the ends of a tie cable.
#include "DefaultCatalogue.h"

#include "GeometryExpect.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

CDPointArray Points(std::initializer_list<CDPoint> points)
{
  CDPointArray array;
  for (const CDPoint& p : points)
    array.Add(p);
  return array;
}

} // namespace

TEST(TypeEdits, WallKindNames)
{
  struct Case
  {
    const char* name;
    LONG kind;
  };
  const Case cases[] = {
      {"토류판", 0},     {"S.C.W", 4}, {"Slurry_Wall", 5}, {"Slurry_wall", 5}, {"Sheet Pile", 6},
      {"sheet pile", 0}, {"", 0}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    EXPECT_EQ(CKsarDBDefault::GetSoilWallType(k.name), k.kind);
  }
  EXPECT_EQ(CKsarDBDefault::GetSoilWallTypeStr(5), "Slurry_Wall");
  EXPECT_EQ(CKsarDBDefault::GetSoilWallTypeStr(7), "");
  EXPECT_EQ(CKsarDBDefault::GetSoilWallTypeStr(-1), "");
  for (LONG kind = 0; kind < 7; ++kind)
    EXPECT_EQ(CKsarDBDefault::GetSoilWallType(CKsarDBDefault::GetSoilWallTypeStr(kind)), kind);
}

TEST(TypeEdits, JointAndBeamHangerMembers)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  // A name no bolted joint bears: the first one gets the kind and the first raker section.
  c.SetJointModify(1, "none", 1);
  EXPECT_EQ(c.GetBolting(0)->m_nMemberKind, 1);
  EXPECT_EQ(c.GetBolting(0)->m_sMemberSection, c.m_sArrBoltingRaker[0]);
  // A kind without a list is stored, the section name kept.
  c.SetJointModify(0, "용접이음2", 5);
  EXPECT_EQ(c.GetWelding(1)->m_nMemberKind, 5);
  EXPECT_EQ(c.GetWelding(1)->m_sMemberSection, "H-300x300x10x15");
  c.SetJointModify(0, "용접이음2", 0);
  EXPECT_EQ(c.GetWelding(1)->m_sMemberSection, c.m_sArrWeldingSidePile[0]);
  // An empty combo list keeps the section name too.
  c.m_sArrWeldingMidPile.RemoveAll();
  c.SetJointModify(0, "용접이음2", 2);
  EXPECT_EQ(c.GetWelding(1)->m_nMemberKind, 2);
  EXPECT_EQ(c.GetWelding(1)->m_sMemberSection, c.m_sArrWeldingSidePile[0]);
  c.SetBogeoliModify(2, "보걸이1");
  EXPECT_EQ(c.GetBogeoli(0)->m_nMemberKind, 2);
  EXPECT_EQ(c.GetBogeoli(0)->m_sMemberSection, c.m_sArrBogeoliRaker[0]);

  const Bytes before = StoredCatalogue(c);
  c.SetJointModify(0, "", 1);
  c.SetJointModify(2, "용접이음1", 1);
  c.SetBogeoliModify(1, "");
  EXPECT_EQ(StoredCatalogue(c), before);
  c.MakeTempBolting(0);
  c.SetJointModify(1, "볼트이음1", 0);
  EXPECT_EQ(c.GetBoltingSize(), 0);
}

TEST(TypeEdits, RebarAreas)
{
  const double factor = 0.007853981635; // pi / 400, cm2 per mm2 of diameter squared
  struct Case
  {
    double size;
    double nominal; // mm
  };
  const Case tabled[] = {{13, 12.7}, {16, 15.9}, {19, 19.1}, {22, 22.2}, {25, 25.4}, {29, 28.6}, {32, 31.8}};
  for (const Case& k : tabled)
  {
    SCOPED_TRACE(k.size);
    EXPECT_NEAR(CKsarDBDefault::GetRebarArea(k.size), k.nominal * k.nominal * factor, 1e-12);
  }
  EXPECT_EQ(CKsarDBDefault::GetRebarArea(25), 5.067074791636601);
  EXPECT_EQ(CKsarDBDefault::GetRebarArea(10), 10 * 10 * factor);
  EXPECT_EQ(CKsarDBDefault::GetRebarArea(25.0001), 25.0001 * 25.0001 * factor);
}

TEST(TypeEdits, WallEdgesAtTheEndsOfATieCable)
{
  DefaultCatalogue d(false);
  CKsarDBDefault& c = d.c;
  const CDPoint untouched(7, 7);
  CDPoint r1 = untouched, r2 = untouched, r3 = untouched, r4 = untouched;
  c.GetMeetPointArraySttEnd(CDPointArray(), CDPoint(1, 1), CDPoint(2, 2), r1, r2, r3, r4);
  ExpectPoint(r1, 7, 7, 1e-12);
  ExpectPoint(r2, 7, 7, 1e-12);
  ExpectPoint(r3, 7, 7, 1e-12);
  ExpectPoint(r4, 7, 7, 1e-12);

  // Three walls of an excavation; the cable runs from the bottom wall across to the top one. The
  // start edge also meets the cable's line (at its start) and is not taken for the far edge.
  const CDPointArray walls =
      Points({CDPoint(0, 0), CDPoint(10000, 0), CDPoint(10000, 8000), CDPoint(0, 8000)});
  r1 = r2 = r3 = r4 = CDPoint();
  c.GetMeetPointArraySttEnd(walls, CDPoint(5000, 0), CDPoint(5000, 8000), r1, r2, r3, r4);
  ExpectPoint(r1, 0, 0, 1e-12);
  ExpectPoint(r2, 5000, 8000, 1e-12);
  ExpectPoint(r3, 1, 0, 1e-12);
  ExpectPoint(r4, 1, 0, 1e-12); // the top wall runs back; its direction is turned to run with the start's

  // A start on a wall parallel to the first check segment is found by the one at 45 degrees.
  const CDPointArray side = Points({CDPoint(0, -5000), CDPoint(0, 5000), CDPoint(9000, 5000)});
  r1 = r2 = r3 = r4 = CDPoint();
  c.GetMeetPointArraySttEnd(side, CDPoint(0, 0), CDPoint(1, 1), r1, r2, r3, r4);
  ExpectPoint(r3, 0, 1, 1e-12);
  ExpectPoint(r2, 5000, 5000, 1e-12);

  // Walls nowhere near the cable's start: no start edge.
  const CDPointArray far = Points({CDPoint(50000, 0), CDPoint(60000, 0)});
  r1 = r2 = r3 = r4 = untouched;
  c.GetMeetPointArraySttEnd(far, CDPoint(0, 0), CDPoint(0, 1), r1, r2, r3, r4);
  ExpectPoint(r3, 0, 0, 1e-12);
  ExpectPoint(r2, 7, 7, 1e-12);
  ExpectPoint(r4, 0, 0, 1e-12);
}

TEST(TypeEdits, SideArrayOrdersTheSecondEdge)
{
  CDPointArray result = Points({CDPoint(9, 9)});
  CKsarDBDefault::GetSoilWallSideArray(Points({CDPoint(0, 0), CDPoint(1, 0), CDPoint(5, 3), CDPoint(2, 3)}),
                                       result);
  ASSERT_EQ(result.GetSize(), 4);
  ExpectPoint(result[2], 2, 3, 1e-12);
  ExpectPoint(result[3], 5, 3, 1e-12);
  CKsarDBDefault::GetSoilWallSideArray(Points({CDPoint(0, 0), CDPoint(1, 0), CDPoint(2, 3), CDPoint(5, 3)}),
                                       result);
  ASSERT_EQ(result.GetSize(), 4);
  ExpectPoint(result[2], 2, 3, 1e-12);
  ExpectPoint(result[3], 5, 3, 1e-12);
  // Missing points count as (0, 0); four points always come back.
  CKsarDBDefault::GetSoilWallSideArray(Points({CDPoint(4, 4)}), result);
  ASSERT_EQ(result.GetSize(), 4);
  ExpectPoint(result[0], 4, 4, 1e-12);
  ExpectPoint(result[3], 0, 0, 1e-12);
}
