// Earthwork sections, soil cells, earthwork areas and grouting zones: golden bytes, older versions
// with their defaults, damaged streams, the copies table, the quantity text and the site's lists.
#include "Earthwork/KsarEarthWorkArea.h"
#include "Earthwork/KsarGrouting.h"
#include "Earthwork/KsarSoilCell.h"
#include "Earthwork/KsarTogongDanmyun.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"

#include "Fixture/SectionFixture.h"
#include "Fixture/TinyProject.h"

#include "StreamBytes.h"
#include "GoldenFile.h"
#include "Guid.h"
#include "TwinVectorAreaShape.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

// Checks what the earthwork classes write to an archive and what they take back. Filled objects
// are stored to bytes, compared with golden hex text, loaded into a fresh object and stored again,
// which must give the same bytes. Streams of older versions are made from a current one by
// changing its version number and cutting out the fields that version lacked, so these tests
// depend on the byte order of the fields. The other tests cover copying, queries and removal
// through the site, with identifiers drawn from a fixed sequence.
Bytes WithVersion(Bytes bytes, std::size_t nAt, int nVersion)
{
  const Bytes v = Int32Bytes(nVersion);
  // The bytes are overwritten in place, so the length stays the same; nAt + 4 must not pass the
  // end of the stream.
  std::copy(v.begin(), v.end(), bytes.begin() + static_cast<std::ptrdiff_t>(nAt));
  return bytes;
}

// Stored objects carry generated keys, so the sequence restarts at 1 for each test to keep the
// golden bytes repeatable. It is switched off again afterwards so that it does not leak into other
// tests.
class Earthwork : public ::testing::Test
{
protected:
  void SetUp() override { SetGuidTestSequence(true, 1); }
  void TearDown() override { SetGuidTestSequence(false); }
};

TEST_F(Earthwork, GoldenBytesOfAnEarthworkSectionAndAGroutingZone)
{
  CKsarTogongDanmyun section;
  FillEarthworkSection(section);
  section.SetKeyDataEarthWork("DATA-EW");
  const Bytes stored = Stored(section);
  GoldenResult result = CompareWithGolden(KSAR_TEST_DATA_DIR, "earthwork-section.hex", HexLines(stored));
  EXPECT_TRUE(result.bMatches) << result.strMessage;
  CKsarTogongDanmyun loaded;
  LoadInto(loaded, stored);
  // Storing the loaded object again compares every stored field at once; the checks below name
  // single values so that a failure is easier to place.
  EXPECT_EQ(Stored(loaded), stored);
  EXPECT_EQ(loaded.GetKey(), "DATA-EW");
  EXPECT_EQ(loaded.GetSoilCellSize(0), 1);
  EXPECT_EQ(loaded.GetSoilCell(0, 0)->GetSoilName(), "토사");
  EXPECT_EQ(loaded.GetAnalysisSoilInfoSize(), 1);
  ASSERT_EQ(loaded.GetPtrArrEarthWorkArea()->GetSize(), 2);
  EXPECT_EQ(loaded.GetEarthWorkArea(1)->GetMeterIdx(), 1);
  EXPECT_EQ(loaded.GetEarthWorkArea(1)->GetAreaShape(0)->m_nNum, 2);
  EXPECT_EQ(loaded.GetTvArrGroundInfo(6)->GetSize(), 1);
  EXPECT_EQ(loaded.m_nIdxStand[5][1][49], 65);

  CKsarGrouting grouting;
  FillGrouting(grouting);
  const Bytes groutBytes = Stored(grouting);
  result = CompareWithGolden(KSAR_TEST_DATA_DIR, "grouting.hex", HexLines(groutBytes));
  EXPECT_TRUE(result.bMatches) << result.strMessage;
  CKsarGrouting groutLoaded;
  LoadInto(groutLoaded, groutBytes);
  EXPECT_EQ(Stored(groutLoaded), groutBytes);
  EXPECT_EQ(groutLoaded.GetKey(), grouting.GetKey());
  EXPECT_EQ(groutLoaded.GetAddRight(), 2);
  EXPECT_EQ(groutLoaded.GetPieceByStratumSize(), 0);
}

