// Look-ups shared by the deck checks: the girder's catalogue record, the base allowable stress.
#pragma once

#include "Types.h"

class CKsarCalcStd;
class CKsarDataStd;
class CKsarDanmyun;
class CKsarObj;
class CString;
class CKsarDBDefault;
class CKsarDBMainGirder;
class CKsarDanmyunRegularLinning;
class CKsarLinning;
class CKsarMapSoilAnalysis;

namespace deck
{

// The site and design section of analysed side nSection of site nTempObj: the driver's records as
// it resolved them when the indices are the driver's own, else found by index; null where missing.
struct CDeckSide
{
  CKsarObj* pSite = nullptr;
  CKsarMapSoilAnalysis* pSection = nullptr;
};
CDeckSide FindDeckSide(const CKsarCalcStd* pCalc, LONG nTempObj, LONG nSection);

// What a deck check works on: the driver's data root, the site, the cross-section of the analysed
// side when it carries a deck (deck marker ≥ 0), its regular deck record and the site's deck.
struct CDeckSection
{
  CKsarDataStd* pRoot = nullptr;
  CKsarObj* pSite = nullptr;
  CKsarDanmyun* pDanmyun = nullptr;
  CKsarDanmyunRegularLinning* pRegular = nullptr;
  CKsarLinning* pDeck = nullptr;
};
// Each pointer null from the first one missing on.
CDeckSection FindDeckSection(const CKsarCalcStd* pCalc, LONG nTempObj, LONG nSection, LONG nRegular,
                             const CString& strDeck);

// The main-girder catalogue record of a regular deck: that of the deck girder named by the
// record's first girder design record, or the deck's default girder type when the record has no
// girder records. Null when the named girder is not in the deck or the catalogue lacks the type.
CKsarDBMainGirder* FindGirderRecord(const CKsarDBDefault* pDB, const CKsarDanmyunRegularLinning& regular,
                                    const CKsarLinning& deck);

// The base allowable steel stress (without the steel factor) of stress kind nKind at the ratio, by
// the project's design standard and unit system, formula family 0.
double BaseAllowStress(const CKsarDataStd& root, double dRatio, LONG nKind);

} // namespace deck
