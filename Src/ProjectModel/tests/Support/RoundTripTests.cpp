// Every settable field of the support members and records, set off its initial value, comes back
// from a store and a load into a fresh object, and the second store gives the same bytes. The
// fields that come back at their initial value are the ones on the reviewed list.
#include "Support/KsarAnchor.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarRaker.h"
#include "Support/KsarRakerPile.h"
#include "Support/KsarSelect.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"

#include "Sections/DBMatBeam.h"

#include "GeometryExpect.h"
#include "StreamBytes.h"
#include "UnstoredFields.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// All six components of the two points differ, so a mix-up of axes or of start and end would show.
// They are exact in binary, which lets the checks compare without a tolerance.
const CVector kStt(1.25, -2.5, 3.75);
const CVector kEnd(-4.5, 5.125, -6.0);
// Stands in for the map that owns a member. It lives at namespace scope because FillBase hands out
// its address, which must stay valid for as long as the filled objects do.
CMapStringToPtr g_ownerMap;

// The base record's settable fields, each off its initial value.
void FillBase(CKsarSmartData& m)
{
  m.SetKey("{부재-0001}");
  m.SetKeyEtt("{엔티티-0001}");
  // The key under which the parent map holds the member is the member's own key, so ExpectBase
  // looks for the same text in both.
  m.SetMapParent(&g_ownerMap, "{부재-0001}");
  m.SetBetaAngle(12.5);
  m.SetCardinalPoint(8);
  m.SetGroupName("버팀보 그룹-2");
  m.SetName("버팀보-7");
}

// Reads through the base type on purpose. Several members have a name of their own beside the base
// one: a strut named "버팀보 H-300" by its fill must still answer "버팀보-7" here.
void ExpectBase(const CKsarSmartData& b)
{
  EXPECT_EQ(b.GetKey(), "{부재-0001}");
  EXPECT_EQ(b.GetKeyEtt(), "{엔티티-0001}");
  EXPECT_EQ(b.GetMapParentKey(), "{부재-0001}");
  EXPECT_EQ(b.GetBetaAngle(), 12.5);
  EXPECT_EQ(b.GetCardinalPoint(), 8);
  EXPECT_EQ(b.GetGroupName(), "버팀보 그룹-2");
  EXPECT_EQ(b.GetName(), "버팀보-7");
}

// Fills a member, reloads it into a fresh one (equal bytes both times) and checks what came back.
template <class T, class Fill, class Check> void ExpectMemberRoundTrip(Fill fill, Check check)
{
  // The base fields are filled before the member's own, so a fill may call a setter of the same
  // name, such as SetName, without disturbing what ExpectBase looks for.
  T source;
  FillBase(source);
  fill(source);
  // The two checks complement each other. A field that is stored but not loaded makes the second
  // image differ, as the fresh object writes its initial value. A field that is never stored
  // leaves the images equal, so it takes a getter check or an entry on the list to make it known.
  const auto loaded = ReloadedCopy(source);
  ExpectBase(*loaded);
  check(*loaded);
}

// Goes with each check that a field came back at its initial value, so that such a loss is
// accepted for listed fields and for no others. The message names the class and field, which the
// bare condition would not.
void ExpectListed(const char* className, const char* fieldName)
{
  EXPECT_TRUE(IsUnstoredField(className, fieldName)) << className << "::" << fieldName;
}

TEST(SupportRoundTrip, Strut)
{
  ExpectMemberRoundTrip<CKsarStrut>(
      [](CKsarStrut& m)
      {
        m.SetIdxDB(3);
        m.SetLength(12.375);
        m.SetStation(105.25);
        m.SetName("버팀보 H-300");
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
        m.SetPosJack(0);
        m.SetUse(0);
        m.SetSpaceOverride(2.75);
        m.SetTakeOffValue(0.625);
        m.SetDistance(1.5, 7.25);
        // The points run from (0, 0, 0) to (7, -7, 3.5), a different one for each index, so two
        // points exchanged on loading would change the second image.
        for (int i = 0; i < 8; ++i)
          m.SetPositionBracket(i, CVector(i, -i, 0.5 * i));
      },
      [](const CKsarStrut& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 3);
        EXPECT_EQ(b.GetLength(), 12.375);
        EXPECT_EQ(b.GetStation(), 105.25);
        EXPECT_EQ(b.GetName(), "버팀보 H-300");
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
        EXPECT_EQ(b.GetPosJack(), 0);
        EXPECT_EQ(b.GetUse(), 0);
        EXPECT_EQ(b.GetSpaceOverride(), 2.75);
        EXPECT_EQ(b.GetTakeOffValue(), 0.625);
        // The wall distances and knee-brace points answer through the walls and the catalogue;
        // the equal byte images show they came back.
      });
}

