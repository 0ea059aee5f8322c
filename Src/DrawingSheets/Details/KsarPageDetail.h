// CKsarPageDetail: the detail sheets of every site, or of the whole project.
#pragma once

#include "Pages/KsarPageBase.h"

class CKsarPageDetail : public CKsarPageBase
{
public:
  CKsarPageDetail() = default;
  ~CKsarPageDetail() override = default;

  // The record of the current page itself (the detail pages of a site need not stand together).
  CKsarPageInfo* GetDrawRecord() const override;
  EMissingSitePolicy GetMissingSitePolicy() const override { return EMissingSitePolicy::NothingAtAll; }
  // The page's first detail slot holds a detail.
  BOOL HasFirstItem(const CKsarPageInfo& info) const override;
  // Makes the site current and registers its detail pages of every member group in the category.
  // No member group's detail sheet is built yet: nothing is registered.
  void RegisterSitePages(LONG nTemp, LONG) { m_nTemp = nTemp; }
};
