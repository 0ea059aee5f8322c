// Main girders, bearing beams and girder bracing of the decks in use, the piece brackets on bearing
// beams and middle piles, and the bearing-beam and girder angles.
#include "Site/QuantityTestSite.h"

#include "Site/BMRecord.h"
#include "Site/HandCountReview.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Site/KsarObj.h"
#include "Site/KsarOptBMData.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarTMidPile.h"
#include "Support/MemberCatalogue.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "SmartEntity.h"

#include <gtest/gtest.h>

#include <string>

using namespace ksar::test;

namespace
{

// Allows for floating-point noise only; rounding to the millimetre would already fail.
constexpr double kTol = 1e-9;

// Gives gtest a type that it compares by content and prints in a failure.
std::string Text(const CString& s)
{
  return s.GetString();
}

// A second deck made with bUse FALSE serves as a counter-example: its members must leave no
// records.
CKsarLinning* AddDeck(CQuantityTestSite& s, BOOL bUse = TRUE)
{
  CKsarLinning* pDeck = s.f.site.AddBokgong();
  pDeck->SetUse(bUse);
  return pDeck;
}

// The girder runs along x from 0 at height 60. Tests with several girders give each its own y, so
// that they do not lie on one another.
CKsarMainGirder* AddGirder(CQuantityTestSite& s, CKsarLinning& deck, double dLength, double y = 0.0)
{
  CKsarMainGirder* pGirder = deck.AddMainGirder();
  s.f.project.AddBeam(pGirder, CVector(0, y, 60), CVector(dLength, y, 60));
  return pGirder;
}

// A bearing beam inside the excavation along y at x, its stored line and its beam entity.
CKsarBearingBeam* AddBearing(CQuantityTestSite& s, CKsarLinning& deck, double x, double dLength, BOOL bDouble,
                             CSmartEntity** ppEntity = nullptr)
{
  CKsarBearingBeam* pBeam = deck.AddBearingBeam();
  pBeam->SetDouble(bDouble);
  // The stored line and the entity get the same ends here. BearingBeamAngles moves the stored line
  // afterwards, to show which of the two the angles follow.
  pBeam->SetLine1(CVector(x, 20, 59), CVector(x, 20 + dLength, 59));
  CSmartEntity* pEntity = s.f.project.AddBeam(pBeam, CVector(x, 20, 59), CVector(x, 20 + dLength, 59));
  // Handed out for tests that attach brackets to the beam through the key of its entity.
  if (ppEntity)
    *ppEntity = pEntity;
  return pBeam;
}

} // namespace

// Two pieces of at most 11 m leave at least 3 m of the 25 m girder, which the test expects as one
// piece of the class 3-5m. The 10 m girder fits the class whole and leaves no second record.
TEST(BMDeckGirders, GirdersInPiecesOfTheLengthClass)
{
  struct Case
  {
    const char* name;
    double dLength; // m
    int nCount;
    bool bRemainder;
  };
  const Case cases[] = {
      {"25 m in 9-11m: two pieces and a 3-5m remainder", 25.0, 2, true},
      {"10 m: one piece", 10.0, 1, false},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    s.f.site.GetPtrTmpOptBMData()->m_nTypeMaxLenHBeam = 2;
    CKsarLinning* pDeck = AddDeck(s);
    AddGirder(s, *pDeck, c.dLength);
    // Two girders that must not count: one with its take-off switched off, one on a deck not in
    // use. Their 8 m lies in neither expected class, so either of them slipping through would show
    // in the records.
    CKsarMainGirder* pOff = AddGirder(s, *pDeck, 8.0, 5.0);
    pOff->SetTakeOff(FALSE);
    CKsarLinning* pUnused = AddDeck(s, FALSE);
    AddGirder(s, *pUnused, 8.0, 10.0);
    s.Compute();
    const auto records = s.Records(CKsarOutBMObj::kDeck, 56);
    ASSERT_EQ(records.size(), c.bRemainder ? 2u : 1u);
    // The girders keep the type they were created with, so the expected section is read from the
    // catalogue's type 0 and not written out.
    const CString strSection = GetDBDefaultOfTemp(&s.f.site)->GetJuhyeung(0)->m_pBeam->m_strName;
    EXPECT_EQ(Text(records[0]->m_strSize[0]), "9-11m");
    EXPECT_EQ(records[0]->m_nIdxSmallClass, 2);
    EXPECT_EQ(Text(records[0]->m_strMidClass), Text(strSection));
    EXPECT_EQ(Text(records[0]->m_strSection), Text(strSection));
    CString f;
    f.Format("%d", c.nCount);
    EXPECT_EQ(Text(records[0]->m_strShowFormula), Text(f));
    EXPECT_EQ(records[0]->GetResult(), c.nCount);
    EXPECT_EQ(Text(records[0]->m_strUnit), "본");
    EXPECT_EQ(records[0]->m_nLevelTotal, 2);
    if (c.bRemainder)
    {
      EXPECT_EQ(Text(records[1]->m_strSize[0]), "3-5m");
      EXPECT_EQ(Text(records[1]->m_strShowFormula), "1");
      EXPECT_EQ(records[1]->GetResult(), 1.0);
    }
  }
}