TEST(SupportRoundTrip, WaleWithItsSection)
{
  ExpectMemberRoundTrip<CKsarWale>(
      [](CKsarWale& m)
      {
        m.SetDistStt(kStt);
        m.SetDistEnd(kEnd);
        m.SetbUse(0);
        m.SetBeamCount(2);
        m.SetBeamSpace(450.0);
        m.SetTakeOffValue(1.125);
        m.SetLength(18.5);
        // The section belongs to the wale's own data and is edited in place through the pointer;
        // there is no separate call to hand it back before the store.
        CDBMatBeam* pSection = m.GetDBMatBeam();
        pSection->m_dH = 400;
        pSection->m_dB = 408;
        pSection->m_dT1 = 21;
        pSection->m_dT2 = 21;
        pSection->m_strName = "H-400x408x21x21";
      },
      [](const CKsarWale& b)
      {
        ExpectSame(b.GetDistStt(), kStt);
        ExpectSame(b.GetDistEnd(), kEnd);
        EXPECT_EQ(b.IsbUse(), 0);
        EXPECT_EQ(b.GetBeamCount(), 2);
        EXPECT_EQ(b.GetBeamSpace(), 450.0);
        EXPECT_EQ(b.GetTakeOffValue(), 1.125);
        EXPECT_EQ(b.GetLength(), 18.5);
        // No setter for this text is called above: it follows from the section's name, so it is
        // right after a load only if the section came back with the wale.
        EXPECT_EQ(b.GetStrWaleType(), "H-400x408x21x21");
        EXPECT_EQ(b.GetDBMatBeam()->m_strName, "H-400x408x21x21");
      });
}

TEST(SupportRoundTrip, TieCableAllButTheStation)
{
  ExpectMemberRoundTrip<CKsarTieCable>(
      [](CKsarTieCable& m)
      {
        m.SetIdxDB(2);
        m.SetLength(9.875);
        m.SetStation(55.5);
        m.SetName("타이케이블-1");
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
        m.SetUse(0);
        m.SetSpaceOverride(3.5);
        m.SetDistance(0.5, 4.25);
      },
      [](const CKsarTieCable& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 2);
        EXPECT_EQ(b.GetLength(), 9.875);
        EXPECT_EQ(b.GetName(), "타이케이블-1");
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
        EXPECT_EQ(b.GetUse(), 0);
        EXPECT_EQ(b.GetSpaceOverride(), 3.5);
        // The fill set 55.5, so 0.0 shows that the station is not carried by the stream. If the
        // station is ever stored, this line and the list entry have to change together.
        EXPECT_EQ(b.GetStation(), 0.0);
      });
  ExpectListed("CKsarTieCable", "m_dStation");
}

TEST(SupportRoundTrip, RakerAndItsBase)
{
  ExpectMemberRoundTrip<CKsarRaker>(
      [](CKsarRaker& m)
      {
        // The raker and its base have separate catalogue indices, and further down separate
        // take-off values. Each pair gets two different numbers so that one cannot pass for the
        // other.
        m.SetIdxDB(4);
        m.SetIdxBaseDB(1);
        m.SetUse(0);
        m.SetDistance(6.5);
        m.SetRakerBaseWidth(4.25);
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
        m.SetPositionBaseOrigin(CVector(7, 8, 9));
        m.SetVNorRef(CVector(0, 0, 1));
        // A unit vector, as 0.36 + 0.64 = 1, and at right angles to the normal (0, 0, 1) set
        // above.
        m.SetVRef(CVector(0.6, 0.8, 0));
        m.SetTakeOffValue(1.5);
        m.SetTakeOffBaseValue(2.5);
      },
      [](const CKsarRaker& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 4);
        EXPECT_EQ(b.GetIdxBaseDB(), 1);
        EXPECT_EQ(b.GetUse(), 0);
        EXPECT_EQ(b.GetDistance(), 6.5);
        EXPECT_EQ(b.GetRakerBaseWidth(), 4.25);
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
        ExpectSame(b.GetPositionBaseOrigin(), CVector(7, 8, 9));
        ExpectSame(b.GetVNorRef(), CVector(0, 0, 1));
        ExpectSame(b.GetVRef(), CVector(0.6, 0.8, 0));
        EXPECT_EQ(b.GetTakeOffValue(), 1.5);
        EXPECT_EQ(b.GetTakeOffBaseValue(), 2.5);
      });
  ExpectMemberRoundTrip<CKsarRakerBase>(
      [](CKsarRakerBase& m)
      {
        m.SetIdxDB(2);
        m.SetOneSetup(TRUE);
        m.SetName("레이커 받침");
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
      },
      [](const CKsarRakerBase& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 2);
        EXPECT_EQ(b.GetName(), "레이커 받침");
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
        // Set to TRUE above and FALSE after the load: the flag falls back to its initial value, as
        // the list entry below records.
        EXPECT_EQ(b.IsOneSetup(), FALSE);
      });
  ExpectListed("CKsarRakerBase", "m_bOneSetup");
}

