// Look-ups shared by the deck checks: the girder's catalogue record, the base allowable stress.
#pragma once

#include "Types.h"

class CKsarDataStd;
class CKsarDBDefault;
class CKsarDBMainGirder;
class CKsarDanmyunRegularLinning;
class CKsarLinning;

namespace deck
{

// The main-girder catalogue record of a regular deck: that of the deck girder named by the
// record's first girder design record, or the deck's default girder type when the record has no
// girder records. Null when the named girder is not in the deck or the catalogue lacks the type.
CKsarDBMainGirder* FindGirderRecord(const CKsarDBDefault* pDB, const CKsarDanmyunRegularLinning& regular,
                                    const CKsarLinning& deck);

// The base allowable steel stress (without the steel factor) of stress kind nKind at the ratio, by
// the project's design standard and unit system, formula family 0.
double BaseAllowStress(const CKsarDataStd& root, double dRatio, LONG nKind);

} // namespace deck
