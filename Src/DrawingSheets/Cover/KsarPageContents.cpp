// The cover class's border title.
#include "Cover/KsarPageContents.h"

#include "Pages/KsarPageInfo.h"

CString CKsarPageContents::GetFrameTitle(const CKsarPageInfo& info) const
{
  return info.m_strTitle == "표 지" ? CString() : info.m_strTitle;
}
