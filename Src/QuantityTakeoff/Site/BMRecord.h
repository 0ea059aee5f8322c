// The one way every builder adds a quantity record: a template of the code, filled by the builder,
// appended in the measured or the counted form, with an exact copy for a doubled member.
#pragma once

#include "Site/BMDataTemp.h"
#include "Site/KsarOutBMObj.h"

class CDBMatBeam;
class CKsarDBDefault;
class CKsarDBMainGirder;
class CKsarSppStep;

namespace bm
{

// A record of the code: the code, its work item, head index 0, formula flag 1.
CBMDataTemp NewRecord(LONG nCode);
// Measured form: shown formula, calculation formula a copy of it, the quantity set directly.
// Appended once, and once more right after it for a doubled member. A non-finite quantity is
// never appended.
void AddMeasured(CBMDataTempList& list, const CBMDataTemp& tmpl, const CString& strShown, double dQuantity,
                 bool bDoubled = false);
// Counted form: shown formula "%d" of the count, calculation formula a copy, the multiplier the
// count, the quantity computed by the record (the count).
void AddCounted(CBMDataTempList& list, const CBMDataTemp& tmpl, int nCount, bool bDoubled = false);
// "%s-%gx%gx%gx%g" of the section's type text, height, flange width, web and flange thickness.
CString GetSectionText(const CDBMatBeam& beam);
// "%d단" of the support level's number.
CString LevelText(const CKsarSppStep& step);
// "%.3f" of a length.
CString LengthText(double dLength);
// The catalogue's main-girder type at the index; null outside the list (the catalogue's own lookup
// gives its first type for an index past the end, which would take a girder off as another type).
const CKsarDBMainGirder* MainGirderType(const CKsarDBDefault& catalogue, LONG nIndex);

} // namespace bm
