// Decoding of in-memory DIBs for every supported bit count, and the table of hostile headers that
// must be refused before anything is allocated.
#include "Resources/Dib.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Builds DIB bytes: the 40-byte header, then whatever the case appends (masks, table, rows).
struct CDibBuilder
{
  std::vector<BYTE> bytes;

  // Appends the value with its low byte first, as the format stores it: 0x00112233 becomes 33 22
  // 11 00.
  void Put32(std::uint32_t v)
  {
    for (int i = 0; i < 4; ++i)
      bytes.push_back(BYTE(v >> (8 * i)));
  }
  void Put16(std::uint16_t v)
  {
    bytes.push_back(BYTE(v));
    bytes.push_back(BYTE(v >> 8));
  }
  // Writes the 40 header bytes field by field without checking them. The size argument changes
  // only what the first field claims, so passing 12 or 124 still writes 40 bytes, which is how the
  // refusal cases make a header that gives a wrong size.
  CDibBuilder& Header(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression = BI_RGB,
                      std::uint32_t clrUsed = 0, std::uint32_t size = 40, int planes = 1)
  {
    Put32(size);
    // The cast keeps the bit pattern of negative numbers, so a height of -2 is written as
    // 0xFFFFFFFE and read back as -2.
    Put32(std::uint32_t(width));
    Put32(std::uint32_t(height));
    Put16(std::uint16_t(planes));
    Put16(std::uint16_t(bits));
    Put32(compression);
    // The image size is left at 0 in every case, so the decoder has to work it out from the width,
    // height and bit count.
    Put32(0);
    Put32(2835);
    Put32(2835);
    Put32(clrUsed);
    Put32(0);
    return *this;
  }
  // Takes the colour as red, green, blue, but stores it in the table's order of blue, green, red
  // and a zero byte.
  CDibBuilder& Quad(BYTE r, BYTE g, BYTE b)
  {
    bytes.insert(bytes.end(), {b, g, r, 0});
    return *this;
  }
  CDibBuilder& Bytes(std::initializer_list<BYTE> b)
  {
    bytes.insert(bytes.end(), b);
    return *this;
  }
  CDibBuilder& Zeros(std::size_t n)
  {
    bytes.insert(bytes.end(), n, 0);
    return *this;
  }
};

// Packs one decoded pixel into a number that reads as RRGGBBAA. It does no bounds check; the
// caller first asserts the size of the pixel buffer.
std::uint32_t Pixel(const CRgbaPixels& p, int x, int y)
{
  const BYTE* q = p.rgba.data() + (std::size_t(y) * p.nWidth + x) * 4;
  return std::uint32_t(q[0]) << 24 | std::uint32_t(q[1]) << 16 | std::uint32_t(q[2]) << 8 | q[3];
}

struct DecodeCase
{
  const char* name;
  std::vector<BYTE> dib;
  int width;
  int height;
  std::vector<std::uint32_t> expected; // RRGGBBAA, rows from the top
};

