// Tests of the strut-family records: byte-exact streams of the corner brace, jack, joint shear
// reinforcement, knee bracket, strut, stiffener, middle pile and bracing with their version tails;
// what each assignment copies; damaged streams; and the corner-brace, strut and middle-pile items.
#include "StrutSamples.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace {

// Gives the stored form of a list of doubles: the count first, then the values in order. The
// values 1.5 and 2.5 become the count 2 and two doubles; an empty list is just the count 0.
Bytes DoubleList(const CDoubleArray& values)
{
  StreamBytes s;
  s.Int(static_cast<LONG>(values.GetSize()));
  for (INT_PTR i = 0; i < values.GetSize(); ++i)
    s.Dbl(values[i]);
  return s;
}

// The order of the calls is the expected layout, built from the fields without using the record's
// own storing code, so a field moved or dropped there makes the comparison fail. m_nStrutType and
// the plate-size lists are not part of the stream, which is why the assignment test checks them
// separately.
Bytes HwataBytes(CKsarDBHwata& h)
{
  return StreamBytes()
      .Int(0)
      .Dbls({h.m_dAngleA, h.m_dAngleB, h.m_dLength, h.m_dChamfer})
      .Int(h.m_nBoltGroupCount)
      .Dbl(h.m_dOmitAngle)
      .Add(DoubleList(h.m_arrBoltCount))
      .Add(DoubleList(h.m_arrBoltSpace))
      .Dbls({h.m_dPartStart, h.m_dPartEnd})
      .List(h.m_arrPlate)
      .List(h.m_arrPlateMagam)
      .List(h.m_arrBolt)
      .Dbls({h.m_dPartMiddle, h.m_dValue1, h.m_dValue2})
      .Str(h.m_strName)
      .List(h.m_arrBM)
      .Ints({h.m_nPlateIndex, h.m_nStiffType})
      .Dbls({h.m_dDistLeft, h.m_dDistRight})
      .Record(*h.m_pPlate);
}

// The knee bracket's stream of version 1, or of version 0 (without the name).
Bytes BracketBytes(CKsarDBBracket& b, LONG version = 1)
{
  StreamBytes out;
  // The joint shear reinforcement is spelled out piece by piece, with its own leading 0. Its name
  // belongs to this common part, so a version 0 bracket still carries it. The literal 0.0 after
  // the angle fills a slot that has no field behind it here.
  out.Int(version)
      .Record(*b.m_pBeam)
      .Record(*b.m_pPlate)
      .Add(HwataBytes(*b.m_pHwata))
      .Ints({b.m_nHwataIndex, b.m_nPlateIndex, b.m_nValue2, b.m_bSameAsStrut, b.m_bHwata})
      .Dbls({b.m_dAngle, 0.0})
      .Int(b.m_nValue4)
      .Dbl(b.m_dBraceLength)
      .Record(*b.m_pPipe)
      .Int(b.m_bPipe)
      .Dbls({b.m_dValue2, b.m_dValue3})
      .Record(*b.m_pBeam2)
      .Ints({b.m_nValue6, b.m_nValue7})
      .Int(0)
      .Record(*b.m_pConnectShear->m_pBeam)
      .Int(b.m_pConnectShear->m_nUse)
      .Str(b.m_pConnectShear->m_strName);
  // The name is the last item, so a version 0 stream differs from version 1 only in the version
  // number and in ending earlier.
  if (version > 0)
    out.Str(b.m_strName);
  return out;
}

