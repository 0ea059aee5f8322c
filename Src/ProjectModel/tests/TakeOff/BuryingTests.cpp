// The buried lengths of the take-off: every kind of record writes its edited buried length back
// into its member, the builders copy it again, and the reset flag clears it in the members.
#include "Site/KsarObj.h"

#include "Fixture/TinyProject.h"
#include "TakeOffTestRecords.h"

#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

using ksar::test::CTinyProject;
using ksar::test::Records;

namespace
{

// A record of the kind with the keys (and extra values) the write-back reads.
CTempJewon* AddRecord(CKsarObj& site, TakeOffKind eKind, std::vector<CString> keys, double dBuried,
                      std::vector<double> values = {})
{
  // The record goes into the site's list and is not deleted here; the returned pointer only gives
  // access to it.
  auto* p = new CTempJewon;
  p->m_nClassBig = KindCode(eKind);
  // The order of the keys matters: the owner's key comes first and the member's second, except for
  // the middle pile, which has its own key alone.
  for (const CString& k : keys)
    p->m_arrKey.Add(k);
  for (double v : values)
    p->m_arrValue.Add(v);
  p->m_dLengthBurying = dBuried;
  site.m_arrJewon.Add(p);
  return p;
}

TEST(TakeOffBurying, EveryKindWritesBackIntoItsMember)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarRetainingWall* pWall = site.AddRetainingWall();
  CKsarSidePile* pPile = pWall->AddSidePile();
  CKsarSppStep* pLevel = site.AddDataSppStep("");
  CKsarWale* pWale = pLevel->AddWale();
  CKsarRaker* pRaker = pLevel->AddDataRaker("", 0);
  CKsarStrut* pStrut = pLevel->AddDataStrut("");
  CKsarHStiffner* pHStiff = pLevel->AddDataHStiffner("", "G-1");
  CKsarVStiffner* pVStiff = pLevel->AddDataVStiffner();
  CKsarStrutBracing* pBracing = pLevel->AddDataHBracing("");
  CKsarTMidPile* pMidPile = site.AddDataMidPile("");
  CKsarLinning* pDeck = site.AddBokgong();
  ASSERT_NE(pDeck, nullptr);
  CKsarMainGirder* pGirder = pDeck->AddMainGirder();
  CKsarBearingBeam* pBearing = pDeck->AddBearingBeam();
  CKsarLMidPile* pDeckPile = pDeck->AddMidPile();
  CKsarGirderBracing* pGirderBracing = pDeck->AddGirderBracing();
  // The level's and the deck's keys, the first key of the records below whose members belong to
  // them.
  const CString L = pLevel->GetKey();
  const CString D = pDeck->GetKey();

  struct Case
  {
    // The member function reads the value back from the object itself, so a case fails if the
    // write-back reached another field or another object.
    const char* name;
    TakeOffKind eKind;
    std::vector<CString> keys;
    std::vector<double> values;
    std::function<double()> member;
  };
  // Some members hold two buried lengths. For a raker the kind of record picks the field, while
  // for a bracing the kind is the same and the extra value, 0 or 1, picks the side.
  const std::vector<Case> cases = {
      {"side pile",
       TakeOffKind::SidePile,
       {pWall->GetKey(), pPile->GetKey()},
       {},
       [&] { return pPile->GetTakeOffValue(); }},
      {"wale", TakeOffKind::Wale, {L, pWale->GetKey()}, {}, [&] { return pWale->GetTakeOffValue(); }},
      {"raker", TakeOffKind::Raker, {L, pRaker->GetKey()}, {}, [&] { return pRaker->GetTakeOffValue(); }},
      {"raker base pile",
       TakeOffKind::RakerBasePile,
       {L, pRaker->GetKey()},
       {},
       [&] { return pRaker->GetTakeOffBaseValue(); }},
      {"strut", TakeOffKind::Strut, {L, pStrut->GetKey()}, {}, [&] { return pStrut->GetTakeOffValue(); }},
      {"middle pile",
       TakeOffKind::MiddlePile,
       {pMidPile->GetKey()},
       {},
       [&] { return pMidPile->GetTakeOffValue(); }},
      {"horizontal stiffener",
       TakeOffKind::HStiffner,
       {L, pHStiff->GetKey()},
       {},
       [&] { return pHStiff->GetTakeOffValue(); }},
      {"vertical stiffener",
       TakeOffKind::VStiffner,
       {L, pVStiff->GetKey()},
       {},
       [&] { return pVStiff->GetTakeOffValue(); }},
      {"bracing, first side",
       TakeOffKind::HBracing,
       {L, pBracing->GetKey()},
       {0},
       [&] { return pBracing->GetTakeOffValue1(); }},
      {"bracing, second side",
       TakeOffKind::HBracing,
       {L, pBracing->GetKey()},
       {1},
       [&] { return pBracing->GetTakeOffValue2(); }},
      {"main girder",
       TakeOffKind::MainGirder,
       {D, pGirder->GetKey()},
       {},
       [&] { return pGirder->GetTakeOffValue(); }},
      {"bearing beam",
       TakeOffKind::BearingBeam,
       {D, pBearing->GetKey()},
       {},
       [&] { return pBearing->GetTakeOffValue(); }},
      {"deck middle pile",
       TakeOffKind::DeckMiddlePile,
       {D, pDeckPile->GetKey()},
       {},
       [&] { return pDeckPile->GetTakeOffValue(); }},
      {"girder bracing",
       TakeOffKind::GirderBracing,
       {D, pGirderBracing->GetKey()},
       {},
       [&] { return pGirderBracing->GetTakeOffValue(); }},
  };
  // Each case adds 0.25 before use, so the side pile gets 1.25, the wale 1.5 and the last case
  // 4.5. The values differ from case to case, and as multiples of 0.25 they are exact in binary,
  // which allows the plain equality check.
  double dBuried = 1.0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    dBuried += 0.25;
    // Earlier records stay in the list, so each write-back also repeats theirs. They write the
    // same values to their own fields and don't disturb the current case.
    AddRecord(site, c.eKind, c.keys, dBuried, c.values);
    site.SetSaveBurying();
    EXPECT_EQ(c.member(), dBuried);
  }
  // Records whose keys or extra values do not fit are skipped.
  const double dBefore = pBracing->GetTakeOffValue1();
  // A bracing record needs exactly one extra value to name its side; this one has none and the
  // next has two.
  AddRecord(site, TakeOffKind::HBracing, {L, pBracing->GetKey()}, 9.0, {});
  AddRecord(site, TakeOffKind::HBracing, {L, pBracing->GetKey()}, 9.0, {0, 0});
  // A level's key in front makes two keys where a middle pile takes one, so the record is skipped
  // although its second key is valid.
  AddRecord(site, TakeOffKind::MiddlePile, {L, pMidPile->GetKey()}, 9.0);
  // The number of keys fits and the level exists, but no strut answers to the second key.
  AddRecord(site, TakeOffKind::Strut, {L, "no such strut"}, 9.0);
  // Read before the write-back below, so the comparison shows whether that call changed anything.
  const double dMidPile = pMidPile->GetTakeOffValue();
  const double dStrut = pStrut->GetTakeOffValue();
  // Changing the kind to -1 takes the earlier valid records out of play without removing them; the
  // last four entries are the ones just added.
  for (INT_PTR i = 0; i < site.m_arrJewon.GetSize() - 4; ++i)
    static_cast<CTempJewon*>(site.m_arrJewon[i])->m_nClassBig = -1; // only the four new records count
  site.SetSaveBurying();
  EXPECT_EQ(pBracing->GetTakeOffValue1(), dBefore);
  EXPECT_EQ(pMidPile->GetTakeOffValue(), dMidPile);
  EXPECT_EQ(pStrut->GetTakeOffValue(), dStrut);
}

