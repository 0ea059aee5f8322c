// A site's design and analysis sections: filed under a new GUID that is also the data key, found by
// key and by index, stored with the site and reloaded under the same key, relinked to the site with
// their cross-sections, copied with the site and removed.
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Support/KsarSppStep.h"
#include "Site/KsarObj.h"

#include "Fixture/SectionFixture.h"
#include "Fixture/TinyProject.h"

#include "StreamBytes.h"

#include "Model/TDM_Manager.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

TEST(SiteSections, AddFindAndRemove)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarMapSoilAnalysis* pFirst = site.AddDesignSec();
  CKsarMapSoilAnalysis* pSecond = site.AddDesignSec();
  ASSERT_NE(pFirst, nullptr);
  EXPECT_EQ(site.GetDesignSecSize(), 2);
  EXPECT_EQ(pFirst->GetKey(), pFirst->GetKeyDataEarthWork());
  EXPECT_EQ(site.GetDesingSec(pSecond->GetKey()), pSecond);
  EXPECT_EQ(site.GetDesingSec(1), pSecond);
  // Both ends of the range are probed: 2 is one past the last section and -1 is below the first,
  // and either gives null instead of a neighbouring section.
  EXPECT_EQ(site.GetDesingSec(2), nullptr);
  EXPECT_EQ(site.GetDesingSec(-1), nullptr);
  EXPECT_EQ(site.GetIdxAnalysis(pSecond), 1);
  EXPECT_EQ(site.GetIdxAnalysis(nullptr), -1);
  EXPECT_EQ(pFirst->GetTempObj(), &site);
  EXPECT_EQ(pFirst->GetDanmyun()->GetTempObj(), &site);
  EXPECT_EQ(pFirst->GetMapParent(), &site.m_mapDesignSec);
  // The flag decides here: with FALSE the call leaves both sections in place, and with TRUE
  // further down the same call empties the collection.
  site.DeleteDesingSec(FALSE, "");
  EXPECT_EQ(site.GetDesignSecSize(), 2);
  site.RemoveDesignSec(pFirst->GetKey());
  EXPECT_EQ(site.GetDesignSecSize(), 1);
  site.DeleteDesingSec(TRUE, "");
  EXPECT_EQ(site.GetDesignSecSize(), 0);

  // -1 appends and 0 inserts at the front, so the section added second becomes index 0 and pLegacy
  // moves to index 1. The pointer stays good through the shift, the index does not.
  CKsarSoilAnalysis* pLegacy = site.AddAnalysis(-1);
  site.AddAnalysis(0)->m_strSectionName = "first";
  EXPECT_EQ(site.GetAnalysis(0)->m_strSectionName, "first");
  EXPECT_EQ(site.GetAnalysis(1), pLegacy);
  EXPECT_EQ(pLegacy->GetDanmyun()->GetTempObj(), &site);
  // Neither an index past the end nor a negative size changes the list of two. MakeAnalysis takes
  // the wanted size, not a number to add: asking for 3 below gives three sections, not five.
  site.RemoveAnalysis(5);
  site.MakeAnalysis(-1);
  EXPECT_EQ(site.GetAnalysisSize(), 2);
  site.MakeAnalysis(3);
  EXPECT_EQ(site.GetAnalysisSize(), 3);
}

TEST(SiteSections, StoredWithTheSiteAndRelinked)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarMapSoilAnalysis* pSection = AddFilledDesignSections(site);
  const CString strKey = pSection->GetKey();
  const Bytes stored = Stored(site);

  CTinyProject other(1, 1000);
  CKsarObj& loaded = *other.Site(0);
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  // Storing the loaded site again must give the same bytes, which checks the content as a whole.
  // The links between the objects are checked one by one below.
  EXPECT_EQ(Stored(loaded), stored);
  CKsarMapSoilAnalysis* pLoaded = loaded.GetDesingSec(strKey);
  ASSERT_NE(pLoaded, nullptr);
  // The base key comes back from the stored data key, so the section is filed under its own key.
  EXPECT_EQ(pLoaded->GetKey(), strKey);
  EXPECT_EQ(pLoaded->GetKeyEtt(), "ETT-SECTION");
  // The owner links must lead to the site that was loaded, at section, cross-section and stand
  // level. A pointer still aimed at the first project's site would mix two object trees.
  EXPECT_EQ(pLoaded->GetTempObj(), &loaded);
  EXPECT_EQ(pLoaded->GetDanmyun()->GetTempObj(), &loaded);
  EXPECT_EQ(pLoaded->GetDanmyun()->GetDanmyunStand(0)->GetTempObj(), &loaded);
  EXPECT_EQ(pLoaded->GetMapParent(), &loaded.m_mapDesignSec);
  ASSERT_EQ(loaded.GetAnalysisSize(), 1);
  EXPECT_EQ(loaded.GetAnalysis(0)->m_strSectionName, "legacy");
  EXPECT_EQ(loaded.GetAnalysis(0)->GetDanmyun()->GetTempObj(), &loaded);

  // A site copy holds copies of both kinds of section, filed under their own new keys.
  CKsarObj& copy = *other.Root().AddTempObj();
  copy = loaded;
  // Relinking comes after the assignment because it has to reach the copied sections; the owner
  // check on pCopy below sees the state after both steps.
  copy.SetAnalysisTemp();
  ASSERT_EQ(copy.GetDesignSecSize(), 1);
  CKsarMapSoilAnalysis* pCopy = copy.GetDesingSec(0);
  EXPECT_NE(pCopy->GetKey(), strKey);
  EXPECT_EQ(pCopy->GetKeyDataEarthWork(), pCopy->GetKey());
  EXPECT_EQ(pCopy->m_strSectionName, pLoaded->m_strSectionName);
  EXPECT_EQ(pCopy->GetDanmyun()->GetTempObj(), &copy);
  EXPECT_EQ(copy.GetAnalysisSize(), 1);
  EXPECT_EQ(copy.GetAnalysis(0)->m_strSectionName, "legacy");
}