TEST(SupportRoundTrip, AnchorsBoltsAndNails)
{
  ExpectMemberRoundTrip<CKsarEarthAnchor>(
      [](CKsarEarthAnchor& m)
      {
        m.SetIdxDB(3);
        m.SetUse(0);
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
        m.SetCalcTypePhi(2);
        // The section key and the entity key are both plain text, so they get different contents
        // to reveal a swap.
        m.SetKeyGeoColSec("{주상도-2}");
        m.SetKeyGeoColEtt("{주상도 엔티티}");
        m.SetGroundTopEL(31.5);
        m.SetHeadDist(0.75);
        // The four lengths are all different, so each getter below can match its own field and no
        // other.
        m.SetLenThird(300.0);
        m.SetLenFree(5500.0);
        m.SetLenExtra(1200.0);
        m.SetLenBond(4000.0);
        m.SetDistFailure(2.25);
        m.SetDistSafe(1.75);
        // Gives ground class i the length 1 + i, so 1, 2, 3 and so on. The bound is the class's
        // own constant, here and in the check, so both loops follow a change in the number of
        // classes.
        for (int i = 0; i < CKsarEarthAnchor::kGroundLengths; ++i)
          m.SetGroundLength(i, 1.0 + i);
      },
      [](const CKsarEarthAnchor& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 3);
        EXPECT_EQ(b.GetUse(), 0);
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
        EXPECT_EQ(b.GetCalcTypePhi(), 2);
        EXPECT_EQ(b.GetKeyGeoColSec(), "{주상도-2}");
        EXPECT_EQ(b.GetKeyGeoColEtt(), "{주상도 엔티티}");
        EXPECT_EQ(b.GetGroundTopEL(), 31.5);
        EXPECT_EQ(b.GetHeadDist(), 0.75);
        EXPECT_EQ(b.GetLenThird(), 300.0);
        EXPECT_EQ(b.GetLenFree(), 5500.0);
        EXPECT_EQ(b.GetLenExtra(), 1200.0);
        EXPECT_EQ(b.GetLenBond(), 4000.0);
        EXPECT_EQ(b.GetDistFailure(), 2.25);
        EXPECT_EQ(b.GetDistSafe(), 1.75);
        for (int i = 0; i < CKsarEarthAnchor::kGroundLengths; ++i)
          EXPECT_EQ(b.GetGroundLength(i), 1.0 + i) << "ground class " << i;
      });
  ExpectMemberRoundTrip<CKsarRockBolt>(
      [](CKsarRockBolt& m)
      {
        m.SetIdxDB(1);
        m.SetUse(0);
        // The bolt's own name, kept apart from the base name that FillBase set; both have to come
        // back.
        m.SetName("록볼트-3");
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
        m.SetKeyGeoColEtt("{주상도 엔티티}");
        m.SetHeadDist(0.5);
        m.SetInstallAngle(15.0);
      },
      [](const CKsarRockBolt& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 1);
        EXPECT_EQ(b.GetUse(), 0);
        EXPECT_EQ(b.GetName(), "록볼트-3");
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
        EXPECT_EQ(b.GetKeyGeoColEtt(), "{주상도 엔티티}");
        EXPECT_EQ(b.GetHeadDist(), 0.5);
        EXPECT_EQ(b.GetInstallAngle(), 15.0);
      });
  ExpectMemberRoundTrip<CKsarSoilNail>(
      [](CKsarSoilNail& m)
      {
        m.SetIdxDB(2);
        m.SetUse(0);
        m.SetName("소일네일-4");
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
        m.SetHeadDist(0.25);
        m.SetInstallAngle(10.0);
      },
      [](const CKsarSoilNail& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 2);
        EXPECT_EQ(b.GetUse(), 0);
        EXPECT_EQ(b.GetName(), "소일네일-4");
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
        EXPECT_EQ(b.GetHeadDist(), 0.25);
        EXPECT_EQ(b.GetInstallAngle(), 10.0);
      });
}

