// The copy of a part of the layer tree: a subtree made again, item by item, under another parent,
// with every source item recording the key of its copy.
#pragma once

class CVxLtEntityItem;

// Makes a copy of src and of every item below it (same order) as the last child of pParent, which
// owns it. Each copy is a new item of the source's class (CreateVxItemByClassName) with a new key,
// the source's name, states and read-only flag; an entity also takes the source's display data and
// geometry (CopyFrom). The owner object is not copied. Each source item records its copy's key
// (SetCopyKey). An item whose class cannot be made again is left out with its subtree. Returns the
// copy of src; null when pParent is null or lies inside src's subtree, or src cannot be made again.
CVxLtEntityItem* CopyLtTree(CVxLtEntityItem& src, CVxLtEntityItem* pParent);
