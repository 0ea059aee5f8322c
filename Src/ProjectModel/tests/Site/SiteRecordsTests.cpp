// The site's records as one table of behaviours: page-code translation, take-off options (length
// classes, texts, old streams), quick-input checks and levels.
#include "Site/SiteRecords.h"

#include "Ground/KsarGeologicColSec.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/KsarOptBMData.h"

#include "ArchiveBytes.h"
#include "BoringData.h"
#include "BoringSoilValues.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

// Each test here follows one pattern: a table of named cases, a loop, and SCOPED_TRACE, so that a
// failure names its row. Serialization is tested on raw bytes. StoreBytes turns a record into
// bytes, Int32Bytes and Concat put another version number or a shorter tail around them, and
// LoadBytes feeds the result to a fresh record's Serialize. The validation tests fill a record
// field by field and compare both the result and the message text. The slices of older streams
// rest on the byte layout of the current stream, so a change in what Serialize writes also changes
// the offsets used here.
TEST(SiteRecords, InputDlgRecommendTranslatesOldPageCodes)
{
  struct Case
  {
    const char* name;
    LONG nStored;
    LONG nLoaded;
  };
  // The last three rows guard the limits of the translation: 10006 and 10017 lie near translated
  // codes but must pass through, and 13031 is itself a translation result that must not be
  // translated again.
  const Case cases[] = {{"old code 10046", 10046, 13031}, {"old code 10007 skips 13006's neighbour", 10007, 13006},
                        {"old code 10145", 10145, 13017}, {"10006 has no translation", 10006, 10006},
                        {"10017 has no translation", 10017, 10017}, {"current code", 13031, 13031}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CInputDlgRecommend rec;
    // The stream is three 32-bit values: version 0, the page code and the state. With 0, 10046, 7
    // the record must end with type 13031 and state 7, so translating the code must not disturb
    // the value read after it.
    LoadBytes(Concat(Concat(Int32Bytes(0), Int32Bytes(c.nStored)), Int32Bytes(7)),
              [&](CArchive& ar) { rec.Serialize(ar); });
    EXPECT_EQ(rec.m_nType, c.nLoaded);
    EXPECT_EQ(rec.m_dwState, 7u);
  }
  // A leading value of 1 is a version this record does not accept, so Serialize must throw instead
  // of reading the two values that follow.
  EXPECT_THROW(LoadBytes(Concat(Concat(Int32Bytes(1), Int32Bytes(1)), Int32Bytes(1)),
                         [](CArchive& ar) { CInputDlgRecommend().Serialize(ar); }),
               CArchiveException);
}