TEST(SiteSections, AnalysedSidesAreNumberedOverTheSections)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  // Section A: sides 0 (analysed), 1 (not analysed), 2 (analysed); section B: side 0 (analysed).
  CKsarMapSoilAnalysis* pA = site.AddDesignSec();
  CKsarMapSoilAnalysis* pB = site.AddDesignSec();
  // Each side gets its analysis input in the same pass, so the two lists of section A run in step
  // and one index serves both. The unflagged side has an input too; leaving it out would shift the
  // one after it.
  for (BOOL bAnalysis : {1, 0, 1})
  {
    pA->GetDanmyun()->AddAnalysisSoilInfo(-1)->m_bAnalysis = bAnalysis;
    pA->AddElasticAnalySis(-1);
  }
  // The flag is not set here, yet the side is numbered below, so a new side starts out as
  // analysed.
  pB->GetDanmyun()->AddAnalysisSoilInfo(-1)->SetGUID("B0");
  pB->AddElasticAnalySis(-1)->m_strName = "B input";

  struct Case
  {
    const char* name;
    LONG n;
    CKsarMapSoilAnalysis* pSection;
    LONG nIndex;
  };
  // n counts flagged sides over the sections in order: 0 is A's side 0, 1 is A's side 2, 2 is B's
  // side 0. nIndex is the place inside the section with unflagged sides counted, which is why n =
  // 1 gives 2.
  const Case cases[] = {{"first side", 0, pA, 0},
                        {"a side without the flag takes no number", 1, pA, 2},
                        {"numbering runs on into the next section", 2, pB, 0},
                        {"past the last side", 3, nullptr, -1},
                        {"negative", -1, nullptr, -1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(site.GetAnalysisSoilInfoIndex(c.n), c.nIndex);
    EXPECT_EQ(site.GetAnalysisByElas(c.n), c.pSection);
    if (c.pSection)
    {
      EXPECT_EQ(site.GetAnalysisSoilInfoByAna(c.n), c.pSection->GetDanmyun()->GetAnalysisSoilInfo(c.nIndex));
      EXPECT_EQ(site.GetSoilElasticAnalySis(c.n), c.pSection->GetElasticAnalySis(c.nIndex));
    }
    else
    {
      EXPECT_EQ(site.GetAnalysisSoilInfoByAna(c.n), nullptr);
      EXPECT_EQ(site.GetSoilElasticAnalySis(c.n), nullptr);
    }
  }
  EXPECT_EQ(site.GetSoilElasticAnalySis(2)->m_strName, "B input");

  // The models are made on demand, each kind in its own list.
  EXPECT_EQ(pA->GetTDMSize(), 0);
  // Number 1 is A's side 2, so the list has to reach index 2: it grows from 0 to 3 entries, one of
  // them for the unflagged side 1.
  CTDM_Manager* pModel = site.GetSoilTDMManager(1, FALSE);
  EXPECT_EQ(pA->GetTDMSize(), 3);
  EXPECT_EQ(pModel, pA->GetTDM(2));
  EXPECT_EQ(site.GetSoilTDMManager(1, FALSE), pModel); // not rebuilt when long enough
  // TRUE selects the other list. Number 2 is B's side 0, so one entry is enough there.
  CTDM_Manager* pCon = site.GetSoilTDMManager(2, TRUE);
  EXPECT_EQ(pB->GetConTDMSize(), 1);
  EXPECT_EQ(pCon, pB->GetConTDM(0));
  EXPECT_EQ(site.GetSoilTDMManager(5, TRUE), nullptr);
}

TEST(SiteSections, StandStepFromTheSiteLevel)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarSppStep* pStep = site.AddDataSppStep("");
  pStep->SetStep(3);
  CKsarMapSoilAnalysis* pSection = site.AddDesignSec();
  CKsarDanmyunStand* pStand = pSection->GetDanmyun()->AddDanmyunStand(-1);
  EXPECT_EQ(pStand->GetStep(), -1);
  // The number is looked up from the key: no key yet and, further down, an unknown key both give
  // -1, not the number found last.
  pStand->SetStepKey(pStep->GetKey());
  EXPECT_EQ(pStand->GetStep(), 3);
  pStand->SetStepKey("no such level");
  EXPECT_EQ(pStand->GetStep(), -1);
}

} // namespace
