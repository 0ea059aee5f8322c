// The cross-section's lists and small queries: add at a position, lookups outside the lists, the
// deck marker in step with the deck records, middle-pile positions, lengths and heights, and what
// an assignment copies.
#include "Construction/ConstructionRecords.h"
#include "Construction/ConstructionStep.h"
#include "Construction/KsarAnaysisConstruction.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/TypeDanmyeonDetail.h"

#include "Fixture/SectionFixture.h"
#include "Fixture/TinyProject.h"

#include "ArchiveBytes.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

// The marker is the number of deck records, except that no records gives -1 and not 0. Code that
// tests it for 0 would miss the empty state.
TEST(DanmyunLists, DeckMarkerFollowsTheDeckRecords)
{
  CKsarDanmyun d;
  EXPECT_EQ(d.GetCountLinning(), -1);
  d.AddRegularLinning(-1)->m_strLinningKey = "A";
  EXPECT_EQ(d.GetCountLinning(), 1);
  // A repeated key is accepted as a second record; the lookup by key then returns the first of the
  // two.
  d.AddRegularLinning(-1)->m_strLinningKey = "A";
  EXPECT_EQ(d.GetCountLinning(), 2);
  EXPECT_EQ(d.GetRegularLinning(CString("A")), d.GetRegularLinning(0));
  d.RemoveRegularLinning(0);
  EXPECT_EQ(d.GetCountLinning(), 1);
  // Removing the last record lowers the marker, so deck code never reads a record that is gone.
  d.RemoveRegularLinning(0);
  EXPECT_EQ(d.GetCountLinning(), -1);
  EXPECT_FALSE(d.HasLinning());
  // Removing from the empty list does nothing and must not push the marker below -1.
  d.RemoveRegularLinning(0);
  EXPECT_EQ(d.GetCountLinning(), -1);

  // A stored marker of 1 without deck records (older files) loads as "no deck".
  CKsarDanmyun stale;
  const Bytes bytes = StoreBytes([&](CArchive& ar) { stale.Serialize(ar); });
  Bytes marked = bytes;
  // Offset of the marker in the stored bytes: 4 + 8 + 16 + 4 + 16 = 48. The sum follows the stored
  // fields ahead of it, so it must be changed whenever one of those is added, removed or resized;
  // otherwise the test overwrites some other field.
  const std::size_t nMarker = 4 + 2 * 4 + 2 * 8 + 4 + 2 * 8;
  const Bytes one = Int32Bytes(1);
  std::copy(one.begin(), one.end(), marked.begin() + static_cast<std::ptrdiff_t>(nMarker));
  LoadBytes(marked, [&](CArchive& ar) { stale.Serialize(ar); });
  EXPECT_EQ(stale.GetCountLinning(), -1);
}

// A position of -1 or one past the end appends, and a valid position inserts in front of the
// record there. After the insertion at 0 the order is "new first", "first", "second", so the
// record added at 99 lands at index 3.
TEST(DanmyunLists, AddGetRemoveAtPositions)
{
  CKsarDanmyunRegularLinning deck;
  deck.AddMainGirder(-1)->m_strName = "first";
  deck.AddMainGirder(-1)->m_strName = "second";
  deck.AddMainGirder(0)->m_strName = "new first";
  EXPECT_EQ(deck.GetMainGirder(0)->m_strName, "new first");
  deck.AddMainGirder(99)->m_strName = "past the end appends";
  EXPECT_EQ(deck.GetMainGirder(3)->m_strName, "past the end appends");
  deck.AddBearingBeam(-1);
  EXPECT_EQ(deck.GetBearingBeam(-1), nullptr);
  EXPECT_EQ(deck.GetBearingBeam(1), nullptr);
  // With a single beam in the list, 1 is just past the end and -1 just before the start; both
  // removals must leave the beam in place.
  deck.RemoveBearingBeam(1);
  deck.RemoveBearingBeam(-1);
  EXPECT_EQ(deck.GetBearingBeamSize(), 1);

  // A list count smaller than the current list deletes the surplus records from the end.
  CKsarDanmyunRegularLinning one;
  one.AddMainGirder(-1)->m_strName = "kept";
  const Bytes bytes = StoreBytes([&](CArchive& ar) { one.Serialize(ar); });
  // Loads one girder and no beams over a deck that holds four girders and one beam. Loading into a
  // used object has to drop what the stream does not contain, not merge the two.
  LoadBytes(bytes, [&](CArchive& ar) { deck.Serialize(ar); });
  ASSERT_EQ(deck.GetMainGirderSize(), 1);
  EXPECT_EQ(deck.GetMainGirder(0)->m_strName, "kept");
  EXPECT_EQ(deck.GetBearingBeamSize(), 0);

  CKsarDanmyun d;
  d.AddAnalysisSoilInfo(-1); // empty wall key
  EXPECT_EQ(d.GetAnalysisSoilInfo(CString()), nullptr);
  EXPECT_EQ(d.GetDanmyunStand(0), nullptr);
  d.AddDanmyunStand(-1)->SetType(2);
  d.AddDanmyunStand(-1)->SetType(2);
  // Inserted at the front with its type left alone, so it does not count among the two stands of
  // type 2.
  d.AddDanmyunStand(0)->SetKey("S");
  EXPECT_EQ(d.GetStandTypeSize(2), 2);
  EXPECT_TRUE(d.IsExistStand("S"));
  EXPECT_FALSE(d.IsExistStand("T"));
}

