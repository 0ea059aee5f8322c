// CStepData_EXCAV: one construction stage of the EXCAV deck and its writer.
#pragma once

#include "Arrays/NumberArrays.h"
#include "File.h"
#include "Object.h"
#include "Types.h"

class CStepData_EXCAV : public CObject
{
public:
  CStepData_EXCAV();
  ~CStepData_EXCAV() override;

  // Puts every field back to its default and empties the lists.
  void InitData();

  // Writes the stage: the STEP/ line, then the row block (number 4 > 0), the integer block
  // (number 3 > 0), the triple block (number 5 > 0) and the table chosen by number 6.
  void WriteData(CStdioFile* pFile) const;

  double m_dExcavation; // m; listed after "BOTTOM/"
  LONG m_nNumber1, m_nNumber2, m_nNumber3, m_nNumber4, m_nNumber5, m_nNumber6, m_nNumber7, m_nNumber8;
  double m_dValue1, m_dValue2, m_dValue3;
  CDoubleArray m_arrA1, m_arrA2, m_arrA3;                            // row block
  CDoubleArray m_arrB;                                               // integer block
  CDoubleArray m_arrC1, m_arrC2, m_arrC3;                            // triple block
  CDoubleArray m_arrD1, m_arrD2, m_arrD3, m_arrD4, m_arrD5, m_arrD6; // table kind 0
  LONG m_nTableNumber;
  LONG m_nTableCount;
  double m_dTable1, m_dTable2, m_dTable3, m_dTable4, m_dTable5;
};
