// The quantity seam of the input pages: calls are logged for tests and answer as a project without
// quantities until the quantity take-off is linked.
#include "QuantityEntry.h"

namespace
{
CSeamLog g_log;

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
  return nullptr;
}

LONG GetTempOutBMObjSize(CKsarOutBMStd* pOutBM)
{
  g_log.Add("GetTempOutBMObjSize", {Present(pOutBM)});
  return 0;
}

void MakeTmpOutBMObj(CKsarOutBMStd* pOutBM)
{
  g_log.Add("MakeTmpOutBMObj", {Present(pOutBM)});
}

void CheckBMData(CKsarOutBMObj* pOutBMObj, CKsarTogongDanmyun* pSection)
{
  g_log.Add("CheckBMData", {Present(pOutBMObj), Present(pSection)});
}

void GetStringArrayOscillation(CKsarOutBMObj* pOutBMObj, CStringArray& list)
{
  list.RemoveAll();
  g_log.Add("GetStringArrayOscillation", {Present(pOutBMObj)});
}
} // namespace quantity_entry
