// The site's support collections: levels by key and index with their names, middle piles and
// brackets, wales over the levels, instruments by level band and type, and the pick records.
#include "Site/KsarObj.h"

#include "Fixture/TinyProject.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarSelect.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarWale.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// An empty key asks for a new level. Its name takes a number counted from 1, while its step
// number, also the index for lookup, counts from 0, so "SupportingStep 2" has step 1. A given key
// behaves differently, as the second half shows.
TEST(SiteSupport, LevelsAreNamedAndNumberedAndReplacedByKey)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  EXPECT_EQ(site.GetFirstKeyDataSppStep(), "");
  CKsarSppStep* p1 = site.AddDataSppStep(CString());
  CKsarSppStep* p2 = site.AddDataSppStep(CString());
  EXPECT_EQ(p1->GetName(), "SupportingStep 1");
  EXPECT_EQ(p1->GetStep(), 0);
  EXPECT_EQ(p2->GetName(), "SupportingStep 2");
  EXPECT_EQ(p2->GetStep(), 1);
  EXPECT_EQ(p1->GetTempObj(), &site);
  EXPECT_EQ(p1->GetMapParent(), &site.m_mapSppStep);
  EXPECT_EQ(site.GetDataSppStep(1), p2);
  // An index past the last level gives null, so a caller must check the result before using it.
  EXPECT_EQ(site.GetDataSppStep(5), nullptr);
  EXPECT_EQ(site.GetKeyDataSppStep(p2), p2->GetKey());
  // The typed zero picks the lookup by index; a bare 0 is also a null pointer constant and could
  // match the pointer overload.
  EXPECT_EQ(site.GetKeyDataSppStep(LONG{0}), p1->GetKey());
  p2->SetElevation(7.5);
  EXPECT_EQ(site.GetELSppStep(p2->GetKey()), 7.5);
  EXPECT_EQ(site.GetELSppStep(p2), 7.5);
  // An unknown key reports 0.0, which cannot be told apart from a level that stands at elevation
  // 0.
  EXPECT_EQ(site.GetELSppStep(CString("none")), 0.0);

  // The key is copied out first because the next call puts a new level under it; p1 is not used
  // after that. The new level takes over the name and the first place, and the count stays at 2.
  const CString strKey = p1->GetKey();
  CKsarSppStep* pNew = site.AddDataSppStep(strKey);
  EXPECT_EQ(pNew->GetKey(), strKey);
  EXPECT_EQ(pNew->GetName(), "SupportingStep 1");
  EXPECT_EQ(site.GetSizeDataSppStep(), 2);
  EXPECT_EQ(site.GetFirstKeyDataSppStep(), strKey);
  // A key that names no level yet is used as given, but the level stays unnamed. Struts differ
  // here: they get a numbered name in the same case.
  CKsarSppStep* pFree = site.AddDataSppStep("{FREE}");
  EXPECT_EQ(pFree->GetKey(), "{FREE}");
  EXPECT_TRUE(pFree->GetName().IsEmpty());
}

// The wale and the strut sit in the second level, so a search or a deletion that stopped at the
// first level would fail here. Deleting the stands empties the struts but keeps both levels.
TEST(SiteSupport, WalesAreFoundOverTheLevelsAndStandsEmptied)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  site.AddDataSppStep(CString());
  CKsarSppStep* p2 = site.AddDataSppStep(CString());
  CKsarWale* pWale = p2->AddWale();
  p2->AddDataStrut(CString());
  EXPECT_EQ(site.GetWale(pWale->GetKey()), pWale);
  EXPECT_EQ(site.GetWale(CString()), nullptr);
  site.DeleteStandAll();
  EXPECT_EQ(p2->GetSizeDataStrut(), 0);
  EXPECT_EQ(site.GetSizeDataSppStep(), 2);
}

