// Every deck record stored and loaded into a fresh object with each settable field away from its
// initial value: the reloaded record stores the same bytes and every accessor returns what was set,
// except the fields of the reviewed list of unstored fields, which come back at their initial values.
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarLinningBoard.h"
#include "Deck/KsarMainGirder.h"
#include "Deck/KsarPeaceBracket.h"
#include "Deck/KsarUserDefLinning.h"

#include "GeometryExpect.h"
#include "StreamBytes.h"
#include "UnstoredFields.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// The base part every deck member carries: key, entity key, name and group with Korean text.
void FillBase(CKsarSmartData& d, const char* szKey)
{
  // The entity key is built from the key, so "주형-1" gives "주형-1-엔티티". The CString on the left is
  // needed: a char pointer and a literal cannot be joined with +. The name and group are the same
  // for each record, so ExpectBase can hold them as constants.
  d.SetKey(szKey);
  d.SetKeyEtt(CString(szKey) + "-엔티티");
  d.SetName("부재 이름");
  d.SetGroupName("그룹 가");
}

// Counterpart of FillBase with the same literals written out again, so a text changed in one must
// be changed in the other. It takes the base class by reference and uses EXPECT, so one wrong text
// does not hide the rest of the record's checks.
void ExpectBase(const CKsarSmartData& d, const char* szKey)
{
  EXPECT_EQ(d.GetKey(), szKey);
  EXPECT_EQ(d.GetKeyEtt(), CString(szKey) + "-엔티티");
  EXPECT_EQ(d.GetName(), "부재 이름");
  EXPECT_EQ(d.GetGroupName(), "그룹 가");
}

TEST(DeckRoundTrip, LinningBoard)
{
  CKsarLinningBoard b;
  FillBase(b, "복공판-1");
  b.SetKeyLinning("복공-1");
  // This direction has length 1, since 0.36 + 0.64 = 1, and its y and z differ, so swapped
  // components would show.
  b.SetDirThick(CVector(0, 0.6, 0.8));
  b.SetIdxDB(3);
  b.SetMidFirst(CVector(1, 2, 3));
  b.SetMidSecond(CVector(4, 5, 6));
  // The two references differ just in y, 2 against 3. That is enough to fail the test if one of
  // them is written twice or if they are loaded in the wrong order.
  b.SetRefFirst(CDPoint(0, 2));
  b.SetRefSecond(CDPoint(0, 3));
  // GetCorners gives access to the board's own array, so the points are added in place and no
  // setter call follows.
  b.GetCorners().Add(CVector(1, 1, 1));
  b.GetCorners().Add(CVector(2, 2, 2));
  b.SetIndex(7);
  const auto r = ReloadedCopy(b);
  ExpectBase(*r, "복공판-1");
  EXPECT_EQ(r->GetKeyLinning(), "복공-1");
  ExpectSame(r->GetDirThick(), CVector(0, 0.6, 0.8));
  EXPECT_EQ(r->GetIdxDB(), 3);
  ExpectSame(r->GetMidFirst(), CVector(1, 2, 3));
  ExpectSame(r->GetMidSecond(), CVector(4, 5, 6));
  ExpectSame(r->GetRefFirst(), CDPoint(0, 2));
  ExpectSame(r->GetRefSecond(), CDPoint(0, 3));
  // ASSERT rather than EXPECT, because the next line reads element 1 and must not run on a shorter
  // array. Comparing the second corner also shows that the order was kept, as the first is (1, 1,
  // 1).
  ASSERT_EQ(r->GetCorners().GetSize(), 2);
  ExpectSame(r->GetCorners()[1], CVector(2, 2, 2));
  EXPECT_EQ(r->GetIndex(), 7);
}

