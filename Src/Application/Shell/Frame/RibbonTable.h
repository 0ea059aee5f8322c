// The ribbon of the main frame as one table: tabs, their groups and the groups' controls with
// their command ids and captions. The wx frame realises the ribbon from it and the customise sheet
// lists it; nothing else describes the ribbon.
#pragma once

#include "Types.h"

#include <cstdint>
#include <vector>

enum class RibbonControlKind : std::int32_t
{
  Button = 0,
  Toggle = 1, // a button with a check state
  Combo = 2,  // a drop-down list in the group
  Edit = 3,   // a text entry in the group
};

struct CRibbonControl
{
  UINT nId;
  const char* pszCaption;
  RibbonControlKind kind = RibbonControlKind::Button;
};

struct CRibbonGroup
{
  const char* pszCaption;
  UINT nId;
  std::vector<CRibbonControl> controls;
};

struct CRibbonTab
{
  const char* pszCaption;
  UINT nId; // 0 where the tab has no id of its own
  std::vector<CRibbonGroup> groups;
};

// The nine tabs in their order.
const std::vector<CRibbonTab>& GetRibbonTabs();
// The control of the id in the ribbon, or null.
const CRibbonControl* FindRibbonControl(UINT nId);
