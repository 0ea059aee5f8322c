// Older stored versions of the support members and levels: the fields a version lacks keep their
// defaults, retired records are read and dropped, and newer versions are rejected.
#include "Support/KsarSppStep.h"

#include "Fixture/TinyProject.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarInstrumentation.h"
#include "Support/KsarPeaceBracketTMidPile.h"
#include "Support/KsarPileBracing.h"
#include "Support/KsarRaker.h"
#include "Support/KsarRakerPile.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"

#include "StreamBytes.h"
#include "GeometryExpect.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace ksar::test;

namespace
{

// The qualified call bypasses virtual dispatch, so only the base part is written. Its size is the
// offset of the derived class's own version word, which directly follows the base part.
std::size_t BaseSize(CKsarSmartData& m)
{
  return StoreBytes([&](CArchive& ar) { m.CKsarSmartData::Serialize(ar); }).size();
}

// The record with its own version word replaced and the last nCut bytes dropped.
Bytes AsVersion(CKsarSmartData& m, int nVersion, std::size_t nCut)
{
  // Cutting from the end imitates an older record only where the later fields were appended; a
  // field that came into the middle needs Erase as well. The version word is overwritten in place,
  // so no offsets move. nCut must not exceed the record size.
  Bytes b = Stored(m);
  const Bytes v = Int32Bytes(nVersion);
  std::copy(v.begin(), v.end(), b.begin() + static_cast<std::ptrdiff_t>(BaseSize(m)));
  b.resize(b.size() - nCut);
  return b;
}

// The bytes are taken by value, so the caller's record stays whole. The range from nPos to nPos +
// n must lie inside it.
Bytes Erase(Bytes b, std::size_t nPos, std::size_t n)
{
  b.erase(b.begin() + static_cast<std::ptrdiff_t>(nPos), b.begin() + static_cast<std::ptrdiff_t>(nPos + n));
  return b;
}

// Loads the bytes followed by a sentinel int into target; the sentinel must come next.
template <class T> void LoadExactly(const Bytes& b, T& target)
{
  // A loader that stops too early would read leftover record bytes as the sentinel, and one that
  // reads too far would consume it. Either way the following member of a real archive would be
  // misread.
  LoadBytes(Concat(b, Int32Bytes(0x5A5A)),
            [&](CArchive& ar)
            {
              target.Serialize(ar);
              int n = 0;
              ar >> n;
              EXPECT_EQ(n, 0x5A5A);
            });
}

TEST(SupportVersions, StrutVersion0HasNoKneeBracePoints)
{
  CTinyProject project(1);
  CKsarStrut strut;
  strut.SetPositionSttBracketSttL(CVector(1, 1, 1));
  strut.SetLength(4.0);
  CKsarStrut loaded;
  loaded.SetTempObj(project.Site(0)); // the default catalogue's strut type has its knee brace off
  // Eight points of three doubles, 192 bytes, are missing at the end of a version 0 record.
  LoadExactly(AsVersion(strut, 0, 8 * 24), loaded);
  EXPECT_EQ(loaded.GetLength(), 4.0);
  CKsarStrut full;
  // The uncut record must also be consumed exactly, so the points are really read when the version
  // says they are there.
  LoadExactly(Stored(strut), full);
  ExpectSame(loaded.GetPositionSttBracketSttL(), CVector());
}

TEST(SupportVersions, WaleVersion0DerivesItsEndOffsetAndIsInUse)
{
  CTinyProject project(1);
  CKsarWale wale;
  wale.SetDistStt(CVector(2, 0, 0));
  wale.SetDistEnd(CVector(99, 99, 99));
  wale.SetLength(5.0);
  wale.SetbUse(FALSE);
  // The sum steps over the base part, the version word, another four bytes, four doubles, the
  // start offset of 24 bytes and one more byte. It ends where the end offset begins, and must be
  // adapted if the wale's layout changes ahead of that field.
  const std::size_t nEnd = BaseSize(wale) + 4 + 4 + 4 * 8 + 24 + 1;
  // Version 0 lacks two things: the in-use flag, cut as the last 4 bytes, and the end offset,
  // taken out of the middle. Cutting the tail does not shift nEnd.
  Bytes v0 = Erase(AsVersion(wale, 0, 4), nEnd, 24);
  CKsarWale loaded;
  LoadExactly(v0, loaded);
  // The start offset (2, 0, 0) plus the length 5 along x gives 7. The stored (99, 99, 99) must not
  // appear, since those bytes were erased.
  ExpectSame(loaded.GetDistEnd(), CVector(7, 0, 0));
  EXPECT_TRUE(loaded.IsbUse());
  CKsarWale v1;
  LoadExactly(AsVersion(wale, 1, 4), v1);
  ExpectSame(v1.GetDistEnd(), CVector(99, 99, 99));
  // Version 1 has the end offset but no flag, so the wale counts as in use although the source was
  // set to FALSE.
  EXPECT_TRUE(v1.IsbUse());
  EXPECT_EQ(CKsarWale().GetStrWaleType(), "H-300x300x10x15");
}

TEST(SupportVersions, EarthAnchorVersionsAddDistancesModeAndColumnKey)
{
  CTinyProject project(1);
  CKsarEarthAnchor anchor;
  anchor.SetDistFailure(2.0);
  anchor.SetDistSafe(3.0);
  anchor.SetCalcTypePhi(1);
  anchor.SetGroundTopEL(4.0); // entity key stays empty: one byte
  struct Case
  {
    const char* name;
    int nVersion;
    std::size_t nCut;
    double dFailure;
    LONG nMode;
    double dTop;
  };
  // The tail is built up in steps: 16 bytes for the two distances, 4 for the mode, and 9 for the
  // column entity key and top level. Version 0 therefore loses 29 bytes, version 1 loses 13 and
  // version 2 loses 9.
  const Case cases[] = {{"version 0: no distances, mode 0", 0, 9 + 4 + 16, 0.0, 0, 0.0},
                        {"version 1: distances only", 1, 9 + 4, 2.0, 0, 0.0},
                        {"version 2: the mode but no column entity", 2, 9, 2.0, 1, 0.0},
                        {"version 3: everything", 3, 0, 2.0, 1, 4.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarEarthAnchor loaded;
    LoadExactly(AsVersion(anchor, c.nVersion, c.nCut), loaded);
    EXPECT_EQ(loaded.GetDistFailure(), c.dFailure);
    EXPECT_EQ(loaded.GetCalcTypePhi(), c.nMode);
    EXPECT_EQ(loaded.GetGroundTopEL(), c.dTop);
  }
}

TEST(SupportVersions, OlderSmallMembersKeepTheirDefaults)
{
  CTinyProject project(1);
  CKsarRockBolt bolt;
  bolt.SetInstallAngle(12.0);
  CKsarRockBolt boltLoaded;
  // The cut takes the empty column key, one byte, and one double. The install angle lies before
  // them and must survive.
  LoadExactly(AsVersion(bolt, 0, 1 + 8), boltLoaded);
  EXPECT_TRUE(boltLoaded.GetKeyGeoColEtt().IsEmpty());
  EXPECT_EQ(boltLoaded.GetInstallAngle(), 12.0);

  CKsarHStiffner stiff;
  // Set against the default of TRUE, so the check after loading can tell a kept default from a
  // stored value.
  stiff.SetBottomAtStrut(FALSE);
  CKsarHStiffner stiffLoaded;
  LoadExactly(AsVersion(stiff, 0, 4), stiffLoaded);
  EXPECT_TRUE(stiffLoaded.IsBottomAtStrut());

  CKsarStrutBracing bracing;
  bracing.SetBottomAtStrut(FALSE);
  bracing.SetName("own name");
  CKsarStrutBracing bracingLoaded;
  LoadExactly(AsVersion(bracing, 0, 4), bracingLoaded);
  EXPECT_TRUE(bracingLoaded.IsBottomAtStrut());
  EXPECT_TRUE(bracingLoaded.GetName().IsEmpty()); // not stored

  CKsarRakerBase base;
  base.SetPositionStt(CVector(1, 2, 3));
  CKsarRakerBase baseLoaded;
  // 48 bytes are two points of three doubles; without them the start position stays at zero.
  LoadExactly(AsVersion(base, 0, 48), baseLoaded);
  ExpectSame(baseLoaded.GetPositionStt(), CVector());

  CKsarRaker raker;
  raker.SetVRef(CVector(0, 1, 0));
  CKsarRaker rakerLoaded;
  LoadExactly(AsVersion(raker, 0, 48), rakerLoaded);
  ExpectSame(rakerLoaded.GetVRef(), CVector());

  CKsarPeaceBracket_TMidPile bracket;
  bracket.SetIdxDB(2);
  CKsarPeaceBracket_TMidPile bracketLoaded;
  // The last four bytes hold the catalogue index, so the loaded bracket stays at its default 0
  // instead of 2.
  LoadExactly(AsVersion(bracket, 0, 4), bracketLoaded);
  EXPECT_EQ(bracketLoaded.GetIdxDB(), 0);
}

TEST(SupportVersions, MiddlePileVersionsAndItsRetiredBracketRecords)
{
  CTinyProject project(1);
  CKsarTMidPile pile;
  pile.SetGroundTopEL(3.0);
  pile.SetUnderDepth(1800.0);
  // The two bracket records as an older writer might have left them: with data in them.
  CKsarPeaceBracket_TMidPile filled;
  filled.SetIdxDB(5);
  filled.SetPositionStt(CVector(9, 9, 9));
  const Bytes bracketFilled = Stored(filled);
  CKsarPeaceBracket_TMidPile written; // as the pile writes them: a new bracket without key
  // The key is emptied because it is part of the record's length. Only then does bracketNew have
  // the size of the two records inside the stored pile, which is needed to find the tail.
  written.SetKey(CString());
  const Bytes bracketNew = Stored(written);
  // The fixed fields after the base part come to 135 bytes. They are summed by hand, so a change
  // to the pile's layout before the brackets must be repeated here.
  const std::size_t nHead = BaseSize(pile) + 4 + 4 + 3 + 48 + 48 + 4 + 24;
  const Bytes stored = Stored(pile);
  const Bytes head(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(nHead));
  const Bytes tail(stored.begin() + static_cast<std::ptrdiff_t>(nHead + 2 * bracketNew.size()), stored.end());
  struct Case
  {
    const char* name;
    int nVersion;
    std::size_t nTail; // bytes of the tail a version keeps: empty key 1, two doubles, an int
    double dTop;
  };
  // The tail grows with the version: 1 + 8 = 9 bytes for key and top level, 8 more make 17, and
  // the int makes 21.
  const Case cases[] = {{"version 0: no geology", 0, 0, 0.0},
                        {"version 1: geology key and top", 1, 9, 3.0},
                        {"version 2: the further double, no int", 2, 17, 3.0},
                        {"version 3", 3, 21, 3.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The pile's own empty brackets are replaced by filled ones of a different content, so the
    // reader has to go through them by their structure and not by a fixed size.
    Bytes b = Concat(Concat(Concat(head, bracketFilled), bracketFilled),
                     Bytes(tail.begin(), tail.begin() + static_cast<std::ptrdiff_t>(c.nTail)));
    const Bytes v = Int32Bytes(c.nVersion);
    std::copy(v.begin(), v.end(), b.begin() + static_cast<std::ptrdiff_t>(BaseSize(pile)));
    CKsarTMidPile loaded;
    LoadExactly(b, loaded);
    EXPECT_EQ(loaded.GetGroundTopEL(), c.dTop);
    // The depth lies in the head, before the brackets, so it is present in each version.
    EXPECT_EQ(loaded.GetUnderDepth(), 1800.0);
    // The dropped brackets carried index 5. The pile must keep its own 0, which shows that nothing
    // from them leaks into it.
    EXPECT_EQ(loaded.GetIdxDB(), 0);
  }
  EXPECT_EQ(CKsarTMidPile().GetProtrusionHeight(), 500.0);
}

TEST(SupportVersions, LevelVersion0HasElevenMapsAndVersion2NoSidePileBracing)
{
  CTinyProject project(1);
  CKsarSppStep step;
  // The strut and the raker base go into maps that version 0 already had, so both must be found
  // again in each case.
  step.AddDataStrut(CString());
  step.AddDataRakerBase(0);
  struct Case
  {
    const char* name;
    int nVersion;
    std::size_t nCutMaps;
  };
  // The maps cut off here are empty and take only a four-byte count each. Six of them are 24
  // bytes, and 11 + 6, 14 + 3 and 16 + 1 all lead to the same 17 maps. An element in one of the
  // later maps would break this arithmetic.
  const Case cases[] = {{"version 0: eleven maps", 0, 6},
                        {"version 1: fourteen maps", 1, 3},
                        {"version 2: no side-pile bracing", 2, 1}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarSppStep loaded;
    LoadExactly(AsVersion(step, c.nVersion, 4 * c.nCutMaps), loaded);
    EXPECT_EQ(loaded.GetSizeDataStrut(), 1);
    EXPECT_EQ(loaded.GetSizeDataRakerBase(), 1);
  }
}

TEST(SupportVersions, NewerVersionsAreRejected)
{
  CTinyProject project(1);
  struct Case
  {
    const char* name;
    // A factory instead of an object, because each case needs two separate members of its type:
    // one to write the record and one to load it.
    std::function<std::unique_ptr<CKsarSmartData>()> make;
    int nNewer;
  };
  // The number is the first version its class does not know. It has to be raised here whenever
  // that class gets a new stored version.
  const Case cases[] = {
      {"strut", [] { return std::make_unique<CKsarStrut>(); }, 2},
      {"wale", [] { return std::make_unique<CKsarWale>(); }, 3},
      {"tie cable", [] { return std::make_unique<CKsarTieCable>(); }, 1},
      {"raker", [] { return std::make_unique<CKsarRaker>(); }, 2},
      {"raker pile", [] { return std::make_unique<CKsarRakerPileHor>(); }, 1},
      {"earth anchor", [] { return std::make_unique<CKsarEarthAnchor>(); }, 4},
      {"rock bolt", [] { return std::make_unique<CKsarRockBolt>(); }, 2},
      {"soil nail", [] { return std::make_unique<CKsarSoilNail>(); }, 1},
      {"horizontal stiffener", [] { return std::make_unique<CKsarHStiffner>(); }, 2},
      {"vertical stiffener", [] { return std::make_unique<CKsarVStiffner>(); }, 1},
      {"middle-pile bracing", [] { return std::make_unique<CKsarMidPileBracing>(); }, 1},
      {"middle pile", [] { return std::make_unique<CKsarTMidPile>(); }, 4},
      {"instrument", [] { return std::make_unique<CKsarInstrumentation>(); }, 1},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    auto pSrc = c.make();
    // Nothing is cut, so the record is complete and the version word alone is the reason for the
    // rejection.
    const Bytes b = AsVersion(*pSrc, c.nNewer, 0);
    auto pTarget = c.make();
    // Taken from the target itself before loading, so the comparison after the exception shows
    // that not even the base part was overwritten.
    const Bytes before = Stored(*pTarget);
    EXPECT_THROW(LoadBytes(b, [&](CArchive& ar) { pTarget->Serialize(ar); }), CArchiveException);
    EXPECT_EQ(Stored(*pTarget), before);
  }
}

TEST(SupportVersions, TruncatedMemberRecordsLeaveTheTargetUntouched)
{
  CTinyProject project(1);
  CKsarEarthAnchor anchor;
  anchor.SetLenBond(4500.0);
  anchor.SetKeyGeoColSec("C");
  const Bytes stored = Stored(anchor);
  // The target gets a free length of its own first, so that an untouched target differs from one
  // that was reset to defaults as well as from one that was partly loaded.
  ExpectTruncationsRejected<CKsarEarthAnchor>(
      stored, [](CKsarEarthAnchor& target) { target.SetLenFree(1.0); }, TruncationCuts::Every);
}

} // namespace
