// The member-detail usage counters and the detail-type builders of a site.
#include "Site/KsarObj.h"

#include "Fixture/TinyProject.h"
#include "TakeOffTestRecords.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/SkedraDetailType.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarStrut.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Records/Connection/KsarDBJoint.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Sections/DBMatBeam.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using ksar::test::Catalogue;
using ksar::test::CTinyProject;

namespace
{

// Walks the site's first detail list, read through GetDetailSize and GetDetail; the second list,
// sized by GetDetailSize2, is not looked at. An empty list, or one without the kind, gives 0.
int CountKind(const CKsarObj& site, int nKind)
{
  int n = 0;
  for (INT_PTR i = 0; i < site.GetDetailSize(); ++i)
    n += site.GetDetail(static_cast<LONG>(i))->m_nType == nKind ? 1 : 0;
  return n;
}

// A site without members must answer 0 for each named counter instead of failing. The loop then
// does the same with kind numbers the joint and bracket counters have no entry for.
TEST(DetailCounters, EmptySiteAndKindsOutsideTheTable)
{
  CTinyProject project(1);
  const CKsarObj& site = *project.Site(0);
  EXPECT_EQ(site.GetDetailSizeDataStrut("S"), 0);
  EXPECT_EQ(site.GetDetailSizeDataRaker("R"), 0);
  EXPECT_EQ(site.GetDetailSizeDataRetWall("W"), 0);
  EXPECT_EQ(site.GetDetailSizeDataGirBracing("B"), 0);
  for (LONG nKind : {-1, 3, 99})
  {
    SCOPED_TRACE(nKind);
    EXPECT_EQ(site.GetDetailSizeDataWeldJoint("", nKind), 0);
    // The loop's -1 is replaced by 2 here, because -1 + 1 is 0. The bolt counter is thus asked for
    // kinds 2, 3 and 99, while the weld and bracket counters get -1, 3 and 99.
    EXPECT_EQ(site.GetDetailSizeDataBoltJoint("", nKind + 1 == 0 ? 2 : nKind), 0);
    EXPECT_EQ(site.GetDetailSizeDataBracket("", nKind), 0);
  }
}

// A strut is tied to its type by a catalogue index, so the names are written on the catalogue
// entries and the counter has to go from index to entry to name. Indices 0, 0 and 1 give 2 for
// STRUT-A, 1 for STRUT-B and 0 for STRUT-C.
TEST(DetailCounters, StrutsByTypeNameAndCornerBraces)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarDBDefault& db = Catalogue(project);
  ASSERT_GE(db.GetStrutSize(), 2);
  db.GetStrut(0)->m_strName = "STRUT-A";
  db.GetStrut(1)->m_strName = "STRUT-B";
  db.GetStrut(0)->m_bHwata = 1;
  // Has to run before the naming loop, which names the braces existing by then. They all get one
  // name, so a single query adds them up.
  db.GetStrut(0)->MakeHwata(2);
  for (LONG i = 0; i < db.GetStrut(0)->GetHwataSize(); ++i)
    db.GetStrut(0)->GetHwata(i)->m_strName = "HW";
  // With the brace switch of type 1 off, the third strut adds nothing. The total is the two struts
  // of type 0 times their braces: for two braces each, 4.
  db.GetStrut(1)->m_bHwata = 0;
  CKsarSppStep* pLevel = site.AddDataSppStep("");
  for (LONG nType : {0, 0, 1})
    pLevel->AddDataStrut("")->SetIdxDB(nType);
  EXPECT_EQ(site.GetDetailSizeDataStrut("STRUT-A"), 2);
  EXPECT_EQ(site.GetDetailSizeDataStrut("STRUT-B"), 1);
  EXPECT_EQ(site.GetDetailSizeDataStrut("STRUT-C"), 0);
  EXPECT_EQ(site.GetDetailSizeDataHwata("HW"), 2 * db.GetStrut(0)->GetHwataSize()) << "one strut adds each brace";
  const CString strSection = db.GetStrut(0)->GetBeam(0)->m_strName;
  // A lower bound, because the two struts of type 0 surely carry this section, but the beam of
  // type 1 may have the same name and add more. The next check needs no number: brackets of kind 1
  // must equal bolt joints of kind 0.
  EXPECT_GE(site.GetDetailSizeDataBoltJoint(strSection, 0), 2);
  EXPECT_EQ(site.GetDetailSizeDataBracket(strSection, 1), site.GetDetailSizeDataBoltJoint(strSection, 0));
}

