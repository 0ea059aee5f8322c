// Tests of the raker, raker-pile, anchor, tie-rod, rock-bolt, soil-nail and PS-wale records:
// byte-exact streams with their version tails, what the assignments copy, damaged streams, and
// the raker, rock-bolt and anchor fabrication items.
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBPS2Wale.h"
#include "Records/Anchor/KsarDBRockBolt.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Raker/KsarDBRaker.h"

#include "Catalogue/KsarDBDefault.h"

#include "CatalogueFolders.h"
#include "RakerAnchorSamples.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ksar::test;

namespace {

// Compares records with byte strings put together by hand in stream order, so that a field moved,
// dropped or stored with another size fails here. RakerBytes builds the current raker layout or
// the older, shorter one, depending on the version it writes first. ExpectRoundTrip stores a
// filled record, loads the expected bytes into a new one and stores that again. The item tests set
// plates, bolts or wales on a record, call its SetBM method and compare the rows with worked
// weights; the inputs have to be in place before that call.
Bytes RakerBytes(CKsarDBRaker& r, LONG version = 1)
{
  StreamBytes out;
  out.Int(version)
      .Record(*r.m_pBeam)
      .Str(r.m_strName)
      .Int(r.m_bBeam)
      .Dbls({r.m_dRakerLen, r.m_dAngle})
      .Int(r.m_nRakerType)
      .Dbl(r.m_dJackPosition)
      .Int(r.m_nRakerOpt)
      .Record(*r.m_pPlate)
      .Int(r.m_nPlateIndex)
      .Dbl(r.m_dJackMinLength)
      .List(r.m_arrBM)
      .Record(*r.m_pBolt)
      .Dbl(r.m_dSpace);
  // The four jack values exist only from version 1 on. A version 0 stream ends with the spacing,
  // so a reader must not look for more after it.
  if (version >= 1)
    out.Int(r.m_nJackType).Dbl(r.m_dJackCapacity).Int(r.m_nJackCapacityIndex).Dbl(r.m_dJackLength);
  return out;
}

// T appears in no parameter, so each call has to name it, while the type of the callback is
// deduced. Comparing stored bytes covers every stored field without an equality operator on the
// records. The second record starts out unfilled, so whatever it stores must have come from the
// stream or from its constructor.
template <class T, class Fill>
void ExpectRoundTrip(Fill fill, const Bytes& expected)
{
  T record;
  fill(record);
  EXPECT_EQ(Stored(record), expected);
  T loaded;
  LoadInto(loaded, expected);
  EXPECT_EQ(Stored(loaded), expected);
}

} // namespace

