// Tests of the catalogue's stream: the exact item order of version 8, byte-stable round trips that
// keep the user's choices, streams of every older version, the load upkeep, the root's stream,
// copying a catalogue, and damaged or newer streams that must leave the catalogue as it was.
#include "DefaultCatalogue.h"
#include "RecordSamples.h"

#include "TempDir.h"

#include "ProgramFolders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace ksar::test;

namespace {

// The list ends up with exactly one entry whatever it held before, so a stored string list differs
// from its neighbours only by that text.
void Fill(CStringArray& list, const CString& text)
{
  list.RemoveAll();
  list.Add(text);
}

// A list's stored form.
template <class T>
Bytes ListBytes(COwnedObArray<T>& list)
{
  return StreamBytes().List(list);
}

template <class T>

Bytes StringsBytes(T& list)
{
  return StreamBytes().Record(list);
}

// The stored items that later versions added, one tail per version 1-8.
std::vector<Bytes> VersionTails(CKsarDBDefault& c)
{
  // Element v-1 holds what version v added, and the calls in each chain follow the stream's order.
  // The bytes are a snapshot of the catalogue at this moment, so they match a stored stream only
  // if nothing changes between the two calls. A new stream version needs its own element at the
  // end.
  return {
      StreamBytes().List(c.m_arrTMidPile).List(c.m_arrLMidPile),
      StreamBytes()
          .List(c.m_arrStrutStiffHor)
          .List(c.m_arrStrutStiffVer)
          .Record(c.m_sArrTMidPile)
          .Record(c.m_sArrStiffHorBig)
          .Record(c.m_sArrStiffHorSmall)
          .Record(c.m_sArrStiffVerBig)
          .Record(c.m_sArrStiffVerSmall),
      StreamBytes().List(c.m_arrMidPileBracing).Record(c.m_sArrMidPileBracing),
      StreamBytes().Record(c.m_sArrPushAngle).Record(c.m_arrPushAngleKind),
      StreamBytes().List(c.m_arrPieceBracket),
      StreamBytes().List(c.m_arrSidePileBracing).Record(c.m_sArrSidePileBracing),
      StreamBytes().List(c.m_arrUBolt).Record(c.m_sArrAnchorWale).Record(c.m_sArrUBoltAngle),
      StreamBytes().Int(c.m_bCapBeam),
  };
}

// The stream of an older version: the version word, items 1-35 and the tails up to that version.
Bytes OlderStream(const Bytes& current, const std::vector<Bytes>& tails, LONG version)
{
  std::size_t cut = current.size();
  // Tails come off from the newest backwards. For version 6 the loop takes v = 8 and v = 7,
  // removing tails[7] and tails[6]; for version 8 it removes nothing, and for version 0 all eight
  // go. The version must lie in 0 to 8, because a negative one turns into a huge unsigned value
  // and cuts nothing.
  for (std::size_t v = tails.size(); v > static_cast<std::size_t>(version); --v)
    cut -= tails[v - 1].size();
  // The first 4 bytes of the current stream are its own version word, so the copy starts behind
  // them and the older number takes their place.
  return Concat(Int32Bytes(version),
                Bytes(current.begin() + 4, current.begin() + static_cast<std::ptrdiff_t>(cut)));
}

// A default catalogue with the lists the set-up leaves empty filled too.
void FillEveryList(CKsarDBDefault& c)
{
  // The two bracing lists stay empty after the set-up. Without the extra calls their tails for
  // versions 3 and 6 would hold no records, and a load that skipped them would go unnoticed.
  c.SetDBDefault();
  c.MakeTempMidPileBracingDefault();
  c.MakeTempSidePileBracingDefault();
}

} // namespace

