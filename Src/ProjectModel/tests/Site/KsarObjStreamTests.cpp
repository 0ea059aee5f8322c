// The site's stream: round trip, the version tails of older files, rejected and damaged input,
// and the entity-tree keys of items that are missing.
#include "Site/KsarObj.h"

#include "Fixture/SectionFixture.h"
#include "Fixture/TinyProject.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Site/SiteRecords.h"

#include "StreamBytes.h"
#include "VxLtEntityItem.h"

#include <gtest/gtest.h>

#include <numeric>

using namespace ksar::test;

namespace {

// A site whose tail fields differ from the initial values.
void FillTails(CKsarObj& site)
{
  // Each value must differ from what a new site holds (2.5 here, 1 for the flags, 500 for the
  // lengths), or a tail that was never read would go unnoticed.
  site.m_dStandSpan = 3.0;
  site.m_bHStiffnerBottom = 0;
  site.m_nPosLMidPile = 0;
  site.m_bCheckPlan = 0;
  // One-character keys keep to the two bytes each that the size table below counts; a longer text
  // here needs a new size there.
  site.m_strLtKey[17] = "A";
  site.m_strLtKey[18] = "B";
  site.SetHStiffnerAddLenStt(300.0);
  site.SetHStiffnerAddLenEnd(250.0);
  site.SetVStiffPlaceType(7);
  site.SetStandCalcTypePie(2);
}

// Bytes of tails 1 to 18 for FillTails' values: ints 4, doubles 8, an empty text 1, an empty
// string list 2, "A" and "B" 2 each.
constexpr std::size_t kTailBytes[18] = {12, 8, 1, 16, 12, 4, 2, 4, 4, 4, 4, 4, 4, 8, 4, 20, 4, 24};

// Makes an older file out of a current one: the version number is replaced, the body kept, and
// only the first nVersion tails are left. It works only on streams whose tails have exactly the
// sizes in the table, so texts and lists in the tails must be as FillTails leaves them.
Bytes StoredAsVersion(const Bytes& current, int nVersion)
{
  // The sizes add up to 139 bytes. The typed zero makes the sum run in std::size_t.
  const std::size_t nAllTails = std::accumulate(std::begin(kTailBytes), std::end(kTailBytes), std::size_t{0});
  // nVersion must lie in 0 to 18, the length of the table. Version 17 keeps 115 bytes and so drops
  // the last 24: two doubles and two integers.
  const std::size_t nTails = std::accumulate(std::begin(kTailBytes), std::begin(kTailBytes) + nVersion, std::size_t{0});
  // The tails are the end of the stream, so the body's end is found by counting back from there
  // and its length need not be known.
  const auto bodyEnd = current.end() - static_cast<std::ptrdiff_t>(nAllTails);
  // Skips the four bytes of the old version number, as the new one is put in front.
  return Concat(Int32Bytes(nVersion),
                Bytes(current.begin() + 4, bodyEnd + static_cast<std::ptrdiff_t>(nTails)));
}

// Puts something into the lists and nested records as well as the tails, so that the load must
// also restore counts and elements.
TEST(SiteStream, RoundTripRestoresStoredMembers)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  FillTails(site);
  site.m_dExtraRate6 = 9.0;
  site.m_bOutputOption[5] = 0;
  site.m_arrIPUpper.Add(CVector(1, 2, 3));
  site.m_arrLinePointLeft.Add(CDPoint(1000, -200));
  site.m_arrUserValue.Add(4.5);
  site.m_arrInstrumentName.Add("경사계");
  site.m_OptBMData.m_nTypeMaxLenHBeam = 4;
  // Two layers give two entries in m_xyArrSppStep, the count checked after the load.
  site.GetEasyBaseTempConst()->MakeLayer(2);
  site.GetEasyBaseTempConst()->MakeBoring(3);
  auto* pDefault = new CInputDlgRecommend;
  pDefault->m_nType = 13031;
  pDefault->m_dwState = 5;
  site.m_arrInputDefault.Add(pDefault);
  const Bytes stored = Stored(site);
  // The stream opens with its version number as a four-byte integer, which StoredAsVersion and the
  // rejection test rely on.
  ASSERT_EQ(Bytes(stored.begin(), stored.begin() + 4), Int32Bytes(18));

