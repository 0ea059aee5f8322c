// The records and fabrication lists of the deck kinds (girder bracing, bearing beams, deck plate) and
// the U-bolts, for the registration of DetailRegistration.cpp.
#pragma once

#include "String.h"
#include "Types.h"

class CKsarDataStd;
class CKsarDBDefault;
class CKsarObj;
class CSkedraDetailType;

// The record of the collected member of a deck kind or the U-bolt kind; FALSE when a catalogue entry
// it needs is missing (or for another kind).
BOOL FillDeckDetail(LONG nKind, const CKsarObj& site, const CKsarDBDefault& db, void* pMember,
                    CSkedraDetailType& rec);
// The girder bracing's two details of an entry: part 0 the end, 1 the centre.
void SetBracingPart(CSkedraDetailType& rec, LONG nPart);
// The fabrication lists of the record's catalogue entries.
void FabricateDeckDetail(LONG nKind, CKsarDataStd& data, const CKsarObj& site, CKsarDBDefault& db,
                         const CSkedraDetailType& rec, void* pMember);
// The steel weight per m3 the deck lists take: the steel unit weight in the project's units, per N
// rather than kN in SI.
double DeckSteelDensity(const CKsarDataStd& data);
