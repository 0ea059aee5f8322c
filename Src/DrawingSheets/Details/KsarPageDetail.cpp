// The detail page class's record lookup.
#include "Details/KsarPageDetail.h"

#include "Set/KsarOutDrawStd.h"

CKsarPageInfo* CKsarPageDetail::GetDrawRecord() const
{
  const CKsarOutDrawStd* pSet = GetSet();
  return pSet ? pSet->GetCurPageInfo() : nullptr;
}
