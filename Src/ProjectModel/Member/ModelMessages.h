// The typed payloads of the window messages the model sends to the shell on the Host bus:
// deleting 3-D entities as one undo step (1524) and the layer-tree notification (42318).
#pragma once

#include "Arrays.h"
#include "KsarMessages.h"
#include "String.h"
#include "Types.h"

// WM_KSAR_DELETE_3D_ENTITIES, sent synchronously: the shell deletes the entities as one undo step
// (none for an empty list) and takes each synced member out of its owner map.
struct CDeleteEntitiesPayload
{
  CStringArray m_arrKeyEtt; // entity keys, in order
  CString m_strUndoCaption;
};

// WM_KSAR_LAYER_TREE_NOTIFY codes (wParam).
inline constexpr WPARAM kLayerTreeRegenerate = 4; // rebuild the layer tree and refresh the 3-D view

// WM_KSAR_LAYER_TREE_NOTIFY payload: three words, not read for kLayerTreeRegenerate.
struct CLayerTreeNotifyPayload
{
  DWORD m_dwWord[3] = {0, 0, 0};
};
