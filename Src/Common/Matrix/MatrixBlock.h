// CMatrixBlock: the row-major element block shared by the number and text matrices: sizing, element
// access, minors, comparison and the stored form (int32 rows, int32 columns, then the elements).
#pragma once

#include "Archive.h"
#include "Object.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

// DERIVED is the matrix class itself, TYPE its element, STORED_MIN_BYTES the least number of bytes an
// element takes in an archive (bounds a hostile size before anything is allocated).
template <class DERIVED, class TYPE, std::size_t STORED_MIN_BYTES> class CMatrixBlock : public CObject
{
public:
  // An empty matrix: 0 rows, 0 columns, no block.
  CMatrixBlock() = default;
  // nRows × nCols elements equal to value; empty unless both counts are positive.
  CMatrixBlock(int nRows, int nCols, const TYPE& value) { SetSize(nRows, nCols, value); }
  CMatrixBlock(const CMatrixBlock& m) : CObject(m) { CopyFrom(m); }
  CMatrixBlock(CMatrixBlock&& m) noexcept { Swap(m); }
  ~CMatrixBlock() override = default;

  // Deep copy; assigning a matrix to itself does nothing.
  CMatrixBlock& operator=(const CMatrixBlock& m)
  {
    if (&m != this)
      CopyFrom(m);
    return *this;
  }
  CMatrixBlock& operator=(CMatrixBlock&& m) noexcept
  {
    if (&m != this)
    {
      Clear();
      Swap(m);
    }
    return *this;
  }

  // Releases the block, then builds nRows × nCols elements equal to value when both counts are
  // positive; otherwise the matrix stays empty. The old contents are never kept.
  void SetSize(int nRows, int nCols, const TYPE& value)
  {
    Clear();
    if (nRows <= 0 || nCols <= 0)
      return;
    const std::size_t count = static_cast<std::size_t>(nRows) * static_cast<std::size_t>(nCols);
    m_pData = std::make_unique<TYPE[]>(count);
    std::fill(m_pData.get(), m_pData.get() + count, value);
    m_nRows = nRows;
    m_nCols = nCols;
  }

  // TRUE when both counts and the block are non-zero.
  BOOL IsValid() const { return m_nRows != 0 && m_nCols != 0 && m_pData != nullptr; }

  // Sets every element to value.
  DERIVED& SetAll(const TYPE& value)
  {
    std::fill(m_pData.get(), m_pData.get() + GetElementCount(), value);
    return static_cast<DERIVED&>(*this);
  }

  // Element (nRow, nCol), 0-based. Not checked: callers keep the indexes inside the matrix.
  TYPE& operator()(int nRow, int nCol) { return m_pData[Offset(nRow, nCol)]; }
  const TYPE& operator()(int nRow, int nCol) const { return m_pData[Offset(nRow, nCol)]; }

  // The matrix without row nRow and column nCol. A matrix of exactly one row or one column is
  // returned whole. An index outside the matrix removes nothing on its side, so the top-left
  // (rows − 1) × (cols − 1) part remains.
  DERIVED GetMinor(int nRow, int nCol) const
  {
    if (m_nRows == 1 || m_nCols == 1)
      return static_cast<const DERIVED&>(*this);
    DERIVED minor;
    minor.SetSize(m_nRows - 1, m_nCols - 1, TYPE());
    for (int r = 0; r < minor.m_nRows; ++r)
    {
      const int from = (nRow >= 0 && r >= nRow) ? r + 1 : r;
      for (int c = 0; c < minor.m_nCols; ++c)
        minor(r, c) = (*this)(from, (nCol >= 0 && c >= nCol) ? c + 1 : c);
    }
    return minor;
  }

  // Equal counts and every pair of elements exactly equal.
  friend bool operator==(const DERIVED& a, const DERIVED& b)
  {
    return a.m_nRows == b.m_nRows && a.m_nCols == b.m_nCols &&
           std::equal(a.m_pData.get(), a.m_pData.get() + a.GetElementCount(), b.m_pData.get());
  }
  friend bool operator!=(const DERIVED& a, const DERIVED& b) { return !(a == b); }

  // Storing: int32 rows, int32 columns, then the elements row after row when both are positive.
  // Loading accepts a zero count as an empty matrix; a negative count, a size larger than the bytes
  // left or a truncated block throws CArchiveException and leaves the matrix as it was.
  void Serialize(CArchive& ar) override
  {
    if (ar.IsStoring())
    {
      ar << static_cast<int>(m_nRows) << static_cast<int>(m_nCols);
      for (std::size_t i = 0; i < GetElementCount(); ++i)
        ar << m_pData[i];
      return;
    }
    const LONG rows = ar.ReadObjectCount(0);
    const LONG cols = ar.ReadObjectCount(0);
    DERIVED loaded;
    if (rows > 0 && cols > 0)
    {
      const ULONGLONG count = static_cast<ULONGLONG>(rows) * static_cast<ULONGLONG>(cols);
      const ULONGLONG left = ar.GetBytesLeft();
      const bool bounded = left != std::numeric_limits<ULONGLONG>::max();
      if (bounded && count > left / STORED_MIN_BYTES)
      {
        CString detail;
        detail.Format("matrix of %d x %d elements larger than the bytes left", rows, cols);
        ar.ThrowError(CArchiveException::badIndex, detail);
      }
      // Of a stream that cannot tell its length, memory grows only with the elements actually read.
      std::vector<TYPE> values;
      values.reserve(bounded ? static_cast<std::size_t>(count) : 0);
      for (ULONGLONG i = 0; i < count; ++i)
      {
        TYPE value{};
        ar >> value;
        values.push_back(std::move(value));
      }
      loaded.SetSize(rows, cols, TYPE());
      std::move(values.begin(), values.end(), loaded.m_pData.get());
    }
    Swap(loaded);
  }

  LONG m_nRows = 0;                // row count
  LONG m_nCols = 0;                // column count
  std::unique_ptr<TYPE[]> m_pData; // rows × cols elements, row after row; null when empty

protected:
  std::size_t GetElementCount() const
  {
    return m_pData ? static_cast<std::size_t>(m_nRows) * static_cast<std::size_t>(m_nCols) : 0;
  }
  std::size_t Offset(int nRow, int nCol) const
  {
    return static_cast<std::size_t>(nRow) * static_cast<std::size_t>(m_nCols) +
           static_cast<std::size_t>(nCol);
  }
  void Clear()
  {
    m_pData.reset();
    m_nRows = 0;
    m_nCols = 0;
  }
  void Swap(CMatrixBlock& m) noexcept
  {
    std::swap(m_nRows, m.m_nRows);
    std::swap(m_nCols, m.m_nCols);
    std::swap(m_pData, m.m_pData);
  }

private:
  void CopyFrom(const CMatrixBlock& m)
  {
    if (m.m_nRows <= 0 || m.m_nCols <= 0 || !m.m_pData)
    {
      Clear();
      return;
    }
    const std::size_t count = m.GetElementCount();
    auto block = std::make_unique<TYPE[]>(count);
    std::copy(m.m_pData.get(), m.m_pData.get() + count, block.get());
    m_pData = std::move(block);
    m_nRows = m.m_nRows;
    m_nCols = m.m_nCols;
  }
};