// Builds the expected stream by hand, item by item, and compares it with what the catalogue
// stores. A change of order in the storing code fails here even when loading was changed to match,
// which a round trip alone would not reveal.
TEST(CatalogueStream, Version8ItemsInTheirOrder)
{
  // With false the set-up is skipped, so the lists hold what the test puts in them and the PS wale
  // record does not exist until it is made below.
  DefaultCatalogue d(false);
  CKsarDBDefault& c = d.c;
  // Every stored item distinct, so that two items out of place show.
  COwnedObArray<CKsarDBStrut>* struts[] = {&c.m_arrStrutSpare1, &c.m_arrStrutSpare2, &c.m_arrStrutSpare3,
                                           &c.m_arrStrutSpare4, &c.m_arrStrut};
  // The five strut lists share one record type, so they are told apart by size (1 to 5 entries)
  // and by the seeded name of their first entry. Without that, two of them could swap places in
  // the stream and give the same bytes.
  for (int i = 0; i < 5; ++i)
  {
    ResizeObArray<CKsarDBStrut>(*struts[i], i + 1);
    struts[i]->GetAt(0)->m_strName = SeedText("strut", i);
  }
  c.MakeTempMidPileStiffner(1);
  c.MakeTempStrutStiffHor(2);
  c.MakeTempStrutStiffVer(3);
  c.MakeTempTMidPile(1);
  c.MakeTempLMidPile(2);
  c.MakeTempStrutBracing(1);
  c.MakeTempMidPileBracing(2);
  c.MakeTempSidePileBracing(3);
  c.MakeTempBokBracing(4);
  c.MakeTempHwata(1);
  c.MakeTempPlate(2);
  c.MakeTempBolt(3);
  c.MakeTempRaker(1);
  c.MakeTempRakerPile(2);
  c.MakeTempTieRod(1);
  // The four plate lists stand next to each other in the stream, so they get the different
  // arguments 1, 2, 3 and 4. The same holds for the two mid pile lists (1 and 2) and the two strut
  // stiffener lists (2 and 3).
  c.MakeTempPlateTie(1);
  c.MakeTempPlateRockBolt(2);
  c.MakeTempPlateRaker(3);
  c.MakeTempPlateSoilNail(4);
  c.MakeTempRockBolt(1);
  c.MakeTempSoilNail(2);
  c.MakeTempBokgong(1);
  c.MakeTempAnchor(1);
  c.MakeTempJuhyeung(2);
  c.MakeTempBearing(1);
  c.MakeTempPieceBracket(2);
  c.MakeTempSoilWall(1);
  c.MakeTempSoilWallMix(1);
  c.MakeTempWelding(1);
  c.MakeTempBolting(2);
  c.MakeTempBogeoli(1);
  c.MakeTempGrouting(1);
  c.MakeTempGroutingSystem(2);
  c.MakeTempUBolt(3);
  // The position in this array gives each list its number: index 0 is number 1, index 52 is number
  // 53. The number lists further down refer to these positions, so inserting a line in the middle
  // shifts every later number. Slot 7 is null because the push angle kinds that belong there are
  // numbers, not strings; combo(7) must therefore not be called.
  CStringArray* combos[] = {&c.m_sArrStrut,
                            &c.m_sArrSpare1,
                            &c.m_sArrSpare2,
                            &c.m_sArrSpare3,
                            &c.m_sArrConnectShear,
                            &c.m_sArrPushAngle,
                            nullptr,
                            &c.m_sArrKneeBrace,
                            &c.m_sArrMidPileStiffner,
                            &c.m_sArrStiffList1,
                            &c.m_sArrStrutBracing,
                            &c.m_sArrStiffList5,
                            &c.m_sArrLMidPile,
                            &c.m_sArrStiffList4,
                            &c.m_sArrRaker,
                            &c.m_sArrRakerPile,
                            &c.m_sArrTieRod,
                            &c.m_sArrPlate,
                            &c.m_sArrTieRodWaleH,
                            &c.m_sArrTieRodWaleC,
                            &c.m_sArrJuhyeung,
                            &c.m_sArrBokBracing,
                            &c.m_sArrBokBracing2,
                            &c.m_sArrJuhyeungAngle,
                            &c.m_sArrBearing,
                            &c.m_sArrBearingAngle,
                            &c.m_sArrPieceBracket,
                            &c.m_sArrPieceBracketBolt,
                            &c.m_sArrSidePileH,
                            &c.m_sArrSidePileScw,
                            &c.m_sArrSidePileSheet,
                            &c.m_sArrSidePileSlurry,
                            &c.m_sArrScwCore,
                            &c.m_sArrGroundKind,
                            &c.m_sArrWire,
                            &c.m_sArrAnchorWale,
                            &c.m_sArrWeldingSidePile,
                            &c.m_sArrWeldingWale,
                            &c.m_sArrWeldingMidPile,
                            &c.m_sArrBoltingStrut,
                            &c.m_sArrBoltingRaker,
                            &c.m_sArrBogeoliAnchor,
                            &c.m_sArrBogeoliStrut,
                            &c.m_sArrBogeoliRaker,
                            &c.m_sArrBogeoliAngle,
                            &c.m_sArrUBoltAngle,
                            &c.m_sArrTMidPile,
                            &c.m_sArrStiffHorBig,
                            &c.m_sArrStiffHorSmall,
                            &c.m_sArrStiffVerBig,
                            &c.m_sArrStiffVerSmall,
                            &c.m_sArrMidPileBracing,
                            &c.m_sArrSidePileBracing};
  // The bound repeats the array's length by hand and has to grow with it. Each text carries the
  // list's own number, so a list written in the wrong place shows up in the bytes.
  for (int i = 0; i < 53; ++i)
  {
    if (combos[i])
      Fill(*combos[i], SeedText("combo", i + 1));
  }
  c.m_arrPushAngleKind.Add(7);
  // Four different values, as the options are stored as consecutive integers and equal ones would
  // hide a swap.
  c.m_nOption1 = 11;
  c.m_nOption2 = 12;
  c.m_nOption3 = 13;
  c.m_nOption4 = 14;
  c.m_bCapBeam = 1;
  // GetPS2Wale() returns null until this call has made the record, so it has to come before the
  // length is set.
  c.MakeTempPS2WaleDefault();
  c.GetPS2Wale()->SetLength(3.5);

  // The order as the stream's definition lists it.
  auto combo = [&](int number) { return StringsBytes(*combos[number - 1]); };
  StreamBytes expected;
  // The leading integer is the version word. The items up to the PS wale record are those that
  // every version holds.
  expected.Int(8)
      .List(c.m_arrStrutSpare1)
      .List(c.m_arrMidPileStiffner)
      .List(c.m_arrStrutBracing)
      .List(c.m_arrHwata)
      .List(c.m_arrPlate)
      .List(c.m_arrBolt)
      .List(c.m_arrRaker)
      .List(c.m_arrRakerPile)
      .List(c.m_arrTieRod)
      .List(c.m_arrPlateTie)
      .List(c.m_arrPlateRockBolt)
      .List(c.m_arrPlateRaker)
      .List(c.m_arrPlateSoilNail)
      .List(c.m_arrRockBolt)
      .List(c.m_arrSoilNail)
      .List(c.m_arrBokgong)
      .List(c.m_arrJuhyeung)
      .List(c.m_arrBearing)
      .List(c.m_arrSoilWall)
      .List(c.m_arrSoilWallMix);
  // The gaps are deliberate. Numbers 12, 23, 24, 26, 30, 31 and 32 are stored further on among the
  // old items, while 6, 7, 36 and 46 to 53 arrived with later versions and sit in the tails.
  for (int number : {1,  2,  3,  4,  5,  8,  9,  10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21,
                     22, 25, 27, 28, 29, 33, 34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45})
    expected.Add(combo(number));
  expected.List(c.m_arrWelding)
      .List(c.m_arrBolting)
      .List(c.m_arrBogeoli)
      .List(c.m_arrAnchor)
      .List(c.m_arrGrouting)
      .List(c.m_arrGroutingSystem);
  // The order is not ascending: 32 comes before 31, and 26 before 24. Sorting these numbers would
  // describe a different stream.
  for (int number : {12, 30, 32, 31, 26, 24})
    expected.Add(combo(number));
  // The old items end with the PS wale record. From m_arrTMidPile on, the version tails begin: the
  // two mid pile lists are version 1, and the two strut stiffener lists open version 2.
  expected.List(c.m_arrStrutSpare2)
      .List(c.m_arrStrutSpare3)
      .List(c.m_arrStrutSpare4)
      .Ints({11, 12, 13, 14})
      .List(c.m_arrBokBracing)
      .Add(combo(23))
      .List(c.m_arrStrut)
      .Record(*c.GetPS2Wale())
      .List(c.m_arrTMidPile)
      .List(c.m_arrLMidPile)
      .List(c.m_arrStrutStiffHor)
      .List(c.m_arrStrutStiffVer);
  for (int number : {47, 48, 49, 50, 51})
    expected.Add(combo(number));
  // Version 3 is the bracing list with its strings, and combo(6) starts version 4.
  expected.List(c.m_arrMidPileBracing).Add(combo(52)).Add(combo(6));
  // Int(1).Int(7) is the push angle kind list, its count followed by the single value 7 added
  // above; it completes version 4. The piece brackets are version 5, the side pile bracing version
  // 6.
  expected.Int(1).Int(7).List(c.m_arrPieceBracket).List(c.m_arrSidePileBracing).Add(combo(53));
  // The U-bolts and their two string lists make up version 7, and the closing 1 is the cap beam
  // flag of version 8.
  expected.List(c.m_arrUBolt).Add(combo(36)).Add(combo(46)).Int(1);
  EXPECT_EQ(StoredCatalogue(c), expected.bytes());
}

