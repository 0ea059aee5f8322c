// Tests of CDMatrix: sizing, minors, determinant, inverse with pivoting and singular matrices,
// arithmetic and size mismatches, row and column insertion and deletion, the stored form and
// corrupt input.
#include "Matrix/DMatrix.h"

#include "StreamBytes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using ksar::test::Bytes;
using ksar::test::Concat;
using ksar::test::DoublesBytes;
using ksar::test::Int32Bytes;
using ksar::test::LoadBytes;
using ksar::test::Stored;

namespace
{

constexpr double kTol = 1e-12;

using Rows = std::vector<std::vector<double>>;

// The column count comes from the first row, so the other rows must be at least as long. An empty
// list gives a matrix with no rows and no columns.
CDMatrix Make(const Rows& rows)
{
  CDMatrix m(static_cast<int>(rows.size()), rows.empty() ? 0 : static_cast<int>(rows[0].size()), 0.0);
  for (int r = 0; r < m.m_nRows; ++r)
    for (int c = 0; c < m.m_nCols; ++c)
      m(r, c) = rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
  return m;
}

// The reverse of Make, so that a whole matrix can be compared with a literal. Equality of the
// nested lists covers the sizes and compares the elements exactly.
Rows Elements(const CDMatrix& m)
{
  Rows rows(static_cast<std::size_t>(m.m_nRows), std::vector<double>(static_cast<std::size_t>(m.m_nCols)));
  for (int r = 0; r < m.m_nRows; ++r)
    for (int c = 0; c < m.m_nCols; ++c)
      rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = m(r, c);
  return rows;
}

void ExpectNear(const CDMatrix& got, const CDMatrix& want, double tol)
{
  // The sizes are asserted first because the loop indexes both matrices by the size of got. A
  // failed assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(got.m_nRows, want.m_nRows);
  ASSERT_EQ(got.m_nCols, want.m_nCols);
  for (int r = 0; r < got.m_nRows; ++r)
    for (int c = 0; c < got.m_nCols; ++c)
      EXPECT_NEAR(got(r, c), want(r, c), tol) << "element (" << r << ", " << c << ")";
}

// An empty matrix has one form: both counts 0, no data and IsValid false. Operations that cannot
// give a result return this form, so many tests below end here.
void ExpectEmpty(const CDMatrix& m)
{
  EXPECT_EQ(m.m_nRows, 0);
  EXPECT_EQ(m.m_nCols, 0);
  EXPECT_EQ(m.m_pData, nullptr);
  EXPECT_FALSE(m.IsValid());
}

CDMatrix Identity(int n)
{
  CDMatrix m(n, n, 0.0);
  for (int i = 0; i < n; ++i)
    m(i, i) = 1.0;
  return m;
}

// Vandermonde matrix of x: row i is (1, x_i, x_i², …); its determinant is Π over i < j of (x_j − x_i).
CDMatrix Vandermonde(const std::vector<double>& x, double& determinant)
{
  const int n = static_cast<int>(x.size());
  CDMatrix m(n, n, 0.0);
  determinant = 1.0;
  for (int i = 0; i < n; ++i)
  {
    for (int c = 0; c < n; ++c)
      m(i, c) = std::pow(x[static_cast<std::size_t>(i)], c);
    // Multiplies in each pair i < j once. For 1, 2, 3, 4 the differences are 1, 2, 3, 1, 2, 1, so
    // the determinant is 12; for 0.5, 1, 2, 3, 5 it is 405.
    for (int j = i + 1; j < n; ++j)
      determinant *= x[static_cast<std::size_t>(j)] - x[static_cast<std::size_t>(i)];
  }
  return m;
}

} // namespace

