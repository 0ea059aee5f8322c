// The member entity's stream: it keeps the smart entity's references and cut-backs (a strut's
// wales), and a stream written before it kept them loads with none; likewise the connections; the
// frozen streams of every version store as today's form.
#include "Commands/StrutEntity.h"
#include "Commands/WaleEntity.h"

#include "Command/MemberEttKinds.h"

#include "ArchiveBytes.h"
#include "GoldenExpect.h"

#include <gtest/gtest.h>

TEST(MemberEntityStream, AStrutKeepsItsWalesAndCutbacksThroughItsStream)
{
  CSmartBeamStrut ett;
  ett.SetKeyData("strut");
  ett.SetRfKeySppStep("level");
  ett.SetEttKeyRef("wale A", "wale B");
  ett.SetCutbackLength(0.25, 0.5);
  ett.SetCutbackAngleHorz(CDPoint(1, 0), CDPoint(0, 1));
  ett.SetCutbackAngleVert(CDPoint(0.6, 0.8), CDPoint(-1, 0));
  ett.SetLtName("버팀보 1");
  const ksar::test::Bytes bytes = ksar::test::StoreBytes([&](CArchive& ar) { ett.Serialize(ar); });

  CSmartBeamStrut back;
  ksar::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetEttKind(), kEttKindStrut);
  EXPECT_EQ(back.GetKeyData(), "strut");
  EXPECT_EQ(back.GetRfKeySppStep(), "level");
  EXPECT_EQ(back.GetEttKeyRefFirst(), "wale A");
  EXPECT_EQ(back.GetEttKeyRefSecond(), "wale B");
  EXPECT_DOUBLE_EQ(back.GetCutbackLengthStt(), 0.25);
  EXPECT_DOUBLE_EQ(back.GetCutbackLengthEnd(), 0.5);
  EXPECT_DOUBLE_EQ(back.GetCutbackAngleHorzEnd().y, 1.0);
  EXPECT_DOUBLE_EQ(back.GetCutbackAngleVertStt().x, 0.6);
  EXPECT_DOUBLE_EQ(back.GetCutbackAngleVertEnd().x, -1.0);
  EXPECT_EQ(back.GetLtName(), "버팀보 1");
  // Stored again, the same bytes.
  EXPECT_EQ(ksar::test::StoreBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
}

TEST(MemberEntityStream, AVersionZeroStreamLoadsWithoutReferences)
{
  CVxEntityObj base;
  base.SetLtName("버팀보 1");
  const ksar::test::Bytes bytes = ksar::test::StoreBytes(
      [&](CArchive& ar)
      {
        ar << LONG{0} << static_cast<int>(kEttKindStrut) << CString("strut") << CString("level") << CString()
           << CString();
        base.Serialize(ar);
      });

  CSmartBeamStrut back;
  ksar::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetKeyData(), "strut");
  EXPECT_EQ(back.GetRfKeySppStep(), "level");
  EXPECT_TRUE(back.GetEttKeyRefFirst().IsEmpty());
  EXPECT_TRUE(back.GetEttKeyRefSecond().IsEmpty());
  EXPECT_EQ(back.GetCutbackLengthStt(), 0.0);
  EXPECT_EQ(back.GetLtName(), "버팀보 1");
}

TEST(MemberEntityStream, AStreamWrittenBeforeConnectionsWereKeptLoadsWithNone)
{
  CVxEntityObj base;
  base.SetLtName("띠장 1");
  // Member entity version 1 over smart entity version 0: references and cut-backs, no connections.
  const ksar::test::Bytes bytes = ksar::test::StoreBytes(
      [&](CArchive& ar)
      {
        ar << LONG{1} << static_cast<int>(kEttKindWale) << CString("wale") << CString("level") << CString()
           << CString();
        ar << LONG{0} << CString("wall") << CString() << 0.25 << 0.5 << CDPoint(1, 0) << CDPoint(0, 1)
           << CDPoint() << CDPoint();
        base.Serialize(ar);
      });

  CSmartBeamWale back;
  ksar::test::LoadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
  EXPECT_EQ(back.GetKeyData(), "wale");
  EXPECT_EQ(back.GetEttKeyRefFirst(), "wall");
  EXPECT_DOUBLE_EQ(back.GetCutbackLengthEnd(), 0.5);
  EXPECT_EQ(back.GetLtName(), "띠장 1");
  CPtrList connected;
  back.GetListConnectedObj(connected);
  EXPECT_TRUE(connected.IsEmpty());
}

// Frozen streams (data/migration): a member entity of version 0, one of version 1 over the smart
// entity's version 0 (no connections), and one of today's writer; each loads into a fresh strut and
// stores again as the current form.
TEST(MemberEntityStream, FrozenVersionsStoreAsTheCurrentGoldens)
{
  struct Case
  {
    const char* frozen;
    const char* golden;
  };
  for (const Case& c : {Case{"strut-entity_v0.hex", "strut-entity-from-v0.hex"},
                        Case{"strut-entity_v1.hex", "strut-entity-from-v1.hex"},
                        Case{"strut-entity_now.hex", "strut-entity.hex"}})
    ksar::test::ExpectFrozenStoresAsGolden(
        c.frozen, c.golden,
        [](const ksar::test::Bytes& bytes)
        {
          CSmartBeamStrut loaded;
          ksar::test::LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
          return ksar::test::StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); });
        });
}
