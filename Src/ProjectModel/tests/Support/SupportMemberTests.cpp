// The support members' catalogue accessors (jack table, knee braces, strand diameter, stiffener
// sections by group and flag, shared entries), their neutral answers without a catalogue, and the
// small records: anchor rows, pick records and the level plane.
#include "Support/KsarStrut.h"

#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"
#include "Support/KsarAnchor.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSelect.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarVBracing.h"
#include "Support/KsarWale.h"
#include "Support/LegacyCollections.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Anchor/KsarDBPS2Wale.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Strut/KsarDBStrut.h"

#include "ArchiveBytes.h"
#include "GeometryExpect.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

// Returned by reference, so an edit made through it reaches the entries that the project's members
// look up. The pointer is dereferenced unchecked, so the project must already hold a default
// catalogue.
CKsarDBDefault& Catalogue(CTinyProject& project)
{
  return *project.Catalogue().m_pDBDefault;
}

TEST(SupportMembers, JackCapacityByKindAndCode)
{
  CTinyProject project(1);
  CKsarStrut strut;
  strut.SetTempObj(project.Site(0));
  CKsarDBStrut* pType = strut.GetDBStrut();
  ASSERT_NE(pType, nullptr);
  // The length is set once, outside the capacity table, because it must come back the same for
  // each kind and code, including those with no capacity.
  pType->m_dJackLength = 0.45;
  struct Case
  {
    const char* name;
    LONG nKind;
    LONG nCode;
    double dTonf;
  };
  // The kind picks the row and the code picks the step in it: code 1 gives 100 for kind 0 but 150
  // for kind 1. Code 3 and an unknown kind both end at 0 instead of reading past the known steps.
  const Case cases[] = {{"screw jack code 0", 0, 0, 50},    {"screw jack code 1", 0, 1, 100},
                        {"screw jack code 2", 0, 2, 150},   {"preload jack code 0", 1, 0, 100},
                        {"preload jack code 1", 1, 1, 150}, {"preload jack code 2", 1, 2, 200},
                        {"code 3 means no jack", 0, 3, 0},  {"an unknown kind", 2, 0, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    pType->m_nJackType = c.nKind;
    pType->m_nJackCapacityIndex = c.nCode;
    // Starts at a value that no case expects, so an output argument left unwritten would show up
    // as -1.
    double dLen = -1.0;
    EXPECT_EQ(strut.GetJackWeight(dLen), c.dTonf);
    EXPECT_EQ(dLen, 0.45);
  }
}

TEST(SupportMembers, JackNeedsTheMinimumLengthAndACapacity)
{
  CTinyProject project(1);
  CKsarStrut strut;
  strut.SetTempObj(project.Site(0));
  CKsarDBStrut* pType = strut.GetDBStrut();
  ASSERT_NE(pType, nullptr);
  // The default entry is edited in place. The strut reads these values through its type when
  // asked, so the later change of the capacity code takes effect without telling the strut.
  pType->m_dJackMinLength = 2.0;
  pType->m_nJackCapacityIndex = 1;
  strut.SetPositionStt(CVector(0, 0, 0));
  // The length is sqrt(1.44 + 2.56) = 2.0, exactly the minimum, so the bound is inclusive.
  strut.SetPositionEnd(CVector(1.2, 1.6, 0)); // 2.0 m
  EXPECT_TRUE(strut.IsJack());
  // About 1.41 m, below the 2.0 m minimum while the capacity code is still a valid one.
  strut.SetPositionEnd(CVector(1.0, 1.0, 0));
  EXPECT_FALSE(strut.IsJack()) << "shorter than the minimum jack length";
  // At 10 m the length condition holds easily, so the refusal below can come only from capacity
  // code 3, the one that means no jack.
  strut.SetPositionEnd(CVector(10, 0, 0));
  pType->m_nJackCapacityIndex = 3;
  EXPECT_FALSE(strut.IsJack());
}

TEST(SupportMembers, KneeBracePointsFollowTheTypesFlag)
{
  CTinyProject project(1);
  CKsarStrut strut;
  strut.SetTempObj(project.Site(0));
  // The point is stored on the strut, while the flag deciding whether it is handed out sits in the
  // catalogue type. Here the point is set before the flag is switched on and must still be
  // returned.
  strut.SetPositionEndBracketSttR(CVector(1, 2, 3));
  strut.GetDBStrut()->m_bBracket = 1;
  ExpectSame(strut.GetPositionEndBracketSttR(), CVector(1, 2, 3));
  // With the flag off the getter answers the zero vector, although nobody has reset the point on
  // the strut.
  strut.GetDBStrut()->m_bBracket = 0;
  ExpectSame(strut.GetPositionEndBracketSttR(), CVector());
}

TEST(SupportMembers, MembersWithoutCatalogueAnswerNeutrally)
{
  // SetTempObj is left out on purpose: without a site the member has no way to a catalogue, and
  // each getter has to cope with a null type.
  CKsarStrut strut;
  double dLen = -1.0;
  EXPECT_EQ(strut.GetDBStrut(), nullptr);
  EXPECT_TRUE(strut.IsSingleWale());
  EXPECT_TRUE(strut.IsSingleStrut());
  EXPECT_EQ(strut.GetJackWeight(dLen), 0.0);
  // The output length is written even when there is no type: it goes from -1 to 0, so a caller
  // never works with its own old value.
  EXPECT_EQ(dLen, 0.0);
  // Not 0 but -1 here, so a caller can tell a missing type from a beam type numbered 0.
  EXPECT_EQ(strut.GetBeamType(), -1);
  EXPECT_FALSE(strut.IsJack());
  EXPECT_EQ(strut.GetDBHwata(), nullptr);
  // Passing null without a catalogue has to return quietly; there is no entry to copy into and
  // nothing to copy from.
  strut.SetDBStrut(nullptr);

  CKsarEarthAnchor anchor;
  EXPECT_EQ(anchor.GetAnchorDia(), 0.0);
  EXPECT_TRUE(anchor.GetStrType().IsEmpty());
  EXPECT_EQ(anchor.GetAngle(), 0.0);
  EXPECT_EQ(CKsarRaker().GetDBMatBeamBase(), nullptr);
  EXPECT_TRUE(CKsarHStiffner().GetStrType().IsEmpty());
  EXPECT_TRUE(CKsarTMidPile().GetStrBeamType().IsEmpty());
  EXPECT_EQ(CKsarPeaceBracket_TMidPile().GetMatBeam(), nullptr);
  EXPECT_EQ(CKsarVBracing().GetDBMatBeam(), nullptr);
  CKsarHStiffner stiff;
  stiff.SetStiffType(1);
  // With a type this call would take the flag from the catalogue entry. Without one it must leave
  // the 1 set just before.
  stiff.SetDBMatBeam("H-1");
  EXPECT_EQ(stiff.GetStiffType(), 1) << "no type: nothing changes";
}

TEST(SupportMembers, AnchorDiameterFromTheStrandName)
{
  CTinyProject project(1);
  CKsarEarthAnchor anchor;
  anchor.SetTempObj(project.Site(0));
  // This is the type shared through the catalogue, not a copy, which is why renaming its wire
  // below changes what the anchor reports.
  CKsarDBAnchor* pType = anchor.GetDBEarthAnchor();
  ASSERT_NE(pType, nullptr);
  struct Case
  {
    const char* strand;
    double dDia;
  };
  // The diameter is the number at the front of the strand name: "15.2mm 7연선" gives 15.2, and
  // "9.5mm" shows that the text after the unit is not required. The comparison is exact, so the
  // parsed value must be the same double as the literal.
  for (const Case& c : {Case{"15.2mm 7연선", 15.2}, Case{"12.7mm 7연선", 12.7}, Case{"9.5mm", 9.5}})
  {
    SCOPED_TRACE(c.strand);
    // The same anchor is asked again after each renaming, so a diameter remembered from the first
    // call would fail the second case.
    pType->m_pWire->m_strName = c.strand;
    EXPECT_EQ(anchor.GetAnchorDia(), c.dDia);
    EXPECT_EQ(anchor.GetStrType(), c.strand);
  }
}

TEST(SupportMembers, StiffenerSectionsByGroupAndFlag)
{
  CTinyProject project(1);
  CKsarDBDefault& db = Catalogue(project);
  CKsarVStiffner vert;
  vert.SetTempObj(project.Site(0));
  CKsarHStiffner hor;
  hor.SetTempObj(project.Site(0));
  // The horizontal stiffener starts at catalogue index 0 and the vertical one at 1, so only the
  // horizontal one must be moved to reach entry 1.
  hor.SetIdxDB(1);
  EXPECT_EQ(vert.GetIdxDB(), 1);
  EXPECT_EQ(CKsarHStiffner().GetIdxDB(), 0);
  // Both entries get opposite flags, horizontal 0 and vertical 1. A stiffener that read the other
  // group's flag would then return the wrong size name and the wrong section.
  for (CKsarDBStiffener* p : {db.GetStrutStiffVer(1), db.GetStrutStiffHor(1)})
  {
    ASSERT_NE(p, nullptr);
    p->m_nHorSize = 0;
    p->m_nVerSize = 1;
  }
  EXPECT_EQ(vert.GetStrType(), "대형");
  EXPECT_EQ(vert.GetDBMatBeam(), db.GetStrutStiffVer(1)->m_pVerBig.get());
  EXPECT_EQ(hor.GetStrType(), "소형");
  EXPECT_EQ(hor.GetDBMatBeam(), db.GetStrutStiffHor(1)->m_pHorSmall.get());
  // The member's own flag is set against the entry's, which still says 0. SetDBMatBeam then takes
  // the flag from the entry, so the 1 is overwritten. The name passed in matches no section and
  // does not matter to the result.
  hor.SetStiffType(1);
  hor.SetDBMatBeam("any");
  EXPECT_EQ(hor.GetStiffType(), 0);
  // The reverse direction: once the entry says 1, the same call brings the member to 1 and the
  // section becomes the big one.
  db.GetStrutStiffHor(1)->m_nHorSize = 1;
  hor.SetDBMatBeam("any");
  EXPECT_EQ(hor.GetStiffType(), 1);
  EXPECT_EQ(hor.GetDBMatBeam(), db.GetStrutStiffHor(1)->m_pHorBig.get());
}

TEST(SupportMembers, CatalogueSettersChangeTheSharedEntry)
{
  CTinyProject project(1);
  CKsarDBDefault& db = Catalogue(project);
  // Entry 1 is added only when the catalogue does not have it yet, so the test does not depend on
  // what the project starts with.
  if (!db.GetMidPileBracing(1))
    db.AddTempMidPileBracing(1);
  CKsarMidPileBracing a;
  CKsarMidPileBracing b;
  a.SetTempObj(project.Site(0));
  b.SetTempObj(project.Site(0));
  ASSERT_NE(a.GetDBBracing(), nullptr);
  // A separate record is filled from the current entry, so that setting it back alters only the
  // section name and keeps the remaining values.
  CKsarDBBracing record;
  record = *a.GetDBBracing();
  record.m_pSection2->m_strName = "H-200x200x8x12";
  a.SetDBBracing(&record);
  // Only a was given the record. That b shows the new name proves that both members resolve to one
  // catalogue entry, so a setter on one member affects its siblings.
  EXPECT_EQ(b.GetDBMatBeam()->m_strName, "H-200x200x8x12");
  // The default indices differ between the classes: 1 for these two, 0 for the strut bracing. A
  // new member therefore looks up a different entry depending on its class.
  EXPECT_EQ(CKsarSidePileBracing().GetIdxDB(), 1);
  EXPECT_EQ(CKsarMidPileStiffner().GetIdxDB(), 1);
  EXPECT_EQ(CKsarStrutBracing().GetIdxDB(), 0);
}

TEST(SupportMembers, AnchorRowHasFourGroundClassesAndStreams)
{
  CKsarAnchor row;
  ASSERT_EQ(row.m_arrName.GetSize(), 4);
  EXPECT_EQ(row.m_arrName[0], "토  사");
  EXPECT_EQ(row.m_arrName[1], "풍화암");
  EXPECT_EQ(row.m_arrName[2], "연  암");
  EXPECT_EQ(row.m_arrName[3], "경  암");
  for (double d : row.m_dLength)
    EXPECT_EQ(d, 0.0);
  row.m_dLength[2] = 1.5;
  row.m_nIndexRWall = 3;
  row.m_nSppStep = 2;
  // Adding a row to itself must change nothing: the length stays 1.5 and does not become 3.0.
  row += row;
  EXPECT_EQ(row.m_dLength[2], 1.5);
  const Bytes stored = StoreBytes([&](CArchive& ar) { row.Serialize(ar); });
  CKsarAnchor loaded;
  // The names are already in place before loading, so a loader that appended them would leave 8
  // entries; the size must still be 4.
  loaded.Init();
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_arrName.GetSize(), 4);
  EXPECT_EQ(loaded.m_dLength[2], 1.5);
  EXPECT_EQ(loaded.m_nSppStep, 2);
  // Storing the loaded row again and comparing the bytes also covers stored fields that have no
  // check of their own here.
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored);
}