TEST(BMDeckGirders, AGirderOfATypeOutsideTheCatalogueIsNotTakenOffAsAnother)
{
  // A 10 m girder of type 0 gives its one piece; one whose type index lies past the catalogue's
  // types gives none (the catalogue's own lookup would take it off as type 0), nor does a negative
  // index.
  CQuantityTestSite s;
  s.f.site.GetPtrTmpOptBMData()->m_nTypeMaxLenHBeam = 2;
  CKsarLinning* pDeck = AddDeck(s);
  AddGirder(s, *pDeck, 10.0)->SetDBIndex(0);
  // The count itself is the first index past the end, the tightest case of an index too large.
  const LONG nTypes = GetDBDefaultOfTemp(&s.f.site)->GetJuhyeungSize();
  AddGirder(s, *pDeck, 10.0, 5.0)->SetDBIndex(nTypes);
  AddGirder(s, *pDeck, 10.0, 10.0)->SetDBIndex(-1);
  s.Compute();
  const auto records = s.Records(CKsarOutBMObj::kDeck, 56);
  // Were the other two taken off as type 0, there would be more than this one piece.
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->GetResult(), 1.0);
}

// A double bearing doubles the records, not the figures in them: 2 lengths of 6 m followed by 2
// pieces, against 1 and 1 for a single one.
TEST(BMDeckGirders, BearingBeamsLengthAndPieces)
{
  for (BOOL bDouble : {FALSE, TRUE})
  {
    SCOPED_TRACE(bDouble ? "double bearing" : "single bearing");
    CQuantityTestSite s;
    s.f.site.GetPtrTmpOptBMData()->m_nTypeMaxLenHBeam = 1;
    CKsarLinning* pDeck = AddDeck(s);
    AddBearing(s, *pDeck, 3.0, 6.0, bDouble);
    // An unselected beam of the same length, which would add further records if it were counted.
    CKsarBearingBeam* pOff = AddBearing(s, *pDeck, 8.0, 6.0, FALSE);
    pOff->SetSelected(FALSE);
    s.Compute();
    // Without a wall no beam can be an outer support, so everything has to appear under 58.
    EXPECT_TRUE(s.Records(CKsarOutBMObj::kDeck, 57).empty()) << "no wall, no outer support";
    const auto records = s.Records(CKsarOutBMObj::kDeck, 58);
    const size_t n = bDouble ? 2u : 1u;
    ASSERT_EQ(records.size(), 2 * n);
    const CString strSection = bm::GetSectionText(*GetDBDefaultOfTemp(&s.f.site)->GetBearing(0)->m_pBeam);
    for (size_t i = 0; i < n; ++i)
    {
      const CBMDataTemp& length = *records[i];
      EXPECT_EQ(Text(length.m_strShowFormula), "1.000 x 6.000");
      ExpectHandCount("bearing beam (m)", 6.0, length.GetResult(), kTol);
      EXPECT_EQ(Text(length.m_strSize[0]), Text(strSection));
      EXPECT_EQ(Text(length.m_strUnit), "m");
      // The pieces follow all the lengths, hence the offset: for a double beam the lengths are
      // records 0 and 1, the pieces 2 and 3.
      const CBMDataTemp& piece = *records[n + i];
      EXPECT_EQ(Text(piece.m_strSize[0]), "6-8m");
      EXPECT_EQ(Text(piece.m_strSection), Text(strSection));
      EXPECT_EQ(piece.GetResult(), 1.0);
      EXPECT_EQ(Text(piece.m_strUnit), "본");
    }
  }
}