TEST(TakeOffBurying, BuildersCarryTheMembersValueAndTheResetClearsIt)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  CKsarSppStep* pLevel = site.AddDataSppStep("");
  CKsarRaker* pRaker = pLevel->AddDataRaker("", 0);
  // The raker, the bracing and the pile each get a beam before the list is built.
  project.AddBeam(pRaker, CVector(0, 0, 10), CVector(0, 8.5, 10));
  CKsarStrutBracing* pBracing = pLevel->AddDataHBracing("");
  project.AddBeam(pBracing, CVector(0, 0, 5), CVector(3, 0, 5));
  // With this type the bracing's record takes the second buried length, so 2.5 is expected below
  // and not the 0.5 of the first side.
  pBracing->SetType(1);
  CKsarTMidPile* pPile = site.AddDataMidPile("");
  project.AddBeam(pPile, CVector(0, 0, 0), CVector(0, 0, -10));
  // The five values are all different, so a builder that copied the wrong field would be noticed.
  pRaker->SetTakeOffValue(1.5);
  pRaker->SetTakeOffBaseValue(0.75);
  pBracing->SetTakeOffValue1(0.5);
  pBracing->SetTakeOffValue2(2.5);
  pPile->SetTakeOffValue(3.0);

  // With 0 the members' values are kept and copied into the records; the call with 1 further down
  // clears them.
  ASSERT_TRUE(site.MakeJewonListAll(0));
  struct Case
  {
    const char* name;
    TakeOffKind eKind;
    double dBuried;
  };
  const Case cases[] = {
      {"raker", TakeOffKind::Raker, 1.5},
      {"raker base pile: the second buried length", TakeOffKind::RakerBasePile, 0.75},
      {"bracing on its second side", TakeOffKind::HBracing, 2.5},
      {"middle pile", TakeOffKind::MiddlePile, 3.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // One member gives one record of a kind, but the raker appears under two kinds, each with its
    // own buried length.
    const auto records = Records(site.m_arrJewon, c.eKind);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]->m_dLengthBurying, c.dBuried);
  }
  // The reset has to reach the members before their values are copied, or the new records would
  // still carry the old lengths.
  ASSERT_TRUE(site.MakeJewonListAll(1));
  for (INT_PTR i = 0; i < site.m_arrJewon.GetSize(); ++i)
    EXPECT_EQ(static_cast<const CTempJewon*>(site.m_arrJewon[i])->m_dLengthBurying, 0.0) << i;
  EXPECT_EQ(pRaker->GetTakeOffValue(), 0.0);
  EXPECT_EQ(pRaker->GetTakeOffBaseValue(), 0.0);
  // Only the second side was listed, yet the reset clears the first side too.
  EXPECT_EQ(pBracing->GetTakeOffValue1(), 0.0);
  EXPECT_EQ(pBracing->GetTakeOffValue2(), 0.0);
  EXPECT_EQ(pPile->GetTakeOffValue(), 0.0);
  // A bracing out of use is not listed.
  pBracing->SetUse(0);
  // The list is built anew on each call. Were it only added to, the bracing's records from the
  // earlier calls would still be found.
  ASSERT_TRUE(site.MakeJewonListAll(0));
  EXPECT_TRUE(Records(site.m_arrJewon, TakeOffKind::HBracing).empty());
}

} // namespace
