// Tests of the catalogue's list operations: the get rule of every list at -1, 0, n-1 and n, copy,
// add and remove on empty, one and many entries, the finds by name, the combined wall index and
// the wale text test.
#include "DefaultCatalogue.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ksar::test;

namespace {

// One list reached through its operations.
struct ListCase
{
  const char* name;
  bool clamping;
  std::function<void(CKsarDBDefault&, LONG)> make;
  std::function<const void*(CKsarDBDefault&, LONG)> get;
  std::function<const CObArray&(CKsarDBDefault&)> list;
};

// clang-format off
#define KSAR_LIST_CASE(Kind, Rule, Make, Get, Member)                                                              \
  ListCase{#Kind, Rule, [](CKsarDBDefault& c, LONG n) { c.Make(n); },                                               \
           [](CKsarDBDefault& c, LONG i) -> const void* { return c.Get(i); },                                      \
           [](CKsarDBDefault& c) -> const CObArray& { return c.Member; }}
const ListCase kLists[] = {
  KSAR_LIST_CASE(Strut,           true,  MakeTempStrut,           GetStrut,           m_arrStrut),
  KSAR_LIST_CASE(MidPileStiffner, true,  MakeTempMidPileStiffner, GetMidPileStiffner, m_arrMidPileStiffner),
  KSAR_LIST_CASE(StrutStiffHor,   true,  MakeTempStrutStiffHor,   GetStrutStiffHor,   m_arrStrutStiffHor),
  KSAR_LIST_CASE(StrutStiffVer,   true,  MakeTempStrutStiffVer,   GetStrutStiffVer,   m_arrStrutStiffVer),
  KSAR_LIST_CASE(TMidPile,        true,  MakeTempTMidPile,        GetTMidPile,        m_arrTMidPile),
  KSAR_LIST_CASE(LMidPile,        true,  MakeTempLMidPile,        GetLMidPile,        m_arrLMidPile),
  KSAR_LIST_CASE(StrutBracing,    true,  MakeTempStrutBracing,    GetStrutBracing,    m_arrStrutBracing),
  KSAR_LIST_CASE(MidPileBracing,  true,  MakeTempMidPileBracing,  GetMidPileBracing,  m_arrMidPileBracing),
  KSAR_LIST_CASE(SidePileBracing, true,  MakeTempSidePileBracing, GetSidePileBracing, m_arrSidePileBracing),
  KSAR_LIST_CASE(BokBracing,      true,  MakeTempBokBracing,      GetBokBracing,      m_arrBokBracing),
  KSAR_LIST_CASE(Hwata,           false, MakeTempHwata,           GetHwata,           m_arrHwata),
  KSAR_LIST_CASE(Plate,           false, MakeTempPlate,           GetPlate,           m_arrPlate),
  KSAR_LIST_CASE(Bolt,            false, MakeTempBolt,            GetBolt,            m_arrBolt),
  KSAR_LIST_CASE(Raker,           true,  MakeTempRaker,           GetRaker,           m_arrRaker),
  KSAR_LIST_CASE(RakerPile,       true,  MakeTempRakerPile,       GetRakerPile,       m_arrRakerPile),
  KSAR_LIST_CASE(TieRod,          true,  MakeTempTieRod,          GetTieRod,          m_arrTieRod),
  KSAR_LIST_CASE(PlateTie,        false, MakeTempPlateTie,        GetPlateTie,        m_arrPlateTie),
  KSAR_LIST_CASE(PlateRockBolt,   false, MakeTempPlateRockBolt,   GetPlateRockBolt,   m_arrPlateRockBolt),
  KSAR_LIST_CASE(PlateRaker,      false, MakeTempPlateRaker,      GetPlateRaker,      m_arrPlateRaker),
  KSAR_LIST_CASE(PlateSoilNail,   false, MakeTempPlateSoilNail,   GetPlateSoilNail,   m_arrPlateSoilNail),
  KSAR_LIST_CASE(RockBolt,        true,  MakeTempRockBolt,        GetRockBolt,        m_arrRockBolt),
  KSAR_LIST_CASE(SoilNail,        true,  MakeTempSoilNail,        GetSoilNail,        m_arrSoilNail),
  KSAR_LIST_CASE(Bokgong,         true,  MakeTempBokgong,         GetBokgong,         m_arrBokgong),
  KSAR_LIST_CASE(Anchor,          false, MakeTempAnchor,          GetAnchor,          m_arrAnchor),
  KSAR_LIST_CASE(Juhyeung,        true,  MakeTempJuhyeung,        GetJuhyeung,        m_arrJuhyeung),
  KSAR_LIST_CASE(Bearing,         true,  MakeTempBearing,         GetBearing,         m_arrBearing),
  KSAR_LIST_CASE(PieceBracket,    false, MakeTempPieceBracket,    GetPieceBracket,    m_arrPieceBracket),
  KSAR_LIST_CASE(SoilWallMix,     true,  MakeTempSoilWallMix,     GetSoilWallMix,     m_arrSoilWallMix),
  KSAR_LIST_CASE(Welding,         false, MakeTempWelding,         GetWelding,         m_arrWelding),
  KSAR_LIST_CASE(Bolting,         false, MakeTempBolting,         GetBolting,         m_arrBolting),
  KSAR_LIST_CASE(Bogeoli,         false, MakeTempBogeoli,         GetBogeoli,         m_arrBogeoli),
  KSAR_LIST_CASE(UBolt,           false, MakeTempUBolt,           GetUBolt,           m_arrUBolt),
  KSAR_LIST_CASE(Grouting,        true,  MakeTempGrouting,        GetGrouting,        m_arrGrouting),
  KSAR_LIST_CASE(GroutingSystem,  false, MakeTempGroutingSystem,  GetGroutingSystem,  m_arrGroutingSystem),
  KSAR_LIST_CASE(Imsi,            false, MakeImsiCalc,            GetImsi,            m_arrImsi),
};
#undef KSAR_LIST_CASE
// clang-format on

} // namespace