TEST(CDMatrix, SizingAndElements)
{
  ExpectEmpty(CDMatrix());
  // With no rows the requested five columns are dropped too, so the counts never describe a
  // half-empty shape.
  ExpectEmpty(CDMatrix(0, 5, 1.0));
  CDMatrix m(2, 3, 1.5);
  EXPECT_TRUE(m.IsValid());
  EXPECT_EQ(Elements(m), (Rows{{1.5, 1.5, 1.5}, {1.5, 1.5, 1.5}}));
  m(1, 2) = 4.0;
  EXPECT_EQ(m.m_pData[5], 4.0); // row-major: (1, 2) lies at 1 × 3 + 2
  // SetAll returns the matrix itself and not a copy, so the chained write changes m.
  m.SetAll(-1.0)(0, 0) = 0.0;
  EXPECT_EQ(Elements(m), (Rows{{0, -1, -1}, {-1, -1, -1}}));
  // A negative size empties the matrix without an error, and the object can be sized again
  // afterwards.
  m.SetSize(-1, 3, 0.0);
  ExpectEmpty(m);
  m.SetSize(1, 2, 7.0);
  EXPECT_EQ(Elements(m), (Rows{{7, 7}}));
}

TEST(CDMatrix, CopiesAreDeep)
{
  CDMatrix a = Make({{1, 2}, {3, 4}});
  const CDMatrix copy(a);
  // The old 5 × 5 size differs from the source, so assignment has to take over the shape as well
  // as the values.
  CDMatrix assigned(5, 5, 9.0);
  assigned = a;
  a(0, 0) = 100.0;
  EXPECT_EQ(Elements(copy), (Rows{{1, 2}, {3, 4}}));
  EXPECT_EQ(Elements(assigned), (Rows{{1, 2}, {3, 4}}));
  CDMatrix& alias = assigned;
  assigned = alias;
  EXPECT_EQ(Elements(assigned), (Rows{{1, 2}, {3, 4}}));
  assigned = CDMatrix();
  ExpectEmpty(assigned);
}

