// Banded Cholesky: row by row, each entry from the entries of the band to its left.
#include "Solver/BandMatrix.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

CBandMatrix::CBandMatrix(int n, int halfBand) : m_n(n), m_hb(halfBand)
{
  if (n < 0 || halfBand < 0)
    throw std::invalid_argument("CBandMatrix: negative size");
  m_a.assign(static_cast<std::size_t>(n) * (halfBand + 1), 0.0);
}

double CBandMatrix::Get(int i, int j) const
{
  if (j > i)
    std::swap(i, j);
  return i - j > m_hb ? 0.0 : At(i, j);
}

void CBandMatrix::Add(int i, int j, double value)
{
  if (j > i)
    std::swap(i, j);
  if (i - j > m_hb)
    throw std::out_of_range("CBandMatrix: entry outside the band");
  At(i, j) += value;
}

void CBandMatrix::Set(int i, int j, double value)
{
  if (j > i)
    std::swap(i, j);
  if (i - j > m_hb)
    throw std::out_of_range("CBandMatrix: entry outside the band");
  At(i, j) = value;
}

void CBandMatrix::Constrain(int i)
{
  for (int j = std::max(0, i - m_hb); j <= std::min(m_n - 1, i + m_hb); ++j)
    Set(i, j, 0.0);
  Set(i, i, 1.0);
}

void CBandMatrix::Multiply(const std::vector<double>& x, std::vector<double>& y) const
{
  y.assign(static_cast<std::size_t>(m_n), 0.0);
  for (int i = 0; i < m_n; ++i)
    for (int j = std::max(0, i - m_hb); j <= i; ++j)
    {
      const double a = At(i, j);
      y[static_cast<std::size_t>(i)] += a * x[static_cast<std::size_t>(j)];
      if (j != i)
        y[static_cast<std::size_t>(j)] += a * x[static_cast<std::size_t>(i)];
    }
}

void CBandMatrix::GetResidual(const std::vector<double>& b, const std::vector<double>& x,
                              std::vector<double>& r) const
{
  std::vector<long double> sum(b.begin(), b.end());
  for (int i = 0; i < m_n; ++i)
    for (int j = std::max(0, i - m_hb); j <= i; ++j)
    {
      const long double a = At(i, j);
      sum[static_cast<std::size_t>(i)] -= a * x[static_cast<std::size_t>(j)];
      if (j != i)
        sum[static_cast<std::size_t>(j)] -= a * x[static_cast<std::size_t>(i)];
    }
  r.assign(sum.begin(), sum.end());
}

bool CBandMatrix::Factor(double relTolerance)
{
  m_nFailedRow = -1;
  for (int i = 0; i < m_n; ++i)
  {
    const int first = std::max(0, i - m_hb);
    for (int j = first; j <= i; ++j)
    {
      double s = At(i, j);
      for (int k = std::max(first, j - m_hb); k < j; ++k)
        s -= At(i, k) * At(j, k);
      if (j < i)
      {
        At(i, j) = s / At(j, j);
        continue;
      }
      const double original = std::fabs(At(i, i));
      if (!(s > relTolerance * original) || !std::isfinite(s))
      {
        m_nFailedRow = i;
        return false;
      }
      At(i, i) = std::sqrt(s);
    }
  }
  return true;
}

void CBandMatrix::Solve(std::vector<double>& b) const
{
  // L y = b, then Lᵀ x = y.
  for (int i = 0; i < m_n; ++i)
  {
    double s = b[static_cast<std::size_t>(i)];
    for (int k = std::max(0, i - m_hb); k < i; ++k)
      s -= At(i, k) * b[static_cast<std::size_t>(k)];
    b[static_cast<std::size_t>(i)] = s / At(i, i);
  }
  for (int i = m_n - 1; i >= 0; --i)
  {
    double s = b[static_cast<std::size_t>(i)];
    for (int k = i + 1; k <= std::min(m_n - 1, i + m_hb); ++k)
      s -= At(k, i) * b[static_cast<std::size_t>(k)];
    b[static_cast<std::size_t>(i)] = s / At(i, i);
  }
}