TEST(CatalogueStream, RoundTripIsByteStableAndKeepsTheUsersChoices)
{
  DefaultCatalogue source;
  CKsarDBDefault& a = source.c;
  FillEveryList(a);
  a.GetStrut(1)->m_strName = "사용자 버팀보";
  a.GetBearing(0)->m_pAngle->m_strName = "L-100x75x7x7";
  a.GetJuhyeung(0)->m_pAngle->m_strName = "L-100x100x10x10";
  // The two save calls stand between renaming the angles and storing. The load looks the angles up
  // again by name, so the byte comparison below can only hold if the values in the source already
  // fit the new names when it is stored.
  a.SetDataSaveBearing("받침보440");
  a.SetDataSaveJuhyeng("I700");
  a.SetDataAddHBeam(a.ReadRowID("HSteel", "Field2", "H-400x400x13x21"), 2, 0, 0);
  // Zero has to come back as a stored choice and not be mistaken for an option that was never set.
  a.m_nOption2 = 0;
  a.GetPS2Wale()->SetLength(11.0);
  a.GetUBolt(1)->m_strName = "사용자 U볼트";
  const Bytes stored = StoredCatalogue(a);

  DefaultCatalogue target;
  CKsarDBDefault& b = target.c;
  // The target starts with a different number of U-bolts than the source, which has two, so a load
  // that kept or appended to the old list would fail the size check.
  b.MakeTempUBolt(3);
  // The selection is not part of the stream; its value must be the same after the load.
  b.m_nSelRaker = 1;
  LoadCatalogue(b, stored);
  EXPECT_EQ(StoredCatalogue(b), StoredCatalogue(a)); // the load upkeep changes nothing here
  EXPECT_EQ(StoredCatalogue(b), stored);
  EXPECT_EQ(b.GetStrut(1)->m_strName, "사용자 버팀보");
  // Stored angles are refreshed under their own names.
  EXPECT_EQ(b.GetBearing(0)->m_pAngle->m_strName, "L-100x75x7x7");
  // Type 3 is the unequal angle. In L-100x75x7x7 the height is 100 and the width 75, so these
  // values prove that the lookup used the stored name and not the default L-90x90x10x10.
  EXPECT_EQ(b.GetBearing(0)->m_pAngle->m_nType, 3);
  EXPECT_EQ(b.GetBearing(0)->m_pAngle->m_dB, 75);
  EXPECT_EQ(b.GetJuhyeung(0)->m_pAngle->m_dH, 100);
  EXPECT_EQ(b.m_sArrRaker.GetSize(), 3);
  EXPECT_EQ(b.m_nOption2, 0);
  EXPECT_EQ(b.GetPS2Wale()->GetLength(), 11.0);
  // The U-bolt types come from the stream; what is not stored stays the loading catalogue's; owners
  // are this catalogue's.
  EXPECT_EQ(b.GetUBoltSize(), a.GetUBoltSize());
  EXPECT_EQ(b.GetUBolt(1)->m_strName, "사용자 U볼트");
  // Owners come in two kinds: U-bolts and struts point to the root, while groutings, soil wall
  // mixes and the PS wale point to the catalogue itself. None may point into the source, whose
  // lifetime is separate.
  EXPECT_EQ(b.GetUBolt(0)->m_pOwner, &target.root);
  EXPECT_EQ(b.m_nSelRaker, 1);
  EXPECT_EQ(b.GetGrouting(0)->m_pOwner, &b);
  EXPECT_EQ(b.GetSoilWallMix(0)->m_pOwner, &b);
  EXPECT_EQ(b.GetPS2Wale()->m_pOwner, &b);
  EXPECT_EQ(b.GetStrut(0)->m_pOwner, &target.root);
}

