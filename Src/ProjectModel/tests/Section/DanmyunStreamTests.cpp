// The cross-section and its records on the stream: golden bytes of a section with one element in
// each collection, the place of the interleaved level tables, older versions loading with their
// defaults, and damaged streams that leave the target as it was.
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Site/KsarObj.h"

#include "Fixture/SectionFixture.h"

#include "StreamBytes.h"
#include "GoldenFile.h"
#include "UnstoredFields.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

// The bytes with the leading version word replaced and the last nDrop bytes cut off.
Bytes AsVersion(const Bytes& bytes, int nVersion, std::size_t nDrop)
{
  return Concat(Int32Bytes(nVersion), Bytes(bytes.begin() + 4, bytes.end() - static_cast<std::ptrdiff_t>(nDrop)));
}

Bytes FullSectionBytes()
{
  CKsarDanmyun d;
  FillCrossSection(d);
  return Stored(d);
}

TEST(DanmyunStream, GoldenBytesOfASectionWithEveryCollection)
{
  const Bytes stored = FullSectionBytes();
  const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, "danmyun-full.hex", HexLines(stored));
  EXPECT_TRUE(result.bMatches) << result.strMessage;

  CKsarDanmyun loaded;
  LoadInto(loaded, stored);
  EXPECT_EQ(Stored(loaded), stored);
  EXPECT_EQ(loaded.GetAnalysisSoilInfoSize(), 1);
  EXPECT_EQ(loaded.GetDanmyunStandSize(), 1);
  EXPECT_EQ(loaded.GetRegularLinningSize(), 1);
  EXPECT_EQ(loaded.GetDanmyunUtilitySize(), 1);
  EXPECT_EQ(loaded.GetDanmyunMiddleZoneSize(), 1);
  EXPECT_EQ(loaded.GetTypeDanmyeonDetailSize(), 1);
  EXPECT_EQ(loaded.GetRegularLinning(0)->GetMainGirderSize(), 1);
  EXPECT_EQ(loaded.GetRegularLinning(0)->GetBearingBeam(0)->m_beam2.m_strKey, "B-2");
  EXPECT_EQ(loaded.GetAnalysisSoilInfo(0)->GetCtcSidePile(), 1800.0);
  EXPECT_EQ(loaded.GetDanmyunStand(0)->GetAddLength(), 300.0);
}

TEST(DanmyunStream, LevelTablesAreInterleavedPerLevel)
{
  CKsarDanmyun d;
  d.SetLevelIndex(0, 1, 3, 77); // strut: the third of the six tables (nail, rock bolt, strut, ...)
  const Bytes stored = Stored(d);
  // version, side indices and values, profile, deck marker and spare, points B and A, deck options
  // and values, origin.
  const std::size_t nHead = 4 + 2 * 4 + 2 * 8 + 4 + 2 * 8 + 2 * 4 + 4 * 8 + 4 + 8 + 2 * 4 + 8 + 2 * 4 + 3 * 8;
  const std::size_t nSideBlock = 6 * 8 + 4 + CKsarDanmyun::kMaxLevels * 6 * 4;
  const std::size_t nAt = nHead + nSideBlock + 6 * 8 + 4 + (3 * 6 + 2) * 4;
  ASSERT_GT(stored.size(), nAt + 4);
  EXPECT_EQ(Bytes(stored.begin() + static_cast<std::ptrdiff_t>(nAt), stored.begin() + static_cast<std::ptrdiff_t>(nAt + 4)),
            Int32Bytes(77));
  EXPECT_EQ(Bytes(stored.begin() + static_cast<std::ptrdiff_t>(nAt - 4), stored.begin() + static_cast<std::ptrdiff_t>(nAt)),
            Int32Bytes(-1));
}