TEST(CatalogueLists, GetRulesOfEveryList)
{
  DefaultCatalogue d(false);
  CKsarDBDefault& c = d.c;
  for (const ListCase& k : kLists)
  {
    SCOPED_TRACE(k.name);
    k.make(c, 0);
    EXPECT_EQ(k.get(c, 0), nullptr) << "empty list";
    k.make(c, 3);
    const CObArray& list = k.list(c);
    ASSERT_EQ(list.GetSize(), 3);
    EXPECT_EQ(k.get(c, -1), nullptr);
    EXPECT_EQ(k.get(c, 0), list[0]);
    EXPECT_EQ(k.get(c, 2), list[2]);
    EXPECT_EQ(k.get(c, 3), k.clamping ? list[0] : nullptr);
    // Resizing keeps the records below the new count and ignores a negative count.
    const CObject* first = list[0];
    k.make(c, 1);
    k.make(c, -1);
    ASSERT_EQ(list.GetSize(), 1);
    EXPECT_EQ(list[0], first);
  }
}

TEST(CatalogueLists, RemoveAndFindByName)
{
  DefaultCatalogue d(false);
  CKsarDBDefault& c = d.c;
  c.MakeTempRaker(3);
  for (LONG i = 0; i < 3; ++i)
    c.GetRaker(i)->m_strName = i == 2 ? "A" : (i == 0 ? "A" : "B");
  const CKsarDBRaker* second = c.GetRaker(1);
  c.RemoveTempRaker(3);
  c.RemoveTempRaker(-1);
  EXPECT_EQ(c.GetRakerSize(), 3);
  EXPECT_EQ(c.GetIdxRaker("A"), 0);
  EXPECT_EQ(c.GetIdxRaker("B"), 1);
  EXPECT_EQ(c.GetIdxRaker("b"), -1);
  c.RemoveTempRaker(0);
  ASSERT_EQ(c.GetRakerSize(), 2);
  EXPECT_EQ(c.GetRaker(0), second);
  // The old last index is now past the end: the clamping rule gives the first raker.
  EXPECT_EQ(c.GetRaker(2), second);
  c.RemoveTempStrut(0, 0, 0); // an empty list: nothing
  EXPECT_EQ(c.GetStrutSize(), 0);

  // Tie cables are found by their entry name, not by their form.
  c.MakeTempTieRod(2);
  c.GetTieRod(1)->m_strName = "F100T";
  c.GetTieRod(1)->m_sName = "north";
  EXPECT_EQ(c.GetIdxTieRod("north"), 1);
  EXPECT_EQ(c.GetIdxTieRod("F100T"), -1);
  c.MakeTempWelding(2);
  c.GetWelding(1)->m_strName = "w";
  EXPECT_EQ(c.GetWeldingIndex("w"), 1);
  EXPECT_EQ(c.GetBoltingIndex("w"), -1);
  c.MakeTempGrouting(2);
  c.GetGrouting(1)->m_strName = "JSP";
  EXPECT_EQ(c.GetGrouting(CString("JSP")), c.GetGrouting(1));
  EXPECT_EQ(c.GetGrouting(CString("none")), nullptr);
}