TEST(RakerAnchorRecords, ByteExactStreams)
{
  {
    SCOPED_TRACE("raker");
    CKsarDBRaker r;
    FillRaker(r, 1);
    // The record r only lends its values to the expected bytes. The round trip fills another one
    // from the same seed, so both calls must keep the same arguments.
    ExpectRoundTrip<CKsarDBRaker>([](CKsarDBRaker& x) { FillRaker(x, 1); }, RakerBytes(r));
  }
  {
    SCOPED_TRACE("raker pile: block type after the slump, block length last");
    CKsarDBRakerPile p;
    FillRakerPile(p, 1);
    // The integer block type sits in the middle of the doubles, and the block length follows the
    // two chamfer sizes instead of standing with the block's width and height.
    const Bytes expected = StreamBytes()
                               .Int(0)
                               .Record(*p.m_pBeam)
                               .Str(p.m_strName)
                               .Int(p.m_bBeam)
                               .Dbls({p.m_dProtrude, p.m_dEmbed, p.m_dPosition})
                               .Int(p.m_nSpaceType)
                               .Dbls({p.m_dBlockWidth, p.m_dBlockHeight, p.m_dFck, p.m_dAggregate, p.m_dSlump})
                               .Int(p.m_nBlockType)
                               .Dbls({p.m_dChamferWidth, p.m_dChamferHeight, p.m_dBlockLength})
                               .List(p.m_arrBM);
    ExpectRoundTrip<CKsarDBRakerPile>([](CKsarDBRakerPile& x) { FillRakerPile(x, 1); }, expected);
  }
  {
    SCOPED_TRACE("anchor");
    CKsarDBAnchor a;
    FillAnchor(a, 1, 3);
    // The two strength values come after the item list, so a reader has to take in all the rows
    // before it can reach them.
    const Bytes expected = StreamBytes()
                               .Int(0)
                               .Str(a.m_strName)
                               .Dbl(a.m_dAngle)
                               .Int(a.m_nSpaceType)
                               .Dbl(a.m_dSpace)
                               .Int(a.m_nWaleType)
                               .Record(*a.m_pWire)
                               .Record(*a.m_pWale)
                               .Int(a.m_nStrandIdx)
                               .List(a.m_arrBM)
                               .Dbls({a.m_dFpy, a.m_dFpu});
    ExpectRoundTrip<CKsarDBAnchor>([](CKsarDBAnchor& x) { FillAnchor(x, 1, 3); }, expected);
  }
  {
    SCOPED_TRACE("tie rod");
    CKsarDBTieRod t;
    FillTieRod(t, 1);
    // The loads are a counted list: the number 3 and then three doubles. They are written out
    // here, so the sample helper has to give exactly these values.
    const Bytes expected = StreamBytes()
                               .Int(0)
                               .Record(*t.m_pWaleH)
                               .Record(*t.m_pPlateH)
                               .Record(*t.m_pWaleC)
                               .Record(*t.m_pPlateC)
                               .Str(t.m_strComposition)
                               .Dbls({t.m_dDia, t.m_dArea, t.m_dCableWeight, t.m_dTu, t.m_dTy, t.m_dAllowLoad,
                                      t.m_dTieValue, t.m_dPlateC, t.m_dPlateD})
                               .Int(3)
                               .Dbls({41.8, 62.6, 67.9})
                               .Str(t.m_sName)
                               .Int(t.m_nWaleKind)
                               .Dbl(t.m_dTieSpace)
                               .Int(t.m_nTieValue)
                               .Str(t.m_strName)
                               .Str(t.m_strWaleH)
                               .Str(t.m_strPlateH)
                               .Str(t.m_strWaleC)
                               .Str(t.m_strPlateC)
                               .Ints({t.m_nPlateHIdx, t.m_nPlateCIdx});
    ExpectRoundTrip<CKsarDBTieRod>([](CKsarDBTieRod& x) { FillTieRod(x, 1); }, expected);
  }
  {
    SCOPED_TRACE("rock bolt");
    CKsarDBRockBolt r;
    FillRockBolt(r, 1);
    // The effective diameter, unit weight and angle follow the item list and are not next to the
    // other sizes.
    const Bytes expected = StreamBytes()
                               .Ints({0, r.m_nGrade})
                               .Dbls({r.m_dDiameter, r.m_dLength})
                               .Int(r.m_nSpaceType)
                               .Dbl(r.m_dSpace)
                               .Int(r.m_nPlateIndex)
                               .Record(*r.m_pPlate)
                               .Str(r.m_strName)
                               .List(r.m_arrBM)
                               .Dbls({r.m_dEffectiveDia, r.m_dUnitWeight, r.m_dAngle});
    ExpectRoundTrip<CKsarDBRockBolt>([](CKsarDBRockBolt& x) { FillRockBolt(x, 1); }, expected);
  }
  {
    SCOPED_TRACE("soil nail");
    // One callback fills both the record that lends its plate to the expected bytes and the
    // records in the round trip, so the two cannot drift apart.
    auto fill = [](CKsarDBSoilNail& n) {
      n.m_nGrade = 0;
      n.m_dDiameter = 29;
      n.m_dAngle = 20;
      n.m_nSpaceType = 1;
      n.m_dSpace = 1.5;
      FillPlate(*n.m_pPlate, 4);
      n.m_nPlateIndex = 2;
      n.m_strName = "네일20";
    };
    CKsarDBSoilNail n;
    fill(n);
    const Bytes expected = StreamBytes()
                               .Ints({0, 0})
                               .Dbls({29, 20})
                               .Int(1)
                               .Dbl(1.5)
                               .Int(2)
                               .Record(*n.m_pPlate)
                               .Str("네일20");
    ExpectRoundTrip<CKsarDBSoilNail>(fill, expected);
  }
  {
    SCOPED_TRACE("PS wale with its two empty sections");
    CKsarDBPS2Wale w;
    w.SetDefaultData();
    // Set after SetDefaultData, so that the default cannot overwrite it.
    w.m_nWaleKind = 2;
    CDBMatBeam empty;
    // The stream has room for two beam records, and both are stored as a default beam. The actual
    // members are looked up in a catalogue from the wale kind, so what has to survive a load is
    // the kind and the length of 9.0.
    const Bytes expected =
        StreamBytes().Ints({0, 2}).Dbl(9.0).Ints({0, 1}).Record(empty).Record(empty);
    EXPECT_EQ(Stored(w), expected);
    CKsarDBPS2Wale loaded;
    LoadInto(loaded, expected);
    EXPECT_EQ(loaded.m_nWaleKind, 2);
    EXPECT_EQ(loaded.GetLength(), 9.0);
    EXPECT_EQ(Stored(loaded), expected);
  }
}

