// The 3-D objects of an alignment file: per line a group holding the main line through its chain
// stations ("본선형라인"), the polygon of its intersection points ("IP") and the chain ticks with their
// station texts ("단위체인"), all in metres at the design elevation.
#pragma once

#include "String.h"

class CLineInfo;
class CLineInfoApp;
class CVxEntityObj;
class CVxLtEntityItem;

// Builds the objects of every line of the file in a new group named strName under pParent; returns the
// group (owned by the tree).
CVxEntityObj* MakeAlignmentObjects(CVxLtEntityItem& parent, const CLineInfoApp& file, const CString& strName);
// The group of one line, named with the line's name, under pParent.
CVxEntityObj* MakeAlignmentLineObjects(CVxLtEntityItem& parent, const CLineInfo& line);
