// CBandMatrix: a symmetric matrix of small half-bandwidth, stored as its lower band, with an
// in-place Cholesky factorisation and the solves that follow it. Cost per factorisation and solve
// is linear in the order of the matrix.
#pragma once

#include <vector>

class CBandMatrix
{
public:
  // An n x n matrix of zeros whose entries (i, j) with |i - j| > halfBand stay zero.
  CBandMatrix(int n, int halfBand);

  int GetOrder() const { return m_n; }
  int GetHalfBand() const { return m_hb; }
  // Entry (i, j) of the symmetric matrix; |i - j| <= halfBand.
  double Get(int i, int j) const;
  void Add(int i, int j, double value);
  void Set(int i, int j, double value);
  // Empties row and column i and puts 1 on the diagonal (a constrained unknown).
  void Constrain(int i);
  // y = A x with the matrix as it is (before Factor).
  void Multiply(const std::vector<double>& x, std::vector<double>& y) const;
  // r = b - A x with the matrix as it is (before Factor), summed in extended precision so that
  // the residual of a good solution is not lost in the round-off of the products.
  void GetResidual(const std::vector<double>& b, const std::vector<double>& x, std::vector<double>& r) const;

  // Factorises A = L Lᵀ in place. Returns FALSE when the matrix is not positive definite: a pivot
  // not above relTolerance times the row's original diagonal (a singular or unstable system);
  // GetFailedRow then names the row.
  bool Factor(double relTolerance);
  int GetFailedRow() const { return m_nFailedRow; }
  // Solves A x = b in place after Factor.
  void Solve(std::vector<double>& b) const;

private:
  double& At(int i, int j) { return m_a[static_cast<std::size_t>(i) * (m_hb + 1) + (j - i + m_hb)]; }
  double At(int i, int j) const { return m_a[static_cast<std::size_t>(i) * (m_hb + 1) + (j - i + m_hb)]; }

  int m_n;
  int m_hb;
  std::vector<double> m_a; // row i holds columns i - hb .. i
  int m_nFailedRow = -1;
};