TEST(SupportMembers, PickRecordStoresOnlyItsStoredFields)
{
  CKsarSelect pick;
  pick.m_dValue[1] = 2.5;
  pick.m_nKind = 3;
  pick.m_nValue[3] = 7;
  pick.m_vPoint2 = CVector(1, 2, 0);
  // From here on the test also sets fields that are not stored, each to something other than its
  // default, so that a field saved by mistake would be noticed after loading.
  pick.SetSelected(TRUE);
  pick.SetClose(TRUE);
  pick.m_dWork[0] = 9.0;
  pick.SetFirstLine(FALSE);
  pick.m_nIndex = 4;
  const Bytes stored = StoreBytes([&](CArchive& ar) { pick.Serialize(ar); });
  // The parts add up to 104 bytes, which leaves no room for the selection flags, the work values
  // or the index.
  EXPECT_EQ(stored.size(), 4u + 32u + 4u + 16u + 48u);
  CKsarSelect loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_dValue[1], 2.5);
  EXPECT_EQ(loaded.GetKind(), 3);
  EXPECT_EQ(loaded.m_nValue[3], 7);
  ExpectSame(loaded.m_vPoint2, CVector(1, 2, 0));
  // These come back as in a new record: not selected, not closed, work value 0, first line TRUE
  // and index -1, although the source held the opposite or other values.
  EXPECT_FALSE(loaded.IsSelected());
  EXPECT_FALSE(loaded.IsClose());
  EXPECT_EQ(loaded.m_dWork[0], 0.0);
  EXPECT_TRUE(loaded.IsFirstLine());
  EXPECT_EQ(loaded.m_nIndex, -1);
}

