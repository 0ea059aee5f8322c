// The name lists of catalogue records that the type pages offer in their combo cells.
#include "MemberType/Frame/CatalogueNames.h"

#include "Catalogue/KsarDBLists.h"
#include "Arrays.h"
#include "Sections/DBMatBolt.h"
#include "Sections/DBMatPlate.h"

void FillPlateNames(const CKsarDBLists& db, CStringArray& arrNames)
{
  arrNames.RemoveAll();
  for (LONG i = 0; i < db.GetPlateSize(); ++i)
    arrNames.Add(db.GetPlate(i)->m_strName);
}

void FillBoltNames(const CKsarDBLists& db, CStringArray& arrNames)
{
  arrNames.RemoveAll();
  for (LONG i = 0; i < db.GetBoltSize(); ++i)
    arrNames.Add(db.GetBolt(i)->m_strName);
}