  CKsarObj loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetName(), "가시설1");
  EXPECT_EQ(loaded.m_dExtraRate6, 9.0);
  EXPECT_EQ(loaded.m_bOutputOption[5], 0);
  ASSERT_EQ(loaded.m_arrIPUpper.GetSize(), 1);
  EXPECT_EQ(loaded.m_arrIPUpper.GetAt(0).z, 3.0);
  EXPECT_EQ(loaded.m_arrInstrumentName.GetAt(0), "경사계");
  EXPECT_EQ(loaded.m_OptBMData.m_nTypeMaxLenHBeam, 4);
  EXPECT_EQ(loaded.GetEasyBaseTempConst()->m_xyArrSppStep.GetSize(), 2);
  EXPECT_EQ(loaded.GetEasyBaseTempConst()->GetBoringSize(), 3);
  // The back pointer must lead to the loaded site; it cannot come from the stream, where an
  // address would have no meaning.
  EXPECT_EQ(loaded.GetEasyBaseTempConst()->m_pTempObj, &loaded);
  ASSERT_EQ(loaded.m_arrInputDefault.GetSize(), 1);
  EXPECT_EQ(static_cast<CInputDlgRecommend*>(loaded.m_arrInputDefault[0])->m_dwState, 5u);
  EXPECT_EQ(loaded.GetHStiffnerAddLenStt(), 300.0);
  EXPECT_EQ(loaded.GetHStiffnerAddLenEnd(), 250.0);
  EXPECT_EQ(loaded.GetVStiffPlaceType(), 7);
  // Written through SetStandCalcTypePie in FillTails; despite the two spellings it is one setting.
  EXPECT_EQ(loaded.GetStandCalcTypePhi(), 2);
  EXPECT_EQ(loaded.m_strLtKey[18], "B");
  // Storing the loaded site again also covers the stored members that have no check of their own
  // above.
  EXPECT_EQ(Stored(loaded), stored);
}

// Loads the same site cut back to several versions and expects the initial value for each field
// whose tail is absent.
TEST(SiteStream, OlderVersionsKeepInitialValues)
{
  // A bare site, not one of a project, with only FillTails' values: other texts or lists in the
  // tails would upset the byte counts.
  CKsarObj source;
  FillTails(source);
  const Bytes current = Stored(source);

  struct Case
  {
    const char* name;
    int nVersion;
    double dStandSpan;
    BOOL bHStiffnerBottom;
    LONG nPosLMidPile;
    BOOL bCheckPlan;
    const char* key17;
    double dHStiffnerAddLenStt;
    double dHStiffnerAddLenEnd;
    LONG nVStiffPlaceType;
    LONG nStandCalcTypePhi;
  };
  const Case cases[] = {
      {"version 0 reads the fixed body only", 0, 2.5, 1, 1, 1, "", 500, 500, 5, 0},
      {"version 14 has no design sections and no keys 17, 18", 14, 3.0, 0, 0, 0, "", 500, 500, 5, 0},
      {"version 16 has no keys 17 and 18", 16, 3.0, 0, 0, 0, "", 500, 500, 5, 0},
      {"version 17 keeps the stiffener and stand page settings initial", 17, 3.0, 0, 0, 0, "A", 500, 500, 5,
       0},
      {"version 18 reads everything", 18, 3.0, 0, 0, 0, "A", 300, 250, 7, 2},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A fresh site for each case, as a reused one would still hold values read by the case before.
    CKsarObj site;
    LoadBytes(StoredAsVersion(current, c.nVersion), [&](CArchive& ar) { site.Serialize(ar); });
    EXPECT_EQ(site.m_dStandSpan, c.dStandSpan);
    EXPECT_EQ(site.m_bHStiffnerBottom, c.bHStiffnerBottom);
    EXPECT_EQ(site.m_nPosLMidPile, c.nPosLMidPile);
    EXPECT_EQ(site.m_bCheckPlan, c.bCheckPlan);
    EXPECT_EQ(site.m_strLtKey[17], c.key17);
    EXPECT_EQ(site.GetHStiffnerAddLenStt(), c.dHStiffnerAddLenStt);
    EXPECT_EQ(site.GetHStiffnerAddLenEnd(), c.dHStiffnerAddLenEnd);
    EXPECT_EQ(site.GetVStiffPlaceType(), c.nVStiffPlaceType);
    EXPECT_EQ(site.GetStandCalcTypePhi(), c.nStandCalcTypePhi);
  }
}

