// The catalogue reference guard behind the type pages' delete and recommended values: one table
// row per holder (struts of a level, a construction-stage stand, a strut type's corner-brace
// index, stiffeners and bracing of a level). A used type is not deleted; once unused, deleting it
// keeps every other holder on the record it named before (by index and by name), the project
// reloads with the same types, and an insert then a remove at one place is the identity.
#include "TypeListFixture.h"

#include "MemberType/Frame/TypeListController.h"

#include "Construction/ConstructionRecords.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"
#include "Root/CatalogueRefs.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarRakerPile.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"

#include "Archive.h"
#include "File.h"
#include "Resources/TemplateLayout.h"

#include <cctype>
#include <functional>

namespace
{
// A holder of one stored index, made on the project.
struct CHolder
{
  // The functions capture plain pointers to objects of the project, so a holder may be used only
  // while the project and that object exist.
  std::function<LONG()> get;
  std::function<void(LONG)> set;
};
using MakeHolder = std::function<CHolder(CKsarDataStd& root, CKsarDBDefault& db, int nKey)>;

// Finds level "L1" of the first site or makes it on first use, so the holders of one test share a
// level.
CKsarSppStep& Level(CKsarDataStd& root)
{
  CKsarObj* pSite = root.GetTempObj(0);
  CKsarSppStep* pLevel = pSite->GetDataSppStepKey("L1");
  return pLevel ? *pLevel : *pSite->AddDataSppStep("L1");
}

// The site's first deck, made on first use.
CKsarLinning& Deck(CKsarDataStd& root)
{
  CKsarObj* pSite = root.GetTempObj(0);
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(pSite->m_mapLinning))
    return deck;
  return *pSite->AddBokgong();
}

// Gives "K0", "K1" and so on, so three calls with different numbers make three separate members
// instead of naming one twice.
CString Key(int n)
{
  CString s;
  s.Format("K%d", n);
  return s;
}

// clang-format off
struct HolderCase
{
  const char* name;
  UINT nMenuId;
  const char* pszUserLine; // the refusal's line for one holder
  // Called three times per test, with n = 0, 1 and 2; it must give a separate holder each time.
  MakeHolder make;
  int nTab = 0;            // the page's tab that shows the list
};

