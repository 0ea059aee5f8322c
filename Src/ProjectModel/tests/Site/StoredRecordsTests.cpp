// The site's stored records: pile rows, detail types and the named selections.
#include "Site/KsarOptionLayer.h"
#include "Site/KsarPile.h"
#include "Site/SkedraDetailType.h"

#include "StreamBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

// Records are stored, reloaded and copied, and the outcome is judged by their bytes or by a few
// telling fields. Older pile streams are made from a current one by exchanging the version and
// cutting the tail, which works because later versions only append. The take-off lines further
// down need no stream: they are sorted through a member-function comparator and copied to show
// that the copy shares no array with its source.
TEST(StoredRecords, PileVersions)
{
  CKsarPile pile;
  pile.m_dStation = 12.5;
  pile.m_dLength[4] = 9.0;
  pile.SetKeyDataRWall("W");
  pile.SetKeyDataPile("P");
  pile.m_vPosition = CVector(1, 2, 3);
  const Bytes v2 = Stored(pile);
  // Tail bytes: two one-letter keys (2 bytes each), then three doubles.
  const std::size_t nPos = 24;
  const std::size_t nKeys = 4;

  struct Case
  {
    const char* name;
    int nVersion;
    std::size_t nDrop;
    const char* key;
    double dZ;
  };
  const Case cases[] = {{"version 2 reads keys and position", 2, 0, "W", 3.0},
                        {"version 1 has no position", 1, nPos, "W", 0.0},
                        {"version 0 has neither", 0, nPos + nKeys, "", 0.0}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The cut is 0, 24 or 28 bytes from the end for versions 2, 1 and 0. A field that was cut off
    // must keep its constructed value: an empty key, or z = 0.0.
    const Bytes bytes =
        Concat(Int32Bytes(c.nVersion), Bytes(v2.begin() + 4, v2.end() - static_cast<std::ptrdiff_t>(c.nDrop)));
    CKsarPile loaded;
    LoadBytes(bytes, [&](CArchive& ar) { loaded.Serialize(ar); });
    EXPECT_EQ(loaded.m_dStation, 12.5);
    EXPECT_EQ(loaded.m_dLength[4], 9.0);
    EXPECT_EQ(loaded.GetKeyDataRWall(), c.key);
    EXPECT_EQ(loaded.m_vPosition.z, c.dZ);
    EXPECT_EQ(loaded.m_arrSoilName.GetAt(0), "토  사");
  }
  Bytes newer = v2;
  newer[0] = 3;
  EXPECT_THROW(LoadBytes(newer, [](CArchive& ar) { CKsarPile().Serialize(ar); }), CArchiveException);
}

TEST(StoredRecords, PileArithmeticAndCopy)
{
  CKsarPile a;
  a.m_dCount = 2.0;
  // Without a guard for self-addition the count would become 4.0.
  a += a;
  EXPECT_EQ(a.m_dCount, 2.0) << "adding a row to itself changes nothing";
  CKsarPile b;
  b.m_dCount = 3.0;
  b.m_vPosition = CVector(5, 5, 5);
  b.SetKeyDataPile("P");
  a += b;
  EXPECT_EQ(a.m_dCount, 5.0);
  // Adding sums the count (2 + 3 = 5) but does not take over the key of the other row; assignment
  // below does.
  EXPECT_TRUE(a.GetKeyDataPile().IsEmpty());
  a.m_vPosition = CVector(1, 1, 1);
  a = b;
  EXPECT_EQ(a.GetKeyDataPile(), "P");
  EXPECT_EQ(a.m_vPosition.x, 1.0) << "the position is not copied";
}

TEST(StoredRecords, DetailTypeCopyGivesIdenticalBytes)
{
  CSkedraDetailType a;
  EXPECT_EQ(a.m_nValue11, 27);
  a.m_nType = 3;
  a.m_strName = "H-300x300x10x15";
  a.m_sArrText.Add("t");
  a.m_nValue15 = 9;
  CSkedraDetailType b;
  b = a;
  // Comparing bytes catches a stored member that the assignment operator forgets, even if no check
  // names it.
  EXPECT_EQ(Stored(b), Stored(a));
  CSkedraDetailType loaded;
  const Bytes stored = Stored(a);
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(Stored(loaded), stored);
  ExpectTruncationsRejected<CSkedraDetailType>(
      stored, [](CSkedraDetailType&) {}, TruncationCuts::Every);
}

