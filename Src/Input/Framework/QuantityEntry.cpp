// The quantity seam of the input pages: each call is logged for tests and forwarded to the quantity
// take-off.
#include "QuantityEntry.h"

#include "Root/KsarOutBMStd.h"
#include "Site/KsarOutBMObj.h"

namespace
{
// Stands between the input pages and the quantity objects, so that a page can ask for quantities
// without checking for null itself. The five forwarding functions log first and test the pointer
// afterwards, so a call is recorded even when there is no object to take it. They share this one
// log, which records nothing until SetTestLog gives it a list.
CSeamLog g_log;

// A pointer is logged as 1 or 0, because an address would differ from run to run.
double Present(const void* p)
{
  return p ? 1.0 : 0.0;
}
} // namespace

namespace quantity_entry
{
void SetTestLog(std::vector<CQuantityEntryCall>* pLog)
{
  g_log.Set(pLog);
}

CKsarOutBMObj* GetTempOutBMObj(CKsarOutBMStd* pOutBM, LONG nSite)
{
  g_log.Add("GetTempOutBMObj", {Present(pOutBM), static_cast<double>(nSite)});
  return pOutBM ? pOutBM->GetTempOutBMObj(nSite) : nullptr;
}

LONG GetTempOutBMObjSize(CKsarOutBMStd* pOutBM)
{
  g_log.Add("GetTempOutBMObjSize", {Present(pOutBM)});
  return pOutBM ? static_cast<LONG>(pOutBM->GetTempOutBMSize()) : 0;
}

void MakeTmpOutBMObj(CKsarOutBMStd* pOutBM)
{
  g_log.Add("MakeTmpOutBMObj", {Present(pOutBM)});
  if (pOutBM)
    pOutBM->MakeTmpOutBMObj();
}

void CheckBMData(CKsarOutBMObj* pOutBMObj, CKsarTogongDanmyun* pSection)
{
  g_log.Add("CheckBMData", {Present(pOutBMObj), Present(pSection)});
  if (pOutBMObj)
    pOutBMObj->CheckBMData(pSection);
}

void GetStringArrayOscillation(CKsarOutBMObj* pOutBMObj, CStringArray& list)
{
  g_log.Add("GetStringArrayOscillation", {Present(pOutBMObj)});
  if (pOutBMObj)
    pOutBMObj->GetStringArrayOscillation(list);
  else
    list.RemoveAll();
}
} // namespace quantity_entry
