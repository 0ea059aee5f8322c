// The entities picked in the 3-D view (the command manager's selection), as the plan page reads
// and replaces them.
#pragma once

#include <vector>

class CCmdManage;
class CVxEntityObj;

// The selected entities in the order they were selected.
std::vector<CVxEntityObj*> GetPickedEntities(const CCmdManage& manage);
// Deselects every selected entity.
void ClearPickedEntities(CCmdManage& manage);
