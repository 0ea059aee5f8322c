// Creation of layer items and entities from their stored class names, for the manager's stream and for
// making an entity of the same class as another.
#pragma once

#include "String.h"

#include <functional>
#include <memory>

class CVxLtEntityItem;

using VxItemFactory = std::function<std::unique_ptr<CVxLtEntityItem>()>;

// Registers (or replaces) the factory of a class name. The framework's own classes (CVxLtEntityItem,
// CVxEntityObj, CVxEttFace, CVxEttSolid, CVxEttWire, CVxEttEdge) are registered from the start; later
// layers register their entity classes before their streams are read.
void RegisterVxItemClass(const CString& strClassName, VxItemFactory factory);
// A new item of the class, or null for a name nobody registered.
std::unique_ptr<CVxLtEntityItem> CreateVxItemByClassName(const CString& strClassName);
