// CKsarPageContents: the cover and drawing-list pages of every site.
#pragma once

#include "Pages/KsarPageBase.h"

class CKsarPageContents : public CKsarPageBase
{
public:
  CKsarPageContents() = default;
  ~CKsarPageContents() override = default;
};
