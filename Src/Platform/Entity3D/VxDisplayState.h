// CVxDisplayState: what a render window keeps besides the model: the preview manager drawn over the
// model and the display flags (property 102) of entities by key.
#pragma once

#include "String.h"
#include "Types.h"
#include "VxManage.h"

#include <map>

class CVxEntityObj;

// The property number of an entity's display on/off; its value is a BOOL.
inline constexpr LONG kVxPropDisplay = 102;

class CVxDisplayState
{
public:
  // Property 102 with a BOOL value sets the entity's display flag; other ids, a null entity or a null
  // value are ignored. TRUE when the flag was set.
  BOOL SetValue(const CVxEntityObj* pEtt, LONG nId, const void* pValue);
  // FALSE only for an entity whose flag was set off.
  BOOL IsDisplayed(const CVxEntityObj* pEtt) const;

  // In millimetres; owned by the window.
  CVxManage m_preview;

private:
  std::map<CString, BOOL> m_flags;
};
