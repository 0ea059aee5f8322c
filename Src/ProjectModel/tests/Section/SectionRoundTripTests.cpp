// Every record of the cross-sections and design sections stored and loaded into a fresh object with
// each settable field away from its initial value: the reloaded record stores the same bytes and
// returns what was set, except the fields of the reviewed list of unstored fields, which come back
// at their initial values.
#include "Construction/KsarAnaysisConstruction.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRecords.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilAnalysis.h"
#include "Section/KsarSoilElasticAnalySis.h"
#include "Section/TypeDanmyeonDetail.h"

#include "Fixture/PointRows.h"
#include "Fixture/SectionFixture.h"

#include "Sections/DBMatBeam.h"

#include "GeometryExpect.h"
#include "StreamBytes.h"
#include "UnstoredFields.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Fills each section record with known values, passes it through ReloadedCopy and compares the
// copy with what was set, field by field. Small records are tested first, then the deck record,
// the elastic input, the whole cross-section and the design sections that hold many of them.
// Fields that the format leaves out are set as well, so that their return to the initial value
// proves something. IsUnstoredField ties those cases to the list, so a change to the format has to
// be matched both in the list and here.
CStringArray TwoTexts()
{
  CStringArray a;
  // Hangul takes more than one byte per character and the second text is a single byte, so a
  // length counted in the wrong unit would show.
  a.Add("가나");
  a.Add("B");
  return a;
}

TEST(SectionRoundTrip, UtilityMiddleZoneAndMiddlePileRecord)
{
  CKsarDanmyunUtility u;
  u.SetKey("관로-1");
  u.SetVectorArray(TwoVectors());
  // A flag is set to 0 where it starts out nonzero. Left at its default, it would look right even
  // if it were never stored.
  u.SetDraw(0);
  u.SetBoudary(1);
  const auto ru = ReloadedCopy(u);
  EXPECT_EQ(ru->GetKey(), "관로-1");
  CVectorArray line;
  ru->GetVectorArray(line);
  ASSERT_EQ(line.GetSize(), 2);
  ExpectSame(line[1], CVector(4, 5, 6));
  EXPECT_EQ(ru->IsDraw(), 0);
  // The 1 set above is lost on reload. Once the format stores this field, both this line and the
  // next fail, which is the signal to update the list and the test together.
  EXPECT_TRUE(IsUnstoredField("CKsarDanmyunUtility", "m_nBound"));
  EXPECT_EQ(ru->GetBound(), 0);

  CKsarDanmyunMiddleZone z;
  z.SetType(3);
  z.SetKey("중간-1");
  z.SetStepKey("단-1");
  z.SetStandKey("버팀보-1");
  // The three points share no coordinate, so points read in the wrong order, or x and y exchanged,
  // would be noticed.
  z.SetXyPos(CDPoint(1, 2));
  z.SetXyStt(CDPoint(3, 4));
  z.SetXyEnd(CDPoint(5, 6));
  z.SetFront(1);
  const auto rz = ReloadedCopy(z);
  EXPECT_EQ(rz->GetType(), 3);
  EXPECT_EQ(rz->GetKey(), "중간-1");
  EXPECT_EQ(rz->GetStepKey(), "단-1");
  EXPECT_EQ(rz->GetStandKey(), "버팀보-1");
  ExpectSame(rz->GetXyPos(), CDPoint(1, 2));
  ExpectSame(rz->GetXyStt(), CDPoint(3, 4));
  ExpectSame(rz->GetXyEnd(), CDPoint(5, 6));
  EXPECT_EQ(rz->IsFront(), 1);

  CKsarDanmyunMidPile p;
  // The loop runs over addresses so that the arrays of the record itself are filled; a list of
  // arrays by value would fill copies.
  for (CDoubleArray* a : {&p.m_arrIndex, &p.m_arrSpacing, &p.m_arrValue3, &p.m_arrValue4, &p.m_arrValue5})
  {
    a->Add(2.0);
    // A negative fraction shows both a lost sign and a value cut to an integer.
    a->Add(-1.5);
  }
  const auto rp = ReloadedCopy(p);
  for (const CDoubleArray* a :
       {&rp->m_arrIndex, &rp->m_arrSpacing, &rp->m_arrValue3, &rp->m_arrValue4, &rp->m_arrValue5})
  {
    ASSERT_EQ(a->GetSize(), 2);
    EXPECT_EQ((*a)[1], -1.5);
  }
}

