// The project root: constructor values, bolt-length table, input options, the project-data
// section (round trip, versions, damaged input) and destruction.
#include "Root/KsarDataStd.h"

#include "Fixture/TinyProject.h"
#include "Site/KsarObj.h"

#include "StreamBytes.h"
#include "BoringData.h"
#include "LineInfoApp.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

TEST(DataStd, ConstructorValues)
{
  CKsarDataStd root;
  EXPECT_TRUE(root.IsSI());
  EXPECT_EQ(root.GetTempObjSize(), 0);
  EXPECT_EQ(root.GetTalvaneSize(), 0);
  EXPECT_EQ(root.GetGeoColSecCount(), 0);
  EXPECT_FALSE(root.IsInputLine());
  EXPECT_EQ(root.m_strProject[0], "사업명");
  EXPECT_EQ(root.m_strStructureTitle, "기본 가시설");
  EXPECT_EQ(root.m_strExcavPath, "C:\\ExcavW");
  ASSERT_NE(root.m_pLineInfoApp, nullptr);
  ASSERT_NE(root.m_pBasicConcInfo, nullptr);
  // Indices 13, 15, 16 and 17 start at 0 and the others at 1. The trace below counts from 1, so a
  // failure at index 13 is reported as 14.
  const LONG expectedOptions[CKsarDataStd::kInputOptions] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 1, 1, 1};
  for (int i = 0; i < CKsarDataStd::kInputOptions; ++i)
  {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(root.m_nInputOption[i], expectedOptions[i]);
  }
}

TEST(DataStd, InputLineNeedsModeAndAlignment)
{
  CKsarDataStd root;
  root.m_arrTalvane.Add(new CLineInfoApp);
  EXPECT_FALSE(root.IsInputLine()) << "mode 2 means no alignment input";
  // The alignment is already there, so the change of mode from 2 to 1 is what switches the input
  // on.
  root.m_nTypeInputLine = 1;
  EXPECT_TRUE(root.IsInputLine());
}

TEST(DataStd, BoltLengthTable)
{
  CKsarDataStd root;
  // Row numbers run from 0 to 30, which makes 31 rows. Row 0 is a real row, so a row number is
  // used as index without subtracting one.
  ASSERT_EQ(root.m_MatBoltLen.m_nRows, 31);
  ASSERT_EQ(root.m_MatBoltLen.m_nCols, 6);
  EXPECT_EQ(root.m_MatBoltLen(0, 5), 0.0);
  EXPECT_EQ(root.m_MatBoltLen(1, 5), 10.0);
  const double row30[] = {200, 175, 170, 165, 160, 155};
  for (int c = 0; c < 6; ++c)
    EXPECT_EQ(root.m_MatBoltLen(30, c), row30[c]);
}

TEST(DataStd, SectionRoundTripRestoresStoredMembers)
{
  CTinyProject project;
  CKsarDataStd& root = project.Root();
  // The values set here differ from those a new root starts with, so a member missing from the
  // stream would show after loading.
  root.m_nUnitType = 0;
  root.m_strProject[5] = "여섯째";
  root.m_dSafetyFactor[7] = 1.7;
  // The two options are flipped against their start values, index 11 from 1 to 0 and index 17 from
  // 0 to 1.
  root.m_nInputOption[11] = 0;
  root.m_nInputOption[17] = 1;
  root.m_strProfileOptionName = "P";
  root.m_nReportExtension = 9;
  root.m_nStressIncreaseMode = 1;
  root.m_dUserStressIncrease = 1.3;
  root.m_dUserStressDecrease = 0.9;
  auto* pBoring = new CBoringDataEx;
  pBoring->m_strName = "BH-1";
  // One boring inside the entry checks that the nested array is stored too and not just the outer
  // one.
  pBoring->m_arrBoring.Add(new CBoringData);
  root.m_arrBoringDataEx.Add(pBoring);
  root.m_arrTalvane.Add(new CLineInfoApp);
  const Bytes stored = Stored(root);

  // The target starts with three sites, more than are stored, so a load that appended or left old
  // sites behind would be noticed.
  CTinyProject other(3);
  CKsarDataStd& target = other.Root();
  LoadBytes(stored, [&](CArchive& ar) { target.Serialize(ar); });
  EXPECT_EQ(target.m_nUnitType, 0);
  EXPECT_EQ(target.m_strUnit[0], "kgf") << "unit texts rebuilt after the load";
  EXPECT_EQ(target.m_strProject[5], "여섯째");
  EXPECT_EQ(target.m_dSafetyFactor[7], 1.7);
  EXPECT_EQ(target.m_nInputOption[11], 0);
  EXPECT_EQ(target.m_nInputOption[17], 1);
  EXPECT_EQ(target.m_nReportExtension, 9);
  EXPECT_EQ(target.m_nStressIncreaseMode, 1);
  EXPECT_EQ(target.m_dUserStressIncrease, 1.3);
  EXPECT_EQ(target.m_dUserStressDecrease, 0.9);
  ASSERT_EQ(target.m_arrBoringDataEx.GetSize(), 1);
  EXPECT_EQ(static_cast<CBoringDataEx*>(target.m_arrBoringDataEx[0])->GetBoringSize(), 1);
  ASSERT_EQ(target.GetTempObjSize(), 2) << "three sites become the two stored";
  for (INT_PTR i = 0; i < 2; ++i)
  {
    // Position and link to the root must be those of the loading root, not left over from the
    // source.
    EXPECT_EQ(target.GetTempObj(i)->GetIndex(), i);
    EXPECT_EQ(target.GetTempObj(i)->GetDataStd(), &target);
  }
  EXPECT_EQ(target.GetTempObj(1)->GetName(), "가시설2");
  EXPECT_EQ(Stored(target), stored);
}