TEST(DeckRoundTrip, BearingBeam)
{
  CKsarBearingBeam b;
  FillBase(b, "받침보-1");
  b.SetKeyLinning("복공-1");
  b.SetKeyRetWall("벽체-1");
  b.SetDBIndex(2);
  b.SetIdxPieceBracket(4);
  b.SetPosPlanStt(CDPoint(1, 2));
  b.SetPosPlanEnd(CDPoint(3, 4));
  // For flags the choice between 1 and 0 matters: a flag set to the value a fresh object already
  // holds would pass even if it were never written. Keep this in mind when an initial value
  // changes.
  b.SetWallBeam(1);
  b.SetSelected(0);
  b.SetWallNo(5);
  b.SetOnWall(1);
  b.SetDistSttPart(CDPoint(0.1, 0.2));
  b.SetDistEndPart(CDPoint(0.3, 0.4));
  b.SetLine1(CVector(1, 0, 9), CVector(2, 0, 9));
  b.SetLine2(CVector(1, 1, 9), CVector(2, 1, 9));
  b.SetRef(CVector(1, 0.5, 9), CVector(2, 0.5, 9));
  b.SetKeyLMidPile("중간파일-1");
  b.SetValue39(6);
  b.SetPartFlag(0);
  b.SetIndex(8);
  b.SetDirExcave(CDPoint(0, -1));
  b.SetDouble(0);
  b.SetTakeOffValue(1.25);
  b.SetDetailSwitch1(1);
  b.SetDetailSwitch2(0);
  // The section belongs to the beam and is edited in place. One text and one number are set, so
  // both kinds of content in the nested record are followed through the reload.
  b.GetOwnBeam().m_strName = "H-300x300x10x15";
  b.GetOwnBeam().m_dH = 300.0;
  // These three texts are expected to be lost. They still need values that differ from a new
  // beam's, or the checks at the end could not tell a lost text from a stored one.
  b.m_strSelect = "선택";
  b.m_strSttMember = "벽체 A";
  b.m_strSttKind = "주형";
  const auto r = ReloadedCopy(b);
  ExpectBase(*r, "받침보-1");
  EXPECT_EQ(r->GetKeyLinning(), "복공-1");
  EXPECT_EQ(r->GetKeyRetWall(), "벽체-1");
  EXPECT_EQ(r->GetDBIndex(), 2);
  EXPECT_EQ(r->GetIdxPieceBracket(), 4);
  ExpectSame(r->GetPosPlanStt(), CDPoint(1, 2));
  ExpectSame(r->GetPosPlanEnd(), CDPoint(3, 4));
  EXPECT_EQ(r->IsWallBeam(), 1);
  EXPECT_EQ(r->IsSelected(), 0);
  EXPECT_EQ(r->GetWallNo(), 5);
  EXPECT_EQ(r->IsOnWall(), 1);
  ExpectSame(r->GetDistSttPart(), CDPoint(0.1, 0.2));
  ExpectSame(r->GetDistEndPart(), CDPoint(0.3, 0.4));
  ExpectSame(r->GetLine1End(), CVector(2, 0, 9));
  ExpectSame(r->GetLine2Stt(), CVector(1, 1, 9));
  ExpectSame(r->GetRefEnd(), CVector(2, 0.5, 9));
  EXPECT_EQ(r->GetKeyLMidPile(), "중간파일-1");
  EXPECT_EQ(r->GetValue39(), 6);
  EXPECT_EQ(r->GetPartFlag(), 0);
  EXPECT_EQ(r->GetIndex(), 8);
  ExpectSame(r->GetDirExcave(), CDPoint(0, -1));
  EXPECT_EQ(r->IsDouble(), 0);
  EXPECT_EQ(r->GetTakeOffValue(), 1.25);
  EXPECT_EQ(r->GetDetailSwitch1(), 1);
  EXPECT_EQ(r->GetDetailSwitch2(), 0);
  EXPECT_EQ(r->GetOwnBeam().m_strName, "H-300x300x10x15");
  EXPECT_EQ(r->GetOwnBeam().m_dH, 300.0);
  // The page's texts are listed: they come back as a new beam has them.
  EXPECT_TRUE(IsUnstoredField("CKsarBearingBeam", "m_strSelect, m_strSttMember, m_strSttKind"));
  // If one of these texts starts to be stored, its check here fails, with "선택" coming back instead
  // of the empty string for example. The kind does not come back empty, because a new beam already
  // carries "흙막이벽".
  EXPECT_EQ(r->m_strSelect, "");
  EXPECT_EQ(r->m_strSttMember, "");
  EXPECT_EQ(r->m_strSttKind, "흙막이벽");
}