TEST(SectionRoundTrip, SideRecord)
{
  CKsarAnalysisSoilInfo s;
  s.SetGUID("벽체-1");
  s.SetSidePileKey("엄지말뚝-1");
  s.SetCtcSidePile(1800.0);
  // This value is there to be lost: the reloaded record must show 0 at the end of the test, not 4.
  s.m_nTemp = 4;
  s.m_nSpare1 = 1;
  s.m_bAnalysis = 0;
  s.m_nIdxRetainingWall = 2;
  s.m_dDistOnWall = 1250.0;
  s.m_vPos = CVector(1, 2, 3);
  s.m_ptSideDir = CDPoint(-1, 0);
  s.m_arrPoint.Add(CDPoint(1, 1));
  s.m_arrPoint.Add(CDPoint(2, 2));
  s.m_arrText1.Copy(TwoTexts());
  s.m_arrText2.Copy(TwoTexts());
  s.m_ptWallTop = CDPoint(0, 50000);
  s.m_ptWallBottom = CDPoint(0, 38000);
  s.m_ptSpare = CDPoint(7, 8);
  s.m_dGroundLevel = 50000.0;
  s.m_nSpare2 = 3;
  s.m_ptDirExcave = CDPoint(0, 1);
  const auto r = ReloadedCopy(s);
  EXPECT_EQ(r->GetGUID(), "벽체-1");
  EXPECT_EQ(r->GetSidePileKey(), "엄지말뚝-1");
  EXPECT_EQ(r->GetCtcSidePile(), 1800.0);
  EXPECT_EQ(r->m_nSpare1, 1);
  EXPECT_EQ(r->m_bAnalysis, 0);
  EXPECT_EQ(r->m_nIdxRetainingWall, 2);
  EXPECT_EQ(r->m_dDistOnWall, 1250.0);
  ExpectSame(r->m_vPos, CVector(1, 2, 3));
  ExpectSame(r->m_ptSideDir, CDPoint(-1, 0));
  // The size is asserted before the element is read, because an index into an array that came back
  // short would be invalid.
  ASSERT_EQ(r->m_arrPoint.GetSize(), 2);
  ExpectSame(r->m_arrPoint[1], CDPoint(2, 2));
  ASSERT_EQ(r->m_arrText1.GetSize(), 2);
  EXPECT_EQ(r->m_arrText1[0], "가나");
  ASSERT_EQ(r->m_arrText2.GetSize(), 2);
  ExpectSame(r->m_ptWallTop, CDPoint(0, 50000));
  ExpectSame(r->m_ptWallBottom, CDPoint(0, 38000));
  ExpectSame(r->m_ptSpare, CDPoint(7, 8));
  EXPECT_EQ(r->m_dGroundLevel, 50000.0);
  EXPECT_EQ(r->m_nSpare2, 3);
  ExpectSame(r->m_ptDirExcave, CDPoint(0, 1));
  EXPECT_TRUE(IsUnstoredField("CKsarAnalysisSoilInfo", "m_nTemp"));
  EXPECT_EQ(r->m_nTemp, 0);
}

