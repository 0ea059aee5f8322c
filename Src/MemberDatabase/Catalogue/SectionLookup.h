// The rolled-section lookup shared by the catalogue and the mixed retaining-wall type, which
// reads the section database through the catalogue's connection.
#pragma once

#include "Sections/DBMatBeam.h"
#include "Sections/DBMatSheetPile.h"

#include "String.h"
#include "Types.h"

class CDBControl;

// Sets the name, clears the section's values and, for kind codes 0-5, fills them from the
// database (see CKsarDBDefault::SetCalcData); another kind code leaves the type as it was.
void LookUpRolledSection(CDBControl& db, LONG nKind, const CString& strName, CDBMatBeam& beam);

// Sheet piles into the given record (see CKsarDBDefault::SetCalcDataSheetPile): every value is
// cleared first, then filled from the database by name, the name read by nID from the table of nKind
// when strName is empty.
void LookUpSheetPile(CDBControl& db, const CString& strName, LONG nKind, LONG nID, CDBMatSheetPile& pile);
