// CQnBaseBMStd::MergeBMList: records of the same item combine into the first one met.
#include "QnBaseBMStd.h"

#include "Record/BMData.h"
#include "Record/BMItemKey.h"

#include <memory>

// Folds src into dest: for every CBMData in src it scans dest from the front, including copies
// appended earlier in the same call, so duplicates within src combine too.
void CQnBaseBMStd::MergeBMList(CBMDataList& dest, const CObArray& src, int nMode, int, int, int)
{
  for (INT_PTR i = 0; i < src.GetSize(); ++i)
  {
    const auto* pRecord = dynamic_cast<const CBMData*>(src.GetAt(i));
    if (!pRecord)
      continue;
    CBMData* pSame = nullptr;
    for (INT_PTR j = 0; j < dest.GetSize() && !pSame; ++j)
    {
      CBMData* pDest = dest.GetAt(j);
      if (pDest && CBMItemKey::IsSameItem(*pDest, *pRecord, nMode))
        pSame = pDest;
    }
    if (!pSame)
    {
      // The unique_ptr keeps the copy until Add has returned, so a throwing Add does not leak it.
      std::unique_ptr<CBMData> pCopy(pRecord->Clone());
      dest.Add(pCopy.get());
      pCopy.release();
      continue;
    }
    const double dSum = pSame->GetResult() + pRecord->GetResult();
    pSame->AppendFormulaTerms(*pRecord);
    pSame->SetResult(dSum);
    pSame->m_strCalcFormula.Empty();
    pSame->m_dMultiplier = dSum;
  }
}