TEST(SiteRecords, OptBMDataLengthClasses)
{
  struct Case
  {
    const char* name;
    double dLength;
    LONG nLargest;
    LONG nClass;
  };
  // The rows at 5.000005 and 5.0001 bracket the tolerance of the 5 m limit: the first is still
  // class 0, the second already class 1. A result of -1 means that no class fits, either because
  // the length is beyond the table (18.5) or because it needs a class above the record's own
  // largest one (12.0 with largest class 2).
  const Case cases[] = {{"exactly 5 m", 5.0, 2, 0},         {"5 m within the tolerance", 5.000005, 2, 0},
                        {"just above 5 m", 5.0001, 2, 1},    {"14.5 m is class 3", 14.5, 4, 3},
                        {"beyond 18 m", 18.5, 4, -1},        {"above the chosen largest class", 12.0, 2, -1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarOptBMData opt;
    opt.m_nTypeMaxLenHBeam = c.nLargest;
    EXPECT_EQ(opt.GetTypeMaxLenHBeam(c.dLength), c.nClass);
  }
  CKsarOptBMData opt;
  // A new record has largest class 2, which stands for 11.0 m here. That is why 12.0 m is refused
  // for class 2 in the table above.
  EXPECT_EQ(opt.GetMaxLenHBeam(), 11.0);
  EXPECT_EQ(opt.GetGroutingSoilData(1, 29)[0], 45.0);
  EXPECT_EQ(opt.GetGroutingSoilData(1, 30)[1], 50.0);
  // The result is a pointer into a row of values and is null for a first argument of 4, so a
  // caller must test it before indexing.
  EXPECT_EQ(opt.GetGroutingSoilData(4, 0), nullptr);
  opt.m_nTypeSheetPile = 4;
  EXPECT_TRUE(opt.GetTypeSheetPile().IsEmpty());
  // The overload is chosen by argument type: a double is a length and gives a class, a LONG is a
  // class and gives its text. The LONG{1} is needed because a plain int converts equally well to
  // both.
  EXPECT_EQ(opt.GetTypeMaxLenHBeam(LONG{1}), "6-8m");
  EXPECT_EQ(opt.GetTypeReinforcedLagging(), "와이어메쉬사용");
}

TEST(SiteRecords, OptBMDataResetFamiliesTouchOnlyTheirOwnFields)
{
  using Field = double CKsarOptBMData::*;
  struct Case
  {
    const char* name;
    void (CKsarOptBMData::*reset)();
    // The field acts as a probe for its family: it is overwritten, and it shows which reset
    // restored it. A probe must have a default other than -1.0, or its row would prove nothing.
    Field field; // one field of the family
  };
  const Case cases[] = {{"general", &CKsarOptBMData::SetDataInitGen, &CKsarOptBMData::m_dFontScaleTemp},
                        {"temporary works", &CKsarOptBMData::SetDataInitTemp, &CKsarOptBMData::m_dHPileJointLen},
                        {"earthwork", &CKsarOptBMData::SetDataInitTogong, &CKsarOptBMData::m_dLineDiggingDepth},
                        {"other works", &CKsarOptBMData::SetDataInitETC, &CKsarOptBMData::m_dCapBeamWidth},
                        {"machinery and plant", &CKsarOptBMData::SetDataInitCIP, &CKsarOptBMData::m_dMachineCIP},
                        {"grouting", &CKsarOptBMData::SetDataInitGrouting, &CKsarOptBMData::m_dGroutingWidth}};
  const CKsarOptBMData defaults;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarOptBMData opt;
    // All six probes are spoiled before a single reset runs. Afterwards exactly one must hold its
    // default again, so a reset that reaches into another family fails as surely as one that
    // misses its own field.
    for (const Case& other : cases)
      opt.*other.field = -1.0;
    (opt.*c.reset)();
    // Both loops take references into the same array, so comparing addresses tells whether the
    // inner row is the one whose reset has just run.
    for (const Case& other : cases)
      EXPECT_EQ(opt.*other.field, &other == &c ? defaults.*other.field : -1.0) << other.name;
  }
  CKsarOptBMData opt;
  for (const Case& c : cases)
    opt.*c.field = -1.0;
  opt.SetDataInit();
  // Comparing the stored bytes covers whatever Serialize writes, without a list of fields. The
  // defaults are const, so a temporary copy of them is serialized.
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { opt.Serialize(ar); }),
            StoreBytes([&](CArchive& ar) { CKsarOptBMData(defaults).Serialize(ar); }))
      << "the whole reset gives the constructed record";
}

TEST(SiteRecords, OptBMDataVersionSixKeepsLaterDefaults)
{
  CKsarOptBMData source;
  // These later-block values all differ from the defaults. If one of them turned up after the
  // version 6 load, it could only have come from the stream.
  source.m_dGroutingWidth = 1.0;
  source.m_bHPilePulling = 0;
  source.m_nTypeMaxLenHBeam = 4;
  source.m_dCasingDiaMidPile = 600.0;
  Bytes stored = StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  // Blocks 8 to 12 of a full record: width and 15 soil values, pulling, backfill pair, strut pair, class.
  const std::size_t nLater = 8 * 16 + 4 + 8 + 12 + 4;
  // The first 4 bytes are the stored version and are replaced by 6; the body up to the end of
  // block 7 is kept as it is.
  Bytes v6 = Concat(Int32Bytes(6), Bytes(stored.begin() + 4, stored.end() - static_cast<std::ptrdiff_t>(nLater)));
  CKsarOptBMData loaded;
  LoadBytes(v6, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_dCasingDiaMidPile, 600.0) << "block 7 is read";
  // The stream ends before these three fields, so 10.0, 1 and 2 are the constructor's values that
  // Serialize left alone.
  EXPECT_EQ(loaded.m_dGroutingWidth, 10.0);
  EXPECT_EQ(loaded.m_bHPilePulling, 1);
  EXPECT_EQ(loaded.m_nTypeMaxLenHBeam, 2);
  // Byte 0 is the low byte of the little-endian version, so this turns the full record into a
  // version 12 stream, which must be refused.
  stored[0] = 12;
  EXPECT_THROW(LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); }), CArchiveException);
}