TEST(SectionRoundTrip, DetailTypeAndDeckDesignRecords)
{
  CTypeDanmyeonDetail d;
  d.m_dValue1 = 1.5;
  d.m_dValue4 = -2.0;
  d.m_nValue1 = 1;
  d.m_nValue3 = 3;
  d.m_dValue5 = 5.5;
  d.m_nValue6 = 6;
  // The beam is reached through the detail record and filled in place. GetMatBeam is used here and
  // on the copy with no null check, so a record must have its beam from construction and still
  // have it after loading.
  d.GetMatBeam()->m_strName = "H-300x300x10x15";
  const auto rd = ReloadedCopy(d);
  EXPECT_EQ(rd->m_dValue1, 1.5);
  EXPECT_EQ(rd->m_dValue4, -2.0);
  EXPECT_EQ(rd->m_nValue1, 1);
  EXPECT_EQ(rd->m_nValue3, 3);
  EXPECT_EQ(rd->m_dValue5, 5.5);
  EXPECT_EQ(rd->m_nValue6, 6);
  EXPECT_EQ(rd->GetMatBeam()->m_strName, "H-300x300x10x15");

  CKsarMainGirderDesign g;
  g.m_strName = "주형보1";
  g.m_dLength = 6.5;
  g.m_dLoad = 12.0;
  // A design flag of 0 is the value away from the default, so it must be written out and not
  // replaced by the default on loading.
  g.m_bDesign = 0;
  g.m_strKey = "주형-1";
  g.m_vStt = CVector(1, 2, 3);
  g.m_vEnd = CVector(4, 5, 6);
  const auto rg = ReloadedCopy(g);
  EXPECT_EQ(rg->m_strName, "주형보1");
  EXPECT_EQ(rg->m_dLength, 6.5);
  EXPECT_EQ(rg->m_dLoad, 12.0);
  EXPECT_EQ(rg->m_bDesign, 0);
  EXPECT_EQ(rg->m_strKey, "주형-1");
  ExpectSame(rg->m_vStt, CVector(1, 2, 3));
  ExpectSame(rg->m_vEnd, CVector(4, 5, 6));

  CKsarBearingBeamDesign b;
  b.m_strName = "주형받침보1 - 주형받침보2";
  b.m_nId = 2;
  b.m_strText1 = "가";
  b.m_nValue1 = 1;
  b.m_nValue2 = 2;
  b.m_strText2 = "나";
  b.m_nValue3 = 3;
  // The braces fill the members in declaration order: the fourth value is m_nIdxDB, the fifth
  // m_dValue, the sixth m_nIdxBracket and the seventh m_dBracket. A member added or moved in that
  // type shifts these values, and the checks below then compare the wrong ones.
  b.m_beam1 = {1, 2, 3, 4, 0.5, 5, 1.5, "받침보-1"};
  b.m_beam2 = {6, 7, 8, 9, 2.5, 10, 3.5, "받침보-2"};
  // Both results are set to a failed verdict because they start as OK; only then does OK after the
  // reload show that they were not stored.
  b.m_strResult1 = "N.G";
  b.m_strResult2 = "N.G";
  b.m_dValue3 = 7.5;
  b.m_bDesign = 0;
  b.m_nValue4 = 4;
  const auto rb = ReloadedCopy(b);
  EXPECT_EQ(rb->m_strName, "주형받침보1 - 주형받침보2");
  EXPECT_EQ(rb->m_nId, 2);
  EXPECT_EQ(rb->m_strText1, "가");
  EXPECT_EQ(rb->m_nValue1, 1);
  EXPECT_EQ(rb->m_nValue2, 2);
  EXPECT_EQ(rb->m_strText2, "나");
  EXPECT_EQ(rb->m_nValue3, 3);
  // The checks take some members from the first beam and some from the second. The two have no
  // value in common, so exchanged beams would fail: m_nIdxDB of the second is 9, where the first
  // has 4.
  EXPECT_EQ(rb->m_beam1.m_nA, 1);
  EXPECT_EQ(rb->m_beam2.m_nB, 7);
  EXPECT_EQ(rb->m_beam1.m_nC, 3);
  EXPECT_EQ(rb->m_beam1.m_dBracket, 1.5);
  EXPECT_EQ(rb->m_beam2.m_nIdxDB, 9);
  EXPECT_EQ(rb->m_beam2.m_dValue, 2.5);
  EXPECT_EQ(rb->m_beam2.m_nIdxBracket, 10);
  EXPECT_EQ(rb->m_beam2.m_strKey, "받침보-2");
  EXPECT_EQ(rb->m_dValue3, 7.5);
  EXPECT_EQ(rb->m_bDesign, 0);
  EXPECT_EQ(rb->m_nValue4, 4);
  EXPECT_TRUE(IsUnstoredField("CKsarBearingBeamDesign", "m_strResult1"));
  EXPECT_EQ(rb->m_strResult1, "OK");
  EXPECT_EQ(rb->m_strResult2, "OK");
}