TEST(DanmyunStream, OlderSectionVersionsLoadWithDefaults)
{
  CKsarDanmyun d;
  d.m_nOption46 = 7;
  d.m_bDrawUtility = 0;
  const Bytes v5 = Stored(d); // tail: option 46, utility count, draw flag, zone count
  struct Case
  {
    const char* name;
    int nVersion;
    std::size_t nDrop;
    LONG nOption46;
    LONG bDraw;
  };
  const Case cases[] = {{"version 0 has no option, utilities, draw flag or zones", 0, 16, 0, 1},
                        {"version 1 adds the option", 1, 12, 7, 1},
                        {"version 2 adds the utilities", 2, 8, 7, 1},
                        {"version 3 adds the draw flag", 3, 4, 7, 0},
                        {"version 4 adds nothing", 4, 4, 7, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarDanmyun loaded;
    LoadInto(loaded, AsVersion(v5, c.nVersion, c.nDrop));
    EXPECT_EQ(loaded.m_nOption46, c.nOption46);
    EXPECT_EQ(loaded.m_bDrawUtility, c.bDraw);
    EXPECT_EQ(loaded.GetDanmyunUtilitySize(), 0);
    EXPECT_EQ(loaded.GetDanmyunMiddleZoneSize(), 0);
  }
}

TEST(DanmyunStream, StandRoundTripKeepsEverySetField)
{
  CKsarObj site;
  CKsarDanmyunStand stand;
  stand.SetTempObj(&site);
  stand.SetLayer(2);
  stand.SetType(static_cast<LONG>(EDanmyunStandType::Raker));
  stand.SetKey("레이커-1");
  stand.SetStepKey("단-2");
  stand.SetRtWall1("벽체 A");
  stand.SetRtWall2("벽체 B");
  stand.SetStandKey("지점");
  stand.SetDir(1);
  stand.SetWidth(0.3);
  stand.SetPos(CDPoint(1250.0, -3.5));
  stand.SetVPosStt(CVector(1, 2, 3));
  stand.SetVPosEnd(CVector(4, 5, 6));
  stand.SetAngle(30.0);
  stand.SetVPosAng(CVector(7, 8, 9));
  stand.SetDist(2.75);
  stand.SetPointStt(CDPoint(0.5, 1.5));
  stand.SetPointEnd(CDPoint(2.5, 3.5));
  stand.SetCorner(1);
  stand.SetBothSide(1);
  stand.SetLength(12.5);
  stand.SetValue1(1.25);
  stand.SetValue2(-2.5);
  stand.SetCtc(1.8);
  stand.SetValue(4);
  stand.SetAddLength(300.0);
  for (int i = 0; i < CKsarDanmyunStand::kTextLists; ++i)
  {
    stand.GetText(i).Add("가");
    stand.GetText(i).Add("B");
  }
  const Bytes stored = Stored(stand);
  CKsarDanmyunStand loaded;
  LoadInto(loaded, stored);
  EXPECT_EQ(Stored(loaded), stored);

  EXPECT_EQ(loaded.GetLayer(), 2);
  EXPECT_EQ(loaded.GetType(), static_cast<LONG>(EDanmyunStandType::Raker));
  EXPECT_EQ(loaded.GetKey(), "레이커-1");
  EXPECT_EQ(loaded.GetStepKey(), "단-2");
  EXPECT_EQ(loaded.GetRtWall1(), "벽체 A");
  EXPECT_EQ(loaded.GetRtWall2(), "벽체 B");
  EXPECT_EQ(loaded.GetDir(), 1);
  EXPECT_EQ(loaded.GetWidth(), 0.3);
  EXPECT_EQ(loaded.GetPos().x, 1250.0);
  EXPECT_EQ(loaded.GetPos().y, -3.5);
  EXPECT_EQ(loaded.GetVPosStt().z, 3.0);
  EXPECT_EQ(loaded.GetVPosEnd().x, 4.0);
  EXPECT_EQ(loaded.GetAngle(), 30.0);
  EXPECT_EQ(loaded.GetVPosAng().y, 8.0);
  EXPECT_EQ(loaded.GetDist(), 2.75);
  EXPECT_EQ(loaded.GetPointStt().y, 1.5);
  EXPECT_EQ(loaded.GetPointEnd().x, 2.5);
  EXPECT_EQ(loaded.IsCorner(), 1);
  EXPECT_EQ(loaded.IsBothSide(), 1);
  EXPECT_EQ(loaded.GetLength(), 12.5);
  EXPECT_EQ(loaded.GetValue1(), 1.25);
  EXPECT_EQ(loaded.GetValue2(), -2.5);
  EXPECT_EQ(loaded.GetCtc(), 1.8);
  EXPECT_EQ(loaded.GetValue(), 4);
  EXPECT_EQ(loaded.GetAddLength(), 300.0);
  for (int i = 0; i < CKsarDanmyunStand::kTextLists; ++i)
  {
    ASSERT_EQ(loaded.GetText(i).GetSize(), 2);
    EXPECT_EQ(loaded.GetText(i)[0], "가");
  }
  // The listed fields alone come back at their initial values.
  EXPECT_TRUE(IsUnstoredField("CKsarDanmyunStand", "m_strStandKey"));
  EXPECT_TRUE(IsUnstoredField("CKsarDanmyunStand", "m_pTempObj"));
  EXPECT_EQ(loaded.GetStandKey(), "");
  EXPECT_EQ(loaded.GetTempObj(), nullptr);
}

TEST(DanmyunStream, OlderRecordVersionsLoadWithDefaults)
{
  CKsarDanmyunStand stand;
  stand.SetValue1(1.5);
  stand.SetBothSide(1);
  stand.SetValue(4);
  stand.SetAddLength(300.0);
  stand.SetDist(2.75);
  stand.SetStandKey("in memory only");
  const Bytes standV6 = Stored(stand); // tail: both-sides flag, value, added length, distance
  CKsarDanmyunStand stand2;
  LoadInto(stand2, AsVersion(standV6, 2, 4 + 4 + 8 + 8));
  EXPECT_EQ(stand2.GetValue1(), 1.5);
  EXPECT_EQ(stand2.IsBothSide(), 0);
  EXPECT_EQ(stand2.GetValue(), 0);
  EXPECT_EQ(stand2.GetAddLength(), 0.0);
  EXPECT_EQ(stand2.GetDist(), 0.0);
  CKsarDanmyunStand stand5;
  LoadInto(stand5, AsVersion(standV6, 5, 8));
  EXPECT_EQ(stand5.GetAddLength(), 300.0);
  EXPECT_EQ(stand5.GetDist(), 0.0);
  CKsarDanmyunStand stand6;
  LoadInto(stand6, standV6);
  EXPECT_EQ(stand6.GetStandKey(), "");
  EXPECT_EQ(stand6.GetDist(), 2.75);

  CKsarAnalysisSoilInfo info;
  info.m_ptDirExcave = CDPoint(0, 1);
  info.SetCtcSidePile(1800.0);
  const Bytes infoV2 = Stored(info); // tail: excavation direction, side-pile spacing
  CKsarAnalysisSoilInfo info0, info1;
  LoadInto(info0, AsVersion(infoV2, 0, 16 + 8));
  LoadInto(info1, AsVersion(infoV2, 1, 8));
  EXPECT_EQ(info0.m_ptDirExcave.y, 0.0);
  EXPECT_EQ(info0.GetCtcSidePile(), 0.0);
  EXPECT_EQ(info1.m_ptDirExcave.y, 1.0);
  EXPECT_EQ(info1.GetCtcSidePile(), 0.0);

  CKsarDanmyunUtility utility;
  utility.SetDraw(0);
  CKsarDanmyunUtility utility0;
  utility0.SetDraw(0);
  LoadInto(utility0, AsVersion(Stored(utility), 0, 4));
  EXPECT_EQ(utility0.IsDraw(), 1);

  CKsarDanmyunRegularLinning deck;
  deck.m_dValue1 = 2.0;
  deck.m_strDesignText = "x";
  CKsarDanmyunRegularLinning deck0;
  LoadInto(deck0, AsVersion(Stored(deck), 0, 8 + 2));
  EXPECT_EQ(deck0.m_dValue1, 0.0);
  EXPECT_EQ(deck0.m_strDesignText, "");

  CKsarBearingBeamDesign bearing;
  bearing.m_strResult1 = "NG";
  CKsarBearingBeamDesign loadedBearing;
  LoadInto(loadedBearing, Stored(bearing));
  EXPECT_EQ(loadedBearing.m_strResult1, "OK");
  EXPECT_EQ(loadedBearing.m_strResult2, "OK");
}

TEST(DanmyunStream, DamagedStreamsThrowAndLeaveTheSectionAsItWas)
{
  const Bytes good = FullSectionBytes();
  auto keep = [](CKsarDanmyun& section)
  {
    section.m_nSpare = 99;
    section.AddDanmyunStand(-1)->SetKey("KEEP");
  };
  ExpectTruncationsRejected<CKsarDanmyun>(good, keep, TruncationCuts::Every);
  CKsarDanmyun target;
  keep(target);
  const Bytes before = Stored(target);

  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  Bytes newer = good;
  newer[0] = 6;
  const Case cases[] = {{"newer version", newer}, {"empty stream", Bytes{}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(LoadInto(target, c.bytes), CArchiveException);
    EXPECT_EQ(Stored(target), before);
  }
}

} // namespace