std::vector<DecodeCase> DecodeCases()
{
  std::vector<DecodeCase> cases;
  {
    // 2 × 2, bottom-up: stored row 0 is the bottom row. Bits 10 / 01, rows padded to 4 bytes.
    CDibBuilder b;
    // Index 0 is black and 1 is white. 0x80 holds the bits 1, 0 and is the bottom row, white then
    // black; 0x40 holds 0, 1 and is the top row, black then white.
    b.Header(2, 2, 1).Quad(0, 0, 0).Quad(255, 255, 255).Bytes({0x80, 0, 0, 0}).Bytes({0x40, 0, 0, 0});
    cases.push_back({"1 bit, bottom-up rows", b.bytes, 2, 2, {0x000000FF, 0xFFFFFFFF, 0xFFFFFFFF, 0x000000FF}});
  }
  {
    CDibBuilder b;
    // The table has 3 entries where 4 bits could address 16. The nibbles of 0x12 0x00 give the
    // indices 1, 2, 0, hence green, blue, red.
    b.Header(3, 1, 4, BI_RGB, 3).Quad(255, 0, 0).Quad(0, 255, 0).Quad(0, 0, 255).Bytes({0x12, 0x00, 0, 0});
    cases.push_back({"4 bits with a short colour table", b.bytes, 3, 1, {0x00FF00FF, 0x0000FFFF, 0xFF0000FF}});
  }
  {
    // Index 5 lies beyond the two-entry table: black, not a read past the table.
    CDibBuilder b;
    b.Header(2, 1, 8, BI_RGB, 2).Quad(10, 20, 30).Quad(40, 50, 60).Bytes({1, 5, 0, 0});
    cases.push_back({"8 bits, index beyond the table is black", b.bytes, 2, 1, {0x28323CFF, 0x000000FF}});
  }
  {
    // 5-5-5: red 31, green 0, blue 16 → 255, 0, 131.
    CDibBuilder b;
    b.Header(1, 1, 16);
    // Gives 0x7C10. The blue value is 16 * 255 / 31 = 131.6, cut to 131, which is 0x83 in the
    // expected pixel.
    b.Put16(std::uint16_t(31 << 10 | 16));
    b.Zeros(2);
    cases.push_back({"16 bits 5-5-5", b.bytes, 1, 1, {0xFF0083FF}});
  }
  {
    // 5-6-5 bit fields: green 63 → 255.
    CDibBuilder b;
    b.Header(1, 1, 16, BI_BITFIELDS);
    // With bit fields, three masks for red, green and blue follow the header and come before the
    // pixels.
    b.Put32(0xF800);
    b.Put32(0x07E0);
    b.Put32(0x001F);
    b.Put16(0x07E0);
    b.Zeros(2);
    cases.push_back({"16 bits 5-6-5 bit fields", b.bytes, 1, 1, {0x00FF00FF}});
  }
  {
    // Negative height: rows stored top-down; 24-bit rows are blue, green, red, padded.
    CDibBuilder b;
    // The first stored row, 1, 2, 3, is the top one and reads as red 3, green 2, blue 1.
    b.Header(1, -2, 24).Bytes({1, 2, 3, 0}).Bytes({4, 5, 6, 0});
    cases.push_back({"24 bits, top-down rows", b.bytes, 1, 2, {0x030201FF, 0x060504FF}});
  }
  {
    CDibBuilder b;
    b.Header(1, 1, 32);
    // The high byte is 0, yet the expected alpha is FF: without an alpha mask that byte must not
    // make the pixel transparent.
    b.Put32(0x00112233);
    cases.push_back({"32 bits, unused high byte is opaque", b.bytes, 1, 1, {0x112233FF}});
  }
  {
    CDibBuilder b;
    b.Header(1, 1, 32, BI_BITFIELDS);
    // Red is taken from the lowest byte here, the reverse of the plain layout, so 0x00332211 gives
    // red 11, green 22, blue 33.
    b.Put32(0x000000FF);
    b.Put32(0x0000FF00);
    b.Put32(0x00FF0000);
    b.Put32(0x00332211);
    cases.push_back({"32 bits, swapped bit fields", b.bytes, 1, 1, {0x112233FF}});
  }
  return cases;
}

TEST(Dib, DecodesEverySupportedForm)
{
  for (const DecodeCase& c : DecodeCases())
  {
    SCOPED_TRACE(c.name);
    CRgbaPixels pixels;
    CString reason;
    ASSERT_TRUE(DecodeDib(c.dib.data(), c.dib.size(), pixels, &reason)) << reason.GetString();
    ASSERT_EQ(pixels.nWidth, c.width);
    ASSERT_EQ(pixels.nHeight, c.height);
    // Fatal on purpose, since Pixel would otherwise read outside the buffer.
    ASSERT_EQ(pixels.rgba.size(), std::size_t(c.width) * c.height * 4);
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x)
        EXPECT_EQ(Pixel(pixels, x, y), c.expected[std::size_t(y) * c.width + x]) << "pixel " << x << "," << y;
  }
}

