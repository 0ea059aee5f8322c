// Hiding an entity as part of an action's history step: the undo of the step shows it again and the
// redo hides it again.
#pragma once

class CCmdActBase;
class CVxEntityObj;

// Hides the entity now and files its showing in the step of the action (the top-level action's for
// a sub-action); nothing is filed without the action's manager.
void HideInStep(CCmdActBase& action, CVxEntityObj& ett);
