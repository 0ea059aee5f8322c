// The setup pages' calls into the member-type popups that this build does not have yet: each call
// answers as a cancelled popup, so the caller's fields stay as they are.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarInputStd;

namespace member_type_entry
{
// The tie-cable search popup in a mode (0 and 2 bearing plates, 1 channel wales, 3 H-beam wales):
// TRUE with the chosen text in strResult on OK, FALSE (strResult unchanged) on Cancel.
BOOL RunTieCableSelect(CKsarInputStd* pStd, int nMode, CString& strResult);
} // namespace member_type_entry