// Removes the given row and column: (1, 2) in the 3 × 3 matrix leaves 1, 2, 7, 8. A matrix with a
// single row or column comes back unchanged, because removing it would leave nothing.
TEST(CDMatrix, GetMinor)
{
  const CDMatrix row = Make({{1, 2, 3, 4}});
  EXPECT_TRUE(row.GetMinor(0, 1) == row);
  const CDMatrix column = Make({{1}, {2}});
  EXPECT_TRUE(column.GetMinor(1, 0) == column);
  const CDMatrix m = Make({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  EXPECT_EQ(Elements(m.GetMinor(1, 2)), (Rows{{1, 2}, {7, 8}}));
  EXPECT_EQ(Elements(m.GetMinor(0, 0)), (Rows{{5, 6}, {8, 9}}));
}

// Row exchanges must flip the sign: one exchange gives -1, while the 4 × 4 reversal needs two and
// gives +1. The singular case has a second row twice the first. Empty and non-square matrices give
// 0 and no error, so a result of 0 does not by itself mean a singular square matrix.
TEST(CDMatrix, Determinant)
{
  struct Case
  {
    const char* name;
    CDMatrix m;
    double det;
  };
  double det4 = 0.0;
  double det5 = 0.0;
  const CDMatrix v4 = Vandermonde({1, 2, 3, 4}, det4);
  const CDMatrix v5 = Vandermonde({0.5, 1, 2, 3, 5}, det5);
  const Case cases[] = {
      {"2 x 2", Make({{1, 2}, {3, 4}}), -2.0},
      {"1 x 1", Make({{7}}), 7.0},
      {"0 x 0", CDMatrix(), 0.0},
      {"3 x 3 triangular", Make({{2, 5, 7}, {0, 3, 1}, {0, 0, -4}}), 2.0 * 3.0 * -4.0},
      {"exchange needs a row swap", Make({{0, 1}, {1, 0}}), -1.0},
      {"4 x 4 Vandermonde", v4, det4},
      {"5 x 5 Vandermonde", v5, det5},
      {"4 x 4 reversal (two exchanges)", Make({{0, 0, 0, 1}, {0, 0, 1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}}), 1.0},
      {"4 x 4 singular", Make({{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 1, 0, 1}, {1, 0, 1, 0}}), 0.0},
      {"not square", Make({{1, 2, 3}, {4, 5, 6}}), 0.0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    // The tolerance grows with the determinant, about 4e-7 for 405, and never drops below 1e-9,
    // which the cases with determinant 0 need.
    EXPECT_NEAR(c.m.GetDeterminant(), c.det, 1e-9 * std::fmax(1.0, std::fabs(c.det)));
    EXPECT_EQ(CDMatrix().GetDeterminant(c.m), c.m.GetDeterminant()); // the object plays no part
  }
  // det(A·B) = det(A)·det(B).
  const CDMatrix b = Make({{2, 0, 0, 1}, {1, 1, 0, 0}, {0, 3, 1, 0}, {0, 0, 2, 1}});
  // Here det(v4) is 12 and det(b) is -4, so the product should have determinant -48.
  EXPECT_NEAR((v4 * b).GetDeterminant(), det4 * b.GetDeterminant(),
              1e-9 * std::fabs(det4 * b.GetDeterminant()));
}

// A zero in the leading position does not make a matrix singular, so elimination has to exchange
// rows. The 1e-20 case also shows that smallness alone is no reason to reject a pivot: the limit
// has to take the scale of the matrix into account.
TEST(CDMatrix, InverseWithPivoting)
{
  struct Case
  {
    const char* name;
    CDMatrix a;
  };
  double unused = 0.0;
  const Case cases[] = {
      {"2 x 2", Make({{4, 7}, {2, 6}})},
      {"zero leading element", Make({{0, 1}, {1, 0}})},
      {"zero leading element, 3 x 3", Make({{0, 2, 1}, {1, 0, 0}, {3, 1, 1}})},
      {"badly scaled but regular", Make({{1e-20, 0}, {0, 1}})},
      {"5 x 5 Vandermonde", Vandermonde({0.5, 1, 2, 3, 5}, unused)},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    const CDMatrix inverse = Inverse(c.a);
    // A wrongly rejected matrix would give an empty inverse, so the test stops here before
    // multiplying by it.
    ASSERT_TRUE(inverse.IsValid());
    // The product is checked from both sides, with a tolerance wide enough for the rounding in the
    // 5 × 5 Vandermonde case.
    ExpectNear(c.a * inverse, Identity(c.a.m_nRows), 1e-9);
    ExpectNear(inverse * c.a, Identity(c.a.m_nRows), 1e-9);
  }
  // The 2 × 2 closed form: (1 / det) · [[d, −b], [−c, a]], det = 4·6 − 7·2 = 10.
  ExpectNear(Inverse(Make({{4, 7}, {2, 6}})), Make({{0.6, -0.7}, {-0.2, 0.4}}), kTol);
  ExpectNear(Inverse(Make({{0, 1}, {1, 0}})), Make({{0, 1}, {1, 0}}), 0.0);
  // Doubles near 1e20 are 16384 apart, so 1e5 allows only about six steps of rounding, a relative
  // error of 1e-15.
  ExpectNear(Inverse(Make({{1e-20, 0}, {0, 1}})), Make({{1e20, 0}, {0, 1}}), 1e5);
}

// The two failures look different to a caller. A singular matrix gives an empty result, while a
// non-square one gives zeros in its own size. The 1 to 9 matrix is exactly singular, but
// elimination can leave a rounding residue instead of 0; such a residue is typically far larger
// than the 1e-20 accepted above, so no fixed limit could separate the two cases.
TEST(CDMatrix, InverseOfSingularOrNonSquareMatrices)
{
  struct Case
  {
    const char* name;
    CDMatrix a;
  };
  const Case singular[] = {
      {"dependent rows", Make({{1, 2}, {2, 4}})},
      {"rounding leaves a tiny pivot", Make({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}})},
      {"zero matrix", CDMatrix(3, 3, 0.0)},
      {"zero row", Make({{1, 2}, {0, 0}})},
  };
  for (const Case& c : singular)
  {
    SCOPED_TRACE(c.name);
    ExpectEmpty(Inverse(c.a));
    // Division goes through the inverse, so a singular divisor empties the quotient for a matrix
    // and for a number on the left.
    ExpectEmpty(Make({{1, 0}, {0, 1}}) / c.a);
    ExpectEmpty(2.0 / c.a);
  }
  const CDMatrix zero = Inverse(Make({{1, 2, 3}, {4, 5, 6}}));
  EXPECT_EQ(Elements(zero), (Rows{{0, 0, 0}, {0, 0, 0}}));
}

TEST(CDMatrix, Arithmetic)
{
  const CDMatrix a = Make({{1, 2, 3}, {4, 5, 6}});
  const CDMatrix b = Make({{6, 5, 4}, {3, 2, 1}});
  EXPECT_EQ(Elements(a + b), (Rows{{7, 7, 7}, {7, 7, 7}}));
  EXPECT_EQ(Elements(a - b), (Rows{{-5, -3, -1}, {1, 3, 5}}));
  EXPECT_EQ(Elements(a + 1.0), (Rows{{2, 3, 4}, {5, 6, 7}}));
  EXPECT_TRUE(1.0 + a == a + 1.0);
  EXPECT_EQ(Elements(a - 1.0), (Rows{{0, 1, 2}, {3, 4, 5}}));
  EXPECT_EQ(Elements(10.0 - a), (Rows{{9, 8, 7}, {6, 5, 4}}));
  EXPECT_EQ(Elements(a * 2.0), (Rows{{2, 4, 6}, {8, 10, 12}}));
  EXPECT_TRUE(2.0 * a == a * 2.0);
  EXPECT_EQ(Elements(a / 2.0), (Rows{{0.5, 1, 1.5}, {2, 2.5, 3}}));
  EXPECT_EQ(Elements(-a), (Rows{{-1, -2, -3}, {-4, -5, -6}}));
  EXPECT_EQ(Elements(Transpose(a)), (Rows{{1, 4}, {2, 5}, {3, 6}}));
  // Dividing by the number zero is not intercepted: 1 / 0.0 gives infinity by the floating-point
  // rules.
  EXPECT_TRUE(std::isinf((a / 0.0)(0, 0)));

  // Product: (2 × 3)(3 × 4) is 2 × 4, element (i, k) = Σ_j a(i, j)·c(j, k).
  const CDMatrix c = Make({{1, 0, 2, -1}, {0, 1, 1, 0}, {1, 1, 0, 2}});
  // Element (1, 2) is 4·2 + 5·1 + 6·0 = 13.
  EXPECT_EQ(Elements(a * c), (Rows{{4, 5, 4, 5}, {10, 11, 13, 8}}));

  // Each element of a + b is 7, so the steps run 7, 6, 12, 3 everywhere.
  CDMatrix compound = a;
  compound += b;
  compound -= 1.0;
  compound *= 2.0;
  compound /= 4.0;
  EXPECT_EQ(Elements(compound), (Rows{{3, 3, 3}, {3, 3, 3}}));
  CDMatrix square = Make({{4, 7}, {2, 6}});
  // Both operands are the same object, so the inverse must be finished before the left side is
  // overwritten.
  square /= square;
  ExpectNear(square, Identity(2), kTol);
  square *= Make({{1, 2}, {3, 4}});
  ExpectNear(square, Make({{1, 2}, {3, 4}}), kTol);
}

// Mismatched sizes do not throw; the empty result is the only signal. The compound forms put it
// into the target, whose old values are lost, which is why target is assigned afresh before the
// second one.
TEST(CDMatrix, SizeMismatchesGiveEmptyMatrices)
{
  const CDMatrix a23(2, 3, 1.0);
  const CDMatrix a32(3, 2, 1.0);
  ExpectEmpty(a23 + a32);
  ExpectEmpty(a23 - a32);
  ExpectEmpty(a23 * a23);
  CDMatrix target = a23;
  target += a32;
  ExpectEmpty(target);
  target = a23;
  target *= a23;
  ExpectEmpty(target);
}

// Equality is exact, with no tolerance: a difference of 1e-10 in one element is enough. The 2 × 3
// and 3 × 2 matrices hold the same six ones, so sizes must be compared too.
TEST(CDMatrix, Comparison)
{
  const CDMatrix a23(2, 3, 1.0);
  const CDMatrix a32(3, 2, 1.0);
  EXPECT_FALSE(a23 == a32);
  EXPECT_TRUE(a23 != a32);
  CDMatrix b = a23;
  EXPECT_TRUE(a23 == b);
  EXPECT_FALSE(a23 != b);
  b(1, 2) = 1.0000000001;
  EXPECT_TRUE(a23 != b);
  EXPECT_TRUE(CDMatrix() == CDMatrix(0, 4, 2.0));
}

// An insertion index names the row or column after which the zeros go, so -1 means in front and
// anything past the end appends. Deletion treats out-of-range indexes differently: a negative one
// removes the last row or column, not the first, just as an index past the end does.
TEST(CDMatrix, InsertAndDeleteRowOrColumn)
{
  struct Case
  {
    const char* name;
    bool insert;
    BOOL row;
    int index;
    Rows expected;
  };
  const Case cases[] = {
      {"insert a row after row 0", true, TRUE, 0, {{1, 2}, {0, 0}, {3, 4}}},
      {"insert a column with index -1 puts it first", true, FALSE, -1, {{0, 1, 2}, {0, 3, 4}}},
      {"insert a row past the end appends it", true, TRUE, 5, {{1, 2}, {3, 4}, {0, 0}}},
      {"insert a column after the last", true, FALSE, 1, {{1, 2, 0}, {3, 4, 0}}},
      {"delete column 0", false, FALSE, 0, {{2}, {4}}},
      {"delete row 0", false, TRUE, 0, {{3, 4}}},
      {"delete an index past the end removes the last row", false, TRUE, 9, {{1, 2}}},
      {"delete a negative index removes the last column", false, FALSE, -3, {{1}, {3}}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDMatrix m = Make({{1, 2}, {3, 4}});
    if (c.insert)
      m.InsertRowCol(c.row, c.index);
    else
      m.DeleteRowCol(c.row, c.index);
    EXPECT_EQ(Elements(m), c.expected);
  }
  CDMatrix one = Make({{5}});
  // Removing the only row leaves the standard empty form, not zero rows by one column.
  one.DeleteRowCol(TRUE, 0);
  ExpectEmpty(one);
}

// The layout is the row count, the column count, then the doubles row by row: 8 + 4 × 8 = 40 bytes
// here. An empty matrix still writes both counts, so a reader always finds them.
TEST(CDMatrix, StoredForm)
{
  CDMatrix m = Make({{1, 2}, {3, 4.5}});
  const Bytes stored = Stored(m);
  EXPECT_EQ(stored, Concat(Concat(Int32Bytes(2), Int32Bytes(2)), DoublesBytes({1, 2, 3, 4.5})));
  EXPECT_EQ(stored.size(), 8u + 32u);

  CDMatrix empty;
  EXPECT_EQ(Stored(empty), Concat(Int32Bytes(0), Int32Bytes(0)));

  // Starts larger than the stored matrix, so loading has to replace the size too.
  CDMatrix loaded(7, 7, 1.0);
  LoadBytes(stored, [&](CArchive& ar) { loaded.Serialize(ar); });
  EXPECT_TRUE(loaded == m);

  // A zero count on either side is an empty matrix with no elements following.
  LoadBytes(Concat(Int32Bytes(0), Int32Bytes(5)), [&](CArchive& ar) { loaded.Serialize(ar); });
  ExpectEmpty(loaded);
}

// Negative counts throw here, although SetSize turns them into an empty matrix. A 1000 × 1000
// matrix needs 8,000,000 bytes but only 16 follow, so the size must be checked against the rest of
// the file. For the largest counts the byte total exceeds even 64 bits, so that check must not
// rely on the plain product.
TEST(CDMatrix, CorruptInputThrowsAndLeavesTheMatrix)
{
  struct Case
  {
    const char* name;
    Bytes stored;
  };
  const Bytes counts22 = Concat(Int32Bytes(2), Int32Bytes(2));
  const Case cases[] = {
      {"empty file", Bytes()},
      {"truncated counts", Int32Bytes(2)},
      {"truncated elements", Concat(counts22, DoublesBytes({1, 2, 3}))},
      {"negative row count", Concat(Concat(Int32Bytes(-2), Int32Bytes(2)), DoublesBytes({1, 2, 3, 4}))},
      {"negative column count", Concat(Concat(Int32Bytes(2), Int32Bytes(-1)), DoublesBytes({1, 2}))},
      {"size larger than the bytes left",
       Concat(Concat(Int32Bytes(1000), Int32Bytes(1000)), DoublesBytes({1, 2}))},
      {"largest counts", Concat(Int32Bytes(0x7FFFFFFF), Int32Bytes(0x7FFFFFFF))},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDMatrix m = Make({{9, 8, 7}});
    EXPECT_THROW(LoadBytes(c.stored, [&](CArchive& ar) { m.Serialize(ar); }), CArchiveException);
    // The old 1 × 3 contents must survive, even when three of four elements could be read before
    // the data ran out.
    EXPECT_EQ(Elements(m), (Rows{{9, 8, 7}}));
  }
}