// The strut's stream of version 1, or of version 0 (without the reinforcement flag).
Bytes StrutBytes(CKsarDBStrut& s, LONG version = 1)
{
  StreamBytes out;
  // Nested records carry versions of their own: the bracket is written as version 1 even when the
  // strut is asked for as version 0. The jack is written out as its leading 0 and two values, and
  // m_pBeamPiece appears twice, so both copies must stay in place for the later items to line up.
  out.Int(version)
      .Str(s.m_strName)
      .List(s.m_arrBeam)
      .List(s.m_arrPlate)
      .List(s.m_arrBolt)
      .List(s.m_arrHwata)
      .Int(0)
      .Int(s.m_pJack->m_nValue)
      .Dbl(s.m_pJack->m_dValue)
      .Add(BracketBytes(*s.m_pBracket))
      .Record(*s.m_pConnectShear)
      .Dbls({s.m_dCtc, s.m_dJackPosition})
      .Ints({s.m_nHwataIndex, s.m_bBracket, s.m_bHwata, s.m_nPlateIndex, s.m_nStiffType, s.m_nJackType})
      .Dbl(s.m_dJackCapacity)
      .Ints({s.m_nJackCapacityIndex, s.m_nStrutType})
      .Record(*s.m_pEndPlate)
      .List(s.m_arrBMMaking)
      .List(s.m_arrBM2)
      .List(s.m_arrBM3)
      .List(s.m_arrBM4)
      .List(s.m_arrBM5)
      .List(s.m_arrBMJack)
      .Dbl(s.m_dJackMinLength)
      .Record(*s.m_pPipe)
      .Int(s.m_bPipe)
      .Dbl(s.m_dJackLength)
      .Str(s.m_strRemark)
      .Dbls({s.m_dDistLeft, s.m_dDistRight, s.m_dStrutSpace})
      .Record(*s.m_pBeamPiece)
      .Ints({s.m_nSetting1, s.m_nSetting2, s.m_nSetting3})
      .Record(*s.m_pBeamSub)
      .Int(s.m_nValue)
      .Record(*s.m_pBeamPiece)
      .Ints({s.m_bBeamPiece, s.m_nValue2})
      .Record(*s.m_pPushAngle)
      .Ints({0, 0});
  // The flag comes after the two closing zeros; a version 0 stream ends with those zeros.
  if (version > 0)
    out.Int(s.m_bReinForce);
  return out;
}

// Builds the middle pile's stream with the name as its version 1 tail. The stiffener's builder
// also uses it, with the default version.
Bytes MidPileBytes(CKsarDBMidPile& m, LONG version = 1)
{
  StreamBytes out;
  out.Int(version)
      .Record(*m.m_pBeam)
      .Record(*m.m_pBeamSub)
      .Ints({m.m_nInstallType, m.m_bSubBeam})
      .List(m.m_arrBM)
      .Dbl(m.m_dSpace)
      .Int(m.m_nDeckInstallType);
  if (version > 0)
    out.Str(m.m_strName);
  return out;
}

Bytes StiffenerBytes(CKsarDBStiffener& s)
{
  // The stream holds a whole middle pile between the horizontal and vertical parts, although the
  // stiffener supplies no fields for it. The expected bytes are those of a newly constructed pile,
  // so a change to that record's constructor defaults changes the stiffener's stream too.
  CKsarDBMidPile placeholder;
  return StreamBytes()
      .Int(0)
      .Str(s.m_strName)
      .Record(*s.m_pHorBig)
      .Record(*s.m_pHorSmall)
      .Record(*s.m_pAngleSub)
      .Ints({s.m_nHorSize, s.m_nStiffOpt2})
      .Dbls({s.m_dHorSpaceBig, s.m_dHorSpaceSmall})
      .Int(s.m_nStiffOpt3)
      .Add(MidPileBytes(placeholder))
      .Record(*s.m_pVerBig)
      .Record(*s.m_pVerSmall)
      .Record(*s.m_pAngleSubVer)
      .Ints({s.m_nVerSize, s.m_nVerOpt1})
      .Dbls({s.m_dVerSpaceBig, s.m_dVerSpaceSmall})
      .Ints({s.m_nVerOpt2, s.m_nVerOpt3, s.m_nStiffOpt1});
}

// The bracing's stream as version 0, 1 or 2 would hold it.
Bytes BracingBytes(CKsarDBBracing& b, LONG version = 2)
{
  StreamBytes out;
  // The sections are not stored in numeric order: 1, 2, 5, 6, 3 and, from version 2 on, 4 at the
  // very end. Sorting these lines would break the match.
  out.Int(version)
      .Str(b.m_strName)
      .Record(*b.m_pSection1)
      .Int(b.m_nInstall)
      .Record(*b.m_pSection2)
      .Record(*b.m_pSection5)
      .Record(*b.m_pSection6)
      .Dbls({b.m_dSpacing, b.m_dValue})
      .Record(*b.m_pSection3)
      .Int(b.m_nValue);
  // The tails add up: version 1 ends with the offset, and version 2 has the offset followed by
  // section 4.
  if (version > 0)
    out.Dbl(b.m_dOffset);
  if (version > 1)
    out.Record(*b.m_pSection4);
  return out;
}

