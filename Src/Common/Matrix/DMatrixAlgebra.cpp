// CDMatrix arithmetic: element-wise and matrix operators, transpose, inverse and determinant.
#include "Matrix/DMatrix.h"

#include <cfloat>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace
{

// A matrix of a's size with every element f(element).
template <class F> CDMatrix Map(const CDMatrix& a, F f)
{
  CDMatrix result(a.m_nRows, a.m_nCols, 0.0);
  for (int r = 0; r < result.m_nRows; ++r)
    for (int c = 0; c < result.m_nCols; ++c)
      result(r, c) = f(a(r, c));
  return result;
}

// Element by element when both sizes agree, else an empty matrix.
template <class F> CDMatrix Zip(const CDMatrix& a, const CDMatrix& b, F f)
{
  if (a.m_nRows != b.m_nRows || a.m_nCols != b.m_nCols)
    return CDMatrix();
  CDMatrix result(a.m_nRows, a.m_nCols, 0.0);
  for (int r = 0; r < result.m_nRows; ++r)
    for (int c = 0; c < result.m_nCols; ++c)
      result(r, c) = f(a(r, c), b(r, c));
  return result;
}

void SwapRows(CDMatrix& m, int r1, int r2)
{
  for (int c = 0; c < m.m_nCols; ++c)
    std::swap(m(r1, c), m(r2, c));
}

// The row from k on whose element in column k is largest in magnitude (partial pivoting); k on ties.
int FindPivotRow(const CDMatrix& m, int k)
{
  int pivotRow = k;
  for (int i = k + 1; i < m.m_nRows; ++i)
    if (std::fabs(m(i, k)) > std::fabs(m(pivotRow, k)))
      pivotRow = i;
  return pivotRow;
}

// Expansion along the first column; used for the small sizes, where it is exact enough and cheap.
double CofactorDeterminant(const CDMatrix& m)
{
  if (m.m_nRows == 1)
    return m(0, 0);
  double sum = 0.0;
  for (int r = 0; r < m.m_nRows; ++r)
  {
    const double coefficient = (r % 2 == 0) ? m(r, 0) : -m(r, 0);
    sum += CofactorDeterminant(m.GetMinor(r, 0)) * coefficient;
  }
  return sum;
}

// Product of the pivots of an elimination with partial pivoting, negated once per row exchange.
double EliminationDeterminant(CDMatrix u)
{
  const int n = u.m_nRows;
  double det = 1.0;
  for (int k = 0; k < n; ++k)
  {
    const int pivotRow = FindPivotRow(u, k);
    if (u(pivotRow, k) == 0.0)
      return 0.0;
    if (pivotRow != k)
    {
      SwapRows(u, pivotRow, k);
      det = -det;
    }
    det *= u(k, k);
    for (int i = k + 1; i < n; ++i)
    {
      const double factor = u(i, k) / u(k, k);
      if (factor == 0.0)
        continue;
      for (int j = k + 1; j < n; ++j)
        u(i, j) -= factor * u(k, j);
    }
  }
  return det;
}

} // namespace

double CDMatrix::GetDeterminant() const
{
  if (m_nRows != m_nCols || !IsValid())
    return 0.0;
  if (m_nRows <= 3)
    return CofactorDeterminant(*this);
  return EliminationDeterminant(*this);
}

double CDMatrix::GetDeterminant(const CDMatrix& m) const
{
  return m.GetDeterminant();
}

CDMatrix operator+(const CDMatrix& a, const CDMatrix& b)
{
  return Zip(a, b, std::plus<double>());
}

CDMatrix operator-(const CDMatrix& a, const CDMatrix& b)
{
  return Zip(a, b, std::minus<double>());
}

CDMatrix operator+(const CDMatrix& a, double x)
{
  return Map(a, [x](double e) { return e + x; });
}

CDMatrix operator+(double x, const CDMatrix& a)
{
  return Map(a, [x](double e) { return x + e; });
}