TEST(BMDeckGirders, ABearingBeamAlongAWallIsTheOuterSupportOnce)
{
  // A wall along (0, 0)-(10, 0) with a 300 mm side pile; a 10 m bearing beam 0.15 m off its face
  // (within 1.25 x half the pile) is the girders' outer support (57 "외측 주형보 받침"), counted once:
  // 1 x 10.000 = 10 m, the same steel as its pieces (10 = 8 + 2: a "6-8m" piece and a "3-5m" one);
  // the beam inside the excavation is an inner support (58 "중앙 주형보 받침"), 1 x 6.000.
  CQuantityTestSite s;
  s.f.site.GetPtrTmpOptBMData()->m_nTypeMaxLenHBeam = 1;
  CKsarRetainingWall* pWall = s.f.AddLineWall(false);
  pWall->SetExcavateDir(FALSE);
  s.f.AddBodySegment(*pWall, 0.0, 10.0, 10.0, 0.0);
  CKsarDBRetainingWall* pWallType = pWall->GetDBDataLast();
  ASSERT_NE(pWallType, nullptr);
  pWallType->m_nSectionKind = 0;
  pWallType->m_pBeam->m_dH = 400.0;
  // Half of 300 mm times 1.25 is 0.1875 m, so the beam placed at 0.15 m lies within reach of the
  // wall.
  pWall->AddSidePile()->GetMatBeam().m_dH = 300.0;
  CKsarLinning* pDeck = AddDeck(s);
  CKsarBearingBeam* pAtWall = pDeck->AddBearingBeam();
  pAtWall->SetDouble(FALSE);
  const CVector a(10, 0.15, 9.5);
  const CVector b(0, 0.15, 9.5);
  // Stored line, reference line and entity all get the same ends, so the wall test and the length
  // work on one geometry.
  pAtWall->SetLine1(a, b);
  pAtWall->SetRef(a, b);
  s.f.project.AddBeam(pAtWall, a, b);
  // Checks the setup before the result: if the beam is not recognised as lying along the wall, the
  // failure shows here and not as a wrong count below.
  ASSERT_EQ(pAtWall->IsAroundRetWall(pWall->GetKey()), 1);
  AddBearing(s, *pDeck, 3.0, 6.0, FALSE);
  s.Compute();

  const auto wall = s.Records(CKsarOutBMObj::kDeck, 57);
  // Three records also prove that the beam is counted once; the fixed indexes below depend on it.
  ASSERT_EQ(wall.size(), 3u) << "the length, a 6-8m piece and the remainder's piece";
  EXPECT_EQ(Text(wall[0]->m_strShowFormula), "1.000 x 10.000");
  ExpectHandCount("bearing beam along a wall (m)", 10.0, wall[0]->GetResult(), kTol);
  EXPECT_EQ(Text(wall[1]->m_strSize[0]), "6-8m");
  EXPECT_EQ(wall[1]->GetResult(), 1.0);
  EXPECT_EQ(Text(wall[2]->m_strSize[0]), "3-5m");
  EXPECT_EQ(wall[2]->GetResult(), 1.0);
  EXPECT_EQ(Text(wall[0]->m_strUnit), "m");
  for (std::size_t i = 1; i < wall.size(); ++i)
    EXPECT_EQ(Text(wall[i]->m_strUnit), "본") << "the wall beam's pieces keep its code";
  const auto inside = s.Records(CKsarOutBMObj::kDeck, 58);
  // The inner beam still yields its own records, so the outer support does not take over the whole
  // deck.
  ASSERT_FALSE(inside.empty());
  EXPECT_EQ(Text(inside[0]->m_strShowFormula), "1.000 x 6.000");
}

// The interval of the girder type acts only as a switch: 0 gives no bracing, while 1500 gives one
// place for the modelled member and not one for every 1.5 m of its 6 m.
TEST(BMDeckGirders, GirderBracingOnePlaceEach)
{
  for (double dInterval : {0.0, 1500.0})
  {
    SCOPED_TRACE(dInterval);
    CQuantityTestSite s;
    CKsarLinning* pDeck = AddDeck(s);
    AddGirder(s, *pDeck, 10.0);
    // Changes the catalogue entry of the deck's own girder type, and must come before Compute,
    // which reads it.
    GetDBDefaultOfTemp(&s.f.site)->GetJuhyeung(pDeck->GetIdxMainGirder())->m_dStiffSpace = dInterval;
    CKsarGirderBracing* pBracing = pDeck->AddGirderBracing();
    s.f.project.AddBeam(pBracing, CVector(2, 0, 60), CVector(2, 6, 60));
    s.Compute();
    const auto records = s.Records(CKsarOutBMObj::kDeck, 63);
    if (dInterval == 0.0)
    {
      EXPECT_TRUE(records.empty()) << "girder value 0";
      continue;
    }
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(Text(records[0]->m_strShowFormula), "1");
    EXPECT_EQ(Text(records[0]->m_strSize[1]), "L=6.000m");
    EXPECT_EQ(records[0]->GetResult(), 1.0);
    EXPECT_EQ(Text(records[0]->m_strUnit), "개소");
    EXPECT_TRUE(s.Records(CKsarOutBMObj::kDeck, 60).empty()) << "the end bracing is not in the order";
  }
}