// Checks storing and loading of one record type. The caller names T, while the filler and the byte
// builder are deduced from the arguments.
template <class T, class Fill, class Expected>
void ExpectStreamRoundTrip(Fill fill, Expected expected)
{
  T record;
  fill(record, 1);
  const Bytes stored = Stored(record);
  // Comparing with independently built bytes catches an error that storing and loading share,
  // which a round trip alone would let through.
  EXPECT_EQ(stored, expected(record));
  T loaded;
  LoadInto(loaded, stored);
  // The second record starts from its constructor defaults, so a field that loading skips or
  // misplaces gives different bytes when stored again.
  EXPECT_EQ(Stored(loaded), stored);
}

} // namespace

TEST(StrutRecords, ByteExactStreams)
{
  {
    SCOPED_TRACE("corner brace");
    ExpectStreamRoundTrip<CKsarDBHwata>(FillHwata, HwataBytes);
  }
  {
    SCOPED_TRACE("jack");
    CKsarDBJack jack;
    jack.m_nValue = 3;
    jack.m_dValue = 4.5;
    // The jack's stream is a leading 0, then the integer, then the double.
    EXPECT_EQ(Stored(jack), Bytes(StreamBytes().Ints({0, 3}).Dbl(4.5)));
  }
  {
    SCOPED_TRACE("knee bracket");
    // A default argument is not applied when a function is called through a pointer, so builders
    // with a version parameter are wrapped in a lambda. The corner brace and stiffener builders
    // have no such parameter and are passed directly.
    ExpectStreamRoundTrip<CKsarDBBracket>(FillBracket, [](CKsarDBBracket& b) { return BracketBytes(b); });
  }
  {
    SCOPED_TRACE("strut");
    ExpectStreamRoundTrip<CKsarDBStrut>(FillStrut, [](CKsarDBStrut& s) { return StrutBytes(s); });
  }
  {
    SCOPED_TRACE("stiffener with its middle-pile placeholder");
    ExpectStreamRoundTrip<CKsarDBStiffener>(FillStiffener, StiffenerBytes);
  }
  {
    SCOPED_TRACE("middle pile");
    ExpectStreamRoundTrip<CKsarDBMidPile>(FillMidPile, [](CKsarDBMidPile& m) { return MidPileBytes(m); });
  }
  {
    SCOPED_TRACE("bracing");
    ExpectStreamRoundTrip<CKsarDBBracing>(FillBracing, [](CKsarDBBracing& b) { return BracingBytes(b); });
  }
}

