// The page classes' shared counting, title and record lookup.
#include "Pages/KsarPageBase.h"

#include "Pages/KsarPageInfo.h"
#include "Set/KsarOutDrawStd.h"

CKsarOutDrawStd* CKsarPageBase::GetSet() const
{
  return dynamic_cast<CKsarOutDrawStd*>(GetOwner());
}

LONG CKsarPageBase::CountPages()
{
  CKsarOutDrawStd* pSet = GetSet();
  if (!pSet)
    return m_nPage = 0;
  if (pSet->GetCountTotalPage() == 0 && !pSet->IsBuildingPages())
  {
    // The rebuild replaces every part, this one included: the scope keeps it alive until we return.
    CDrawPageMng::CCallScope scope(pSet->GetPageMng());
    pSet->MakePageInfo();
  }
  m_nPage = pSet->GetCountCategoryPage(GetPartTitle());
  return m_nPage;
}

CKsarPageInfo* CKsarPageBase::GetDrawRecord() const
{
  const CKsarOutDrawStd* pSet = GetSet();
  return pSet ? pSet->GetPageInfoOrg(GetPartTitle(), pSet->m_nCurPage - m_nSttPage) : nullptr;
}

CString CKsarPageBase::GetTitle()
{
  const CKsarPageInfo* pInfo = GetDrawRecord();
  return pInfo ? pInfo->m_strTitle : CString();
}

CString CKsarPageBase::GetFrameTitle(const CKsarPageInfo& info) const
{
  return info.m_strTitle;
}
