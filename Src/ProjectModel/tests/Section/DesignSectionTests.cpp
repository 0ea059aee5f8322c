// Design sections and their inputs: golden bytes of a filled design section, a new section's
// defaults after a reload, the base key taken back from the data key, the legacy section's range,
// the copies table, the model lists and the tests and names of a section.
#include "Earthwork/KsarUnderGround.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Support/KsarStrut.h"

#include "Fixture/SectionFixture.h"

#include "StreamBytes.h"
#include "GoldenFile.h"
#include "Guid.h"

#include "Model/TDM_Manager.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

// Deterministic GUIDs for the members the sections make (the strut record's key).
class DesignSection : public ::testing::Test
{
protected:
  // Restarting the sequence at 1 for each test makes the generated keys the same on every run,
  // which a byte comparison with a file on disk needs.
  void SetUp() override { SetGuidTestSequence(true, 1); }
  // The switch is global to the process, so it is turned off again or tests that run later would
  // keep drawing from the sequence.
  void TearDown() override { SetGuidTestSequence(false); }
};

// The stored bytes serve twice: they are compared with the golden file, then loaded into a new
// section that must write the same bytes again. A change to the record layout, or a GUID drawn
// before the section is built, shows up as a difference from the file.
TEST_F(DesignSection, GoldenBytesOfAFilledSection)
{
  CKsarMapSoilAnalysis section;
  FillDesignSection(section);
  section.SetKeyEttEarthWork("ETT-1");
  section.SetKeyDataEarthWork("DATA-1");
  const Bytes stored = Stored(section);
  const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, "design-section.hex", HexLines(stored));
  // A mismatch is reported without ending the test, so the reload below still shows whether
  // storing and loading agree with each other.
  EXPECT_TRUE(result.bMatches) << result.strMessage;

  CKsarMapSoilAnalysis loaded;
  LoadInto(loaded, stored);
  EXPECT_EQ(Stored(loaded), stored);
  // Equal bytes alone would not notice two members swapped in both storing and loading. Reading
  // single values from the nested records ties them to their members.
  EXPECT_EQ(loaded.GetElasticAnalySisSize(), 2);
  EXPECT_EQ(loaded.GetElasticAnalySis(0)->m_strName, "가시설1-1-1");
  EXPECT_EQ(loaded.GetElasticAnalySis(1)->m_nSide, 1);
  EXPECT_EQ(loaded.GetUnder(0)->m_strName, "지하철");
  EXPECT_EQ(loaded.GetBearingDesign(0)->m_beam1.m_nIdxDB, 3);
  EXPECT_EQ(loaded.GetDefaultElasticA()->m_dEmbedLength, 2500.0);
  EXPECT_EQ(loaded.GetStrut()->GetLength(), 12.0);
  EXPECT_EQ(loaded.GetDanmyun()->GetDanmyunStandSize(), 1);
  EXPECT_EQ(loaded.m_dMaxRange, 3000.0);
  // The record holds no base part: the base keys come back from the stored keys.
  EXPECT_EQ(loaded.GetKey(), "DATA-1");
  EXPECT_EQ(loaded.GetKeyEtt(), "ETT-1");
  EXPECT_EQ(loaded.GetKeyDataEarthWork(), "DATA-1");
}

// The target is filled before the load, so a default seen afterwards must have come from the
// stream and not from the target's constructor. The range, for example, goes from the filled 3000
// to 2000, and the two elastic inputs go to none because loading replaces the lists instead of
// adding to them.
TEST_F(DesignSection, NewSectionReloadsWithItsDefaults)
{
  CKsarMapSoilAnalysis fresh;
  CKsarMapSoilAnalysis loaded;
  FillDesignSection(loaded);
  LoadInto(loaded, Stored(fresh));
  EXPECT_EQ(loaded.m_nSetting1, 1);
  EXPECT_EQ(loaded.m_bOutSkedra, 1);
  EXPECT_EQ(loaded.m_bLeftAnalysis, 1);
  EXPECT_EQ(loaded.m_bRightAnalysis, 1);
  EXPECT_EQ(loaded.m_bBokgongAnalysis, 0);
  for (double d : {loaded.m_dSetting2, loaded.m_dSetting3, loaded.m_dSetting4})
    EXPECT_EQ(d, 10.0);
  EXPECT_EQ(loaded.m_nSetting5, 0);
  EXPECT_EQ(loaded.m_nSetting6, 0);
  EXPECT_EQ(loaded.m_dMaxRange, 2000.0);
  EXPECT_EQ(loaded.GetElasticAnalySisSize(), 0);
  EXPECT_EQ(loaded.GetUnderSize(), 0);
  EXPECT_EQ(loaded.GetBearingDesignSize(), 0);
  EXPECT_EQ(loaded.GetDanmyun()->GetAnalysisSoilInfoSize(), 0);
  EXPECT_EQ(loaded.GetDefaultElasticA()->m_nSide, 1);
  EXPECT_EQ(loaded.GetDefaultElasticB()->m_nSide, 0);
}

