// The support level's member operations: names given by the Add operations, replacement by key,
// finds in groups, counts, distinct and new group names, walls through the members' entities and
// the nearest strut along a wall.
#include "Support/KsarSppStep.h"

#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarRaker.h"
#include "Support/KsarRakerPile.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ksar::test;

namespace
{

// A site with one level; walls are plain members reached through their entities.
struct CLevelFixture
{
  // Members are initialised in the order of declaration: the site reference needs the project, and
  // the level needs the site. Moving one of these lines up would use an object that does not exist
  // yet.
  CTinyProject project{1};
  CKsarObj& site = *project.Site(0);
  CKsarSppStep& step = *site.AddDataSppStep(CString());
  // Base-class objects are enough as walls, since the tests use only their keys and their
  // entities. They live in the fixture, not in a map of the site.
  CKsarSmartData wallA;
  CKsarSmartData wallB;
  CSmartEntity* pWallEttA = nullptr;
  CSmartEntity* pWallEttB = nullptr;

  CLevelFixture()
  {
    // Nothing files these walls under the site, so the fixture gives them their site itself,
    // before their entities are made.
    wallA.SetTempObj(&site);
    wallB.SetTempObj(&site);
    pWallEttA = project.AddPiece(&wallA);
    pWallEttB = project.AddPiece(&wallB);
  }
  // A wale along the wall's entity.
  CSmartEntity* AddWale(CSmartEntity* pWallEtt)
  {
    // The level holds the wale, but the link to the wall lies in the entity: its first reference
    // key names the wall's entity. A wale without this step has an empty wall key.
    CKsarWale* pWale = step.AddWale();
    CSmartEntity* pEtt = project.AddBeam(pWale, CVector(0, 0, 10), CVector(10, 0, 10));
    pEtt->SetEttKeyRef(pWallEtt->GetKey(), CString());
    // The entity is returned rather than the wale, because AddStrut needs the entity keys of the
    // two wales.
    return pEtt;
  }
  // A strut from wale 1 to wale 2 with its distances at their walls.
  CKsarStrut* AddStrut(CSmartEntity* pWale1, CSmartEntity* pWale2, double dDist1, double dDist2)
  {
    // The order of the arguments decides the ends: the first distance and the first reference key
    // belong to wall 1, the second ones to wall 2. Swapping only one pair would report each
    // distance at the wrong wall.
    CKsarStrut* pStrut = step.AddDataStrut(CString());
    pStrut->SetDistance(dDist1, dDist2);
    project.AddBeam(pStrut, CVector(dDist1, 0, 10), CVector(dDist2, 8, 10))
        ->SetEttKeyRef(pWale1->GetKey(), pWale2->GetKey());
    return pStrut;
  }
};

// Every case adds to the same level, yet each kind starts its own numbering, which shows that the
// count comes from the member's own map and not from the whole level.
TEST(SppStepMaps, AddOperationsNameNewMembersByTheirCount)
{
  CLevelFixture f;
  // The lambdas below hold this reference, so the fixture has to outlive the table of cases.
  CKsarSppStep& s = f.step;
  struct Case
  {
    const char* name;
    std::function<CString()> add;
    const char* first;
    const char* second;
  };
  // Three naming rules meet here. Most kinds count after the addition and start at 1; the raker
  // base and the two raker piles count before it and start at 0; both kinds of wale stay unnamed.
  const Case cases[] = {
      {"strut counts after the addition", [&] { return s.AddDataStrut(CString())->GetName(); }, "Strut 1",
       "Strut 2"},
      {"tie cable", [&] { return s.AddDataTieCable(CString())->GetName(); }, "TieCable 1", "TieCable 2"},
      {"horizontal stiffener", [&] { return s.AddDataHStiffner(CString(), "G")->GetName(); }, "HStiffner 1",
       "HStiffner 2"},
      {"horizontal bracing", [&] { return s.AddDataHBracing(CString())->GetName(); }, "HBracing 1",
       "HBracing 2"},
      {"raker", [&] { return s.AddDataRaker(CString(), 0)->GetName(); }, "Raker 1", "Raker 2"},
      {"earth anchor", [&] { return s.AddDataEarthAnchor(CString(), 0)->GetName(); }, "EarthAnchor 1",
       "EarthAnchor 2"},
      {"rock bolt", [&] { return s.AddDataRockBolt(CString(), 0)->GetName(); }, "RockBolt 1", "RockBolt 2"},
      {"soil nail", [&] { return s.AddDataSoilNail(CString(), 0)->GetName(); }, "SoilNail 1", "SoilNail 2"},
      {"vertical stiffener", [&] { return s.AddDataVStiffner()->GetName(); }, "VStiffner 1", "VStiffner 2"},
      {"middle-pile bracing", [&] { return s.AddDataMidPileBracing()->GetName(); }, "MidPileBracing 1",
       "MidPileBracing 2"},
      {"middle-pile stiffener", [&] { return s.AddDataMidPileStiffner()->GetName(); }, "MidPileStiffner 1",
       "MidPileStiffner 2"},
      {"side-pile bracing", [&] { return s.AddDataSidePileBracing()->GetName(); }, "SidePileBracing 1",
       "SidePileBracing 2"},
      {"raker base counts before the addition", [&] { return s.AddDataRakerBase(0)->GetName(); },
       "RakerBase 0", "RakerBase 1"},
      {"horizontal raker pile", [&] { return s.AddDataRakerPileHor(0)->GetName(); }, "RakerPile_Hor 0",
       "RakerPile_Hor 1"},
      {"vertical raker pile", [&] { return s.AddDataRakerPileVer(0)->GetName(); }, "RakerPile_Ver 0",
       "RakerPile_Ver 1"},
      {"wales are unnamed", [&] { return s.AddWale()->GetName(); }, "", ""},
      {"second wales are unnamed", [&] { return s.AddPS2Wale()->GetName(); }, "", ""},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Each call adds a member, so the two checks depend on their order: the second name is right
    // only because the first member is already in the map.
    EXPECT_EQ(c.add(), c.first);
    EXPECT_EQ(c.add(), c.second);
  }
}

// Looks behind the name at what an Add call sets up: the map that owns the member, the key it is
// filed under, the site, and the second argument, which comes back as the index 3.
TEST(SppStepMaps, NewMembersAreFiledUnderTheirOwnKeyWithSiteAndOwner)
{
  CLevelFixture f;
  CKsarEarthAnchor* p = f.step.AddDataEarthAnchor(CString(), 3);
  EXPECT_EQ(f.step.GetDataEarthAnchor(p->GetKey()), p);
  EXPECT_EQ(p->GetMapParent(), &f.step.m_mapEarthAnchor);
  EXPECT_EQ(p->GetMapParentKey(), p->GetKey());
  EXPECT_EQ(p->GetTempObj(), &f.site);
  EXPECT_EQ(p->GetIdxDB(), 3);
  // An empty key means "make a new one" to Add but matches nothing in a lookup.
  EXPECT_EQ(f.step.GetDataEarthAnchor(CString()), nullptr);
}

// The number is the size of the map after the addition, not a running counter: three added and one
// removed leave 2, so the next strut is number 3 again. Members must therefore be identified by
// key, not by name.
TEST(SppStepMaps, RemovedStrutFreesItsNumber)
{
  CLevelFixture f;
  f.step.AddDataStrut(CString());
  const CString strSecond = f.step.AddDataStrut(CString())->GetKey();
  f.step.AddDataStrut(CString());
  f.step.RemoveDataStrut(strSecond);
  // Removing an unknown key changes nothing; the size stays at 2.
  f.step.RemoveDataStrut("no such key");
  EXPECT_EQ(f.step.GetSizeDataStrut(), 2);
  EXPECT_EQ(f.step.AddDataStrut(CString())->GetName(), "Strut 3");
}

// Adding under a key in use makes a new object in the old one's place. Pointers to the former
// strut must not be used afterwards, while its key stays valid.
TEST(SppStepMaps, AddWithAKeyReplacesKeepsNameAndPlace)
{
  CLevelFixture f;
  CKsarStrut* pFirst = f.step.AddDataStrut(CString());
  CKsarStrut* pSecond = f.step.AddDataStrut(CString());
  // A name that does not follow the format shows that the new strut takes over the old name; a
  // freshly made one would read "Strut 2" or similar.
  pFirst->SetName("kept name");
  const CString strKey = pFirst->GetKey();
  CKsarStrut* pNew = f.step.AddDataStrut(strKey);
  // The old pointer is only compared, not followed, since its strut has been replaced.
  EXPECT_NE(pNew, pFirst);
  EXPECT_EQ(pNew->GetKey(), strKey);
  EXPECT_EQ(pNew->GetName(), "kept name");
  EXPECT_EQ(pNew->GetMapParentKey(), strKey);
  EXPECT_EQ(f.step.GetSizeDataStrut(), 2);
  // The key is still the first one, so the replacement was not appended behind pSecond.
  EXPECT_EQ(f.step.GetFirstKeyDataStrut(), strKey);
  EXPECT_EQ(f.step.GetDataStrut(pSecond->GetKey()), pSecond);

  // Replacing a bracing leaves the struts as they were.
  CKsarStrutBracing* pBracing = f.step.AddDataHBracing(CString());
  // Each replacement must work on the map of its own kind; the unchanged number of struts would
  // reveal a mix-up.
  f.step.AddDataHBracing(pBracing->GetKey());
  EXPECT_EQ(f.step.GetSizeDataHBracing(), 1);
  EXPECT_EQ(f.step.GetSizeDataStrut(), 2);
}

// With no earlier member to take a name from, the strut is named by count like one with a new key.
// A level added in this way stays unnamed instead.
TEST(SppStepMaps, AddWithAKeyNamingNoMemberNamesItFromTheFormat)
{
  CLevelFixture f;
  CKsarStrut* p = f.step.AddDataStrut("{GIVEN}");
  EXPECT_EQ(p->GetKey(), "{GIVEN}");
  EXPECT_EQ(p->GetName(), "Strut 1");
  EXPECT_EQ(f.step.GetDataStrut("{GIVEN}"), p);
}

// Group names are plain text on the members, so the same name in two maps means two separate
// groups: "A" has two stiffeners and one bracing. The meaning of an empty group name changes from
// one kind to another.
TEST(SppStepMaps, GroupsCountFindAndListInFirstOccurrenceOrder)
{
  CLevelFixture f;
  CKsarSppStep& s = f.step;
  const CString a1 = s.AddDataHStiffner(CString(), "A")->GetKey();
  s.AddDataHStiffner(CString(), "A");
  const CString b1 = s.AddDataHStiffner(CString(), "B")->GetKey();
  s.AddDataHBracing(CString())->SetGroupName("A");
  EXPECT_EQ(s.GetSizeDataHStiffner(CString("A")), 2);
  EXPECT_EQ(s.GetSizeDataHBracing(CString("A")), 1);
  CStringArray names;
  s.GetGroupNameDataHStiffner(&names);
  ASSERT_EQ(names.GetSize(), 2);
  EXPECT_EQ(names[0], "A");
  EXPECT_EQ(names[1], "B");
  EXPECT_EQ(s.GetDataHStiffner("A", a1), s.GetDataHStiffner(a1));
  // The key exists, but in group "B"; a lookup with a group fails unless both fit.
  EXPECT_EQ(s.GetDataHStiffner("A", b1), nullptr);
  CStringArray keys;
  // For horizontal stiffeners an empty group name lists all three members.
  s.GetDataGroupHStiffner(CString(), &keys);
  EXPECT_EQ(keys.GetSize(), 3);
  // The array still holds three keys from the call before, and ends with one: the call replaces
  // the contents instead of appending.
  s.GetDataGroupHStiffner("B", &keys);
  ASSERT_EQ(keys.GetSize(), 1);
  EXPECT_EQ(keys[0], b1);
  s.RemoveDataGroupHStiffner("A");
  EXPECT_EQ(s.GetSizeDataHStiffner(), 1);

  s.AddDataVStiffner();
  s.AddDataVStiffner()->SetGroupName("V");
  // Here the empty name does not stand for all groups: only one of the two vertical stiffeners is
  // listed.
  s.GetGroupDataVStiffner(CString(), &keys);
  EXPECT_EQ(keys.GetSize(), 1);

  for (const char* g : {"A", "B", "A"})
    s.AddDataRockBolt(CString(), 0)->SetGroupName(g);
  EXPECT_EQ(s.GetSizeDataRockBolt(CString("A")), 2);
  s.AddDataRockBolt(CString(), 0);
  // A rock bolt without a group is not found by an empty group name either, even with its right
  // key.
  EXPECT_EQ(s.GetDataRockBolt(CString(), s.AddDataRockBolt(CString(), 0)->GetKey()), nullptr);
}

// The search starts from the number of existing groups and counts up past names in use, so a gap
// below the start is not filled: with strut groups 1 and 3 it tries 3, then takes 4, and never
// offers 2.
TEST(SppStepMaps, NewGroupNamesCountUpUntilFree)
{
  struct Case
  {
    const char* name;
    std::vector<const char*> groups; // tie cables or struts, in map order
    bool bTieCable;
    const char* expected;
  };
  // Struts start one above the number of groups, tie cables at that number itself but not below 1.
  // The lone cable group "X" shows the difference: the result is 1, where the strut rule would
  // give 2.
  const Case cases[] = {
      {"no struts: first number 1", {}, false, "버팀보 그룹-1"},
      {"struts 1 and 3: 3 taken, 4 free", {"버팀보 그룹-1", "버팀보 그룹-3"}, false, "버팀보 그룹-4"},
      {"tie cables 3 and 2: 2 and 3 taken",
       {"타이케이블 그룹-3", "타이케이블 그룹-2"},
       true,
       "타이케이블 그룹-4"},
      {"no tie cables: number 1", {}, true, "타이케이블 그룹-1"},
      {"one tie-cable group other than 1", {"X"}, true, "타이케이블 그룹-1"},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CLevelFixture f;
    // The two Add calls return different pointer types, and the conditional expression needs one
    // common type, hence the casts to the base class.
    for (const char* g : c.groups)
      (c.bTieCable ? static_cast<CKsarSmartData*>(f.step.AddDataTieCable(CString()))
                   : static_cast<CKsarSmartData*>(f.step.AddDataStrut(CString())))
          ->SetGroupName(g);
    EXPECT_EQ(c.bTieCable ? f.step.GetTieCableGroupName() : f.step.GetStrutGroupName(), c.expected);
  }
  CLevelFixture f;
  // The general form takes any member map and prefix. One group is present, so it starts at 2,
  // finds "P-2" in use and gives "P-3".
  f.step.AddDataRaker(CString(), 0)->SetGroupName("P-2");
  EXPECT_EQ(f.step.GetGroupNameData(f.step.m_mapRaker, CString("P")), "P-3");
  EXPECT_EQ(f.step.GetEarthAnchorGroupName(), "EarthAnchor 그룹-1");
}

// A strut stores no wall key of its own here: it is followed from its entity to the wale entities,
// and from their references to the walls.
TEST(SppStepMaps, WallsComeFromTheWalesEntities)
{
  CLevelFixture f;
  CSmartEntity* pWaleA = f.AddWale(f.pWallEttA);
  CSmartEntity* pWaleB = f.AddWale(f.pWallEttB);
  CKsarStrut* pStrut = f.AddStrut(pWaleA, pWaleB, 4.8, 7.0);
  const CString a = f.wallA.GetKey();
  const CString b = f.wallB.GetKey();
  EXPECT_EQ(pStrut->GetKeyDataRWall1(), a);
  EXPECT_EQ(pStrut->GetKeyDataRWall2(), b);
  EXPECT_TRUE(pStrut->IsUseRWall(a));
  // With two keys the order does not matter, but each must match a different end, so the same wall
  // given twice fails.
  EXPECT_TRUE(pStrut->IsUseRWall(b, a));
  EXPECT_FALSE(pStrut->IsUseRWall(a, a));
  EXPECT_FALSE(pStrut->IsUseRWall(CString()));
  EXPECT_EQ(pStrut->GetDistance(b), 7.0);
  // An unknown wall gives 0.0, the same value as a strut standing right at the start, so test with
  // IsUseRWall first where the difference matters.
  EXPECT_EQ(pStrut->GetDistance("other"), 0.0);
  EXPECT_EQ(f.step.GetSizeDataStrut(a), 1);
  EXPECT_EQ(f.step.GetSizeDataStrut(a, b), 1);
  EXPECT_EQ(f.step.GetSizeDataStrut(a, a), 0);
  EXPECT_EQ(f.step.GetWaleSize(a), 1);
  EXPECT_EQ(f.step.GetDataStrut(b, pStrut->GetKey()), pStrut);
  EXPECT_EQ(f.step.GetDataStrut("other", pStrut->GetKey()), nullptr);
  f.step.AddWale(); // no entity: its wall key is empty and it belongs to every wall
  CStringList keys;
  f.step.GetWaleKeyArray(keys, a);
  // The wale of wall A and the unlinked one are listed; the wale of wall B is left out.
  EXPECT_EQ(keys.GetCount(), 2);
}

// Members without wales are a normal state, and the two kinds answer it differently. A caller that
// treats them alike would pick up or lose members.
TEST(SppStepMaps, EmptyWallKeysMatchDifferentlyForStrutsAndTieCables)
{
  CLevelFixture f;
  CKsarStrut* pStrut = f.step.AddDataStrut(CString());
  pStrut->SetDistance(1.5, 2.5);
  CKsarTieCable* pCable = f.step.AddDataTieCable(CString());
  // Without wales both wall keys are empty.
  EXPECT_TRUE(pStrut->IsUseRWall(CString()));
  // For the strut, one empty key does not make up for a second that names a wall, whereas the
  // cable below accepts such a pair.
  EXPECT_FALSE(pStrut->IsUseRWall(CString(), "X"));
  // Both ends match the empty key, and wall 1 wins: 1.5, not 2.5.
  EXPECT_EQ(pStrut->GetDistance(CString()), 1.5);
  EXPECT_TRUE(pCable->IsUseRWall(CString()));
  EXPECT_TRUE(pCable->IsUseRWall("X", CString()));
  EXPECT_FALSE(pCable->IsUseRWall("X", "X"));
  // No distance was set on this cable, and it reports -1.0, so a check against 0.0 would not catch
  // it.
  EXPECT_EQ(pCable->GetDistance(CString()), -1.0);
}

// The struts stand 0.2 and 0.3 from the place asked for, 5.0. Both lie within 0.5, so the nearer
// one must win; within 0.1 there is none, and the key is empty.
TEST(SppStepMaps, NearestStrutAlongAWall)
{
  CLevelFixture f;
  CSmartEntity* pWaleA = f.AddWale(f.pWallEttA);
  CSmartEntity* pWaleB = f.AddWale(f.pWallEttB);
  const CString strNear = f.AddStrut(pWaleA, pWaleB, 4.8, 0.0)->GetKey();
  f.AddStrut(pWaleA, pWaleB, 5.3, 0.0);
  const CString a = f.wallA.GetKey();
  EXPECT_EQ(f.step.GetKeyDataStrut(a, 5.0, 0.5), strNear);
  EXPECT_EQ(f.step.GetKeyDataStrut(a, 5.0, 0.1), "");
  EXPECT_EQ(f.step.GetKeyDataStrut(CString("unused")), "");
}

// The cable out of use stands exactly at 5.0 and would win by distance. Skipping it leaves the one
// at 5.2, which is 0.2 away and within the 0.5 allowed.
TEST(SppStepMaps, NearestTieCableSkipsCablesOutOfUse)
{
  CLevelFixture f;
  CKsarTieCable* pOff = f.step.AddDataTieCable(CString());
  pOff->SetDistance(5.0, 5.0);
  pOff->SetUse(0);
  CKsarTieCable* pOn = f.step.AddDataTieCable(CString());
  pOn->SetDistance(5.2, 5.2);
  // Cables without wales use every wall (empty keys); the distance at wall 1 counts.
  EXPECT_EQ(f.step.GetKeyDataTieCable(CString(), 0, 5.0, 0.5), pOn->GetKey());
}

TEST(SppStepMaps, KeysOfPointersAndFirstKeys)
{
  CLevelFixture f;
  EXPECT_EQ(f.step.GetFirstKeyDataStrut(), "");
  CKsarStrut* pStrut = f.step.AddDataStrut(CString());
  // This strut is never added to the level, so its pointer is not in the map and the lookup must
  // give an empty key.
  CKsarStrut outside;
  EXPECT_EQ(f.step.GetKeyDataStrut(pStrut), pStrut->GetKey());
  EXPECT_EQ(f.step.GetKeyDataStrut(&outside), "");
  // The cast selects the overload that takes a strut pointer; a bare nullptr could also fit other
  // overloads.
  EXPECT_EQ(f.step.GetKeyDataStrut(static_cast<const CKsarStrut*>(nullptr)), "");
  EXPECT_EQ(f.step.GetStrutName(pStrut), "Strut 1");
  EXPECT_EQ(f.step.GetStrutName(nullptr), "");
}

// The numbers identify the level's maps from 0 to 14, and both directions must agree. Since 0 is a
// real number, the wale map's, "not found" has to be -1.
TEST(SppStepMaps, SequenceNumbersOfTheMaps)
{
  CLevelFixture f;
  CKsarSppStep& s = f.step;
  EXPECT_EQ(s.GetSeqNumberOfMaps(&s.m_mapWale), 0);
  EXPECT_EQ(s.GetSeqNumberOfMaps(&s.m_mapVStiffner), 11);
  EXPECT_EQ(s.GetSeqNumberOfMaps(&s.m_mapSidePileBracing), 14);
  // A map without a number (raker piles) or of another owner is not taken for the wale map.
  EXPECT_EQ(s.GetSeqNumberOfMaps(&s.m_mapRakerPileHor), -1);
  EXPECT_EQ(s.GetSeqNumberOfMaps(&f.site.m_mapSppStep), -1);
  EXPECT_EQ(s.GetSeqNumberOfMaps(nullptr), -1);
  // The round trip also proves that each number has a map and that no two share one: a null map
  // would come back as -1, a shared one with the wrong number.
  for (LONG n = 0; n <= 14; ++n)
    EXPECT_EQ(s.GetSeqNumberOfMaps(s.GetMapsBySeqNumber(n)), n);
  EXPECT_EQ(s.GetMapsBySeqNumber(15), nullptr);
  EXPECT_EQ(s.GetMapsBySeqNumber(-1), nullptr);
}

// The first stiffener is switched off and the second left as created, so the clean-up must look at
// each member's use flag. The survivor is checked by key, as the count alone would not show which
// one was removed.
TEST(SppStepMaps, OffVerticalStiffenersAreRemoved)
{
  CLevelFixture f;
  f.step.AddDataVStiffner()->SetUse(0);
  const CString strKept = f.step.AddDataVStiffner()->GetKey();
  f.step.RemoveOffVStiffner();
  ASSERT_EQ(f.step.m_mapVStiffner.GetCount(), 1);
  EXPECT_NE(f.step.GetDataVStiffner(strKept), nullptr);
}

// All three are in group "A", so only the stiffener type can separate them; the two left untouched
// count as type 0.
TEST(SppStepMaps, HorizontalStiffenersBySizeKind)
{
  CLevelFixture f;
  f.step.AddDataHStiffner(CString(), "A")->SetStiffType(1);
  f.step.AddDataHStiffner(CString(), "A");
  f.step.AddDataHStiffner(CString(), "A");
  // The typed number selects the count by type; the overload that takes a string counts by group
  // name instead.
  EXPECT_EQ(f.step.GetSizeDataHStiffner(LONG{1}), 1);
  EXPECT_EQ(f.step.GetSizeDataHStiffner(LONG{0}), 2);
}

} // namespace
