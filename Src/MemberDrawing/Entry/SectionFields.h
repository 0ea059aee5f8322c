// The field texts and numbers of one row of the catalogue's section database, read through the entry
// object: the key field "Field1" holds the row number in decimal. Numbers are read locale-free; a
// text that holds no number, an empty field, a missing row or no catalogue gives 0.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarDBDrawStd;

namespace KsarDraw
{

// The text of the field of the row (an empty text without a catalogue or a matching row).
CString SectionField(const CKsarDBDrawStd* pStd, const char* table, LONG nRow, const char* field);
// The field's number; 0 for an empty or unreadable text.
double SectionNumber(const CKsarDBDrawStd* pStd, const char* table, LONG nRow, const char* field);
// The two numbers of a size text "H×B" (or "HxB") in the field; without a separator the first is 0.
void SectionSize(const CKsarDBDrawStd* pStd, const char* table, LONG nRow, const char* field, double& dFirst,
                 double& dSecond);

// One row of a rolled-section table: the size text "Field3" as two numbers and the single values
// "Field4" onwards, read in field order.
struct CRolledRow
{
  double first = 0.0, second = 0.0;   // H and B (A and B for an angle)
  double v[4] = {0.0, 0.0, 0.0, 0.0}; // "Field4" … "Field7"
};
// Reads the size text and nValues (at most 4) single values of the row; nothing (all 0) for row −1 or
// a null table.
CRolledRow ReadRolledRow(const CKsarDBDrawStd* pStd, const char* table, LONG nRow, int nValues);

} // namespace KsarDraw