TEST(DanmyunLists, SiteReachesEveryStandUtilityAndZone)
{
  CTinyProject project(1);
  CKsarObj* pSite = project.Site(0);
  CKsarDanmyun d;
  // The site is given to the cross-section before any record is added, and each new record
  // receives it from there.
  d.SetTempObj(pSite);
  EXPECT_EQ(d.AddDanmyunStand(-1)->GetTempObj(), pSite);
  EXPECT_EQ(d.AddDamyunUtility(-1)->GetTempObj(), pSite);
  d.GetDanmyunUtility(0)->SetTempObj(nullptr); // a null site keeps the current one
  EXPECT_EQ(d.GetDanmyunUtility(0)->GetTempObj(), pSite);
  const Bytes bytes = StoreBytes([&](CArchive& ar) { d.Serialize(ar); });
  CKsarDanmyun loaded;
  // Has to come before the load: the records made while reading take the site from the
  // cross-section that owns them.
  loaded.SetTempObj(pSite);
  LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.GetDanmyunStand(0)->GetTempObj(), pSite);
  EXPECT_EQ(loaded.GetDanmyunUtility(0)->GetTempObj(), pSite);
}

// The index and spacing arrays run in parallel, one spacing per index entry, so both have to be
// filled to the same length.
TEST(DanmyunLists, MiddlePilePositions)
{
  CTinyProject project(1);
  CKsarDanmyun d;
  d.GetMidPile().m_arrIndex.Add(3.0);
  // Differs from 3.0 only by rounding noise, so it counts as a repeat: three entries yield two
  // points.
  d.GetMidPile().m_arrIndex.Add(3.00000000001);
  d.GetMidPile().m_arrIndex.Add(5.0);
  for (double s : {1000.0, 2000.0, 4000.0})
    d.GetMidPile().m_arrSpacing.Add(s);
  CDPointArray pts;
  // A leftover point. The call without a site keeps it, and the call with a site clears it before
  // filling in its own two.
  pts.Add(CDPoint(9, 9));
  d.GetIdxMiddlePile(&pts); // no site: nothing happens
  EXPECT_EQ(pts.GetSize(), 1);
  d.SetTempObj(project.Site(0));
  d.GetIdxMiddlePile(&pts);
  ASSERT_EQ(pts.GetSize(), 2);
  EXPECT_EQ(pts[1].x, 5.0);

  struct Case
  {
    const char* name;
    LONG n;
    int nResult;
    double dX;
  };
  // Index 3 stops at its first entry with 1000. Index 5 adds up all entries on the way, 1000 +
  // 2000 + 4000 = 7000, including the spacing of the repeated 3.
  const Case cases[] = {{"first entry of a repeated index", 3, 1, 1000.0},
                        {"running sum includes the entry", 5, 1, 7000.0},
                        {"unknown index", 4, 0, 0.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Starts at a value no case expects, which shows that an unknown index sets the position to 0
    // and does not leave it as it was.
    double dX = -1.0;
    EXPECT_EQ(d.GetXPosMidPile(c.n, dX), c.nResult);
    EXPECT_EQ(dX, c.dX);
  }
  d.SetMidPileInit();
  EXPECT_EQ(d.GetMidPile().m_arrIndex.GetSize(), 0);
  d.SetMidPileInit(); // empty record: nothing to do
}

TEST(DanmyunLists, LengthsAndHeights)
{
  CKsarDanmyun d;
  d.m_vTop[0] = CVector(0, 0, 0);
  // Chosen so that the two lengths differ: in plan 3 and 4 give 5, and with the height of 12 the
  // full distance is 13. GetLength(1) is the plan length and GetLength(0) the full one.
  d.m_vTop[1] = CVector(3, 4, 12);
  d.AddAnalysisSoilInfo(-1)->m_ptWallTop = CDPoint(1000, 0);
  EXPECT_TRUE(d.IsDanilDanmyun());
  // With a single side record the lengths are 0, even though the two top points are already set
  // apart.
  EXPECT_EQ(d.GetLength(1), 0.0);
  EXPECT_EQ(d.GetLength(), 0.0); // first and last record are the same
  d.AddAnalysisSoilInfo(-1)->m_ptWallTop = CDPoint(26000, 0);
  EXPECT_FALSE(d.IsDanilDanmyun());
  EXPECT_EQ(d.GetLength(1), 5.0);
  EXPECT_EQ(d.GetLength(0), 13.0);
  // Without an argument the length comes from the wall tops of the first and last side records,
  // 26000 - 1000, in millimetres, and not from m_vTop.
  EXPECT_EQ(d.GetLength(), 25000.0);

  d.m_vBottom[0] = CVector(0, 0, -8);
  d.m_vBottom[1] = CVector(3, 4, 2);
  d.SetDanmyunData(0, 0.0, -1, 0.0);
  EXPECT_EQ(d.GetHeight(1), 8.0); // side 1 asks for the members of side 0
  EXPECT_EQ(d.GetHeight(0), 0.0); // side index 1 is negative
  d.SetDanmyunData(0, 0.0, 1, 0.0);
  // Side 1 has its top at 12 and its bottom at 2, hence 10; it is measured only now that its side
  // index is no longer negative.
  EXPECT_EQ(d.GetHeight(0), 10.0);
}

TEST(DanmyunLists, LevelTablesAndSetInit)
{
  CKsarDanmyun d;
  // Gives each of the six kinds a value of its own, 10 to 15, so that a mix-up between two tables
  // shows.
  for (LONG nKind = 0; nKind < 6; ++nKind)
    d.SetLevelIndex(nKind, 1, 4, 10 + nKind);
  // The last argument is the kind to spare: the other five are reset to -1 at this side and level,
  // while kind 3 keeps 10 + 3 = 13.
  d.SetInit(1, 4, 3);
  for (LONG nKind = 0; nKind < 6; ++nKind)
    EXPECT_EQ(d.GetLevelIndex(nKind, 1, 4), nKind == 3 ? 13 : -1) << nKind;
  // Kinds run from 0 to 5 and sides from 0 to 1; anything beyond reads as -1, the same as an unset
  // entry.
  EXPECT_EQ(d.GetLevelIndex(6, 0, 0), -1);
  EXPECT_EQ(d.GetLevelIndex(0, 2, 0), -1);
  d.m_nCountLevel[1] = 5;
  // Unlike SetInit it spares no kind: the 13 that survived above is cleared along with the level
  // count.
  d.InitData(1);
  EXPECT_EQ(d.m_nCountLevel[1], 0);
  EXPECT_EQ(d.GetLevelIndex(3, 1, 4), -1);
}

TEST(DanmyunLists, AssignmentCopiesEveryStoredRecord)
{
  CKsarDanmyun src;
  FillCrossSection(src);
  src.m_strName = "name";
  src.m_strOK = "O.k";
  CKsarDanmyun dst;
  dst = src;
  EXPECT_EQ(dst.m_strName, "name");
  EXPECT_EQ(dst.m_strOK, "O.k");
  EXPECT_EQ(dst.m_nSideIndex[1], 1);
  EXPECT_EQ(dst.GetLevelIndex(2, 0, 1), 21);
  EXPECT_EQ(dst.m_vTop[1].y, 40000.0);
  EXPECT_EQ(dst.m_dElevBottomRight, 1.5);
  EXPECT_EQ(dst.m_nDesignBokgong2, 0);
  ASSERT_EQ(dst.GetTypeDanmyeonDetailSize(), 1);
  // The values must match but the pointers must differ. If both sections held the same record,
  // changing or removing it in one would reach into the other.
  EXPECT_NE(dst.GetTypeDanmyeonDetail(0), src.GetTypeDanmyeonDetail(0));
  EXPECT_EQ(dst.GetTypeDanmyeonDetail(0)->m_nValue6, 6);
  // The owned lists come as copies of their own, with the profile, origin, designed surface and
  // the later stored members.
  ASSERT_EQ(dst.GetAnalysisSoilInfoSize(), 1);
  EXPECT_NE(dst.GetAnalysisSoilInfo(0), src.GetAnalysisSoilInfo(0));
  EXPECT_EQ(dst.GetAnalysisSoilInfo(0)->GetSidePileKey(), "PILE-1");
  ASSERT_EQ(dst.GetDanmyunStandSize(), 1);
  EXPECT_EQ(dst.GetDanmyunStand(0)->GetKey(), "ANCHOR-1");
  EXPECT_EQ(dst.GetDanmyunStand(0)->GetLength(), 10.0);
  ASSERT_EQ(dst.GetRegularLinningSize(), 1);
  EXPECT_EQ(dst.GetRegularLinning(0)->m_strLinningKey, "DECK-1");
  EXPECT_EQ(dst.GetDanmyunUtilitySize(), src.GetDanmyunUtilitySize());
  EXPECT_EQ(dst.m_arrDigHor.GetSize(), src.m_arrDigHor.GetSize());
  EXPECT_EQ(dst.m_nDigStep, src.m_nDigStep);
  EXPECT_EQ(dst.m_vOrigin.x, 0.5);
  EXPECT_EQ(dst.m_arrDesignedSurface.GetSize(), 2);
  EXPECT_EQ(dst.m_dValue37, 37.5);
  EXPECT_EQ(dst.m_nOption46, 46);
  EXPECT_EQ(dst.GetMidPile().m_arrIndex.GetSize(), 1);
  // The deck marker describes the copied deck records.
  EXPECT_EQ(src.GetCountLinning(), 1);
  EXPECT_EQ(dst.GetCountLinning(), 1);
  // Compares everything that is stored, including fields not checked one by one above, so a new
  // stored member that the assignment forgets shows up here once FillCrossSection gives it a value
  // other than its default.
  EXPECT_EQ(Stored(dst), Stored(src));
}

TEST(DanmyunLists, ConstructionModelOperations)
{
  CKsarDanmyun d;
  // Makes the distance between the top points 5, unlike the 10000 mm between the wall tops below,
  // so the stand length of 10 m can only come from the wall tops.
  d.m_vTop[1] = CVector(3, 4, 0);
  for (int i = 0; i < 3; ++i)
    d.AddAnalysisSoilInfo(-1)->m_ptWallTop = CDPoint(i * 5000.0, 0);
  d.AddConstruction(-1);
  // Brings the list from one model up to three, one for each side record.
  d.SetDataDefaultConstruction();
  ASSERT_EQ(d.GetConstructionSize(), 3);
  // Every operation with a model index that does not exist does nothing.
  d.AddConstructionStructure(3);
  d.AddConstructionStand(-1, 0, 0);
  d.AddConstructionStep(5, 0);
  EXPECT_EQ(d.GetTotalStepAndOrder(3), 0);

  // One call makes a slab and a wall together, and the removal below takes both away again.
  d.AddConstructionStructure(1);
  CKsarAnaysisConstruction* pModel = d.GetConstruction(1);
  ASSERT_EQ(pModel->GetSlabSize(), 1);
  EXPECT_EQ(pModel->GetSlab(0)->m_dThick, 0.4);
  EXPECT_EQ(pModel->GetWall(0)->m_dThick, 0.4);
  d.RemoveConstructionStructure(1, 0);
  EXPECT_EQ(pModel->GetSlabSize(), 0);
  EXPECT_EQ(pModel->GetWallSize(), 0);

  d.AddConstructionStand(1, 1, 7); // tie cable: the section's length in metres
  d.AddConstructionStand(1, 2, 8); // anchor: no length
  ASSERT_EQ(pModel->GetStandSize(), 2);
  EXPECT_EQ(pModel->GetStand(0)->m_dLength, 10.0);
  EXPECT_EQ(pModel->GetStand(0)->m_nIndexMember, 7);
  EXPECT_EQ(pModel->GetStand(0)->m_nUse, 1);
  EXPECT_EQ(pModel->GetStand(1)->m_dLength, 0.0);
  // The later stands move up, so the anchor with member 8 is now at index 0. Indexes kept from
  // before a removal are no longer valid.
  d.RemoveConstructionStand(1, 0);
  EXPECT_EQ(pModel->GetStand(0)->m_nIndexMember, 8);

  // Step 0 does not exist yet, so this adds no order; only the two calls after AddStep count.
  d.AddConstructionStep(1, 0); // no step yet
  pModel->AddStep(-1);
  d.AddConstructionStep(1, 0);
  d.AddConstructionStep(1, 0);
  EXPECT_EQ(d.GetTotalStepAndOrder(1), 1);
  ASSERT_EQ(pModel->GetStep(0)->GetOrderaSize(), 2);
  EXPECT_EQ(pModel->GetStep(0)->GetOrder(0)->m_nNumber, 1);
  EXPECT_EQ(pModel->GetStep(0)->GetOrder(1)->m_nNumber, 2);
  // Order 5 does not exist and nothing is removed; the next call takes the first of the two
  // orders, which leaves one.
  d.RemoveConstructionStep(1, 0, 5);
  d.RemoveConstructionStep(1, 0, 0);
  EXPECT_EQ(pModel->GetStep(0)->GetOrderaSize(), 1);
}

} // namespace
