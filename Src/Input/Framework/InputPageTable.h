// The registration table of the input pages: menu id, IDD, menu text, caption, used flag and the
// page's factory, in the order of Next and Previous (the setup pages first, then the workflow).
#pragma once

#include "Types.h"

#include <memory>
#include <span>

class CKsarInputBaseDlg;

struct CInputPageRow
{
  UINT nMenuId = 0; // 0 for the two pages that are never registered
  UINT nIDD = 0;
  const char* pszMenuText = "";
  const char* pszCaption = "";
  BOOL bUsed = FALSE;
  // Makes the page; null while the page is not built, and the row then makes a pending page.
  std::unique_ptr<CKsarInputBaseDlg> (*pfnMake)() = nullptr;
};

// The 59 registered rows, in registration order.
std::span<const CInputPageRow> GetInputPageTable();
// The constructed but unregistered pages.
const CInputPageRow& GetLayoutBracingRow();
const CInputPageRow& GetDefJuhyeungOldRow();
// The row's page, or a pending page with the row's IDD, texts and caption.
std::unique_ptr<CKsarInputBaseDlg> MakeInputPage(const CInputPageRow& row);