TEST(SectionRoundTrip, DeckRecordOfASection)
{
  CKsarDanmyunRegularLinning d;
  d.SetBokgong(2);
  d.m_strLinningKey = "복공-1";
  // Not stored for this record, although the cross-section has a field of the same name that is
  // stored.
  d.m_nSpare = 5;
  d.m_strText = "가";
  for (CStringArray* a : {&d.m_arrMainGirderKey, &d.m_arrText2, &d.m_arrText3, &d.m_arrMidPileKey,
                          &d.m_arrText4, &d.m_arrMidPileKey2})
    a->Copy(TwoTexts());
  for (CVectorArray* a : {&d.m_arrPoint1, &d.m_arrMainGirderStt, &d.m_arrMainGirderEnd, &d.m_arrPoint2,
                          &d.m_arrMidPilePos, &d.m_arrPoint3})
    *a = TwoVectors();
  // One entry is enough: the array must come back empty, which would prove nothing if it were
  // empty before.
  d.m_arrValue.Add(1.0);
  d.m_nValue1 = 1;
  d.m_bDesign = 0;
  d.m_dValue1 = 1.5;
  d.m_strDesignText = "설계";
  d.m_nValue2 = 2;
  d.m_dValue2 = 2.5;
  d.m_dValue3 = 3.5;
  d.m_dValue4 = 4.5;
  d.m_dValue5 = 5.5;
  d.m_dValue6 = 6.5;
  d.m_nValue3 = 3;
  d.m_nValue4 = 4;
  // The add call returns the new record, which is filled through that pointer. The reload must
  // then bring back the number of child records as well as their contents.
  d.AddMainGirder(-1)->m_strName = "주형보1";
  d.AddBearingBeam(-1)->m_nId = 7;
  const auto r = ReloadedCopy(d);
  // The value given to SetBokgong is read back from the member itself, which also shows where the
  // setter puts it.
  EXPECT_EQ(r->m_nBokgong, 2);
  EXPECT_EQ(r->m_strLinningKey, "복공-1");
  EXPECT_EQ(r->m_strText, "가");
  for (const CStringArray* a : {&r->m_arrMainGirderKey, &r->m_arrText2, &r->m_arrText3, &r->m_arrMidPileKey,
                                &r->m_arrText4, &r->m_arrMidPileKey2})
  {
    ASSERT_EQ(a->GetSize(), 2);
    EXPECT_EQ((*a)[0], "가나");
  }
  for (const CVectorArray* a : {&r->m_arrPoint1, &r->m_arrMainGirderStt, &r->m_arrMainGirderEnd,
                                &r->m_arrPoint2, &r->m_arrMidPilePos, &r->m_arrPoint3})
  {
    ASSERT_EQ(a->GetSize(), 2);
    ExpectSame((*a)[1], CVector(4, 5, 6));
  }
  EXPECT_EQ(r->m_nValue1, 1);
  EXPECT_EQ(r->m_bDesign, 0);
  EXPECT_EQ(r->m_dValue1, 1.5);
  EXPECT_EQ(r->m_strDesignText, "설계");
  EXPECT_EQ(r->m_nValue2, 2);
  EXPECT_EQ(r->m_dValue2, 2.5);
  EXPECT_EQ(r->m_dValue3, 3.5);
  EXPECT_EQ(r->m_dValue4, 4.5);
  EXPECT_EQ(r->m_dValue5, 5.5);
  EXPECT_EQ(r->m_dValue6, 6.5);
  EXPECT_EQ(r->m_nValue3, 3);
  EXPECT_EQ(r->m_nValue4, 4);
  // The count is asserted first, since reading record 0 of an empty list would give no usable
  // pointer.
  ASSERT_EQ(r->GetMainGirderSize(), 1);
  EXPECT_EQ(r->GetMainGirder(0)->m_strName, "주형보1");
  ASSERT_EQ(r->GetBearingBeamSize(), 1);
  EXPECT_EQ(r->GetBearingBeam(0)->m_nId, 7);
  EXPECT_TRUE(IsUnstoredField("CKsarDanmyunRegularLinning", "m_nSpare"));
  EXPECT_TRUE(IsUnstoredField("CKsarDanmyunRegularLinning", "m_arrValue"));
  EXPECT_EQ(r->m_nSpare, 0);
  EXPECT_EQ(r->m_arrValue.GetSize(), 0);
}

