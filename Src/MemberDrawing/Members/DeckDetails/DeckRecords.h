// The records of the deck details, in the two modes their callers use: the catalogue's current
// selections of the member-type pages, or a site's deck by its key with the catalogue records of its
// types. A missing record in either mode gives nothing, so no figure draws half.
#pragma once

#include "Sections/DBMatBeam.h"

#include "String.h"
#include "Types.h"

#include <optional>

class CKsarDBBearingBeam;
class CKsarDBBokgong;
class CKsarDBBracing;
class CKsarDBDrawStd;
class CKsarDBMainGirder;
class CKsarDBPieceBracket;

namespace KsarDraw
{

// Where the records come from.
struct SDeckSource
{
  LONG nSite = 0;
  CString strDeckKey;
  bool bCatalogue = true;
};

struct SDeckRecords
{
  const CKsarDBBokgong* pPlate = nullptr;
  const CKsarDBMainGirder* pGirder = nullptr;
  const CKsarDBBracing* pBracing = nullptr;
};

// The bearing-beam details' further records: the bearing beam of the type index, the piece bracket
// that seats it, and the pile section carrying it.
struct SBearingRecords : SDeckRecords
{
  const CKsarDBBearingBeam* pBearing = nullptr;
  const CKsarDBPieceBracket* pBracket = nullptr;
  CDBMatBeam pile;         // a copy: the wall type's H-pile or the side pile of the section's first wall
  CString strBearingKey;   // deck mode: the matched bearing beam's key; catalogue mode: "%d" of the type
  LONG nDesignSection = 0; // deck mode: the design section the walls come from
};

// The deck plate, main girder and girder bracing records; nothing when the site, the deck or a record
// is missing.
std::optional<SDeckRecords> ResolveDeckRecords(const CKsarDBDrawStd* pStd, const SDeckSource& source);
// Those and the bearing-beam records. Catalogue mode: the selected bearing beam and piece bracket, the
// pile of the selected wall type. Deck mode: the bearing beam of type nBearingType; the piece bracket
// of the deck's first bearing beam (map order) of that type whose wall flag is set for nVariant 0 and
// clear otherwise; the last design section whose cross-section holds a regular deck of the deck's plate
// type (else section 0), its first and last sides' walls, and the first wall's side-pile section.
std::optional<SBearingRecords> ResolveBearingRecords(const CKsarDBDrawStd* pStd, const SDeckSource& source,
                                                     LONG nBearingType, LONG nVariant);

} // namespace KsarDraw
