// The retaining-wall types and what names them: walls and their segments by one combined index
// (single types, then mixed types), the mixed walls' components and plan wall, the grouting types'
// per-wall data and the grouting zones by name. Adding, renaming and deleting a wall type on the
// page keeps every holder on the type it named; a used type is not deleted.
#include "TypeListFixture.h"

#include "MemberType/Frame/TypeListController.h"
#include "MemberType/Wall/InputDefRetainingWall.h"
#include "MemberType/Wall/SidePileRules.h"

#include "Earthwork/KsarGrouting.h"
#include "Root/CatalogueRefs.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Archive.h"
#include "File.h"

#include <functional>
#include <map>

namespace
{
// Presses the buttons of the wall type page and checks that the holders of a type still mean the
// same one afterwards. SetUp opens the page and then adds a wall with a segment, a mixed wall and
// a grouting zone; the indexes and counts in the tests rest on these and on seven single types.
// Walls and segments hold a combined index that moves when single types come or go, while zones
// and mixed components hold a name, so tests note names before a click and resolve the holders
// again after it.
class WallTypeRefs : public TypePageTest
{
protected:
  void SetUp() override
  {
    OpenPage(12069);
    ASSERT_EQ(Page().List().GetCount(), 7);
    // Site 1: a wall of single type 2 with a segment of single type 4; a wall of mixed type 1.
    CKsarObj* pSite = m_project.Root().GetTempObj(0);
    m_pWall = pSite->AddRetainingWall();
    m_pWall->SetIdxDBLast(2);
    m_pBit = m_pWall->AddBit();
    m_pBit->SetIdxDB(4);
    m_pMixWall = m_project.Root().GetTempObj(1)->AddRetainingWall();
    // The mixed types follow the single ones in the combined index: with 7 single types, mixed
    // type 1 is 7 + 1 = 8.
    m_pMixWall->SetIdxDBLast(Singles() + 1);
    // A grouting zone of site 2 takes its data from type 5's name.
    m_pZone = m_project.Root().GetTempObj(1)->AddGrouting();
    m_pZone->SetDBNameRWallBit(Name(5));
  }
  LONG Singles() { return DB().GetSoilWallSize(); }
  CString Name(LONG n) { return DB().GetRetainingWall(n, 0)->m_strName; }
  // The name of the type a combined index gives (a mixed type by its name).
  CString TypeAt(LONG nCombined)
  {
    // With 7 single types, 6 is the last single type and 7 is mixed type 0; after an add, 7 is a
    // single type.
    return nCombined < Singles() ? Name(nCombined) : DB().GetSoilWallMix(nCombined - Singles())->m_strName;
  }
  BOOL Press(const CString& strType, UINT nButton)
  {
    // The result tells that the click went through, not that the action was allowed: a refused
    // delete gives TRUE too, so tests also look at the list size.
    EXPECT_TRUE(SelectType(strType));
    return m_user->Click(nButton);
  }

