// The page-sort dialog behind CDrawPageMng::ResetPageSort: the user orders the part titles. The page
// library links no dialog layer, so the application installs the factory of its realisation; without
// one the sort is never confirmed.
#pragma once

#include "Arrays.h"
#include "Types.h"

#include <functional>
#include <memory>

class IPageSortDialog
{
public:
  virtual ~IPageSortDialog() = default;
  // Shows the titles in order; TRUE when the user confirmed, with the titles in the new order.
  virtual BOOL Run(CStringArray& titles) = 0;
};

using PageSortDialogFactory = std::function<std::unique_ptr<IPageSortDialog>()>;
// Installs the factory and returns the previous one; an empty factory removes it.
PageSortDialogFactory InstallPageSortDialogFactory(PageSortDialogFactory factory);
// A new dialog from the installed factory, or null without one.
std::unique_ptr<IPageSortDialog> MakePageSortDialog();