TEST(StoredRecords, LayerSelectionText)
{
  struct Case
  {
    const char* name;
    std::vector<double> values;
    const char* text;
  };
  // Positions are counted from 1, so {1, 0, 1, 1} gives 1, 3 and 4. The third row rules out both
  // simple tests: 0.5 is not selected although it is non-zero, and -1 is selected although it is
  // not positive.
  const Case cases[] = {{"three selected", {1, 0, 1, 1}, "1,3,4단"},
                        {"one selected", {0, 1}, "2단"},
                        {"0.5 is not selected, -1 is", {0.5, -1}, "2단"},
                        {"none selected", {0, 0}, ""}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CKsarOptionLayer opt;
    for (double d : c.values)
      opt.m_arrLayer.Add(d);
    EXPECT_EQ(opt.GetLayerString(), c.text);
  }
  CKsarOptionProfile opt;
  opt.m_strName = "A";
  // MakeLayer also empties the name, so a name must be set after it, as is done with "B" below.
  opt.MakeLayer(3);
  EXPECT_TRUE(opt.m_strName.IsEmpty());
  opt.m_arrLayer.SetAt(0, 1.0);
  // Cutting from three layers to one must keep the value of the first, or the text would be empty.
  opt.SetLayer(1);
  EXPECT_EQ(opt.GetLayerString(), "1단");
  opt.m_strName = "B";
  CKsarOptionProfile loaded;
  LoadBytes(Stored(opt), [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_strName, "B");
  EXPECT_EQ(loaded.m_arrLayer.GetSize(), 1);
}

} // namespace

#include "Root/KsarDataStd.h"
#include "Site/TempJewon.h"

#include "ObjectContainers.h"

namespace {

// A take-off line with a plain comparator: longer lines belong after shorter ones.
class CTestJewon : public CTempJewon
{
public:
  // The sort calls this through a pointer cast to the base class's member type. That is valid only
  // while each entry of the array really is a CTestJewon.
  BOOL IsLonger(const CTempJewon& other) const { return m_dLength > other.m_dLength ? TRUE : FALSE; }
};

TEST(TakeOffLines, ShellSortOrdersByComparator)
{
  // The values 1 and 3 occur twice, so the check below allows equal neighbours.
  const double lengths[] = {7, 3, 9, 1, 1, 12, 5, 8, 2, 6, 4, 11, 10, 0, 13, 3};
  CObArray arr;
  for (double d : lengths)
  {
    auto* p = new CTestJewon;
    p->m_dLength = d;
    arr.Add(p);
  }
  CKsarDataStd::ShellSortTempJewonList(arr, static_cast<TempJewonAfter>(&CTestJewon::IsLonger));
  ASSERT_EQ(arr.GetSize(), 16);
  for (INT_PTR i = 1; i < arr.GetSize(); ++i)
    EXPECT_LE(static_cast<CTempJewon*>(arr[i - 1])->m_dLength, static_cast<CTempJewon*>(arr[i])->m_dLength);
  // CObArray holds plain pointers and does not delete its objects, so the lines created above are
  // freed here.
  DeleteObArrayEntries(arr);

  CObArray empty;
  CKsarDataStd::ShellSortTempJewonList(empty, static_cast<TempJewonAfter>(&CTestJewon::IsLonger));
  EXPECT_EQ(empty.GetSize(), 0);
}

TEST(TakeOffLines, CopyIsDeep)
{
  CTempJewon a;
  a.m_arrKey.Add("K");
  a.m_arrValue.Add(2.0);
  a.m_dWeight = 1.5;
  CTempJewon b(a);
  // The source is changed after the copy; a shared array would show 3.0 in b.
  a.m_arrValue.SetAt(0, 3.0);
  EXPECT_EQ(b.m_arrValue.GetAt(0), 2.0);
  EXPECT_EQ(b.m_arrKey.GetAt(0), "K");
  EXPECT_EQ(b.m_dWeight, 1.5);
  EXPECT_EQ(b.m_nGroupIndex, -1);
}

} // namespace
