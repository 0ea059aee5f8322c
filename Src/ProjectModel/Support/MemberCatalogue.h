// The way from a member's site to the member catalogue: site -> project root -> member-database
// root -> catalogue of member types. Every link may be missing; the lookup then gives null.
#pragma once

class CKsarDBDefault;
class CKsarObj;

// The catalogue reached from the site, or null when the site, its root, the root's member
// database or its catalogue is missing.
CKsarDBDefault* GetDBDefaultOfTemp(const CKsarObj* pTempObj);

// Assigns *pRecord into the catalogue entry pEntry (shared by every member of that type); nothing
// when either is null or both are the same record.
template <class T> void AssignCatalogueEntry(T* pEntry, const T* pRecord)
{
  if (pEntry && pRecord && pEntry != pRecord)
    *pEntry = *pRecord;
}
