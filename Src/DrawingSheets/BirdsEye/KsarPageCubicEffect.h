// CKsarPageCubicEffect: the bird's-eye pages: one per saved 3-D scene marked for output.
#pragma once

#include "Pages/KsarPageBase.h"

class CVxSceneData;

class CKsarPageCubicEffect : public CKsarPageBase
{
public:
  CKsarPageCubicEffect() = default;
  ~CKsarPageCubicEffect() override = default;

  // Drawn without a site too: only the border's project texts are left out.
  EMissingSitePolicy GetMissingSitePolicy() const override { return EMissingSitePolicy::DrawAll; }
  // The scene's picture moved onto the sheet and placed as a movable block.
  void DrawBody(CSkedra& page, const CKsarPageInfo& info) override;

  // The scene at the position of the site's scene list; null outside it.
  CVxSceneData* GetSceneData(LONG nIndex, LONG nTemp) const;
  // Adds a copy of the scene's picture to the target (the scene keeps its own); nothing without it.
  void DrawScenePicture(CSkedra& target, LONG nIndex, LONG nTemp) const;
};