// Wales and welded joints meet through the section text. Three wales of 300 x 300 x 10 x 15 end up
// in one record with count 3, and the fourth, 400 high, stays out of it.
TEST(DetailBuilders, WeldedWaleJointCountsTheMatchingWales)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  site.AddRetainingWall();
  CKsarSppStep* pLevel = site.AddDataSppStep("");
  CString strSection;
  for (int i = 0; i < 3; ++i)
  {
    CKsarWale* pWale = pLevel->AddWale();
    pWale->GetDBMatBeam()->m_dH = 300;
    pWale->GetDBMatBeam()->m_dB = 300;
    pWale->GetDBMatBeam()->m_dT1 = 10;
    pWale->GetDBMatBeam()->m_dT2 = 15;
    // Read after the four dimensions are set, and taken from the wale itself, so the test does not
    // depend on how the text is formatted.
    strSection = pWale->GetStrWaleType();
  }
  pLevel->AddWale()->GetDBMatBeam()->m_dH = 400; // another section
  CKsarDBDefault& db = Catalogue(project);
  ASSERT_GE(db.GetWeldingSize(), 1);
  // Overwrites the kind and section of each joint the catalogue came with, so that no default
  // entry can match by chance and the record has to come from entry 0.
  for (LONG j = 0; j < db.GetWeldingSize(); ++j)
  {
    db.GetWelding(j)->m_nMemberKind = 1;
    db.GetWelding(j)->m_sMemberSection = j == 0 ? strSection : CString("none");
  }
  if (db.GetWeldingSize() > 1)
    db.GetWelding(1)->m_sMemberSection = strSection; // a second joint of the same section adds nothing
  site.SetSkedraDetail_Welding();
  // An ASSERT, since the lines below read record 0 through a pointer. The site had no records
  // before the builder ran, so the new one is at index 0.
  ASSERT_EQ(CountKind(site, 12), 1);
  const CSkedraDetailType* pRec = site.GetDetail(0);
  EXPECT_EQ(pRec->m_nIndex, 0);
  EXPECT_EQ(pRec->m_nCount, 3);
  EXPECT_EQ(pRec->m_strName, db.GetWelding(0)->m_strName);
  site.SetSkedraDetail_Welding();
  EXPECT_EQ(CountKind(site, 12), 1) << "a second run finds its record";
}

// The bracket builder works from strut records (kind 0) already in the first list, not from placed
// struts; none is placed here. The records must therefore be added before it is called.
TEST(DetailBuilders, BracketsPerStrutRecordAndPieceBrackets)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarDBDefault& db = Catalogue(project);
  db.GetStrut(0)->m_bBracket = 1;
  for (int i = 0; i < 2; ++i)
  {
    CSkedraDetailType* p = site.AddDetail(-1);
    p->m_nType = 0;
    p->m_nIndex = 0;
  }
  site.SetSkedraDetail_Bracket();
  EXPECT_EQ(site.GetDetailSize2(), 2);
  EXPECT_EQ(CountKind(site, 2), 2) << "two strut records of one type give two bracket records";
  // Had the second run appended to the second list, its size would now be 4, not 2.
  site.SetSkedraDetail_Bracket();
  EXPECT_EQ(site.GetDetailSize2(), 2) << "the second list is rebuilt";
  site.SetSkedraDetail_PieceBracket();
  // Piece brackets come straight from the catalogue, one record of kind 9 for each entry, with no
  // member or earlier record needed.
  EXPECT_EQ(CountKind(site, 9), db.GetPieceBracketSize());
}