TEST(CatalogueLists, CopyByName)
{
  DefaultCatalogue d(false);
  CKsarDBDefault& c = d.c;
  // Empty list, empty name: nothing.
  c.CopyTempAnchor("A");
  EXPECT_EQ(c.GetAnchorSize(), 0);
  c.MakeTempAnchor(2);
  c.GetAnchor(0)->m_strName = "A";
  c.GetAnchor(0)->m_dAngle = 30;
  c.GetAnchor(1)->m_strName = "B";
  c.GetAnchor(1)->m_dAngle = 35;
  c.CopyTempAnchor("");
  EXPECT_EQ(c.GetAnchorSize(), 2);
  // Rule "first": a name no anchor has copies entry 0.
  c.CopyTempAnchor("none");
  ASSERT_EQ(c.GetAnchorSize(), 3);
  EXPECT_EQ(c.GetAnchor(2)->m_strName, "A_copy");
  EXPECT_EQ(c.GetAnchor(2)->m_dAngle, 30);
  c.CopyTempAnchor("B");
  EXPECT_EQ(c.GetAnchor(3)->m_strName, "B_copy");
  EXPECT_EQ(c.GetAnchor(3)->m_dAngle, 35);
  EXPECT_EQ(c.GetAnchor(3)->m_pOwner, &d.root);
  c.CopyTempAnchor("B_copy");
  EXPECT_EQ(c.GetAnchor(4)->m_strName, "B_copy_copy");
  // Rule "none": nothing for a name no entry has.
  c.MakeTempStrutStiffHor(1);
  c.GetStrutStiffHor(0)->m_strName = "S";
  c.CopyTempStrutStiffHor("none");
  EXPECT_EQ(c.GetStrutStiffHorSize(), 1);
  c.CopyTempStrutStiffHor("S");
  EXPECT_EQ(c.GetStrutStiffHor(1)->m_strName, "S_copy");
  // Records whose assignment leaves the name out are named all the same; a tie cable keeps its
  // form and takes the copy's entry name.
  c.MakeTempStrut(1);
  c.GetStrut(0)->m_strName = "strut";
  c.CopyTempStrut("strut");
  EXPECT_EQ(c.GetStrut(1)->m_strName, "strut_copy");
  c.MakeTempTieRod(1);
  c.GetTieRod(0)->m_strName = "F130T";
  c.GetTieRod(0)->m_sName = "tie";
  c.CopyTempTieRod("tie");
  EXPECT_EQ(c.GetTieRod(1)->m_sName, "tie_copy");
  EXPECT_EQ(c.GetTieRod(1)->m_strName, "F130T");
  // A copied mixed wall keeps its layer count and belongs to the catalogue.
  c.MakeTempSoilWallMix(1);
  c.GetSoilWallMix(0)->m_strName = "mix";
  c.GetSoilWallMix(0)->m_nLayerCount = 2;
  c.GetSoilWallMix(0)->MakeTempSoilWall(2);
  c.CopyTempSoilWallMix("mix");
  EXPECT_EQ(c.GetSoilWallMix(1)->m_nLayerCount, 2);
  EXPECT_EQ(c.GetSoilWallMix(1)->GetSoilWallSize(), 2);
  EXPECT_EQ(c.GetSoilWallMix(1)->m_pOwner, &c);
  // Grouting: matched by name only, an empty name matching an empty one.
  c.MakeTempGrouting(1);
  c.CopyTempGrouting("SGR");
  EXPECT_EQ(c.GetGroutingSize(), 1);
  c.CopyTempGrouting("");
  ASSERT_EQ(c.GetGroutingSize(), 2);
  EXPECT_EQ(c.GetGrouting(1)->m_strName, "_copy");
  EXPECT_EQ(c.GetGrouting(1)->m_pOwner, &c);
}