// One current stream is taken apart into version number, common body and tail. Each older version
// is then built from the same body with the shorter tail of its time, and fields that version
// lacks must keep what the target held before.
TEST(DataStd, OlderSectionsKeepLaterFields)
{
  CKsarDataStd source;
  source.m_strProfileOptionName = "P";
  source.m_nReportExtension = 9;
  source.m_nStressIncreaseMode = 1;
  source.m_dUserStressIncrease = 1.3;
  source.m_dUserStressDecrease = 0.9;
  const Bytes current = Stored(source);
  // The tail of a version-5 section: two empty cell maps, "P", 9, mode 1, factor 1.3, decrease 0.9.
  const Bytes increase = Concat(Int32Bytes(1), DoubleBytes(1.3));
  // Two zero counts for the cell maps, the name P with its length byte, and the 9: 4 + 4 + 2 + 4 =
  // 14 bytes. Version 4 adds 12 bytes and version 5 another 8.
  const Bytes v3Tail =
      Concat(Concat(Concat(Int32Bytes(0), Int32Bytes(0)), MakeBytes({1, 'P'})), Int32Bytes(9));
  const Bytes v4Tail = Concat(v3Tail, increase);
  const Bytes tail = Concat(v4Tail, DoubleBytes(0.9));
  ASSERT_GE(current.size(), tail.size());
  // Confirms the cut before it is used. If the writer gained a field at the end, the body would be
  // cut in the wrong place and the cases below would fail for a misleading reason.
  ASSERT_EQ(Bytes(current.end() - static_cast<std::ptrdiff_t>(tail.size()), current.end()), tail);
  // The first 4 bytes are the version number, which each case writes anew.
  const Bytes body(current.begin() + 4, current.end() - static_cast<std::ptrdiff_t>(tail.size()));

  struct Case
  {
    const char* name;
    int nVersion;
    Bytes tail;
    CString strProfile;
    LONG nMember37;
    LONG nIncreaseMode;
    double dIncrease;
    double dDecrease;
  };
  // Expected values of keep and 5 are those put into the target before loading, while 0, 1.5 and
  // 1.0 come from the constructor. The version 2 tail is built by hand because the cell maps that
  // open the later tails are not yet in it.
  const Case cases[] = {
      {"version 0 reads neither profile name nor member 37", 0, {}, "keep", 5, 0, 1.5, 1.0},
      {"version 1 reads the profile name", 1, MakeBytes({1, 'P'}), "P", 5, 0, 1.5, 1.0},
      {"version 2 reads member 37 but no cell maps", 2, Concat(MakeBytes({1, 'P'}), Int32Bytes(9)), "P", 9, 0,
       1.5, 1.0},
      {"version 3 keeps the initial stress increase", 3, v3Tail, "P", 9, 0, 1.5, 1.0},
      {"version 4 reads the stress increase but keeps the initial decrease", 4, v4Tail, "P", 9, 1, 1.3, 1.0},
      {"version 5 reads the stress decrease", 5, tail, "P", 9, 1, 1.3, 0.9},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new target per case, so that no value read by an earlier version can pass for a kept one.
    CKsarDataStd target;
    target.m_strProfileOptionName = "keep";
    target.m_nReportExtension = 5;
    LoadBytes(Concat(Concat(Int32Bytes(c.nVersion), body), c.tail), [&](CArchive& ar) { target.Serialize(ar); });
    EXPECT_EQ(target.m_strProfileOptionName, c.strProfile);
    EXPECT_EQ(target.m_nReportExtension, c.nMember37);
    EXPECT_EQ(target.m_nStressIncreaseMode, c.nIncreaseMode);
    EXPECT_EQ(target.m_dUserStressIncrease, c.dIncrease);
    EXPECT_EQ(target.m_dUserStressDecrease, c.dDecrease);
  }
}