TEST(SiteRecords, QuickInputChecks)
{
  struct Case
  {
    const char* name;
    LONG nKind;
    double dDepth;
    double dWidth;
    double dFooting;
    int nLevels;
    double dSpacing;
    const char* message; // null: passes
  };
  // The rows on either side of a limit show that the comparisons are strict: a footing of 10.0 in
  // a depth of 10.0 passes and 12.0 fails; three levels of 4.0 add up to 12.0, which passes at
  // depth 12.0 and fails at 10.0. The width counts only for the two-sided kind, as the two rows
  // with width 0.0 show.
  const Case cases[] = {
      {"defaults pass", 0, 10.0, 10.0, 2.5, 0, 0.0, nullptr},
      {"zero depth", 0, 0.0, 10.0, 2.5, 0, 0.0, "굴착깊이 데이터를 0보다 큰값을 입력해 주십시오"},
      {"one-sided ignores the width", 0, 10.0, 0.0, 2.5, 0, 0.0, nullptr},
      {"two-sided needs a width", 1, 10.0, 0.0, 2.5, 0, 0.0, "굴착폭 데이터를 0보다 큰값을 입력해 주십시오"},
      {"pier footing deeper than the excavation", 2, 10.0, 10.0, 12.0, 0, 0.0, "교각 기초두께를 옳바르게 입력해 주십시오."},
      {"pier footing as deep as the excavation", 2, 10.0, 10.0, 10.0, 0, 0.0, nullptr},
      {"levels deeper than the excavation", 0, 10.0, 10.0, 2.5, 3, 4.0, "지보단수간격이 굴착깊이를 초과하였습니다"},
      {"levels within the excavation", 0, 12.0, 10.0, 2.5, 3, 4.0, nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarEasyBaseTempConst rec(nullptr);
    rec.m_nTempType = c.nKind;
    rec.m_dDepth = c.dDepth;
    rec.m_dWidth = c.dWidth;
    rec.m_dFootingThick = c.dFooting;
    // A level's spacing is held in the x of its point.
    for (int i = 0; i < c.nLevels; ++i)
      rec.m_xyArrSppStep.Add(CDPoint(c.dSpacing, 0));
    // The preset text shows that a passing check leaves the caller's message alone instead of
    // clearing it.
    CString strMessage = "untouched";
    EXPECT_EQ(rec.IsDataCheck(strMessage), c.message ? FALSE : TRUE);
    EXPECT_EQ(strMessage, c.message ? c.message : "untouched");
  }
}

TEST(SiteRecords, QuickInputLayerValuesMustBePositiveButTheCohesion)
{
  // One value of the second layer set to zero; the first layer stays usable.
  enum class EZero
  {
    None,
    GammaT,
    GammaSub,
    Cohesion,
    Phi,
    Ks,
    NValue
  };
  struct Case
  {
    const char* name;
    EZero zero;
    bool bPasses;
  };
  const Case cases[] = {
      {"all positive", EZero::None, true},
      {"rt zero", EZero::GammaT, false},
      {"r' zero", EZero::GammaSub, false},
      {"c zero", EZero::Cohesion, true},
      {"phi zero", EZero::Phi, false},
      {"Ks zero", EZero::Ks, false},
      {"N is not a grid value", EZero::NValue, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarEasyBaseTempConst rec(nullptr);
    CKsarGeologicColSec& column = *rec.GetGeoColSec();
    // The layers must exist before the loop below takes references to them and writes to the
    // column's array by layer index.
    rec.MakeBoring(2);
    for (LONG i = 0; i < 2; ++i)
    {
      CBoringData& layer = *column.GetBoringDataEx()->GetBoringByIndex(i);
      BoringSoilValue(layer, EBoringSoilValue::GammaT) = 1.8;
      BoringSoilValue(layer, EBoringSoilValue::Cohesion) = 1.0;
      BoringSoilValue(layer, EBoringSoilValue::Ks) = 2000.0;
      // This value is kept in an array of the column, parallel to the layers, and not in
      // CBoringData, so both places must be filled for the same index. The friction angle is not
      // set because MakeBoring already gives a usable one.
      column.m_dArrGammaSub[i] = 0.9;
    }
    // Spoiling the last layer instead of the first proves that the check goes through all layers
    // and does not stop after the first.
    CBoringData& layer = *column.GetBoringDataEx()->GetBoringByIndex(1);
    switch (c.zero)
    {
    case EZero::None:
      break;
    case EZero::GammaT:
      BoringSoilValue(layer, EBoringSoilValue::GammaT) = 0.0;
      break;
    case EZero::GammaSub:
      column.m_dArrGammaSub[1] = 0.0;
      break;
    case EZero::Cohesion:
      BoringSoilValue(layer, EBoringSoilValue::Cohesion) = 0.0;
      break;
    case EZero::Phi:
      layer.m_dFrictionAngle = -1.0;
      break;
    case EZero::Ks:
      BoringSoilValue(layer, EBoringSoilValue::Ks) = 0.0;
      break;
    case EZero::NValue:
      layer.m_nNValue = 0;
      break;
    }
    CString strMessage;
    EXPECT_EQ(rec.IsDataCheck(strMessage), c.bPasses ? TRUE : FALSE);
    EXPECT_EQ(strMessage,
              c.bPasses ? "" : "지반정보에서 c값을 제외한 데이터에 0이하의 값을 입력하면 안됩니다");
  }
}

TEST(SiteRecords, QuickInputLayersAndTexts)
{
  CKsarEasyBaseTempConst rec(nullptr);
  rec.MakeLayer(3);
  ASSERT_EQ(rec.m_xyArrSppStep.GetSize(), 3);
  // The two forms of GetStandType are not inverses of each other: the member call with 2 gives
  // "어스앵커", while the static call below maps "레이커" to 2.
  EXPECT_EQ(rec.GetStandType(2), "어스앵커");
  EXPECT_EQ(rec.m_xyArrSppStep.GetAt(0).x, 2.5);
  // A smaller count cuts the list down, so MakeLayer sets the size and does not append.
  rec.MakeLayer(1);
  EXPECT_EQ(rec.m_xyArrSppStep.GetSize(), 1);
  EXPECT_EQ(CKsarEasyBaseTempConst::GetTempType("기타"), 0);
  EXPECT_EQ(CKsarEasyBaseTempConst::GetStandType("레이커"), 2);
  EXPECT_EQ(rec.GetBasePointDesigned().z, 0.0);
  rec.m_nTempType = 5;
  EXPECT_TRUE(rec.GetTempType().IsEmpty());
}

TEST(SiteRecords, GeologicColumnLayers)
{
  CKsarGeologicColSec col;
  col.MakeBoring(3);
  // The second call extends the three layers to five. The depths must run on without a break, 2,
  // 4, 6, 8, 10, so an added layer takes its depth from its place in the whole column.
  col.MakeBoring(5);
  const CBoringDataEx* pBoring = col.GetBoringDataEx();
  ASSERT_EQ(pBoring->GetBoringSize(), 5);
  for (int i = 0; i < 5; ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(pBoring->GetBoringByIndex(i)->m_dDepth, 2.0 * (i + 1));
    EXPECT_EQ(pBoring->GetBoringByIndex(i)->m_nNValue, 10);
    EXPECT_EQ(pBoring->GetBoringByIndex(i)->m_dFrictionAngle, 27.0);
  }
  col.MakeBoring(1);
  EXPECT_EQ(col.GetSizeBoring(), 1);
  // The column's own arrays must shrink together with the boring, since both are indexed by layer.
  EXPECT_EQ(col.m_dArrBearing.GetSize(), 1);
  col.MakeBoring(-1);
  EXPECT_EQ(col.GetSizeBoring(), 1) << "a negative count does nothing";

  col.m_dX = 10.0;
  const Bytes stored = StoreBytes([&](CArchive& ar) { col.Serialize(ar); });
  CKsarGeologicColSec loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  // The key travels in the stream, so the loaded column takes over the stored identity in place of
  // its own.
  EXPECT_EQ(loaded.GetKey(), col.GetKey());
  EXPECT_EQ(loaded.m_dX, 10.0);
  // Storing the loaded column again and comparing bytes also covers the stored fields that are not
  // checked one by one.
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored);
  EXPECT_EQ(loaded.IsTempObj(), 0);
}

} // namespace