TEST(RakerAnchorRecords, OlderRakerKeepsItsJackValues)
{
  CKsarDBRaker stored;
  FillRaker(stored, 1);
  CKsarDBRaker fresh;
  // The older stream stops before the jack values, so the new record must keep what its
  // constructor gave it, including the jack length of 0.45.
  LoadInto(fresh, RakerBytes(stored, 0));
  EXPECT_EQ(fresh.m_nJackType, 0);
  EXPECT_EQ(fresh.m_dJackCapacity, 0.0);
  EXPECT_EQ(fresh.m_nJackCapacityIndex, 0);
  EXPECT_EQ(fresh.m_dJackLength, 0.45);
  EXPECT_EQ(fresh.m_strName, stored.m_strName);
  // The spacing is the last value of the older stream; finding it intact shows that everything
  // before it was read at the right place.
  EXPECT_EQ(fresh.m_dSpace, stored.m_dSpace);
}

TEST(RakerAnchorRecords, AssignmentCopiesWhatEachRecordDefines)
{
  // The raker copies everything stored, not its working lists.
  CKsarDBRaker rakerSource, rakerTarget;
  FillRaker(rakerSource, 1);
  rakerSource.m_sArrPlateSize.Add("source");
  // The two lists start with different texts, so it can be seen whether the assignment touches
  // this one. It is not part of the stream, which is why the byte comparison alone would not tell.
  rakerTarget.m_sArrPlateSize.Add("target");
  rakerTarget = rakerSource;
  EXPECT_EQ(Stored(rakerTarget), Stored(rakerSource));
  ASSERT_EQ(rakerTarget.m_sArrPlateSize.GetSize(), 1);
  EXPECT_EQ(rakerTarget.m_sArrPlateSize[0], "target");

  // An anchor with five items copied onto one with nine has the source's five.
  CKsarDBAnchor anchorSource, anchorTarget;
  FillAnchor(anchorSource, 1, 5);
  // The target has more rows than the source, so rows left over from it would show up in the
  // count.
  FillAnchor(anchorTarget, 40, 9);
  anchorTarget = anchorSource;
  EXPECT_EQ(anchorTarget.m_arrBM.GetSize(), 5);
  EXPECT_EQ(Stored(anchorTarget), Stored(anchorSource));

  // The tie rod copies everything stored, its loads element by element.
  CKsarDBTieRod tieSource, tieTarget;
  FillTieRod(tieSource, 1);
  FillTieRod(tieTarget, 30);
  // With a fourth load the target's list is longer than the source's, so copying the elements
  // without also shortening the list would fail.
  tieTarget.m_arrLoads.Add(1.0);
  tieTarget = tieSource;
  EXPECT_EQ(Stored(tieTarget), Stored(tieSource));
  // Changing the copy must not reach the source, which shows that the two records do not share one
  // list.
  tieTarget.m_arrLoads[0] = 0;
  EXPECT_EQ(tieSource.m_arrLoads[0], 41.8);

  // The rock bolt and the soil nail keep their names.
  CKsarDBRockBolt rockSource, rockTarget;
  FillRockBolt(rockSource, 1);
  rockTarget.m_strName = "kept";
  rockTarget = rockSource;
  EXPECT_EQ(rockTarget.m_strName, "kept");
  // The name is the one stored value held back, so once it is copied by hand the bytes must match.
  rockTarget.m_strName = rockSource.m_strName;
  EXPECT_EQ(Stored(rockTarget), Stored(rockSource));
  CKsarDBSoilNail nailSource, nailTarget;
  nailSource.m_dAngle = 20;
  nailSource.m_strName = "source";
  nailTarget.m_strName = "kept";
  nailTarget = nailSource;
  EXPECT_EQ(nailTarget.m_strName, "kept");
  EXPECT_EQ(nailTarget.m_dAngle, 20.0);

  // The PS wale copies its four values, not its catalogue.
  CatalogueFolders folders;
  // Declared before the wales, so it outlives the address that waleSource keeps in m_pOwner.
  CKsarDBDefault catalogue;
  CKsarDBPS2Wale waleSource, waleTarget;
  waleSource.SetDefaultData();
  waleSource.m_nWaleKind = 0;
  waleSource.m_pOwner = &catalogue;
  waleTarget = waleSource;
  EXPECT_EQ(waleTarget.m_nWaleKind, 0);
  EXPECT_EQ(waleTarget.GetLength(), 9.0);
  // A copied wale has no catalogue until the caller sets one, and without it GetBeamUpper returns
  // null.
  EXPECT_EQ(waleTarget.m_pOwner, nullptr);
}

