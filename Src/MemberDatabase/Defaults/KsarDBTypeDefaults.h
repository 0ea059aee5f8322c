// CKsarDBTypeDefaults: the built-in member types of the catalogue. A builder (MakeTemp<Kind>Default)
// sizes its list to the built-in entries and fills each; a setter (Set<Kind>Default(k)) writes the
// built-in values of position k into the entry there (what a newly added type receives). Base of
// CKsarDBDefault.
#pragma once

#include "TypePages/KsarDBComboLists.h"

#include "String.h"
#include "Types.h"

class CKsarDBTypeDefaults : public CKsarDBComboLists
{
public:
  ~CKsarDBTypeDefaults() override;

  // Every setter with an index does nothing for an index outside its list. The sets of a fixed
  // entry (strut sets 0-3, Big, Small, Civil) do nothing on an empty list and otherwise reach their
  // entry through the clamping getter, so a short list has its entry 0 receive them. A dispatcher
  // (Set<Kind>Default of a list with fixed sets) first builds an empty list.

  // ---- strut system ----------------------------------------------------------------------------
  // Struts: 0 "single(Jack없음)", 1 "double(Jack없음)", 2 "single(Jack있음)", 3 "double(Jack있음)"
  // of H-300x300x10x15 (0, 1) and H-300x305x15x15 (2, 3), with corner brace, stiffener plate, knee
  // bracket of L-100x100x10x10, bolt F8T M22 and end plate; other indexes the extra set.
  void SetStrutDefault(LONG k);
  void SetStrutDefaultSingle();
  void SetStrutDefaultDouble();
  void SetStrutDefaultSingleJack();
  void SetStrutDefaultDoubleJack();
  void SetStrutDefaultExtra(LONG k);
  // Four struts of sets 0-3, then a Bolt list and a Plate list when those are empty.
  void MakeTempStrutDefault();
  // The same on an emptied Strut list, one strut at a time.
  void ResetStrutDB();
  // Corner braces "single" and "double"; a corner brace's plates (pl-14mm), bolt and geometry.
  void MakeTempHwataDefault();
  void SetHwataDefault(LONG k);
  // Plate k of thickness 2k + 12 mm unless it has one, named "pl-%.0fmm" unless it has a name;
  // bolt k the F8T M22 of the database.
  void SetPlateDefault(LONG k);
  void SetBoltDefault(LONG k);

  // Stiffeners: "대형" (H-300x300x10x15 at 8.0 m) and "소형" (L-90x90x10x10 at 2.5 m); the extra
  // set names an unnamed type "버팀보 보강재%d" and gives it the small section.
  using CKsarDBLists::MakeTempMidPileStiffner;
  void MakeTempMidPileStiffner();
  void MakeTempStrutStiffHorDefault();
  void MakeTempStrutStiffVerDefault();
  void SetMidPileStiffnerDefault(LONG k);
  void SetStrutStiffHorDefault(LONG k);
  void SetStrutStiffVerDefault(LONG k);
  void SetMidPileStiffnerDefaultBig();
  void SetMidPileStiffnerDefaultSmall();
  void SetMidPileStiffnerDefaultCivilSingle(); // channel ㄷ-380x100x10.5x16 into entry 2
  void SetMidPileStiffnerDefaultCivilDouble(); // the same into entry 3
  void SetMidPileStiffnerDefaultExtra(LONG k);
  void SetStrutStiffHorDefaultBig();
  void SetStrutStiffHorDefaultSmall();
  void SetStrutStiffHorDefaultExtra(LONG k);
  void SetStrutStiffVerDefaultBig();
  void SetStrutStiffVerDefaultSmall();
  void SetStrutStiffVerDefaultExtra(LONG k);

  // Middle piles: "대형" and "소형" of H-300x300x10x15 beside single struts (the small one with a
  // second section L-100x100x10x10); the extra set "중간파일%d".
  void MakeTempTMidPileDefault();
  void MakeTempLMidPileDefault();
  void SetStrutMidPileDefault(LONG k); // the TMidPile list
  void SetLMidPileDefault(LONG k);
  void SetTMidPileDefaultBig();
  void SetTMidPileDefaultSmall();
  void SetTMidPileDefaultExtra(LONG k);
  void SetLMidPileDefaultBig();
  void SetLMidPileDefaultSmall();
  void SetLMidPileDefaultExtra(LONG k);

  // Bracing of strut ("건축 Bracing", "토목 Bracing"), middle-pile, side-pile and girder types.
  void MakeTempBracingDefault();
  void MakeTempMidPileBracingDefault();
  void MakeTempSidePileBracingDefault();
  void MakeTempBokBracingDefault();
  void SetStrutBracingDefault(LONG k);
  void SetMidPileBracingDefault(LONG k);
  void SetSidePileBracingDefault(LONG k);
  void SetBokBracingDefault(LONG k);

