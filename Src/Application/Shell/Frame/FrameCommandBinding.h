// The frame's own command families on the command router: the input and setup pages with the
// ribbon's mapped ids, the input box and new document, the support-detail data file, the program
// settings and drawing-environment sheets, the help commands, and the 3-D display switches (50192,
// 50193, 50349; 50194 is accepted without action).
// Everything here decides without a window; the wx frame binds it once.
#pragma once

#include "Types.h"

#include <functional>

class CCommandRouter;
class CInputPageHost;
class IFrameSurface;

struct CFrameCommandHooks
{
  // 57600: the application's new document (the page protocol's part follows it here).
  std::function<void()> fnNewDocument;
  // The navigation bar's selected item, for the new document's page.
  std::function<UINT()> fnSelectedNavigationItem;
  // Selects a navigation item as the user's click does (50148 selects the quantity item).
  std::function<void(UINT nId)> fnSelectNavigationItem;
};

// Binds the families to the router; surface and host are not owned and outlive the router.
void BindFrameCommands(CCommandRouter& router, IFrameSurface& surface, CInputPageHost& host,
                       CFrameCommandHooks hooks);

class CKsarDoc;

// 50192: state 0 of the command generator's existing-condition layer is inverted. 50193: every
// site's layer takes the inverse of site 0's state 0 (nothing without sites). FALSE when there was
// nothing to switch.
BOOL ToggleExistingLayer(CKsarDoc& doc);
BOOL ToggleSiteLayers(CKsarDoc& doc);
// Their check states: 1 while the state is set, 0 otherwise (and without sites).
int ExistingLayerCheck(CKsarDoc& doc);
int SiteLayersCheck(CKsarDoc& doc);
