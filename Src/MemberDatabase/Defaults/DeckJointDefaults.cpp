// CKsarDBTypeDefaults: the built-in deck plates, main girders, bearing beams, piece brackets,
// welded and bolted joints, beam hangers and U-bolts.
#include "Defaults/KsarDBTypeDefaults.h"

namespace {

constexpr const char* kAngleSection = "L-90x90x10x10";

// The section a built-in joint or beam hanger is sized from; an empty one when it is missing.
const CDBMatBeam& SectionOrEmpty(const CDBMatBeam* section)
{
  // Static, so the returned reference stays valid after the call; callers can then read a name and
  // sizes without testing for a missing section.
  static const CDBMatBeam empty;
  return section ? *section : empty;
}

// The member and the two splice plates of a welded joint on the section.
void SetWeldingPlates(CKsarDBWeldingJoint& joint, LONG nMemberKind, const CDBMatBeam& section)
{
  joint.m_nMemberKind = nMemberKind;
  joint.m_sMemberSection = section.m_strName;
  joint.m_dFlangeL = 600.0;
  // Both splice plates are narrower than the section they join: a 300 x 300 section gets a flange
  // plate 260 wide and a web plate 220 wide.
  joint.m_dFlangeW = section.m_dB - 40;
  joint.m_dFlangeT = 15.0;
  joint.m_dWebL = 600.0;
  joint.m_dWebW = section.m_dH - 80;
  joint.m_dWebT = 12.0;
}

} // namespace

// ---- deck --------------------------------------------------------------------------------------------

void CKsarDBTypeDefaults::MakeTempBokgongDefault()
{
  MakeTempBokgong(1);
  // The list has just been sized to one entry, so the pointer is used without a test.
  CKsarDBBokgong* plate = GetBokgong(0);
  plate->m_strName = "B-1-750";
  plate->m_strType = "B-1-750";
  plate->m_strNote = "B 2000x750x200";
  plate->m_nValue = 2;
  const double dims[8] = {750.0, 1990.0, 200.0, 1.5, 280.0, 138.06, 6413.0, 443.0};
  for (int i = 0; i < 8; ++i)
    plate->m_dDim[i] = dims[i];
}

void CKsarDBTypeDefaults::SetBokgongDefault(LONG /*k*/) {}

void CKsarDBTypeDefaults::MakeTempJuhyeungDefault()
{
  MakeTempJuhyeung(1);
  SetJuhyeungDefault(0);
  // This must follow the setter, which has just named the entry "I700-1"; the built-in girder
  // carries the plain name instead.
  GetJuhyeung(0)->m_strName = "I700";
}

void CKsarDBTypeDefaults::SetJuhyeungDefault(LONG k)
{
  // An index outside the list gives null and ends the call, so no other girder is overwritten.
  CKsarDBMainGirder* girder = m_arrJuhyeung.GetAtOrNull(k);
  if (!girder)
    return;
  girder->m_pOwner = m_pOwner;
  girder->m_strName.Format("I700-%d", k + 1);
  // The 4 is the kind code for the database lookup and the 1 is the type stored afterwards. The
  // two numberings are separate: the angle below is looked up with kind 1 and stored as type 2.
  SetSection(*girder->m_pBeam, 4, "I-700x300x13x24", 1);
  girder->m_dStiffSpace = 2300.0;
  girder->m_dStiffThick = 14.0;
  girder->m_dGirderSpace = 2000.0;
  girder->m_dGirderOpt = 2.0;
  SetSection(*girder->m_pAngle, 1, kAngleSection, 2);
}

void CKsarDBTypeDefaults::MakeTempBearingDefault()
{
  MakeTempBearing(1);
  SetBearingDefault(0);
  // Replaces the numbered name from the setter, "받침보1", so it has to come after that call.
  GetBearing(0)->m_strName = "받침보440";
}

void CKsarDBTypeDefaults::SetBearingDefault(LONG k)
{
  CKsarDBBearingBeam* beam = m_arrBearing.GetAtOrNull(k);
  if (!beam)
    return;
  beam->m_strName.Format("받침보%d", k + 1);
  SetSection(*beam->m_pBeam, 0, "H-440x300x11x18", 0);
  SetSection(*beam->m_pAngle, 1, kAngleSection, 2);
}

