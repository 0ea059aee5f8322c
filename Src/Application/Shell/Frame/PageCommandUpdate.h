// Enable and check states of the input and setup page commands and of 1268, from the input
// manager's link.
#pragma once

#include "Frame/CommandRouter.h"

class CInputStdLink;

// Workflow pages 12001-12053: checked while current; 12001 always enabled, the others as the input
// manager enables them. Ribbon page commands: through their menu id, checked while current, enabled
// as the page's used flag. Setup pages 12060-12087: checked while current, enabled. 1268: checked
// while the annotation bar is on.
void UpdatePageCommand(UINT nId, CInputStdLink& input, CCommandUpdate& update);