TEST(SupportRoundTrip, StiffenersAndStrutBracing)
{
  ExpectMemberRoundTrip<CKsarHStiffner>(
      [](CKsarHStiffner& m)
      {
        m.SetIdxDB(2);
        m.SetStiffType(1);
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
        m.SetBottomAtStrut(FALSE);
        m.SetTakeOffValue(0.375);
        m.SetUBolt(1);
        m.SetIdxUBolt(3);
      },
      [](const CKsarHStiffner& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 2);
        EXPECT_EQ(b.GetStiffType(), 1);
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
        EXPECT_EQ(b.IsBottomAtStrut(), FALSE);
        EXPECT_EQ(b.GetTakeOffValue(), 0.375);
        EXPECT_EQ(b.GetUBolt(), 1);
        EXPECT_EQ(b.GetIdxUBolt(), 3);
      });
  ExpectMemberRoundTrip<CKsarVStiffner>(
      [](CKsarVStiffner& m)
      {
        m.SetUse(0);
        m.SetIdxDB(3);
        // Has no getter check below. Its coverage is the byte comparison: a value stored but
        // dropped on loading would alter the second image.
        m.SetValue3(2);
        m.SetName("수직 보강재-1");
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
        m.SetTakeOffValue(0.5);
        m.SetHostKind(0);
        m.SetDistOnHost(2.125);
        m.SetExtendAbove(0.3);
        m.SetExtendBelow(0.7);
      },
      [](const CKsarVStiffner& b)
      {
        EXPECT_EQ(b.GetUse(), 0);
        EXPECT_EQ(b.GetIdxDB(), 3);
        EXPECT_EQ(b.GetName(), "수직 보강재-1");
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
        EXPECT_EQ(b.GetTakeOffValue(), 0.5);
        EXPECT_EQ(b.GetHostKind(), 0);
        EXPECT_EQ(b.GetDistOnHost(), 2.125);
        // 0.3 has no exact binary form, so this equality holds only if the stream carries the full
        // double. Passed through a float it would come back as about 0.30000001.
        EXPECT_EQ(b.GetExtendAbove(), 0.3);
        EXPECT_EQ(b.GetExtendBelow(), 0.7);
      });
  ExpectMemberRoundTrip<CKsarStrutBracing>(
      [](CKsarStrutBracing& m)
      {
        m.SetIdxDB(2);
        m.SetType(1);
        m.SetName("브레이싱 자체 이름");
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
        m.SetBottomAtStrut(FALSE);
        m.SetUse(0);
        m.SetTakeOffValue1(1.25);
        m.SetTakeOffValue2(2.25);
      },
      [](const CKsarStrutBracing& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 2);
        EXPECT_EQ(b.GetType(), 1);
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
        EXPECT_EQ(b.IsBottomAtStrut(), FALSE);
        EXPECT_EQ(b.GetUse(), 0);
        EXPECT_EQ(b.GetTakeOffValue1(), 1.25);
        EXPECT_EQ(b.GetTakeOffValue2(), 2.25);
        // The bracing's own name is lost, while the base name "버팀보-7" survives, as ExpectBase has
        // already checked on the same object. A name that must outlast a save therefore belongs in
        // the base record.
        EXPECT_EQ(b.GetName(), "");
      });
  ExpectListed("CKsarStrutBracing", "m_strName");
}

// Shared by the types checked for no more than an index and two end points. T needs those three
// setters and getters and, through ExpectMemberRoundTrip, the base record and a default
// constructor.
template <class T> void ExpectPointPairRoundTrip()
{
  ExpectMemberRoundTrip<T>(
      [](T& m)
      {
        m.SetIdxDB(4);
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
      },
      [](const T& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 4);
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
      });
}

