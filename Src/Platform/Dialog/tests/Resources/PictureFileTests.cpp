// Picture sizes read from PNG, JPEG and BMP headers, and files that give no picture.
#include "Resources/PictureFile.h"

#include "TempDir.h"
#include "TestFiles.h"

#include "PictureBytes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ksar::test::PngHeader;
// JPEG stores numbers high byte first, BMP low byte first. For example, Be16(640) gives the bytes
// 02 80, while Le32(54) gives 36 00 00 00. Higher bits that do not fit are dropped.
std::string Be16(unsigned v) { return {char(v >> 8), char(v)}; }
std::string Le32(unsigned v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }
std::string Le16(unsigned v) { return {char(v), char(v >> 8)}; }

// Start of image, an APP0 segment, a fill byte, then a baseline frame header.
std::string Jpeg(unsigned width, unsigned height)
{
  // The strings carry explicit lengths because they contain zero bytes, which would otherwise end
  // them. The segment length 16 counts its own two bytes and the 14 that follow. In FF FF C0 the
  // first FF is the fill byte. The frame header stores height before width.
  return std::string("\xFF\xD8\xFF\xE0", 4) + Be16(16) + std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14) +
         std::string("\xFF\xFF\xC0", 3) + Be16(17) + "\x08" + Be16(height) + Be16(width) + std::string(12, '\0');
}

std::string Bmp(int width, int height, unsigned compression = 0)
{
  // BMP rows are padded to a multiple of four bytes. At width 5 the 15 pixel bytes become (120 +
  // 31) / 32 * 4 = 16.
  const unsigned stride = (unsigned(width) * 24 + 31) / 32 * 4;
  // A negative height marks rows stored top-down, so the byte count uses its absolute value while
  // the header keeps the sign.
  const unsigned pixels = stride * unsigned(height < 0 ? -height : height);
  // The pixels start at byte 54, after a 14-byte file header and a 40-byte info header.
  return "BM" + Le32(54 + pixels) + Le32(0) + Le32(54) + Le32(40) + Le32(unsigned(width)) + Le32(unsigned(height)) +
         Le16(1) + Le16(24) + Le32(compression) + Le32(pixels) + Le32(0) + Le32(0) + Le32(0) + Le32(0) +
         std::string(pixels, '\0');
}

struct Case
{
  const char* name;
  std::string bytes; // empty: no file at all
  PictureFormat format;
  int width;
  int height;
  const char* reasonPart;
};

TEST(PictureFile, ReadsTheSizeFromTheHeader)
{
  // The cuts are placed on purpose. 20 bytes of PNG end after the width, before the height. 12
  // bytes of JPEG end inside the APP0 segment. 200 bytes of the 40 x 40 BMP leave 146 of its 4800
  // pixel bytes.
  const Case cases[] = {
    {"PNG", PngHeader(300, 200), PictureFormat::Png, 300, 200, ""},
    {"JPEG after an application segment and a fill byte", Jpeg(640, 480), PictureFormat::Jpeg, 640, 480, ""},
    {"BMP bottom-up", Bmp(5, 3), PictureFormat::Bmp, 5, 3, ""},
    {"BMP top-down", Bmp(5, -3), PictureFormat::Bmp, 5, 3, ""},
    {"missing file", "", PictureFormat::None, 0, 0, "not found"},
    {"file shorter than a signature", "B", PictureFormat::None, 0, 0, "too short"},
    {"PNG signature cut short", "\x89PNG", PictureFormat::None, 0, 0, "not a PNG, JPEG or BMP"},
    {"text file", "not a picture at all", PictureFormat::None, 0, 0, "not a PNG, JPEG or BMP"},
    {"PNG cut inside its header", PngHeader(300, 200).substr(0, 20), PictureFormat::None, 0, 0, "IHDR"},
    {"PNG of width 0", PngHeader(0, 200), PictureFormat::None, 0, 0, "size of 0"},
    {"PNG of height beyond 2^31 - 1", PngHeader(10, 0x80000000u), PictureFormat::None, 0, 0, "size of 0"},
    {"JPEG without a frame header", std::string("\xFF\xD8\xFF\xD9", 4), PictureFormat::None, 0, 0, "frame"},
    {"JPEG cut inside a segment", Jpeg(640, 480).substr(0, 12), PictureFormat::None, 0, 0, "frame"},
    {"BMP with run-length encoding", Bmp(4, 4, 1), PictureFormat::None, 0, 0, "run-length"},
    {"BMP cut short", Bmp(40, 40).substr(0, 200), PictureFormat::None, 0, 0, "left"},
  };
  ksar::test::TempDir dir;
  int n = 0;
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The number grows in each row, also when no file is written, so the missing-file row gets a
    // path that no other row has created.
    const std::string path = dir.File("picture" + std::to_string(n++));
    if (!c.bytes.empty())
      ksar::test::WriteAll(path, c.bytes);
    CString reason;
    const CPictureFileInfo info = ReadPictureFileInfo(CString(path), &reason);
    EXPECT_EQ(info.eFormat, c.format);
    EXPECT_EQ(info.nWidth, c.width);
    EXPECT_EQ(info.nHeight, c.height);
    EXPECT_NE(reason.Find(c.reasonPart), -1) << reason.GetString();
  }
}

} // namespace
