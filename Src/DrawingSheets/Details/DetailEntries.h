// What the detail sheets need of a detail's catalogue entry: whether it exists and the name its
// titles show, and the label of a block on a slot.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarDBDefault;
class CSkedraDetailType;

// TRUE when the detail's catalogue entry exists; strName gets the name the kind's titles show (the
// strut's main section, the corner brace's, the middle pile's section, else the entry's own name).
BOOL DetailEntryName(const CKsarDBDefault& db, const CSkedraDetailType& detail, CString& strName);

// The label with its "%d" replaced by slot + 1; a label without the field stays as it is.
CString DetailSlotLabel(const char* szLabel, LONG nSlot);