struct HostileCase
{
  const char* name;
  std::vector<BYTE> dib;
  // Part of the expected message. It ties the refusal to its cause, so a header that is refused
  // for some other reason fails the case.
  const char* reasonPart;
};

// Each entry breaks one rule of the header. Where needed the buffer is filled up, so that a
// shortage of bytes is not the cause: the 8-bit picture of width 16385 gets its 1024 table bytes
// and a padded row of 16388.
std::vector<HostileCase> HostileCases()
{
  // Runs the given steps on a new builder and hands out just the bytes, so each case can be
  // written in place within the table.
  auto with = [](auto build) {
    CDibBuilder b;
    build(b);
    return b.bytes;
  };
  // Several numbers sit on an edge. A 4 by 4 picture at 24 bits has rows of 12 bytes and needs 48,
  // so 47 is one short. A table of 0x40000000 entries of 4 bytes would wrap to 0 in 32-bit
  // arithmetic and seem to fit. The largest picture needs 1 GiB of pixels but brings 65536 bytes,
  // a single row. The lowest 32-bit height has no positive counterpart.
  return {
    {"empty buffer", {}, "shorter than its 40-byte header"},
    {"header cut short", with([](CDibBuilder& b) { b.Header(1, 1, 24); b.bytes.resize(39); }), "shorter"},
    {"core header of 12 bytes", with([](CDibBuilder& b) { b.Header(1, 1, 24, BI_RGB, 0, 12).Zeros(4); }), "header size 12"},
    {"version 5 header", with([](CDibBuilder& b) { b.Header(1, 1, 24, BI_RGB, 0, 124).Zeros(4); }), "header size 124"},
    {"zero width", with([](CDibBuilder& b) { b.Header(0, 1, 24).Zeros(4); }), "width 0"},
    {"negative width", with([](CDibBuilder& b) { b.Header(-4, 1, 24).Zeros(16); }), "width -4"},
    {"width beyond 16384", with([](CDibBuilder& b) { b.Header(16385, 1, 8).Zeros(1024 + 16388); }), "width 16385"},
    {"zero height", with([](CDibBuilder& b) { b.Header(1, 0, 24); }), "height 0"},
    {"height beyond 16384", with([](CDibBuilder& b) { b.Header(1, 16385, 32).Zeros(4 * 16385); }), "height 16385"},
    {"most negative height", with([](CDibBuilder& b) { b.Header(1, INT32_MIN, 24).Zeros(4); }), "height"},
    {"two planes", with([](CDibBuilder& b) { b.Header(1, 1, 24, BI_RGB, 0, 40, 2).Zeros(4); }), "2 planes"},
    {"2 bits per pixel", with([](CDibBuilder& b) { b.Header(1, 1, 2).Zeros(20); }), "2 bits per pixel"},
    {"0 bits per pixel", with([](CDibBuilder& b) { b.Header(1, 1, 0).Zeros(4); }), "0 bits per pixel"},
    {"8-bit run-length encoding", with([](CDibBuilder& b) { b.Header(1, 1, 8, BI_RLE8).Zeros(1028); }), "run-length"},
    {"4-bit run-length encoding", with([](CDibBuilder& b) { b.Header(1, 1, 4, BI_RLE4).Zeros(68); }), "run-length"},
    {"JPEG compression", with([](CDibBuilder& b) { b.Header(1, 1, 24, 4).Zeros(4); }), "compression 4"},
    {"bit fields on 24 bits", with([](CDibBuilder& b) { b.Header(1, 1, 24, BI_BITFIELDS).Zeros(16); }), "bit fields"},
    {"colour table larger than the bit count allows",
     with([](CDibBuilder& b) { b.Header(1, 1, 1, BI_RGB, 3).Zeros(16); }), "3 entries"},
    {"colour table count beyond the buffer",
     with([](CDibBuilder& b) { b.Header(1, 1, 24, BI_RGB, 0x40000000).Zeros(4); }), "does not fit"},
    {"full colour table missing", with([](CDibBuilder& b) { b.Header(1, 1, 8).Zeros(100); }), "256 entries"},
    {"pixel rows cut short", with([](CDibBuilder& b) { b.Header(4, 4, 24).Zeros(47); }), "need 48 bytes, 47 left"},
    {"largest picture with one row of bytes",
     with([](CDibBuilder& b) { b.Header(16384, 16384, 32).Zeros(65536); }), "left"},
    {"bit-field masks missing", with([](CDibBuilder& b) { b.Header(1, 1, 32, BI_BITFIELDS); }), "masks cut short"},
    {"empty bit-field mask", with([](CDibBuilder& b) {
       b.Header(1, 1, 32, BI_BITFIELDS);
       b.Put32(0xFF0000);
       // Masks are numbered from 0 in the messages, so the empty green one is mask 1.
       b.Put32(0);
       b.Put32(0xFF);
       b.Zeros(4);
     }), "mask 1"},
    {"broken bit-field mask", with([](CDibBuilder& b) {
       b.Header(1, 1, 32, BI_BITFIELDS);
       // Bits 12 to 15 and 20 to 23 are set with a gap between them. It also overlaps the green
       // mask, but the message must name mask 0.
       b.Put32(0xF0F000);
       b.Put32(0xFF00);
       b.Put32(0xFF);
       b.Zeros(4);
     }), "mask 0"},
    {"16-bit mask wider than the pixel", with([](CDibBuilder& b) {
       b.Header(1, 1, 16, BI_BITFIELDS);
       // Covers bits 16 to 20, which a 16-bit pixel does not have.
       b.Put32(0x1F0000);
       b.Put32(0x07E0);
       b.Put32(0x001F);
       b.Zeros(4);
     }), "mask 0"},
  };
}