TEST(SectionRoundTrip, ElasticAnalysisInput)
{
  CKsarSoilElasticAnalySis e;
  e.m_strName = "단면-1";
  e.m_nSide = 1;
  e.m_nIdxAnalysis = 3;
  e.m_nCheckEmbed = 1;
  e.m_strOK = "O.K";
  e.m_strNG = "N.G";
  e.m_dEmbedLength = 3500.0;
  e.m_nValue8 = 8;
  for (CDoubleArray* a : {&e.m_arrDepthSupport, &e.m_arrDepthDig, &e.m_arrN, &e.m_arrDepth, &e.m_arrGammaT,
                          &e.m_arrGammaSub, &e.m_arrCohesion, &e.m_arrPhi, &e.m_arrKs, &e.m_arrFriction,
                          &e.m_arrBond, &e.m_arrBearing, &e.m_arrExtraLoadPos, &e.m_arrExtraLoadValue})
  {
    // Emptying the array first makes the size of 2 below hold whatever entries the constructor
    // puts in.
    a->RemoveAll();
    // Both values are exact in binary, so they can be compared with plain equality after the
    // reload.
    a->Add(1.25);
    a->Add(2.5);
  }
  e.m_dDepthFinal = 9000.0;
  e.m_arrSoilName.Copy(TwoTexts());
  e.m_arrLayerChange.Copy(TwoTexts());
  // The bound is the class's own constant, here and in the check, so a longer array is covered
  // with no change to the test. Values run 0.5, 1.0, 1.5 and so on; the + 1 keeps the first from
  // being 0, which could pass for an unset field.
  for (int i = 0; i < CKsarSoilElasticAnalySis::kLoadValues; ++i)
    e.m_dLoad[i] = 0.5 * (i + 1);
  for (int i = 0; i < CKsarSoilElasticAnalySis::kLoadSelectors; ++i)
    e.m_nLoadSel[i] = i + 1;
  e.m_strLoad = "q = 1.0";
  e.m_nCountExtraLoad = 2;
  e.m_nValue29 = 29;
  // Starting at 30 gives each slot its own value, so a shifted or shortened block would be seen.
  for (int i = 0; i < CKsarSoilElasticAnalySis::kValues30; ++i)
    e.m_dValue30[i] = 30.0 + i;
  // The values depend on the support kind: kind 0 gets 0.5 and 1.5 with loss rates 5 and 6, kind 1
  // gets 1.5 and 2.5 with 6 and 7. Data stored under the wrong kind therefore fails on the second
  // entry.
  for (int k = 0; k < CKsarSoilElasticAnalySis::kSupportKinds; ++k)
  {
    // Taken by reference; a copy of the array would be filled and thrown away.
    for (CDoubleArray& a : e.m_arrSupportValue[k])
    {
      a.RemoveAll();
      a.Add(k + 0.5);
      a.Add(k + 1.5);
    }
    e.m_arrLossRate[k].RemoveAll();
    e.m_arrLossRate[k].Add(5.0 + k);
    e.m_arrLossRate[k].Add(6.0 + k);
  }
  e.m_nWaterDown = 1;
  e.m_dWaterDown = 1.5;
  e.m_strText34 = "가";
  e.m_dDepthRound = 9.0;
  // The number and the integer beside it are separate fields, as with the ground water pair below,
  // and both must survive.
  e.m_nDepthRound = 9;
  e.m_dGroundWater = 45.5;
  e.m_nGroundWater = 1;
  e.m_nValue39 = 39;
  const auto r = ReloadedCopy(e);
  EXPECT_EQ(r->m_strName, "단면-1");
  EXPECT_EQ(r->m_nSide, 1);
  EXPECT_EQ(r->m_nIdxAnalysis, 3);
  EXPECT_EQ(r->m_nCheckEmbed, 1);
  EXPECT_EQ(r->m_strOK, "O.K");
  EXPECT_EQ(r->m_strNG, "N.G");
  EXPECT_EQ(r->m_dEmbedLength, 3500.0);
  EXPECT_EQ(r->m_nValue8, 8);
  for (const CDoubleArray* a :
       {&r->m_arrDepthSupport, &r->m_arrDepthDig, &r->m_arrN, &r->m_arrDepth, &r->m_arrGammaT,
        &r->m_arrGammaSub, &r->m_arrCohesion, &r->m_arrPhi, &r->m_arrKs, &r->m_arrFriction, &r->m_arrBond,
        &r->m_arrBearing, &r->m_arrExtraLoadPos, &r->m_arrExtraLoadValue})
  {
    ASSERT_EQ(a->GetSize(), 2);
    EXPECT_EQ((*a)[1], 2.5);
  }
  EXPECT_EQ(r->m_dDepthFinal, 9000.0);
  ASSERT_EQ(r->m_arrSoilName.GetSize(), 2);
  EXPECT_EQ(r->m_arrSoilName[0], "가나");
  ASSERT_EQ(r->m_arrLayerChange.GetSize(), 2);
  for (int i = 0; i < CKsarSoilElasticAnalySis::kLoadValues; ++i)
    EXPECT_EQ(r->m_dLoad[i], 0.5 * (i + 1));
  for (int i = 0; i < CKsarSoilElasticAnalySis::kLoadSelectors; ++i)
    EXPECT_EQ(r->m_nLoadSel[i], i + 1);
  EXPECT_EQ(r->m_strLoad, "q = 1.0");
  EXPECT_EQ(r->m_nCountExtraLoad, 2);
  EXPECT_EQ(r->m_nValue29, 29);
  for (int i = 0; i < CKsarSoilElasticAnalySis::kValues30; ++i)
    EXPECT_EQ(r->m_dValue30[i], 30.0 + i);
  for (int k = 0; k < CKsarSoilElasticAnalySis::kSupportKinds; ++k)
  {
    // Puts the support kind into the failure message, as the same lines run for each kind.
    SCOPED_TRACE(k);
    for (const CDoubleArray& a : r->m_arrSupportValue[k])
    {
      ASSERT_EQ(a.GetSize(), 2);
      EXPECT_EQ(a[1], k + 1.5);
    }
    ASSERT_EQ(r->m_arrLossRate[k].GetSize(), 2);
    EXPECT_EQ(r->m_arrLossRate[k][1], 6.0 + k);
  }
  EXPECT_EQ(r->m_nWaterDown, 1);
  EXPECT_EQ(r->m_dWaterDown, 1.5);
  EXPECT_EQ(r->m_strText34, "가");
  EXPECT_EQ(r->m_dDepthRound, 9.0);
  EXPECT_EQ(r->m_nDepthRound, 9);
  EXPECT_EQ(r->m_dGroundWater, 45.5);
  EXPECT_EQ(r->m_nGroundWater, 1);
  EXPECT_EQ(r->m_nValue39, 39);
}

