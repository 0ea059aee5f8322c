// The input pages' calls into the quantity take-off, which this build does not have yet: each call
// has the arguments the quantity objects take and answers as a project without quantities (no
// quantity object, nothing computed, an empty choice list); a test log, when one is set, gets one
// line per call (name, numbers, texts), so tests see what a page asked for.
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

// The quantity object of a site; null when the index is out of range (always, for now).
CKsarOutBMObj* GetTempOutBMObj(CKsarOutBMStd* pOutBM, LONG nSite);
// The number of quantity objects the quantity root holds.
LONG GetTempOutBMObjSize(CKsarOutBMStd* pOutBM);
// One quantity object made again per site of the project.
void MakeTmpOutBMObj(CKsarOutBMStd* pOutBM);
// An earthwork section completed with its earthwork areas and lower-soil data; nothing for null.
void CheckBMData(CKsarOutBMObj* pOutBMObj, CKsarTogongDanmyun* pSection);
// The drilling-method choices of a site's quantity object ("적용안함" first); emptied without one.
void GetStringArrayOscillation(CKsarOutBMObj* pOutBMObj, CStringArray& list);
} // namespace quantity_entry
