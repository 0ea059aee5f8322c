// Take-off lines: copies and the Shell sort of a take-off list.
#include "Site/TempJewon.h"

// Copies take-off lines field by field and sorts an array of them in an order chosen by the
// caller. The copy constructor uses the assignment operator, so a new field needs copying there
// only. The sort moves the pointers in the array and not the records, so a pointer to a line stays
// valid.
CTempJewon::CTempJewon(const CTempJewon& src) : CObject()
{
  *this = src;
}

CTempJewon& CTempJewon::operator=(const CTempJewon& src)
{
  if (&src == this)
    return *this;
  m_nGroupIndex = src.m_nGroupIndex;
  m_nClassBig = src.m_nClassBig;
  m_nClassSmall = src.m_nClassSmall;
  m_nSectionType = src.m_nSectionType;
  m_dJewonH = src.m_dJewonH;
  m_dJewonB = src.m_dJewonB;
  m_dJewonT1 = src.m_dJewonT1;
  m_dJewonT2 = src.m_dJewonT2;
  m_dJewonEx1 = src.m_dJewonEx1;
  m_dJewonEx2 = src.m_dJewonEx2;
  m_dJewonEx3 = src.m_dJewonEx3;
  m_dLength = src.m_dLength;
  m_dCount = src.m_dCount;
  m_dUnitWeight = src.m_dUnitWeight;
  m_dExtraFactor = src.m_dExtraFactor;
  m_dWeight = src.m_dWeight;
  m_dWeightTotal = src.m_dWeightTotal;
  m_dLengthBurying = src.m_dLengthBurying;
  m_dAreaTotal = src.m_dAreaTotal;
  m_dAreaUnit = src.m_dAreaUnit;
  m_dPlateB = src.m_dPlateB;
  m_dPlateH = src.m_dPlateH;
  m_dPlateL = src.m_dPlateL;
  m_dLengthSpan = src.m_dLengthSpan;
  m_dDiameter = src.m_dDiameter;
  m_strJewon = src.m_strJewon;
  m_arrKey.Copy(src.m_arrKey);
  m_arrValue = src.m_arrValue;
  m_nPieceIndex = src.m_nPieceIndex;
  return *this;
}

void ShellSortTempJewonList(CObArray& arr, TempJewonAfter pAfter)
{
  const INT_PTR n = arr.GetSize();
  INT_PTR gap = 1;
  // For 20 lines the gap grows 1, 4, 13 and stops, as 40 is not below 20; dividing by 3 then gives
  // 13, 4, 1 and 0, which ends the sort.
  while (gap * 3 + 1 < n)
    gap = gap * 3 + 1;
  for (; gap > 0; gap /= 3)
  {
    for (INT_PTR i = gap; i < n; ++i)
    {
      CObject* pItem = arr[i];
      const auto* pJewon = static_cast<const CTempJewon*>(pItem);
      INT_PTR j = i;
      // Equal lines also answer "belongs after" and change places, so their order is not kept. The
      // loop still ends, because j falls by gap each time.
      while (j >= gap && (static_cast<const CTempJewon*>(arr[j - gap])->*pAfter)(*pJewon))
      {
        arr[j] = arr[j - gap];
        j -= gap;
      }
      arr[j] = pItem;
    }
  }
}