// A row names the page whose list is tested, the line shown when a delete is refused, and how to
// make one holder. The count in that line is 1, because the test puts just one holder on the type
// it tries to delete.
const HolderCase kHolders[] = {
    {"a strut of a level", 12061, "가시설1 : 버팀보 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int n) {
       CKsarStrut* p = Level(root).AddDataStrut(Key(n));
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }},
    {"a construction-stage strut stand", 12061, "가시설1 : 시공단계 버팀보 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int) {
       // A new design section with its own model is made at each call, so no key is needed to keep
       // the stands apart.
       CKsarMapSoilAnalysis* pSec = root.GetTempObj(0)->AddDesignSec();
       CKsarAnaysisConstruction* pModel = pSec->GetDanmyun()->AddConstruction(-1);
       CConstructionStand* p = pModel->AddStand(-1);
       // The kind decides which list the stand's index belongs to; without it the index would not
       // count as a use of a strut type.
       p->m_nType = static_cast<LONG>(ConstructionStandKind::Strut);
       return CHolder{[p] { return p->m_nIndexMember; }, [p](LONG k) { p->m_nIndexMember = k; }}; }},
    {"a strut type's corner brace", 12062, "부재 형식 : 버팀보 형식 1개",
     [](CKsarDataStd&, CKsarDBDefault& db, int n) {
       // Here the holder is itself a catalogue record: strut type n, which refers to a
       // corner-brace type. No member of the site is involved.
       CKsarDBStrut* p = db.GetStrut(n);
       return CHolder{[p] { return p->m_nHwataIndex; }, [p](LONG k) { p->m_nHwataIndex = k; }}; }},
    {"a knee brace's corner brace", 12062, "부재 형식 : 버팀보 형식 1개",
     [](CKsarDataStd&, CKsarDBDefault& db, int n) {
       // The bracket belongs to the strut type, so its use is reported under the same line as the
       // strut type's own index.
       CKsarDBBracket* p = db.GetStrut(n)->m_pBracket.get();
       return CHolder{[p] { return p->m_nHwataIndex; }, [p](LONG k) { p->m_nHwataIndex = k; }}; }},
    {"a horizontal stiffener", 12074, "가시설1 : 수평 보강재 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int n) {
       CKsarHStiffner* p = Level(root).AddDataHStiffner(Key(n), "G");
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }},
    {"a vertical stiffener", 12075, "가시설1 : 수직 보강재 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int) {
       CKsarVStiffner* p = Level(root).AddDataVStiffner();
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }},
    {"a strut bracing", 12076, "가시설1 : 버팀보 브레이싱 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int n) {
       CKsarStrutBracing* p = Level(root).AddDataHBracing(Key(n));
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }},
    {"an earth anchor of a level", 12066, "가시설1 : 어스앵커 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int n) {
       CKsarEarthAnchor* p = Level(root).AddDataEarthAnchor(Key(n), 0);
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }},
    {"a construction-stage anchor stand", 12066, "가시설1 : 시공단계 어스앵커 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int) {
       CKsarMapSoilAnalysis* pSec = root.GetTempObj(0)->AddDesignSec();
       CKsarAnaysisConstruction* pModel = pSec->GetDanmyun()->AddConstruction(-1);
       CConstructionStand* p = pModel->AddStand(-1);
       p->m_nType = static_cast<LONG>(ConstructionStandKind::Anchor);
       return CHolder{[p] { return p->m_nIndexMember; }, [p](LONG k) { p->m_nIndexMember = k; }}; }},
    {"a rock bolt of a level", 12067, "가시설1 : 록볼트 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int n) {
       CKsarRockBolt* p = Level(root).AddDataRockBolt(Key(n), 0);
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }},
    {"a soil nail of a level", 12068, "가시설1 : 소일네일 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int n) {
       CKsarSoilNail* p = Level(root).AddDataSoilNail(Key(n), 0);
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }},
    {"a horizontal stiffener's U-bolt", 12073, "가시설1 : 수평 보강재 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int n) {
       CKsarHStiffner* p = Level(root).AddDataHStiffner(Key(n), "G");
       // The U-bolt index counts as a use only while this switch is on.
       p->SetUBolt(1);
       return CHolder{[p] { return LONG{p->GetIdxUBolt()}; },
                      [p](LONG k) { p->SetIdxUBolt(static_cast<int>(k)); }}; }},
    {"a raker of a level", 12063, "가시설1 : 레이커 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int n) {
       CKsarRaker* p = Level(root).AddDataRaker(Key(n), 0);
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }},
    {"a construction-stage raker stand", 12063, "가시설1 : 시공단계 레이커 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int) {
       CKsarMapSoilAnalysis* pSec = root.GetTempObj(0)->AddDesignSec();
       CKsarAnaysisConstruction* pModel = pSec->GetDanmyun()->AddConstruction(-1);
       CConstructionStand* p = pModel->AddStand(-1);
       p->m_nType = static_cast<LONG>(ConstructionStandKind::Raker);
       return CHolder{[p] { return p->m_nIndexMember; }, [p](LONG k) { p->m_nIndexMember = k; }}; }},
    {"a raker's base", 12063, "가시설1 : 레이커 기초 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int n) {
       CKsarRaker* p = Level(root).AddDataRaker(Key(n), 0);
       // A raker holds two indexes, one for its type and one for its base. This row tests the
       // second, so the list is the one on tab 1.
       return CHolder{[p] { return p->GetIdxBaseDB(); }, [p](LONG k) { p->SetIdxBaseDB(k); }}; }, 1},
    {"a raker base of a level", 12063, "가시설1 : 레이커 기초 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int) {
       CKsarRakerBase* p = Level(root).AddDataRakerBase(0);
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }, 1},
    {"a horizontal raker pile only", 12063, "가시설1 : 레이커 기초 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int) {
       // The pile refers to the same base list without any raker or raker base beside it, and it
       // is reported by the same line as a base.
       CKsarRakerPileHor* p = Level(root).AddDataRakerPileHor(0);
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }, 1},
    {"a vertical raker pile only", 12063, "가시설1 : 레이커 기초 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int) {
       CKsarRakerPileVer* p = Level(root).AddDataRakerPileVer(0);
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }, 1},
    {"a middle pile of the site", 12077, "가시설1 : 중간파일 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int n) {
       // Middle piles belong to the site, not to a level, so Level() is not needed here.
       CKsarTMidPile* p = root.GetTempObj(0)->AddDataMidPile(Key(n));
       return CHolder{[p] { return LONG{p->GetIdxDB()}; }, [p](LONG k) { p->SetIdxDB(static_cast<int>(k)); }}; }},
    {"a middle pile's stiffener", 12086, "가시설1 : 중간파일 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int n) {
       CKsarTMidPile* p = root.GetTempObj(0)->AddDataMidPile(Key(n));
       // The same pile has a second index into the stiffener list; the user is still reported as a
       // middle pile.
       return CHolder{[p] { return LONG{p->GetIdxDBStiffner()}; },
                      [p](LONG k) { p->SetIdxDBStiffner(static_cast<int>(k)); }}; }},
    {"a middle-pile stiffener of a level", 12086, "가시설1 : 중간파일 보강재 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int) {
       CKsarMidPileStiffner* p = Level(root).AddDataMidPileStiffner();
       return CHolder{[p] { return p->GetIdxDB(); }, [p](LONG k) { p->SetIdxDB(k); }}; }},
    {"a deck middle pile", 12085, "가시설1 : 복공 중간파일 1개",
     [](CKsarDataStd& root, CKsarDBDefault&, int) {
       // The pile is added to the deck, so it is counted as a deck middle pile and not as one of
       // the site.
       CKsarLMidPile* p = Deck(root).AddMidPile();
       return CHolder{[p] { return p->GetDBIndex(); }, [p](LONG k) { p->SetDBIndex(k); }}; }},
};
// clang-format on

