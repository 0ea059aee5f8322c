// The installed page-sort dialog factory.
#include "PageSortDialog.h"

namespace
{
PageSortDialogFactory& Slot()
{
  // Being local to the function, the slot is built on first use, so a factory can be installed
  // even during static initialization elsewhere.
  static PageSortDialogFactory factory;
  return factory;
}
} // namespace

PageSortDialogFactory InstallPageSortDialogFactory(PageSortDialogFactory factory)
{
  PageSortDialogFactory previous = std::move(Slot());
  Slot() = std::move(factory);
  return previous;
}

std::unique_ptr<IPageSortDialog> MakePageSortDialog()
{
  return Slot() ? Slot()() : nullptr;
}