TEST(DeckRoundTrip, MainGirder)
{
  CKsarMainGirder g;
  FillBase(g, "주형-1");
  g.SetDBIndex(2);
  g.SetKeyLinning("복공-1");
  g.SetTakeOff(0);
  g.SetPosPlanStt(CDPoint(1, 2));
  g.SetPosPlanEnd(CDPoint(3, 4));
  g.SetIdxBokgong(5);
  g.SetPositionStt(CVector(1, 2, 3));
  g.SetPositionEnd(CVector(4, 5, 6));
  g.SetNumber(7);
  g.SetStiffner(1);
  g.SetStiffnerCount(3);
  g.SetTakeOffValue(0.75);
  // One call sets both the flag and the count. Neither is stored, so the 1 and the 2 must both
  // read 0 on the reloaded girder.
  g.SetMeetRetWall(1, 2);
  const auto r = ReloadedCopy(g);
  ExpectBase(*r, "주형-1");
  EXPECT_EQ(r->GetDBIndex(), 2);
  EXPECT_EQ(r->GetKeyLinning(), "복공-1");
  EXPECT_EQ(r->IsTakeOff(), 0);
  ExpectSame(r->GetPosPlanStt(), CDPoint(1, 2));
  ExpectSame(r->GetPosPlanEnd(), CDPoint(3, 4));
  EXPECT_EQ(r->GetIdxBokgong(), 5);
  ExpectSame(r->GetPositionStt(), CVector(1, 2, 3));
  ExpectSame(r->GetPositionEnd(), CVector(4, 5, 6));
  EXPECT_EQ(r->GetNumber(), 7);
  EXPECT_EQ(r->IsStiffner(), 1);
  EXPECT_EQ(r->GetStiffnerCount(), 3);
  EXPECT_EQ(r->GetTakeOffValue(), 0.75);
  EXPECT_TRUE(IsUnstoredField("CKsarMainGirder", "m_bMeetRetWall, m_nMeetRetWall"));
  EXPECT_EQ(r->IsMeetRetWall(), 0);
  EXPECT_EQ(r->GetMeetRetWallCount(), 0);
}

TEST(DeckRoundTrip, GirderBracingAndStiffener)
{
  // Two record types share this test, each with its own reloaded copy. There is no ASSERT in the
  // body, so a mismatch in the bracing still lets the stiffener part run.
  CKsarGirderBracing b;
  FillBase(b, "브레이싱-1");
  b.SetDBIndex(2);
  b.SetKeyDataLinning("복공-1");
  b.SetPositionStt(CVector(1, 2, 3));
  b.SetPositionEnd(CVector(4, 5, 6));
  b.SetTakeOffValue(0.5);
  b.m_strText = "작업";
  const auto rb = ReloadedCopy(b);
  ExpectBase(*rb, "브레이싱-1");
  EXPECT_EQ(rb->GetDBIndex(), 2);
  EXPECT_EQ(rb->GetKeyDataLinning(), "복공-1");
  ExpectSame(rb->GetPositionStt(), CVector(1, 2, 3));
  ExpectSame(rb->GetPositionEnd(), CVector(4, 5, 6));
  EXPECT_EQ(rb->GetTakeOffValue(), 0.5);
  EXPECT_TRUE(IsUnstoredField("CKsarGirderBracing", "m_strText"));
  EXPECT_EQ(rb->m_strText, "");

  CKsarGirderStiffner s;
  FillBase(s, "스티프너-1");
  s.SetKeyDataLinning("복공-1");
  s.SetIdxDBMainGirder(3);
  s.SetPositionStt(CVector(1, 2, 3));
  s.SetPositionEnd(CVector(4, 5, 6));
  // The two directions lie along different axes, so exchanging them in the store or load order
  // fails both checks below.
  s.SetDirT(CVector(1, 0, 0));
  s.SetDirB(CVector(0, 1, 0));
  const auto rs = ReloadedCopy(s);
  ExpectBase(*rs, "스티프너-1");
  EXPECT_EQ(rs->GetKeyDataLinning(), "복공-1");
  EXPECT_EQ(rs->GetIdxDBMainGirder(), 3);
  ExpectSame(rs->GetPositionStt(), CVector(1, 2, 3));
  ExpectSame(rs->GetPositionEnd(), CVector(4, 5, 6));
  ExpectSame(rs->GetDirT(), CVector(1, 0, 0));
  ExpectSame(rs->GetDirB(), CVector(0, 1, 0));
}

