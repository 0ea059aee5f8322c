// The OK and Cancel buttons of the setup pages' popups, at the bottom right of their templates.
#pragma once

#include "Resources/TemplateLayout.h"

// Adds OK (the default button) and Cancel with their captions to the template's bottom row.
void PlacePopupButtons(CTemplateLayout& layout, const CDialogTemplate& tmpl, const char* pszOk,
                       const char* pszCancel);