// Brackets are counted in two ways: on a deck each one is a record of its own, while those on a
// middle pile of the support system are summed into one record per pile.
TEST(BMDeckGirders, PieceBrackets)
{
  CQuantityTestSite s;
  CKsarDBDefault& db = *GetDBDefaultOfTemp(&s.f.site);
  ASSERT_GE(db.GetPieceBracketSize(), 1);
  CKsarDBPieceBracket& own = *db.GetPieceBracket(0);
  // Type 0 keeps its own section, made recognisable by the values set here; type 1 below carries
  // the flag that asks for the section of the pile.
  own.m_bPieceFlag = 0;
  own.m_pBeam->m_strName = "H-200x200x8x12";
  own.m_pBeam->m_dH = 200;
  CKsarDBPieceBracket* pColumn = db.AddTempPieceBracket(1);
  ASSERT_NE(pColumn, nullptr);
  pColumn->m_bPieceFlag = 1;

  CKsarLinning* pDeck = AddDeck(s);
  CSmartEntity* pBeamEtt = nullptr;
  AddBearing(s, *pDeck, 3.0, 6.0, FALSE, &pBeamEtt);
  // The brackets stand at y = 21, 22 and 23, on the beam that runs from 20 to 26. The key
  // reference ties each of them to the beam's entity.
  for (int i = 0; i < 3; ++i)
  {
    CKsarPeaceBracket_BearingBeam* p = pDeck->AddDataBearing_PeaceBracket();
    s.f.project.AddBeam(p, CVector(3, 21 + i, 59), CVector(3, 21 + i, 58))
        ->SetEttKeyRef(pBeamEtt->GetKey(), "");
  }
  // Deck middle pile: one bracket with its own section, one asking for the pile's.
  CKsarLMidPile* pDeckPile = pDeck->AddMidPile();
  CSmartEntity* pDeckPileEtt = s.f.project.AddBeam(pDeckPile, CVector(5, 5, 59), CVector(5, 5, 40));
  // The loop value is the catalogue type as well as the order of creation, so record 3 below is
  // the bracket with its own section and record 4 the one with the pile's.
  for (LONG nType : {0, 1})
  {
    CKsarPeaceBracket_LMidPile* p = pDeck->AddDataLMidPile_PeaceBracket();
    p->SetDBIndex(nType);
    s.f.project.AddBeam(p, CVector(5, 5, 58), CVector(5, 5, 57))->SetEttKeyRef(pDeckPileEtt->GetKey(), "");
  }
  // Three brackets on one middle pile of the support system.
  CKsarTMidPile* pPile = s.f.site.AddDataMidPile("");
  CSmartEntity* pPileEtt = s.f.project.AddBeam(pPile, CVector(1, 1, 50), CVector(1, 1, 40));
  // The three are stacked down the pile from 49 to 46, each tied to it by its key.
  for (int i = 0; i < 3; ++i)
  {
    CKsarPeaceBracket_TMidPile* p = s.f.site.AddDataMidPile_PeaceBracket();
    s.f.project.AddBeam(p, CVector(1, 1, 49 - i), CVector(1, 1, 48 - i))
        ->SetEttKeyRef(pPileEtt->GetKey(), "");
  }
  s.Compute();

  const auto deck = s.Records(CKsarOutBMObj::kDeck, 61);
  // 3 brackets on the bearing beam and 2 on the deck's middle pile; the pile of the support system
  // belongs to the general records.
  ASSERT_EQ(deck.size(), 5u);
  for (size_t i = 0; i < 3; ++i)
  {
    EXPECT_EQ(Text(deck[i]->m_strSize[0]), Text(bm::GetSectionText(*own.m_pBeam)));
    EXPECT_EQ(deck[i]->GetResult(), 1.0) << "one record per bracket on a bearing beam";
  }
  EXPECT_EQ(Text(deck[3]->m_strSize[0]), Text(bm::GetSectionText(*own.m_pBeam)));
  // The section of the pile is the expected value of the next check, so it has to exist first.
  ASSERT_NE(pDeckPile->GetDBMatBeam(), nullptr);
  EXPECT_EQ(Text(deck[4]->m_strSize[0]), Text(bm::GetSectionText(*pDeckPile->GetDBMatBeam())))
      << "the catalogue asks for the pile's section";
  const auto general = s.Records(CKsarOutBMObj::kGeneral, 61);
  ASSERT_EQ(general.size(), 1u);
  EXPECT_EQ(Text(general[0]->m_strShowFormula), "3");
  EXPECT_EQ(general[0]->GetResult(), 3.0) << "one record per middle pile";
  EXPECT_EQ(Text(general[0]->m_strUnit), "개소");
}