TEST(SupportMembers, LevelPlaneCopiesItsLevelOnlyWhenBothHaveOne)
{
  CTinyProject project(1);
  CKsarSppStep levelA;
  levelA.SetElevation(3.0);
  levelA.AddDataStrut(CString());
  CKsarSppStep levelB;
  CKsarSupportingStepPlane a;
  a.SetElev(1.0);
  a.SetOffset(0.5);
  a.SetSppStep(&levelA);
  CKsarSupportingStepPlane b;
  b = a; // b has no level: only the numbers
  EXPECT_EQ(b.GetElev(), 1.0);
  EXPECT_EQ(b.GetSppStep(), nullptr);
  b.SetSppStep(&levelB);
  // Now both planes have a level, so the contents of levelA are copied into levelB: elevation 3.0
  // and one strut. b must have its own level for that, because the assignment does not supply one.
  b = a;
  EXPECT_EQ(levelB.GetElevation(), 3.0);
  EXPECT_EQ(levelB.GetSizeDataStrut(), 1);
  const Bytes stored = StoreBytes([&](CArchive& ar) { a.Serialize(ar); });
  // Twenty bytes: the int 0, then elevation 1.0 and offset 0.5. The level the plane points to is
  // not written, so it has to be attached again after loading.
  EXPECT_EQ(stored, Concat(Int32Bytes(0), DoublesBytes({1.0, 0.5})));
}