// Version 1 of the legacy record starts with a four-byte version and ends with the range as an
// eight-byte double.
TEST_F(DesignSection, LegacySectionRange)
{
  CKsarSoilAnalysis legacy;
  legacy.m_dMaxRange = 1500.0;
  const Bytes v1 = Stored(legacy);
  struct Case
  {
    const char* name;
    Bytes bytes;
    double dRange;
  };
  // The version 0 stream is made from the version 1 bytes: the first four are replaced by a zero
  // version and the last eight, the range, are cut off.
  const Case cases[] = {
      {"version 1 restores the range", v1, 1500.0},
      {"version 0 keeps 2000", Concat(Int32Bytes(0), Bytes(v1.begin() + 4, v1.end() - 8)), 2000.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarSoilAnalysis loaded;
    // 999 is neither expected result, so a load that left the range untouched would fail both
    // cases. Version 0 has no range to read and must still set 2000.
    loaded.m_dMaxRange = 999.0;
    LoadInto(loaded, c.bytes);
    EXPECT_EQ(loaded.m_dMaxRange, c.dRange);
  }
  Bytes newer = v1;
  // The version is stored low byte first, so changing the first byte from 1 to 2 makes it read as
  // 2. A version above the known one is refused with an exception.
  newer[0] = 2;
  CKsarSoilAnalysis target;
  EXPECT_THROW(LoadInto(target, newer), CArchiveException);
}

TEST_F(DesignSection, DamagedStreamsLeaveTheSectionAsItWas)
{
  CKsarMapSoilAnalysis src;
  FillDesignSection(src);
  src.SetKeyDataEarthWork("DATA-1");
  const Bytes good = Stored(src);
  // Gives a target content of its own, with values that differ from the source, so that anything
  // taken over from a damaged stream can be told apart.
  auto keep = [](CKsarMapSoilAnalysis& target)
  {
    target.m_strSectionName = "kept";
    target.AddElasticAnalySis(-1)->m_strName = "kept input";
    target.SetKeyDataEarthWork("KEEP");
  };
  ExpectTruncationsRejected<CKsarMapSoilAnalysis>(good, keep, TruncationCuts::Every);
  CKsarMapSoilAnalysis target;
  keep(target);
  // With only the last byte missing, nearly the whole record has been read before the failure. The
  // key must still be KEEP and not DATA-1, so a load may change the target only once the whole
  // stream has been read.
  EXPECT_THROW(LoadInto(target, Bytes(good.begin(), good.end() - 1)), CArchiveException);
  EXPECT_EQ(target.GetKey(), "KEEP");
}

// Each record type has its own assignment rule, and a new member has to be placed on one side of
// it: copied, or left as the target had it.
TEST_F(DesignSection, CopiesTable)
{
  // A bearing-beam design copy keeps every value, the verdicts too.
  CKsarBearingBeamDesign bearing;
  bearing.m_strName = "pair";
  bearing.m_nId = 4;
  bearing.m_beam2.m_dBracket = 2.5;
  bearing.m_beam1.m_strKey = "B1";
  bearing.m_strResult2 = "NG";
  bearing.m_bDesign = 0;
  CKsarBearingBeamDesign bearingCopy;
  bearingCopy = bearing;
  EXPECT_EQ(Stored(bearingCopy), Stored(bearing));
  // Checked on the member itself, so the verdict is covered whether or not the stored bytes
  // contain it.
  EXPECT_EQ(bearingCopy.m_strResult2, "NG");

  // Design-section assignment copies the shared records and leaves inputs, models, keys, GUID and
  // range of the target as they were.
  CKsarMapSoilAnalysis src;
  FillDesignSection(src);
  // Gives the source one model for each of its two inputs. The target's count of 0 after the
  // assignment then proves that models are not copied, which an empty source could not show.
  src.MakeTDM();
  CKsarMapSoilAnalysis dst;
  dst.SetKeyDataEarthWork("DST");
  dst.SetKeyEttEarthWork("DST-ETT");
  dst.SetGUID("DST-GUID");
  dst.m_dMaxRange = 1234.0;
  dst.AddElasticAnalySis(-1)->m_strName = "own input";
  dst.AddConTDM(-1);
  // The address is kept because the assignment must leave this very object in place, not replace
  // it with an equal one.
  CTDM_Manager* pOwnModel = dst.GetConTDM(0);
  dst = src;
  EXPECT_EQ(dst.m_strSectionName, src.m_strSectionName);
  EXPECT_EQ(dst.m_nSetting5, 5);
  EXPECT_EQ(dst.GetStrut()->GetLength(), 12.0);
  EXPECT_EQ(dst.GetUnderSize(), 1);
  EXPECT_EQ(dst.GetBearingDesign(0)->m_beam1.m_nIdxDB, 3);
  EXPECT_EQ(dst.GetDefaultElasticB()->m_strLoad, "B");
  EXPECT_EQ(dst.GetDanmyun()->m_nSideIndex[1], 1);
  // The source has two inputs and the target one, so a count of 1 rules out both replacing and
  // appending.
  EXPECT_EQ(dst.GetElasticAnalySisSize(), 1);
  EXPECT_EQ(dst.GetElasticAnalySis(0)->m_strName, "own input");
  EXPECT_EQ(dst.GetTDMSize(), 0);
  EXPECT_EQ(dst.GetConTDM(0), pOwnModel);
  EXPECT_EQ(dst.GetKey(), "DST");
  EXPECT_EQ(dst.GetKeyEtt(), "DST-ETT");
  EXPECT_EQ(dst.GetGUID(), "DST-GUID");
  EXPECT_EQ(dst.m_dMaxRange, 1234.0);
  // The cross-section comes whole: side records, stands, deck records and every other stored
  // record, byte for byte as a save would keep them.
  EXPECT_EQ(dst.GetDanmyun()->GetAnalysisSoilInfoSize(), 1);
  EXPECT_EQ(dst.GetDanmyun()->GetAnalysisSoilInfo(0)->GetGUID(), "WALL-1");
  EXPECT_EQ(dst.GetDanmyun()->GetDanmyunStandSize(), src.GetDanmyun()->GetDanmyunStandSize());
  EXPECT_EQ(dst.GetDanmyun()->GetRegularLinningSize(), 1);
  EXPECT_EQ(dst.GetDanmyun()->GetRegularLinning(0)->m_strLinningKey, "DECK-1");
  EXPECT_EQ(Stored(*dst.GetDanmyun()), Stored(*src.GetDanmyun()));

  // Side record assignment keeps the target's spacing, spare point and text lists.
  CKsarAnalysisSoilInfo info;
  info.SetGUID("W");
  info.SetCtcSidePile(1800.0);
  info.m_ptSpare = CDPoint(1, 1);
  info.m_arrText1.Add("src");
  info.m_arrPoint.Add(CDPoint(2, 2));
  CKsarAnalysisSoilInfo infoCopy;
  infoCopy.m_arrText2.Add("own");
  infoCopy = info;
  EXPECT_EQ(infoCopy.GetGUID(), "W");
  EXPECT_EQ(infoCopy.m_arrPoint.GetSize(), 1);
  // 0.0 is the new target's own spacing; the source's 1800 does not come across.
  EXPECT_EQ(infoCopy.GetCtcSidePile(), 0.0);
  EXPECT_EQ(infoCopy.m_ptSpare.x, 0.0);
  EXPECT_EQ(infoCopy.m_arrText1.GetSize(), 0);
  EXPECT_EQ(infoCopy.m_arrText2.GetSize(), 1);

  // Elastic-input assignment keeps the target's own loss rates.
  CKsarSoilElasticAnalySis elastic;
  elastic.m_arrLossRate[2].Add(7.0);
  elastic.m_arrN.Add(15.0);
  CKsarSoilElasticAnalySis elasticCopy;
  elasticCopy.m_arrLossRate[2].Add(3.0);
  elasticCopy = elastic;
  EXPECT_EQ(elasticCopy.m_arrN.GetSize(), 1);
  // The target's 3.0 stays where a full copy would have put 7.0, while the list checked above it
  // is copied.
  EXPECT_EQ(elasticCopy.m_arrLossRate[2][0], 3.0);
}

TEST_F(DesignSection, ModelListsAndLookups)
{
  CKsarMapSoilAnalysis section;
  for (int i = 0; i < 3; ++i)
    section.AddElasticAnalySis(-1);
  // Five models against three inputs: MakeTDM has to drop the old list and make one model per
  // input, giving 3 and not 5 or 8.
  for (int i = 0; i < 5; ++i)
    section.AddTDM(-1);
  CTDM_Manager* pOld = section.GetTDM(0);
  // Pointers to earlier models are invalid after this call, so callers must fetch them again. The
  // old address is not compared with the new one, because the allocator may hand out the same
  // address again.
  section.MakeTDM();
  EXPECT_EQ(section.GetTDMSize(), 3);
  EXPECT_NE(section.GetTDM(0), nullptr);
  (void)pOld; // deleted: the new models are fresh objects
  section.MakeConTDM();
  EXPECT_EQ(section.GetConTDMSize(), 3);
  // An index past the end and a negative one both give null, so callers can look up without
  // checking the range first.
  EXPECT_EQ(section.GetTDM(5), nullptr);
  EXPECT_EQ(section.GetTDM(-1), nullptr);
  EXPECT_EQ(section.GetBearingDesign(-1), nullptr);
  // An index outside the list is ignored. Of the three models only the one at 0 is removed, which
  // leaves 2.
  section.RemoveTDM(7);
  section.RemoveTDM(0);
  EXPECT_EQ(section.GetTDMSize(), 2);
  // The models are never stored.
  CKsarMapSoilAnalysis loaded;
  LoadInto(loaded, Stored(section));
  // The three inputs come back without models, and loading does not build them; MakeTDM has to be
  // called after a load.
  EXPECT_EQ(loaded.GetTDMSize(), 0);
  EXPECT_EQ(loaded.GetElasticAnalySisSize(), 3);
}

TEST_F(DesignSection, TestsAndNames)
{
  CKsarMapSoilAnalysis section;
  CKsarDanmyun* pDanmyun = section.GetDanmyun();
  struct Case
  {
    const char* name;
    LONG nLeft, nRight;
    LONG nSkedra, nLeftOut, nRightOut, nBokgong;
  };
  section.m_bBokgongAnalysis = 1;
  // The columns after the name are the left and right side index, then the four expected answers.
  // An index of -1 means no side. With the deck flag set, the deck answer is 1 in the rows with a
  // side index of 0, and 0 for the right side 1.
  const Case cases[] = {{"no side: not drawn even with the flag set", -1, -1, 0, 0, 0, 0},
                        {"left side only", 0, -1, 1, 1, 0, 1},
                        {"right side 0 only", -1, 0, 1, 0, 1, 1},
                        {"right side 1 only", -1, 1, 1, 0, 1, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The same section serves all rows, so each row sets both sides and thereby clears what the
    // row before it left.
    pDanmyun->SetDanmyunData(c.nLeft, 0.0, c.nRight, 0.0);
    EXPECT_EQ(section.IsOutSkedra(), c.nSkedra);
    EXPECT_EQ(section.IsLeftOutAnalysis(), c.nLeftOut);
    EXPECT_EQ(section.IsRightOutAnalysis(), c.nRightOut);
    EXPECT_EQ(section.IsBokgongOutAnalysis(), c.nBokgong);
  }
  section.m_bBokgongAnalysis = 0;
  EXPECT_EQ(section.IsBokgongOutAnalysis(), 0);

  // A section the section page makes records its sides (the walls it meets) and no side index: it
  // is drawn, unless its drawing flag is off.
  CKsarMapSoilAnalysis placed;
  placed.GetDanmyun()->AddAnalysisSoilInfo(-1);
  EXPECT_EQ(placed.IsOutSkedra(), 1);
  placed.m_bOutSkedra = 0;
  EXPECT_EQ(placed.IsOutSkedra(), 0);

  // Sides 0 and 2 have inputs, side 1 has none: numbers 1 and 2.
  section.m_strSectionName = "S";
  for (int i = 0; i < 3; ++i)
    pDanmyun->AddAnalysisSoilInfo(-1);
  // One input against three side records: the naming must cope with fewer inputs than sides.
  section.AddElasticAnalySis(-1);
  section.SetChangeName();
  EXPECT_EQ(section.GetElasticAnalySis(0)->m_strName, "S-1");
  CKsarMapSoilAnalysis gap;
  gap.m_strSectionName = "G";
  gap.GetDanmyun()->AddAnalysisSoilInfo(-1);
  gap.GetDanmyun()->AddAnalysisSoilInfo(-1);
  gap.AddElasticAnalySis(-1);
  // The side records go from two to one and back to two, while the inputs grow to three.
  gap.GetDanmyun()->RemoveAnalysisSoilInfo(1);
  gap.AddElasticAnalySis(-1);
  gap.GetDanmyun()->AddAnalysisSoilInfo(-1);
  gap.AddElasticAnalySis(-1);
  gap.SetChangeName();
  EXPECT_EQ(gap.GetElasticAnalySis(0)->m_strName, "G-1");
  EXPECT_EQ(gap.GetElasticAnalySis(1)->m_strName, "G-2");
  // No side record stands at the third input's position, so it gets no number and its name is
  // empty.
  EXPECT_EQ(gap.GetElasticAnalySis(2)->m_strName, "");
}

TEST(ElasticInput, DefaultsLayersAndRoundTrip)
{
  CKsarSoilElasticAnalySis elastic;
  EXPECT_EQ(elastic.m_nSide, 0); // defined even without a side argument
  EXPECT_EQ(elastic.m_dLoad[0], 1.0);
  EXPECT_EQ(elastic.m_dLoad[5], 36.0);
  EXPECT_EQ(elastic.m_dLoad[13], 10.5);
  EXPECT_EQ(elastic.m_dLoad[17], 2.1);
  EXPECT_EQ(elastic.m_dLoad[22], 1.0);
  EXPECT_EQ(elastic.m_strLoad, "73/B");
  EXPECT_EQ(elastic.m_nValue29, -1);
  EXPECT_EQ(CKsarSoilElasticAnalySis(1).m_nSide, 1);

  for (int i = 0; i < 4; ++i)
    elastic.m_arrSoilName.Add("토사");
  for (CDoubleArray* p : {&elastic.m_arrN, &elastic.m_arrDepth, &elastic.m_arrGammaT, &elastic.m_arrGammaSub,
                          &elastic.m_arrPhi, &elastic.m_arrKs, &elastic.m_arrFriction})
    for (int i = 0; i < 4; ++i)
      p->Add(1.0);
  for (int i = 0; i < 4; ++i)
    elastic.m_arrLayerChange.Add("");
  for (int i = 0; i < 3; ++i)
    elastic.m_arrCohesion.Add(0.5);
  // The layer count is that of the shortest list: the cohesions hold 3 entries, the other lists
  // filled here 4. Every layer below the count can therefore be read from each of them.
  EXPECT_EQ(elastic.GetSizeSoilLayer(), 3);
  elastic.m_arrBond.RemoveAll(); // bond stresses do not take part
  EXPECT_EQ(elastic.GetSizeSoilLayer(), 3);

  // Values are put at inner positions of the nested lists, so a load that mixed up the list
  // indices would be noticed.
  elastic.m_nLoadSel[0] = 2;
  elastic.m_dLoad[23] = 9.0;
  elastic.m_arrSupportValue[5][1].Add(11.0);
  elastic.m_arrLossRate[4].Add(2.0);
  elastic.m_arrBearing.Add(300.0);
  const Bytes stored = Stored(elastic);
  CKsarSoilElasticAnalySis loaded;
  LoadInto(loaded, stored);
  EXPECT_EQ(Stored(loaded), stored);
  EXPECT_EQ(loaded.m_arrLossRate[4][0], 2.0);
  EXPECT_EQ(loaded.m_arrSupportValue[5][1][0], 11.0);
  // Run on the loaded input, where the selection is 2 and the load 9.0, so the zeros below show
  // that old entries are really reset.
  loaded.SetDefaultLoadTable();
  EXPECT_EQ(loaded.m_nLoadSel[0], 0);
  EXPECT_EQ(loaded.m_dLoad[23], 0.0);
}

} // namespace
