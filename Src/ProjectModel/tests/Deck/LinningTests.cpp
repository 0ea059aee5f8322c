// The deck and its members: stored bytes with one member in each of its ten maps, the stored
// versions of the deck, its middle piles and bearing beams, the legacy maps, copies and the site's
// deck list.
#include "Deck/KsarLinning.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Deck/KsarUserDefLinning.h"
#include "Fixture/TinyProject.h"
#include "Fixture/WallDeckFixture.h"
#include "Site/KsarObj.h"
#include "Support/KsarPileBracing.h"

#include "ArchiveBytes.h"
#include "Exceptions.h"
#include "GoldenFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace ksar::test;

namespace
{

// The object is taken by non-const reference because Serialize also loads, and so may write to the
// object it is called on.
template <class T> Bytes Store(T& object)
{
  return StoreBytes([&](CArchive& ar) { object.Serialize(ar); });
}

// Position of the first occurrence of pattern; fails the test when there is none.
std::size_t Find(const Bytes& bytes, const Bytes& pattern)
{
  const auto it = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  // ASSERT_NE cannot be used in a function that returns a value, so after a miss the function goes
  // on and returns bytes.size().
  EXPECT_NE(it, bytes.end()) << "pattern not found";
  return static_cast<std::size_t>(it - bytes.begin());
}

// Closes the gap after cutting n bytes, so offsets behind the cut shift down by n. The range from
// at to at + n must lie inside the vector.
void Erase(Bytes& bytes, std::size_t at, std::size_t n)
{
  bytes.erase(bytes.begin() + static_cast<std::ptrdiff_t>(at),
              bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
}

// The golden file pins the layout, while the load and second store show that reading and writing
// agree with each other. Either check alone would miss a change made the same way on both sides,
// or a field that is written but not read back.
TEST(Linning, GoldenBytesWithOneMemberInEachMap)
{
  CTinyProject project(1);
  CKsarLinning& deck = *AddSampleDeck(*project.Site(0));
  const Bytes stored = Store(deck);
  const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, "deck-ten-maps.hex", HexLines(stored));
  EXPECT_TRUE(result.bMatches) << result.strMessage;

  CKsarLinning loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(Store(loaded), stored) << "load then store gives the same bytes";
  EXPECT_EQ(loaded.GetLinningBoardSize(), 1);
  EXPECT_EQ(loaded.GetBearingSize(), 1);
  EXPECT_EQ(loaded.GetBokgongExcavationSize(), 1);
  EXPECT_EQ(loaded.GetMainGirderSize(), 1);
  EXPECT_EQ(loaded.GetGirderBracingSize(), 1);
  EXPECT_EQ(loaded.GetGirderStiffnerSize(), 1);
  EXPECT_EQ(loaded.GetUserDefLinningSize(), 1);
  EXPECT_EQ(loaded.GetMidPileSize(), 1);
  EXPECT_EQ(loaded.GetSizeDataBearing_PeaceBracket(), 1);
  EXPECT_EQ(loaded.GetSizeDataLMidPile_PeaceBracket(), 1);
  const CMapStringToPtr& piles = loaded.GetMapMidPile();
  // The map holds void pointers, which are read as CKsarSmartData before the cast to the pile. A
  // direct cast from void to the derived class would skip any pointer adjustment between base and
  // derived class.
  const auto* pPile =
      static_cast<CKsarLMidPile*>(static_cast<CKsarSmartData*>(piles.PGetFirstAssoc()->value));
  EXPECT_EQ(pPile->GetMapParent(), &piles) << "the load ends with the owner maps set";
  EXPECT_EQ(pPile->GetCheck().m_dBucklingStrong, 6.5) << "check inputs are stored";
  EXPECT_EQ(pPile->GetCheck().m_bReport, 0);
  EXPECT_EQ(pPile->GetCheck().m_MatBeamCheck.m_strName, "H-300x300x10x15");
  EXPECT_EQ(loaded.m_strPosChoice, "없음") << "not stored";
}

// Builds older records from a current one by cutting out the doubles that a version lacks and
// rewriting the version number, then checks that the missing fields load as 0.0.
TEST(Linning, OlderDeckVersionsKeepTheirDefaults)
{
  CTinyProject project(1);
  CKsarLinning& deck = *project.Site(0)->AddBokgong();
  // Four different values make a 32-byte pattern that can be found in the stream, and show which
  // field a wrongly read double ended up in.
  deck.SetBearingElev(1234.5);
  deck.SetMGirderProtrusionStt(2345.5);
  deck.SetMGirderProtrusionEnd(3456.5);
  deck.SetGirderBracingIntervalFrStt(4567.5);
  deck.SetBearingOffsetFrTop(77.0);
  const Bytes stored = Store(deck);
  // This relies on the four doubles being stored back to back in this order; a field stored
  // between them would make the search fail.
  const std::size_t at = Find(stored, DoublesBytes({1234.5, 2345.5, 3456.5, 4567.5}));
  struct Case
  {
    const char* name;
    int nVersion;
    std::size_t nKept; // how many of the four doubles that version holds
  };
  for (const Case& c :
       {Case{"version 0: no elevation, protrusions or interval", 0, 0},
        Case{"version 1: the bearing elevation only", 1, 1}, Case{"version 2: no bracing interval", 2, 3}})
  {
    SCOPED_TRACE(c.name);
    Bytes old = stored;
    SetStoredVersion(old, deck, c.nVersion);
    // Keeps the first nKept doubles and cuts the rest. For version 1 that is 24 bytes from at + 8,
    // leaving 1234.5; for version 2 it is 8 bytes from at + 24, leaving the first three.
    Erase(old, at + 8 * c.nKept, 8 * (4 - c.nKept));
    CKsarLinning loaded;
    LoadBytes(old, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetBearingOffsetFrTop(), 77.0);
    // Each threshold is the position of the field among the four doubles: with nKept = 1 the
    // elevation passes 1 > 0, but the start protrusion fails 1 > 1 and must be 0.0.
    EXPECT_EQ(loaded.GetBearingElev(), c.nKept > 0 ? 1234.5 : 0.0);
    EXPECT_EQ(loaded.GetMGirderProtrusionStt(), c.nKept > 1 ? 2345.5 : 0.0);
    EXPECT_EQ(loaded.GetMGirderProtrusionEnd(), c.nKept > 2 ? 3456.5 : 0.0);
    // No case keeps all four doubles, so the interval is 0.0 in each of them.
    EXPECT_EQ(loaded.GetGirderBracingIntervalFrStt(), 0.0);
    EXPECT_EQ(loaded.GetLinningName(), deck.GetLinningName());
  }
  Bytes newer = stored;
  // Nothing but the version number differs from a record that loads, so the exception can come
  // only from the version check.
  SetStoredVersion(newer, deck, 4);
  CKsarLinning target;
  EXPECT_THROW(LoadBytes(newer, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);
}

// Puts entries into two legacy maps that a current deck writes as empty. The loader has to consume
// every byte of these records to find the three maps that follow, yet keep none of them.
TEST(Linning, LegacyMapRecordsAreReadAndDropped)
{
  CTinyProject project(1);
  CKsarLinning& deck = *project.Site(0)->AddBokgong();
  // The pile belongs to a map of its own, which must come through unchanged while the legacy
  // entries are dropped.
  deck.AddMidPile();
  Bytes stored = Store(deck);
  // The record ends with the two legacy counts and the three empty maps after them.
  ASSERT_EQ(Bytes(stored.end() - 20, stored.end()), Bytes(20, 0));
  CKsarLMidPileStiffner legacy;
  legacy.SetKeyDataLinning(deck.GetKey());
  // A map is stored as a 4-byte count followed by its entries. Each entry is a key, here a length
  // byte of 1 and one character, and then the record itself.
  Bytes entry = Concat(Int32Bytes(2), Concat(Concat(MakeBytes({1}), TextBytes("a")), Store(legacy)));
  entry = Concat(entry, Concat(Concat(MakeBytes({1}), TextBytes("b")), Store(legacy)));
  CKsarMidPileBracing bracing;
  const Bytes bracingEntry =
      Concat(Int32Bytes(1), Concat(Concat(MakeBytes({1}), TextBytes("c")), Store(bracing)));
  // The 20 zero bytes are five 4-byte counts. The first two give way to the filled legacy maps,
  // with counts 2 and 1, and the last three are put back as 12 zero bytes.
  Bytes withLegacy(stored.begin(), stored.end() - 20);
  withLegacy = Concat(Concat(Concat(withLegacy, entry), bracingEntry), Bytes(12, 0));

  CKsarLinning loaded;
  LoadBytes(withLegacy, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(Store(loaded), stored) << "the legacy records leave nothing behind";
  EXPECT_EQ(loaded.GetMidPileSize(), 1);
}

// Later versions of the pile append their fields at the end, so an older record is made by cutting
// the tail and rewriting the version number.
TEST(Linning, MiddlePileVersionsAndCheckInputs)
{
  CTinyProject project(1);
  CKsarLinning& deck = *AddSampleDeck(*project.Site(0));
  CKsarLMidPile& pile = *static_cast<CKsarLMidPile*>(
      static_cast<CKsarSmartData*>(deck.GetMapMidPile().PGetFirstAssoc()->value));
  CKsarLMidPile::CheckInputs& check = pile.GetCheck();
  // These values differ from each other and from the 0.0 that older versions load, so swapped or
  // skipped check inputs show up.
  check.m_dBucklingWeak = 3.25;
  check.m_dAxialOther = 12.0;
  check.m_dUltimate = 250.0;
  check.m_dRockStrength = 45.0;
  const Bytes stored = Store(pile);
  CDBMatBeam section = check.m_MatBeamCheck;
  // Six doubles, the 4-byte report flag and the section record, whose size is measured by storing
  // a copy of it because it holds text.
  const std::size_t nCheckBytes = 6 * 8 + 4 + Store(section).size();
  // The key takes a length byte and five characters, which with the 8-byte ground level makes 14
  // bytes.
  const std::size_t nGeoBytes = 1 + 5 + 8; // "GEO-2" and the ground level

  struct Case
  {
    const char* name;
    int nVersion;
    std::size_t nDropped; // bytes of the fields that version lacks, from the end
  };
  // The cuts add up from the newest fields backwards: version 2 loses the check inputs, version 1
  // also the 4 bytes of value 27, and version 0 also the 14 geology bytes.
  for (const Case& c :
       {Case{"version 0: no geology, value 27 or check inputs", 0, nCheckBytes + 4 + nGeoBytes},
        Case{"version 1: no value 27 or check inputs", 1, nCheckBytes + 4},
        Case{"version 2: no check inputs", 2, nCheckBytes},
        Case{"version 3: the check inputs survive", 3, 0}})
  {
    SCOPED_TRACE(c.name);
    Bytes old(stored.begin(), stored.end() - static_cast<std::ptrdiff_t>(c.nDropped));
    SetStoredVersion(old, pile, c.nVersion);
    CKsarLMidPile loaded;
    LoadBytes(old, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.GetKeyGeo(), c.nVersion > 0 ? "GEO-2" : "");
    // The index lies in front of all the cut bytes, so it is expected from each version.
    EXPECT_EQ(loaded.GetIndex(), 2);
    const CKsarLMidPile::CheckInputs& got = loaded.GetCheck();
    const bool bChecks = c.nVersion > 2;
    EXPECT_EQ(got.m_dSpacePile, bChecks ? 3.0 : 0.0);
    EXPECT_EQ(got.m_dBucklingStrong, bChecks ? 6.5 : 0.0);
    EXPECT_EQ(got.m_dBucklingWeak, bChecks ? 3.25 : 0.0);
    EXPECT_EQ(got.m_dAxialOther, bChecks ? 12.0 : 0.0);
    EXPECT_EQ(got.m_dUltimate, bChecks ? 250.0 : 0.0);
    EXPECT_EQ(got.m_dRockStrength, bChecks ? 45.0 : 0.0);
    // The report flag is on when the record does not hold it, unlike the numbers, which are 0.0.
    // The sample's stored 0 is therefore distinguishable from the default.
    EXPECT_EQ(got.m_bReport, bChecks ? 0 : 1);
    EXPECT_EQ(got.m_MatBeamCheck.m_strName, bChecks ? "H-300x300x10x15" : "");
    // A store writes the current layout, so an older record that lacks fields cannot give the same
    // bytes again; only version 3 is compared.
    if (bChecks)
    {
      EXPECT_EQ(Store(loaded), stored);
    }
  }
}

// Assignment takes over the stored positions, protrusion, index and check inputs, but the target
// keeps its own design points and its own key.
TEST(Linning, MiddlePileCopyKeepsTheStoredPositions)
{
  CKsarLMidPile src;
  src.SetPositionStt(CVector(1, 2, 3));
  src.SetPositionEnd(CVector(1, 2, -9));
  src.SetPositionSttDef(CVector(7, 7, 7));
  src.SetProtrusion(800.0);
  src.SetIndex(4);
  src.GetCheck().m_dUltimate = 99.0;
  CKsarLMidPile dst;
  // Source and target get different design points, 7 and 5, so the check below can tell a kept
  // value from a copied one.
  dst.SetPositionSttDef(CVector(5, 5, 5));
  dst = src;
  EXPECT_EQ(dst.GetPositionEnd().z, -9.0);
  EXPECT_EQ(dst.GetProtrusion(), 800.0);
  EXPECT_EQ(dst.GetIndex(), 4);
  EXPECT_EQ(dst.GetCheck().m_dUltimate, 99.0);
  EXPECT_EQ(dst.GetPositionSttDef().x, 5.0) << "the design points stay the target's";
  EXPECT_NE(dst.GetKey(), src.GetKey());
}

// Covers the beam's own stream, its legacy tail, the refusal of a newer version and a correction
// that is made by the deck and not by the beam.
TEST(Linning, BearingBeamStream)
{
  CTinyProject project(1);
  CKsarLinning& deck = *AddSampleDeck(*project.Site(0));
  CKsarBearingBeam& beam = *deck.GetBearingByIndex(1);
  // The beam's own load keeps the -1, since the bytes compared below are equal. Only the load
  // through the deck at the end of the test changes it.
  beam.SetValue39(-1);
  beam.m_strSelect = "W1";
  beam.SetKeyLMidPile("중간파일-키");
  const Bytes stored = Store(beam);

  CKsarBearingBeam loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(Store(loaded), stored);
  EXPECT_EQ(loaded.m_strSelect, "") << "not stored";
  EXPECT_EQ(loaded.m_strSttKind, "흙막이벽");
  EXPECT_EQ(loaded.GetRefEnd().x, 10.0);
  EXPECT_EQ(loaded.GetKeyLMidPile(), "중간파일-키");

  // The legacy bracket map at the end is read and dropped.
  CKsarPeaceBracket_BearingBeam legacy;
  // The last 4 bytes are the zero count of the legacy map. They are replaced by a count of 1, the
  // key "k" and one bracket record.
  Bytes withBrackets(stored.begin(), stored.end() - 4);
  withBrackets = Concat(Concat(Concat(withBrackets, Int32Bytes(1)), Concat(MakeBytes({1}), TextBytes("k"))),
                        Store(legacy));
  CKsarBearingBeam fromLegacy;
  LoadBytes(withBrackets, [&](CArchive& ar) { fromLegacy.Serialize(ar); });
  EXPECT_EQ(Store(fromLegacy), stored);

  // A stored version above 0 is refused rather than read as the old layout.
  Bytes newer = stored;
  SetStoredVersion(newer, beam, 1);
  CKsarBearingBeam target;
  EXPECT_THROW(LoadBytes(newer, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);

  // The deck's load raises the negative value to 0.
  CKsarLinning reloaded;
  // The beam is a reference into this deck, so storing the deck writes the -1 set above.
  LoadBytes(Store(deck), [&](CArchive& ar) { reloaded.Serialize(ar); });
  EXPECT_EQ(reloaded.GetBearingByIndex(1)->GetValue39(), 0);
}

TEST(Linning, NamesGroupsAndLookups)
{
  CTinyProject project(1);
  CKsarLinning& deck = *project.Site(0)->AddBokgong();
  EXPECT_EQ(deck.GetLinningBoardGroupName(), "복공판 그룹-1");
  CKsarLinningBoard* pFirst = deck.AddLinningBoard();
  EXPECT_EQ(pFirst->GetName(), "복공판 1");
  EXPECT_EQ(pFirst->GetKeyLinning(), deck.GetKey());
  EXPECT_EQ(pFirst->GetTempObj(), project.Site(0));
  EXPECT_EQ(pFirst->GetMapParent(), &deck.GetMapLinningBoard());
  // Boards 2 to 10 alternate, even ones in group 4 and odd ones in group 3. With the first board
  // moved to group 4 as well, ten boards share two group names.
  for (int i = 2; i <= 10; ++i)
    deck.AddLinningBoard()->SetGroupName(i % 2 ? "복공판 그룹-3" : "복공판 그룹-4");
  pFirst->SetGroupName("복공판 그룹-4");
  CStringArray groups;
  deck.GetLinningBoardGroupName(&groups);
  ASSERT_EQ(groups.GetSize(), 2);
  // The proposed number is not the lowest free one: groups 1 and 2 have no boards, yet the result
  // is 5.
  EXPECT_EQ(deck.GetLinningBoardGroupName(), "복공판 그룹-5") << "3 and 4 are taken";
  EXPECT_EQ(deck.AddBearingBeam()->GetName(), "주형받침보 1");
  EXPECT_EQ(deck.AddDataBearing_PeaceBracket()->GetName(), "PeaceBracket");
  EXPECT_EQ(deck.AddMainGirder()->GetName(), "") << "the caller names girders";
  EXPECT_EQ(deck.GetGirderBracingGroupName(), "브레이싱 그룹-1");
  EXPECT_EQ(deck.GetGirderStiffnerGroupName(), "스티프너 그룹-1");
  EXPECT_EQ(CKsarLinning::GetGroupNameData(deck.GetMapLinningBoard(), CString("복공판 그룹")),
            "복공판 그룹-5");

  CKsarPeaceBracket_BearingBeam* pBracket = deck.AddDataBearing_PeaceBracket();
  pBracket->SetGroupName("G");
  EXPECT_EQ(deck.GetSizeGroupDataBearing_PeaceBracket("G"), 1);
  EXPECT_EQ(deck.GetSizeGroupDataBearing_PeaceBracket(""), 0);
  EXPECT_EQ(deck.GetKeyDataBearing_PeaceBracket(pBracket), pBracket->GetKey());
  // A null bracket gives an empty key, and an empty key gives a null member, so neither lookup
  // needs a check by the caller first.
  EXPECT_EQ(deck.GetKeyDataBearing_PeaceBracket(nullptr), "");
  EXPECT_EQ(deck.GetDataBearing_PeaceBracket(""), nullptr);
  EXPECT_EQ(deck.GetDataLMidPile_PeaceBracket(""), nullptr);

  const INT_PTR nBoards = deck.GetLinningBoardSize();
  deck.RemoveLinningBoard("no such key");
  EXPECT_EQ(deck.GetLinningBoardSize(), nBoards);
  deck.RemoveLinningBoard(pFirst->GetKey());
  EXPECT_EQ(deck.GetLinningBoardSize(), nBoards - 1);

  CStringArray list;
  deck.GetStringArrayInPos(list);
  EXPECT_EQ(list.GetSize(), 1) << "no outline: the empty choice only";
  for (const CDPoint& pt : {CDPoint(0, 0), CDPoint(10, 0), CDPoint(10, 4), CDPoint(0, 4), CDPoint(0, 0)})
    deck.GetOutline().Add(pt);
  // The list still holds the empty choice from the first call. A size of 5 and not 6 shows that
  // the call replaces the contents: five outline points give four edges, plus the empty choice.
  deck.GetStringArrayInPos(list);
  ASSERT_EQ(list.GetSize(), 5);
  EXPECT_EQ(list[0], "없음");
  EXPECT_EQ(list[1], "Pt1~Pt2");
  EXPECT_EQ(list[4], "Pt4~Pt5");
  // The result is a yes or no and not a position: "Pt2~Pt3" is entry 2 of the list, but 1 is
  // returned.
  EXPECT_EQ(CKsarLinning::IsInIndex(list, "Pt2~Pt3"), 1);
  EXPECT_EQ(CKsarLinning::IsInIndex(CStringArray(), "없음"), 0);
}

// The bracket is tied to its pile only through entities: its piece refers to the key of the pile's
// beam entity, and the lookups have to follow that link back to the pile.
TEST(Linning, PieceBracketOfAMiddlePileThroughItsEntity)
{
  CTinyProject project(1);
  CKsarLinning& deck = *project.Site(0)->AddBokgong();
  CKsarLMidPile* pPile = deck.AddMidPile();
  CKsarPeaceBracket_LMidPile* pBracket = deck.AddDataLMidPile_PeaceBracket();
  CSmartEntity* pPileEtt = project.AddBeam(pPile, CVector(0, 0, 0), CVector(0, 0, -5));
  project.AddPiece(pBracket)->SetEttKeyRef(pPileEtt->GetKey(), "");
  // A starting text shows that a failed lookup leaves the output argument alone.
  CString strKey = "unchanged";
  EXPECT_EQ(deck.IsPieceBracketKeyAtMid("other", strKey), 0);
  EXPECT_EQ(strKey, "unchanged");
  EXPECT_EQ(deck.IsPieceBracketKeyAtMid(pPile->GetKey(), strKey), 1);
  EXPECT_EQ(strKey, pBracket->GetKey());
  EXPECT_EQ(pBracket->GetKeyDataLMidPile(), pPile->GetKey());
  CVector vStt, vEnd;
  EXPECT_EQ(deck.GetVPosLMidPile(pPile->GetKey(), vStt, vEnd), 1);
  EXPECT_EQ(vEnd.z, -5.0);
  EXPECT_EQ(deck.GetVPosLMidPile("none", vStt, vEnd), 0);
}

// Beams with an entity are removed through a request to the shell, and beams without one by the
// deck itself. A request is sent in either case, even when it lists no entity.
TEST(Linning, BearingBeamRemovalThroughTheShell)
{
  CTinyProject project(1);
  CKsarLinning& deck = *project.Site(0)->AddBokgong();
  CKsarBearingBeam* pWithEtt = deck.AddBearingBeam();
  // Only the key of this beam is kept, as a string of its own that stays valid after the beam is
  // removed.
  const CString strWithout = deck.AddBearingBeam()->GetKey();
  project.AddBeam(pWithEtt, CVector(0, 0, 0), CVector(10, 0, 0));
  CRecordingShell shell(project, true);

  CStringList none;
  none.AddTail("unknown");
  deck.RemoveBearingBeam(none);
  ASSERT_EQ(shell.m_requests.size(), 1u) << "sent also with an empty list";
  EXPECT_EQ(shell.m_requests[0].m_arrKeyEtt.GetSize(), 0);
  EXPECT_EQ(shell.m_requests[0].m_strUndoCaption, "주형받침보 삭제");
  EXPECT_EQ(deck.GetBearingSize(), 2);

  CStringList both;
  // Two keys go in but the request lists one entity, because the second beam has none. Both beams
  // must be gone afterwards.
  both.AddTail(pWithEtt->GetKey());
  both.AddTail(strWithout);
  deck.RemoveBearingBeam(both);
  ASSERT_EQ(shell.m_requests.size(), 2u);
  EXPECT_EQ(shell.m_requests[1].m_arrKeyEtt.GetSize(), 1);
  EXPECT_EQ(deck.GetBearingSize(), 0) << "the beam without an entity is removed by the deck";
}

TEST(Linning, CopyGivesNewKeysAndLeavesTheExcavationRecords)
{
  CTinyProject project(1);
  CKsarLinning& src = *AddSampleDeck(*project.Site(0));
  // The caller owns the copy that CreateSmartData returns, hence the unique_ptr.
  std::unique_ptr<CKsarSmartData> pCopy(src.CreateSmartData(&src));
  auto* pDeck = dynamic_cast<CKsarLinning*>(pCopy.get());
  ASSERT_NE(pDeck, nullptr);
  EXPECT_NE(pDeck->GetKey(), src.GetKey());
  EXPECT_EQ(pDeck->GetBokgongExcavationSize(), 0);
  EXPECT_EQ(pDeck->GetLinningName(), src.GetLinningName());
  EXPECT_EQ(pDeck->GetOutline3D().GetSize(), 5);
  // Nine of the ten maps are compared. The excavation records are left out because the copy starts
  // without them, as checked above.
  for (auto [a, b] : {std::pair{&pDeck->GetMapLinningBoard(), &src.GetMapLinningBoard()},
                      {&pDeck->GetMapBearing(), &src.GetMapBearing()},
                      {&pDeck->GetMapMainGirder(), &src.GetMapMainGirder()},
                      {&pDeck->GetMapGirderBracing(), &src.GetMapGirderBracing()},
                      {&pDeck->GetMapGirderStiffner(), &src.GetMapGirderStiffner()},
                      {&pDeck->GetMapUserDefLinning(), &src.GetMapUserDefLinning()},
                      {&pDeck->GetMapMidPile(), &src.GetMapMidPile()},
                      {&pDeck->GetMapPeaceBracketBearing(), &src.GetMapPeaceBracketBearing()},
                      {&pDeck->GetMapPeaceBracketMidPile(), &src.GetMapPeaceBracketMidPile()}})
  {
    ASSERT_EQ(a->GetCount(), 1);
    const auto* pMember = static_cast<const CKsarSmartData*>(a->PGetFirstAssoc()->value);
    const auto* pSource = static_cast<const CKsarSmartData*>(b->PGetFirstAssoc()->value);
    EXPECT_NE(pMember->GetKey(), pSource->GetKey());
    // m_pTwin leads from each copied member to the member it was copied from, which is how a copy
    // can be matched to its source although the keys differ.
    EXPECT_EQ(pMember->m_pTwin, pSource);
  }
  // The owner map is checked after this call, and it must be the copy's own map and not the one of
  // the source deck.
  pDeck->InitSmartData();
  const auto* pBoard =
      static_cast<const CKsarSmartData*>(pDeck->GetMapLinningBoard().PGetFirstAssoc()->value);
  EXPECT_EQ(pBoard->GetMapParent(), &pDeck->GetMapLinningBoard());
}

TEST(Linning, SiteDeckList)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarLinning* pFirst = site.AddBokgong();
  EXPECT_EQ(pFirst->GetLinningName(), "노면복공 1");
  EXPECT_EQ(pFirst->GetName(), "노면복공 1");
  EXPECT_EQ(pFirst->GetMapParent(), &site.m_mapLinning);
  CKsarLinning* pSecond = site.AddBokgong();
  EXPECT_EQ(site.GetLining(pSecond->GetKey()), pSecond);
  EXPECT_EQ(site.GetLiningFirstKey(), pFirst->GetKey());
  // With FALSE, DeleteBokgong removes just the decks that are not in use: the second goes and the
  // first stays, as a new deck counts as in use.
  pSecond->SetUse(FALSE);
  site.DeleteBokgong(FALSE);
  EXPECT_EQ(site.GetBokgongSize(), 1) << "decks in use stay";
  site.RemoveBokgong("unknown");
  EXPECT_EQ(site.GetBokgongSize(), 1);
  site.AddBokgong();
  // TRUE removes the decks in use as well, so both the first deck and the one just added go.
  site.DeleteBokgong(TRUE);
  EXPECT_EQ(site.GetBokgongSize(), 0);
}

} // namespace
