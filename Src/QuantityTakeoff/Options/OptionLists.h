// The drop lists of the quantity option pages.
#pragma once

#include "Arrays.h"
#include "Types.h"

#include <initializer_list>

class CWnd;

// The combo of the id on the page gets exactly the texts, in order; nothing without that combo.
void FillOptionCombo(CWnd& page, UINT nID, const CStringArray& texts);
void FillOptionCombo(CWnd& page, UINT nID, std::initializer_list<const char*> texts);