TEST(SiteStream, RejectedInputLeavesSiteUnchanged)
{
  CKsarObj source;
  FillTails(source);
  source.GetEasyBaseTempConst()->MakeBoring(2);
  const Bytes stored = Stored(source);
  Bytes newer = stored;
  // The version is stored with its low byte first, so this turns 18 into 19, one above the highest
  // version the site reads.
  newer[0] = 19;

  CTinyProject project(1);
  CKsarObj& target = *project.Site(0);
  // A value of the target's own, so that a load which resets the site before failing is noticed
  // too.
  target.m_dExtraRate1 = 1.25;
  const Bytes before = Stored(target);
  EXPECT_THROW(LoadBytes(newer, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);
  EXPECT_EQ(Stored(target), before);
  // The same demand for streams that end too early: the target from above is used again and must
  // come through unchanged.
  ExpectTruncationsRejectedInto(target, stored, TruncationCuts::Every);
}

// The stored running index of an elastic-analysis input is its analysed side's number, given when
// the site is stored, whatever it held before; an input without an analysed side keeps its own.
TEST(SiteStream, InputsAreStoredWithTheirAnalysedSideNumber)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  // Two design sections of one analysed side each and two inputs each.
  CKsarMapSoilAnalysis* pFirst = AddFilledDesignSections(site);
  CKsarMapSoilAnalysis* pSecond = AddFilledDesignSections(site);
  for (CKsarMapSoilAnalysis* pSection : {pFirst, pSecond})
    for (LONG k = 0; k < 2; ++k)
      pSection->GetElasticAnalySis(k)->m_nIdxAnalysis = 7;
  const auto loaded = ReloadedCopy(site);
  ASSERT_EQ(loaded->GetDesignSecSize(), 2);
  EXPECT_EQ(loaded->GetDesingSec(0)->GetElasticAnalySis(0)->m_nIdxAnalysis, 0);
  EXPECT_EQ(loaded->GetDesingSec(0)->GetElasticAnalySis(1)->m_nIdxAnalysis, 7) << "no analysed side";
  // The numbering runs on through the site's design sections: the side of the first is 0, that of
  // the second 1.
  EXPECT_EQ(loaded->GetDesingSec(1)->GetElasticAnalySis(0)->m_nIdxAnalysis, 1);
  EXPECT_EQ(loaded->GetDesingSec(1)->GetElasticAnalySis(1)->m_nIdxAnalysis, 7) << "no analysed side";
}

// Three slots, three cases: slot 0 has a live item and an outdated key, slot 1 a key but no item,
// slot 2 neither.
TEST(SiteStream, EntityTreeKeysOfMissingItems)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  auto* pItem = new CVxLtEntityItem("가시설1");
  project.Entities().GetRootItem()->TakeLtEtt(pItem);
  site.m_pLtItem[0] = pItem;
  // The live item must win over this text when the site is stored.
  site.m_strLtKey[0] = "stale";
  site.m_strLtKey[1] = "{LAST-LOADED}";
  CKsarObj loaded;
  LoadBytes(Stored(site), [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_strLtKey[0], pItem->GetKey()) << "a live item gives its key";
  EXPECT_EQ(loaded.m_strLtKey[1], "{LAST-LOADED}") << "a missing item keeps the key last loaded";
  EXPECT_TRUE(loaded.m_strLtKey[2].IsEmpty());
}

} // namespace
