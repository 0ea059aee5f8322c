// An input page opened by the sample tool's steps as the input pane shows it: made current, its
// window made and shown (the pages run without a frame).
#pragma once

#include "KsarInputStd.h"

namespace samples
{

// The page of the menu id made current and its window made; nullptr when it cannot be made.
template <class T> T* OpenPage(CKsarInputStd& input, UINT nMenuId)
{
  auto* pPage = input.GetDialogAs<T>(nMenuId);
  if (!pPage)
    return nullptr;
  if (input.GetCurrentDialog() && input.GetCurrentDialog() != pPage)
    input.HideDialog();
  input.SetCurrentDialog(pPage);
  input.SetCurrentInputMenuID(nMenuId);
  if (!pPage->GetSafeHwnd() && !pPage->Create(pPage->GetIDD(), nullptr))
    return nullptr;
  pPage->ShowWindow(SW_SHOW);
  return pPage;
}

} // namespace samples
