// CKsarPageCubicEffect: the bird's-eye pages: one per saved 3-D scene marked for output.
#pragma once

#include "Pages/KsarPageBase.h"

class CKsarPageCubicEffect : public CKsarPageBase
{
public:
  CKsarPageCubicEffect() = default;
  ~CKsarPageCubicEffect() override = default;

  EMissingSitePolicy GetMissingSitePolicy() const override { return EMissingSitePolicy::DrawAll; }
};