TEST(DeckRoundTrip, PieceBrackets)
{
  CKsarPeaceBracket_BearingBeam a;
  FillBase(a, "브라켓-1");
  a.SetIdxDB(2);
  a.SetKeyDataLinning("복공-1");
  a.SetPositionStt(CVector(1, 2, 3));
  a.SetPositionEnd(CVector(4, 5, 6));
  const auto ra = ReloadedCopy(a);
  ExpectBase(*ra, "브라켓-1");
  EXPECT_EQ(ra->GetIdxDB(), 2);
  EXPECT_EQ(ra->GetKeyDataLinning(), "복공-1");
  ExpectSame(ra->GetPositionStt(), CVector(1, 2, 3));
  ExpectSame(ra->GetPositionEnd(), CVector(4, 5, 6));

  // The second bracket type names its catalogue index accessors differently from the first. Its
  // index, deck key and positions also differ from those above, so values from the first bracket
  // could not pass for its own.
  CKsarPeaceBracket_LMidPile b;
  FillBase(b, "브라켓-2");
  b.SetDBIndex(3);
  b.SetKeyDataLinning("복공-2");
  b.SetPositionStt(CVector(7, 8, 9));
  b.SetPositionEnd(CVector(1, 0, 1));
  const auto rb = ReloadedCopy(b);
  ExpectBase(*rb, "브라켓-2");
  EXPECT_EQ(rb->GetDBIndex(), 3);
  EXPECT_EQ(rb->GetKeyDataLinning(), "복공-2");
  ExpectSame(rb->GetPositionStt(), CVector(7, 8, 9));
  ExpectSame(rb->GetPositionEnd(), CVector(1, 0, 1));
}

TEST(DeckRoundTrip, UserDefinedDeckAndExcavationRecord)
{
  CKsarUserDefLinning u;
  FillBase(u, "사용자복공-1");
  u.SetKeyLinning("복공-1");
  u.SetPosTop(CVector(1, 2, 3.2));
  u.SetPosBase(CVector(1, 2, 3));
  // The thickness agrees with the heights, 3.2 over 3, but is a field of its own. The exact
  // comparison below would notice a value recomputed from them: 3.2 - 3 in double gives
  // 0.20000000000000018, which is not equal to 0.2.
  u.SetThick(0.2);
  u.GetPolygon().Add(CVector(0, 0, 3));
  u.GetPolygon().Add(CVector(2, 4, 3));
  u.SetIndex(2);
  const auto ru = ReloadedCopy(u);
  ExpectBase(*ru, "사용자복공-1");
  EXPECT_EQ(ru->GetKeyLinning(), "복공-1");
  ExpectSame(ru->GetPosTop(), CVector(1, 2, 3.2));
  ExpectSame(ru->GetPosBase(), CVector(1, 2, 3));
  EXPECT_EQ(ru->GetThick(), 0.2);
  ASSERT_EQ(ru->GetPolygon().GetSize(), 2);
  ExpectSame(ru->GetPolygon()[1], CVector(2, 4, 3));
  EXPECT_EQ(ru->GetIndex(), 2);

  // This record is filled through its public fields and does not go through FillBase and
  // ExpectBase. Its outline has two points so that the size and the order can both be checked.
  CBokgongExcavation e;
  e.m_nValue = 3;
  e.m_strName = "복공 굴착";
  e.m_arrOutline.Add(CVector(0, 0, 0));
  e.m_arrOutline.Add(CVector(1, 2, 3));
  const auto re = ReloadedCopy(e);
  EXPECT_EQ(re->m_nValue, 3);
  EXPECT_EQ(re->m_strName, "복공 굴착");
  ASSERT_EQ(re->m_arrOutline.GetSize(), 2);
  ExpectSame(re->m_arrOutline[1], CVector(1, 2, 3));
}

