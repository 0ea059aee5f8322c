// The default drawing environments: 63 looks for the codes 0-62, built in code.
#pragma once

#include "PelmoEnvDef.h"

// The default table (immutable, built once on first use, thread-safe).
const CPelmoEnvTable& GetDefaultEnvTable();
// The default layer name of a code: the default table's for 0-62, "KS-<code>-ENV" beyond it.
CString GetDefaultEnvLayerName(int code);
