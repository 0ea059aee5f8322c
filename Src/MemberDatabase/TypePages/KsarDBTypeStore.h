// CKsarDBTypeStore: the services of the member-type pages: the store steps that make an edited
// entry consistent with what the user picked (sections re-read from the section database, plates,
// bolts and corner braces copied from the catalogue's lists, joint links written back), the
// wall-kind names, the joint and beam-hanger member edits, rebar areas and the wall edges a tie
// cable meets. Base of CKsarDBDefault.
#pragma once

#include "Defaults/KsarDBTypeDefaults.h"

#include "Arrays/DPointArray.h"
#include "Values/DPoint.h"

#include "String.h"
#include "Types.h"

class CKsarDBTypeStore : public CKsarDBTypeDefaults
{
public:
  ~CKsarDBTypeStore() override;

  // ---- store steps -------------------------------------------------------------------------------
  // The entry is the first of its list with the given name, else entry 0; nothing for an empty
  // list or name, except where a line says otherwise. Re-reading a section looks its own name up
  // again; the links to joint and beam-hanger types it carries are kept.

  // Strut type GetStrut(nIndex): main section (pipe or the first rolled section, the others
  // removed), corner brace, stiffener plate and end plate sized from the main section, jack
  // capacity, joint shear reinforcement, bolt, beam piece, push-prevention angle and knee bracket.
  void SetDataSaveStrut(LONG nIndex);
  void SetDataSaveHwata(const CString& strName);
  // The index forms store the entry at the index (nothing outside the list); the type pages, which
  // know their entry by its position, use these.
  void SetDataSaveHwata(LONG nIndex);
  // Stiffeners: the large section when its size is chosen, else the small one (angles: t2 = t1);
  // the StrutStiffHor and StrutStiffVer steps do nothing for a name no entry has.
  void SetDataSaveMidPileStiffner(const CString& strName);
  void SetDataSaveMidPileStiffner(LONG nIndex);
  void SetDataSaveStrutStiffHor(const CString& strName);
  void SetDataSaveStrutStiffVer(const CString& strName);
  void SetDataSaveStrutStiffHor(LONG nIndex);
  void SetDataSaveStrutStiffVer(LONG nIndex);
  // Middle piles (nothing for a name no entry has) and bracing.
  void SetDataSaveTMidPile(const CString& strName);
  void SetDataSaveLMidPile(const CString& strName);
  void SetDataSaveTMidPile(LONG nIndex);
  void SetDataSaveLMidPile(LONG nIndex);
  void SetDataSaveStrutBracing(const CString& strName);
  void SetDataSaveStrutBracing(LONG nIndex);
  void SetDataSaveMidPileBracing(const CString& strName);
  void SetDataSaveSidePileBracing(const CString& strName);
  void SetDataSaveRaker(const CString& strName);
  void SetDataSaveRakerPile(const CString& strName);
  void SetDataSaveRaker(LONG nIndex);
  void SetDataSaveRakerPile(LONG nIndex);
  // Anchor: its strand and wale section re-read by their names.
  void SetDataSaveAnchor(const CString& strName);
  void SetDataSaveAnchor(LONG nIndex);
  // Tie cable of that entry name (nothing for a name no entry has): the wale and bearing plate of
  // its recommended wale kind.
  void SetDataSaveTieRod(const CString& strName);
  void SetDataSaveTieRod(LONG nIndex);
  // Rock bolt and soil nail: the plate of their plate index copied in.
  void SetDataSaveRockBolt(const CString& strName);
  void SetDataSaveSoilNail(const CString& strName);
  void SetDataSaveRockBolt(LONG nIndex);
  void SetDataSaveSoilNail(LONG nIndex);
  void SetDataSaveJuhyeng(const CString& strName);
  void SetDataSaveBokBracing(const CString& strName);
  void SetDataSaveBearing(const CString& strName);
  void SetDataSavePieceBracket(const CString& strName);
  void SetDataSaveJuhyeng(LONG nIndex);
  void SetDataSaveBokBracing(LONG nIndex);
  void SetDataSaveBearing(LONG nIndex);
  void SetDataSavePieceBracket(LONG nIndex);
  // Every U-bolt's angle.
  void SetDataSaveUBolt();
  // The retaining-wall type (entry 0 also for an empty name): the section kinds its wall kind
  // allows, then its sections.
  void SetDataSaveSoilWall(const CString& strName);
  // The mixed wall's components as copies of the retaining-wall types they name.
  void SetDataSaveSoilWallMix(const CString& strName);
  // The wale support bracket of that name (nothing for a name no entry has): an angle bracket's
  // angle re-read by its name from the equal or unequal angle table.
  void SetDataSaveBogeoli(const CString& strName);
  // The pages of these types edit the entry completely; nothing is refreshed.
  void SetDataSaveGrouting(const CString& strName);
  void SetDataSaveBokgong(const CString& strName);
  // Write the index of each welded joint, bolted joint and beam hanger into the member sections it
  // serves (the first section of its member kind with its section name; a later entry wins).
  void SetWeldingSave();
  void SetBoltingSave();
  void SetBogeoliSave();
  // The three links rebuilt from nothing: every member section's welded-joint, bolted-joint and
  // beam-hanger link reset to a new section's, then the three steps above, so that no section
  // keeps a link to a joint that no longer serves it.
  void RelinkJoints();

