// The option root's and the record's streams: golden bytes, the round trip, the frozen older
// versions with the values they leave alone, array resizing and the damaged-stream table.
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OutDrawingOptionData.h"

#include "Fixture/TinyProject.h"

#include "GoldenExpect.h"
#include "GoldenFile.h"
#include "HexBytes.h"
#include "StreamBytes.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace ksar::test;

namespace
{

// Puts option roots and records through their archive code and compares the resulting bytes, so a
// change of the stored layout shows up as a failed test. The streams come from live objects stored
// on the spot, from frozen hex files, or from a good stream patched at a computed offset.
// FillRecord supplies recognisable values for live records and the frozen record files hold the
// same ones, so the two have to stay in step. Each root is given its project before it is stored
// or loaded. The patch helper here works on its own copy and needs four bytes present at the
// offset; it serves counts as well as versions.
Bytes WithVersion(Bytes bytes, std::size_t at, LONG version)
{
  const Bytes v = Int32Bytes(version);
  std::copy(v.begin(), v.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
  return bytes;
}

// A frozen stream of data/migration: bytes an earlier writer stored, never regenerated.
Bytes Frozen(const std::string& name)
{
  return BytesFromHexLines(ReadAll(std::filesystem::path(KSAR_TEST_DATA_DIR) / "migration" / name));
}

// The version picks the file: 3 gives option-record_v3.hex in the migration folder.
Bytes FrozenRecord(LONG version)
{
  CString name;
  name.Format("option-record_v%d.hex", static_cast<int>(version));
  return Frozen(name.str());
}

// A record with a value in every stored field that differs from the defaults.
void FillRecord(COutDrawingOptionData& r)
{
  // The frozen files were written with these values, so changing one here does not change them
  // there. The version test expects 75, 0x5, 12 and 2500 for the scale, steel word, row count and
  // cut length below.
  r.m_nSpare = 7;
  r.m_dSpare = 1.5;
  r.m_dwGeneral = 0x1234;
  r.m_dScaleGenPlan = 300;
  r.m_dScaleCIP = 33;
  r.m_nPileTableCols = 12;
  r.m_bRotatePlan = 1;
  r.m_nRotateWall = -1;
  r.m_nRotateBase = 1;
  r.m_bOptionProfile = 1;
  r.m_bDrawKeyStand = 0;
  r.m_bGroutingHatch = 0;
  r.m_dScaleTogong = 75;
  r.m_bDrawByMember = 0;
  r.m_dwSteel = 0x5;
  r.m_nIndicatorRows = 11;
  r.m_nBujeRows = 12;
  r.m_nJewonRows = 13;
  r.m_nLengthRows = 14;
  r.m_bAddStrutBolt = 1;
  r.m_dBraceCutLength = 2500;
  // Add appends, so the record must come in with empty arrays; a second call would leave four
  // paths instead of two. The first path has Korean letters, which puts multi-byte text through
  // the stream.
  r.m_arrDxfPath.Add("C:\\도면\\a.dxf");
  r.m_arrDxfPath.Add("b.dxf");
  r.m_arrDxfPos.Add(CVector(1.5, 2.5, 0));
  // The second position has a z other than 0, so the round trip can tell whether the third
  // coordinate was carried.
  r.m_arrDxfPos.Add(CVector(-3, 4, 2));
  r.m_arrPlanLevel.Add(1.0);
  r.m_arrPlanLevel.Add(0.0);
}

TEST(OptionStream, GoldenBytesOfANewRootWithTwoRecords)
{
  CTinyProject project(2);
  CKsarOutDrawingOptionStd root;
  root.SetDataStd(&project.Root());
  const Bytes stored = Stored(root);
  // The bytes are compared as text lines of hex, and the result's message is passed on so that a
  // failure explains itself.
  const GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, "option-root.hex", HexLines(stored));
  EXPECT_TRUE(result.bMatches) << result.strMessage;
}

TEST(OptionStream, StoreLoadStoreGivesTheSameBytesAndValues)
{
  CTinyProject project(2);
  CKsarOutDrawingOptionStd root;
  root.SetDataStd(&project.Root());
  root.m_dwCommon = 0x4;
  root.m_nTypeEL = 2;
  root.m_nOutStd = 1;
  root.m_strXRefFile = "외부.dwg";
  root.m_strDrawNumPrefix = "KS-";
  root.m_arrZorazTag.Add("TITLE");
  root.m_arrZorazValue.Add("공사명");
  root.m_bDetailPerStructure = 0;
  root.m_bAddStrutBolt = 1;
  root.m_dwDetailTotal = 0x11;
  // Slot 15 is the last scale a version 0 root holds and slot 22 is the last of the seven added
  // after it, so both ends of the newer part are covered.
  root.m_dScaleTotal[15] = 60;
  root.m_dScaleTotal[22] = 70;
  // The record is dereferenced unchecked, which relies on the two-site project giving the root a
  // record at index 1.
  FillRecord(*root.GetDrawingOption(1));
  const Bytes first = Stored(root);

  CKsarOutDrawingOptionStd loaded;
  // The project has to be attached before the load, since the record is expected below to point at
  // the live site of this same project.
  loaded.SetDataStd(&project.Root());
  LoadInto(loaded, first);
  // Equal bytes alone would not reveal a field that both storing and loading skip, which is why
  // single values are checked as well.
  EXPECT_EQ(Stored(loaded), first);
  EXPECT_EQ(loaded.m_nTypeEL, 2);
  EXPECT_EQ(loaded.m_dScaleTotal[22], 70);
  EXPECT_EQ(loaded.m_arrZorazValue[0], "공사명");
  COutDrawingOptionData* pRecord = loaded.GetDrawingOption(1);
  ASSERT_NE(pRecord, nullptr);
  EXPECT_EQ(pRecord->m_pTempObj, project.Site(1));
  EXPECT_EQ(pRecord->m_nRotateWall, -1);
  EXPECT_EQ(pRecord->m_dBraceCutLength, 2500);
  EXPECT_EQ(pRecord->m_arrDxfPos[1]->z, 2);
  EXPECT_EQ(*pRecord->m_arrPlanLevel[1], 0.0);
}

// The frozen records hold FillRecord's values in the fields of their version, and the receiver
// holds other sentinels in the fields the older version lacks: those must survive the load.
TEST(OptionStream, OlderRecordVersionsLeaveTheFieldsTheyLackAlone)
{
  // Only m_dScaleConOrder is compared with this object. FillRecord does not set it, so the
  // expected value is the constructor's default.
  COutDrawingOptionData source;
  FillRecord(source);
  struct Case
  {
    const char* name;
    LONG version;
    // A field the version lacks keeps the receiver's default (0, 0, 1, 1 in this order), and a
    // field it has takes FillRecord's value (1, 1, 0, 0). Version 2 has rotation and profile only,
    // which gives 1, 1, 1, 1.
    LONG rotatePlan, optionProfile, keyStand, hatch; // expected after the load
    // One switch is enough for the four settings checked last, because they all entered the stream
    // together in version 5.
    bool settingsRead;                               // the version 5 settings
  };
  const Case cases[] = {
      {"version 0 keeps rotation, profile, key stand, hatch", 0, 0, 0, 1, 1, false},
      {"version 1 reads the rotation", 1, 1, 0, 1, 1, false},
      {"version 2 reads the profile switch only", 2, 1, 1, 1, 1, false},
      {"version 3 reads the key stand", 3, 1, 1, 0, 1, false},
      {"version 4 keeps every user setting of the receiver", 4, 1, 1, 0, 0, false},
      {"version 5 reads every user setting", 5, 1, 1, 0, 0, true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A new receiver for each case, so that values read from one version cannot pass for values
    // kept in the next.
    COutDrawingOptionData receiver;
    // These sentinels must differ from FillRecord's values, or a kept field would look the same as
    // a read one: 90 against 75, 0x2 against 0x5, 44 against 12, 1000 against 2500.
    receiver.m_dScaleTogong = 90;
    receiver.m_dwSteel = 0x2;
    receiver.m_nBujeRows = 44;
    receiver.m_dBraceCutLength = 1000;
    LoadInto(receiver, FrozenRecord(c.version));
    EXPECT_EQ(receiver.m_dwGeneral, 0x1234u);
    EXPECT_EQ(receiver.m_dScaleConOrder, source.m_dScaleConOrder);
    EXPECT_EQ(receiver.m_bRotatePlan, c.rotatePlan);
    EXPECT_EQ(receiver.m_bOptionProfile, c.optionProfile);
    EXPECT_EQ(receiver.m_bDrawKeyStand, c.keyStand);
    EXPECT_EQ(receiver.m_bGroutingHatch, c.hatch);
    EXPECT_EQ(receiver.m_dScaleTogong, c.settingsRead ? 75 : 90);
    EXPECT_EQ(receiver.m_dwSteel, c.settingsRead ? 0x5u : 0x2u);
    EXPECT_EQ(receiver.m_nBujeRows, c.settingsRead ? 12 : 44);
    EXPECT_EQ(receiver.m_dBraceCutLength, c.settingsRead ? 2500 : 1000);
  }
}

// The frozen root of version 0 holds the scales 10, 11, ... and notation 2 of its writer, and two
// records of version 4.
TEST(OptionStream, RootVersion0KeepsTheNotationAndTheLastSevenScales)
{
  CTinyProject project(2);
  CKsarOutDrawingOptionStd receiver;
  receiver.SetDataStd(&project.Root());
  // Differs from the writer's notation 2, so a load that took the stream's value would be noticed.
  receiver.m_nTypeEL = 1;
  // Slot 16 is the first scale that version 0 lacks. Had the writer's sequence gone on it would
  // hold 26, so 5 shows that it was left alone.
  receiver.m_dScaleTotal[16] = 5;
  receiver.m_nActivePage = 3;
  LoadInto(receiver, Frozen("option-root_v0.hex"));
  // The scales start at 10 in slot 0, so slot 15 holds 10 + 15 = 25, the last one read.
  EXPECT_EQ(receiver.m_dScaleTotal[15], 25);
  EXPECT_EQ(receiver.m_dScaleTotal[16], 5);
  EXPECT_EQ(receiver.m_nTypeEL, 1);
  EXPECT_EQ(receiver.m_nActivePage, 3);
  // The receiver was given no prefix, so this text can only have come from the stream.
  EXPECT_EQ(receiver.m_strDrawNumPrefix, "KS-");
  ASSERT_EQ(receiver.GetDrawingOptionSize(), 2);
  // 33 is FillRecord's value, which shows that the older records nested in the older root are read
  // too.
  EXPECT_EQ(receiver.GetDrawingOption(1)->m_dScaleCIP, 33);
}

// Every frozen version loads into a fresh object and stores again as the current golden.
TEST(OptionStream, FrozenVersionsStoreAsTheCurrentGoldens)
{
  // Loads into a fresh object, so the fields an old version lacks are stored with the
  // constructor's defaults. Changing such a default therefore changes the golden of each version
  // that lacks the field.
  const auto reloadRecord = [](const Bytes& bytes)
  {
    COutDrawingOptionData loaded;
    LoadInto(loaded, bytes);
    return Stored(loaded);
  };
  // Version 5 is included although it is the newest one these tests load, which ties its frozen
  // file to the current writer as well.
  for (int v = 0; v <= 5; ++v)
  {
    CString frozen, golden;
    frozen.Format("option-record_v%d.hex", v);
    golden.Format("option-record-from-v%d.hex", v);
    ExpectFrozenStoresAsGolden(frozen, golden, reloadRecord);
  }
  // The root needs a project with two sites because the frozen stream carries two records.
  ExpectFrozenStoresAsGolden("option-root_v0.hex", "option-root-from-v0.hex",
                             [](const Bytes& bytes)
                             {
                               CTinyProject project(2);
                               CKsarOutDrawingOptionStd loaded;
                               loaded.SetDataStd(&project.Root());
                               LoadInto(loaded, bytes);
                               return Stored(loaded);
                             });
}

TEST(OptionStream, ArraysResizeToTheStoredCountBothWays)
{
  auto withEntries = [](COutDrawingOptionData& r, int n)
  {
    // Emptied first, so that the record ends with exactly n entries whatever it held before.
    r.m_arrDxfPath.RemoveAll();
    r.m_arrDxfPos.RemoveAll();
    r.m_arrPlanLevel.RemoveAll();
    for (int i = 0; i < n; ++i)
    {
      CString path;
      path.Format("%d.dxf", i);
      r.m_arrDxfPath.Add(path);
      // Each entry is made from its index, so the last of n entries must read n - 1; that exposes
      // a wrong order or a stale tail.
      r.m_arrDxfPos.Add(CVector(i, i, i));
      r.m_arrPlanLevel.Add(i);
    }
  };
  // Three entries into five must drop the surplus, and five into three must grow the arrays.
  for (auto [from, to] : {std::pair{3, 5}, std::pair{5, 3}})
  {
    SCOPED_TRACE(testing::Message() << from << " entries read into " << to);
    COutDrawingOptionData source;
    withEntries(source, from);
    COutDrawingOptionData receiver;
    withEntries(receiver, to);
    LoadInto(receiver, Stored(source));
    // The sizes are asserted because the checks below index the last entry.
    ASSERT_EQ(receiver.m_arrDxfPath.GetSize(), from);
    ASSERT_EQ(receiver.m_arrDxfPos.GetSize(), from);
    ASSERT_EQ(receiver.m_arrPlanLevel.GetSize(), from);
    EXPECT_EQ(receiver.m_arrDxfPos[from - 1]->y, from - 1);
    EXPECT_EQ(*receiver.m_arrPlanLevel[from - 1], from - 1);
    EXPECT_EQ(Stored(receiver), Stored(source));
  }
}

// The damaged streams a project part can hold; each must throw and leave the root storing what it
// stored before.
TEST(OptionStream, DamagedStreamsAreRefusedAndChangeNothing)
{
  CTinyProject project(2);
  CKsarOutDrawingOptionStd source;
  source.SetDataStd(&project.Root());
  FillRecord(*source.GetDrawingOption(0));
  // One character makes the prefix take two bytes, its length and the letter, which is the (1 + 1)
  // in the offset sum below.
  source.m_strDrawNumPrefix = "P";
  const Bytes good = Stored(source);

  // Offsets: root version, the three texts, two words, two empty string arrays.
  const std::size_t borderBytes = 1 + static_cast<std::size_t>(source.m_strZorazFile.GetLength());
  // With a border name of L characters the count lies at 20 + L and the first record at 24 + L.
  // The sum takes one length byte per text, so it holds for short names only.
  const std::size_t countAt = 4 + borderBytes + 1 + (1 + 1) + 4 + 4 + 2 + 2;
  const std::size_t recordAt = countAt + 4;
  // Guards the arithmetic above. If the layout moves, the test stops here instead of patching
  // unrelated bytes and testing something else.
  ASSERT_EQ(Bytes(good.begin() + countAt, good.begin() + recordAt), Int32Bytes(2));
  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  // Each case breaks one thing in the otherwise good stream. The first version past the known ones
  // is 2 for the root and 6 for a record, and a count of 3 asks for a record that the two stored
  // ones do not supply.
  const Case cases[] = {
      {"empty file", {}},
      {"newer root version", WithVersion(good, 0, 2)},
      {"negative root version", WithVersion(good, 0, -1)},
      {"newer record version", WithVersion(good, recordAt, 6)},
      {"negative record count", WithVersion(good, countAt, -1)},
      {"record count beyond the end", WithVersion(good, countAt, 3)},
      {"record count above ten thousand", WithVersion(good, countAt, 10001)},
  };
  CKsarOutDrawingOptionStd target;
  target.SetDataStd(&project.Root());
  // Makes the target differ from the source, as does its missing prefix, so a load that gets
  // partway before throwing changes the stored bytes.
  target.m_nTypeEL = 1;
  const Bytes before = Stored(target);
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EXPECT_THROW(LoadInto(target, c.bytes), CArchiveException);
    // The same target serves all cases, so it is compared after each one to tie a change to the
    // stream that caused it.
    EXPECT_EQ(Stored(target), before);
  }
  // The table damages values at chosen places; here the values are right and the stream ends too
  // early.
  ExpectTruncationsRejectedInto(target, good, TruncationCuts::Every);
}

TEST(OptionStream, TextBytesThatAreNotCp949SurviveTheRoundTrip)
{
  CTinyProject project(1);
  CKsarOutDrawingOptionStd source;
  source.SetDataStd(&project.Root());
  Bytes bytes = Stored(source);
  // The prefix text (empty) becomes the single byte 0xFF, which is not a CP949 character.
  const std::size_t prefixAt = 4 + 1 + static_cast<std::size_t>(source.m_strZorazFile.GetLength()) + 1;
  ASSERT_EQ(bytes[prefixAt], 0);
  bytes[prefixAt] = 1;
  // The length byte was raised to 1 first, and the new byte goes directly behind it, so the rest
  // of the stream moves by one and stays readable.
  bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(prefixAt) + 1, 0xFF);
  CKsarOutDrawingOptionStd loaded;
  loaded.SetDataStd(&project.Root());
  LoadInto(loaded, bytes);
  // Compared as bytes, because a conversion to another character set and back could replace 0xFF
  // without any error.
  EXPECT_EQ(Stored(loaded), bytes);
}

} // namespace
