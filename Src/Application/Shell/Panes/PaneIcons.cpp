/*
 * Registers a strip's picture under its bitmap number before building the list from it, and leaves
 * an already created list untouched.
 */
#include "Panes/PaneIcons.h"

#include "Resources/ImageList.h"
#include "Resources/ResourceTable.h"

CImageList& LoadPaneIcons(CImageList& list, UINT nBitmap)
{
  if (list.IsCreated())
    return list;
  CString strFile;
  strFile.Format("res\\bitmap\\%u.png", nBitmap);
  CResourceTable::Get().RegisterBitmap(nBitmap, strFile);
  list.Create(nBitmap, kPaneIconSize, 0, kPaneIconMask);
  return list;
}
