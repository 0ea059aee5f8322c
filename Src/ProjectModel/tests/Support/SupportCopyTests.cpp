// Copies of support members and levels: every class's CreateSmartData gives a new member with the
// source's stored data and a twin link; the documented exclusions; a level copy and a site copy.
#include "Support/KsarSppStep.h"

#include "Fixture/SupportFixture.h"
#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarRaker.h"
#include "Support/KsarRakerPile.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarVBracing.h"
#include "Support/KsarWale.h"

#include "ArchiveBytes.h"
#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <memory>

using namespace ksar::test;

namespace
{

// The member's record without its base part (which holds the key).
Bytes OwnRecord(CKsarSmartData& data)
{
  const Bytes all = StoreBytes([&](CArchive& ar) { data.Serialize(ar); });
  // The member is stored a second time with the base part alone, and that size is cut from the
  // front of the full record. This relies on each class writing its base part first.
  const std::size_t nBase = StoreBytes([&](CArchive& ar) { data.CKsarSmartData::Serialize(ar); }).size();
  return Bytes(all.begin() + static_cast<std::ptrdiff_t>(nBase), all.end());
}

// Every member of the sample level, the site's piles, brackets and instruments, copied through
// CreateSmartData on a member of the same class.
TEST(SupportCopy, CreateSmartDataCopiesEveryStoredFieldAndLinksTwins)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  FillSupportMembers(site);
  CKsarSppStep& step = *site.GetDataSppStep(0);
  // Ground-class lengths are not copied (tested below); start from zero ones here.
  auto* pAnchor = static_cast<CKsarEarthAnchor*>(step.m_mapEarthAnchor.PGetFirstAssoc()->value);
  // With zeros in the source, the lengths that the copy does not take over cannot make the two
  // records differ.
  for (int i = 0; i < CKsarEarthAnchor::kGroundLengths; ++i)
    pAnchor->SetGroundLength(i, 0.0);
  // The first seventeen maps belong to the level and the last three to the site. All their members
  // live under the same site, so one check of GetTempObj fits them all.
  std::vector<CMapStringToPtr*> maps = {&step.m_mapWale,
                                        &step.m_mapPS2Wale,
                                        &step.m_mapStrut,
                                        &step.m_mapTieCable,
                                        &step.m_mapHStiffner,
                                        &step.m_mapVStiffner,
                                        &step.m_mapHBracing,
                                        &step.m_mapRaker,
                                        &step.m_mapRakerBase,
                                        &step.m_mapRakerPileHor,
                                        &step.m_mapRakerPileVer,
                                        &step.m_mapEarthAnchor,
                                        &step.m_mapRockBolt,
                                        &step.m_mapSoilNail,
                                        &step.m_mapMidPileBracing,
                                        &step.m_mapMidPileStiffner,
                                        &step.m_mapSidePileBracing,
                                        &site.m_mapTMidPile,
                                        &site.m_mapPeaceBracketTMidPile,
                                        &site.m_mapInstrumentation};
  for (CMapStringToPtr* pMap : maps)
  {
    auto* pSrc = static_cast<CKsarSmartData*>(pMap->PGetFirstAssoc()->value);
    SCOPED_TRACE(typeid(*pSrc).name());
    // The source serves both as the object that picks the class and as the data to copy. The
    // caller owns the result, which the unique_ptr deletes at the end of each pass.
    std::unique_ptr<CKsarSmartData> pCopy(pSrc->CreateSmartData(pSrc));
    ASSERT_NE(pCopy, nullptr);
    // The typeid of a dereferenced polymorphic pointer is the type of the actual object, so a copy
    // made as a base class would be caught.
    EXPECT_EQ(typeid(*pCopy), typeid(*pSrc));
    EXPECT_NE(pCopy->GetKey(), pSrc->GetKey());
    EXPECT_TRUE(pCopy->GetKeyEtt().IsEmpty());
    // The twin link runs both ways: making the copy also changes the source.
    EXPECT_EQ(pCopy->m_pTwin, pSrc);
    EXPECT_EQ(pSrc->m_pTwin, pCopy.get());
    EXPECT_EQ(pCopy->GetTempObj(), &site);
    EXPECT_EQ(pCopy->GetGroupName(), pSrc->GetGroupName());
    // Only the own parts are compared, because the base part holds the key and the keys must
    // differ.
    EXPECT_EQ(OwnRecord(*pCopy), OwnRecord(*pSrc));
  }
}

TEST(SupportCopy, DocumentedExclusionsStayWithTheTarget)
{
  CTinyProject project(1);
  CKsarTieCable cable;
  cable.SetStation(7.0);
  CKsarTieCable cableCopy;
  // The target starts with a station unlike the source's, so a station that is kept can be told
  // from one that is copied.
  cableCopy.SetStation(1.0);
  cableCopy = cable;
  EXPECT_EQ(cableCopy.GetStation(), 1.0);

  CKsarEarthAnchor anchor;
  anchor.SetGroundLength(0, 2.0);
  anchor.SetLenFree(5000.0);
  CKsarEarthAnchor anchorCopy;
  anchorCopy.SetGroundLength(0, 9.0);
  anchorCopy = anchor;
  EXPECT_EQ(anchorCopy.GetGroundLength(0), 9.0);
  // The free length does come across, which shows that the assignment ran and left out only the
  // ground lengths.
  EXPECT_EQ(anchorCopy.GetLenFree(), 5000.0);
  // Unlike assignment, += adds the ground lengths: 9 + 2 = 11.
  anchorCopy += anchor;
  EXPECT_EQ(anchorCopy.GetGroundLength(0), 11.0);
  // Adding an anchor to itself must change nothing; without that rule the length would double to
  // 22.
  anchorCopy += anchorCopy;
  EXPECT_EQ(anchorCopy.GetGroundLength(0), 11.0);

  CKsarRakerBase base;
  base.SetOneSetup(TRUE);
  CKsarRakerBase baseCopy;
  baseCopy = base;
  EXPECT_FALSE(baseCopy.IsOneSetup());

  // The legacy vertical bracing copies its own fields only: no base part, no twin.
  CKsarVBracing bracing;
  // The group name belongs to the base part, so finding it empty in the copy shows that the base
  // part was skipped.
  bracing.SetGroupName("G");
  CKsarVBracing bracingCopy;
  bracingCopy.CopyForModify(&bracing);
  EXPECT_TRUE(bracingCopy.GetGroupName().IsEmpty());
  EXPECT_EQ(bracingCopy.m_pTwin, nullptr);

  // A copied instrument keeps its source's position.
  CKsarInstrumentation inst;
  inst.SetPosition(CVector(1, 2, 3));
  CKsarInstrumentation instCopy;
  instCopy = inst;
  ExpectSame(instCopy.GetPosition(), CVector(1, 2, 3));
}

