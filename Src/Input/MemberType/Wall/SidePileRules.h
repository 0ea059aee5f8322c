// The side-pile rules of the retaining-wall types: the side-pile kind and sheet-pile box type a
// chosen section text implies, and a changed side-pile section passed on to the placed walls.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarDataStd;
class CKsarDBRetainingWall;

// The side-pile kind (0 H, 1 pipe, 2 sheet pile, 3 slurry wall) and box type of the text, tested
// in order: exactly "Slurry_Wall", then containing "H-", "O-", "U-" (box 0), "U_T2" (1), "U_T3"
// (2), "U_T4" (3). FALSE and both kept for any other text.
BOOL ApplySidePileText(const CString& strText, LONG& nSectionKind, LONG& nBoxType);

// Every side pile carrying strOld of every wall whose last wall type is pType takes strNew; side
// piles set to another section keep theirs. Returns how many piles changed.
LONG PassSidePileSection(CKsarDataStd& root, const CKsarDBRetainingWall* pType, const CString& strOld,
                         const CString& strNew);
