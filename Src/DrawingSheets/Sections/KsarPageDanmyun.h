// CKsarPageDanmyun: the section sheets: one per design section marked for drawing, then the earthwork-section
// sheets.
#pragma once

#include "Pages/KsarPageBase.h"

class CKsarPageDanmyun : public CKsarPageBase
{
public:
  CKsarPageDanmyun() = default;
  ~CKsarPageDanmyun() override = default;
};