TEST(Dib, RefusesHostileHeadersWithTheirCause)
{
  for (const HostileCase& c : HostileCases())
  {
    SCOPED_TRACE(c.name);
    CRgbaPixels pixels;
    pixels.nWidth = 7; // a refused decode leaves no pixels behind
    CString reason;
    EXPECT_FALSE(DecodeDib(c.dib.data(), c.dib.size(), pixels, &reason));
    EXPECT_NE(reason.Find(c.reasonPart), -1) << reason.GetString();
    // The 7 set above must be gone: a refusal clears the output and does not leave what the caller
    // had in it.
    EXPECT_EQ(pixels.nWidth, 0);
    EXPECT_TRUE(pixels.rgba.empty());
  }
}

TEST(Dib, NullBufferIsRefused)
{
  CRgbaPixels pixels;
  // The size claims 100 bytes, so a check of the length alone would let the null pointer through.
  // The reason argument is optional and is left out here.
  EXPECT_FALSE(DecodeDib(nullptr, 100, pixels));
}

// A caller may hold just the first bytes of a file and pass the full size separately. The header
// is read from the 40 bytes at hand, while the room for pixels is judged by the size stated.
TEST(Dib, HeaderOfAFileReadInPartIsCheckedAgainstTheWholeSize)
{
  CDibBuilder b;
  b.Header(4, 4, 24);
  BITMAPINFOHEADER h;
  // 40 header bytes plus 4 rows of 12 bytes is an exact fit, although no pixel bytes are in the
  // buffer.
  EXPECT_TRUE(ReadDibHeader(b.bytes.data(), b.bytes.size(), 40 + 48, h));
  EXPECT_EQ(h.biWidth, 4);
  CString reason;
  // One byte less in the stated size is refused, with the same bytes in the buffer.
  EXPECT_FALSE(ReadDibHeader(b.bytes.data(), b.bytes.size(), 40 + 47, h, &reason));
  EXPECT_NE(reason.Find("left"), -1) << reason.GetString();
}

} // namespace