TEST(CatalogueStream, OlderVersionsKeepTheListsTheyLack)
{
  DefaultCatalogue source;
  CKsarDBDefault& a = source.c;
  FillEveryList(a);
  // Each later item differs from the built-in one.
  a.GetTMidPile(0)->m_strName = "stored";
  // The text "stored" marks what came from the stream, since no built-in name equals it.
  a.GetStrutStiffHor(0)->m_strName = "stored";
  a.m_sArrTMidPile.Add("stored");
  a.GetMidPileBracing(0)->m_strName = "stored";
  a.m_sArrPushAngle.Add("stored");
  // The kind list runs parallel to the push angle strings, so both get one more entry here.
  a.m_arrPushAngleKind.Add(2);
  a.GetPieceBracket(0)->m_strName = "stored";
  a.GetSidePileBracing(0)->m_strName = "stored";
  a.GetUBolt(0)->m_strName = "stored";
  a.m_sArrUBoltAngle.Add("stored");
  a.m_bCapBeam = 1;
  const Bytes current = StoredCatalogue(a);
  // Taken right after the full stream with no edit in between; otherwise the tail sizes would not
  // fit the cut positions.
  const std::vector<Bytes> tails = VersionTails(a);
  // The later items are the stream's last ones, in version order.
  Bytes end;
  for (const Bytes& tail : tails)
    end = Concat(std::move(end), tail);
  // Guards the iterator arithmetic in the next check, which would step before the beginning if the
  // tails were longer than the stream.
  ASSERT_LE(end.size(), current.size());
  EXPECT_EQ(Bytes(current.end() - static_cast<std::ptrdiff_t>(end.size()), current.end()), end);

  // Version 0 loses all tails and version 8 is the current stream again, so both ends of the
  // accepted range are covered.
  for (LONG version = 0; version <= 8; ++version)
  {
    SCOPED_TRACE(version);
    // A new target for each version, because lists loaded in one pass would otherwise look like
    // kept ones in the next.
    DefaultCatalogue target;
    CKsarDBDefault& b = target.c;
    LoadCatalogue(b, OlderStream(current, tails, version));
    // Checks both directions: a list the version holds must carry the mark, and a list it lacks
    // must not.
    auto kept = [&](bool stored, const CString& name)
    { EXPECT_EQ(name == "stored", stored) << name.GetString(); };
    kept(version >= 1, b.GetTMidPile(0)->m_strName);
    EXPECT_EQ(b.GetLMidPileSize(), 2);
    kept(version >= 2, b.GetStrutStiffHor(0)->m_strName);
    // The set-up gives four entries and the source added a fifth, so 5 means loaded and 4 means
    // kept.
    EXPECT_EQ(b.m_sArrTMidPile.GetSize(), version >= 2 ? 5 : 4);
    EXPECT_EQ(b.GetMidPileBracingSize(), version >= 3 ? 1 : 0);
    EXPECT_EQ(b.m_sArrPushAngle.GetSize(), version >= 4 ? 2 : 1);
    EXPECT_EQ(b.m_arrPushAngleKind.GetSize(), version >= 4 ? 2 : 1);
    kept(version >= 5, b.GetPieceBracket(0)->m_strName);
    EXPECT_EQ(b.GetSidePileBracingSize(), version >= 6 ? 1 : 0);
    kept(version >= 7, b.GetUBolt(0)->m_strName);
    EXPECT_EQ(b.m_sArrUBoltAngle.GetSize(), version >= 7 ? 2 : 1);
    EXPECT_EQ(b.m_bCapBeam, version >= 8 ? 1 : 0);
    // The items every version holds come from the stream.
    EXPECT_EQ(b.GetStrut(0)->m_strName, a.GetStrut(0)->m_strName);
  }
}