// The angle length comes from the stored ends of the beam. With both ends in one point there is no
// length, and no record is expected instead of one of 0 m.
TEST(BMDeckGirders, BearingBeamAngles)
{
  struct Case
  {
    const char* name;
    double dLength; // m between the stored ends
  };
  const Case cases[] = {{"6 m beam", 6.0}, {"coincident end points", 0.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CQuantityTestSite s;
    CKsarLinning* pDeck = AddDeck(s);
    CKsarBearingBeam* pBeam = AddBearing(s, *pDeck, 3.0, 6.0, FALSE);
    // Overwrites only the stored line; the entity keeps its 6 m, so in the second case a length
    // taken from the entity would give a record.
    pBeam->SetLine1(CVector(3, 20, 59), CVector(3, 20 + c.dLength, 59));
    s.Compute();
    const auto records = s.Records(CKsarOutBMObj::kDeck, 62);
    if (c.dLength == 0.0)
    {
      EXPECT_TRUE(records.empty());
      continue;
    }
    ASSERT_EQ(records.size(), 1u);
    // The beam was left at the type it was created with, so its angle is that of the catalogue's
    // bearing type 0.
    const CDBMatBeam& angle = *GetDBDefaultOfTemp(&s.f.site)->GetBearing(0)->m_pAngle;
    CString text;
    text.Format("%s-%gx%gx%g", angle.GetStringBeamType().GetString(), angle.m_dH, angle.m_dB, angle.m_dT1);
    EXPECT_EQ(Text(records[0]->m_strSize[0]), Text(text));
    EXPECT_EQ(Text(records[0]->m_strShowFormula), "6.000");
    EXPECT_NEAR(records[0]->GetResult(), 6.0, kTol);
  }
}

// One record per angle of the count: 0 gives none although the stiffener is switched on, 2 gives
// two with equal figures.
TEST(BMDeckGirders, GirderAnglesPerAngleCount)
{
  for (LONG nAngles : {0, 2})
  {
    SCOPED_TRACE(nAngles);
    CQuantityTestSite s;
    CKsarLinning* pDeck = AddDeck(s);
    CKsarMainGirder* pGirder = AddGirder(s, *pDeck, 10.0);
    pGirder->SetStiffner(TRUE);
    pGirder->SetStiffnerCount(nAngles);
    // The section is changed through this pointer in the next lines, so a girder without one ends
    // the test here.
    ASSERT_NE(pGirder->GetBeam(), nullptr);
    // Sets the depth and flange thickness that the angle length is worked out from, so the
    // expected figure does not hang on the catalogue.
    pGirder->GetBeam()->m_dH = 700;
    pGirder->GetBeam()->m_dT2 = 24;
    s.Compute();
    const auto records = s.Records(CKsarOutBMObj::kDeck, 64);
    ASSERT_EQ(records.size(), static_cast<size_t>(nAngles));
    for (const CBMDataTemp* r : records)
    {
      // I-700x300x13x24: (700 - 2 x 24) mm, two angles on each face.
      EXPECT_EQ(Text(r->m_strShowFormula), "0.652 x 2Ea x 2Ea");
      // Four lengths of 0.652 m make 2.608 m for each record, not for the girder as a whole.
      ExpectHandCount("girder angle (m)", 4 * 0.652, r->GetResult(), kTol);
      EXPECT_EQ(Text(r->m_strSection),
                Text(GetDBDefaultOfTemp(&s.f.site)->GetJuhyeung(0)->m_pAngle->m_strName));
    }
  }
}