TEST(DeckRoundTrip, MiddlePileAndLegacyStiffener)
{
  CKsarLMidPile p;
  FillBase(p, "중간파일-1");
  p.SetKeyDataLinning("복공-1");
  // The Def pair stands at x = y = 1 and the other pair at x = y = 2, both 10 long. With equal
  // lengths, the coordinates are what shows whether the two pairs were mixed up.
  p.SetPositionSttDef(CVector(1, 1, 1));
  p.SetPositionEndDef(CVector(1, 1, -9));
  p.SetPositionStt(CVector(2, 2, 2));
  p.SetPositionEnd(CVector(2, 2, -8));
  p.SetTypeCross(3);
  p.SetDBIndex(4);
  p.SetDist(1.5);
  p.SetUnderDepth(1200.0);
  p.SetProtrusion(400.0);
  p.SetIdxBearing(2);
  p.SetKeyDataGeo("주상도-1");
  p.SetGroundTopEL(10.5);
  p.SetIndex(6);
  p.SetPosPlan(CDPoint(3, 4));
  // Same text as the key set first, yet the two fields end differently: GetKeyDataLinning returns
  // "복공-1" after the reload and GetKeyLinning2 returns an empty string.
  p.SetKeyLinning2("복공-1");
  p.SetLayoutValues(2, 3, 4);
  p.SetLayoutType(0);
  p.SetSide(0);
  p.SetTakeOffValue(2.5);
  // The reference is essential: the assignments below must reach the pile itself before it is
  // stored. With a copy, the reloaded pile would show the initial inputs. The floating-point
  // values all differ from one another, so two fields loaded in exchanged order are noticed.
  CKsarLMidPile::CheckInputs& c = p.GetCheck();
  c.m_dSpacePile = 2.0;
  c.m_dBucklingStrong = 6.0;
  c.m_dBucklingWeak = 3.0;
  c.m_dAxialOther = 5.0;
  c.m_dUltimate = 120.0;
  c.m_nGroundKind = 1;
  c.m_dRockStrength = 50.0;
  c.m_bReport = 0;
  c.m_dLoadFactor = 2.5;
  c.m_dSpanLeft = 4.0;
  c.m_dSpanRight = 4.5;
  c.m_bRecommendSpan = 0;
  c.m_bSkinFriction = 0;
  c.m_MatBeamCheck.m_strName = "H-250x250x9x14";
  p.m_strCheckResult = "N.G";
  const auto r = ReloadedCopy(p);
  ExpectBase(*r, "중간파일-1");
  EXPECT_EQ(r->GetKeyDataLinning(), "복공-1");
  ExpectSame(r->GetPositionSttDef(), CVector(1, 1, 1));
  ExpectSame(r->GetPositionEndDef(), CVector(1, 1, -9));
  ExpectSame(r->GetPositionStt(), CVector(2, 2, 2));
  ExpectSame(r->GetPositionEnd(), CVector(2, 2, -8));
  EXPECT_EQ(r->GetTypeCross(), 3);
  EXPECT_EQ(r->GetDBIndex(), 4);
  EXPECT_EQ(r->GetDist(), 1.5);
  EXPECT_EQ(r->GetUnderDepth(), 1200.0);
  EXPECT_EQ(r->GetProtrusion(), 400.0);
  EXPECT_EQ(r->GetIdxBearing(), 2);
  EXPECT_EQ(r->GetKeyGeo(), "주상도-1");
  EXPECT_EQ(r->GetGroundTopEL(), 10.5);
  EXPECT_EQ(r->GetIndex(), 6);
  ExpectSame(r->GetPosPlan(), CDPoint(3, 4));
  EXPECT_EQ(r->GetLayoutType(), 0);
  EXPECT_EQ(r->GetSide(), 0);
  EXPECT_EQ(r->GetTakeOffValue(), 2.5);
  const CKsarLMidPile::CheckInputs& rc = r->GetCheck();
  EXPECT_EQ(rc.m_dSpacePile, 2.0);
  EXPECT_EQ(rc.m_dBucklingStrong, 6.0);
  EXPECT_EQ(rc.m_dBucklingWeak, 3.0);
  EXPECT_EQ(rc.m_dAxialOther, 5.0);
  EXPECT_EQ(rc.m_dUltimate, 120.0);
  EXPECT_EQ(rc.m_nGroundKind, 1);
  EXPECT_EQ(rc.m_dRockStrength, 50.0);
  EXPECT_EQ(rc.m_bReport, 0);
  EXPECT_EQ(rc.m_dLoadFactor, 2.5);
  EXPECT_EQ(rc.m_dSpanLeft, 4.0);
  EXPECT_EQ(rc.m_dSpanRight, 4.5);
  EXPECT_EQ(rc.m_bRecommendSpan, 0);
  EXPECT_EQ(rc.m_bSkinFriction, 0);
  EXPECT_EQ(rc.m_MatBeamCheck.m_strName, "H-250x250x9x14");
  EXPECT_TRUE(IsUnstoredField("CKsarLMidPile", "m_strKeyLinning2"));
  EXPECT_TRUE(IsUnstoredField("CKsarLMidPile", "m_strCheckResult"));
  EXPECT_EQ(r->GetKeyLinning2(), "");
  // "OK" is the text a new pile starts with, not the outcome of a check. The stored pile held
  // "N.G", so code that needs the result after loading has to set it again.
  EXPECT_EQ(r->m_strCheckResult, "OK");

  CKsarLMidPileStiffner s;
  FillBase(s, "보강재-1");
  s.SetKeyDataLinning("복공-1");
  s.SetIdxDB(2);
  s.SetSizeKind(0);
  const auto rs = ReloadedCopy(s);
  ExpectBase(*rs, "보강재-1");
  EXPECT_EQ(rs->GetKeyDataLinning(), "복공-1");
  EXPECT_EQ(rs->GetIdxDB(), 2);
  EXPECT_EQ(rs->GetSizeKind(), 0);
}