// Runs one middle pile through adding, grouping, replacing and removing, so each block depends on
// the count left by the one before.
TEST(SiteSupport, MiddlePilesAndBrackets)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarTMidPile* p1 = site.AddDataMidPile(CString());
  // The qualified call reads the name through the base class, whatever CKsarTMidPile itself offers
  // under GetName.
  EXPECT_EQ(p1->CKsarSmartData::GetName(), "MidPile 1");
  EXPECT_EQ(p1->GetMapParent(), &site.m_mapTMidPile);
  EXPECT_EQ(p1->GetTempObj(), &site);
  p1->SetGroupName("G");
  EXPECT_EQ(site.GetDataMidPile("G", p1->GetKey()), p1);
  EXPECT_EQ(site.GetDataMidPile("H", p1->GetKey()), nullptr);
  // The empty group is no wildcard: group and key must both match, and this pile is in "G".
  EXPECT_EQ(site.GetDataMidPile(CString(), p1->GetKey()), nullptr);
  EXPECT_EQ(site.GetDataMidPile(CString()), nullptr);
  EXPECT_EQ(site.GetSizeDataMidPile(CString("G")), 1);
  // The replacement keeps key and name but not the group: the group removal below takes only the
  // pile added just before it, and this one stays.
  CKsarTMidPile* pNew = site.AddDataMidPile(p1->GetKey());
  EXPECT_EQ(pNew->CKsarSmartData::GetName(), "MidPile 1");
  EXPECT_EQ(site.GetSizeDataMidPile(), 1);
  EXPECT_EQ(site.GetKeyDataMidPile(pNew), pNew->GetKey());
  CVector a;
  CVector b;
  // Without an entity the pile has no position and the call returns false. Once the beam from z =
  // 10 to z = 4 is added, the length is 10 - 4 = 6.
  EXPECT_FALSE(site.GetVPosMiddlePile(pNew->GetKey(), a, b));
  project.AddBeam(pNew, CVector(1, 1, 10), CVector(1, 1, 4));
  EXPECT_EQ(site.GetLenMidPile(pNew->GetKey()), 6.0);
  site.AddDataMidPile(CString())->SetGroupName("G");
  site.RemoveDataMidPileGroup("G");
  EXPECT_EQ(site.GetSizeDataMidPile(), 1);

  // A bracket gets a fixed name without a number, and asking for the key of a null pointer gives
  // an empty string.
  CKsarPeaceBracket_TMidPile* pBracket = site.AddDataMidPile_PeaceBracket();
  EXPECT_EQ(pBracket->GetName(), "PeaceBracket");
  EXPECT_EQ(site.GetDataMidPile_PeaceBracket(pBracket->GetKey()), pBracket);
  EXPECT_EQ(site.GetKeyDataMidPile_PeaceBracket(pBracket), pBracket->GetKey());
  EXPECT_EQ(site.GetKeyDataMidPile_PeaceBracket(nullptr), "");
  EXPECT_EQ(site.GetSizeDataMidPile_PeaceBracket(), 1);
}

// Group names are gathered from the site's own piles and from those under its AddBokgong members.
// If the second source were left out, "-3" would look free and be handed out twice.
TEST(SiteSupport, MiddlePileGroupsOfTheSiteAndItsDecks)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  EXPECT_EQ(site.GetMidPileGroupName(), "중간파일 그룹-1");
  site.AddDataMidPile(CString())->SetGroupName("중간파일 그룹-2");
  site.AddDataMidPile(CString())->SetGroupName("중간파일 그룹-2");
  site.AddBokgong()->AddMidPile()->SetGroupName("중간파일 그룹-3");
  CStringArray names;
  site.GetMidPileGroupName(&names);
  // Three piles give two names, because the shared name is listed once.
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], "중간파일 그룹-2");
  EXPECT_EQ(names[1], "중간파일 그룹-3");
  // Two names: 3 is tried first and taken, then 4.
  EXPECT_EQ(site.GetMidPileGroupName(), "중간파일 그룹-4");
}