TEST(SupportMembers, WaleLengthFromItsEntityElseAsStoredAndPS2Data)
{
  CTinyProject project(1);
  CKsarWale wale;
  wale.SetTempObj(project.Site(0));
  wale.SetLength(2.0);
  EXPECT_EQ(wale.GetLength(), 2.0) << "no entity: the stored length";
  // The beam runs from the origin to (6, 8, 0), so its length is sqrt(36 + 64) = 10. Once an
  // entity exists, its geometry wins over the stored 2.0.
  project.AddBeam(&wale, CVector(0, 0, 0), CVector(6, 8, 0));
  EXPECT_EQ(wale.GetLength(), 10.0);

  CKsarDBPS2Wale* pPS2 = Catalogue(project).GetPS2Wale();
  ASSERT_NE(pPS2, nullptr);
  CKsarWale ps2;
  ps2.SetTempObj(project.Site(0));
  ps2.SetPS2DataFrDB();
  EXPECT_EQ(ps2.GetLength(), pPS2->GetLength());
  CKsarWale alone;
  alone.SetLength(2.0);
  alone.SetPS2DataFrDB();
  EXPECT_EQ(alone.GetLength(), 2.0) << "without a site nothing changes";
  EXPECT_EQ(alone.GetStrWaleType(), "H-300x300x10x15");
}

