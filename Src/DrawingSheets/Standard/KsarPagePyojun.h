// CKsarPagePyojun: the two standard sheets of every site in standard mode.
#pragma once

#include "Pages/KsarPageBase.h"

class CKsarPagePyojun : public CKsarPageBase
{
public:
  CKsarPagePyojun() = default;
  ~CKsarPagePyojun() override = default;
};