TEST(RakerAnchorRecords, DamagedStreamsLeaveTheRecordAsItWas)
{
  CKsarDBAnchor anchor;
  FillAnchor(anchor, 1, 2);
  // The stream holds seed 1 with two rows, while the callback fills from seed 5 with one, so a
  // load that gave up halfway would leave a visible mix of the two.
  ExpectTruncationsRejected<CKsarDBAnchor>(Stored(anchor), [](CKsarDBAnchor& a) { FillAnchor(a, 5, 1); });
  CKsarDBTieRod tie;
  FillTieRod(tie, 1);
  ExpectTruncationsRejected<CKsarDBTieRod>(Stored(tie), [](CKsarDBTieRod& t) { FillTieRod(t, 5); });
  CKsarDBRaker raker;
  FillRaker(raker, 1);
  ExpectTruncationsRejected<CKsarDBRaker>(Stored(raker), [](CKsarDBRaker& r) { FillRaker(r, 5); });
}

TEST(RakerAnchorRecords, RakerItems)
{
  CKsarDBRaker r;
  r.m_pPlate->m_dT = 19;
  r.m_pBolt->m_dDia = 22;
  r.m_pBolt->m_strName = "F8T M22";
  // The text list and the size list run in parallel: entry i of one describes entry i of the
  // other, the text in mm and the vector in metres. Entries must be added to both together.
  for (int i = 0; i < 3; ++i)
  {
    r.m_sArrPlateSize.Add("240x240x19");
    r.m_vArrPlateSize.Add(CVector(0.24, 0.24, 0.019));
  }
  // SetBMRaker needs four plates. With three it still makes the eight rows but leaves them blank,
  // so a caller cannot tell from the row count whether the items were worked out.
  r.SetBMRaker(7850);
  ASSERT_EQ(r.m_arrBM.GetSize(), 8);
  for (INT_PTR i = 0; i < 8; ++i)
    EXPECT_EQ(r.m_arrBM[i]->m_strName, "") << "three plates only, row " << i;
  r.m_sArrPlateSize.Add("300x200x28");
  r.m_vArrPlateSize.Add(CVector(0.3, 0.2, 0.028));
  // The second call works on a list that already has eight rows and fills them now that the fourth
  // plate is there.
  r.SetBMRaker(7850);
  EXPECT_EQ(r.m_arrBM[0]->m_strMark, "①");
  EXPECT_EQ(r.m_arrBM[0]->m_nCount, 2);
  // One plate is 0.24 x 0.24 x 0.019 = 0.0010944 cubic metres, or 8.59 kg at 7850, and the row
  // counts two of them: 17.18 kg.
  EXPECT_DOUBLE_EQ(r.m_arrBM[0]->m_dWeight, 2 * 7850 * 0.24 * 0.24 * 0.019);
  EXPECT_EQ(r.m_arrBM[3]->m_strSpec, "300x200x28");
  // 0.3 x 0.2 x 0.028 = 0.00168 cubic metres weigh 13.188 kg, and the ten percent allowance gives
  // 14.507.
  EXPECT_DOUBLE_EQ(r.m_arrBM[3]->m_dWeightAdd, 7850 * 0.3 * 0.2 * 0.028 * 1.1);
  EXPECT_EQ(r.m_arrBM[4]->m_strSpec, "φ22, T=19");
  EXPECT_EQ(r.m_arrBM[4]->m_nCount, 16);
  EXPECT_EQ(r.m_arrBM[5]->m_strSpec, "F8T M22");
  EXPECT_EQ(r.m_arrBM[5]->m_nCount, 8);
  EXPECT_EQ(r.m_arrBM[6]->m_strSpec, "T=19");
  EXPECT_EQ(r.m_arrBM[7]->m_dLength, 9.961);
  EXPECT_TRUE(CKsarDBRaker().IsSingle());
}

