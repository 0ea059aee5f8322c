// The member-type popups that pages of other input sections open: each runs the popup modally
// and answers IDOK or IDCANCEL.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarInputStd;

namespace member_type_entry
{
// The steel and bolt selection popup in the selection kind; on IDOK the result text is the
// popup's (kind 3: the name of the ticked H section, empty for none). IDCANCEL without a manager.
int RunSteelBoltSelect(CKsarInputStd* pManager, int nSelectKind, CString& strResult);
} // namespace member_type_entry
