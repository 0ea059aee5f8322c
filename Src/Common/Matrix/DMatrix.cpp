// CDMatrix members: compound arithmetic and insertion or deletion of a row or column.
#include "Matrix/DMatrix.h"

CDMatrix& CDMatrix::operator+=(const CDMatrix& m)
{
  return *this = *this + m;
}

CDMatrix& CDMatrix::operator-=(const CDMatrix& m)
{
  return *this = *this - m;
}

CDMatrix& CDMatrix::operator*=(const CDMatrix& m)
{
  return *this = *this * m;
}

CDMatrix& CDMatrix::operator/=(const CDMatrix& m)
{
  return *this = *this / m;
}

CDMatrix& CDMatrix::operator+=(double d)
{
  return *this = *this + d;
}

CDMatrix& CDMatrix::operator-=(double d)
{
  return *this = *this - d;
}

CDMatrix& CDMatrix::operator*=(double d)
{
  return *this = *this * d;
}

CDMatrix& CDMatrix::operator/=(double d)
{
  return *this = *this / d;
}

void CDMatrix::InsertRowCol(BOOL bRow, int nIndex)
{
  const CDMatrix old(*this);
  SetSize(old.m_nRows + (bRow ? 1 : 0), old.m_nCols + (bRow ? 0 : 1), 0.0);
  if (!IsValid())
    return;
  // Rows (or columns) up to nIndex keep their places; the later ones move one place on.
  for (int r = 0; r < old.m_nRows; ++r)
  {
    for (int c = 0; c < old.m_nCols; ++c)
    {
      const int to = bRow ? r : c;
      const int shifted = to > nIndex ? to + 1 : to;
      (*this)(bRow ? shifted : r, bRow ? c : shifted) = old(r, c);
    }
  }
}

void CDMatrix::DeleteRowCol(BOOL bRow, int nIndex)
{
  const CDMatrix old(*this);
  const int count = bRow ? old.m_nRows : old.m_nCols;
  const int removed = (nIndex >= 0 && nIndex < count) ? nIndex : count - 1;
  SetSize(old.m_nRows - (bRow ? 1 : 0), old.m_nCols - (bRow ? 0 : 1), 0.0);
  for (int r = 0; r < m_nRows; ++r)
  {
    for (int c = 0; c < m_nCols; ++c)
    {
      const int fromRow = (bRow && r >= removed) ? r + 1 : r;
      const int fromCol = (!bRow && c >= removed) ? c + 1 : c;
      (*this)(r, c) = old(fromRow, fromCol);
    }
  }
}
