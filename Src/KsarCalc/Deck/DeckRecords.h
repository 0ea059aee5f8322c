// Catalogue look-ups shared by the deck checks.
#pragma once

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

} // namespace deck