TEST(DeckRoundTrip, DeckSettingsAndOutlines)
{
  CKsarLinning d;
  FillBase(d, "복공-1");
  d.SetBearingOffsetFrTop(300.0);
  d.SetBearingElev(9500.0);
  d.SetMGirderProtrusionStt(250.0);
  d.SetMGirderProtrusionEnd(350.0);
  d.SetGirderBracingIntervalFrStt(1.5);
  d.SetUse(0);
  d.SetLinningName("노면복공 1");
  d.SetIdxBokgong(2);
  d.SetIdxMainGirder(3);
  d.SetIdxGirderBracing(4);
  // The plan outline and the 3D outline are separate arrays and are filled separately. Two points
  // each are enough to check the count and the order after loading.
  d.GetOutline().Add(CDPoint(0, 0));
  d.GetOutline().Add(CDPoint(10, 0));
  d.GetOutline3D().Add(CVector(0, 0, 9));
  d.GetOutline3D().Add(CVector(10, 0, 9));
  d.SetTopAboveGround(-0.2);
  d.SetLoadVehicle(43.2);
  d.SetLoadAdd(2.0);
  d.SetWeightRatio(0.4);
  d.SetImpact(0.3);
  // The figures are consistent, 43.2 + 2.0 = 45.2, but the total is passed in through its own
  // setter and compared as its own value.
  d.SetWeightTotal(45.2);
  d.SetDeflectionCriterion(1);
  d.SetVehicleClass(2);
  d.SetValue55(5);
  // The arguments are two indexes followed by the value. The entries lie in different rows and
  // columns, so a table loaded with its indexes exchanged would not return 4 at (1, 2).
  d.SetMainGirderSelection(0, 0, 1);
  d.SetMainGirderSelection(1, 2, 4);
  d.m_strPosChoice = "시점";
  // The added board gives the deck one child record, so the reload also has to rebuild the deck's
  // board container, which is checked by its size.
  d.AddLinningBoard()->SetIdxDB(5);
  const auto r = ReloadedCopy(d);
  ExpectBase(*r, "복공-1");
  EXPECT_EQ(r->GetBearingOffsetFrTop(), 300.0);
  EXPECT_EQ(r->GetBearingElev(), 9500.0);
  EXPECT_EQ(r->GetMGirderProtrusionStt(), 250.0);
  EXPECT_EQ(r->GetMGirderProtrusionEnd(), 350.0);
  EXPECT_EQ(r->GetGirderBracingIntervalFrStt(), 1.5);
  EXPECT_EQ(r->IsUse(), 0);
  EXPECT_EQ(r->GetLinningName(), "노면복공 1");
  EXPECT_EQ(r->GetIdxBokgong(), 2);
  EXPECT_EQ(r->GetIdxMainGirder(), 3);
  EXPECT_EQ(r->GetIdxGirderBracing(), 4);
  ASSERT_EQ(r->GetOutline().GetSize(), 2);
  ExpectSame(r->GetOutline()[1], CDPoint(10, 0));
  ASSERT_EQ(r->GetOutline3D().GetSize(), 2);
  ExpectSame(r->GetOutline3D()[1], CVector(10, 0, 9));
  // The comparison is exact although -0.2 has no exact binary form. It holds because the same
  // double comes back; passing through a float would return about -0.200000003 and fail. The same
  // goes for 43.2, 0.4, 0.3 and 45.2 below.
  EXPECT_EQ(r->GetTopAboveGround(), -0.2);
  EXPECT_EQ(r->GetLoadVehicle(), 43.2);
  EXPECT_EQ(r->GetLoadAdd(), 2.0);
  EXPECT_EQ(r->GetWeightRatio(), 0.4);
  EXPECT_EQ(r->GetImpact(), 0.3);
  EXPECT_EQ(r->GetWeightTotal(), 45.2);
  EXPECT_EQ(r->GetDeflectionCriterion(), 1);
  EXPECT_EQ(r->GetVehicleClass(), 2);
  EXPECT_EQ(r->GetValue55(), 5);
  EXPECT_EQ(r->GetMainGirderSelection(0, 0), 1);
  EXPECT_EQ(r->GetMainGirderSelection(1, 2), 4);
  // An entry that was not set reads -1, which keeps it distinct from index 0. This also catches a
  // table loaded one place off, where the 1 from (0, 0) would turn up here.
  EXPECT_EQ(r->GetMainGirderSelection(0, 1), -1);
  ASSERT_EQ(r->GetLinningBoardSize(), 1);
  EXPECT_TRUE(IsUnstoredField("CKsarLinning", "m_strPosChoice"));
  EXPECT_EQ(r->m_strPosChoice, "없음");
}

} // namespace