// A level's band starts just above the next lower level, and the top level also takes everything
// above it. With levels at 10 and 7, z = 8 belongs to 10 and z = 2 to 7.
TEST(SiteSupport, InstrumentsBelongToTheLevelBandOfTheirElevation)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  // The names are replaced so that the type, a zero-based index into them, has known results: 1
  // gives the second name, and 3, one past the end, gives an empty one.
  site.m_arrInstrumentName.RemoveAll();
  for (const char* name : {"경사계", "수위계", "변형율계"})
    site.m_arrInstrumentName.Add(name);
  CKsarInstrumentation* pInst = site.AddInstrumentation();
  EXPECT_EQ(pInst->GetTempObj(), &site);
  pInst->SetType(3);
  EXPECT_TRUE(pInst->GetTypeName().IsEmpty());
  pInst->SetType(1);
  EXPECT_EQ(pInst->GetTypeName(), "수위계");

  CKsarSppStep* pTop = site.AddDataSppStep(CString());
  pTop->SetElevation(10.0);
  pInst->SetPosition(CVector(0, 0, 20.0));
  EXPECT_TRUE(pInst->GetKeyDataSppStep().IsEmpty()) << "one level gives no band";
  CKsarSppStep* pLow = site.AddDataSppStep(CString());
  pLow->SetElevation(7.0);
  struct Case
  {
    const char* name;
    double z;
    const CKsarSppStep* pLevel;
  };
  // The last digits bracket the tolerance: 5e-6 above the lower level still counts as at it, 2e-5
  // above already belongs to the band of the upper one.
  const Case cases[] = {{"above the top level", 12.0, pTop},
                        {"5e-6 above the top level (within tolerance)", 10.000005, pTop},
                        {"between the levels", 8.0, pTop},
                        {"2e-5 above the lower level", 7.00002, pTop},
                        {"at the lower level (within tolerance)", 7.000005, pLow},
                        {"below the last level", 2.0, pLow}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    pInst->SetPosition(CVector(0, 0, c.z));
    EXPECT_EQ(pInst->GetKeyDataSppStep(), c.pLevel->GetKey());
  }
  pInst->SetPosition(CVector(0, 0, 8.0));
  CKsarInstrumentation* pOther = site.AddInstrumentation();
  pOther->SetType(1);
  pOther->SetPosition(CVector(0, 0, 1.0));
  EXPECT_EQ(site.GetInstrumentationCount(pTop->GetKey(), 1), 1);
  // An empty level key and type -1 switch off their filters, so both instruments count.
  EXPECT_EQ(site.GetInstrumentationCount(CString(), -1), 2);
  CStringArray keys;
  site.GetArrInstruKeyByTypeInSppStep(pLow->GetKey(), keys);
  ASSERT_EQ(keys.GetSize(), 1);
  EXPECT_EQ(keys[0], pOther->GetKey());
  site.RemoveInstrumentation(pOther->GetKey());
  EXPECT_EQ(site.GetInstrumentationCount(), 1);
  // An instrument that belongs to no site has no levels to search and must give an empty key.
  EXPECT_TRUE(CKsarInstrumentation().GetKeyDataSppStep().IsEmpty());
}

TEST(SiteSupport, PickRecordsOfThePlanView)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  EXPECT_EQ(site.GetSelectMidPile(), -1) << "an empty list has no valid index";
  EXPECT_EQ(site.GetSelectStiff(), -1);
  EXPECT_EQ(site.GetCloseSel(), -1);
  // This getter returns a count, not an index, so nothing selected is 0 rather than -1. Below,
  // selecting the record at index 0 makes it 1.
  EXPECT_EQ(site.GetSelectSel(), 0);
  for (int kind : {2, 3, 3})
  {
    auto p = std::make_unique<CKsarSelect>();
    p->SetKind(kind);
    site.m_arrSelectBokgong.Add(p.release()); // the site owns its pick records
  }
  // Closing the last record, of kind 3, makes index 2 the answer for middle piles and for the
  // close record, while the stiffener getter finds nothing.
  static_cast<CKsarSelect*>(site.m_arrSelectBokgong[2])->SetClose(TRUE);
  static_cast<CKsarSelect*>(site.m_arrSelectBokgong[0])->SetSelected(TRUE);
  EXPECT_EQ(site.GetSelectMidPile(), 2);
  EXPECT_EQ(site.GetSelectStiff(), -1);
  EXPECT_EQ(site.GetCloseSel(), 2);
  EXPECT_EQ(site.GetSelectSel(), 1);
  // Stands have a list of their own, so the answer is index 0 although the other list holds three
  // records. The same record is not found when the second argument is TRUE.
  auto pStand = std::make_unique<CKsarSelect>();
  pStand->SetKind(5);
  pStand->SetClose(TRUE);
  site.m_arrSelectSingleStand.Add(pStand.release());
  EXPECT_EQ(site.GetSelectStand(-1, FALSE), 0);
  EXPECT_EQ(site.GetSelectStand(-1, TRUE), -1);
}

} // namespace