TEST(CatalogueStream, LoadRefreshesTheStoredAngles)
{
  DefaultCatalogue source;
  CKsarDBDefault& a = source.c;
  a.AddTempBearing(1);
  a.AddTempBearing(2);
  // Spoiled values under a known name, a name the database lacks, and no name.
  a.GetBearing(0)->m_pAngle->m_dArea = 999;
  a.GetBearing(1)->m_pAngle->m_strName = "L-999x999x9x9";
  a.GetBearing(2)->m_pAngle->m_strName.Empty();
  a.GetJuhyeung(0)->m_pAngle->m_dIx = 999;
  const Bytes stored = StoredCatalogue(a);
  // Copied by value on purpose. SetCalcData returns the catalogue's shared scratch record, which
  // the next lookup overwrites.
  const CDBMatBeam l90 = *a.SetCalcData(1, "L-90x90x10x10");

  DefaultCatalogue target;
  CKsarDBDefault& b = target.c;
  LoadCatalogue(b, stored);
  for (LONG i = 0; i < 3; ++i)
  {
    SCOPED_TRACE(i);
    // All three bearings end up equal: the first by its own name, the second and third because an
    // unknown or empty name falls back to L-90x90x10x10.
    const CDBMatBeam& angle = *b.GetBearing(i)->m_pAngle;
    EXPECT_EQ(angle.m_strName, "L-90x90x10x10");
    EXPECT_EQ(angle.m_dArea, l90.m_dArea);
    EXPECT_EQ(angle.m_nType, 2);
  }
  EXPECT_EQ(b.GetJuhyeung(0)->m_pAngle->m_dIx, l90.m_dIx);

  // Without the database the stored values stay as they are.
  TempDir empty;
  // Both folders must be redirected before the catalogue below is constructed, so that it finds no
  // database to refresh from.
  SetResourceFolder(empty.Path().string().c_str());
  SetUserDataFolder(empty.Path().string().c_str());
  {
    CKsarDBDefault blind;
    LoadCatalogue(blind, stored);
    EXPECT_EQ(blind.GetBearing(0)->m_pAngle->m_dArea, 999);
    EXPECT_EQ(blind.GetBearing(1)->m_pAngle->m_strName, "L-999x999x9x9");
    EXPECT_EQ(StoredCatalogue(blind), stored);
  }
  // Undone for the tests that run afterwards. The checks in the block above are EXPECTs, which
  // carry on after a failure; an ASSERT would return from the test and skip these two lines.
  SetResourceFolder(nullptr);
  SetUserDataFolder(nullptr);
}