  // ---- the other member kinds ------------------------------------------------------------------
  // Anchors "건축_4Set_30도", "토목_4Set_30도" of two 12.7 mm strands on an H-300x300x10x15 wale
  // (the setter builds an empty list first; index 1 a double wale, index 3 at 35 degrees).
  void MakeTempAnchorDefault();
  void SetAnchorDefault(LONG k);
  // Rakers "single", "double" with six raker plates; raker piles "1.5 x 1.5", "2.0 x 2.0".
  void MakeTempRakerDefault();
  void SetRakerDefault(LONG k);
  void MakeTempRakerPileDefault();
  void SetRakerPileDefault(LONG k);
  // Tie cables F100T, F130T, F170T with six tie plates; the setter an F100T "TieRod%d".
  void MakeTempTieRodDefault();
  void SetTieRodDefault(LONG k);
  // Rock bolt "록볼트1" and soil nails "네일15", "네일20", each with its plate list.
  void MakeTempRockBoltDefault();
  void SetRockBoltDefault(LONG k);
  void MakeTempSoilNailDefault();
  void SetSoilNailDefault(LONG k);
  // Deck: plate "B-1-750" (its setter changes nothing), girder "I700" of I-700x300x13x24, bearing
  // beam "받침보440" of H-440x300x11x18, piece bracket "브라켓400".
  void MakeTempBokgongDefault();
  void SetBokgongDefault(LONG k);
  void MakeTempJuhyeungDefault();
  void SetJuhyeungDefault(LONG k);
  void MakeTempBearingDefault();
  void SetBearingDefault(LONG k);
  void MakeTempPieceBracketDefault();
  void SetPieceBracketDefault(LONG k);
  // Joints and beam hangers sized from the first wall, strut, deck middle pile and raker.
  void MakeTempWeldingDefault();
  void SetWeldingDefault(LONG k);
  void MakeTempBoltingDefault();
  void SetBoltingDefault(LONG k);
  void MakeTempBogeoliDefault();
  void SetBogeoliDefault(LONG k);
  void MakeTempUBoltDefault();
  void SetUBoltDefault(LONG k);
  // Grouting types SGR, JSP, SIG, CCP, LW (method codes 0-4); SetDefaultGrouting gives the entry
  // GetGrouting(k) a method's name and defaults (another code only clears its values); the setter
  // names entry k "Grouting%d" of k with the S.G.R defaults.
  void MakeTempGroutingDefault();
  void SetGroutingDefault(LONG k);
  void SetDefaultGrouting(LONG k, LONG nMethod);
  // The fourteen rows of the grouting-method comparison table.
  void MakeTempGroutingSystemDefault();
  // A new PS wale record owned by this catalogue, with its default data.
  void MakeTempPS2WaleDefault();

  // ---- walls -------------------------------------------------------------------------------------
  // One retaining-wall type per wall kind 0-6, numbered 0-6.
  void MakeTempSoilWallDefault();
  // Four mixed walls of two or three of those types, found by name.
  void MakeTempSoilWallMixDefault();
  // A "토류판%d" wall numbered one above the largest number of the other types.
  void SetSoilWallDefault(LONG k);
  // A "혼합벽체%d" of the first walls of kinds 0 and 1.
  void SetSoilWallMixDefault(LONG k);
  // Refreshes each mixed wall's components from the retaining-wall type of the same wall number
  // (the last such type wins); a component whose number no type has is left as it is.
  void SetSoilWallSaveMixWall();

protected:
  CKsarDBTypeDefaults(CKsarDBDefault* pCatalogue, BOOL bOpen);

  // The whole section of that name looked up with the kind code, then typed and named.
  void SetSection(CDBMatBeam& section, LONG nKind, const CString& strName, LONG nType);
  // An angle by its name: from the equal-leg table when it is there (type 2), else from the
  // unequal-leg table (type 3).
  void SetAngle(CDBMatBeam& angle, const CString& strName);
  // The bolt of that name as the database gives it.
  void SetBolt(CDBMatBolt& bolt, const CString& strName);
  // The Plate list's pl-12mm and pl-14mm when the list is empty.
  void MakePlateListWhenEmpty();

private:
  void SetStrutSet(LONG nSet);
  // Names, fills and owns Strut entry k as built-in strut type k (0-3).
  void SetBuiltInStrut(LONG k);
  // The member, plates and bolts of a bolted joint on the section (not the end-plate thickness,
  // bolt length, joint length or owner).
  void SetBoltingPlates(CKsarDBBoltingJoint& joint, LONG nMemberKind, const CDBMatBeam& section);
  void SetStiffenerSet(LONG nList, LONG nSet);
  void SetStiffenerExtra(LONG nList, LONG k);
  void SetMidPileSet(LONG nList, LONG nSet);
  void SetMidPileExtra(LONG nList, LONG k);
};
