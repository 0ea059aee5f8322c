// The one factory of the control objects a dialog makes for its template items.
#pragma once

#include "Resources/DialogTemplate.h"
#include "Window/Wnd.h"

#include <memory>

// A new, not yet created control object of the item's kind (a plain CWnd for kinds without a class
// of their own). The dialog creates its window and owns it.
std::unique_ptr<CWnd> MakeTemplateControl(const CDialogItem& item);