class ReferenceGuard : public TypePageTest, public ::testing::WithParamInterface<HolderCase>
{
protected:
  // The list of the case grown to four types named "형식0" ... "형식3", with holders at 1, 2, 3.
  void SetUp() override
  {
    const HolderCase& c = GetParam();
    OpenPage(c.nMenuId);
    // The tab decides which list the page shows, so it is selected before the list definition is
    // taken below.
    if (c.nTab != 0)
    {
      ASSERT_TRUE(m_user->SelectTab(IDC_INPUT_TAB, c.nTab));
    }
    m_pDef = &Page().List().Def();
    // Types are added at the end until there are four; the tests rely on that count and on the
    // highest index 3.
    while (Count() < 4)
      m_pDef->pfnAdd(DB(), Count());
    // Distinct names let Delete() find a type in the tree and let HeldNames() tell the records
    // apart.
    for (LONG i = 0; i < 4; ++i)
      m_pDef->pfnName(DB(), i)->Format("형식%d", static_cast<int>(i));
    Page().List().InitTree();
    // Holder n is put on type n + 1, so types 1, 2 and 3 have one user each from here and type 0
    // has none.
    for (int n = 0; n < 3; ++n)
    {
      m_holders.push_back(c.make(m_project.Root(), DB(), n));
      m_holders.back().set(n + 1);
    }
  }
  LONG Count() { return m_pDef->pfnSize(DB()); }
  CString NameOf(LONG n) { return *m_pDef->pfnName(DB(), n); }
  // Names are compared rather than indexes, because after a delete an index may change while the
  // record it means must not.
  std::vector<CString> HeldNames()
  {
    std::vector<CString> names;
    for (const CHolder& h : m_holders)
      names.push_back(NameOf(h.get()));
    return names;
  }
  // Deletes type n as the user does on the page (answering Yes), or through the guard's own steps.
  BOOL Delete(LONG n)
  {
    // The click does not tell how it ended, so a shorter list is taken as the sign that the type
    // was deleted.
    const LONG nBefore = Count();
    EXPECT_TRUE(m_user->Tree(IDC_TYPE_TREE).Select({m_pDef->texts.pszRoot, NameOf(n)}));
    EXPECT_TRUE(m_user->Click(IDC_TYPE_DELETE));
    return Count() < nBefore;
  }