void CKsarDBTypeDefaults::MakeTempPieceBracketDefault()
{
  MakeTempPieceBracket(1);
  SetPieceBracketDefault(0);
  // The setter numbers the bracket "브라켓1"; the built-in one is named after its length of 400
  // instead.
  GetPieceBracket(0)->m_strName = "브라켓400";
}

void CKsarDBTypeDefaults::SetPieceBracketDefault(LONG k)
{
  CKsarDBPieceBracket* bracket = m_arrPieceBracket.GetAtOrNull(k);
  if (!bracket)
    return;
  bracket->m_strName.Format("브라켓%d", k + 1);
  bracket->m_bPieceFlag = 1;
  bracket->m_dLength = 400.0;
  // Only the bolt's name is given here; its values come from the database through SetBolt. The row
  // count and spacing below belong to the bracket itself.
  SetBolt(*bracket->m_pBolt, "F8T M24");
  bracket->m_nBoltRows = 4;
  bracket->m_dBoltSpace = 90.0;
  bracket->m_dEndPlateT = 14.0;
  bracket->m_nPieceOpt1 = 0;
  bracket->m_nPieceOpt2 = 0;
  bracket->m_nSpaceType = 0;
  bracket->m_dSpace = 2.0;
}

// ---- joints ------------------------------------------------------------------------------------------

void CKsarDBTypeDefaults::MakeTempWeldingDefault()
{
  MakeTempWelding(3);
  // The wall, strut and middle-pile lists should be filled before this builder runs, because the
  // joints copy section names and sizes from their first entries. A later change to those entries
  // does not reach the joints.
  const CKsarDBStrut* strut = GetStrut(0);
  const CDBMatBeam* strutSection = strut ? strut->GetBeam(0) : nullptr;
  const CKsarDBRetainingWall* wall = GetRetainingWall(0, 0);
  const CKsarDBMidPile* pile = GetLMidPile(0);
  // The strut's section stands in only when there is no middle pile at all. A pile without a
  // section gives null, and its joint is then sized from the empty section.
  const CDBMatBeam* sections[3] = {wall ? wall->m_pBeam.get() : nullptr, strutSection,
                                   pile ? pile->m_pBeam.get() : strutSection};
  for (LONG i = 0; i < 3; ++i)
  {
    CKsarDBWeldingJoint* joint = GetWelding(i);
    joint->m_strName.Format("용접이음%d", i + 1);
    joint->m_pOwner = m_pOwner;
    // The position doubles as the member kind, so the order of the array above matters: 0 is the
    // wall, 1 the strut and 2 the middle pile.
    SetWeldingPlates(*joint, i, SectionOrEmpty(sections[i]));
    joint->m_dJointLength = 10.0;
  }
}

void CKsarDBTypeDefaults::SetWeldingDefault(LONG k)
{
  CKsarDBWeldingJoint* joint = GetWelding(k);
  if (!joint)
    return;
  const CKsarDBRetainingWall* wall = GetRetainingWall(0, 0);
  joint->m_strName.Format("용접이음%d", k + 1);
  // A newly added joint starts as kind 0 on the first wall, whatever its position. Its joint
  // length and owner are not written here and keep the values they had.
  SetWeldingPlates(*joint, 0, SectionOrEmpty(wall ? wall->m_pBeam.get() : nullptr));
}

void CKsarDBTypeDefaults::MakeTempBoltingDefault()
{
  MakeTempBolting(2);
  const CKsarDBStrut* strut = GetStrut(0);
  const CKsarDBRaker* raker = GetRaker(0);
  // As with the welded joints, the position is also the member kind passed on below: 0 for the
  // strut, 1 for the raker.
  const CDBMatBeam* sections[2] = {strut ? strut->GetBeam(0) : nullptr,
                                   raker ? raker->m_pBeam.get() : nullptr};
  for (LONG i = 0; i < 2; ++i)
  {
    CKsarDBBoltingJoint* joint = GetBolting(i);
    joint->m_strName.Format("볼트이음%d", i + 1);
    joint->m_dEndT = 12.0;
    SetBoltingPlates(*joint, i, SectionOrEmpty(sections[i]));
    // The same rule as in SetBoltingDefault, worked out for the end plate set above: 12 + 62 = 74.
    // A change to the end-plate thickness has to be carried into this number by hand.
    joint->m_dBoltL = 74.0;
    joint->m_dJointLength = 10.0;
    joint->m_pOwner = m_pOwner;
  }
}

