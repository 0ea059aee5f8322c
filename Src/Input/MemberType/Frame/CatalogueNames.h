// The name lists of catalogue records that the type pages offer in their combo cells.
#pragma once

class CKsarDBLists;
class CStringArray;

// The catalogue's plate names and bolt names, in catalogue order; the arrays are emptied first.
void FillPlateNames(const CKsarDBLists& db, CStringArray& arrNames);
void FillBoltNames(const CKsarDBLists& db, CStringArray& arrNames);