TEST(SupportRoundTrip, PileBracingFamilyAndRakerPiles)
{
  // The checks inside do not abort the test, so a type that fails does not keep the following ones
  // from being tried.
  ExpectPointPairRoundTrip<CKsarMidPileBracing>();
  ExpectPointPairRoundTrip<CKsarMidPileStiffner>();
  ExpectPointPairRoundTrip<CKsarSidePileBracing>();
  ExpectPointPairRoundTrip<CKsarRakerPileHor>();
  ExpectPointPairRoundTrip<CKsarRakerPileVer>();
}

TEST(SupportRoundTrip, MiddlePileInstrumentAndBracket)
{
  ExpectMemberRoundTrip<CKsarTMidPile>(
      [](CKsarTMidPile& m)
      {
        m.SetIdxDB(2);
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
        m.SetTypeCross(3);
        m.SetDist(4.5);
        m.SetUnderDepth(2500.0);
        m.SetProtrusionHeight(750.0);
        // The setter and getter differ in name: what SetKeyDataGeo takes is read back with
        // GetKeyGeo.
        m.SetKeyDataGeo("{주상도-1}");
        m.SetGroundTopEL(28.25);
        m.SetTakeOffValue(0.875);
      },
      [](const CKsarTMidPile& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 2);
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
        EXPECT_EQ(b.GetTypeCross(), 3);
        EXPECT_EQ(b.GetDist(), 4.5);
        EXPECT_EQ(b.GetUnderDepth(), 2500.0);
        EXPECT_EQ(b.GetProtrusionHeight(), 750.0);
        EXPECT_EQ(b.GetKeyGeo(), "{주상도-1}");
        EXPECT_EQ(b.GetGroundTopEL(), 28.25);
        EXPECT_EQ(b.GetTakeOffValue(), 0.875);
      });
  ExpectMemberRoundTrip<CKsarInstrumentation>(
      [](CKsarInstrumentation& m)
      {
        m.SetType(4);
        m.SetPosition(kStt);
      },
      [](const CKsarInstrumentation& b)
      {
        EXPECT_EQ(b.GetType(), 4);
        ExpectSame(b.GetPosition(), kStt);
      });
  ExpectMemberRoundTrip<CKsarPeaceBracket_TMidPile>(
      [](CKsarPeaceBracket_TMidPile& m)
      {
        m.SetIdxDB(3);
        m.SetPositionStt(kStt);
        m.SetPositionEnd(kEnd);
      },
      [](const CKsarPeaceBracket_TMidPile& b)
      {
        EXPECT_EQ(b.GetIdxDB(), 3);
        ExpectSame(b.GetPositionStt(), kStt);
        ExpectSame(b.GetPositionEnd(), kEnd);
      });
}

TEST(SupportRoundTrip, AnchorRowPickAndPlane)
{
  // The three types in this test go to ReloadedCopy directly, without FillBase and ExpectBase, so
  // just their own fields are compared.
  CKsarAnchor row;
  // Empties the list first so that the count of 2 expected below does not depend on what a new row
  // starts with.
  row.m_arrName.RemoveAll();
  row.m_arrName.Add("토  사");
  row.m_arrName.Add("풍화암");
  for (int i = 0; i < CKsarAnchor::kLengths; ++i)
    row.m_dLength[i] = 0.5 + i;
  row.m_nIndexRWall = 2;
  row.m_nSppStep = 3;
  const auto loadedRow = ReloadedCopy(row);
  // Must stop the test on a wrong count, as the next line reads the element at index 1.
  ASSERT_EQ(loadedRow->m_arrName.GetSize(), 2);
  EXPECT_EQ(loadedRow->m_arrName[1], "풍화암");
  for (int i = 0; i < CKsarAnchor::kLengths; ++i)
    EXPECT_EQ(loadedRow->m_dLength[i], 0.5 + i);
  EXPECT_EQ(loadedRow->m_nIndexRWall, 2);
  EXPECT_EQ(loadedRow->m_nSppStep, 3);

  CKsarSelect pick;
  for (int i = 0; i < 4; ++i)
  {
    pick.m_dValue[i] = 1.5 * (i + 1);
    pick.m_nValue[i] = i + 7;
    // Work values are set to 9 so that the 0 expected after the load proves they were left out of
    // the stream.
    pick.m_dWork[i] = 9.0;
  }
  pick.SetKind(2);
  pick.m_vPoint1 = kStt;
  pick.m_vPoint2 = kEnd;
  pick.SetSelected(TRUE);
  pick.SetClose(TRUE);
  // FALSE is the value off the initial one here: the flag comes back TRUE, just as the index set
  // to 5 comes back as -1.
  pick.SetFirstLine(FALSE);
  pick.m_nIndex = 5;
  const auto loadedPick = ReloadedCopy(pick);
  for (int i = 0; i < 4; ++i)
  {
    EXPECT_EQ(loadedPick->m_dValue[i], 1.5 * (i + 1));
    EXPECT_EQ(loadedPick->m_nValue[i], i + 7);
    EXPECT_EQ(loadedPick->m_dWork[i], 0.0);
  }
  EXPECT_EQ(loadedPick->GetKind(), 2);
  ExpectSame(loadedPick->m_vPoint1, kStt);
  ExpectSame(loadedPick->m_vPoint2, kEnd);
  EXPECT_FALSE(loadedPick->IsSelected());
  EXPECT_FALSE(loadedPick->IsClose());
  EXPECT_TRUE(loadedPick->IsFirstLine());
  EXPECT_EQ(loadedPick->m_nIndex, -1);
  // One call covers four fields, whose names are passed as a single string.
  ExpectListed("CKsarSelect", "m_nFlag, m_dWork, m_bFirstLine, m_nIndex");

  // Declared before the plane that is given its address, so it is destroyed after it.
  CKsarSppStep level;
  CKsarSupportingStepPlane plane;
  plane.SetElev(-3.25);
  plane.SetOffset(0.75);
  plane.SetSppStep(&level);
  const auto loadedPlane = ReloadedCopy(plane);
  EXPECT_EQ(loadedPlane->GetElev(), -3.25);
  EXPECT_EQ(loadedPlane->GetOffset(), 0.75);
  // The link to the level is not stored, so a loaded plane has none until SetSppStep is called on
  // it again.
  EXPECT_EQ(loadedPlane->GetSppStep(), nullptr);
  ExpectListed("CKsarSupportingStepPlane", "m_pSppStep");
}

