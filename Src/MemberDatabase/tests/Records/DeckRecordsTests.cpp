// Tests of the deck records: the main-girder, bearing-beam and deck-plate streams, what the
// assignments copy, and the girder and bearing-beam fabrication items and lengths.
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"

#include "DeckSamples.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace {

// Compares deck records with byte strings built by hand, and their item lists with weights and
// lengths worked out from a few section sizes. SetSection gives a beam only the sizes and unit
// weight the formulas need, in mm and per metre, while the stream and assignment tests fill whole
// records from a seed. The item tests set the sections first and then call the SetBM method,
// because the rows are worked out from the sections at that moment. They go on to call it again on
// the same record, with other units or another list choice, to see what is rebuilt and what stays.
void SetSection(CDBMatBeam& b, double h, double w, double t1, double t2, double weight)
{
  b.m_dH = h;
  b.m_dB = w;
  b.m_dT1 = t1;
  b.m_dT2 = t2;
  b.m_dWeight = weight;
}

} // namespace

TEST(DeckRecords, Streams)
{
  CKsarDBMainGirder g;
  FillGirder(g, 1);
  // The order of these calls is the stored layout itself. The third item list comes after the
  // lagging angle, not next to the other two, and the last two doubles close the stream.
  const Bytes girder = StreamBytes()
                           .Int(0)
                           .Str(g.m_strName)
                           .Dbls({g.m_dStiffSpace, g.m_dStiffThick, g.m_dGirderSpace})
                           .Record(*g.m_pBeam)
                           .Record(*g.m_pAngleBracing)
                           .List(g.m_arrBM1)
                           .List(g.m_arrBM2)
                           .Record(*g.m_pAngle)
                           .List(g.m_arrBM3)
                           .Dbls({g.m_dGirderOpt, g.m_dValue});
  EXPECT_EQ(Stored(g), girder);
  CKsarDBMainGirder g2;
  LoadInto(g2, girder);
  EXPECT_EQ(Stored(g2), girder);
  // The callback fills from seed 8 while the stream holds seed 1, so a field taken over from a
  // stream cut short would differ from what the record held before.
  ExpectTruncationsRejected<CKsarDBMainGirder>(girder, [](CKsarDBMainGirder& x) { FillGirder(x, 8); });

  CKsarDBBearingBeam b;
  FillBeam(*b.m_pBeam, 2);
  FillBeam(*b.m_pAngle, 3, 2);
  b.m_strName = "받침보440";
  // Two outer and three inner rows: with unequal counts, storing the lists in the wrong order
  // cannot give the same bytes.
  FillRows(b.m_arrBMOut, 2, 4);
  FillRows(b.m_arrBMIn, 3, 6);
  const Bytes bearing =
      StreamBytes().Int(0).Str("받침보440").Record(*b.m_pBeam).List(b.m_arrBMOut).List(b.m_arrBMIn).Record(*b.m_pAngle);
  EXPECT_EQ(Stored(b), bearing);
  CKsarDBBearingBeam b2;
  LoadInto(b2, bearing);
  EXPECT_EQ(Stored(b2), bearing);

  CKsarDBBokgong deck;
  deck.m_strName = "B-1-750";
  deck.m_strType = "B-1-750";
  deck.m_strNote = "B 2000x750x200";
  deck.m_nValue = 2;
  // All eight numbers differ, so a change in their order shows up in the stream.
  const double dims[8] = {750, 1990, 200, 1.5, 280, 138.06, 6413, 443};
  std::copy(std::begin(dims), std::end(dims), deck.m_dDim);
  const Bytes plate = StreamBytes()
                          .Int(0)
                          .Str("B-1-750")
                          .Str("B-1-750")
                          .Str("B 2000x750x200")
                          .Int(2)
                          .Dbls({750, 1990, 200, 1.5, 280, 138.06, 6413, 443});
  EXPECT_EQ(Stored(deck), plate);
  CKsarDBBokgong deck2;
  LoadInto(deck2, plate);
  EXPECT_EQ(Stored(deck2), plate);
}

TEST(DeckRecords, AssignmentCopiesWhatEachRecordDefines)
{
  CKsarDBMainGirder source, target;
  FillGirder(source, 1);
  // Another seed than the source's, so a field that the assignment leaves alone can be told from
  // one it copies.
  FillGirder(target, 30);
  target = source;
  // The spacing in m and the stored value are the target's own.
  EXPECT_EQ(target.m_dGirderOpt, 32.0);
  // Seed 30 gives 30 + 2.0 = 32 and 30 + 0.5 = 30.5; copied values would have been 3 and 1.5.
  EXPECT_EQ(target.m_dValue, 30.5);
  // Once these two are carried over by hand, equal bytes show that the assignment copied
  // everything else in the stream.
  target.m_dGirderOpt = source.m_dGirderOpt;
  target.m_dValue = source.m_dValue;
  EXPECT_EQ(Stored(target), Stored(source));

  CKsarDBBearingBeam bearingSource, bearingTarget;
  bearingSource.m_strName = "source";
  FillBeam(*bearingSource.m_pAngle, 4, 2);
  FillRows(bearingSource.m_arrBMIn, 7, 1);
  // The target starts with two rows of its own, so an assignment that appended the source's seven
  // would leave nine and fail.
  FillRows(bearingTarget.m_arrBMIn, 2, 20);
  bearingTarget = bearingSource;
  EXPECT_EQ(Stored(bearingTarget), Stored(bearingSource));
}

