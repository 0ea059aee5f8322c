// CDMatrix: dense row-major matrix of doubles, the table type of the analysis results, with
// arithmetic, transposition, inverse, minors, determinant and its stored form.
#pragma once

#include "Matrix/MatrixBlock.h"

// The counts m_nRows and m_nCols are read directly by callers. Operands whose sizes do not fit an
// operation give an empty matrix; nothing is reported.
class CDMatrix : public CMatrixBlock<CDMatrix, double, 8>
{
public:
  CDMatrix() = default;
  CDMatrix(int nRows, int nCols, double dValue) : CMatrixBlock(nRows, nCols, dValue) {}
  CDMatrix(const CDMatrix& m) = default;
  CDMatrix(CDMatrix&& m) noexcept = default;
  CDMatrix& operator=(const CDMatrix& m) = default;
  CDMatrix& operator=(CDMatrix&& m) noexcept = default;
  ~CDMatrix() override = default;

  // Determinant of this square matrix: the element itself for 1 × 1, 0.0 for an empty or non-square
  // matrix; larger ones by elimination with partial pivoting.
  double GetDeterminant() const;
  // Determinant of m (this matrix plays no part).
  double GetDeterminant(const CDMatrix& m) const;

  // Each replaces this matrix by (this op operand); a size mismatch leaves it empty.
  CDMatrix& operator+=(const CDMatrix& m);
  CDMatrix& operator-=(const CDMatrix& m);
  CDMatrix& operator*=(const CDMatrix& m);
  CDMatrix& operator/=(const CDMatrix& m);
  CDMatrix& operator+=(double d);
  CDMatrix& operator-=(double d);
  CDMatrix& operator*=(double d);
  CDMatrix& operator/=(double d);

  // Inserts a row (bRow TRUE) or column of zeros after row or column nIndex: with −1 (or less) it
  // becomes the first, with an index at or past the last it is appended.
  void InsertRowCol(BOOL bRow, int nIndex);
  // Removes row (bRow TRUE) or column nIndex; an index outside the matrix removes the last one.
  void DeleteRowCol(BOOL bRow, int nIndex);
};

// Element by element when both counts agree, else an empty matrix.
CDMatrix operator+(const CDMatrix& a, const CDMatrix& b);
CDMatrix operator-(const CDMatrix& a, const CDMatrix& b);
// The number applied to every element; x − A gives x minus each element, A / x divides unchecked.
CDMatrix operator+(const CDMatrix& a, double x);
CDMatrix operator+(double x, const CDMatrix& a);
CDMatrix operator-(const CDMatrix& a, double x);
CDMatrix operator-(double x, const CDMatrix& a);
CDMatrix operator*(const CDMatrix& a, double x);
CDMatrix operator*(double x, const CDMatrix& a);
CDMatrix operator/(const CDMatrix& a, double x);
// Matrix product when a's column count equals b's row count, else an empty matrix.
CDMatrix operator*(const CDMatrix& a, const CDMatrix& b);
// a × Inverse(b).
CDMatrix operator/(const CDMatrix& a, const CDMatrix& b);
// x × Inverse(a).
CDMatrix operator/(double x, const CDMatrix& a);
// Every element negated.
CDMatrix operator-(const CDMatrix& a);

// The cols × rows matrix with element (c, r) = a(r, c).
CDMatrix Transpose(const CDMatrix& a);
// Inverse by elimination with partial pivoting. A non-square matrix gives the zero matrix of its
// size; a singular one (a pivot that vanishes against the size of the elements) gives an empty
// matrix, so a product with it is empty as well.
CDMatrix Inverse(const CDMatrix& a);