TEST(DetailBuilders, SoilWallRecordsCountWallsOfOneType)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  ASSERT_GE(Catalogue(project).GetSoilWallSize(), 1);
  for (int i = 0; i < 2; ++i)
  {
    CKsarRetainingWall* pWall = site.AddRetainingWall();
    // The key of the new segment tells the wall which segment gets catalogue index 0. The type is
    // held per segment, which is why the wall below, having none, cannot be assigned to a type.
    pWall->SetBitDBIndex(pWall->AddBit()->GetKey(), 0);
  }
  site.AddRetainingWall(); // no segment: skipped
  site.SetSkedraDetail_SoilWall();
  ASSERT_EQ(CountKind(site, 10), 1);
  EXPECT_EQ(site.GetDetail(0)->m_nCount, 2);
  EXPECT_EQ(site.GetDetail(0)->m_strName, Catalogue(project).GetRetainingWall(0, 0)->m_strName);
  // The existing record is found again and the two walls are added once more: 2 + 2 = 4. The count
  // therefore depends on how often the builder has run on the same list.
  site.SetSkedraDetail_SoilWall();
  EXPECT_EQ(CountKind(site, 10), 1) << "a second run adds no record";
  EXPECT_EQ(site.GetDetail(0)->m_nCount, 4) << "it raises the counts";
}

// A seat takes its count from the detail record of the member it seats. Seats 0, 3 and 4 share the
// own section L-75x75x6 and still give three records, because the member kind is part of what
// makes a seat distinct.
TEST(DetailBuilders, GirderSeatsBySeatedSectionOnePerOwnSectionAndKind)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarDBDefault& db = Catalogue(project);
  // The three sections are read from entry 0 of their catalogues because the records prepared
  // below all have index 0; that is how a seat's section leads to a record's count.
  const CString strStrut = db.GetStrut(0)->GetBeam(0)->m_strName;
  const CString strRaker = db.GetRaker(0)->m_pBeam->m_strName;
  const CString strAnchor = db.GetAnchor(0)->m_pWale->m_strName;
  ASSERT_FALSE(strStrut.IsEmpty());
  ASSERT_FALSE(strRaker.IsEmpty());
  ASSERT_FALSE(strAnchor.IsEmpty());
  struct Seat
  {
    LONG nMemberKind;
    CString strSeated;
    const char* own;
  };
  // Seats 0 and 1 differ only by name: the second adds nothing. Seat 2 seats no listed section.
  const Seat seats[] = {{1, strStrut, "L-75x75x6"},
                        {1, strStrut, "L-75x75x6"},
                        {1, "H-999", "L-90x90x7"},
                        {0, strAnchor, "L-75x75x6"},
                        {2, strRaker, "L-75x75x6"}};
  db.MakeTempBogeoli(5);
  ASSERT_EQ(db.GetBogeoliSize(), 5);
  for (LONG j = 0; j < 5; ++j)
  {
    CKsarDBBogeoli& seat = *db.GetBogeoli(j);
    seat.m_nMemberKind = seats[j].nMemberKind;
    seat.m_sMemberSection = seats[j].strSeated;
    seat.m_pBeam->m_strName = seats[j].own;
    seat.m_strName.Format("SEAT-%d", static_cast<int>(j));
  }
  // The three counts differ so that each seat record shows where its number came from: 7 from the
  // strut record reaches seat 0, 3 from the anchor record seat 3, and 2 from the raker record seat
  // 4.
  const int recordKinds[][2] = {{0, 7}, {6, 3}, {4, 2}}; // detail kind, count
  for (const auto& k : recordKinds)
  {
    CSkedraDetailType* p = site.AddDetail(-1);
    p->m_nType = k[0];
    p->m_nIndex = 0;
    p->m_nCount = k[1];
  }
  site.SetSkedraDetail_Bogeoli();
  std::vector<std::pair<int, int>> made; // catalogue index, count
  // Collects the seat records, kind 14, in list order and skips the three prepared ones. The
  // comparison below thus fixes the order of creation as well as the contents.
  for (INT_PTR i = 0; i < site.GetDetailSize(); ++i)
    if (const CSkedraDetailType* p = site.GetDetail(static_cast<LONG>(i)); p->m_nType == 14)
    {
      made.emplace_back(p->m_nIndex, p->m_nCount);
      EXPECT_EQ(p->m_strName, db.GetBogeoli(p->m_nIndex)->m_strName);
    }
  EXPECT_EQ(made, (std::vector<std::pair<int, int>>{{0, 7}, {3, 3}, {4, 2}}));
  site.SetSkedraDetail_Bogeoli();
  EXPECT_EQ(CountKind(site, 14), 3) << "a second run finds its records";
}

