// The rolled-section lookup shared by the catalogue and the mixed retaining-wall type, which
// reads the section database through the catalogue's connection.
#pragma once

#include "Sections/DBMatBeam.h"

#include "String.h"
#include "Types.h"

class CDBControl;

// Sets the name, clears the section's values and, for kind codes 0-5, fills them from the
// database (see CKsarDBDefault::SetCalcData); another kind code leaves the type as it was.
void LookUpRolledSection(CDBControl& db, LONG nKind, const CString& strName, CDBMatBeam& beam);
