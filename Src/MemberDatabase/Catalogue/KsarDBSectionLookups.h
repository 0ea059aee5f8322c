// CKsarDBSectionLookups: the catalogue's section database "TempDBData.qndb", the scratch section
// records its lookups fill, and the lookups themselves. Base of CKsarDBDefault.
#pragma once

#include "Catalogue/KsarDBLists.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Wall/KsarDBCIP.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatBolt.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatSheetPile.h"
#include "Sections/DBMatWire.h"

#include "DBControl.h"

#include "String.h"
#include "Types.h"

#include <memory>

class CKsarDBSectionLookups : public CKsarDBLists
{
public:
  ~CKsarDBSectionLookups() override;

  // Each lookup fills the catalogue's scratch record of its kind from the section database and
  // returns it (owned by the catalogue, valid for its life; its contents until the next lookup of
  // that kind). Callers copy it at once. Every value a lookup owns is cleared first, so a name or
  // a column that is missing gives 0 or an empty text, never the previous lookup's value; a
  // missing name shows as a zero dimension (m_dB 0, m_dDia 0).

  // Rolled sections by kind code: 0 "HSteel" (then "HSteelPile" when the name is not there), 1
  // "EqualAngles", 2 "UnequalAngles", 3 "Channels", 4 "ISteel", 5 "HSteelPile". The record gets
  // the type code 0, 2, 3, 4, 1, 6 (6 also for kind 0 served by the pile table); any other kind
  // finds nothing and leaves the type. The name is always the asked one. An angle gets t2 = t1.
  CDBMatBeam* SetCalcData(LONG nKind, const CString& strName);
  // Steel pipes of "SteelPile", or of "HighSteelPile" when nHigh is non-zero. The second moment
  // and modulus about the second axis equal those about the first.
  CDBMatOBeam* SetCalcDataOBeam(const CString& strName, LONG nHigh);
  // PC wire or strand of "PSSteelwire" by its nominal name; kind 0 for the kind text "강선".
  CDBMatWire* SetCalcDataWire(const CString& strName);
  // Sheet piles: a name with "U-" is a U pile, else the first of "U_T2", "U_T3", "U_T4" it holds
  // picks the all-box, alternate-box or alternate-double-box table. An empty name is first read by
  // nID from the table of nKind (0 U, 1 all box, 2 alternate box, 3 alternate double box).
  CDBMatSheetPile* SetCalcDataSheetPile(const CString& strName, LONG nKind, LONG nID);
  // Bolts of "Bolt" by name; the diameter is the number after the first "M" of the name.
  CDBMatBolt* SetCalcDataBolt(const CString& strName);
  // Tie-cable forms of "TieRod": the row's values, its two bearing plates taken from the PlateTie
  // list by name (index -1 and an empty plate when no plate has that name) and its two wales looked
  // up as kind 0 and kind 3 (which overwrites the rolled-section scratch record).
  CKsarDBTieRod* SetCalcDataTie(const CString& strName, LONG nUnused);

  // One text of the row whose key column equals the key; empty when there is none or the
  // database is not open.
  CString ReadDB(const char* table, const char* keyField, const CString& key, const char* field);
  // The row id ("Field1") of the row whose name column equals the name, as a number; 0 for none.
  LONG ReadRowID(const char* table, const char* nameField, const CString& strName);
  // The name column of the row with that id ("%d"); empty for none.
  CString ReadNameOfID(const char* table, LONG nID, const char* nameField);

  CDBControl m_DBControl; // the section database, open for the catalogue's life

  // Scratch records of the lookups (and of the wall-type dialog's concrete data); not stored.
  std::unique_ptr<CDBMatBeam> m_pCalcBeam = std::make_unique<CDBMatBeam>();
  std::unique_ptr<CKsarDBTieRod> m_pCalcTieRod = std::make_unique<CKsarDBTieRod>();
  std::unique_ptr<CDBMatBolt> m_pCalcBolt = std::make_unique<CDBMatBolt>();
  std::unique_ptr<CDBMatSheetPile> m_pCalcSheetPile = std::make_unique<CDBMatSheetPile>();
  std::unique_ptr<CKsarDBEarthWall> m_pCalcEarthWall = std::make_unique<CKsarDBEarthWall>();
  std::unique_ptr<CKsarDBCIP> m_pCalcCIP = std::make_unique<CKsarDBCIP>();
  std::unique_ptr<CDBMatWire> m_pCalcWire = std::make_unique<CDBMatWire>();
  std::unique_ptr<CDBMatOBeam> m_pCalcOBeam = std::make_unique<CDBMatOBeam>();

protected:
  // With bOpen, opens "TempDBData.qndb" found among the program files (the user's copy first,
  // then the resource folder), read-only; when it cannot be opened every lookup finds nothing and
  // the user is told once, through the message-box service. Without bOpen nothing is opened (a
  // catalogue that only receives a stream).
  CKsarDBSectionLookups(CKsarDBDefault* pCatalogue, BOOL bOpen);
};
