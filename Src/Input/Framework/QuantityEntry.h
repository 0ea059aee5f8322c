// The input pages' calls into the quantity take-off: each call has the arguments the quantity
// objects take and forwards to them; without a take-off or quantity object it answers as a project
// without quantities (no quantity object, nothing computed, an empty choice list). A test log, when
// one is set, gets one line per call (name, numbers, texts), so tests see what a page asked for.
#pragma once

#include "SeamLog.h"

#include "Arrays.h"
#include "Types.h"

#include <vector>

class CKsarOutBMObj;
class CKsarOutBMStd;
class CKsarTogongDanmyun;

using CQuantityEntryCall = CSeamCall;

namespace quantity_entry
{
// Null (the default): calls are not recorded. The log is not owned.
void SetTestLog(std::vector<CQuantityEntryCall>* pLog);

// The quantity object of a site (owned by the take-off); null without a take-off or when the index
// is out of range.
CKsarOutBMObj* GetTempOutBMObj(CKsarOutBMStd* pOutBM, LONG nSite);
// The number of quantity objects the quantity root holds; 0 without one.
LONG GetTempOutBMObjSize(CKsarOutBMStd* pOutBM);
// One quantity object made again per site of the project; nothing without a take-off.
void MakeTmpOutBMObj(CKsarOutBMStd* pOutBM);
// An earthwork section completed with its earthwork areas and lower-soil data, computing only what it
// lacks; nothing without a quantity object or section.
void CheckBMData(CKsarOutBMObj* pOutBMObj, CKsarTogongDanmyun* pSection);
// The drilling-method choices of a site's quantity object ("적용안함" first); emptied without one.
void GetStringArrayOscillation(CKsarOutBMObj* pOutBMObj, CStringArray& list);
} // namespace quantity_entry
