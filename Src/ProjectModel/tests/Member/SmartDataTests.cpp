// The member base: identity, stream versions, assignment with the twin link, copies and the
// readers through the 3-D entity of the tiny project.
#include "Member/KsarSmartData.h"

#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"

#include "ArchiveBytes.h"
#include "GeometryExpect.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

// A member class of its own for the copy pair.
class CTestMember : public CKsarSmartData
{
public:
  // The base assignment runs first and brings the base values and the twin link while this object
  // keeps its own key; only m_dValue is left to copy here.
  CTestMember& operator=(const CTestMember& src)
  {
    CKsarSmartData::operator=(src);
    m_dValue = src.m_dValue;
    return *this;
  }
  // A null source or one of another class fails the cast and leaves this object unchanged, with no
  // error reported.
  void CopyForModify(CKsarSmartData* pSrc) override
  {
    if (auto* p = dynamic_cast<CTestMember*>(pSrc))
      *this = *p;
  }
  // The receiver only decides which class is created; its own values are not used. The caller owns
  // the returned object. A source of another class still gives a new member, but with default
  // values, because CopyForModify then copies nothing.
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override
  {
    auto* p = new CTestMember;
    p->CopyForModify(pSrc);
    return p;
  }
  double m_dValue = 0.0;
};

TEST(SmartData, NewObjectsHaveDistinctKeysAndDefaults)
{
  CTinyProject project;
  CKsarSmartData a;
  CKsarSmartData b;
  EXPECT_FALSE(a.GetKey().IsEmpty());
  EXPECT_NE(a.GetKey(), b.GetKey());
  EXPECT_EQ(a.GetCardinalPoint(), 5);
  EXPECT_EQ(a.GetBetaAngle(), 0.0);
  EXPECT_TRUE(a.GetKeyEtt().IsEmpty());
  EXPECT_TRUE(a.GetMapParentKey().IsEmpty());
  EXPECT_EQ(a.GetTempObj(), nullptr);
  EXPECT_EQ(a.m_pTwin, nullptr);
  EXPECT_EQ(a.IsTempObj(), 1);
}

// Builds a stored record by hand, so that loading is checked against fixed bytes and not against
// the class's own store. The order is version, map parent key "m", key "k1", empty entity key,
// beta angle 12.5, group "G" and name "N". Each string is a length byte and its characters, the
// lone 0 being the empty one.
Bytes BaseRecord(int nVersion)
{
  Bytes b = Concat(Int32Bytes(nVersion), MakeBytes({1, 'm', 2, 'k', '1', 0}));
  b = Concat(b, DoubleBytes(12.5));
  b = Concat(b, MakeBytes({1, 'G', 1, 'N'}));
  // The tails add up: version 1 appends two doubles, and version 2 appends those and the cardinal
  // point. The record grows from 22 bytes to 38 and then 42.
  if (nVersion > 0)
    b = Concat(Concat(b, DoubleBytes(1.5)), DoubleBytes(2.5));
  if (nVersion > 1)
    b = Concat(b, Int32Bytes(7));
  return b;
}

// Versions 0 and 1 carry no cardinal point, so the creation value 5 must survive the load; the 7
// in the record differs from it to show that version 2 really reads the field.
TEST(SmartData, StoredVersionsLoad)
{
  struct Case
  {
    const char* name;
    int nVersion;
    LONG nCardinal;
  };
  const Case cases[] = {{"version 0 keeps cardinal point 5", 0, 5},
                        {"version 1 keeps cardinal point 5", 1, 5},
                        {"version 2 reads the cardinal point", 2, 7}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarSmartData data;
    LoadBytes(BaseRecord(c.nVersion), [&](CArchive& ar) { data.Serialize(ar); });
    EXPECT_EQ(data.GetMapParentKey(), "m");
    EXPECT_EQ(data.GetKey(), "k1");
    EXPECT_TRUE(data.GetKeyEtt().IsEmpty());
    EXPECT_EQ(data.GetBetaAngle(), 12.5);
    EXPECT_EQ(data.GetGroupName(), "G");
    EXPECT_EQ(data.GetCardinalPoint(), c.nCardinal);
  }
}