TEST(CatalogueLists, AddWithDefaults)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  // The count appends with the defaults of that position.
  CKsarDBRaker* added = c.AddTempRaker(c.GetRakerSize());
  ASSERT_EQ(c.GetRakerSize(), 3);
  EXPECT_EQ(added, c.GetRaker(2));
  EXPECT_EQ(added->m_strName, "single3");
  // Past the end: appended there, not out of range.
  added = c.AddTempRaker(10);
  ASSERT_EQ(c.GetRakerSize(), 4);
  EXPECT_EQ(added, c.GetRaker(3));
  EXPECT_EQ(added->m_strName, "single4");
  // Inside the list: inserted, later entries move up.
  const CKsarDBRaker* wasSecond = c.GetRaker(1);
  added = c.AddTempRaker(1);
  EXPECT_EQ(c.GetRaker(1), added);
  EXPECT_EQ(c.GetRaker(2), wasSecond);
  // 0 rebuilds the built-in list and gives an entry of it.
  added = c.AddTempRaker(0);
  ASSERT_EQ(c.GetRakerSize(), 2);
  EXPECT_EQ(added, c.GetRaker(0));
  EXPECT_EQ(c.GetRaker(1)->m_strName, "double");
  // On an empty list any index at or below 0 builds it.
  c.MakeTempBearing(0);
  const CKsarDBBearingBeam* rebuilt = c.AddTempBearing(-3);
  EXPECT_EQ(rebuilt, c.GetBearing(0));
  EXPECT_EQ(c.GetBearing(0)->m_strName, "받침보440");

  // Corner braces: 0 inserts at 0; a negative index makes the list two long.
  const CKsarDBHwata* single = c.GetHwata(0);
  CKsarDBHwata* brace = c.AddTempHwata(0);
  EXPECT_EQ(c.GetHwata(0), brace);
  EXPECT_EQ(c.GetHwata(1), single);
  EXPECT_EQ(brace->m_dLength, 500.0);
  const CKsarDBHwata* first = c.AddTempHwata(-1);
  EXPECT_EQ(first, c.GetHwata(0));
  EXPECT_EQ(c.GetHwataSize(), 2);

  // Grouting: appended with the defaults on the new record, whatever index is passed.
  const LONG before = c.GetGroutingSize();
  const CString firstName = c.GetGrouting(0)->m_strName;
  CKsarDBGrouting* grouting = c.AddTempGrouting(0);
  ASSERT_EQ(c.GetGroutingSize(), before + 1);
  EXPECT_EQ(c.GetGrouting(before), grouting);
  CString expected;
  expected.Format("Grouting%d", before);
  EXPECT_EQ(grouting->m_strName, expected);
  EXPECT_EQ(c.GetGrouting(0)->m_strName, firstName);

  // The other lists of the family.
  EXPECT_EQ(c.AddTempStrutStiffHor(c.GetStrutStiffHorSize())->m_strName, "버팀보 보강재3");
  EXPECT_EQ(c.AddTempSoilNail(c.GetSoilNailSize())->m_strName, "네트25");
  EXPECT_EQ(c.AddTempUBolt(c.GetUBoltSize())->m_strName, "U-볼트3");
  EXPECT_EQ(c.AddTempBogeoli(c.GetBogeoliSize())->m_dWidth, 450.0);
  const CKsarDBStiffener* stiffener = c.AddTempLMidPileStiffner(0);
  EXPECT_EQ(stiffener, c.GetMidPileStiffner(0));
  EXPECT_EQ(c.GetMidPileStiffnerSize(), 2);
}

TEST(CatalogueLists, CombinedWallIndexAndWaleText)
{
  DefaultCatalogue d;
  CKsarDBDefault& c = d.c;
  const LONG s = c.GetSoilWallSize();
  EXPECT_EQ(c.GetRetainingWall(-1, 0), nullptr);
  EXPECT_EQ(c.GetRetainingWall(s - 1, 0), c.m_arrSoilWall[s - 1]);
  // The second mixed wall has two components: a component index past them gives the first.
  const CKsarDBMixSoilWallDB* mix = c.GetSoilWallMix(1);
  ASSERT_EQ(mix->GetSoilWallSize(), 2);
  EXPECT_EQ(c.GetRetainingWall(s + 1, 1), mix->GetRetainingWall(1));
  EXPECT_EQ(c.GetRetainingWall(s + 1, 5), mix->GetRetainingWall(0));
  EXPECT_EQ(c.GetRetainingWall(s + c.GetSoilWallMixSize(), 0), nullptr);
  EXPECT_EQ(c.GetRetainingWall(CString("C.I.P")), c.m_arrSoilWall[3]);
  EXPECT_EQ(c.GetRetainingWall(CString("토류판+토류벽")), nullptr);

  struct Case
  {
    const char* text;
    LONG index;
  };
  const Case cases[] = {
      {"Single wale", 0}, {"Double wale", 1}, {"Double and Single", 0}, {"single double", -1}, {"", -1}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(CKsarDBDefault::GetIdxWale(k.text), k.index);
  }
}

TEST(CatalogueLists, SamplePiers)
{
  DefaultCatalogue d(false);
  CKsarDBDefault& c = d.c;
  c.MakeImsiCalcDefault();
  ASSERT_EQ(c.GetImsiSize(), 10);
  EXPECT_EQ(c.GetImsi(0)->m_strName, "교각1");
  EXPECT_EQ(c.GetImsi(9)->m_strName, "교각10");
  EXPECT_EQ(c.GetImsi(0)->GetCalcSize(), 4);
}
