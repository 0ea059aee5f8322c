// Tests of the six section records: their byte-exact streams, the angle thickness rule on load,
// the section letters, the plate rectangle rule, and damaged streams.
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatPlate.h"
#include "Sections/DBMatSheetPile.h"
#include "Sections/DBMatWire.h"

#include "StreamBytes.h"

#include <gtest/gtest.h>

using ksar::test::Bytes;
using ksar::test::ExpectTruncationsRejected;
using ksar::test::LoadInto;
using ksar::test::Stored;
using ksar::test::StreamBytes;

namespace {

// The fourteen doubles all differ, as do the three joint indices, so two fields exchanged in the
// stream change the bytes. The type comes in through the constructor alone; the ID given there is
// replaced by 12.
CDBMatBeam SampleBeam(LONG type)
{
  CDBMatBeam b(0, type);
  b.m_nID = 12;
  b.m_dH = 300;
  b.m_dB = 305;
  b.m_dR1 = 18;
  b.m_dR2 = 0.5;
  // T1 and T2 differ on purpose, whatever the name says: with equal values the angle rule on load
  // could not be told from a plain reload.
  b.m_dT1 = 15;
  b.m_dT2 = 16;
  b.m_dArea = 134.8;
  b.m_dWeight = 106;
  b.m_dIx = 21500;
  b.m_dIy = 7100;
  b.m_dRx = 12.6;
  b.m_dRy = 7.26;
  b.m_dZx = 1440;
  b.m_dZy = 466;
  b.m_strName = "H-300x305x15x15";
  b.m_nWeldingIndex = 1;
  b.m_nBoltingIndex = 2;
  b.m_nBogeoliIndex = 3;
  return b;
}

// Spells out the layout field by field instead of asking the record, so a change of order or width
// in the store code shows up as a difference. The leading 0 is the value that the damaged-stream
// test raises to 1 to get the load refused.
Bytes ExpectedBeam(const CDBMatBeam& b)
{
  return StreamBytes()
      .Ints({0, b.m_nID, b.m_nType})
      .Dbls({b.m_dH, b.m_dB, b.m_dR1, b.m_dR2, b.m_dT1, b.m_dT2, b.m_dArea, b.m_dWeight, b.m_dIx, b.m_dIy, b.m_dRx,
             b.m_dRy, b.m_dZx, b.m_dZy})
      .Str(b.m_strName)
      .Ints({b.m_nWeldingIndex, b.m_nBoltingIndex, b.m_nBogeoliIndex});
}

} // namespace

