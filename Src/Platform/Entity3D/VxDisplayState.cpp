// The display flags of a render window's entities.
#include "VxDisplayState.h"

#include "VxEntityObj.h"

// Keeps one on/off flag per entity key, so entities with the same key share a flag and a key
// without an entry counts as displayed.
BOOL CVxDisplayState::SetValue(const CVxEntityObj* pEtt, LONG nId, const void* pValue)
{
  if (!pEtt || !pValue || nId != kVxPropDisplay)
    return FALSE;
  m_flags[pEtt->GetKey()] = *static_cast<const BOOL*>(pValue) ? TRUE : FALSE;
  return TRUE;
}

BOOL CVxDisplayState::IsDisplayed(const CVxEntityObj* pEtt) const
{
  if (!pEtt)
    return FALSE;
  const auto it = m_flags.find(pEtt->GetKey());
  return it == m_flags.end() || it->second;
}
