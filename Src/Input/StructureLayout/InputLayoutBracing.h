// CInputLayoutBracing: the bracing placement page (IDD 13026). The manager constructs it but never
// registers it; it only keeps the input tree's item "브레이싱 배치" in step with the setup pages.
#pragma once

#include "KsarInputBaseDlg.h"

class CInputLayoutBracing : public CKsarInputBaseDlg
{
public:
  static constexpr UINT IDD = 13026;
  static constexpr const char* kTreeItemText = "브레이싱 배치";

  CInputLayoutBracing();

  // Empties the item "브레이싱 배치" of the input tree and lets every setup page hang its types
  // under it; nothing without that item.
  void SetTreeChildItem() override;
  using CKsarInputBaseDlg::SetTreeChildItem;
};
