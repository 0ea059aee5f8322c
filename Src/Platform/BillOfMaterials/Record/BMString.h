// CBMString and CBMSumString: one line of a basis sheet (a heading, an item with its record's
// texts and quantity, a subtotal or a total) and one row of a summary table (an item's texts with
// one quantity per column).
#pragma once

#include "BMItemKey.h"

#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"

#include <cstdint>
#include <vector>

class CBMString : public CObject
{
public:
  enum class Kind : std::int32_t
  {
    Heading = 0,
    Item = 1,
    Subtotal = 2,
    Total = 3,
  };

  // The size lines joined by one blank, empty lines left out.
  CString GetJoinedSize() const
  {
    CString s;
    for (const CString& size : m_strSize)
    {
      if (size.IsEmpty())
        continue;
      if (!s.IsEmpty())
        s += " ";
      s += size;
    }
    return s;
  }

  Kind m_nKind = Kind::Item;
  int m_nCode = -1;
  int m_nIdxSmallClass = 0;
  int m_nIdxItem = 0;
  CString m_strBigClass; // work item
  CString m_strMidClass;
  CString m_strSize[4];
  CString m_strUnit;
  CString m_strShowFormula;
  CString m_strPartName;
  CString m_strRemark;
  double m_dResult = 0.0;
  // A subtotal's or total's item lines: their positions in the same list (written as a sum of them).
  std::vector<INT_PTR> m_summedLines;
};

class CBMSumString : public CObject
{
public:
  // A row without an item: the one row of a table built from empty lists.
  BOOL IsBlank() const { return m_bBlank; }

  CString m_strBigClass; // work item
  CString m_strMidClass;
  CString m_strSize; // the size lines of the merge level joined by one blank
  CString m_strUnit;
  CDoubleArray m_dArrQuantity; // one quantity per column
  CBMItemKey m_key;            // the mode-1 item the row stands for
  BOOL m_bBlank = FALSE;
};