  const CTypeListDef* m_pDef = nullptr;
  // In the order they were made: [0] starts at type 1, [1] at type 2 and [2] at type 3.
  std::vector<CHolder> m_holders;
};

TEST_P(ReferenceGuard, AUsedTypeIsKeptAndAnUnusedOneGoesWithoutMovingAnyMember)
{
  const HolderCase& c = GetParam();
  CCatalogueRefs refs(m_project.Root());
  ASSERT_TRUE(CCatalogueRefs::IsCovered(m_pDef->list));
  // Just the holder at [1] refers to type 2, and the highest index in use is the 3 of the holder
  // at [2].
  EXPECT_EQ(refs.Count(m_pDef->list, 2), 1);
  EXPECT_EQ(refs.MaxIndexUsed(m_pDef->list), 3);
  EXPECT_EQ(refs.Users(m_pDef->list, 2, 10).size(), 1u);

  EXPECT_FALSE(Delete(2)) << "type 2 is used";
  EXPECT_EQ(Count(), 4);
  CString strExpected;
  // The refusal text has a place for the users, where each user's line ends with a line break.
  strExpected.Format(CString(kTypeInUse), (CString(c.pszUserLine) + "\n").GetString());
  EXPECT_EQ(Boxes().Texts().back(), strExpected);

  // The member at 2 moves to 1; type 2 is then free and goes.
  m_holders[1].set(1);
  const std::vector<CString> before = HeldNames();
  ASSERT_TRUE(Delete(2));
  EXPECT_EQ(Count(), 3);
  // Without "형식2" the list is "형식0", "형식1", "형식3". The last holder must go from 3 to 2 to name
  // "형식3" still.
  EXPECT_EQ(HeldNames(), before) << "every holder names the record it named before";
  EXPECT_EQ(m_holders[0].get(), 1);
  EXPECT_EQ(m_holders[1].get(), 1);
  EXPECT_EQ(m_holders[2].get(), 2) << "the holder behind the removed type moved down by one";
  EXPECT_EQ(refs.CountOutOfRange(m_pDef->list), 0);
}

TEST_P(ReferenceGuard, AnInsertThenARemoveAtOnePlaceIsTheIdentity)
{
  CCatalogueRefs refs(m_project.Root());
  std::vector<LONG> before;
  for (const CHolder& h : m_holders)
    before.push_back(h.get());
  // Only the holders' indexes are shifted here; the list stays as it is. Indexes from 2 upwards go
  // up by one: 1, 2, 3 become 1, 3, 4.
  refs.ShiftAfterInsert(m_pDef->list, 2);
  EXPECT_EQ(m_holders[0].get(), 1);
  EXPECT_EQ(m_holders[1].get(), 3);
  // Indexes behind 2 come down by one, so 1, 3, 4 become 1, 2, 3 again.
  refs.ShiftAfterRemove(m_pDef->list, 2);
  std::vector<LONG> after;
  for (const CHolder& h : m_holders)
    after.push_back(h.get());
  EXPECT_EQ(after, before);
}

