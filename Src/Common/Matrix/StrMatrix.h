// CStrMatrix: dense row-major matrix of texts, with sizing, element access, minors, comparison and
// its stored form (the counts, then each text in the archive's string form).
#pragma once

#include "Matrix/MatrixBlock.h"
#include "String.h"

class CStrMatrix : public CMatrixBlock<CStrMatrix, CString, 1>
{
public:
  CStrMatrix() = default;
  CStrMatrix(int nRows, int nCols, const CString& strValue) : CMatrixBlock(nRows, nCols, strValue) {}
  CStrMatrix(const CStrMatrix& m) = default;
  CStrMatrix(CStrMatrix&& m) noexcept = default;
  CStrMatrix& operator=(const CStrMatrix& m) = default;
  CStrMatrix& operator=(CStrMatrix&& m) noexcept = default;
  ~CStrMatrix() override = default;
};