  CKsarRetainingWall* m_pWall = nullptr;
  CKsarRetainingWallBit* m_pBit = nullptr;
  CKsarRetainingWall* m_pMixWall = nullptr;
  CKsarGrouting* m_pZone = nullptr;
};

// A new single type pushes the mixed types back by one. An index left at 8 after the add would
// mean mixed type 0 instead of 1, which the comparison by name shows.
TEST_F(WallTypeRefs, AddingOrCopyingASingleTypeKeepsTheMixedTypesOfTheWalls)
{
  const CString strMixed = TypeAt(m_pMixWall->GetIdxDBLast());
  const CString strSingle = TypeAt(m_pWall->GetIdxDBLast());
  ASSERT_TRUE(Press(Name(0), IDC_TYPE_ADD));
  EXPECT_EQ(Singles(), 8);
  EXPECT_EQ(TypeAt(m_pMixWall->GetIdxDBLast()), strMixed);
  EXPECT_EQ(m_pMixWall->GetIdxDBLast(), 9);
  ASSERT_TRUE(Press(Name(1), IDC_TYPE_COPY));
  EXPECT_EQ(Singles(), 9);
  EXPECT_EQ(TypeAt(m_pMixWall->GetIdxDBLast()), strMixed);
  EXPECT_EQ(TypeAt(m_pWall->GetIdxDBLast()), strSingle);
  // The segment keeps its number through both clicks, so neither new type may be put in front of
  // type 4.
  EXPECT_EQ(m_pBit->GetIdxDB(), 4);
}

TEST_F(WallTypeRefs, RenamingATypeMovesEveryReferenceByName)
{
  const CString strOld = Name(5);
  CKsarDBGrouting& grouting = *DB().GetGrouting(0);
  grouting.m_strSoilWall = strOld;
  // The per-wall data is found by name. Without an entry under the old name, the later check that
  // it is gone would prove nothing.
  ASSERT_TRUE(grouting.IsExistRetWallInfo(strOld));
  const double dSpan = grouting.GetSpan(strOld);
  CKsarDBMixSoilWallDB& mix = *DB().GetSoilWallMix(0);
  mix.GetRetainingWall(0)->m_strName = strOld;

  ASSERT_TRUE(SelectType(strOld));
  Page().m_strName = "새 벽체";
  Page().UpdateData(FALSE);
  ASSERT_TRUE(m_user->Click(IDC_TYPE_RENAME));
  EXPECT_EQ(Name(5), "새 벽체");
  EXPECT_EQ(grouting.m_strSoilWall, "새 벽체");
  EXPECT_FALSE(grouting.IsExistRetWallInfo(strOld));
  // The entry must move with its values; a fresh entry under the new name could have another span.
  EXPECT_DOUBLE_EQ(grouting.GetSpan("새 벽체"), dSpan);
  EXPECT_EQ(mix.GetRetainingWall(0)->m_strName, "새 벽체");
  EXPECT_EQ(m_pZone->GetDBNameRWallBit(), "새 벽체");
  EXPECT_EQ(m_pZone->GetDBDataRetW(), DB().GetRetainingWall(5, 0));
}

TEST_F(WallTypeRefs, ATypeNamedByAGroutingZoneIsNotDeleted)
{
  const CString strName = Name(5);
  CCatalogueRefs refs(m_project.Root());
  // The zone from SetUp is the one holder of type 5, so the count is exact and the message can be
  // checked for the number 1.
  EXPECT_EQ(refs.Count(ECatalogueList::SoilWall, 5), 1);
  EXPECT_TRUE(Press(strName, IDC_TYPE_DELETE));
  EXPECT_EQ(Singles(), 7);
  EXPECT_EQ(Name(5), strName);
  EXPECT_NE(Boxes().Texts().back().Find("그라우팅 벽체 1개"), -1) << Boxes().Texts().back().GetString();
}

TEST_F(WallTypeRefs, AnAllowedDeleteShiftsTheWallsAndCleansTheGroutingData)
{
  // Type 3 is named by nothing once the mixed walls do not use it.
  const CString strGone = Name(3);
  // Mixed types can hold type 3 by component name or by plan wall index; both are moved to type 0
  // so that the delete is allowed.
  for (LONG i = 0; i < DB().GetSoilWallMixSize(); ++i)
  {
    CKsarDBMixSoilWallDB& mix = *DB().GetSoilWallMix(i);
    for (LONG k = 0; k < mix.GetSoilWallSize(); ++k)
      if (mix.GetRetainingWall(k)->m_strName == strGone)
        mix.GetRetainingWall(k)->m_strName = Name(0);
    if (mix.m_nPlanWallIndex == 3)
      mix.m_nPlanWallIndex = 0;
  }
  DB().GetSoilWallMix(0)->m_nPlanWallIndex = 6;
  CKsarDBGrouting& grouting = *DB().GetGrouting(1);
  // A grouting type that names the wall type does not stop the delete: it falls back to type 0 and
  // loses its per-wall entry.
  grouting.m_strSoilWall = strGone;
  ASSERT_TRUE(grouting.IsExistRetWallInfo(strGone));
  const CString strMixed = TypeAt(m_pMixWall->GetIdxDBLast());
  const CString strSegment = TypeAt(m_pBit->GetIdxDB());
  const CString strPlan = Name(6);

  ASSERT_TRUE(Press(strGone, IDC_TYPE_DELETE));
  ASSERT_EQ(Singles(), 6);
  EXPECT_EQ(m_pWall->GetIdxDBLast(), 2) << "in front of the deleted type";
  // Behind the deleted type the numbers drop by one: the segment from 4 to 3, the mixed wall from
  // 8 to 7.
  EXPECT_EQ(TypeAt(m_pBit->GetIdxDB()), strSegment);
  EXPECT_EQ(m_pBit->GetIdxDB(), 3);
  EXPECT_EQ(TypeAt(m_pMixWall->GetIdxDBLast()), strMixed);
  EXPECT_EQ(Name(DB().GetSoilWallMix(0)->m_nPlanWallIndex), strPlan);
  EXPECT_FALSE(grouting.IsExistRetWallInfo(strGone));
  EXPECT_EQ(grouting.m_strSoilWall, Name(0));
  EXPECT_EQ(CCatalogueRefs(m_project.Root()).CountOutOfRange(ECatalogueList::SoilWall), 0);
}

TEST_F(WallTypeRefs, AMixedComponentOrPlanWallKeepsItsType)
{
  const CString strComponent = DB().GetSoilWallMix(0)->GetRetainingWall(0)->m_strName;
  LONG nComponent = -1;
  for (LONG i = 0; i < Singles(); ++i)
    if (Name(i) == strComponent)
      nComponent = i;
  ASSERT_GE(nComponent, 0);
  EXPECT_GE(CCatalogueRefs(m_project.Root()).Count(ECatalogueList::SoilWall, nComponent), 1);
  EXPECT_TRUE(Press(strComponent, IDC_TYPE_DELETE));
  EXPECT_EQ(Singles(), 7);
  EXPECT_NE(Boxes().Texts().back().Find("복합벽체 형식"), -1);
}

// ---- side piles --------------------------------------------------------------------------------

TEST(SidePileText, KindAndBoxTypeFollowTheRulesInOrder)
{
  // H-U-300 shows the order of the rules, as it counts as H although it also contains a U.
  // Slurry_wall shows that upper and lower case matter. In this table the U texts alone set a box
  // type: plain U gives 0, U_T2 to U_T4 give 1 to 3.
  const struct
  {
    const char* text;
    BOOL bKnown;
    LONG nKind;
    LONG nBox;
  } cases[] = {
      {"Slurry_Wall", TRUE, 3, 9},    {"H-300x300x10x15", TRUE, 0, 9}, {"O-508.0x12", TRUE, 1, 9},
      {"U-400x170x15.5", TRUE, 2, 0}, {"U_T2-400x170", TRUE, 2, 1},    {"U_T3-400x170", TRUE, 2, 2},
      {"U_T4-400x170", TRUE, 2, 3},   {"H-U-300", TRUE, 0, 9},         {"Slurry_wall", FALSE, 7, 9},
      {"무엇", FALSE, 7, 9},
  };
  for (const auto& c : cases)
  {
    // None of the texts sets 7 or 9, so finding them afterwards means that the argument was left
    // alone.
    LONG nKind = 7;
    LONG nBox = 9;
    EXPECT_EQ(ApplySidePileText(c.text, nKind, nBox), c.bKnown) << c.text;
    EXPECT_EQ(nKind, c.nKind) << c.text;
    EXPECT_EQ(nBox, c.nBox) << c.text;
  }
}

TEST_F(WallTypeRefs, AChangedSidePileSectionReachesOnlyPilesOfTheTypeThatCarryTheOldOne)
{
  CKsarDBRetainingWall& type = *DB().GetRetainingWall(2, 0);
  // Both wall types get the same section kind and both walls a pile with the old text, so the
  // other wall's pile can differ by its type alone.
  type.m_nSectionKind = 0;
  const CString strOld = "H-300x300x10x15";
  CKsarSidePile* pInherited = m_pWall->AddSidePile();
  m_pWall->SetSidePileBeam(pInherited->GetKey(), strOld);
  CKsarSidePile* pOwn = m_pWall->AddSidePile();
  m_pWall->SetSidePileBeam(pOwn->GetKey(), "H-350x350x12x19");
  CKsarRetainingWall* pOther = m_project.Root().GetTempObj(0)->AddRetainingWall();
  pOther->SetIdxDBLast(1);
  DB().GetRetainingWall(1, 0)->m_nSectionKind = 0;
  CKsarSidePile* pOtherPile = pOther->AddSidePile();
  pOther->SetSidePileBeam(pOtherPile->GetKey(), strOld);

  // The result counts the piles changed: of the three, one has both the type and the old section.
  EXPECT_EQ(PassSidePileSection(m_project.Root(), &type, strOld, "H-400x400x13x21"), 1);
  EXPECT_EQ(m_pWall->GetSidePileBeamSection(pInherited->GetKey()), "H-400x400x13x21");
  EXPECT_EQ(m_pWall->GetSidePileBeamSection(pOwn->GetKey()), "H-350x350x12x19");
  EXPECT_EQ(pOther->GetSidePileBeamSection(pOtherPile->GetKey()), strOld);
}

// The type names of a site's walls and segments, by key, through the combined index.
std::map<CString, CString> WallTypeNames(const CKsarObj& site, const std::function<CString(LONG)>& typeAt)
{
  // A segment's entry joins the wall key and the segment key with a bar, so equal segment keys in
  // different walls do not overwrite one another.
  std::map<CString, CString> names;
  CStringArray keys;
  site.GetArrKeyRetWall(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
  {
    const CKsarRetainingWall& wall = *site.GetRetainingWall(keys[i]);
    names[keys[i]] = typeAt(wall.GetIdxDBLast());
    CStringArray bits;
    wall.GetSortedBitKeyArray(bits);
    for (INT_PTR k = 0; k < bits.GetSize(); ++k)
      names[keys[i] + "|" + bits[k]] = typeAt(wall.GetBitDBIndex(bits[k]));
  }
  return names;
}

TEST_F(WallTypeRefs, StoringAndReloadingTheSitesKeepsEveryWallsTypeAfterAnAdd)
{
  Boxes().AddAnswer(IDYES);
  ASSERT_TRUE(Press(Name(0), IDC_TYPE_ADD));
  const auto typeAt = [this](LONG n) { return TypeAt(n); };
  for (LONG s = 0; s < 2; ++s)
  {
    SCOPED_TRACE(s);
    CKsarObj& site = *m_project.Root().GetTempObj(s);
    const std::map<CString, CString> before = WallTypeNames(site, typeAt);
    ASSERT_FALSE(before.empty());
    CMemFile file;
    {
      // The archive buffers what it writes; its destructor at the end of this block flushes the
      // rest before the file is read.
      CArchive ar(&file, CArchive::store);
      site.Serialize(ar);
    }
    file.SeekToBegin();
    CKsarObj loaded;
    {
      CArchive ar(&file, CArchive::load);
      loaded.Serialize(ar);
    }
    EXPECT_EQ(WallTypeNames(loaded, typeAt), before);
  }
}

} // namespace