namespace {

TEST(SiteRecords, QuickInputVersions)
{
  CKsarEasyBaseTempConst source(nullptr);
  source.m_dDepth = 14.0;
  source.MakeLayer(2);
  source.MakeBoring(2);
  const Bytes v2 = StoreBytes([&](CArchive& ar) { source.Serialize(ar); });
  // Version 2 layout: version, two ints, four doubles, int, two doubles, reserved text, levels, int, column.
  const std::size_t nHead = 4 + 8 + 32 + 4 + 16;
  // A 4-byte count and two points of 16 bytes make 36, which holds only for the MakeLayer(2)
  // above. The levels slice with its closing int is then bytes 65 to 104, and the column starts at
  // 105.
  const std::size_t nLevels = 4 + 2 * 16;
  const Bytes head(v2.begin() + 4, v2.begin() + static_cast<std::ptrdiff_t>(nHead));
  const Bytes levels(v2.begin() + static_cast<std::ptrdiff_t>(nHead + 1),
                     v2.begin() + static_cast<std::ptrdiff_t>(nHead + 1 + nLevels + 4));
  const Bytes column(v2.begin() + static_cast<std::ptrdiff_t>(nHead + 1 + nLevels + 4), v2.end());

  struct Case
  {
    const char* name;
    Bytes bytes;
    LONG nBoring;
  };
  // The older streams are put together from the slices: both leave out the text byte, and version
  // 0 also ends before the column. Its record therefore keeps the column it was constructed with,
  // which has no layers.
  const Case cases[] = {
      {"version 0 keeps the column", Concat(Concat(Int32Bytes(0), head), levels), 0},
      {"version 1 reads the column but no text", Concat(Concat(Concat(Int32Bytes(1), head), levels), column), 2},
      {"version 2", v2, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarEasyBaseTempConst rec(nullptr);
    LoadBytes(c.bytes, [&](CArchive& ar) { rec.Serialize(ar); });
    EXPECT_EQ(rec.m_dDepth, 14.0);
    EXPECT_EQ(rec.m_xyArrSppStep.GetSize(), 2);
    EXPECT_EQ(rec.GetBoringSize(), c.nBoring);
  }
  Bytes newer = v2;
  newer[0] = 3;
  CKsarEasyBaseTempConst rec(nullptr);
  EXPECT_THROW(LoadBytes(newer, [&](CArchive& ar) { rec.Serialize(ar); }), CArchiveException);
  // The depth is still the constructor's 10.0 and not the stored 14.0, so the version must be
  // tested before any field is overwritten.
  EXPECT_EQ(rec.m_dDepth, 10.0);
  EXPECT_EQ(rec.GetGroundInfo(0), nullptr);
}

} // namespace