TEST(SmartData, StoreWritesVersionTwoAndReloadsEqual)
{
  CKsarSmartData data;
  data.SetKey("k1");
  // The parent key is given as text with no map behind it, which is enough here because the stream
  // holds the key and not the pointer.
  data.SetMapParent(nullptr, "m");
  data.SetKeyEtt("beta-key");
  data.SetBetaAngle(12.5);
  data.SetGroupName("G");
  data.SetName("N");
  data.SetCardinalPoint(7);
  const Bytes stored = StoreBytes([&](CArchive& ar) { data.Serialize(ar); });
  // The reserved values are 0 in a new object.
  Bytes expected = Concat(Int32Bytes(2), MakeBytes({1, 'm', 2, 'k', '1', 8, 'b', 'e', 't', 'a', '-', 'k', 'e', 'y'}));
  expected = Concat(Concat(expected, DoubleBytes(12.5)), MakeBytes({1, 'G', 1, 'N'}));
  expected = Concat(Concat(Concat(expected, DoubleBytes(0.0)), DoubleBytes(0.0)), Int32Bytes(7));
  EXPECT_EQ(stored, expected);

  CKsarSmartData reloaded;
  LoadBytes(stored, [&](CArchive& ar) { reloaded.Serialize(ar); });
  // Storing the reloaded object again and comparing bytes covers every stored field at once,
  // including the reserved ones that have no check of their own.
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { reloaded.Serialize(ar); }), stored);
}

TEST(SmartData, NewerVersionAndTruncationThrow)
{
  // BaseRecord(3) has the same tail as version 2, so the record is not short; it is the version
  // number alone that must cause the exception.
  EXPECT_THROW(LoadBytes(BaseRecord(3), [](CArchive& ar) { CKsarSmartData().Serialize(ar); }), CArchiveException);
  ExpectTruncationsRejected<CKsarSmartData>(
      BaseRecord(2), [](CKsarSmartData&) {}, TruncationCuts::Every);
}

// Assignment copies the values but not the identity: a keeps its key, and its entity key stays
// empty although b has "E". The twin link is set on both sides.
TEST(SmartData, AssignmentKeepsOwnKeyAndLinksTwins)
{
  CTinyProject project;
  CKsarSmartData a;
  CKsarSmartData b;
  b.SetTempObj(project.Site(0));
  b.SetGroupName("G");
  b.SetName("N");
  b.SetBetaAngle(30.0);
  b.SetCardinalPoint(2);
  b.SetKeyEtt("E");
  const CString strKeyA = a.GetKey();
  a = b;
  EXPECT_EQ(a.GetKey(), strKeyA);
  EXPECT_TRUE(a.GetKeyEtt().IsEmpty());
  EXPECT_EQ(a.GetGroupName(), "G");
  EXPECT_EQ(a.GetName(), "N");
  EXPECT_EQ(a.GetBetaAngle(), 30.0);
  EXPECT_EQ(a.GetCardinalPoint(), 2);
  EXPECT_EQ(a.GetTempObj(), project.Site(0));
  EXPECT_EQ(a.m_pTwin, &b);
  EXPECT_EQ(b.m_pTwin, &a);

  CKsarSmartData c;
  // Self-assignment must not make an object its own twin, since the link is meant to join two
  // objects.
  c = c;
  EXPECT_EQ(c.m_pTwin, nullptr);
}

TEST(SmartData, DestroyingOneTwinClearsTheOther)
{
  CKsarSmartData a;
  {
    // The inner scope ends b's life before a's, so the check after it reads a link whose target no
    // longer exists and must have been cleared by b's destruction.
    CKsarSmartData b;
    a = b;
    ASSERT_EQ(a.m_pTwin, &b);
  }
  EXPECT_EQ(a.m_pTwin, nullptr);

  // A new assignment releases the former twin's link too.
  CKsarSmartData c;
  CKsarSmartData d;
  CKsarSmartData e;
  c = d;
  // Twins come in pairs: when c turns to e, d must lose its link to c, or d would go on pointing
  // at an object that no longer points back.
  c = e;
  EXPECT_EQ(d.m_pTwin, nullptr);
  EXPECT_EQ(e.m_pTwin, &c);
}

TEST(SmartData, CopyPair)
{
  CKsarSmartData base;
  // The base class creates no copy of itself and returns null, so a caller must check the result.
  EXPECT_EQ(base.CreateSmartData(&base), nullptr);

  CTestMember src;
  src.m_dValue = 4.5;
  src.SetName("S");
  // The chooser holds 0.0 and no name, so the 4.5 and "S" found below can only come from src.
  CTestMember chooser;
  std::unique_ptr<CKsarSmartData> pCopy(chooser.CreateSmartData(&src));
  auto* p = dynamic_cast<CTestMember*>(pCopy.get());
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->m_dValue, 4.5);
  EXPECT_EQ(p->GetName(), "S");
  EXPECT_NE(p->GetKey(), src.GetKey());
  EXPECT_EQ(p->m_pTwin, &src);
}