TEST(SectionRoundTrip, CrossSection)
{
  CKsarDanmyun d;
  // The helper supplies the geometry and one child record of each kind counted below. The fields
  // set afterwards are given known values on top of that.
  FillCrossSection(d);
  // The next line goes through construction record 0, so the test must stop here if the helper
  // made none.
  ASSERT_EQ(d.GetConstructionSize(), 1);
  d.GetConstruction(0)->m_nPeckExcav = 1;
  // Fields the format has no place for, away from their initial values.
  d.m_dRefSize = 100.0;
  d.m_nOption = 7;
  d.m_strName = "단면";
  d.m_arrPoint.Add(CDPoint(1, 1));
  d.m_strText = "글";
  d.m_strOK = "O.k";
  d.m_strNG = "N.G";
  d.m_nFlag35 = 35;
  d.m_nFlag36 = 36;
  d.m_arrPoint38.Add(CDPoint(2, 2));
  // The fields from here to m_arrName are stored again and must come back as set.
  d.m_nSpare = 11;
  d.m_nBokgongCalcOption = 1;
  d.m_dValue30 = 30.5;
  d.m_nDesignBokgong1 = 0;
  d.m_nDesignBokgong2 = 0;
  d.m_dValue37 = 37.5;
  d.m_nIndex39 = 39;
  d.m_nIndex40 = 40;
  d.m_nOption46 = 46;
  d.m_bDrawUtility = 0;
  d.m_arrName.Copy(TwoTexts());
  const auto r = ReloadedCopy(d);
  EXPECT_EQ(r->m_nSpare, 11);
  EXPECT_EQ(r->m_nBokgongCalcOption, 1);
  EXPECT_EQ(r->m_dValue30, 30.5);
  EXPECT_EQ(r->m_nDesignBokgong1, 0);
  EXPECT_EQ(r->m_nDesignBokgong2, 0);
  EXPECT_EQ(r->m_dValue37, 37.5);
  EXPECT_EQ(r->m_nIndex39, 39);
  EXPECT_EQ(r->m_nIndex40, 40);
  EXPECT_EQ(r->m_nOption46, 46);
  EXPECT_EQ(r->IsDrawUtility(), 0);
  ASSERT_EQ(r->m_arrName.GetSize(), 2);
  EXPECT_EQ(r->m_arrName[0], "가나");
  // The values of both sides come from the helper, so the copy is compared with the original
  // object and not with figures written here.
  for (int s = 0; s < CKsarDanmyun::kSides; ++s)
  {
    EXPECT_EQ(r->m_nSideIndex[s], d.m_nSideIndex[s]);
    EXPECT_EQ(r->m_dSideValue[s], d.m_dSideValue[s]);
    EXPECT_EQ(r->m_nCountLevel[s], d.m_nCountLevel[s]);
    ExpectSame(r->m_vTop[s], d.m_vTop[s]);
    ExpectSame(r->m_vBottom[s], d.m_vBottom[s]);
  }
  ExpectSame(r->m_ptA, d.m_ptA);
  ExpectSame(r->m_ptB, d.m_ptB);
  ExpectSame(r->m_vOrigin, d.m_vOrigin);
  EXPECT_EQ(r->m_nDigStep, d.m_nDigStep);
  EXPECT_EQ(r->m_dElevBottomLeft, d.m_dElevBottomLeft);
  EXPECT_EQ(r->m_dElevBottomRight, d.m_dElevBottomRight);
  // Only the number of points is compared here and in the next two lines.
  EXPECT_EQ(r->m_arrDesignedSurface.GetSize(), d.m_arrDesignedSurface.GetSize());
  EXPECT_EQ(r->m_arrVecPoint.GetSize(), d.m_arrVecPoint.GetSize());
  EXPECT_EQ(r->GetMidPile().m_arrIndex.GetSize(), d.GetMidPile().m_arrIndex.GetSize());
  ASSERT_EQ(r->GetConstructionSize(), 1);
  EXPECT_EQ(r->GetConstruction(0)->m_nPeckExcav, 1) << "the Peck switch at final excavation is stored";
  // Each list of child records must come back with its one entry; a list skipped on loading would
  // leave 0, and one read twice would leave 2.
  EXPECT_EQ(r->GetAnalysisSoilInfoSize(), 1);
  EXPECT_EQ(r->GetDanmyunStandSize(), 1);
  EXPECT_EQ(r->GetRegularLinningSize(), 1);
  EXPECT_EQ(r->GetCountLinning(), 1);
  EXPECT_EQ(r->GetDanmyunUtilitySize(), 1);
  EXPECT_EQ(r->GetDanmyunMiddleZoneSize(), 1);
  EXPECT_EQ(r->GetTypeDanmyeonDetailSize(), 1);

  // The listed fields come back at their initial values.
  const CKsarDanmyun fresh;
  // Expectations, not assertions, so one run reports each field missing from the list, with its
  // name.
  for (const char* field : {"m_dRefSize", "m_nOption", "m_strName", "m_arrPoint", "m_strText", "m_strOK",
                            "m_strNG", "m_nFlag35", "m_nFlag36", "m_arrPoint38"})
    EXPECT_TRUE(IsUnstoredField("CKsarDanmyun", field)) << field;
  EXPECT_EQ(r->m_dRefSize, fresh.m_dRefSize);
  EXPECT_EQ(r->m_nOption, fresh.m_nOption);
  EXPECT_EQ(r->m_strName, fresh.m_strName);
  // The arrays had one point each before storing, so a size of 0 shows that they were not written.
  EXPECT_EQ(r->m_arrPoint.GetSize(), 0);
  EXPECT_EQ(r->m_strText, fresh.m_strText);
  EXPECT_EQ(r->m_strOK, fresh.m_strOK);
  EXPECT_EQ(r->m_strNG, fresh.m_strNG);
  EXPECT_EQ(r->m_nFlag35, fresh.m_nFlag35);
  EXPECT_EQ(r->m_nFlag36, fresh.m_nFlag36);
  EXPECT_EQ(r->m_arrPoint38.GetSize(), 0);
}

