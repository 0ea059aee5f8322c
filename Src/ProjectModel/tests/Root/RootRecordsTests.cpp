// The drawing records, saved scenes and their bitmaps.
#include "Root/RootRecords.h"

#include "Fixture/TinyProject.h"
#include "Site/VxSceneData.h"

#include "ArchiveBytes.h"

#include <gtest/gtest.h>

using namespace ksar::test;

namespace {

TEST(RootRecords, ContentsNumbersAndCopy)
{
  // The number is padded with zeros to three digits, so 9 and 10 give texts of equal length.
  EXPECT_EQ(CKsarContents::MakeDrawingNumber(9), "C-009");
  EXPECT_EQ(CKsarContents::MakeDrawingNumber(10), "C-010");
  CKsarContents row;
  row.m_strRemark = "비고";
  // A negative scale has to survive storing as it is, without being clamped or replaced by a
  // default.
  row.m_dScale = -1.0;
  CKsarContents copy;
  copy = row;
  EXPECT_EQ(copy.m_strRemark, "비고");
  CKsarContents loaded;
  LoadBytes(StoreBytes([&](CArchive& ar) { row.Serialize(ar); }), [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_strRemark, "비고");
  // The test never sets this flag, so 1 is the value a new row starts with, carried through the
  // store and the load.
  EXPECT_EQ(loaded.m_nFlag, 1);
  EXPECT_EQ(loaded.m_dScale, -1.0);
}

TEST(RootRecords, SceneRoundTripWithPicture)
{
  CVxSceneData scene;
  scene.m_strName = "조감도";
  scene.m_vEyesCenter = CVector(1, 2, 3);
  scene.m_Bitmap.m_nWidth = 2;
  scene.m_Bitmap.m_nHeight = 2;
  // The picture fields have to agree with each other: 2 pixels of 32 bits take 8 bytes per row,
  // and 2 rows take the 16 bytes assigned below.
  scene.m_Bitmap.m_nWidthBytes = 8;
  scene.m_Bitmap.m_nPlanes = 1;
  scene.m_Bitmap.m_nBitsPixel = 32;
  scene.m_Bitmap.m_bits.assign(16, 0xAB);
  scene.Add("{E1}");
  const Bytes stored = StoreBytes([&](CArchive& ar) { scene.Serialize(ar); });
  CVxSceneData loaded;
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_EQ(loaded.m_strName, "조감도");
  EXPECT_EQ(loaded.m_vEyesCenter.z, 3.0);
  EXPECT_EQ(loaded.m_Bitmap.m_bits.size(), 16u);
  EXPECT_EQ(loaded.m_mapEtt.GetCount(), 1);
  // Storing the loaded scene again and comparing bytes covers the stored fields that have no check
  // of their own above.
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { loaded.Serialize(ar); }), stored);
  // A copy carries every stored field, the picture and the entity keys included.
  CVxSceneData copy(loaded);
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { copy.Serialize(ar); }), stored);
}

// A bitmap record: version 0, type, width, height, bytes per row, planes, bits, then the pixel bytes.
Bytes BitmapBytes(int w, int h, int widthBytes, int planes, int bits, std::size_t nPixels)
{
  Bytes b = Concat(Concat(Concat(Concat(Int32Bytes(0), Int32Bytes(0)), Int32Bytes(w)), Int32Bytes(h)), Int32Bytes(widthBytes));
  // Planes and bits are 16-bit words with the low byte first, so 32 bits are written as 0x20,
  // 0x00. The fields before them take four bytes each.
  b = Concat(b, MakeBytes({planes & 0xFF, planes >> 8, bits & 0xFF, bits >> 8}));
  // The number of pixel bytes is independent of the header, which lets a case announce more data
  // than really follows.
  return Concat(b, Bytes(nPixels, 0x11));
}

TEST(RootRecords, BitmapHeaderIsCheckedBeforeAllocating)
{
  struct Case
  {
    const char* name;
    Bytes bytes;
    bool bThrows;
  };
  // Each failing case breaks one rule. Two pixels of 32 bits need 8 bytes per row, so a row of 4
  // is refused even though its 8 pixel bytes match 4 x 2. The 1000 x 1000 header announces 4000000
  // bytes with 16 present, and the last case is a single byte short of 16.
  const Case cases[] = {
      {"a sound 2 x 2 picture", BitmapBytes(2, 2, 8, 1, 32, 16), false},
      {"an empty picture", BitmapBytes(0, 0, 0, 0, 0, 0), false},
      {"negative width", BitmapBytes(-2, 2, 8, 1, 32, 16), true},
      {"negative height", BitmapBytes(2, -2, 8, 1, 32, 16), true},
      {"rows too short for the width", BitmapBytes(2, 2, 4, 1, 32, 8), true},
      {"more pixel bytes than the file holds", BitmapBytes(1000, 1000, 4000, 1, 32, 16), true},
      {"pixel data cut short", BitmapBytes(2, 2, 8, 1, 32, 15), true},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CBitmapTp bitmap;
    // A width that no case uses. If it is still 7 after the exception, the load did not write
    // header values into the bitmap before it had checked them.
    bitmap.m_nWidth = 7;
    if (c.bThrows)
    {
      EXPECT_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { bitmap.Serialize(ar); }), CArchiveException);
      EXPECT_EQ(bitmap.m_nWidth, 7) << "the bitmap is left as it was";
    }
    else
    {
      EXPECT_NO_THROW(LoadBytes(c.bytes, [&](CArchive& ar) { bitmap.Serialize(ar); }));
    }
  }
}

