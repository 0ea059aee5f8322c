// The option table and its walks: every option reaches its root member and back and survives the
// project file; the registry defaults in key order, with absent and unreadable keys; the ".ksa"
// stream round trip and its damaged files.
#include "AnalysisOptions/AnalysisOptionFile.h"
#include "AnalysisOptions/AnalysisOptionTable.h"

#include "Root/KsarDataStd.h"

#include "Archive.h"
#include "Exceptions.h"
#include "File.h"
#include "Profile.h"

#include "ArchiveBytes.h"
#include "GoldenExpect.h"
#include "TempDir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

using namespace ksar::test;

namespace
{
// Every value of the copy set off its default: integers 1 + table index (or 0 for the solver's 1),
// doubles 0.25 + index, texts "folder <index>".
CAnalysisOptionValues Distinct()
{
  // Distinct values make a mixed-up pair of options show, since two options of one kind never
  // share a value. The quarters are exact in binary and short enough for %g (38.25 at most with 39
  // rows), so they can be compared for equality even after a trip through text.
  CAnalysisOptionValues values;
  int i = 0;
  for (const CAnalysisOptionField& field : AnalysisOptionFields())
  {
    // The variant holds a pointer into values, so writing through it changes the copy that is
    // returned.
    const COptionRef ref = field.working(values);
    if (int* const* p = std::get_if<int*>(&ref))
      **p = 1 + i;
    else if (double* const* p = std::get_if<double*>(&ref))
      **p = 0.25 + i;
    else
      std::get<CString*>(ref)->Format("folder %d", i);
    ++i;
  }
  return values;
}

std::string ReadText(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AnalysisOptionTable, EachOptionHasOneRootMemberOfItsKindAndTheProjectFileKeepsIt)
{
  std::set<std::string> names;
  std::set<std::string> rootNames;
  CAnalysisOptionValues values;
  CKsarDataStd root;
  for (const CAnalysisOptionField& field : AnalysisOptionFields())
  {
    SCOPED_TRACE(field.pszName);
    // insert reports false for a name that is already there, which is how a doubled row is found.
    EXPECT_TRUE(names.insert(field.pszName).second);
    EXPECT_TRUE(rootNames.insert(field.pszRootName).second);
    // index() tells which pointer type the variant holds, so an integer option paired with a
    // double in the root fails here.
    EXPECT_EQ(field.working(values).index(), field.root(root).index()) << "same kind on both sides";
    EXPECT_TRUE(field.bInProject);
  }
  EXPECT_EQ(names.size(), 39u);

  const CAnalysisOptionValues defaults;
  SetOptionsFromRoot(values, root);
  EXPECT_EQ(values, defaults) << "a new project's root holds the defaults of the copy";

  CAnalysisOptionValues edited = Distinct();
  SetOptionsToRoot(edited, root);
  // These pairs are checked by name because a round trip alone cannot see two rows with swapped
  // root members: the swap on the way out would be undone on the way back.
  EXPECT_EQ(root.m_dSafetyFactor[3], edited.m_dSoilWallDepthSF);
  EXPECT_EQ(root.m_dAllowCoef[1], edited.m_dFckShear);
  EXPECT_EQ(root.m_dUserStressDecrease, edited.m_dCoffDecrease);
  CKsarDataStd reloaded;
  // Loaded into a second root, so a value that the file lacks shows as that root's default and not
  // as a leftover.
  LoadBytes(StoreBytes([&](CArchive& ar) { root.Serialize(ar); }),
            [&](CArchive& ar) { reloaded.Serialize(ar); });
  CAnalysisOptionValues back;
  SetOptionsFromRoot(back, reloaded);
  EXPECT_EQ(back, edited) << "every option, the stress increase and decrease included, survives the file";
}

// A value of the working copy that no table row reaches would be neither stored with the project
// nor copied to the root: every member must be the working value of one row.
TEST(AnalysisOptionTable, EveryMemberOfTheCopyIsARowOfTheTable)
{
  CAnalysisOptionValues values;
  // The binding names every member: a member added to the copy stops this from compiling until it
  // is added here (and to the table).
  auto& [v0, v1, v2, v3, v4, v5, v6, v7, v8, v9, v10, v11, v12, v13, v14, v15, v16, v17, v18, v19, v20, v21,
         v22, v23, v24, v25, v26, v27, v28, v29, v30, v31, v32, v33, v34, v35, v36, v37, v38] = values;
  // The binding is by reference, so these are addresses inside values itself and can be matched
  // with the pointers that the table returns for the same object.
  const void* const members[] = {&v0,  &v1,  &v2,  &v3,  &v4,  &v5,  &v6,  &v7,  &v8,  &v9,
                                 &v10, &v11, &v12, &v13, &v14, &v15, &v16, &v17, &v18, &v19,
                                 &v20, &v21, &v22, &v23, &v24, &v25, &v26, &v27, &v28, &v29,
                                 &v30, &v31, &v32, &v33, &v34, &v35, &v36, &v37, &v38};
  std::set<const void*> reached;
  for (const CAnalysisOptionField& field : AnalysisOptionFields())
    std::visit([&](auto* p) { EXPECT_TRUE(reached.insert(p).second) << field.pszName << " twice"; },
               field.working(values));
  for (std::size_t i = 0; i < std::size(members); ++i)
    EXPECT_EQ(reached.count(members[i]), 1u) << "member " << i << " of the copy has no row";
  // Together with the loop above, the equal size shows that no row points outside the listed
  // members.
  EXPECT_EQ(reached.size(), std::size(members));
}

TEST(AnalysisOptionTable, RegistryDefaultsAreWrittenInKeyOrderAndReadBackWithMissingKeysKept)
{
  TempDir dir;
  const std::string ini = dir.File("ksar.ini");
  CAnalysisOptionValues saved = Distinct();
  // A value with a known short text, for the check of the %g form below.
  saved.m_dAllowAngle = 0.004;
  {
    // The inner block ends the life of this profile object before the file is read back as plain
    // text.
    CProfileStore profile(ini.c_str());
    ASSERT_TRUE(SaveOptionRegistry(saved, 1, profile));
  }
  const std::string text = ReadText(ini);
  std::size_t at = text.find("IS_SAVE=1");
  ASSERT_NE(at, std::string::npos);
  for (const CAnalysisOptionField& field : AnalysisOptionFields())
  {
    if (!field.pszKey)
      continue;
    // Each search starts at the previous key, so a key that stands earlier in the file is not
    // found. The line break before and the "=" after it keep a key from matching as part of a
    // longer one.
    const std::size_t next = text.find(std::string("\n") + field.pszKey + "=", at);
    EXPECT_NE(next, std::string::npos) << field.pszKey << " after the previous key";
    at = next;
  }
  EXPECT_NE(text.find("\nIS_CHECK=1", at), std::string::npos) << "IS_CHECK last";
  EXPECT_NE(text.find("\nALLOW_ANGLE=0.004\n"), std::string::npos) << "doubles as %g";
  EXPECT_EQ(text.find("m_nStrutPlaneAngle"), std::string::npos);

  CProfileStore profile(ini.c_str());
  CAnalysisOptionValues loaded;
  int nIsCheck = 0;
  ASSERT_TRUE(LoadOptionRegistry(loaded, nIsCheck, profile));
  EXPECT_EQ(nIsCheck, 1);
  // Options without a key are not written, so after loading they hold the defaults of the fresh
  // copy, while all others hold the saved values.
  CAnalysisOptionValues expected = saved;
  // The keyless values are not defaults of the registry.
  const CAnalysisOptionValues fresh;
  expected.m_nStrutPlaneAngle = fresh.m_nStrutPlaneAngle;
  expected.m_dWallEarthPressureFactor = fresh.m_dWallEarthPressureFactor;
  expected.m_nBackAnalysis = fresh.m_nBackAnalysis;
  EXPECT_EQ(loaded, expected);

  struct Case
  {
    const char* name;
    const char* pszKey;
    const char* pszText; // nullptr deletes the key
  };
  const Case cases[] = {
      {"absent double", "PILE_SF", nullptr},    {"double that is no number", "PILE_SF", "2.0x"},
      {"absent integer", "ANCHOR_SF", nullptr}, {"integer with a fraction", "ANCHOR_SF", "1.5"},
      {"absent text", "DAVOR_DIR", nullptr},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CProfileStore damaged(ini.c_str());
    damaged.WriteString(kOptionSection, c.pszKey, c.pszText);
    CAnalysisOptionValues kept;
    int nCheck = 0;
    ASSERT_TRUE(LoadOptionRegistry(kept, nCheck, damaged));
    const CAnalysisOptionValues initial;
    // Just the option whose key is absent or unreadable keeps its default; the others still load.
    // "1.5" for the integer ANCHOR_SF counts as unreadable and is not cut to 1.
    EXPECT_EQ(kept.m_dPileSF, std::string(c.pszKey) == "PILE_SF" ? initial.m_dPileSF : saved.m_dPileSF);
    EXPECT_EQ(kept.m_nAnchorSF,
              std::string(c.pszKey) == "ANCHOR_SF" ? initial.m_nAnchorSF : saved.m_nAnchorSF);
    EXPECT_EQ(kept.m_strDavorDir,
              std::string(c.pszKey) == "DAVOR_DIR" ? initial.m_strDavorDir : saved.m_strDavorDir);
    // Puts the full set back, so that each case starts with one damaged key and not with those of
    // earlier cases as well.
    damaged.WriteString(kOptionSection, c.pszKey, nullptr);
    SaveOptionRegistry(saved, 1, damaged);
  }

  CProfileStore empty;
  CAnalysisOptionValues untouched;
  // 5 is a marker: it has to survive, since a refused load may not touch the check flag either.
  int nCheck = 5;
  EXPECT_FALSE(LoadOptionRegistry(untouched, nCheck, empty)) << "no IS_SAVE: nothing read";
  EXPECT_EQ(nCheck, 5);
}

// The frozen stream of the first writer (data/migration) loads and stores again as the current form.
TEST(AnalysisOptionFile, TheFrozenVersionStoresAsTheCurrentGolden)
{
  ExpectFrozenStoresAsGolden("analysis-options_v1.hex", "analysis-options.hex",
                             [](const Bytes& bytes)
                             {
                               // The old bytes are read and written by the same SerializeOptions,
                               // so reading has to accept the old form while writing gives the
                               // current one.
                               CAnalysisOptionValues loaded;
                               LoadBytes(bytes, [&](CArchive& ar) { SerializeOptions(ar, loaded); });
                               return StoreBytes([&](CArchive& ar) { SerializeOptions(ar, loaded); });
                             });
}

TEST(AnalysisOptionFile, RoundTripAndDamagedFilesLeaveTheValues)
{
  TempDir dir;
  const CString path = dir.File("options.ksa").c_str();
  CAnalysisOptionValues saved = Distinct();
  WriteAnalysisOptionFile(path, saved);
  CAnalysisOptionValues loaded;
  ReadAnalysisOptionFile(path, loaded);
  EXPECT_EQ(loaded, saved);

  const std::string bytes = ReadText(path.str());
  // Makes sure that the cut of three bytes below still leaves the whole version word and part of
  // the values.
  ASSERT_GT(bytes.size(), 8u);
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x01\0\0\0", 4)) << "leading version word";
  struct Case
  {
    const char* name;
    std::string bytes;
  };
  std::string newer = bytes;
  // The version word is stored with its low byte first, so this turns version 1 into 2.
  newer[0] = 2;
  const Case cases[] = {
      {"empty file", ""},
      {"newer version", newer},
      {"truncated in the values", bytes.substr(0, bytes.size() - 3)},
      {"version word only", bytes.substr(0, 4)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const std::string damaged = dir.File("damaged.ksa");
    std::ofstream(damaged, std::ios::binary) << c.bytes;
    CAnalysisOptionValues kept;
    EXPECT_THROW(ReadAnalysisOptionFile(damaged.c_str(), kept), CException);
    // In the truncated file nearly all values can be read before the end is met, yet none may
    // arrive in the caller's copy: a failed read leaves it as it was.
    EXPECT_EQ(kept, CAnalysisOptionValues());
  }
  CAnalysisOptionValues kept;
  // A missing file is reported by the same exception type as a damaged one, so one handler can
  // cover both.
  EXPECT_THROW(ReadAnalysisOptionFile(dir.File("missing.ksa").c_str(), kept), CException);
}

} // namespace