// Loads streams that end before the newer fields and checks that those fields keep the value the
// target had before, while the common part is still read.
TEST(StrutRecords, OlderVersionsKeepWhatTheyLack)
{
  CKsarDBStrut strut;
  FillStrut(strut, 1);
  CKsarDBStrut fresh;
  LoadInto(fresh, StrutBytes(strut, 0));
  EXPECT_EQ(fresh.m_bReinForce, 0);
  EXPECT_EQ(fresh.m_strName, strut.m_strName);
  // A default flag of 0 cannot tell "left alone" from "reset to 0". Starting from 1 does: the flag
  // must still be 1 after the load.
  CKsarDBStrut flagged;
  flagged.m_bReinForce = 1;
  LoadInto(flagged, StrutBytes(strut, 0));
  EXPECT_EQ(flagged.m_bReinForce, 1);

  CKsarDBBracket bracket;
  FillBracket(bracket, 4);
  CKsarDBBracket older;
  LoadInto(older, BracketBytes(bracket, 0));
  EXPECT_EQ(older.m_strName, "");
  EXPECT_EQ(older.m_dBraceLength, bracket.m_dBraceLength);
  EXPECT_EQ(older.m_pConnectShear->m_strName, bracket.m_pConnectShear->m_strName);

  CKsarDBMidPile pile;
  FillMidPile(pile, 2);
  // The name is set beforehand for the same reason, so a load that cleared it would fail the test.
  CKsarDBMidPile named;
  named.m_strName = "kept";
  LoadInto(named, MidPileBytes(pile, 0));
  EXPECT_EQ(named.m_strName, "kept");
  EXPECT_EQ(named.m_dSpace, pile.m_dSpace);

  CKsarDBBracing bracing;
  FillBracing(bracing, 3);
  struct Case
  {
    const char* name;
    LONG version;
    double offset;
    bool section4;
  };
  // The expected 200.0 is the offset a newly constructed bracing has, since version 0 brings none.
  // The other two rows expect the offset of the filled record.
  const Case cases[] = {
      {"version 0 reads neither offset nor side-pile section", 0, 200.0, false},
      {"version 1 reads the offset only", 1, bracing.m_dOffset, false},
      {"version 2 reads both", 2, bracing.m_dOffset, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarDBBracing loaded;
    LoadInto(loaded, BracingBytes(bracing, c.version));
    EXPECT_EQ(loaded.m_dOffset, c.offset);
    // Sections are compared through their stored bytes. Below version 2, section 4 must equal that
    // of a fresh bracing; section 6 lies before the tails and is therefore read in each case.
    EXPECT_EQ(Stored(*loaded.m_pSection4), c.section4 ? Stored(*bracing.m_pSection4) : Stored(*CKsarDBBracing().m_pSection4));
    EXPECT_EQ(Stored(*loaded.m_pSection6), Stored(*bracing.m_pSection6));
  }
}

TEST(StrutRecords, AssignmentCopiesWhatEachRecordDefines)
{
  CKsarDBStrut source, target;
  FillStrut(source, 1);
  // The distant seeds 1 and 50 show which record a value came from: after the assignment, texts
  // ending in 50 and numbers built on 50 are the target's own.
  FillStrut(target, 50);
  target = source;
  // Kept: name, second text, spare integer, jack length, double-strut distance.
  EXPECT_EQ(target.m_strName, "strut-50");
  EXPECT_EQ(target.m_strRemark, "remark-50");
  EXPECT_EQ(target.m_nValue, 54);
  EXPECT_EQ(target.m_dJackLength, 50.45);
  EXPECT_EQ(target.m_dStrutSpace, 350.0);
  // Everything else is the source's: compare the streams with the kept fields put back.
  CKsarDBStrut expected;
  FillStrut(expected, 1);
  expected.m_strName = target.m_strName;
  expected.m_strRemark = target.m_strRemark;
  expected.m_nValue = target.m_nValue;
  expected.m_dJackLength = target.m_dJackLength;
  expected.m_dStrutSpace = target.m_dStrutSpace;
  // The nested bracket keeps its name too, in line with the bracket's own assignment checked
  // further down. Without this line the streams would differ there.
  expected.m_pBracket->m_strName = target.m_pBracket->m_strName;
  EXPECT_EQ(Stored(target), Stored(expected));
  // The corner braces must be copies, not shared objects; otherwise a change to one strut would
  // show in the other.
  EXPECT_NE(target.GetHwata(0), source.GetHwata(0));

  // The corner brace copies every stored field, the stiffener distances and spares included, but
  // not the working lists of its last take-off.
  CKsarDBHwata hwataSource, hwataTarget;
  FillHwata(hwataSource, 1);
  // These working values are not in the stream, so equal bytes say nothing about them. They are
  // set here and checked one by one after the assignment.
  hwataTarget.m_sArrPlateSize.Add("kept");
  hwataTarget.m_nStrutType = 1;
  hwataTarget = hwataSource;
  EXPECT_EQ(Stored(hwataTarget), Stored(hwataSource));
  EXPECT_EQ(hwataTarget.m_dDistLeft, hwataSource.m_dDistLeft);
  EXPECT_EQ(hwataTarget.m_sArrPlateSize.GetSize(), 1);
  EXPECT_EQ(hwataTarget.m_nStrutType, 1);

  // The knee bracket keeps its name and note.
  CKsarDBBracket bracketSource, bracketTarget;
  FillBracket(bracketSource, 1);
  bracketTarget.m_strName = "target name";
  bracketTarget = bracketSource;
  EXPECT_EQ(bracketTarget.m_strName, "target name");
  EXPECT_EQ(bracketTarget.m_strNote, "버팀보와 동일강재 적용");
  // Once the kept name is made equal, comparing the streams shows that the remaining stored fields
  // were copied. The stiffener, middle pile and bracing below are checked the same way.
  bracketTarget.m_strName = bracketSource.m_strName;
  EXPECT_EQ(Stored(bracketTarget), Stored(bracketSource));

  // The stiffener, middle pile and bracing keep their names.
  CKsarDBStiffener stiffSource, stiffTarget;
  FillStiffener(stiffSource, 1);
  stiffTarget.m_strName = "kept";
  stiffTarget = stiffSource;
  EXPECT_EQ(stiffTarget.m_strName, "kept");
  stiffTarget.m_strName = stiffSource.m_strName;
  EXPECT_EQ(Stored(stiffTarget), Stored(stiffSource));

  CKsarDBMidPile pileSource, pileTarget;
  FillMidPile(pileSource, 1);
  pileTarget.m_strName = "kept";
  pileTarget = pileSource;
  EXPECT_EQ(pileTarget.m_strName, "kept");
  pileTarget.m_strName = pileSource.m_strName;
  EXPECT_EQ(Stored(pileTarget), Stored(pileSource));

  CKsarDBBracing bracingSource, bracingTarget;
  FillBracing(bracingSource, 1);
  bracingTarget.m_strName = "kept";
  bracingTarget = bracingSource;
  EXPECT_EQ(bracingTarget.m_strName, "kept");
  bracingTarget.m_strName = bracingSource.m_strName;
  EXPECT_EQ(Stored(bracingTarget), Stored(bracingSource));

  // A joint shear reinforcement made as a copy has a section of its own.
  CKsarDBConnectShear shear;
  shear.m_pBeam->m_dH = 300;
  CKsarDBConnectShear copy(shear);
  EXPECT_NE(copy.m_pBeam.get(), shear.m_pBeam.get());
  // Writing to the copy's section and reading the original's shows that the two do not share data.
  copy.m_pBeam->m_dH = 1;
  EXPECT_EQ(shear.m_pBeam->m_dH, 300.0);

  // Assigning a record to itself changes nothing.
  const Bytes before = Stored(source);
  // An assignment that emptied the target's lists before reading the source would lose the data
  // here, as both are the same object.
  CKsarDBStrut& alias = source;
  source = alias;
  EXPECT_EQ(Stored(source), before);
}

TEST(StrutRecords, DamagedStreamsLeaveTheRecordAsItWas)
{
  CKsarDBStrut strut;
  FillStrut(strut, 1);
  // The stream comes from seed 1 and the target is filled from seed 7, so a field overwritten by a
  // failed load would be visible.
  ExpectTruncationsRejected<CKsarDBStrut>(Stored(strut), [](CKsarDBStrut& s) { FillStrut(s, 7); });
  CKsarDBStiffener stiffener;
  FillStiffener(stiffener, 1);
  ExpectTruncationsRejected<CKsarDBStiffener>(Stored(stiffener), [](CKsarDBStiffener& s) { FillStiffener(s, 7); });

  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  Bytes newerStrut = Stored(strut);
  // The version's low byte comes first in the stream. Setting it to 2 gives one more than the
  // highest strut version built above, which is 1.
  newerStrut[0] = 2;
  Bytes negativeCount = Stored(strut);
  // The beam list's count follows the version and the name.
  const std::size_t countAt = 4 + StreamBytes().Str(strut.m_strName).bytes().size();
  // Four bytes of 0xFF read as a signed 32-bit count of -1.
  for (int i = 0; i < 4; ++i)
    negativeCount[countAt + i] = 0xFF;
  const Case cases[] = {{"newer version", newerStrut}, {"negative list count", negativeCount}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarDBStrut target;
    FillStrut(target, 9);
    // The bad count comes after the name, so by then the loader has already read a name from seed
    // 1. The target, filled from seed 9, must still give its old bytes, which rules out leaving
    // values in the record from a load that fails midway.
    const Bytes before = Stored(target);
    EXPECT_THROW(LoadInto(target, c.bytes), CArchiveException);
    EXPECT_EQ(Stored(target), before);
  }
}

TEST(StrutRecords, CornerBraceItems)
{
  // Prepares the two plate lists, one entry in each per plate. Both are emptied first, so the
  // plates of one case do not add to those of the next.
  auto takeOff = [](CKsarDBHwata& h, int plates) {
    h.m_sArrPlateSize.RemoveAll();
    h.m_vArrPlateSize.RemoveAll();
    for (int i = 0; i < plates; ++i)
    {
      CString text;
      text.Format("%dx100x14", 100 + i);
      h.m_sArrPlateSize.Add(text);
      h.m_vArrPlateSize.Add(CVector(0.1 + 0.01 * i, 0.1, 0.014));
    }
  };
  CKsarDBHwata h;
  // Each list needs one entry before it can be used below, because the getters return null for an
  // index outside the list.
  h.MakePlate(1);
  h.MakePlateMagam(1);
  h.MakeBolt(1);
  h.GetPlate(0)->m_dT = 14;
  h.GetPlateMagam(0)->m_dT = 12;
  h.GetBolt(0)->m_dDia = 22;
  h.GetBolt(0)->m_strName = "F8T M22";

  struct Case
  {
    const char* name;
    LONG strutType;
    int plates;
    int filledPlates; // 0: every row stays empty
    LONG lastCount;   // count of plate ⑤
  };
  // A double strut (type 1) is filled from six plates and a single strut (type 0) from five. With
  // one plate too few for its type, the rows are made but stay empty.
  const Case cases[] = {
      {"double strut with six plates", 1, 6, 6, 1},
      {"single strut with five plates", 0, 5, 5, 2},
      {"single strut with four plates leaves every row empty", 0, 4, 0, 0},
      {"double strut with five plates leaves every row empty", 1, 5, 0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    takeOff(h, c.plates);
    h.SetBMHwata(7850, c.strutType);
    // There are eleven rows in each case, filled or not, so the fixed row indexes below are valid.
    ASSERT_EQ(h.m_arrBM.GetSize(), 11);
    if (c.filledPlates == 0)
    {
      for (INT_PTR i = 0; i < 11; ++i)
        EXPECT_EQ(h.m_arrBM[i]->m_strName, "") << i;
      continue;
    }
    // The fifth plate has index 4, so its sides are 0.14, 0.1 and 0.014, and one piece weighs 0.14
    // x 0.1 x 0.014 x 7850 = 1.5386. With the factor 1.1, a double strut (count 1) gives 1.69246
    // and a single strut (count 2) gives 3.38492.
    const double x = 0.1 + 0.01 * 4, piece = x * 0.1 * 0.014 * 7850;
    const CVolumnBM& fifth = *h.m_arrBM[4];
    EXPECT_EQ(fifth.m_strMark, "⑤");
    EXPECT_EQ(fifth.m_nCount, c.lastCount);
    EXPECT_DOUBLE_EQ(fifth.m_dUnitWeight, piece);
    EXPECT_DOUBLE_EQ(fifth.m_dWeightAdd, piece * c.lastCount * 1.1);
    EXPECT_EQ(h.m_arrBM[0]->m_nCount, 2);
    // Row 5 belongs to the sixth plate and stays empty for a single strut. The rows after it keep
    // their places, so they can be checked by the same indexes in both cases.
    EXPECT_EQ(h.m_arrBM[5]->m_strName, c.filledPlates == 6 ? "강판" : "");
    if (c.filledPlates == 6)
    {
      EXPECT_EQ(h.m_arrBM[5]->m_nCount, 4);
    }
    // The diameter 22 comes from the bolt, thickness 14 from the first plate and thickness 12 from
    // the first entry of the second plate list.
    EXPECT_EQ(h.m_arrBM[6]->m_strSpec, "φ22, T=14");
    EXPECT_EQ(h.m_arrBM[6]->m_nCount, 18);
    EXPECT_EQ(h.m_arrBM[7]->m_strSpec, "φ22, T=12");
    EXPECT_EQ(h.m_arrBM[8]->m_strSpec, "F8T M22");
    EXPECT_EQ(h.m_arrBM[8]->m_nCount, 22);
    EXPECT_EQ(h.m_arrBM[9]->m_strSpec, "T=12");
    EXPECT_EQ(h.m_arrBM[9]->m_dLength, 9.961);
    EXPECT_EQ(h.m_arrBM[10]->m_strSpec, "6V");
  }
  // A stored corner brace without its bolt section gives empty rows, not a crash.
  takeOff(h, 6);
  // Six plates with a double strut would normally fill the rows, so the missing bolt is the only
  // reason they are empty here.
  h.MakeBolt(0);
  h.SetBMHwata(7850, 1);
  EXPECT_EQ(h.m_arrBM[0]->m_strName, "");
  // A negative size changes nothing.
  h.MakePlate(-1);
  // The single plate is still there after the negative size. Index 1 is just past the end and -1
  // is below the start; both give null.
  EXPECT_EQ(h.GetPlateSize(), 1);
  EXPECT_EQ(h.GetPlate(1), nullptr);
  EXPECT_EQ(h.GetBolt(-1), nullptr);
}

TEST(StrutRecords, StrutLengthsAndItems)
{
  CKsarDBStrut strut;
  // Without a main section nothing can be measured and no rows are filled.
  EXPECT_EQ(strut.GetCutLength(), 0.0);
  EXPECT_EQ(strut.GetWeldLength(), 0.0);
  strut.SetBMMaking(7850, 0);
  ASSERT_EQ(strut.m_arrBMMaking.GetSize(), 6);
  EXPECT_EQ(strut.m_arrBMMaking[0]->m_strName, "");

  ResizeObArray<CDBMatBeam>(strut.m_arrBeam, 1);
  CDBMatBeam& beam = *strut.GetBeam(0);
  beam.m_dH = 300;
  beam.m_dB = 300;
  beam.m_dT1 = 10;
  beam.m_dT2 = 15;
  strut.m_pEndPlate->m_dT = 14;
  // With height and width 300 and web 10, b is (300 - 10) / 2 = 145, and d is half the height,
  // 150.
  const double b = 145, d = 150;
  // The 125 under the root is b less 20. The sloping edge is about 195.26, so the sum is 2 x
  // 510.26 + 600 = 1620.51, and the factor 0.001 turns it into about 1.6205.
  EXPECT_DOUBLE_EQ(strut.GetCutLength(), (2 * (b + d + std::sqrt(125.0 * 125 + d * d) + 20) + 600) * 0.001);
  // The parts are 2 x 295 = 590, 2 x 286 = 572, 600 and 2 x (265 + 285) = 1100. Together they make
  // 2862, or 2.862 after scaling.
  EXPECT_DOUBLE_EQ(strut.GetWeldLength(),
                   (2 * (b + d) + 2 * (300 - 14) + 600 + 2 * ((300 - 20 - 15) + (300 - 15))) * 0.001);

  strut.SetBMMaking(7850, 0);
  const CVolumnBM& piece = *strut.m_arrBMMaking[0];
  EXPECT_EQ(piece.m_strSpec, "20x(145x150)x14");
  // The piece is a trapezoid with parallel sides 20 and 145, hence the 165. The factor 5e-10 is
  // 1e-9 for the units times one half for the trapezoid's area, which gives about 1.36.
  EXPECT_DOUBLE_EQ(piece.m_dUnitWeight, 7850 * 165.0 * 14 * 150 * 5e-10);
  EXPECT_EQ(piece.m_nCount, 2);
  EXPECT_EQ(strut.m_arrBMMaking[1]->m_strSpec, "288x300x14");
  EXPECT_DOUBLE_EQ(strut.m_arrBMMaking[1]->m_dUnitWeight, 7850 * 14.0 * 300 * 288 * 1e-9);
  EXPECT_EQ(strut.m_arrBMMaking[2]->m_dLength, strut.GetCutLength());
  EXPECT_EQ(strut.m_arrBMMaking[4]->m_strSpec, "6V");
  EXPECT_EQ(strut.m_arrBMMaking[3]->m_strName, ""); // no bolt yet
  ResizeObArray<CDBMatBolt>(strut.m_arrBolt, 1);
  strut.GetBolt(0)->m_dDia = 22;
  strut.GetBolt(0)->m_strName = "F8T M22";
  // The rows do not follow the bolt by themselves; they have to be made again before the bolt's
  // diameter and name appear in them.
  strut.SetBMMaking(7850, 0);
  EXPECT_EQ(strut.m_arrBMMaking[3]->m_strSpec, "φ22, T=14");
  EXPECT_EQ(strut.m_arrBMMaking[5]->m_strSpec, "F8T M22");

  struct Case
  {
    const char* name;
    LONG family, index;
    const char* sizeText;
    BOOL jack;
  };
  // The size text depends on both numbers: index 0 means 50TON in family 0 but 100TON in family 1.
  // Index 3 in family 1 selects no jack: both rows are still made and named, only the size text is
  // empty and IsCreateJack is false.
  const Case cases[] = {
      {"family 0, index 0", 0, 0, "50TON", TRUE},
      {"family 0, index 2", 0, 2, "150TON", TRUE},
      {"family 1, index 0", 1, 0, "100TON", TRUE},
      {"family 1, index 2", 1, 2, "200TON", TRUE},
      {"no jack", 1, 3, "", FALSE},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    strut.m_nJackType = c.family;
    strut.m_nJackCapacityIndex = c.index;
    strut.SetBMJack(7850, 0);
    ASSERT_EQ(strut.m_arrBMJack.GetSize(), 2);
    EXPECT_EQ(strut.m_arrBMJack[0]->m_strName, "JACK");
    EXPECT_EQ(strut.m_arrBMJack[0]->m_strSpec, c.sizeText);
    // This text comes from the bolt added earlier in the test, so these cases depend on the
    // strut's state from the steps above.
    EXPECT_EQ(strut.m_arrBMJack[1]->m_strSpec, "F8T M22");
    EXPECT_EQ(strut.m_arrBMJack[1]->m_nCount, 4);
    EXPECT_EQ(strut.IsCreateJack(), c.jack);
  }
}

TEST(StrutRecords, CornerBracesOfAStrut)
{
  CKsarDBStrut strut;
  strut.MakeHwata(3);
  ASSERT_EQ(strut.GetHwataSize(), 3);
  // Each new corner brace arrives with one plate, one entry in the second plate list and one bolt,
  // so index 0 can be used at once.
  for (LONG i = 0; i < 3; ++i)
  {
    EXPECT_EQ(strut.GetHwata(i)->GetPlateSize(), 1);
    EXPECT_EQ(strut.GetHwata(i)->GetPlateMagamSize(), 1);
    EXPECT_EQ(strut.GetHwata(i)->GetBoltSize(), 1);
  }
  // Two plates mark the first brace. Shrinking the list from 3 to 2 must keep that brace as it is;
  // rebuilding the list would bring back the single default plate.
  strut.GetHwata(0)->MakePlate(2);
  strut.MakeHwata(2);
  EXPECT_EQ(strut.GetHwataSize(), 2);
  EXPECT_EQ(strut.GetHwata(0)->GetPlateSize(), 2);
  strut.MakeHwata(-1);
  EXPECT_EQ(strut.GetHwataSize(), 2);
  // After shrinking, index 2 is outside the list and gives null, as does index 0 of the beam list,
  // which was never given an entry.
  EXPECT_EQ(strut.GetHwata(2), nullptr);
  EXPECT_EQ(strut.GetBeam(0), nullptr);
}

TEST(StrutRecords, MiddlePileItems)
{
  CKsarDBMidPile pile;
  // The pile is left as constructed, so these six rows do not need a chosen section.
  pile.SetBMMid(7850);
  ASSERT_EQ(pile.m_arrBM.GetSize(), 6);
  EXPECT_DOUBLE_EQ(pile.m_arrBM[0]->m_dUnitWeight, 3.46185);
  // The added weight is 3.46185 x 2.2 = 7.61607, which equals two pieces with the factor 1.1.
  EXPECT_DOUBLE_EQ(pile.m_arrBM[0]->m_dWeightAdd, 7.61607);
  EXPECT_EQ(pile.m_arrBM[1]->m_strSpec, "505x100x6");
  EXPECT_EQ(pile.m_arrBM[3]->m_dLength, 0.27);
  EXPECT_EQ(pile.m_arrBM[5]->m_strName, "용접");
  EXPECT_EQ(pile.m_arrBM[5]->m_dLength, 2.28);
}

TEST(StrutRecords, KneeBracketSectionName)
{
  CKsarDBBracket bracket;
  bracket.m_pBeam->m_strName = "L-100x100x10x10";
  // With no name of its own, the bracket uses the name of its beam.
  EXPECT_EQ(bracket.GetSectionName(), "L-100x100x10x10");
  bracket.m_strName = "H-300x300x10x15 (버팀보와 동일강재 적용)";
  // The bracket's own name takes precedence over the beam's, and the bracketed note is cut off
  // together with the space before it.
  EXPECT_EQ(bracket.GetSectionName(), "H-300x300x10x15");
  bracket.m_strName = "L-90x90x10x10";
  EXPECT_EQ(bracket.GetSectionName(), "L-90x90x10x10");
  // A bracket read back keeps its name; one read from a stream older than the name has none, and
  // its member's name serves.
  CKsarDBBracket loaded;
  LoadInto(loaded, Stored(bracket));
  EXPECT_EQ(loaded.GetSectionName(), "L-90x90x10x10");
  CKsarDBBracket older;
  LoadInto(older, BracketBytes(bracket, 0));
  EXPECT_EQ(older.m_strName, "");
  EXPECT_EQ(older.GetSectionName(), "L-100x100x10x10");
  EXPECT_EQ(older.m_strNote, "버팀보와 동일강재 적용");
}