TEST(RootRecords, ScenesOfASite)
{
  CTinyProject project(2);
  for (int i : {0, 1, 0})
  {
    auto* p = new CVxSceneData;
    p->m_nObjIndex = i;
    project.Root().m_arrSceneData.Add(p);
  }
  CPtrArray out;
  // The null entry stands for earlier content. Scenes 0 and 2 belong to site 0, so the list has to
  // end with 1 + 2 = 3 entries.
  out.Add(nullptr);
  CVxSceneData::GetPtrArraySceneData(out, &project.Root(), 0);
  EXPECT_EQ(out.GetSize(), 3) << "appends without emptying";
  const Bytes stored = StoreBytes([&](CArchive& ar) { project.Root().Serialize(ar); });
  // The receiving root starts without sites or scenes, so the three scenes counted after the load
  // can come only from the stored bytes.
  CTinyProject other(0);
  LoadBytes(stored, [&](CArchive& ar) { other.Root().Serialize(ar); });
  EXPECT_EQ(other.Root().m_arrSceneData.GetSize(), 3);
}

} // namespace

#include "LineInfoApp.h"
#include "Site/SiteRecords.h"

namespace {

TEST(RootRecords, NoteDrawingAndGroutingKindRoundTrip)
{
  CKsarNote note;
  note.m_strTitle = "NOTE1";
  note.m_sArrLine.Add("1. 단위는 mm 이다.");
  CKsarNote loadedNote;
  LoadBytes(StoreBytes([&](CArchive& ar) { note.Serialize(ar); }), [&](CArchive& ar) { loadedNote.Serialize(ar); });
  EXPECT_EQ(loadedNote.m_strTitle, "NOTE1");
  ASSERT_EQ(loadedNote.m_sArrLine.GetSize(), 1);

  CKsarDxfDrawData drawing;
  const Bytes stored = StoreBytes([&](CArchive& ar) { drawing.Serialize(ar); });
  // The next check steps back four bytes from the end, which is valid only if that many were
  // stored.
  ASSERT_GE(stored.size(), 4u);
  EXPECT_EQ(Bytes(stored.end() - 4, stored.end()), Int32Bytes(0)) << "the version word follows the canvas";
  CKsarDxfDrawData loadedDrawing;
  // The drawing must be able to read its own bytes: an exception from this load would fail the
  // test.
  LoadBytes(stored, [&](CArchive& ar) { loadedDrawing.Serialize(ar); });

  CTypeGrouting kind;
  kind.m_nType = 3;
  CTypeGrouting loadedKind;
  LoadBytes(StoreBytes([&](CArchive& ar) { kind.Serialize(ar); }), [&](CArchive& ar) { loadedKind.Serialize(ar); });
  EXPECT_EQ(loadedKind.m_nType, 3);
}

TEST(RootRecords, AlignmentList)
{
  CKsarDataStd root;
  auto* pOne = new CLineInfoApp;
  pOne->AddLineInfo();
  auto* pTwo = new CLineInfoApp;
  pTwo->AddLineInfo();
  pTwo->AddLineInfo();
  root.AddTalvane(pOne);
  root.AddTalvane(pTwo);
  // A null alignment is ignored, so the size stays 2 and the later indices refer to real objects.
  root.AddTalvane(nullptr);
  ASSERT_EQ(root.GetTalvaneSize(), 2);
  // The first index chooses the alignment and the second the line in it. An alignment index past
  // the end gives null.
  EXPECT_NE(root.GetLineInfo(1, 1), nullptr);
  EXPECT_EQ(root.GetLineInfo(2, 0), nullptr);
  root.RemoveLineInfo(1, 0);
  EXPECT_EQ(root.GetTalvaneSize(), 2) << "an alignment that had two lines stays";
  // This is the only line of the first alignment, so the alignment leaves the list with it and the
  // second one moves from index 1 to 0. A caller that loops over alignments while removing lines
  // has to allow for this shift.
  root.RemoveLineInfo(0, 0);
  ASSERT_EQ(root.GetTalvaneSize(), 1) << "an alignment with its last line goes";
  EXPECT_EQ(root.GetTalvane(0), pTwo);
  // An index past the end is ignored and leaves the list as it is.
  root.RemoveLineInfo(5, 0);
  EXPECT_EQ(root.GetTalvaneSize(), 1);
}

} // namespace
