// The template of a shell popup dialog, registered once.
#pragma once

#include "Types.h"

#include <functional>

class CSize;
class CTemplateLayout;

// Registers template nIDD unless it is registered already: a title bar with the caption and a
// system menu, size in dialog units, and the controls place lays out (no bottom bar).
void RegisterPopupTemplate(UINT nIDD, const char* pszCaption, const CSize& size,
                           const std::function<void(CTemplateLayout&)>& place);