TEST(RakerAnchorRecords, RockBoltItems)
{
  CKsarDBRockBolt r;
  r.m_pPlate->m_strName = "PL-700x300x12";
  r.m_pPlate->m_dH = 300;
  r.m_pPlate->m_dB = 700;
  r.m_pPlate->m_dT = 12;
  r.SetBMRockBolt(7850);
  ASSERT_EQ(r.m_arrBM.GetSize(), 3);
  EXPECT_EQ(r.m_arrBM[0]->m_strSpec, "PL-700x300x12");
  // The factor 1e-9 turns cubic mm into cubic metres: 2,520,000 becomes 0.00252, which weighs
  // 19.782 kg. The 300.0 has to stay a double, because the product in whole numbers, about 19.8
  // billion, would overflow a 32-bit int.
  EXPECT_DOUBLE_EQ(r.m_arrBM[0]->m_dUnitWeight, 7850 * 300.0 * 700 * 12 * 1e-9);
  EXPECT_EQ(r.m_arrBM[1]->m_strSpec, "φ25, T=12");
  EXPECT_EQ(r.m_arrBM[1]->m_nCount, 2);
  EXPECT_EQ(r.m_arrBM[2]->m_strSpec, "T=12");
  EXPECT_EQ(r.m_arrBM[2]->m_dLength, 0.755);
}

