// Field reads of the section database through the entry object's catalogue.
#include "Entry/SectionFields.h"

#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Catalogue/SectionText.h"
#include "Numbers.h"

#include <charconv>

namespace KsarDraw
{

CString SectionField(const CKsarDBDrawStd* pStd, const char* table, LONG nRow, const char* field)
{
  CKsarDBDefault* pCatalogue = pStd ? pStd->GetDBDefault() : nullptr;
  if (!pCatalogue || !table)
    return CString();
  // The row number as text, as "%d" writes it (figures look rows up by the thousand).
  char digits[16];
  // An int takes at most 11 characters with its sign, so the buffer always suffices and the result
  // needs no error check. No terminator is written, hence the explicit length below.
  const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<int>(nRow)).ptr;
  const CString key(digits, static_cast<int>(end - digits));
  return pCatalogue->m_DBControl.GetDataOnFindDB(table, "Field1", key, field, 0, "");
}

double SectionNumber(const CKsarDBDrawStd* pStd, const char* table, LONG nRow, const char* field)
{
  const CString text = SectionField(pStd, table, nRow, field);
  // An empty text, which is also what a missing catalogue gives, becomes 0 without being parsed.
  return text.IsEmpty() ? 0.0 : _ttof(text);
}

void SectionSize(const CKsarDBDrawStd* pStd, const char* table, LONG nRow, const char* field, double& dFirst,
                 double& dSecond)
{
  // Both outputs are set first, so they never keep the caller's old values, whatever the text
  // holds.
  dFirst = 0.0;
  dSecond = 0.0;
  SplitDimensionText(SectionField(pStd, table, nRow, field), dFirst, dSecond);
}

CRolledRow ReadRolledRow(const CKsarDBDrawStd* pStd, const char* table, LONG nRow, int nValues)
{
  CRolledRow r;
  // Only −1 marks "no section"; other negative numbers are still looked up.
  if (nRow == -1 || !table)
    return r;
  static const char* const fields[] = {"Field4", "Field5", "Field6", "Field7"};
  SectionSize(pStd, table, nRow, "Field3", r.first, r.second);
  // Each value is a lookup of its own. With nValues 2, v[0] and v[1] come from "Field4" and
  // "Field5" and the rest stay 0; 6 is cut to 4.
  for (int i = 0; i < nValues && i < 4; ++i)
    r.v[i] = SectionNumber(pStd, table, nRow, fields[i]);
  return r;
}

} // namespace KsarDraw