TEST(SupportCopy, LevelCopyGivesNewKeysAndTwinsAndLeavesTheSource)
{
  CTinyProject project(1);
  CKsarSppStep& src = *project.Site(0)->AddDataSppStep(CString());
  src.SetElevation(8.5);
  // An empty key makes the level supply one, so three calls give three separate struts. Their
  // lengths 10, 11 and 12 tell them apart when copies are matched with sources.
  for (int i = 0; i < 3; ++i)
    src.AddDataStrut(CString())->SetLength(10.0 + i);
  CKsarSppStep copy;
  // The strut already in the target must disappear: three members are expected after the
  // assignment, where a merge would leave four.
  copy.AddDataStrut(CString());
  copy = src;
  EXPECT_EQ(copy.GetElevation(), 8.5);
  EXPECT_EQ(copy.GetName(), src.GetName());
  ASSERT_EQ(copy.GetSizeDataStrut(), 3);
  ASSERT_EQ(src.GetSizeDataStrut(), 3);
  for (CMapStringToPtr::CPair* p = copy.m_mapStrut.PGetFirstAssoc(); p; p = copy.m_mapStrut.PGetNextAssoc(p))
  {
    const auto* pStrut = static_cast<CKsarStrut*>(static_cast<CKsarSmartData*>(p->value));
    EXPECT_EQ(pStrut->GetKey(), p->key);
    // The copied strut's key must not exist in the source, so a lookup by it there finds nothing.
    EXPECT_EQ(src.GetDataStrut(p->key), nullptr);
    ASSERT_NE(pStrut->m_pTwin, nullptr);
    const auto* pSource = dynamic_cast<const CKsarStrut*>(pStrut->m_pTwin);
    ASSERT_NE(pSource, nullptr);
    // Each copy is matched with its source through the twin link and not by position, since the
    // new keys may order the two maps differently. Looking the twin up by its own key proves that
    // it is the strut held by the source level.
    EXPECT_EQ(src.GetDataStrut(pSource->GetKey()), pSource);
    EXPECT_EQ(pStrut->GetLength(), pSource->GetLength());
  }
  // The link to the parent map is checked only after this call; the assignment alone is not relied
  // on for it.
  copy.InitSmartData();
  const auto* pFirst = static_cast<CKsarSmartData*>(copy.m_mapStrut.PGetFirstAssoc()->value);
  EXPECT_EQ(pFirst->GetMapParent(), &copy.m_mapStrut);
}

TEST(SupportCopy, SiteCopyCarriesLevelsPilesBracketsAndInstruments)
{
  CTinyProject project(2);
  CKsarObj& src = *project.Site(0);
  FillSupportMembers(src);
  CKsarObj& dst = *project.Site(1);
  dst = src;
  // After the assignment the target's site pointers and map links are set up by these two calls,
  // and the checks below depend on both.
  dst.SetTempPointer();
  dst.InitSmartData();
  // Each pair holds a target map and the source map it was copied from, so one loop can check that
  // the new key is absent from the source and that the links lead to the target.
  for (auto [pDst, pSrc] : {std::pair{&dst.m_mapSppStep, &src.m_mapSppStep},
                            {&dst.m_mapTMidPile, &src.m_mapTMidPile},
                            {&dst.m_mapPeaceBracketTMidPile, &src.m_mapPeaceBracketTMidPile},
                            {&dst.m_mapInstrumentation, &src.m_mapInstrumentation}})
  {
    ASSERT_EQ(pDst->GetCount(), 1);
    const CMapStringToPtr::CPair* p = pDst->PGetFirstAssoc();
    const auto* pData = static_cast<const CKsarSmartData*>(p->value);
    EXPECT_EQ(pData->GetKey(), p->key);
    EXPECT_FALSE(pSrc->PLookup(p->key));
    EXPECT_EQ(pData->GetTempObj(), &dst);
    EXPECT_EQ(pData->GetMapParent(), pDst);
  }
  CKsarSppStep* pStep = dst.GetDataSppStep(0);
  ASSERT_NE(pStep, nullptr);
  EXPECT_EQ(pStep->GetSizeDataStrut(), 1);
  // The links are checked one level deeper as well: a strut inside the copied level must point to
  // the new site and to the new level's map.
  const auto* pStrut = static_cast<CKsarSmartData*>(pStep->m_mapStrut.PGetFirstAssoc()->value);
  EXPECT_EQ(pStrut->GetTempObj(), &dst);
  EXPECT_EQ(pStrut->GetMapParent(), &pStep->m_mapStrut);
  // The source still has its strut, so the members were copied and not moved.
  EXPECT_EQ(src.GetDataSppStep(0)->GetSizeDataStrut(), 1);
}

} // namespace