void CKsarDBTypeDefaults::SetBoltingDefault(LONG k)
{
  CKsarDBBoltingJoint* joint = GetBolting(k);
  if (!joint)
    return;
  const CKsarDBStrut* strut = GetStrut(0);
  joint->m_strName.Format("볼트이음%d", k + 1);
  // The helper leaves the end-plate thickness alone, which lets the bolt length below be derived
  // from the entry's own value.
  SetBoltingPlates(*joint, 0, SectionOrEmpty(strut ? strut->GetBeam(0) : nullptr));
  // The bolt runs through the end plate the entry already has.
  joint->m_dBoltL = joint->m_dEndT + 62;
}

void CKsarDBTypeDefaults::SetBoltingPlates(CKsarDBBoltingJoint& joint, LONG nMemberKind,
                                           const CDBMatBeam& section)
{
  joint.m_nMemberKind = nMemberKind;
  joint.m_sMemberSection = section.m_strName;
  joint.m_dFlangeL = 600.0;
  // The flange plate takes the full section width, unlike the welded joint's, which is 40
  // narrower.
  joint.m_dFlangeW = section.m_dB;
  joint.m_dFlangeT = 15.0;
  // The end plate covers the whole section, its length being the section height and its width the
  // section width, so a 300 x 305 section gets a 300 x 305 plate.
  joint.m_dEndL = section.m_dH;
  joint.m_dEndW = section.m_dB;
  joint.m_dStiffL = 20.0;
  joint.m_dStiffW = 150.0;
  joint.m_dStiffT = 12.0;
  joint.m_dBoltDia = 25.0;
  joint.m_nReserved = 1;
  joint.m_nBoltCount1 = 1;
  joint.m_dBoltPitch1 = 60.0;
  joint.m_nBoltCount2 = 2;
  joint.m_dBoltPitch2 = 80.0;
  SetBolt(*joint.m_pBolt, "F8T M22");
}

// ---- beam hangers and U-bolts ------------------------------------------------------------------------

void CKsarDBTypeDefaults::MakeTempBogeoliDefault()
{
  MakeTempBogeoli(1);
  SetBogeoliDefault(0);
  // The setter gives a width of 450, so the built-in hanger's 300 has to be written after it.
  GetBogeoli(0)->m_dWidth = 300.0;
}

void CKsarDBTypeDefaults::SetBogeoliDefault(LONG k)
{
  CKsarDBBogeoli* hanger = GetBogeoli(k);
  if (!hanger)
    return;
  const CKsarDBStrut* strut = GetStrut(0);
  // The first strut's section serves as the wale. Only its name is taken, so without a strut the
  // hanger still gets all its fixed sizes and just the member name stays empty.
  const CDBMatBeam* wale = strut ? strut->GetBeam(0) : nullptr;
  hanger->m_strName.Format("보걸이%d", k + 1);
  hanger->m_dWidth = 450.0;
  hanger->m_dHeight = 750.0;
  hanger->m_dDiagPos = 150.0;
  hanger->m_nMaterial = 0;
  hanger->m_dRebarDia = 22.0;
  *hanger->m_pBeam = *SetCalcData(1, kAngleSection);
  hanger->m_sMemberSection = wale ? wale->m_strName : CString();
  hanger->m_dPerMetre = 2.0;
  hanger->m_nMemberKind = 0;
}

void CKsarDBTypeDefaults::MakeTempUBoltDefault()
{
  MakeTempUBolt(2);
  for (LONG i = 0; i < 2; ++i)
  {
    SetUBoltDefault(i);
    // The setter resets the type to 0, so the type is written afterwards; the two entries end up
    // as types 0 and 1 and otherwise differ only in their numbered names.
    GetUBolt(i)->m_nUBoltType = i;
  }
}

void CKsarDBTypeDefaults::SetUBoltDefault(LONG k)
{
  CKsarDBUBolt* bolt = GetUBolt(k);
  if (!bolt)
    return;
  bolt->m_strName.Format("U-볼트%d", k + 1);
  bolt->m_nUBoltType = 0;
  bolt->m_pOwner = m_pOwner;
  SetBolt(*bolt->m_pBolt, "F8T M22");
  *bolt->m_pAngle = *SetCalcData(1, kAngleSection);
}
