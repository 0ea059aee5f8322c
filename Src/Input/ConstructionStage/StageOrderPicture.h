// The picture of one construction order, as the preview and the ground-water step popups show it.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarInputStd;
class CSkedra;

// Clears the view's canvas at the page drawing scale and, when the order exists (nStep and nOrder
// not negative), draws the side of analysis nAna of site nSite after that order with its name
// (strName) above it: text at a quarter of the picture's width, five text heights above its top.
void DrawStageOrderPicture(CKsarInputStd& std, CSkedra& view, LONG nSite, LONG nAna, LONG nStep, LONG nOrder,
                           const CString& strName);
