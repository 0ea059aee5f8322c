// Shared steps of the 3-D view's general actions: the selection in order, new entities filed in
// the action's step, changes the step undoes and redoes in place, and the points of plain lines.
#pragma once

#include "Arrays/VectorArray.h"
#include "String.h"
#include "Types.h"

#include <functional>
#include <memory>
#include <vector>

class CCmdActBase;
class CCmdHistoryStep;
class CVxEntityObj;
class CVxEttManage;
class CVxLtEntityItem;

// The selected entities in the order of the selection map.
std::vector<CVxEntityObj*> SelectedEntities(const CVxEttManage& manage);
// Files the new entity under the layer (the manager's root when null) as an addition of the
// action's step; returns it.
CVxEntityObj* AddEntityToStep(CCmdActBase& action, CVxLtEntityItem* pLayer,
                              std::unique_ptr<CVxEntityObj> pEtt);
// A new entity of the same class with the same display and geometry; null for a class the
// manager cannot make again.
std::unique_ptr<CVxEntityObj> CloneEntity(const CVxEntityObj& ett);
// A change the step reverses: undo runs fnUndo, redo runs fnRedo.
void AddUndoableChange(CCmdHistoryStep& step, std::function<void()> fnUndo, std::function<void()> fnRedo);
// Keeps the entity's display and geometry as they are now, so undo brings them back and redo the
// state the action left. FALSE (nothing kept) for an entity that cannot be copied.
BOOL KeepEntityState(CCmdHistoryStep& step, CVxEntityObj& ett);
// The points of a plain line or polyline, closed ones with their first point again; empty for any
// other entity.
CVectorArray LinePoints(const CVxEntityObj& ett);