CDMatrix operator-(const CDMatrix& a, double x)
{
  return Map(a, [x](double e) { return e - x; });
}

CDMatrix operator-(double x, const CDMatrix& a)
{
  return Map(a, [x](double e) { return x - e; });
}

CDMatrix operator*(const CDMatrix& a, double x)
{
  return Map(a, [x](double e) { return e * x; });
}

CDMatrix operator*(double x, const CDMatrix& a)
{
  return Map(a, [x](double e) { return x * e; });
}

CDMatrix operator/(const CDMatrix& a, double x)
{
  return Map(a, [x](double e) { return e / x; });
}

CDMatrix operator-(const CDMatrix& a)
{
  return Map(a, [](double e) { return -e; });
}

CDMatrix operator*(const CDMatrix& a, const CDMatrix& b)
{
  if (a.m_nCols != b.m_nRows)
    return CDMatrix();
  CDMatrix result(a.m_nRows, b.m_nCols, 0.0);
  for (int i = 0; i < result.m_nRows; ++i)
    for (int k = 0; k < result.m_nCols; ++k)
      for (int j = 0; j < a.m_nCols; ++j)
        result(i, k) += a(i, j) * b(j, k);
  return result;
}

CDMatrix operator/(const CDMatrix& a, const CDMatrix& b)
{
  return a * Inverse(b);
}

CDMatrix operator/(double x, const CDMatrix& a)
{
  return x * Inverse(a);
}

CDMatrix Transpose(const CDMatrix& a)
{
  CDMatrix result(a.m_nCols, a.m_nRows, 0.0);
  for (int r = 0; r < a.m_nRows; ++r)
    for (int c = 0; c < a.m_nCols; ++c)
      result(c, r) = a(r, c);
  return result;
}

CDMatrix Inverse(const CDMatrix& a)
{
  CDMatrix inverse(a.m_nRows, a.m_nCols, 0.0);
  if (a.m_nRows != a.m_nCols || !a.IsValid())
    return inverse;
  const int n = a.m_nRows;
  for (int i = 0; i < n; ++i)
    inverse(i, i) = 1.0;

  // A pivot is taken as vanishing when it is below the rounding noise of its own row's elements, so
  // a badly scaled but regular matrix is still inverted.
  std::vector<double> rowScale(static_cast<std::size_t>(n), 0.0);
  for (int r = 0; r < n; ++r)
    for (int c = 0; c < n; ++c)
      rowScale[static_cast<std::size_t>(r)] =
          std::fmax(rowScale[static_cast<std::size_t>(r)], std::fabs(a(r, c)));

  // Gauss-Jordan elimination with partial pivoting on (work | inverse).
  CDMatrix work(a);
  for (int k = 0; k < n; ++k)
  {
    const int pivotRow = FindPivotRow(work, k);
    const double pivotMagnitude = std::fabs(work(pivotRow, k));
    if (pivotMagnitude == 0.0 ||
        pivotMagnitude <= n * DBL_EPSILON * rowScale[static_cast<std::size_t>(pivotRow)])
      return CDMatrix();
    if (pivotRow != k)
    {
      SwapRows(work, pivotRow, k);
      SwapRows(inverse, pivotRow, k);
      std::swap(rowScale[static_cast<std::size_t>(pivotRow)], rowScale[static_cast<std::size_t>(k)]);
    }
    const double pivot = work(k, k);
    for (int c = 0; c < n; ++c)
    {
      work(k, c) /= pivot;
      inverse(k, c) /= pivot;
    }
    for (int i = 0; i < n; ++i)
    {
      const double factor = work(i, k);
      if (i == k || factor == 0.0)
        continue;
      for (int c = 0; c < n; ++c)
      {
        work(i, c) -= factor * work(k, c);
        inverse(i, c) -= factor * inverse(k, c);
      }
    }
  }
  return inverse;
}