// The shared part of both design-section classes, and the keyed one's own keys.
TEST(SectionRoundTrip, DesignSections)
{
  CKsarMapSoilAnalysis m;
  // The fill comes first so that the values set below are the ones in force when the section is
  // stored.
  FillDesignSection(m);
  m.SetKeyDataEarthWork("설계단면-1");
  m.SetKeyEttEarthWork("엔티티-1");
  m.m_strSectionName = "단면 가";
  m.m_nSetting1 = 2;
  m.m_bOutSkedra = 0;
  // The left and right flags are turned off and the deck flag on, each the opposite of how it
  // starts.
  m.m_bLeftAnalysis = 0;
  m.m_bRightAnalysis = 0;
  m.m_bBokgongAnalysis = 1;
  m.m_dSetting2 = 2.5;
  m.m_dSetting3 = 3.5;
  m.m_dSetting4 = 4.5;
  m.m_nSetting5 = 5;
  m.m_nSetting6 = 6;
  m.m_dMaxRange = 1500.0;
  // The model list gets an entry so that its size of 0 after the reload shows it was left out.
  m.AddTDM(-1);
  const auto r = ReloadedCopy(m);
  EXPECT_EQ(r->GetKeyDataEarthWork(), "설계단면-1");
  // Each key can be read through two getters, which must agree: GetKey with GetKeyDataEarthWork,
  // and GetKeyEtt with GetKeyEttEarthWork.
  EXPECT_EQ(r->GetKey(), "설계단면-1");
  EXPECT_EQ(r->GetKeyEttEarthWork(), "엔티티-1");
  EXPECT_EQ(r->GetKeyEtt(), "엔티티-1");
  EXPECT_EQ(r->m_strSectionName, "단면 가");
  EXPECT_EQ(r->m_nSetting1, 2);
  EXPECT_EQ(r->m_bOutSkedra, 0);
  EXPECT_EQ(r->m_bLeftAnalysis, 0);
  EXPECT_EQ(r->m_bRightAnalysis, 0);
  EXPECT_EQ(r->m_bBokgongAnalysis, 1);
  EXPECT_EQ(r->m_dSetting2, 2.5);
  EXPECT_EQ(r->m_dSetting3, 3.5);
  EXPECT_EQ(r->m_dSetting4, 4.5);
  EXPECT_EQ(r->m_nSetting5, 5);
  EXPECT_EQ(r->m_nSetting6, 6);
  EXPECT_EQ(r->m_dMaxRange, 1500.0);
  // The GUID and the list sizes come from the fill helper, so they are compared with the original
  // section.
  EXPECT_EQ(r->GetGUID(), m.GetGUID());
  EXPECT_EQ(r->GetUnderSize(), m.GetUnderSize());
  EXPECT_EQ(r->GetBearingDesignSize(), m.GetBearingDesignSize());
  EXPECT_EQ(r->GetElasticAnalySisSize(), m.GetElasticAnalySisSize());
  // The cross-section inside the design section must be loaded with its own children, here one
  // side record.
  EXPECT_EQ(r->GetDanmyun()->GetAnalysisSoilInfoSize(), 1);
  // The list files this field under the class that holds the shared part, not under the class of
  // the section being tested, so the lookup has to use that name.
  EXPECT_TRUE(IsUnstoredField("CKsarSoilAnalysisBody", "m_arrTDM"));
  EXPECT_EQ(r->GetTDMSize(), 0);

  // This class has no keys of its own to check. A few of the shared fields are enough to show that
  // it stores the common part too, with a name and range different from those of the first
  // section.
  CKsarSoilAnalysis s;
  FillDesignSection(s);
  s.m_strSectionName = "단면 나";
  s.m_dMaxRange = 1200.0;
  const auto rs = ReloadedCopy(s);
  EXPECT_EQ(rs->m_strSectionName, "단면 나");
  EXPECT_EQ(rs->m_dMaxRange, 1200.0);
  EXPECT_EQ(rs->GetGUID(), s.GetGUID());
  EXPECT_EQ(rs->GetUnderSize(), s.GetUnderSize());
}

} // namespace