TEST(SectionRecords, RolledSectionStreamAndAngleThickness)
{
  struct Case
  {
    const char* name;
    LONG type;
    // True where the load is expected to overwrite T2 with T1, which holds for the two angle
    // types, 2 and 3.
    bool t2FollowsT1;
  };
  const Case cases[] = {
      {"H section keeps its flange thickness", 0, false},
      {"I section keeps its flange thickness", 1, false},
      {"equal angle reads back t2 = t1", 2, true},
      {"unequal angle reads back t2 = t1", 3, true},
      {"channel keeps its flange thickness", 4, false},
      {"H pile keeps its flange thickness", 6, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDBMatBeam beam = SampleBeam(c.type);
    const Bytes stored = Stored(beam);
    // Holds for angles too: the store writes T2 as it stands, here 16, and the rule acts only on
    // load.
    EXPECT_EQ(stored, ExpectedBeam(beam));
    // Built without a type, so the type that decides the thickness rule has to come from the
    // stream.
    CDBMatBeam loaded;
    LoadInto(loaded, stored);
    // With T1 = 15 and T2 = 16 in the stream, type 2 loads T2 as 15 and type 0 loads it as 16.
    EXPECT_EQ(loaded.m_dT2, c.t2FollowsT1 ? beam.m_dT1 : beam.m_dT2);
    // An angle is left out because storing it again would write 15 where the first stream has 16.
    if (!c.t2FollowsT1)
    {
      EXPECT_EQ(Stored(loaded), stored);
    }
  }
}

TEST(SectionRecords, SectionLetters)
{
  // Both angle types share one letter. Type 6 has a valid stream above but no letter, and numbers
  // outside the known types, such as 7 and -1, give an empty text.
  const std::pair<LONG, const char*> cases[] = {{0, "H"}, {1, "I"}, {2, "L"}, {3, "L"}, {4, "ㄷ"},
                                                {5, "U"}, {6, ""},  {7, ""},  {-1, ""}};
  for (const auto& [type, letter] : cases)
  {
    SCOPED_TRACE(type);
    EXPECT_EQ(CDBMatBeam(0, type).GetStringBeamType(), letter);
  }
}

// Each record is first compared with bytes written out by hand, which fixes the layout, and only
// then reloaded. A reload alone would also pass if store and load changed their order together.
TEST(SectionRecords, OtherSectionStreams)
{
  CDBMatOBeam pipe;
  pipe.m_nID = 4;
  pipe.m_dDia = 508;
  pipe.m_dThick = 9;
  pipe.m_dArea = 141.1;
  pipe.m_dWeight = 111;
  pipe.m_dI = 43900;
  pipe.m_dI2 = 43901;
  pipe.m_dZ = 1730;
  pipe.m_dZ2 = 1731;
  pipe.m_dR = 17.6;
  pipe.m_strName = "O-508.0x9.0";
  // The radius of gyration comes after the name.
  EXPECT_EQ(Stored(pipe), Bytes(StreamBytes()
                                    .Ints({0, 4})
                                    .Dbls({508, 9, 141.1, 111, 43900, 43901, 1730, 1731})
                                    .Str("O-508.0x9.0")
                                    .Dbl(17.6)));

  CDBMatPlate plate;
  plate.m_nID = 2;
  plate.m_dT = 19;
  plate.m_dWeight = 3.5;
  plate.m_strName = "PL-240x240x19";
  // Sets both sides and the five values derived from them, and leaves the thickness, weight and
  // name set before it. For 240 by 120 the area is 28800, Ix 138240000 and Zx 1152000. Unequal
  // sides keep the two axes apart, and these whole numbers are exact in a double, so EXPECT_EQ is
  // fit for them.
  plate.SetRectangle(240, 120);
  EXPECT_EQ(plate.m_dArea, 240.0 * 120);
  EXPECT_EQ(plate.m_dIx, 120.0 * 240 * 240 * 240 / 12);
  EXPECT_EQ(plate.m_dIy, 240.0 * 120 * 120 * 120 / 12);
  EXPECT_EQ(plate.m_dZx, 120.0 * 240 * 240 / 6);
  EXPECT_EQ(plate.m_dZy, 240.0 * 120 * 120 / 6);
  EXPECT_EQ(Stored(plate), Bytes(StreamBytes()
                                     .Ints({0, 2})
                                     .Dbls({240, 120, 19, plate.m_dArea, 3.5, plate.m_dIx, plate.m_dIy, plate.m_dZx,
                                            plate.m_dZy})
                                     .Str("PL-240x240x19")));

  CDBMatBolt bolt;
  bolt.m_nID = 3;
  bolt.m_nKind = 1;
  bolt.m_dDia = 22;
  bolt.m_strName = "F8T M22";
  bolt.m_dAllowShear = 1026;
  EXPECT_EQ(Stored(bolt), Bytes(StreamBytes().Ints({0, 3, 1}).Dbl(22).Str("F8T M22").Dbl(1026)));

  // The constructor takes the ID first and the type second, the order in which the stream has
  // them.
  CDBMatSheetPile pile(7, 2);
  pile.m_dH = 150;
  pile.m_dB = 400;
  pile.m_dT = 13.1;
  pile.m_dAreaPile = 74.4;
  pile.m_dAreaWall = 186;
  pile.m_dWeightPile = 58.4;
  pile.m_dWeightWall = 146;
  pile.m_dIPile = 2790;
  pile.m_dIWall = 22800;
  pile.m_dZPile = 250;
  pile.m_dZWall = 1520;
  pile.m_strName = "U_T3 400x150x13.1/400x100x10.5";
  pile.m_strSectionType = "SP-IIIA";
  pile.m_nLeft = 3;
  pile.m_nRight = 1;
  pile.m_nValue = 9;
  // Gives 300, 290 and so on down to 250. The stream holds these six values with no count before
  // them, so the length of the array is part of the format.
  for (int i = 0; i < 6; ++i)
    pile.m_dWeightRatio[i] = 300 - 10 * i;
  EXPECT_EQ(Stored(pile), Bytes(StreamBytes()
                                    .Ints({0, 7, 2})
                                    .Dbls({150, 400, 13.1, 74.4, 186, 58.4, 146, 2790, 22800, 250, 1520})
                                    .Str(pile.m_strName)
                                    .Str("SP-IIIA")
                                    .Ints({3, 1, 9})
                                    .Dbls({300, 290, 280, 270, 260, 250})));

  CDBMatWire wire;
  wire.m_nID = 9;
  wire.m_nWireKind = 1;
  wire.m_strName = "12.7mm 7연선";
  wire.m_strStandard = "KS D 7002";
  wire.m_strSymbol = "SWPC7B";
  // Differs from the name so that the two texts cannot trade places in the stream unnoticed.
  wire.m_strNominal = "12.7mm 7연선 (nominal)";
  wire.m_dProofLoad = 156000;
  wire.m_dTensileLoad = 183000;
  wire.m_dElongation = 3.5;
  wire.m_dRelaxNormal = 8;
  wire.m_dRelaxLow = 2.5;
  wire.m_dArea = 98.71;
  wire.m_dWeight = 0.774;
  // The second copy of the name comes before the numbers, the name itself last.
  EXPECT_EQ(Stored(wire), Bytes(StreamBytes()
                                    .Ints({0, 9, 1})
                                    .Str("KS D 7002")
                                    .Str("SWPC7B")
                                    .Str(wire.m_strNominal)
                                    .Dbls({156000, 183000, 3.5, 8, 2.5, 98.71, 0.774})
                                    .Str("12.7mm 7연선")));

  // Each reads back to the same bytes.
  CDBMatOBeam pipe2;
  // The second record starts from its defaults, so a stored field that the load drops or misplaces
  // changes the bytes when it is stored again.
  LoadInto(pipe2, Stored(pipe));
  EXPECT_EQ(Stored(pipe2), Stored(pipe));
  CDBMatPlate plate2;
  LoadInto(plate2, Stored(plate));
  EXPECT_EQ(Stored(plate2), Stored(plate));
  CDBMatBolt bolt2;
  LoadInto(bolt2, Stored(bolt));
  EXPECT_EQ(Stored(bolt2), Stored(bolt));
  CDBMatSheetPile pile2;
  LoadInto(pile2, Stored(pile));
  EXPECT_EQ(Stored(pile2), Stored(pile));
  CDBMatWire wire2;
  LoadInto(wire2, Stored(wire));
  EXPECT_EQ(Stored(wire2), Stored(wire));
}

TEST(SectionRecords, DamagedStreamsLeaveTheRecordAsItWas)
{
  CDBMatBeam beam = SampleBeam(0);
  // The callback marks the record with a name the stream does not hold, so a name taken over from
  // a cut stream would show.
  ExpectTruncationsRejected<CDBMatBeam>(Stored(beam), [](CDBMatBeam& b) { b.m_strName = "kept"; });
  CDBMatWire wire;
  wire.m_strName = "12.7mm 7연선";
  ExpectTruncationsRejected<CDBMatWire>(Stored(wire), [](CDBMatWire& w) { w.m_dArea = 1; });

  Bytes newer = Stored(beam);
  // Turns the leading int from 0 into 1, its low byte being first. The length stays right, so the
  // refusal must come from the value and not from running out of data.
  newer[0] = 1;
  CDBMatBeam target;
  target.m_strName = "kept";
  EXPECT_THROW(LoadInto(target, newer), CArchiveException);
  // The stream carries a complete name of its own, so this fails if the load writes fields before
  // it has accepted the leading value.
  EXPECT_EQ(target.m_strName, "kept");
}
