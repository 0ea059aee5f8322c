// The children of a structure-layout page's item in the input tree, made again.
#pragma once

class CKsarInputStd;

// Deletes the children of the input tree's item of that text, then lets every setup page hang its
// member types under it again. Nothing without the manager, the text or such an item.
void RefillInputTreeItem(CKsarInputStd* pStd, const char* pszTreeItem);