// The argument is the index of a design section. Index 0 gives 0 both before a section exists and
// while its cross-section has no stands, so callers need not check first.
TEST(DetailCounters, EarthAnchorStandsOfADesignSection)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  EXPECT_EQ(site.GetDomDanAnchorSize(0), 0) << "no design section";
  CKsarMapSoilAnalysis* pSection = site.AddDesignSec();
  ASSERT_NE(pSection, nullptr);
  EXPECT_EQ(site.GetDomDanAnchorSize(0), 0) << "a cross-section without stands";
  CKsarDanmyun& danmyun = *pSection->GetDanmyun();
  for (EDanmyunStandType e : {EDanmyunStandType::EarthAnchor, EDanmyunStandType::Strut,
                              EDanmyunStandType::EarthAnchor, EDanmyunStandType::Raker})
    danmyun.AddDanmyunStand(-1)->SetType(static_cast<LONG>(e));
  // Two of the four stands are earth anchors; the strut and the raker are passed over. With one
  // section present, 1 is past the end and -1 before the start, and both give 0.
  EXPECT_EQ(site.GetDomDanAnchorSize(0), 2);
  EXPECT_EQ(site.GetDomDanAnchorSize(1), 0);
  EXPECT_EQ(site.GetDomDanAnchorSize(-1), 0);
}

TEST(DetailBuilders, StrutStiffenerAndSectionDetailCallsLeaveTheListsAlone)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  // One strut record is put in so that the four calls have something they could extend or remove.
  // The sizes must remain 1 and 0 afterwards.
  site.AddDetail(-1)->m_nType = 0;
  site.SetSkedraDetail(0);
  site.SetSkedraDetail_Strut(0);
  site.SetSkedraDetail_Stiffner();
  site.SetDomDanDetailCalc(0, 0, 0, 0);
  EXPECT_EQ(site.GetDetailSize(), 1);
  EXPECT_EQ(site.GetDetailSize2(), 0);
}