// A load that fails at whatever point must leave the root as it was, so the root may be changed
// only after the whole section has been read.
TEST(DataStd, DamagedSectionLeavesRootUnchanged)
{
  CTinyProject project;
  const Bytes stored = Stored(project.Root());

  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  Bytes newer = stored;
  // The version is stored low byte first, so this turns 5 into 6, one above the newest version the
  // reader knows.
  newer[0] = 6;
  std::vector<Case> cases = {{"newer section version 6", newer}, {"empty file", {}}};
  // Cuts the stream after each byte, from 1 up to one short of the full size, so each field
  // boundary and each place inside a field is met.
  for (std::size_t n = 1; n < stored.size(); n += 1)
    cases.push_back({"truncated", Bytes(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(n))});

  CTinyProject target(3);
  target.Root().m_strProject[0] = "그대로";
  const Bytes before = Stored(target.Root());
  // Kept to compare addresses: equal bytes alone would not reveal a site replaced by an identical
  // new one.
  CKsarObj* pFirst = target.Site(0);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The truncated cases share one name, so the size is what tells them apart in a failure
    // message.
    SCOPED_TRACE(c.bytes.size());
    EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { target.Root().Serialize(ar); }), CArchiveException);
  }
  // The same root went through each failed load, so a change made by one of them would still show
  // here.
  EXPECT_EQ(Stored(target.Root()), before);
  EXPECT_EQ(target.Site(0), pFirst);
}

TEST(DataStd, NonEmptyPlaceholderCollectionIsRejected)
{
  CKsarDataStd source;
  Bytes stored = Stored(source);
  // The last fields: water-cell map count (4 bytes), profile name (1 byte), member 37 (4 bytes),
  // stress-increase mode (4 bytes) and factor (8 bytes), stress-decrease factor (8 bytes).
  const std::size_t at = stored.size() - 4 - 1 - 4 - 4 - 8 - 8;
  // The count now announces one water cell that the stream does not hold, and the load has to
  // throw instead of taking the following fields for it.
  stored[at] = 1;
  CKsarDataStd target;
  EXPECT_THROW(LoadBytes(stored, [&](CArchive& ar) { target.Serialize(ar); }), CArchiveException);
}

} // namespace

namespace {

TEST(DataStdZur, RoundTripSwitchesUnitsButNotTexts)
{
  CTinyProject source(0);
  source.Root().m_nUnitType = 0;
  source.Root().m_nDesignType = 1;
  const Bytes stored = StoreBytes([&](CArchive& ar) { source.Root().SerializeZur(ar); });
  // Guards the slice below, which takes three integers of 4 bytes each.
  ASSERT_GE(stored.size(), 12u);
  EXPECT_EQ(Bytes(stored.begin(), stored.begin() + 12), Concat(Concat(Int32Bytes(0), Int32Bytes(1)), Int32Bytes(0)));

  CTinyProject target(0);
  ASSERT_TRUE(target.Root().IsSI());
  LoadBytes(stored, [&](CArchive& ar) { target.Root().SerializeZur(ar); });
  EXPECT_EQ(target.Root().m_nUnitType, 0);
  EXPECT_EQ(target.Root().m_nDesignType, 1);
  EXPECT_EQ(target.Root().m_strUnit[0], "N") << "texts wait for SetStringUnitType";
  // Serialize rebuilds the unit texts by itself, but SerializeZur leaves that to its caller. Until
  // this call the root has unit type 0 beside the text N.
  target.Root().SetStringUnitType();
  EXPECT_EQ(target.Root().m_strUnit[0], "kgf");
}

TEST(DataStdZur, DamagedFileLeavesRootAndCatalogueUnchanged)
{
  CTinyProject source(0);
  // The source differs from the target in its unit type, so a load that changed the root before
  // failing would be seen in IsSI.
  source.Root().m_nUnitType = 0;
  const Bytes stored = StoreBytes([&](CArchive& ar) { source.Root().SerializeZur(ar); });

  CTinyProject target(0);
  const Bytes before = StoreBytes([&](CArchive& ar) { target.Root().SerializeZur(ar); });
  // The cuts fall before the first byte, within the three leading integers, one byte after them,
  // in the middle, and just before the last byte.
  for (std::size_t n : {std::size_t{0}, std::size_t{8}, std::size_t{13}, stored.size() / 2, stored.size() - 1})
  {
    SCOPED_TRACE(n);
    const Bytes cut(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(n));
    EXPECT_THROW(LoadBytes(cut, [&](CArchive& ar) { target.Root().SerializeZur(ar); }), CArchiveException);
  }
  EXPECT_TRUE(target.Root().IsSI());
  // Storing again compares whatever SerializeZur writes, which goes beyond the unit type checked
  // above.
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { target.Root().SerializeZur(ar); }), before);
}

} // namespace
