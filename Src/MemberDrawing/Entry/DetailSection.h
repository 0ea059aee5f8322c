// The section look-ups of the figures: a rolled section read from the section database into a record
// the caller owns, never into the catalogue's scratch record, so drawing leaves the catalogue as it was.
#pragma once

#include "Sections/DBMatBeam.h"
#include "Sections/DBMatSheetPile.h"

#include "String.h"
#include "Types.h"

class CKsarDBDefault;

namespace KsarDraw
{

// The section of the row id in a rolled-section table ("HSteel", "HSteelPile", "EqualAngles",
// "UnequalAngles", "Channels", "ISteel"): its name through the catalogue's ReadNameOfID, then its
// values. A missing row, table or catalogue gives sizes 0 (and an empty name).
CDBMatBeam DetailSectionById(CKsarDBDefault* pCatalogue, const char* table, LONG nID);
// The section of a name by kind code (0 "HSteel", then "HSteelPile"; 1 "EqualAngles"; 2
// "UnequalAngles"; 3 "Channels"; 4 "ISteel"; 5 "HSteelPile"). A name the database lacks, or no
// catalogue, gives sizes 0 and keeps the name.
CDBMatBeam DetailSectionByName(CKsarDBDefault* pCatalogue, LONG nKind, const CString& strName);
// The sheet pile of the row id in a sheet-pile table ("SheetPile" name field "Field3",
// "SheetPile_AllBoxType" "Field17", "SheetPile_AlternateBoxType" "Field15",
// "SheetPile_AlternateDoubleBoxTyp" "Field14"): its name read from that field, then its values by
// name. A missing row, table or catalogue gives width and height 0.
CDBMatSheetPile DetailSheetPileById(CKsarDBDefault* pCatalogue, const char* table, const char* field,
                                    LONG nID);

} // namespace KsarDraw
