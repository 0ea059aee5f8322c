// The drawing set's project-file part: a round trip, a load into a fuller set, and damaged parts that
// throw a clean exception and leave the set as it was.
#include "DrawingSetHarness.h"

#include "Archive.h"
#include "Exceptions.h"
#include "File.h"
#include "Pages/KsarPageInfo.h"
#include "Records/KsarExtraction.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace ksar::test;

namespace
{
// Every record shares one page description; only the mode, cycling 0, 1, 2, and the left edge vary
// with i. With n = 3 the last record has i = 2, so its mode is 2 and its left edge 20.0, the
// values the round-trip test expects.
void AddRecords(CKsarOutDrawStd& set, int n)
{
  CKsarPageInfo page;
  page.m_nTemp = 1;
  page.m_nCategory = 2;
  page.m_nSubPage = 0;
  page.m_strTitle = "1단 평면도";
  for (int i = 0; i < n; ++i)
  {
    CKsarExtraction* p = set.AddExtraction(page, i % 3);
    p->m_rect = CDRect(10.0 * i, 5.0, -3.0, 2.5); // corners as clicked, not ordered
  }
}

// A stored part written by hand: version, the page library's part, the user map, the records.
std::vector<BYTE> WritePart(const std::function<void(CArchive&)>& body)
{
  CMemFile file;
  CArchive ar(&file, CArchive::store);
  body(ar);
  // Closing flushes whatever the archive still buffers, so the bytes are taken from the file only
  // after this.
  ar.Close();
  return file.GetBytes();
}

// Writes the valid start of a part, version 0 and an empty page library, so that a damaged case
// built on it fails in what follows and not here.
void WriteBase(CArchive& ar)
{
  CDrawStd base;
  ar << LONG{0};
  base.Serialize(ar);
}
// A part with one user drawing of site "가시설1" and no records.
std::vector<BYTE> WriteOneUserDrawing(const char* szName)
{
  return WritePart(
      [&](CArchive& ar)
      {
        WriteBase(ar);
        // The user map is a count, then for each site its name and its list of drawing names. The
        // zero written last is the record count, so the drawing name is the only thing that varies
        // between callers.
        ar << LONG{1} << CString("가시설1");
        CStringList names;
        names.AddTail(szName);
        names.Serialize(ar);
        ar << LONG{0};
      });
}
} // namespace

TEST(DrawSetStream, RoundTripKeepsUserListsRecordsAndOffsets)
{
  CDrawingSetHarness h;
  ASSERT_TRUE(h.set.AddUserAddingDrawing("상세1.dxf", "가시설1"));
  ASSERT_TRUE(h.set.AddUserAddingDrawing("상세2.dxf", "가시설1"));
  ASSERT_TRUE(h.set.AddUserAddingDrawing("벽체.dxf", "가시설2"));
  AddRecords(h.set, 3);
  h.set.GetMovePointStore().Set("일반도|가시설2|L:k", 1800, CDPoint(12.5, -3.0), "block");
  const std::vector<BYTE> bytes = h.Store();

  CDrawingSetHarness other;
  // Five records are already there when three are loaded: a load that appended would leave eight,
  // while the size check below expects three.
  AddRecords(other.set, 5);
  other.Load(bytes);
  // Storing again and comparing bytes also covers stored values that the checks below don't look
  // at one by one.
  EXPECT_EQ(other.Store(), bytes);
  ASSERT_EQ(other.set.GetListExtraction().size(), 3u);
  const CKsarExtraction& r = *other.set.GetListExtraction()[2];
  EXPECT_EQ(r.m_nNumber, 3);
  EXPECT_EQ(r.m_nMode, 2);
  EXPECT_EQ(r.GetName(), "부분평면도3");
  EXPECT_EQ(r.GetRect().left, 20.0);
  // Right stays below left (-3.0 against 20.0), so the corners come back in the order they were
  // given.
  EXPECT_EQ(r.GetRect().right, -3.0);
  ASSERT_NE(other.set.GetUserDrawings("가시설1"), nullptr);
  EXPECT_EQ(other.set.GetUserDrawings("가시설1")->GetCount(), 2);
  EXPECT_EQ(other.set.GetMovePointStore().GetCount(), 1);
}

TEST(DrawSetStream, DamagedPartsThrowAndChangeNothing)
{
  const double kNaN = std::numeric_limits<double>::quiet_NaN();
  CDrawingSetHarness source;
  AddRecords(source.set, 2);
  const std::vector<BYTE> good = source.Store();
  struct Case
  {
    const char* name;
    std::vector<BYTE> bytes;
  };
  // Only the last three bytes go, so the load meets valid content first and runs out near the end.
  std::vector<BYTE> truncated(good.begin(), good.end() - 3);
  const Case cases[] = {
      {"empty part", {}},
      {"truncated part", truncated},
      {"newer version", WritePart([](CArchive& ar) { ar << LONG{1}; })},
      {"negative user count", WritePart(
                                  [](CArchive& ar)
                                  {
                                    WriteBase(ar);
                                    ar << LONG{-1};
                                  })},
      {"user count beyond the end", WritePart(
                                        [](CArchive& ar)
                                        {
                                          WriteBase(ar);
                                          ar << LONG{1000000};
                                        })},
      {"record count beyond the end", WritePart(
                                          [](CArchive& ar)
                                          {
                                            WriteBase(ar);
                                            // No user drawings, then 500 records announced with
                                            // none following.
                                            ar << LONG{0} << LONG{500};
                                          })},
      {"user drawing name with a folder", WriteOneUserDrawing("../x.dxf")},
      {"non-finite rectangle", WritePart(
                                   [&](CArchive& ar)
                                   {
                                     WriteBase(ar);
                                     ar << LONG{0} << LONG{1};
                                     CKsarExtraction r;
                                     // Just one coordinate is NaN; the record is otherwise written
                                     // by its own Serialize, so the layout is right and only the
                                     // value is bad.
                                     r.m_rect = CDRect(0.0, kNaN, 1.0, 1.0);
                                     r.Serialize(ar);
                                   })},
      {"invalid code-page bytes in a name", WritePart(
                                                [](CArchive& ar)
                                                {
                                                  WriteBase(ar);
                                                  ar << LONG{1};
                                                  const BYTE bad[] = {2, 0xFF, 0xFF};
                                                  // Raw bytes stand where the site name belongs, after
                                                  // a user count of 1.
                                                  ar.Write(bad, 3);
                                                  ar << LONG{0};
                                                })},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDrawingSetHarness h;
    ASSERT_TRUE(h.set.AddUserAddingDrawing("a.dxf", "가시설1"));
    AddRecords(h.set, 5);
    // The snapshot is taken from a filled set, so a load that failed halfway, having already
    // replaced the five records or the user drawing, would show as a difference.
    const std::vector<BYTE> before = h.Store();
    EXPECT_THROW(h.Load(c.bytes), CArchiveException);
    EXPECT_EQ(h.Store(), before);
  }
}

TEST(DrawSetStream, RefusedNameIsNamedInTheMessage)
{
  const std::vector<BYTE> bytes = WriteOneUserDrawing("a/b.dxf");
  CDrawingSetHarness h;
  try
  {
    h.Load(bytes);
    // Reached only if the load accepts the name; without this the test would pass with nothing
    // thrown.
    FAIL() << "no exception";
  }
  catch (const CArchiveException& e)
  {
    // Find gives -1 when the text is absent, so 0 or more means the message contains the refused
    // name.
    EXPECT_GE(CString(e.what()).Find("a/b.dxf"), 0) << e.what();
  }
}