TEST(DeckRecords, GirderLengthsAndItems)
{
  CKsarDBMainGirder g;
  SetSection(*g.m_pBeam, 700, 300, 13, 24, 185);
  // In mm: 287 x 4 = 1148 along the flanges, 2000 fixed, and 639 x 2 = 1278 along the web between
  // the flanges, together 4426. The last factor turns this into metres.
  EXPECT_DOUBLE_EQ(g.GetWeldLength(), ((300 - 13) * 4 + 1000 * 2 + (700 - 48 - 13) * 2) * 0.001);
  EXPECT_NEAR(g.GetWeldLength(), 4.426, 1e-12);
  // Half the flange width beside the web, (300 - 13) / 2, and half the beam height, 700 / 2. They
  // are two sides of the stiffener whose sloping edge is the square root below.
  const double b = 143.5, d = 350;
  EXPECT_DOUBLE_EQ(g.GetCutLength(), (b + d + std::sqrt((b - 20) * (b - 20) + d * d) + 300 + 700 + 20) * 0.001);
  CKsarDBMainGirder empty;
  // The formulas have fixed terms: with all sizes at zero they would still give 2.0 m of weld and
  // 0.04 m of cut. A girder without a section must therefore be answered with 0 before they are
  // used.
  EXPECT_EQ(empty.GetWeldLength(), 0.0);
  EXPECT_EQ(empty.GetCutLength(), 0.0);

  SetSection(*g.m_pAngleBracing, 90, 90, 10, 10, 13.3);
  SetSection(*g.m_pAngle, 100, 100, 10, 10, 14.9);
  struct Case
  {
    const char* name;
    LONG unit;
    double factor;
  };
  const Case cases[] = {{"gravitational units", 0, 1.0}, {"SI units take ten times the angle weights", 1, 10.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Both cases run on the same girder, so the list sizes checked next also show that a second
    // call replaces the rows and does not add to them.
    g.SetBMJuhyeung(c.unit, 500, 7850);
    ASSERT_EQ(g.m_arrBM1.GetSize(), 9);
    ASSERT_EQ(g.m_arrBM2.GetSize(), 9);
    ASSERT_EQ(g.m_arrBM3.GetSize(), 3);
    // Plates do not change with the unit system.
    EXPECT_DOUBLE_EQ(g.m_arrBM1[0]->m_dUnitWeight, 7850 * 0.000315);
    EXPECT_EQ(g.m_arrBM1[1]->m_strSpec, "604×144×14");
    EXPECT_EQ(g.m_arrBM1[1]->m_nCount, 2);
    EXPECT_DOUBLE_EQ(g.m_arrBM1[1]->m_dUnitWeight, 7850 * 2.8e-8 * 24 * 287 / 2);
    EXPECT_EQ(g.m_arrBM2[1]->m_strSpec, "150×144×14");
    EXPECT_EQ(g.m_arrBM2[1]->m_nCount, 4);
    // Angles: the piece length times the unit weight, times the count.
    const CVolumnBM& angle = *g.m_arrBM1[2];
    EXPECT_EQ(angle.m_strName, "앵글");
    EXPECT_EQ(angle.m_strSpec, "90×90×10");
    EXPECT_EQ(angle.m_dLength, 0.5);
    // The length argument of 500 mm becomes 0.5 m, so two angles weigh 13.3 x 0.5 x 2 = 13.3, or
    // 133 with the SI factor.
    EXPECT_DOUBLE_EQ(angle.m_dWeight, 13.3 * c.factor * 0.5 * 2);
    EXPECT_EQ(g.m_arrBM1[3]->m_strSpec, "M22×80");
    // The weld and cut rows must agree with the two length methods checked above, so a change to
    // either formula reaches the items too.
    EXPECT_EQ(g.m_arrBM1[6]->m_dLength, g.GetWeldLength());
    EXPECT_EQ(g.m_arrBM1[7]->m_dLength, g.GetCutLength());
    EXPECT_EQ(g.m_arrBM1[8]->m_dLength, 0.34);
    const CVolumnBM& lagging = *g.m_arrBM3[0];
    EXPECT_EQ(lagging.m_strSpec, "100×100×10");
    EXPECT_DOUBLE_EQ(lagging.m_dLength, (700 - 48) * 0.001);
    // The angle fits between the flanges: 700 - 2 x 24 = 652 mm. Two of them weigh 14.9 x 0.652 x
    // 2 = 19.43, and the ten percent allowance makes that 21.37.
    EXPECT_DOUBLE_EQ(lagging.m_dWeightAdd, 14.9 * c.factor * 0.652 * 2 * 1.1);
    EXPECT_EQ(g.m_arrBM3[2]->m_dLength, 2.56);
  }
}

TEST(DeckRecords, BearingBeamItems)
{
  CKsarDBBearingBeam b;
  EXPECT_EQ(b.GetCutLength(), 0.0);
  EXPECT_EQ(b.GetWeldLength(), 0.0);
  SetSection(*b.m_pBeam, 440, 300, 11, 18, 124);
  SetSection(*b.m_pAngle, 90, 90, 10, 10, 13.3);
  // Half the flange width beside the web: (300 - 11) / 2.
  const double half = 144.5;
  EXPECT_DOUBLE_EQ(b.GetCutLength(), (220 + std::sqrt((half - 20) * (half - 20) + 220.0 * 220) + 300 + 440 + half + 20) * 0.001);
  EXPECT_DOUBLE_EQ(b.GetWeldLength(), ((300 - 11) * 4 + (440 + 300) * 2 + (440 - 36 - 11) * 2) * 0.001);

  CDBMatBolt bolt;
  bolt.m_strName = "F8T M22";
  // The third argument picks the list to build: 0 the outer one, 1 the inner one. The second is
  // the unit system and the last the angle length in mm.
  b.SetBMBearingBeam(&bolt, 0, 0, 7850, 300);
  ASSERT_EQ(b.m_arrBMOut.GetSize(), 7);
  EXPECT_EQ(b.m_arrBMOut[0]->m_strSpec, "270×145×14");
  // 270 x 145 x 14 mm is 0.0005481 cubic metres, and there are two plates. The width is weighed as
  // the rounded 145 that the size text prints, not as 144.5.
  EXPECT_DOUBLE_EQ(b.m_arrBMOut[0]->m_dWeight, 0.0005481 * 7850 * 2);
  EXPECT_EQ(b.m_arrBMOut[1]->m_strSpec, "F8T M22");
  EXPECT_EQ(b.m_arrBMOut[2]->m_strSpec, "φ25, T=24");
  // The drilling row keeps its contents: the angle has a row of its own.
  EXPECT_EQ(b.m_arrBMOut[3]->m_strName, "구멍뚫기");
  EXPECT_EQ(b.m_arrBMOut[3]->m_strSpec, "φ25, T=14");
  EXPECT_EQ(b.m_arrBMOut[4]->m_dLength, b.GetWeldLength());
  EXPECT_EQ(b.m_arrBMOut[5]->m_dLength, b.GetCutLength());
  const CVolumnBM& angle = *b.m_arrBMOut[6];
  EXPECT_EQ(angle.m_strName, "앵글");
  EXPECT_EQ(angle.m_strSpec, "90×90×10");
  EXPECT_EQ(angle.m_dLength, 0.3);
  EXPECT_DOUBLE_EQ(angle.m_dWeight, 0.3 * 13.3);
  b.SetBMBearingBeam(&bolt, 1, 0, 7850, 300);
  // Only the unit argument has changed, so the angle's unit weight goes from 13.3 to 133 while its
  // length stays 0.3 m.
  EXPECT_DOUBLE_EQ(b.m_arrBMOut[6]->m_dWeight, 0.3 * 133.0);

  // The inner list is built without a bolt record; its bolt row then reads M22×80.
  b.SetBMBearingBeam(nullptr, 0, 1, 7850, 300);
  ASSERT_EQ(b.m_arrBMIn.GetSize(), 7);
  EXPECT_EQ(b.m_arrBMIn[0]->m_strSpec, "404×144×14");
  EXPECT_DOUBLE_EQ(b.m_arrBMIn[0]->m_dUnitWeight, 0.000814464 * 7850);
  EXPECT_EQ(b.m_arrBMIn[1]->m_strSpec, "M22×80");
  EXPECT_EQ(b.m_arrBMIn[3]->m_strSpec, "φ25, T=18");
  EXPECT_EQ(b.m_arrBMIn[5]->m_strSpec, "T=15");
  EXPECT_EQ(b.m_arrBMIn[6]->m_strSpec, "T=14");

  const Bytes before = Stored(b);
  // A list choice of 2 names neither list, and the call must leave both as they were, along with
  // everything else that is stored.
  b.SetBMBearingBeam(&bolt, 0, 2, 7850, 300);
  EXPECT_EQ(Stored(b), before);
}