TEST(CatalogueStream, PieceBracketPositionsAndMissingPSWale)
{
  DefaultCatalogue source;
  CKsarDBDefault& a = source.c;
  // The added text lands at position 1 of the list, which is the index expected for the first
  // bracket after the load.
  a.m_sArrPieceBracket.Add("H-250x250x9x14");
  a.AddTempPieceBracket(1);
  a.AddTempPieceBracket(2);
  a.GetPieceBracket(0)->m_pBeam->m_strName = "H-250x250x9x14";
  a.GetPieceBracket(1)->m_pBeam->m_strName = "기둥강재와 동일적용";
  a.GetPieceBracket(2)->m_pBeam->m_strName = "H-999";
  // A stored index that fits nothing. The load works the index out from the beam's name, and H-999
  // is not in the list, so the result is 0 and not 5.
  a.GetPieceBracket(2)->m_nBeamIndex = 5;
  const Bytes stored = StoredCatalogue(a);

  // A catalogue that never had its set-up: the PS wale record is made by the load.
  DefaultCatalogue target(false);
  CKsarDBDefault& b = target.c;
  ASSERT_EQ(b.GetPS2Wale(), nullptr);
  LoadCatalogue(b, stored);
  ASSERT_NE(b.GetPS2Wale(), nullptr);
  EXPECT_EQ(b.GetPS2Wale()->GetLength(), 9.0);
  EXPECT_EQ(b.GetPieceBracket(0)->m_nBeamIndex, 1);
  EXPECT_EQ(b.GetPieceBracket(1)->m_nBeamIndex, 0);
  EXPECT_EQ(b.GetPieceBracket(2)->m_nBeamIndex, 0);
}