// Each older format is the current one with a shorter tail, so the cases drop ever more bytes from
// the end. Changing the order in which the section writes its tail breaks this construction.
TEST_F(Earthwork, OlderEarthworkVersionsLoadWithDefaults)
{
  CKsarTogongDanmyun section;
  FillEarthworkSection(section);
  section.SetKeyDataEarthWork("DATA-EW");
  // The member key is made different from the data key, so that the key check in the loop can tell
  // which of the two a version restores.
  section.SetKey("BASE-KEY");
  const Bytes v4 = Stored(section);
  // Tail of version 4: line 6, member base, base point, areas and bottom-line lengths.
  const std::size_t nTailAreas = Stored(*section.GetEarthWorkArea(0)).size() + Stored(*section.GetEarthWorkArea(1)).size() +
                                 4 + 4 + 8;
  const std::size_t nBasePoint = 24;
  // The qualified call bypasses virtual dispatch and stores the base part alone; a plain call
  // would write the whole section. Measuring the parts keeps the offsets right when their fields
  // change.
  const std::size_t nBase = StoreBytes([&](CArchive& ar) { section.CKsarSmartData::Serialize(ar); }).size();
  const std::size_t nLine6 = StoreBytes([&](CArchive& ar) { section.GetTvArrGroundInfo(6)->Serialize(ar); }).size();
  struct Case
  {
    const char* name;
    int nVersion;
    std::size_t nDrop;
    INT_PTR nLine6;
    bool bBase;
    double dBaseX;
    INT_PTR nAreas;
  };
  const Case cases[] = {
      {"version 3 has no areas or bottom-line lengths", 3, nTailAreas, 1, true, 100.0, 0},
      {"version 2 has no base point", 2, nTailAreas + nBasePoint, 1, true, 0.0, 0},
      {"version 1 has no member base", 1, nTailAreas + nBasePoint + nBase, 1, false, 0.0, 0},
      {"version 0 has no ground-water line", 0, nTailAreas + nBasePoint + nBase + nLine6, 0, false, 0.0, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarTogongDanmyun loaded;
    // A key of the target's own shows that the key found after loading really came from the
    // stream.
    loaded.SetKeyDataEarthWork("OWN");
    // The first four bytes hold the version and are replaced; the rest follows up to the cut. For
    // version 2 the cut takes the areas, the lengths and the base point.
    const Bytes bytes = Concat(Int32Bytes(c.nVersion), Bytes(v4.begin() + 4, v4.end() - static_cast<std::ptrdiff_t>(c.nDrop)));
    LoadInto(loaded, bytes);
    EXPECT_EQ(loaded.GetTvArrGroundInfo(6)->GetSize(), c.nLine6);
    EXPECT_EQ(loaded.GetTvArrGroundInfo(5)->GetSize(), 1);
    EXPECT_EQ(loaded.m_vBasePoint.x, c.dBaseX);
    EXPECT_EQ(loaded.GetPtrArrEarthWorkArea()->GetSize(), c.nAreas);
    EXPECT_EQ(loaded.m_dArrLowerSoilData.GetSize(), c.nAreas);
    // Without a stored member base the section is filed under its stored data key.
    EXPECT_EQ(loaded.GetKey(), c.bBase ? "BASE-KEY" : "DATA-EW");
    // The station lies before the dropped tail, so it must survive in every version.
    EXPECT_EQ(loaded.m_dStation, 120.0);
  }
}

TEST_F(Earthwork, OlderAreaAndGroutingVersions)
{
  CKsarEarthWorkArea area;
  area.SetMeterIdx(3);
  area.SetAreaBM(2.0);
  const Bytes v1 = Stored(area);
  CKsarEarthWorkArea loaded;
  loaded.SetMeterIdx(7);
  // The band index is the last four bytes of a version 1 area. Dropping them and writing version 0
  // in front gives the older stream, and the target keeps its own 7 instead of the stored 3.
  LoadInto(loaded, Concat(Int32Bytes(0), Bytes(v1.begin() + 4, v1.end() - 4)));
  EXPECT_EQ(loaded.GetMeterIdx(), 7); // a version-0 area keeps its band index
  EXPECT_EQ(loaded.GetAreaBM(), 2.0);

  CKsarGrouting grouting;
  FillGrouting(grouting);
  const Bytes v3 = Stored(grouting);
  // A grouting writes its base part first, so its version number sits behind that part and not at
  // the start of the stream.
  const std::size_t nVersionAt = StoreBytes([&](CArchive& ar) { grouting.CKsarSmartData::Serialize(ar); }).size();
  // Version 3 writes, after the catalogue index, two retired doubles, the wall type (4 bytes), four
  // elevations, the two depths, the direction and the two added-column counts.
  const std::size_t nAfterElev = nVersionAt + 4 + 4 + 16 + 4 + 32;
  // The block after the elevations has 16 + 4 + 8 = 28 bytes, and nRemove is counted back from its
  // end. Removing 8 takes the two column counts; removing 28 takes the depths and the direction as
  // well. What follows the block moves up.
  auto cut = [&](int nVersion, std::size_t nRemove) {
    Bytes b = WithVersion(v3, nVersionAt, nVersion);
    b.erase(b.begin() + static_cast<std::ptrdiff_t>(nAfterElev + 16 + 4 + 8 - nRemove),
            b.begin() + static_cast<std::ptrdiff_t>(nAfterElev + 16 + 4 + 8));
    return b;
  };
  struct Case
  {
    const char* name;
    int nVersion;
    std::size_t nRemove;
    double dProtrusion;
    BOOL bDir;
    LONG nAddRight;
  };
  const Case cases[] = {{"version 2 has no added columns", 2, 8, 0.5, 0, 0},
                        {"version 0 has no depths or direction", 0, 28, 0.0, 1, 0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarGrouting g;
    // The preset 9 must become 0: here a missing field is reset to its default, unlike the band
    // index of an older area, which is left alone.
    g.SetAddRight(9);
    LoadInto(g, cut(c.nVersion, c.nRemove));
    EXPECT_EQ(g.GetProtrusionWater(), c.dProtrusion);
    EXPECT_EQ(g.IsDirRetWallStt(), c.bDir);
    EXPECT_EQ(g.GetAddRight(), c.nAddRight);
    // This elevation is stored just before the cut, so a wrong offset would be likely to disturb
    // it.
    EXPECT_EQ(g.GetElevLowerEnd(), -5.5);
    EXPECT_EQ(g.GetVecArrayUpper().GetSize(), 2);
  }
}

TEST_F(Earthwork, DamagedStreamsLeaveTheTargetAsItWas)
{
  CKsarTogongDanmyun section;
  FillEarthworkSection(section);
  const Bytes good = Stored(section);
  // The target gets a name and a cell of its own, so that a partly loaded stream can be told from
  // an untouched target.
  auto keep = [](CKsarTogongDanmyun& target)
  {
    target.m_strName = "kept";
    target.AddSoilCell(0);
  };
  ExpectTruncationsRejected<CKsarTogongDanmyun>(good, keep, TruncationCuts::Every);

  CKsarGrouting grouting;
  FillGrouting(grouting);
  ExpectTruncationsRejected<CKsarGrouting>(
      Stored(grouting), [](CKsarGrouting& target) { target.SetIdxDB(5); }, TruncationCuts::Every);
  CKsarTogongDanmyun target;
  keep(target);
  Bytes newer = good;
  // The lowest byte of the version comes first, so this turns version 4 into 5, which the reader
  // must refuse with an exception.
  newer[0] = 5;
  EXPECT_THROW(LoadInto(target, newer), CArchiveException);
}

TEST_F(Earthwork, CopiesTable)
{
  CKsarTogongDanmyun src;
  FillEarthworkSection(src);
  // Assigned twice, the lists do not grow; an empty target gets the whole polylines.
  CKsarTogongDanmyun dst;
  // Assignment must replace the lists. ConvertDanmyun behaves differently and appends its point
  // list on each call.
  dst = src;
  dst = src;
  EXPECT_EQ(dst.m_dArrPoint.GetSize(), 1);
  EXPECT_EQ(dst.m_dArrDigHor.GetSize(), 1);
  EXPECT_EQ(dst.m_dArrDigVer.GetSize(), 1);
  for (LONG k = 0; k < CKsarTogongDanmyun::kGroundLines; ++k)
    EXPECT_TRUE(dst.GetTvArrGroundInfo(k)->IsEqual(*src.GetTvArrGroundInfo(k))) << k;
  ASSERT_EQ(dst.GetPtrArrEarthWorkArea()->GetSize(), 2);
  EXPECT_EQ(dst.GetEarthWorkArea(1)->GetAreaBM(), 13.5);
  EXPECT_EQ(dst.m_nIdxStand[5][1][49], 65);
  EXPECT_EQ(dst.m_dStation, 120.0);
  // Not copied: side records, soil cells, lower-soil line, base point, keys.
  EXPECT_EQ(dst.GetAnalysisSoilInfoSize(), 0);
  EXPECT_EQ(dst.GetSoilCellSize(0), 0);
  EXPECT_EQ(dst.m_dArrLowerSoil.GetSize(), 0);
  EXPECT_EQ(dst.m_vBasePoint.x, 0.0);
  EXPECT_EQ(dst.GetKeyEttEarthWork(), "");
  EXPECT_NE(dst.GetKey(), src.GetKey());
  // The copy has a key of its own but remembers the address of the object it was assigned from.
  EXPECT_EQ(dst.m_pTwin, &src);

  // CreateSmartData returns a base pointer that the caller owns, hence the unique_ptr; the cast
  // proves that the copy has the full section type.
  std::unique_ptr<CKsarSmartData> pCopy(src.CreateSmartData(&src));
  auto* pSection = dynamic_cast<CKsarTogongDanmyun*>(pCopy.get());
  ASSERT_NE(pSection, nullptr);
  EXPECT_EQ(pSection->m_strName, src.m_strName);

  // An earthwork area keeps its band index.
  CKsarEarthWorkArea areaCopy;
  areaCopy = *src.GetEarthWorkArea(1);
  EXPECT_EQ(areaCopy.GetMeterIdx(), 1);
  EXPECT_EQ(Stored(areaCopy), Stored(*src.GetEarthWorkArea(1)));

  // A grouting copy carries every stored field, no pieces.
  CKsarGrouting grouting;
  FillGrouting(grouting);
  std::unique_ptr<CKsarSmartData> pGrout(grouting.CreateSmartData(&grouting));
  auto* pGroutCopy = dynamic_cast<CKsarGrouting*>(pGrout.get());
  ASSERT_NE(pGroutCopy, nullptr);
  EXPECT_EQ(pGroutCopy->GetAddLeft(), -1);
  EXPECT_EQ(pGroutCopy->GetDBNameRWallBit(), "CIP");
  CDoubleArray span;
  pGroutCopy->GetSpanArrayRow1(span);
  EXPECT_EQ(span.GetSize(), 3);
  CVectorArray outline;
  pGroutCopy->GetBoundary(outline);
  // Two upper points are followed by the lower ones in reverse, so the outline closes without
  // crossing itself and index 2 is already a lower point.
  ASSERT_EQ(outline.GetSize(), 4);
  EXPECT_EQ(outline[2].z, -5.5); // the lower boundary runs back
}

TEST_F(Earthwork, QuantityTextAndCellArea)
{
  CTinyProject project(1);
  struct Case
  {
    const char* name;
    LONG bWater;
    LONG nClass;
    double dArea;
    bool bRoot;
    const char* text;
  };
  // The class name needs both the root and a class from 0 to 3; otherwise the text has just the
  // land or water word and the area with three decimals.
  const Case cases[] = {{"on land, soil, with the root", 0, 0, 12.5, true, "육상토사 A = 12.500 ㎡"},
                        {"under water without the root", 1, 0, 3.25, false, "수중 A = 3.250 ㎡"},
                        {"a class outside 0..3 has no name", 0, 7, 1.0, true, "육상 A = 1.000 ㎡"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarEarthWorkArea area;
    area.SetInnerGroundWater(c.bWater);
    area.SetStratumTypeLt(c.nClass);
    area.SetAreaBM(c.dArea);
    EXPECT_EQ(area.GetBMAreaForEarthWork(c.bRoot ? &project.Root() : nullptr), c.text);
  }

  CKsarSoilCell cell;
  // The rectangle is given in mm as left, top, right, bottom, with y upwards: 2000 by 2000 mm.
  cell.ConvertRect(CDRect(0, 3000, 2000, 1000));
  // A 2 m × 2 m square: 4 m² by the closed shoelace formula.
  EXPECT_DOUBLE_EQ(cell.GetArea(1), 2.0 * 2.0);
  const CDRect r = cell.ImportCDRect();
  EXPECT_EQ(r.top, 3000.0);
  EXPECT_EQ(r.bottom, 1000.0);
  // The added point has x = 5, between 0 and 2000, so the right side must not move.
  cell.InsertPoint(5.0, 5.0);
  EXPECT_EQ(cell.ImportCDRect().right, 2000.0); // five points: still their bounding rectangle
}

TEST_F(Earthwork, SectionQueries)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  // The number of soil names sets the length of the area list filled below, so the test puts in
  // its own four.
  site.m_arrTogongSoilName.RemoveAll();
  for (const char* name : {"토사", "풍화암", "연암", "경암"})
    site.m_arrTogongSoilName.Add(name);
  CKsarTogongDanmyun* pSection = site.AddTogongDanmyun();
  EXPECT_EQ(pSection->GetKey(), pSection->GetKeyDataEarthWork());
  EXPECT_EQ(site.GetTogongDanmyun(pSection->GetKey()), pSection);
  EXPECT_EQ(site.GetTogongDanmyun(0), pSection);
  FillEarthworkSection(*pSection);
  // FillEarthworkSection has already added one side record at index 0, so WALL-1 gets index 1 and
  // WALL-2 index 2.
  pSection->AddAnalysisSoilInfo(-1)->SetGUID("WALL-1");
  pSection->AddAnalysisSoilInfo(-1)->SetGUID("WALL-2");
  pSection->AddAnalysisSoilInfo(-1); // empty wall key
  // An empty key finds nothing, even though a record with an empty key exists.
  EXPECT_EQ(pSection->GetAnalysisSoilInfo(CString()), nullptr);
  EXPECT_EQ(pSection->GetAnalysisSoilInfo(CString("WALL-2")), pSection->GetAnalysisSoilInfo(2));
  CStringArray keys;
  CVectorArray pos;
  EXPECT_EQ(pSection->GetDataInfo(keys, pos), 3); // WALL-1, WALL-2 and the empty key
  EXPECT_EQ(pos.GetSize(), 3);

  CDoubleArray areas;
  // Areas are summed by soil class. A band of -1 takes both areas, 12.5 and 13.5; band 1 keeps the
  // second alone, and the list is reset so that the first entry falls to 0.
  pSection->GetEarthWorkAreaData(areas, -1);
  ASSERT_EQ(areas.GetSize(), site.m_arrTogongSoilName.GetSize());
  ASSERT_GE(areas.GetSize(), 2);
  EXPECT_EQ(areas[0], 12.5);
  EXPECT_EQ(areas[1], 13.5);
  pSection->GetEarthWorkAreaData(areas, 1);
  EXPECT_EQ(areas[0], 0.0);
  EXPECT_EQ(areas[1], 13.5);

  pSection->m_nSideIndex[1] = -1;
  EXPECT_TRUE(pSection->IsDanilDanmyun());
  EXPECT_EQ(pSection->GetHeight(0), 0.0);
  EXPECT_EQ(pSection->GetHeight(1), 8.0);
  CVectorArray three;
  for (int i = 0; i < 3; ++i)
    three.Add(CVector(i, i, i));
  // The three points are stored as the boundary, but only a four-point boundary also sets the wall
  // points.
  pSection->SetBoundary(three);
  EXPECT_EQ(pSection->m_vTop[0].z, 10.0); // not four points: the wall points stay
  EXPECT_EQ(pSection->GetBoundary().GetSize(), 3);
  EXPECT_EQ(pSection->GetSliceDirection(1).y, -1.0);
  // Ground lines are used up to index 6; an index beyond them gives null, so callers must check
  // the pointer.
  EXPECT_EQ(pSection->GetTvArrGroundInfo(7), nullptr);
  pSection->UpdateLowerSoil();
  EXPECT_EQ(pSection->m_dArrLowerSoil.GetSize(), pSection->m_dArrDesignedSurface.GetSize());

  CKsarGrouting* pGrouting = site.AddGrouting();
  EXPECT_EQ(site.GetGrouting(pGrouting->GetKey()), pGrouting);
  EXPECT_EQ(site.GetGroutingAtGroup(0), nullptr);
  // The site enters itself as the owner when it adds a grouting.
  EXPECT_EQ(pGrouting->GetTempObj(), &site);
  site.RemoveGrouting(pGrouting->GetKey());
  site.RemoveTogongDanmyun(pSection->GetKey());
  EXPECT_EQ(site.GetGroutingSize(), 0);
  EXPECT_EQ(site.GetTogongSize(), 0);
}

// Sections and groutings travel inside the site's own stream. After loading, a section must refer
// to the site it was loaded into, not the one it was stored from.
TEST_F(Earthwork, StoredWithTheSite)
{
  CTinyProject project(1);
  CKsarObj& site = *project.Site(0);
  AddFilledEarthworkAndGrouting(site);
  const CString strSection = site.GetTogongDanmyun(0)->GetKey();
  const Bytes stored = StoreBytes([&](CArchive& ar) { site.Serialize(ar); });
  CTinyProject other(1, 1000);
  CKsarObj& loaded = *other.Site(0);
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored);
  ASSERT_NE(loaded.GetTogongDanmyun(strSection), nullptr);
  EXPECT_EQ(loaded.GetTogongDanmyun(strSection)->GetTempObj(), &loaded);
  EXPECT_EQ(loaded.GetGroutingSize(), 1);
  // A site copy takes the groutings and leaves the earthwork sections alone.
  CKsarObj& copy = *other.Root().AddTempObj();
  // Assigning a site is not the same as storing and loading it: the stream carries the sections,
  // the assignment does not.
  copy = loaded;
  EXPECT_EQ(copy.GetGroutingSize(), 1);
  EXPECT_EQ(copy.GetTogongSize(), 0);
}

} // namespace