  // The lookup kind code a section name implies: "H" 0; else "L" 1 when the equal-leg table has
  // the name, 2 otherwise; else "ㄷ" 3; else 0.
  LONG GetSectionKindOfName(const CString& strName);

  // ---- wall kinds, joint edits, rebar and tie-cable ends -----------------------------------------
  // The wall-kind code of a name ("토류판" 0 ... "Sheet Pile" 6; "Slurry_Wall" and "Slurry_wall"
  // both 5); 0 for any other name.
  static LONG GetSoilWallType(const CString& strName);
  // The wall-kind name of a code 0-6; empty otherwise.
  static CString GetSoilWallTypeStr(LONG nKind);
  // The welded (nJointKind 0) or bolted (1) joint of that name (entry 0 for a name none has) gets
  // the member kind and the first section the joint page offers for it; a kind without a list, or
  // an empty list, keeps the section name. Nothing for an empty list or name.
  void SetJointModify(LONG nJointKind, const CString& strName, LONG nMemberKind);
  // The same for a beam hanger and its support kind (0 anchor, 1 strut, 2 raker).
  void SetBogeoliModify(LONG nSupportKind, const CString& strName);
  // Sectional area (cm2) of a deformed bar of that size (mm): the nominal area for 13, 16, 19, 22,
  // 25, 29 and 32, else the circle of that diameter.
  static double GetRebarArea(double dSize);
  // For a tie cable from p1 towards p2 across the wall polyline (not closed): r3 the unit direction
  // of the wall edge at p1 (found with a 1000-long check segment across p1, else a 200-long one at
  // 45 degrees), r2 where the cable's line meets another wall edge and r4 that edge's direction as
  // GetSoilWallSideArray orders it. Nothing is written for an empty polyline; r1 is never written;
  // without a start edge r3 is (0, 0), without an end edge r2 is not written and r4 is (0, 0).
  void GetMeetPointArraySttEnd(CDPointArray points, CDPoint p1, CDPoint p2, CDPoint& r1, CDPoint& r2,
                               CDPoint& r3, CDPoint& r4);
  // The four points of two wall edges (missing ones taken as (0, 0)), the second edge turned to
  // run the same way as the first. The result is emptied first and always receives four points.
  static void GetSoilWallSideArray(CDPointArray points, CDPointArray& result);

protected:
  CKsarDBTypeStore(CKsarDBDefault* pCatalogue, BOOL bOpen);

  // Re-reads the section under the name with the kind code, keeping its joint links.
  void ReReadSection(CDBMatBeam& section, LONG nKind, const CString& strName);
  void ReReadSection(CDBMatBeam& section, LONG nKind) { ReReadSection(section, nKind, section.m_strName); }
  // An angle re-read from the table of its name (equal 1 / type 2, else unequal 2 / type 3).
  void ReReadAngle(CDBMatBeam& angle);
  // The bolt's row id ("Bolt" by its name) and diameter (after its first "M").
  void SetBoltIdAndDia(CDBMatBolt& bolt);

private:
  void StoreStiffener(CKsarDBStiffener* pStiffener, BOOL bHorizontal, BOOL bVertical);
  void StoreHwata(CKsarDBHwata* pHwata);
  void StoreAnchor(CKsarDBAnchor* pAnchor);
  void StoreRaker(CKsarDBRaker* pRaker);
  void StoreTieRod(CKsarDBTieRod* pTie);
  void StoreRockBolt(CKsarDBRockBolt* pBolt);
  void StoreSoilNail(CKsarDBSoilNail* pNail);
  void StoreStrutBracing(CKsarDBBracing* pBracing);
  void StoreMidPile(CKsarDBMidPile* pPile);
  void StoreJuhyeng(CKsarDBMainGirder* girder);
  void StoreBokBracing(CKsarDBBracing* bracing);
  void StoreBearing(CKsarDBBearingBeam* beam);
  void StorePieceBracket(CKsarDBPieceBracket* bracket);
  void StoreConnectShear(CKsarDBConnectShear& shear);
};
