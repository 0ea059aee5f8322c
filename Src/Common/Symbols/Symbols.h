// Rows of numbered symbols (circled digits and letters, bracketed letters, Hangul) and the element
// names of road and bridge cross-sections.
#pragma once

#include "String.h"
#include "Types.h"

// The n-th (from 1) symbol of a row: 0 circled digits ①-⑮, 1 circled letters ⓐ-ⓩ, 2 bracketed
// letters ⒜-⒵, 3 circled Hangul syllables ㉮-㉻, 4 circled Hangul consonants ㉠-㉭, 5 bracketed
// Hangul consonants ㈀-㈍; the number itself ("%d") for another row or an n outside the row.
CString GetStringSymbol(int n, int row);

// The element name of a road (bridge FALSE, indexes 0 ... 9) or bridge (TRUE, 0 ... 10) cross-section;
// empty for an index outside the list.
CString GetRoadElementName(int index, BOOL bridge);
// The index of the first name of the chosen list equal to name, or -1.
int GetRoadElementIndex(const CString& name, BOOL bridge);
