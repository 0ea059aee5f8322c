// The member-type popups that pages of other input sections open.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarInputStd;

namespace member_type_entry
{
// The tie-cable search popup in a mode (0 and 2 bearing plates, 1 channel wales, 3 H-beam wales):
// TRUE with the ticked cable's text of the mode in strResult on OK (empty without a tick), FALSE
// (strResult unchanged) on Cancel or without a manager.
BOOL RunTieCableSelect(CKsarInputStd* pStd, int nMode, CString& strResult);
// The steel and bolt selection popup in the selection kind; on IDOK the result text is the
// popup's (kind 3: the name of the ticked H section, empty for none). IDCANCEL without a manager.
int RunSteelBoltSelect(CKsarInputStd* pManager, int nSelectKind, CString& strResult);
} // namespace member_type_entry
