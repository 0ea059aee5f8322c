// The take-off's part of the project file: its exact bytes, the round trip, the version-0 to
// version-2 files, the marker of a project saved without the take-off, and damaged parts that leave
// the root as it was.
#include "Root/KsarOutBMStd.h"

#include "ArchiveBytes.h"
#include "GoldenExpect.h"
#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace
{

Bytes CStringBytes(const std::string& utf8AsciiOnly)
{
  Bytes out = MakeBytes({static_cast<int>(utf8AsciiOnly.size())});
  return Concat(out, TextBytes(utf8AsciiOnly));
}

void Fill(CKsarOutBMStd& root)
{
  root.m_nArrCalcBM.RemoveAll();
  root.m_nArrCalcBM.Add(1);
  root.m_nArrCalcBM.Add(0);
  root.m_dCasingAddWeatheredRock = 250.0;
  root.m_strRakerFormwork = "form";
  root.m_nSitesPerSumTable = 3;
  root.m_nArrCalcGeoBM.RemoveAll();
  root.m_nArrCalcGeoBM.Add(1);
}

// The bytes of Fill as version 1 wrote them (no user quantities).
Bytes ExpectedVersion1()
{
  Bytes b = Int32Bytes(1);
  b = Concat(b, Int32Bytes(2));
  b = Concat(b, Int32Bytes(1));
  b = Concat(b, Int32Bytes(0));
  b = Concat(b, DoubleBytes(250.0));
  b = Concat(b, CStringBytes("form"));
  b = Concat(b, Int32Bytes(3));
  b = Concat(b, Int32Bytes(1));
  b = Concat(b, Int32Bytes(1));
  return b;
}

// Version 2: the version word, the fields of version 1, no site with user quantities.
Bytes ExpectedVersion2()
{
  Bytes b = ExpectedVersion1();
  b.erase(b.begin(), b.begin() + 4);
  return Concat(Concat(Int32Bytes(2), b), Int32Bytes(0));
}

// Version 3: the fields of version 2, then the all-sites flag.
Bytes Expected(int nAllCalc = 1)
{
  Bytes b = ExpectedVersion2();
  b.erase(b.begin(), b.begin() + 4);
  return Concat(Concat(Int32Bytes(3), b), Int32Bytes(nAllCalc));
}

TEST(BMRootStream, GoldenBytesAndRoundTrip)
{
  CKsarOutBMStd root;
  Fill(root);
  const Bytes stored = Stored(root);
  EXPECT_EQ(stored, Expected());

  CKsarOutBMStd loaded;
  loaded.m_bAllCalc = 0;
  LoadInto(loaded, stored);
  EXPECT_EQ(Stored(loaded), stored);
  EXPECT_EQ(loaded.m_strRakerFormwork, "form");
  EXPECT_EQ(loaded.m_dCasingAddWeatheredRock, 250.0);
  EXPECT_EQ(loaded.CheckCalcBM(1), 0);
  EXPECT_EQ(loaded.CheckCalcGeoBM(0), 1);
  EXPECT_EQ(loaded.m_bAllCalc, 1);
}

// "선택 가시설 출력" with its flags: the choice comes back with the project; parts written before the
// flag was stored load as "모든 가시설 출력", as those versions always did.
TEST(BMRootStream, TheAllSitesChoiceIsStored)
{
  CKsarOutBMStd root;
  Fill(root);
  root.m_bAllCalc = 0;
  const Bytes stored = Stored(root);
  EXPECT_EQ(stored, Expected(0));
  CKsarOutBMStd loaded;
  LoadInto(loaded, stored);
  EXPECT_EQ(loaded.m_bAllCalc, 0);

  for (const Bytes& older : {ExpectedVersion1(), ExpectedVersion2()})
  {
    CKsarOutBMStd target;
    target.m_bAllCalc = 0;
    LoadInto(target, older);
    EXPECT_EQ(target.m_bAllCalc, 1);
  }
}

TEST(BMRootStream, NewRootStoresItsDefaults)
{
  CKsarOutBMStd root;
  Bytes b = Int32Bytes(3);
  b = Concat(b, Int32Bytes(0));
  b = Concat(b, DoubleBytes(0.0));
  // "합판6회" in CP949: 7 bytes.
  b = Concat(b, MakeBytes({7, 0xC7, 0xD5, 0xC6, 0xC7, 0x36, 0xC8, 0xB8}));
  b = Concat(b, Int32Bytes(0));
  b = Concat(b, Int32Bytes(0));
  b = Concat(b, Int32Bytes(0));
  b = Concat(b, Int32Bytes(1));
  EXPECT_EQ(Stored(root), b);
  // The formwork text survives a reload in any case.
  CKsarOutBMStd loaded;
  loaded.m_strRakerFormwork = "x";
  LoadInto(loaded, Stored(root));
  EXPECT_EQ(loaded.m_strRakerFormwork, "합판6회");
}

TEST(BMRootStream, VersionZeroLeavesTheGeometryFlags)
{
  Bytes v0 = Int32Bytes(0);
  v0 = Concat(v0, Int32Bytes(1));
  v0 = Concat(v0, Int32Bytes(0));
  v0 = Concat(v0, DoubleBytes(1.5));
  v0 = Concat(v0, CStringBytes("old"));
  v0 = Concat(v0, Int32Bytes(2));
  CKsarOutBMStd root;
  root.m_nArrCalcGeoBM.Add(1);
  root.m_nArrCalcGeoBM.Add(0);
  LoadInto(root, v0);
  EXPECT_EQ(root.m_nArrCalcGeoBM.GetSize(), 2);
  EXPECT_EQ(root.CheckCalcGeoBM(0), 1);
  EXPECT_EQ(root.CheckCalcGeoBM(1), 0);
  EXPECT_EQ(root.CheckCalcBM(0), 0);
  EXPECT_EQ(root.m_strRakerFormwork, "old");
  EXPECT_EQ(root.m_nSitesPerSumTable, 2);
}

TEST(BMRootStream, VersionOneReadsWithoutUserQuantities)
{
  CKsarOutBMStd root;
  root.GetUserBM(0);
  LoadInto(root, ExpectedVersion1());
  EXPECT_EQ(root.m_strRakerFormwork, "form");
  EXPECT_EQ(root.CheckCalcGeoBM(0), 1);
  EXPECT_EQ(root.FindUserBM(0), nullptr);
  EXPECT_TRUE(root.m_arrUserBM.empty());
  // Stored again it is the current form of the same values.
  EXPECT_EQ(Stored(root), Expected());
}

TEST(BMRootStream, ProjectSavedWithoutTheTakeOffKeepsTheInitialState)
{
  CKsarOutBMStd root;
  const Bytes before = Stored(root);
  LoadInto(root, Int32Bytes(-1));
  EXPECT_EQ(Stored(root), before);
}

TEST(BMRootStream, DamagedPartsAreRefusedAndChangeNothing)
{
  struct Case
  {
    const char* name;
    Bytes bytes;
  };
  Bytes negative = Concat(Int32Bytes(1), Int32Bytes(-3));
  Bytes beyond = Concat(Int32Bytes(1), Int32Bytes(1000));
  Bytes badGeo = ExpectedVersion2();
  badGeo.resize(badGeo.size() - 12);
  badGeo = Concat(badGeo, Int32Bytes(-1));
  Bytes badUserCount = ExpectedVersion2();
  badUserCount.resize(badUserCount.size() - 4);
  Bytes badGroup = Concat(badUserCount, Int32Bytes(1));
  badUserCount = Concat(badUserCount, Int32Bytes(-1));
  // One site, its version 0, one user record of work group 24 (there are 24, from 0), then room
  // for the record.
  badGroup = Concat(badGroup, Int32Bytes(0));
  badGroup = Concat(badGroup, Int32Bytes(1));
  badGroup = Concat(badGroup, Int32Bytes(24));
  badGroup = Concat(badGroup, Bytes(16, 0));
  const Case cases[] = {
      {"empty", Bytes()},
      {"newer version", Concat(Int32Bytes(4), Expected())},
      {"negative version other than the marker", Int32Bytes(-2)},
      {"negative count", negative},
      {"count beyond the end", beyond},
      {"negative geometry count", badGeo},
      {"negative count of sites with user quantities", badUserCount},
      {"user record of a work group that does not exist", badGroup},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarOutBMStd root;
    Fill(root);
    const Bytes before = Stored(root);
    EXPECT_THROW(LoadInto(root, c.bytes), CArchiveException);
    EXPECT_EQ(Stored(root), before);
  }
  CKsarOutBMStd root;
  Fill(root);
  ExpectTruncationsRejectedInto(root, Expected(), TruncationCuts::Every);
}

// Frozen parts of the earlier writers (data/migration) load into a fresh root and store again as
// the current form.
TEST(BMRootStream, FrozenVersionsStoreAsTheCurrentGoldens)
{
  for (int v = 0; v <= 2; ++v)
  {
    CString frozen, golden;
    frozen.Format("bm-root_v%d.hex", v);
    golden.Format("bm-root-from-v%d.hex", v);
    ExpectFrozenStoresAsGolden(frozen, golden,
                               [](const Bytes& bytes)
                               {
                                 CKsarOutBMStd loaded;
                                 LoadInto(loaded, bytes);
                                 return Stored(loaded);
                               });
  }
}

TEST(BMRootStream, NewerVersionMessageNamesTheClass)
{
  CKsarOutBMStd root;
  try
  {
    LoadInto(root, Concat(Int32Bytes(4), Expected()));
    FAIL() << "no exception";
  }
  catch (const CArchiveException& e)
  {
    EXPECT_NE(std::string(e.what()).find("CKsarOutBMStd"), std::string::npos) << e.what();
  }
}

} // namespace