TEST_P(ReferenceGuard, IndexesOutsideTheListAreCounted)
{
  CCatalogueRefs refs(m_project.Root());
  // -1 lies before the list and Count() is the first index past it. The third holder stays at 3
  // and is not counted, which gives 2.
  m_holders[0].set(-1);
  m_holders[1].set(Count());
  EXPECT_EQ(refs.CountOutOfRange(m_pDef->list), 2);
}

INSTANTIATE_TEST_SUITE_P(Holders, ReferenceGuard, ::testing::ValuesIn(kHolders),
                         [](const ::testing::TestParamInfo<HolderCase>& info)
                         {
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so spaces, hyphens and apostrophes become '_'. The resulting
                           // names must stay distinct.
                           std::string name;
                           for (const char* p = info.param.name; *p; ++p)
                             name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                           return name;
                         });

// The strut list stored and reloaded: the members keep their types after a delete.
// A strut stand is not a use of the anchor type of the same index, nor an anchor stand one of the
// strut type; a U-bolt index of a stiffener whose U-bolt switch is off is no use either.
TEST(ReferenceGuardKinds, StandsCountForTheirOwnKindAndASwitchedOffUBoltForNone)
{
  // Installed before the project is made, so that a message is recorded instead of waiting for an
  // answer.
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project;
  CKsarDataStd& root = project.Root();
  CKsarAnaysisConstruction* pModel = root.GetTempObj(0)->AddDesignSec()->GetDanmyun()->AddConstruction(-1);
  CConstructionStand* pStand = pModel->AddStand(-1);
  pStand->m_nType = static_cast<LONG>(ConstructionStandKind::Anchor);
  pStand->m_nIndexMember = 1;
  CKsarHStiffner* pStiff = Level(root).AddDataHStiffner("S", "G");
  // The index is set while the switch is off, so the first count must be 0 although the index
  // names a U-bolt.
  pStiff->SetIdxUBolt(1);
  pStiff->SetUBolt(0);
  // Made once, before the switch is turned on below. The later count of 1 shows that the holders
  // are read at each call and not collected here.
  const CCatalogueRefs refs(root);
  EXPECT_EQ(refs.Count(ECatalogueList::Anchor, 1), 1);
  EXPECT_EQ(refs.Count(ECatalogueList::Strut, 1), 0);
  EXPECT_EQ(refs.Count(ECatalogueList::UBolt, 1), 0);
  pStiff->SetUBolt(1);
  EXPECT_EQ(refs.Count(ECatalogueList::UBolt, 1), 1);
}

