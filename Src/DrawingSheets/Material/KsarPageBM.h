// CKsarPageBM: the four material-table sheets of every site.
#pragma once

#include "Pages/KsarPageBase.h"

class CKsarPageBM : public CKsarPageBase
{
public:
  CKsarPageBM() = default;
  ~CKsarPageBM() override = default;

  EMissingSitePolicy GetMissingSitePolicy() const override { return EMissingSitePolicy::DiscardBorder; }
};
