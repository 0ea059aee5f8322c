// CKsarCalcAddLoadData: a plain record of two 32-bit values, kept for the readers of the
// calculation's records.
#pragma once

#include "Types.h"

class CKsarCalcAddLoadData
{
public:
  CKsarCalcAddLoadData() = default;
  CKsarCalcAddLoadData(const CKsarCalcAddLoadData&) = default;
  CKsarCalcAddLoadData& operator=(const CKsarCalcAddLoadData&) = default;
  virtual ~CKsarCalcAddLoadData() = default;

  LONG m_nValue1 = 0;
  LONG m_nValue2 = 0;
};
