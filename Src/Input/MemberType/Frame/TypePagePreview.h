// The preview step the section-figure type pages share: the view's canvas cleared (its dimension
// scale set to the page scale when asked), the base's catalogue section figure drawn into a child
// canvas and merged, then the base's zoom.
#pragma once

#include "Types.h"

class CKsarInputBaseDlg;
class CSkedra;

// The page's view canvas when its window is visible; null otherwise.
CSkedra* GetVisiblePreviewCanvas(const CKsarInputBaseDlg& page);
// Draws the section figure of the page's GetBeamSelectTree into the visible preview canvas; FALSE
// (nothing drawn) without a visible view.
BOOL DrawSectionPreview(CKsarInputBaseDlg& page, BOOL bSetDimScale);