// The builder makes one record per pair of U-bolt type and size, whatever the number of
// stiffeners, while GetDetailSizeDataUBolt counts the stiffeners themselves. The two follow
// different rules about the U-bolt switch.
TEST(DetailBuilders, UBoltsPerBoltTypeAndSizeInGroupOrder)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarDBDefault& db = Catalogue(project);
  db.MakeTempUBolt(2);
  ASSERT_EQ(db.GetUBoltSize(), 2);
  db.GetUBolt(0)->m_strName = "UB-A";
  db.GetUBolt(1)->m_strName = "UB-B";
  CKsarSppStep* pLevel = site.AddDataSppStep("");
  struct Stiff
  {
    const char* group;
    int bUBolt;
    int nUBolt;
    int nIdxDB;
  };
  // Map order: G-2 first, but the G-1 group is met first; stiffeners of one group share a type.
  const Stiff stiffs[] = {
      {"G-1", 1, 0, 0}, {"G-2", 1, 0, 0}, {"G-1", 1, 1, 0}, {"G-1", 0, 1, 0}, {"G-2", 1, 7, 0}};
  std::vector<CKsarHStiffner*> made;
  // Row by row: the first makes the UB-A record, the second repeats its bolt and size, the third
  // makes the UB-B record, the fourth has its switch off, and the fifth points at index 7 where
  // the catalogue has two types.
  for (const Stiff& s : stiffs)
  {
    CKsarHStiffner* p = pLevel->AddDataHStiffner("", s.group);
    p->SetGroupName(s.group);
    p->SetUBolt(s.bUBolt);
    p->SetIdxUBolt(s.nUBolt);
    p->SetIdxDB(s.nIdxDB);
    made.push_back(p);
  }
  // All five stiffeners have type 0, so the size text of the first holds for the rest.
  const CString strSize = made[0]->GetStrType();
  ASSERT_FALSE(strSize.IsEmpty()) << "the stiffener type gives a size text";
  site.SetSkedraDetail_UBolt();
  std::vector<int> bolts;
  for (INT_PTR i = 0; i < site.GetDetailSize(); ++i)
    if (const CSkedraDetailType* p = site.GetDetail(static_cast<LONG>(i)); p->m_nType == 19)
    {
      bolts.push_back(p->m_nIndex);
      EXPECT_EQ(p->m_nCount, 1);
      EXPECT_EQ(p->m_nValue1, strSize == "소형" ? 1 : 0);
      EXPECT_EQ(p->m_strName, db.GetUBolt(p->m_nIndex)->m_strName);
    }
  EXPECT_EQ(bolts, (std::vector<int>{0, 1}))
      << "one per U-bolt and size; no record without the U-bolt or its type";
  site.SetSkedraDetail_UBolt();
  EXPECT_EQ(CountKind(site, 19), 2) << "a second run finds its records";

  // UB-A is counted for the first two stiffeners. UB-B is counted for the third and for the
  // fourth, whose switch is off; the one with index 7 belongs to neither name.
  EXPECT_EQ(site.GetDetailSizeDataUBolt("UB-A", strSize), 2);
  EXPECT_EQ(site.GetDetailSizeDataUBolt("UB-B", strSize), 2) << "the switch is not asked, the type is";
  // Asks for the other size text, whichever of the two the stiffeners have, to show that a
  // matching bolt name alone is not enough.
  EXPECT_EQ(site.GetDetailSizeDataUBolt("UB-A", strSize == "소형" ? "대형" : "소형"), 0);
}

// The piles refer to their stiffener type by index, here 0, 1 and 1, and the counter compares the
// name of that entry. An unknown name gives 0.
TEST(DetailCounters, MiddlePileStiffenersByTypeName)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarDBDefault& db = Catalogue(project);
  ASSERT_GE(db.GetMidPileStiffnerSize(), 2);
  db.GetMidPileStiffner(0)->m_strName = "MS-0";
  db.GetMidPileStiffner(1)->m_strName = "MS-1";
  for (int n : {0, 1, 1})
    site.AddDataMidPile("")->SetIdxDBStiffner(n);
  EXPECT_EQ(site.GetDetailSizeDataMidPile("MS-1"), 2);
  EXPECT_EQ(site.GetDetailSizeDataMidPile("MS-0"), 1);
  EXPECT_EQ(site.GetDetailSizeDataMidPile("none"), 0);
}

TEST(DetailCounters, BearingBeamsWithBothDetailSwitchesOn)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarDBDefault& db = Catalogue(project);
  ASSERT_GE(db.GetBearingSize(), 1);
  db.GetBearing(0)->m_strName = "BB-0";
  CKsarLinning* pDeck = site.AddBokgong();
  ASSERT_NE(pDeck, nullptr);
  std::vector<CKsarBearingBeam*> beams;
  // The beams are given no catalogue index, yet are counted under the name of entry 0, so a new
  // beam refers to that entry.
  for (int i = 0; i < 3; ++i)
    beams.push_back(pDeck->AddBearingBeam());
  EXPECT_EQ(site.GetDetailSizeDataBearing("BB-0"), 0) << "new beams have their first switch off";
  // The second switch of beam 0 is left as created and must be on for the count of 1. Beam 1 drops
  // out through its second switch and beam 2 through its first.
  beams[0]->SetDetailSwitch1(1);
  beams[1]->SetDetailSwitch1(1);
  beams[1]->SetDetailSwitch2(0);
  EXPECT_EQ(site.GetDetailSizeDataBearing("BB-0"), 1);
  EXPECT_EQ(site.GetDetailSizeDataBearing("BB-9"), 0);
  pDeck->SetUse(0);
  EXPECT_EQ(site.GetDetailSizeDataBearing("BB-0"), 0) << "decks out of use are not walked";
}

} // namespace
