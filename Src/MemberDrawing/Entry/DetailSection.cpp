// The section look-ups of the figures, over the catalogue's section database.
#include "Entry/DetailSection.h"

#include "Catalogue/KsarDBDefault.h"
#include "Catalogue/SectionLookup.h"

#include <cstring>

namespace KsarDraw
{

namespace
{

// The look-up kind of a rolled-section table; -1 for any other table.
LONG KindOfTable(const char* table)
{
  // clang-format off
  static const struct { const char* name; LONG kind; } kinds[] = {
    {"HSteel", 0}, {"EqualAngles", 1}, {"UnequalAngles", 2}, {"Channels", 3}, {"ISteel", 4}, {"HSteelPile", 5},
  };
  // clang-format on
  if (!table)
    return -1;
  // The match is exact and case-sensitive.
  for (const auto& k : kinds)
    if (std::strcmp(k.name, table) == 0)
      return k.kind;
  return -1;
}

} // namespace

CDBMatBeam DetailSectionByName(CKsarDBDefault* pCatalogue, LONG nKind, const CString& strName)
{
  CDBMatBeam beam;
  // The name is set before the look-up so that it survives when there is no catalogue.
  beam.m_strName = strName;
  if (pCatalogue)
    LookUpRolledSection(pCatalogue->m_DBControl, nKind, strName, beam);
  return beam;
}

CDBMatBeam DetailSectionById(CKsarDBDefault* pCatalogue, const char* table, LONG nID)
{
  // The table is resolved to a kind first, so an unknown or null table name returns before the
  // catalogue is read. For example "Channels" gives kind 3, the row's "Field2" supplies the name,
  // and DetailSectionByName does the rest.
  const LONG nKind = KindOfTable(table);
  if (!pCatalogue || nKind < 0)
    return CDBMatBeam();
  const CString name = pCatalogue->ReadNameOfID(table, nID, "Field2");
  // An empty name stands for a row that was not found; it must not reach the look-up by name.
  if (name.IsEmpty())
    return CDBMatBeam();
  return DetailSectionByName(pCatalogue, nKind, name);
}

CDBMatSheetPile DetailSheetPileById(CKsarDBDefault* pCatalogue, const char* table, const char* field,
                                    LONG nID)
{
  CDBMatSheetPile pile;
  if (!pCatalogue || !table || !field)
    return pile;
  const CString name = pCatalogue->ReadNameOfID(table, nID, field);
  // The row id goes along with the name here, unlike the look-up of rolled sections.
  if (!name.IsEmpty())
    LookUpSheetPile(pCatalogue->m_DBControl, name, 0, nID, pile);
  return pile;
}

} // namespace KsarDraw