TEST(RakerAnchorRecords, AnchorItems)
{
  const double w = 7850;
  CKsarDBAnchor a;
  a.m_pWale->m_dH = 300;
  a.m_pWale->m_dB = 300;
  a.m_pWale->m_dT1 = 10;
  a.m_pWale->m_dT2 = 15;
  a.m_dAngle = 30;

  // One expected plate row. The unit is the weight of a single piece in kg, so the row's total is
  // that times the count.
  struct PlateRow
  {
    const char* sizeText;
    const char* mark;
    LONG count;
    double unit;
  };
  // Single wale: sizes from the wale, each rounded at 1 mm in metres before weighing.
  const PlateRow single[] = {
      {"270x145x12", "①", 4, 0.27 * 0.145 * 0.012 * w},
      {"300x200x12", "②", 1, 0.3 * 0.2 * 0.012 * w},
      {"300x173x12", "③", 2, 0.3 * 0.173 * 0.012 * w},
      {"250x250x12", "④", 1, 0.00075 * w},
  };
  // Double wale: e = cos(60 deg) x (300 + 636) = 468, f = 2 cos(30 deg) e = 810.6.
  const PlateRow doubled[] = {
      {"126x70x12", "①", 4, 0.00010584 * w},  {"811x468x12", "②", 2, 0.811 * 0.468 * 0.012 * w},
      {"270x200x12", "③", 2, 0.000648 * w},   {"126x150x12", "④", 2, 0.0002268 * w},
      {"150x150x12", "⑤", 1, 0.00027 * w},
  };
  struct Case
  {
    const char* name;
    LONG waleType;
    const PlateRow* plates;
    int plateCount;
  };
  const Case cases[] = {{"single wale", 0, single, 4}, {"double wale", 1, doubled, 5}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The same anchor is used for both cases. It has eight rows after the first and must have nine
    // after the second, so the list has to be built anew in each call.
    a.m_nWaleType = c.waleType;
    a.SetBMAnchor(w);
    ASSERT_EQ(a.m_arrBM.GetSize(), c.plateCount + 4);
    for (int i = 0; i < c.plateCount; ++i)
    {
      const CVolumnBM& row = *a.m_arrBM[i];
      EXPECT_EQ(row.m_strName, "강판");
      EXPECT_EQ(row.m_strSpec, c.plates[i].sizeText);
      EXPECT_EQ(row.m_strMark, c.plates[i].mark);
      EXPECT_EQ(row.m_nCount, c.plates[i].count);
      EXPECT_DOUBLE_EQ(row.m_dUnitWeight, c.plates[i].unit);
      // The first single-wale plate is 0.27 x 0.145 x 0.012 = 0.0004698 cubic metres, or 3.688 kg.
      // Four of them weigh 14.75 kg, and the added rate of 0.1 makes that 16.23.
      EXPECT_DOUBLE_EQ(row.m_dWeightAdd, c.plates[i].unit * c.plates[i].count * 1.1);
      EXPECT_EQ(row.m_dRateAdd, 0.1);
    }
    // The drilling, cutting and welding rows are the same for both.
    const CVolumnBM* const work = &*a.m_arrBM[c.plateCount];
    // The work rows start right after the plates, at index 4 for the single wale and 5 for the
    // double one, so their places depend on the wale type though their contents do not.
    EXPECT_EQ(work->m_strSpec, "φ25, T=12");
    EXPECT_EQ(work->m_nCount, 6);
    EXPECT_EQ(a.m_arrBM[c.plateCount + 1]->m_strSpec, "φ25, T=15");
    EXPECT_EQ(a.m_arrBM[c.plateCount + 2]->m_strName, "절단");
    EXPECT_EQ(a.m_arrBM[c.plateCount + 2]->m_dLength, 2.295);
    EXPECT_EQ(a.m_arrBM[c.plateCount + 3]->m_strName, "용접");
    EXPECT_EQ(a.m_arrBM[c.plateCount + 3]->m_dLength, 5.85);
  }
  // A double wale at 0 degrees: e is 0, both sizes print 0 and the plate weighs nothing.
  a.m_dAngle = 0;
  // The wale type is still 1 from the last case. Because sizes are rounded to 1 mm before
  // weighing, a tiny floating-point remainder in the cosine cannot reach the weight, and it can be
  // compared with exactly 0.0.
  a.SetBMAnchor(w);
  EXPECT_EQ(a.m_arrBM[1]->m_strSpec, "0x0x12");
  EXPECT_EQ(a.m_arrBM[1]->m_dUnitWeight, 0.0);
}

TEST(RakerAnchorRecords, PSWaleMembers)
{
  CatalogueFolders folders;
  CKsarDBDefault catalogue;
  CKsarDBPS2Wale wale;
  wale.SetDefaultData();
  EXPECT_EQ(wale.GetBeamUpper(), nullptr); // no catalogue yet
  // The wale holds no section data for its members; it needs this link before either of them can
  // be looked up.
  wale.m_pOwner = &catalogue;
  struct Case
  {
    LONG kind;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {{0, "H-588x300x12x20", "H-300x300x40x20"},
                        {1, "H-700x300x13x24", "H-300x300x41x24"},
                        {2, "H-800x300x14x26", "H-400x300x42x26"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.kind);
    wale.m_nWaleKind = c.kind;
    CDBMatBeam* upper = wale.GetBeamUpper();
    // The result is the catalogue's own calculation beam, not a copy. The next lookup fills the
    // same object again, as each pass of this loop shows, so a caller has to use or copy the
    // values before asking for another member.
    ASSERT_EQ(upper, catalogue.m_pCalcBeam.get());
    EXPECT_EQ(upper->m_strName, c.upper);
    // A height above zero shows that the section's sizes were filled in and not just its name.
    EXPECT_GT(upper->m_dH, 0.0);
    EXPECT_EQ(wale.GetBeamLower()->m_strName, c.lower);
  }
  // Kinds run from 0 to 2. Any caller that may hold another value must check for null, even with a
  // catalogue set.
  wale.m_nWaleKind = 3;
  EXPECT_EQ(wale.GetBeamUpper(), nullptr);
  EXPECT_EQ(wale.GetBeamLower(), nullptr);
}