TEST(SupportRoundTrip, LevelWithTwoMembersOfAMap)
{
  CKsarSppStep level;
  FillBase(level);
  level.SetStep(2);
  level.SetHeightLayer(1500.0);
  level.SetElevation(-4.5);
  level.SetName("3단 지보");
  for (const char* name : {"띠장-1", "띠장-2"})
  {
    auto* pWale = new CKsarWale;
    pWale->SetName(name);
    pWale->SetBeamCount(2);
    // A new wale already has a key of its own. The two keys must differ, or the second SetAt would
    // replace the first entry and the count below would be 1 instead of 2.
    pWale->SetMapParent(&level.m_mapWale, pWale->GetKey());
    // The map holds void pointers, so the wale is converted to its base type before it goes in.
    // Readers cast back to that same base type first; storing the wale pointer unconverted would
    // break this if the base did not start at the same address.
    level.m_mapWale.SetAt(pWale->GetKey(), static_cast<CKsarSmartData*>(pWale));
  }
  const auto loaded = ReloadedCopy(level);
  ExpectBase(*loaded);
  EXPECT_EQ(loaded->GetStep(), 2);
  EXPECT_EQ(loaded->GetHeightLayer(), 1500.0);
  EXPECT_EQ(loaded->GetElevation(), -4.5);
  EXPECT_EQ(loaded->GetName(), "3단 지보");
  // The loop below calls GetNextAssoc twice, which needs an entry left each time, so a wrong count
  // has to end the test here.
  ASSERT_EQ(loaded->m_mapWale.GetCount(), 2);
  POSITION pos = loaded->m_mapWale.GetStartPosition();
  for (const char* name : {"띠장-1", "띠장-2"})
  {
    CString key;
    void* pValue = nullptr;
    loaded->m_mapWale.GetNextAssoc(pos, key, pValue);
    // Undoes the conversion made when the wale was stored: first back to the base type, then a
    // checked cast that gives null if the load created some other kind of member.
    const auto* pWale = dynamic_cast<CKsarWale*>(static_cast<CKsarSmartData*>(pValue));
    ASSERT_NE(pWale, nullptr);
    // The names are expected in the order in which the wales were added, so the walk through the
    // loaded map has to give "띠장-1" before "띠장-2".
    EXPECT_EQ(pWale->GetName(), name) << "members keep their map order";
    EXPECT_EQ(pWale->GetBeamCount(), 2);
    // The key inside the member and the key it is filed under must still agree, since lookups go
    // by the latter.
    EXPECT_EQ(pWale->GetKey(), key);
  }
}

} // namespace
