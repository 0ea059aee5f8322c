// Tests of CStrMatrix: filling, deep copies, minors, comparison, the stored form and corrupt input.
#include "Matrix/StrMatrix.h"

#include "Cp949.h"
#include "ArchiveBytes.h"

#include <gtest/gtest.h>

#include <memory>

using ksar::test::Bytes;
using ksar::test::Concat;
using ksar::test::Int32Bytes;
using ksar::test::LoadBytes;
using ksar::test::MakeBytes;
using ksar::test::StoreBytes;
using ksar::test::TextBytes;

namespace
{

// Mixes one-letter, longer, empty and Korean texts, so the stored form is checked for zero length
// and for characters that take more than one byte.
CStrMatrix Make2x2()
{
  CStrMatrix m(2, 2, CString());
  m(0, 0) = "a";
  m(0, 1) = "bc";
  m(1, 0) = "";
  m(1, 1) = "버팀보";
  return m;
}

} // namespace

TEST(CStrMatrix, FillsAndCopiesDeeply)
{
  const CStrMatrix filled(2, 3, "x");
  EXPECT_TRUE(filled.IsValid());
  EXPECT_TRUE(filled(1, 2) == "x");
  // No rows means not valid, even though a column count and a fill text were given.
  EXPECT_FALSE(CStrMatrix(0, 3, "x").IsValid());

  auto source = std::make_unique<CStrMatrix>(Make2x2());
  CStrMatrix copy;
  copy = *source;
  (*source)(1, 1) = "changed";
  // The source is changed and then destroyed before the copy is read, so a copy that shared its
  // texts would show the change or read freed memory.
  source.reset();
  EXPECT_TRUE(copy(1, 1) == "버팀보");
  EXPECT_TRUE(copy(0, 1) == "bc");

  copy.SetAll("-");
  EXPECT_TRUE(copy(0, 0) == "-" && copy(1, 1) == "-");
  copy.SetSize(-1, 2, "y");
  EXPECT_FALSE(copy.IsValid());
}

TEST(CStrMatrix, MinorAndComparison)
{
  const CStrMatrix m = Make2x2();
  const CStrMatrix minor = m.GetMinor(0, 0);
  EXPECT_EQ(minor.m_nRows, 1);
  EXPECT_EQ(minor.m_nCols, 1);
  EXPECT_TRUE(minor(0, 0) == "버팀보");

  CStrMatrix other = Make2x2();
  EXPECT_TRUE(m == other);
  // A single space differs from the empty text, so comparison does not trim.
  other(1, 0) = " ";
  EXPECT_TRUE(m != other);
  // Both hold two equal texts, and only the shape tells them apart.
  EXPECT_TRUE(CStrMatrix(1, 2, "a") != CStrMatrix(2, 1, "a"));
}

TEST(CStrMatrix, StoredForm)
{
  CStrMatrix m = Make2x2();
  const Bytes stored = StoreBytes([&](CArchive& ar) { m.Serialize(ar); });
  const std::string korean = Utf8ToCp949("버팀보");
  Bytes expected = Concat(Int32Bytes(2), Int32Bytes(2));
  // Each text is a length byte followed by its characters, with no terminator; the empty text is
  // just the byte 0.
  expected = Concat(expected, MakeBytes({1, 'a', 2, 'b', 'c', 0}));
  // Korean text is stored in code page 949, two bytes per syllable, so the length byte counts 6
  // bytes for three syllables.
  expected = Concat(expected, Concat(MakeBytes({static_cast<int>(korean.size())}), TextBytes(korean)));
  EXPECT_EQ(stored, expected);

  CStrMatrix loaded(3, 3, "old");
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_TRUE(loaded == m);

  CStrMatrix empty;
  EXPECT_EQ(StoreBytes([&](CArchive& ar) { empty.Serialize(ar); }), Concat(Int32Bytes(0), Int32Bytes(0)));
}

// As with CDMatrix, a failed load must leave the old contents. In the truncated case the first
// text is intact and the second announces five bytes but has one, so texts cannot be read straight
// into the matrix. Every text takes at least its length byte, so 100 × 100 texts cannot fit in the
// two bytes left.
TEST(CStrMatrix, CorruptInputThrowsAndLeavesTheMatrix)
{
  struct Case
  {
    const char* name;
    Bytes stored;
  };
  const Bytes counts12 = Concat(Int32Bytes(1), Int32Bytes(2));
  const Case cases[] = {
      {"empty file", Bytes()},
      {"truncated text", Concat(counts12, MakeBytes({1, 'a', 5, 'b'}))},
      {"missing text", Concat(counts12, MakeBytes({1, 'a'}))},
      {"negative count", Concat(Concat(Int32Bytes(-1), Int32Bytes(2)), MakeBytes({0, 0}))},
      {"count larger than the bytes left",
       Concat(Concat(Int32Bytes(100), Int32Bytes(100)), MakeBytes({0, 0}))},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CStrMatrix m(1, 1, "keep");
    EXPECT_THROW(LoadBytes(c.stored, [&](CArchive& ar) { m.Serialize(ar); }), CArchiveException);
    // Confirms that the matrix still has elements before the next line reads one.
    ASSERT_TRUE(m.IsValid());
    EXPECT_TRUE(m(0, 0) == "keep");
  }
}
