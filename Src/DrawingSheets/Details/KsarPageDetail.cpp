// The detail page class's record lookup.
#include "Details/KsarPageDetail.h"

#include "Pages/KsarPageInfo.h"
#include "Set/KsarOutDrawStd.h"

// Takes the set's current page as the draw record and counts a page as filled when its first
// detail position is not negative.
CKsarPageInfo* CKsarPageDetail::GetDrawRecord() const
{
  const CKsarOutDrawStd* pSet = GetSet();
  return pSet ? pSet->GetCurPageInfo() : nullptr;
}

BOOL CKsarPageDetail::HasFirstItem(const CKsarPageInfo& info) const
{
  return info.GetDetailPos(0) >= 0;
}
