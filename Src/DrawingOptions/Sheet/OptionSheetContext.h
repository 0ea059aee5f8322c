// COptionSheetContext: what the option sheet and its pages reach outside the options: the project
// data, the option root, the drawing set (which may be absent), the document's current site and
// the document's modified mark; and the refresh that follows a change of the options.
#pragma once

#include <functional>

class CDrawStd;
class CKsarDataStd;
class CKsarOutDrawingOptionStd;

struct COptionSheetContext
{
  CKsarDataStd* pDataStd = nullptr;
  CKsarOutDrawingOptionStd* pOptionStd = nullptr;
  CDrawStd* pDrawSet = nullptr; // the drawing set's base; null without a drawing set
  int& currentStructure;        // the document's current site index
  std::function<void()> markDocumentModified;
};

// Re-reads the border with the root's border file and prefix (nothing without a drawing set);
// FALSE when the border file cannot be read.
bool InitializeOptionBorder(const COptionSheetContext& context);

// After the options changed: every drawing page and the set are marked modified (when there is a
// set), the document is marked modified, then the main window is told to refresh its navigation
// trees' drawing list (1032 with -1, 0) and its drawing-page controls (1037).
void NotifyOptionsChanged(const COptionSheetContext& context);