TEST(SupportMembers, RetiredCollectionsAreReadWholeAndDropped)
{
  CTinyProject project(1);
  CKsarVBracing bracing;
  CKsarVStiffner stiff;
  const Bytes bracingRecord = StoreBytes([&](CArchive& ar) { bracing.Serialize(ar); });
  // 80 bytes for a bracing without text in it. The size is pinned because this record is used
  // below as an element of a hand-built collection.
  EXPECT_EQ(bracingRecord.size(), 4u + 12u + 4u * 12u + 16u);
  const Bytes stiffRecord = StoreBytes([&](CArchive& ar) { stiff.Serialize(ar); });
  // An array is its count followed by the bare records, here two of them.
  const Bytes arrayBytes = Concat(Concat(Int32Bytes(2), bracingRecord), bracingRecord);
  // A map entry carries its key before the record: a length byte of 2, then the characters k and
  // 1.
  const Bytes mapBytes = Concat(Concat(Int32Bytes(1), MakeBytes({2, 'k', '1'})), stiffRecord);
  // The 77 stands directly behind both collections. It is read back correctly only if the two
  // readers consumed their records to the last byte; otherwise whatever follows in the archive
  // would be misread.
  LoadBytes(Concat(Concat(arrayBytes, mapBytes), Int32Bytes(77)),
            [](CArchive& ar)
            {
              SerializeDroppedArray<CKsarVBracing>(ar, 4);
              SerializeDroppedMap<CKsarVStiffner>(ar);
              int n = 0;
              ar >> n;
              EXPECT_EQ(n, 77);
            });
  // When storing, each retired collection leaves just a zero count, so the layout stays readable
  // without keeping any elements.
  EXPECT_EQ(StoreBytes(
                [](CArchive& ar)
                {
                  SerializeDroppedArray<CKsarVBracing>(ar, 4);
                  SerializeDroppedMap<CKsarVStiffner>(ar);
                }),
            Concat(Int32Bytes(0), Int32Bytes(0)));
  // The count promises three records but the archive ends there, so the reader has to throw
  // instead of returning as if the array were complete.
  EXPECT_THROW(LoadBytes(Int32Bytes(3), [](CArchive& ar) { SerializeDroppedArray<CKsarVBracing>(ar, 4); }),
               CArchiveException);
}

} // namespace
