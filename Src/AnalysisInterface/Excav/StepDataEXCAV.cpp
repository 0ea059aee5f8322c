// Defaults of an EXCAV stage and the writer of its deck lines.
#include "Excav/StepDataEXCAV.h"

#include "InputDeck/DeckText.h"
#include "Model/WholeNumber.h"

#include <algorithm>

namespace
{

// Sixteen fields of width 5 make a line of 80 columns.
constexpr INT_PTR kIntegersPerLine = 16;
// One triple takes 10 + 10 + 5 = 25 columns, so three take 75 and a fourth would pass column 80.
constexpr INT_PTR kTriplesPerLine = 3;

} // namespace

CStepData_EXCAV::CStepData_EXCAV()
{
  // Sharing InitData with later resets gives a new stage and a cleared one the same defaults.
  InitData();
}

CStepData_EXCAV::~CStepData_EXCAV() = default;

void CStepData_EXCAV::InitData()
{
  m_dExcavation = 0;
  m_nNumber1 = -1;
  m_nNumber2 = m_nNumber3 = m_nNumber4 = m_nNumber5 = m_nNumber6 = m_nNumber7 = m_nNumber8 = 0;
  m_dValue1 = m_dValue2 = m_dValue3 = 0;
  // A list added to the class has to be named here as well, or a reset stage would keep its old
  // rows.
  for (CDoubleArray* list : {&m_arrA1, &m_arrA2, &m_arrA3, &m_arrB, &m_arrC1, &m_arrC2, &m_arrC3, &m_arrD1,
                             &m_arrD2, &m_arrD3, &m_arrD4, &m_arrD5, &m_arrD6})
    list->RemoveAll();
  m_nTableNumber = 0;
  m_nTableCount = 0;
  m_dTable1 = m_dTable2 = m_dTable3 = m_dTable4 = m_dTable5 = 0;
}

void CStepData_EXCAV::WriteData(CStdioFile* pFile) const
{
  // Numbers 3 to 6 are printed here and also steer the blocks below. The blocks come in the order
  // 4, 3, 5, 6, not in numeric order.
  WriteDeckFormat(pFile, "STEP/%5d%5d%5d%5d%5d%5d%5d%5d%10.3f%10.3f%10.3f\n", m_nNumber1, m_nNumber2,
                  m_nNumber3, m_nNumber4, m_nNumber5, m_nNumber6, m_nNumber7, m_nNumber8, m_dValue1,
                  m_dValue2, m_dValue3);

  if (m_nNumber4 > 0)
  {
    // The shortest list sets the number of rows, so lists of 5, 5 and 4 entries give 4 rows and no
    // index runs past an end.
    const INT_PTR rows = std::min({m_arrA1.GetSize(), m_arrA2.GetSize(), m_arrA3.GetSize()});
    for (INT_PTR i = 0; i < rows; ++i)
      WriteDeckFormat(pFile, "%10.3f%10.3f%10.3f\n", m_arrA1[i], m_arrA2[i], m_arrA3[i]);
  }

  if (m_nNumber3 > 0)
  {
    const INT_PTR count = m_arrB.GetSize();
    for (INT_PTR i = 0; i < count; ++i)
    {
      // The list holds doubles, while %5d needs an integer.
      WriteDeckFormat(pFile, "%5d", TruncateToLong(m_arrB[i]));
      // Seventeen entries give lines of 16 and 1; an empty list writes no line break at all.
      if ((i + 1) % kIntegersPerLine == 0 || i + 1 == count)
        WriteDeckText(pFile, "\n");
    }
  }

  if (m_nNumber5 > 0)
  {
    const INT_PTR count = std::min({m_arrC1.GetSize(), m_arrC2.GetSize(), m_arrC3.GetSize()});
    for (INT_PTR i = 0; i < count; ++i)
    {
      WriteDeckFormat(pFile, "%10.3f%10.3f%5d", m_arrC1[i], m_arrC2[i], TruncateToLong(m_arrC3[i]));
      if ((i + 1) % kTriplesPerLine == 0 || i + 1 == count)
        WriteDeckText(pFile, "\n");
    }
  }

  // Zero is the default, so a stage whose table lists are still empty lands in case 0 and writes
  // no rows. Values other than 0, 1 and 2 write no table.
  switch (m_nNumber6)
  {
  case 0:
  {
    const INT_PTR rows = std::min({m_arrD1.GetSize(), m_arrD2.GetSize(), m_arrD3.GetSize(), m_arrD4.GetSize(),
                                   m_arrD5.GetSize(), m_arrD6.GetSize()});
    for (INT_PTR i = 0; i < rows; ++i)
      WriteDeckFormat(pFile, "%5d%10.3f%10.3f%10.3f%10.3f%10.3f%10.3f\n", static_cast<LONG>(i + 1),
                      m_arrD1[i], m_arrD2[i], m_arrD3[i], m_arrD4[i], m_arrD5[i], m_arrD6[i]);
    break;
  }
  case 1:
  case 2:
    WriteDeckFormat(pFile, "%5d%5.0f%10.3f%10.3f%10.3f%10.3f%10.3f\n", m_nTableNumber,
                    static_cast<double>(m_nTableCount), m_dTable1, m_dTable2, m_dTable3, m_dTable4,
                    m_dTable5);
    break;
  default:
    break;
  }
}
