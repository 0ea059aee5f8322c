// CCmdActRecommandData: the recommendation frame (10083). It stays current while a page lays out
// recommended members; the creations and modifications the page starts meanwhile join it, and its
// CloseAction files them as one history step named by the frame.
#pragma once

#include "Command/CmdActBase.h"

class CCmdActRecommandData : public CCmdActBase
{
public:
  BOOL IsFrame() const override { return TRUE; }
};