TEST(SmartData, ReadersThroughTheBeamEntity)
{
  CTinyProject project;
  CKsarSmartData strut;
  CKsarSmartData wale;
  strut.SetTempObj(project.Site(0));
  wale.SetTempObj(project.Site(0));
  // The offsets 3 and 4 give a length of exactly 5, and so the direction (0.6, 0.8, 0).
  CSmartEntity* pStrut = project.AddBeam(&strut, CVector(0, 0, 0), CVector(3, 4, 0));
  CSmartEntity* pWale = project.AddBeam(&wale, CVector(0, -1, 0), CVector(0, 1, 0));
  CSmartEntity* pNoMember = project.AddBeam(nullptr, CVector(), CVector(1, 0, 0));
  // The first reference leads to an entity with a member, the second to one without. The entity
  // key is readable for both, but the member key, one step further on, exists only for the first.
  pStrut->SetEttKeyRef(pWale->GetKey(), pNoMember->GetKey());
  pStrut->SetRfKeySppStep("LEVEL");
  pStrut->SetCardinalPoint(8);
  pStrut->SetBetaAngle(90.0);
  pStrut->SetCutbackLength(10.0, 20.0);
  pStrut->AddConnectedObj(pWale);
  pStrut->AddConnectedObj(pNoMember);

  EXPECT_EQ(strut.GetEttKeyRefFirst(), pWale->GetKey());
  EXPECT_EQ(strut.GetKeyRefFirst(), wale.GetKey());
  EXPECT_EQ(strut.GetEttKeyRefSecond(), pNoMember->GetKey());
  EXPECT_TRUE(strut.GetKeyRefSecond().IsEmpty()) << "the referenced entity has no member";
  EXPECT_EQ(strut.GetRfKeySppStep(), "LEVEL");
  EXPECT_EQ(strut.GetBeamCardinalPoint(), 8);
  EXPECT_EQ(strut.GetBeamBetaAngle(), 90.0);
  EXPECT_EQ(strut.GetCutbackLengthEnd(), 20.0);
  EXPECT_EQ(strut.GetBeamLength(), 5.0);
  ExpectNear(strut.GetBeamDirStt(), CVector(0.6, 0.8, 0), 1e-12);
  // The direction at the end points back along the beam towards the start, hence the opposite
  // signs.
  ExpectNear(strut.GetBeamDirEnd(), CVector(-0.6, -0.8, 0), 1e-12);

  CPtrList list;
  // The list starts with an entry of its own to show that the reader replaces the contents and
  // does not append. Of the two connected entities only the one with a member is listed, so wale
  // alone remains.
  list.AddTail(&strut);
  strut.GetListConnectedData(list);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.GetHead(), &wale);

  // A reference to an entity that does not exist gives empty keys.
  pStrut->SetEttKeyRef("{missing}", CString());
  // The entity key comes back empty even though "{missing}" was set, so the reader looks the
  // entity up and does not just hand on the stored text.
  EXPECT_TRUE(strut.GetEttKeyRefFirst().IsEmpty());
  EXPECT_TRUE(strut.GetKeyRefFirst().IsEmpty());
}

// Without a beam entity the readers fall back to neutral results and do not throw; having an
// entity of another kind counts the same as having none.
TEST(SmartData, ReadersWithoutBeam)
{
  struct Case
  {
    const char* name;
    bool bPiece;
    CVector vStt;
    CVector vEnd;
  };
  const Case cases[] = {{"no entity", false, {}, {}},
                        {"a piece, not a smart beam", true, {}, {}}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CTinyProject project;
    CKsarSmartData data;
    data.SetTempObj(project.Site(0));
    if (c.bPiece)
      project.AddPiece(&data);
    // The odd start values make a write visible: on a 0 return the output vector must be left as
    // the caller had it.
    CVector vOut(7, 8, 9);
    EXPECT_EQ(data.GetBeamPosStt(vOut), 0);
    ExpectSame(vOut, CVector(7, 8, 9));
    EXPECT_EQ(data.GetBeamLength(), 0.0);
    ExpectSame(data.GetBeamDirStt(), CVector());
    // Here -1 means that there is no beam to ask; it is distinct from the member's own cardinal
    // point, which starts at 5.
    EXPECT_EQ(data.GetBeamCardinalPoint(), -1);
    ExpectSame(data.GetCutbackAngleHorzStt(), CDPoint());
    CPtrList list;
    // The list is emptied even when there is nothing to report, so no old entry can pass for a
    // connected member.
    list.AddTail(&data);
    data.GetListConnectedData(list);
    EXPECT_TRUE(list.IsEmpty());
  }
}

// Start and end coincide, so scaling the difference to unit length would divide by zero; both
// directions must be exact zero vectors instead.
TEST(SmartData, ZeroLengthBeamHasZeroDirection)
{
  CTinyProject project;
  CKsarSmartData data;
  data.SetTempObj(project.Site(0));
  project.AddBeam(&data, CVector(1, 1, 1), CVector(1, 1, 1));
  ExpectSame(data.GetBeamDirStt(), CVector());
  ExpectSame(data.GetBeamDirEnd(), CVector());
}

} // namespace