// The plate lists of tie cables, rock bolts, soil nails and rakers are named by their types' plate
// indexes (catalogue rows); a tie cable form without a plate (-1) names none. The joint lists have
// rows without holders: they delete freely.
TEST(ReferenceGuardPlates, TheTypesPlateIndexesAreCatalogueRows)
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project;
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  const CCatalogueRefs refs(project.Root());
  // clang-format off
  const struct
  {
    ECatalogueList list;
    const char* pszKind;
    // Returns a reference, so the loop can both set the index and see how the shifts change it.
    LONG& (*ref)(CKsarDBDefault& db);
  } cases[] = {
      {ECatalogueList::PlateTie, "타이케이블 형식", [](CKsarDBDefault& d) -> LONG& { return d.GetTieRod(0)->m_nPlateCIdx; }},
      {ECatalogueList::PlateRockBolt, "록볼트 형식", [](CKsarDBDefault& d) -> LONG& { return d.GetRockBolt(0)->m_nPlateIndex; }},
      {ECatalogueList::PlateSoilNail, "소일네일 형식", [](CKsarDBDefault& d) -> LONG& { return d.GetSoilNail(0)->m_nPlateIndex; }},
      {ECatalogueList::PlateRaker, "레이커 형식", [](CKsarDBDefault& d) -> LONG& { return d.GetRaker(0)->m_nPlateIndex; }},
  };
  // clang-format on
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.pszKind);
    ASSERT_TRUE(CCatalogueRefs::IsCovered(c.list));
    // Lies past the end of the plate lists, which the out-of-range check needs, and above the
    // other plate indexes, so it is the maximum and has one user.
    constexpr LONG kFar = 57;
    c.ref(db) = kFar;
    EXPECT_EQ(refs.Count(c.list, kFar), 1);
    EXPECT_EQ(refs.MaxIndexUsed(c.list), kFar);
    EXPECT_EQ(refs.Users(c.list, kFar, 10), (std::vector<CCatalogueUser>{{"부재 형식", c.pszKind, 1}}));
    // At least 1 and not exactly 1, because other types may hold indexes outside the list as well.
    EXPECT_GE(refs.CountOutOfRange(c.list), 1);
    // The shifting methods are called on a temporary because refs is const. An insert at 57 also
    // moves the index that stands exactly there, giving 58.
    CCatalogueRefs(project.Root()).ShiftAfterInsert(c.list, kFar);
    EXPECT_EQ(c.ref(db), kFar + 1);
    // A remove at 0 lowers the indexes behind it, so 58 becomes 57 again although the place is a
    // different one.
    CCatalogueRefs(project.Root()).ShiftAfterRemove(c.list, 0);
    EXPECT_EQ(c.ref(db), kFar);
    c.ref(db) = 0;
  }
  // For a tie cable -1 means no plate and is not an error, unlike the -1 that the holders' test
  // above counts as outside the list.
  db.GetTieRod(0)->m_nPlateCIdx = -1;
  EXPECT_EQ(refs.CountOutOfRange(ECatalogueList::PlateTie), 0) << "a form without a plate";
  for (ECatalogueList list : {ECatalogueList::Welding, ECatalogueList::Bolting})
  {
    EXPECT_TRUE(CCatalogueRefs::IsCovered(list));
    EXPECT_EQ(refs.Count(list, 0), 0);
    // -1 stands for no index in use, since 0 would already be a valid row.
    EXPECT_EQ(refs.MaxIndexUsed(list), -1);
  }
}

TEST(ReferenceGuardStore, AProjectStoredAfterADeleteReloadsWithTheSameMemberTypes)
{
  CScopedMessageBoxService boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject project;
  CKsarDBDefault& db = *project.Project().Catalogue().m_pDBDefault;
  CKsarSppStep& level = Level(project.Root());
  CKsarStrut* pStrut = level.AddDataStrut("S");
  // Uses the fourth strut type, so a new project must come with at least four.
  pStrut->SetIdxDB(3);
  const CString strName = db.GetStrut(3)->m_strName;
  // Removes the type directly from the catalogue, without the page, so the shift on the next line
  // must follow with the same index. It takes the strut from 3 to 2.
  db.RemoveTempStrut(1, 0, 0);
  CCatalogueRefs(project.Root()).ShiftAfterRemove(ECatalogueList::Strut, 1);
  // The name was copied before the delete, so equal names mean that the strut still refers to the
  // same record.
  EXPECT_EQ(db.GetStrut(pStrut->GetIdxDB())->m_strName, strName);

  CMemFile file;
  {
    // The inner block ends the archive's life, which flushes its buffer into the file before the
    // file is read back.
    CArchive ar(&file, CArchive::store);
    level.Serialize(ar);
  }
  // Storing leaves the position at the end, so loading has to start again from the beginning.
  file.SeekToBegin();
  // A level on its own, outside any project, so what it holds after loading can come only from the
  // file.
  CKsarSppStep loaded;
  {
    CArchive ar(&file, CArchive::load);
    loaded.Serialize(ar);
  }
  ASSERT_NE(loaded.GetDataStrut("S"), nullptr);
  // The shifted index is what was stored: 2, not the 3 that was set at first.
  EXPECT_EQ(loaded.GetDataStrut("S")->GetIdxDB(), 2);
}
} // namespace
