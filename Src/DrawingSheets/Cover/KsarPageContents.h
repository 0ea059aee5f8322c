// CKsarPageContents: the cover and drawing-list pages of every site.
#pragma once

#include "Pages/KsarPageBase.h"

class CKsarPageContents : public CKsarPageBase
{
public:
  CKsarPageContents() = default;
  ~CKsarPageContents() override = default;

  EMissingSitePolicy GetMissingSitePolicy() const override { return EMissingSitePolicy::DrawAll; }
  // The cover sheet's border carries no title.
  CString GetFrameTitle(const CKsarPageInfo& info) const override;
  // Even sub-page: the project and site names; odd: the drawing list of every site.
  void DrawBody(CSkedra& page, const CKsarPageInfo& info) override;
};