TEST(CatalogueStream, DamagedAndNewerStreamsLeaveTheCatalogueAsItWas)
{
  DefaultCatalogue source;
  CKsarDBDefault& a = source.c;
  FillEveryList(a);
  a.GetStrut(0)->m_strName = "from the stream";
  const Bytes good = StoredCatalogue(a);

  // Returns a copy of the good stream with four bytes replaced. Offset 0 is the version word and
  // offset 4 the count of the first list.
  auto withInt = [&](std::size_t at, LONG value)
  {
    Bytes bytes = good;
    const Bytes word = Int32Bytes(value);
    std::copy(word.begin(), word.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
    return bytes;
  };
  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  std::vector<Case> cases = {
      {"empty stream", Bytes()},
      {"version word only", Int32Bytes(8)},
      {"newer version", withInt(0, 9)},
      {"negative version", withInt(0, -1)},
      {"negative count of the first list", withInt(4, -1)},
      {"count larger than the bytes left", withInt(4, 0x10000000)},
      {"cut before the PS wale", Bytes(good.begin(), good.end() - 600)},
      {"cut in the last list", Bytes(good.begin(), good.end() - 3)},
  };
  // The cuts range from 5 bytes, which leaves the version word and one byte of the first count, to
  // a stream that lacks just its last byte. In that last case nearly everything has been read
  // before the fault appears, and still none of it may remain in the catalogue.
  for (std::size_t cut : {std::size_t(5), good.size() / 3, good.size() / 2, good.size() - 1})
    cases.push_back({"truncated", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut))});

  DefaultCatalogue target;
  CKsarDBDefault& b = target.c;
  b.GetStrut(0)->m_strName = "the user's";
  // Taken after the user's edit, so the comparison also covers that name.
  const Bytes before = StoredCatalogue(b);
  // All cases run against the same target, so anything left behind by one would still be there for
  // the next comparison.
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    EXPECT_THROW(LoadCatalogue(b, k.bytes), CArchiveException);
    EXPECT_EQ(StoredCatalogue(b), before);
    EXPECT_EQ(b.GetStrut(0)->m_strName, "the user's");
  }

  // Bytes that are not CP949 in a stored text load and store back unchanged.
  a.m_sArrSpare1.RemoveAll();
  a.m_sArrSpare1.Add("MARK");
  Bytes raw = StoredCatalogue(a);
  const Bytes mark = TextBytes("MARK");
  auto at = std::search(raw.begin(), raw.end(), mark.begin(), mark.end());
  ASSERT_NE(at, raw.end());
  // Four bytes replace four letters, so the text's stored length stays valid and only its content
  // is unreadable as CP949.
  for (BYTE byte : {0xFF, 0x80, 0xFF, 0x80})
    *at++ = byte;
  LoadCatalogue(b, raw);
  EXPECT_EQ(StoredCatalogue(b), raw);
}

TEST(CatalogueStream, RootStreamAndCatalogueCopy)
{
  DefaultCatalogue source;
  CKsarDBDataStd& root = source.root;
  CKsarDBDefault& a = source.c;
  FillEveryList(a);
  a.GetStrut(0)->m_strName = "copied";
  const Bytes catalogue = StoredCatalogue(a);
  const Bytes stored = StoreBytes([&](CArchive& ar) { root.Serialize(ar); });
  // The root adds only its own version word, 0, in front of the catalogue's stream.
  EXPECT_EQ(stored, Concat(Int32Bytes(0), catalogue));

  DefaultCatalogue target(false);
  LoadBytes(stored, [&](CArchive& ar) { target.root.Serialize(ar); });
  EXPECT_EQ(StoredCatalogue(target.c), catalogue);
  // A root version above 0 is refused even though the catalogue behind it is intact, and the one
  // loaded before has to stay.
  const Bytes newer = Concat(Int32Bytes(1), catalogue);
  EXPECT_THROW(LoadBytes(newer, [&](CArchive& ar) { target.root.Serialize(ar); }), CArchiveException);
  EXPECT_EQ(StoredCatalogue(target.c), catalogue);

  // Assigning copies every stored list, the names included.
  DefaultCatalogue other(false);
  other.c = a;
  EXPECT_EQ(StoredCatalogue(other.c), catalogue);
  EXPECT_EQ(other.c.GetStrut(0)->m_strName, "copied");
  EXPECT_EQ(other.c.GetAnchorSize(), a.GetAnchorSize());
  EXPECT_EQ(other.c.GetGroutingSystemSize(), 14);
  EXPECT_EQ(other.c.GetUBoltSize(), 2);
  // The copied records must name the new catalogue as owner; a pointer copied along would still
  // lead to the source.
  EXPECT_EQ(other.c.GetGrouting(0)->m_pOwner, &other.c);
  // Assigning a catalogue to itself must not empty the lists before they are read.
  other.c = other.c;
  EXPECT_EQ(StoredCatalogue(other.c), catalogue);
}
