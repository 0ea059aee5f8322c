// CKsarDBComboLists: building the combo lists from the catalogue's lists and the built-in names.
#include "TypePages/KsarDBComboLists.h"

#include <initializer_list>

namespace {

void SetNames(CStringArray& list, std::initializer_list<const char*> names)
{
  list.RemoveAll();
  for (const char* name : names)
    list.Add(name);
}

// A member section that the joint and beam-hanger pages offer: an H or I section with a name.
bool IsJointSection(const CDBMatBeam* section)
{
  return section && (section->m_nType == 0 || section->m_nType == 1) && !section->m_strName.IsEmpty();
}

} // namespace

CKsarDBComboLists::CKsarDBComboLists(CKsarDBDefault* pCatalogue, BOOL bOpen)
    : CKsarDBSectionLookups(pCatalogue, bOpen)
{
}

CKsarDBComboLists::~CKsarDBComboLists() = default;

void CKsarDBComboLists::AddComboName(CStringArray& list, const CString& strName)
{
  if (strName.IsEmpty())
    return;
  for (const CString& name : list)
  {
    if (name == strName)
      return;
  }
  list.Add(strName);
}

void CKsarDBComboLists::SetInputComboStrut()
{
  m_sArrStrut.RemoveAll();
  for (LONG i = 0; i < GetStrutSize(); ++i)
  {
    const CKsarDBStrut* strut = m_arrStrut.GetAt(i);
    for (LONG j = 0; j < strut->GetBeamSize(); ++j)
      AddComboName(m_sArrStrut, strut->GetBeam(j)->m_strName);
  }
  // After "the strut's own section" come the knee-bracket sections the struts use, each once.
  SetNames(m_sArrKneeBrace, {"버팀보와 동일강재 적용"});
  for (LONG i = 0; i < GetStrutSize(); ++i)
  {
    const CString name = m_arrStrut.GetAt(i)->m_pBracket->GetSectionName();
    bool strutSection = false;
    for (const CString& section : m_sArrStrut)
      strutSection = strutSection || section == name;
    if (!strutSection)
      AddComboName(m_sArrKneeBrace, name);
  }
  SetNames(m_sArrPushAngle, {"L-100x100x10x10"});
  m_arrPushAngleKind.RemoveAll();
  m_arrPushAngleKind.Add(1);

  // clang-format off
  m_sArrSpare1.RemoveAll();
  m_sArrSpare2.RemoveAll();
  SetNames(m_sArrConnectShear,     {"L-100x100x10x10", "ㄷ-300x90x9x13"});
  SetNames(m_sArrMidPileStiffner,  {"H-298x201x9x14", "ㄷ-380x100x10.5x16"});
  SetNames(m_sArrStiffList1,       {"L-90x90x10x10", "L-100x100x10x10"});
  SetNames(m_sArrStrutBracing,     {"L-90x90x10x10", "L-100x100x10x10"});
  SetNames(m_sArrStiffList5,       {"L-90x90x10x10", "L-100x100x10x10"});
  SetNames(m_sArrLMidPile,         {"H-250x250x9x14", "H-298x201x9x14", "H-300x300x10x15", "H-300x305x15x15"});
  SetNames(m_sArrStiffList4,       {"L-90x90x10x10", "L-100x100x10x10"});
  SetNames(m_sArrRaker,            {"H-300x300x10x15", "H-300x305x15x15"});
  SetNames(m_sArrRakerPile,        {"H-300x300x10x15", "H-300x305x15x15"});
  SetNames(m_sArrTieRod,           {"F100T", "F130T", "F170T"});
  SetNames(m_sArrPlate,            {"PL-240x240x19", "PL-300x200x28", "PL-280x280x22", "PL-350x250x32",
                                    "PL-290x290x25", "PL-400x300x36"});
  SetNames(m_sArrTieRodWaleH,      {"2H-200x200x8x12", "2H-250x250x9x14"});
  SetNames(m_sArrTieRodWaleC,      {"2ㄷ-150x75x9x12.5", "2ㄷ-200x90x8x13.5", "2ㄷ-250x90x9x13"});
  SetNames(m_sArrJuhyeung,         {"I-700x300x13x24"});
  SetNames(m_sArrBokBracing,       {"L-90x90x10x10"});
  SetNames(m_sArrBokBracing2,      {"L-100x100x10x10"});
  SetNames(m_sArrJuhyeungAngle,    {"L-90x90x10x10"});
  SetNames(m_sArrBearing,          {"H-440x300x11x18"});
  SetNames(m_sArrBearingAngle,     {"L-90x90x10x10"});
  SetNames(m_sArrPieceBracket,     {"기둥강재와 동일적용"});
  SetNames(m_sArrPieceBracketBolt, {"F8T M24"});
  SetNames(m_sArrSidePileH,        {"H-250x250x9x14", "H-298x201x9x14", "H-300x300x10x15"});
  SetNames(m_sArrSidePileScw,      {"H-250x250x9x14", "H-298x201x9x14", "H-300x300x10x15", "U-400x150x13.1"});
  SetNames(m_sArrSidePileSheet,    {"U-400x150x13.1"});
  SetNames(m_sArrSidePileSlurry,   {"Slurry_Wall"});
  SetNames(m_sArrScwCore,          {"H-300x150x6.5x9"});
  SetNames(m_sArrGroundKind,       {"토사", "풍화암", "연암", "경암"});
  SetNames(m_sArrWire,             {"12.7mm 7연선"});
  SetNames(m_sArrAnchorWale,       {"H-250x250x9x14", "H-298x201x9x14", "H-300x300x10x15", "H-300x305x15x15"});
  SetNames(m_sArrBogeoliAngle,     {"L-90x90x10x10"});
  SetNames(m_sArrUBoltAngle,       {"L-90x90x10x10"});
  SetNames(m_sArrTMidPile,         {"H-250x250x9x14", "H-298x201x9x14", "H-300x300x10x15", "H-300x305x15x15"});
  SetNames(m_sArrStiffHorBig,      {"H-298x201x9x14", "ㄷ-380x100x10.5x16"});
  SetNames(m_sArrStiffHorSmall,    {"L-90x90x10x10", "L-100x100x10x10"});
  SetNames(m_sArrStiffVerBig,      {"H-300x300x10x15", "ㄷ-380x100x10.5x16"});
  SetNames(m_sArrStiffVerSmall,    {"L-90x90x10x10", "L-100x100x10x10"});
  SetNames(m_sArrMidPileBracing,   {"L-90x90x10x10", "L-100x100x10x10"});
  SetNames(m_sArrSidePileBracing,  {"L-90x90x10x10", "L-100x100x10x10"});
  // clang-format on
  SetInputComboJoint();
  SetInputComboBracket();
}

void CKsarDBComboLists::SetInputComboJoint()
{
  for (CStringArray* list : {&m_sArrWeldingSidePile, &m_sArrWeldingWale, &m_sArrWeldingMidPile,
                             &m_sArrBoltingStrut, &m_sArrBoltingRaker})
    list->RemoveAll();
  for (LONG i = 0; i < GetSoilWallSize(); ++i)
  {
    if (const CDBMatBeam* pile = m_arrSoilWall.GetAt(i)->m_pBeam.get(); IsJointSection(pile))
      AddComboName(m_sArrWeldingSidePile, pile->m_strName);
  }
  for (LONG i = 0; i < GetStrutSize(); ++i)
  {
    if (const CDBMatBeam* section = m_arrStrut.GetAt(i)->GetBeam(0); IsJointSection(section))
    {
      AddComboName(m_sArrWeldingWale, section->m_strName);
      AddComboName(m_sArrBoltingStrut, section->m_strName);
    }
  }
  for (LONG i = 0; i < GetLMidPileSize(); ++i)
  {
    if (const CDBMatBeam* pile = m_arrLMidPile.GetAt(i)->m_pBeam.get(); IsJointSection(pile))
      AddComboName(m_sArrWeldingMidPile, pile->m_strName);
  }
  for (LONG i = 0; i < GetRakerSize(); ++i)
  {
    if (const CDBMatBeam* section = m_arrRaker.GetAt(i)->m_pBeam.get(); IsJointSection(section))
      AddComboName(m_sArrBoltingRaker, section->m_strName);
  }
}

void CKsarDBComboLists::SetInputComboBracket()
{
  for (CStringArray* list : {&m_sArrBogeoliAnchor, &m_sArrBogeoliStrut, &m_sArrBogeoliRaker})
    list->RemoveAll();
  for (LONG i = 0; i < GetAnchorSize(); ++i)
  {
    if (const CDBMatBeam* wale = m_arrAnchor.GetAt(i)->m_pWale.get(); IsJointSection(wale))
      AddComboName(m_sArrBogeoliAnchor, wale->m_strName);
  }
  for (LONG i = 0; i < GetStrutSize(); ++i)
  {
    if (const CDBMatBeam* section = m_arrStrut.GetAt(i)->GetBeam(0); IsJointSection(section))
      AddComboName(m_sArrBogeoliStrut, section->m_strName);
  }
  for (LONG i = 0; i < GetRakerSize(); ++i)
  {
    if (const CDBMatBeam* section = m_arrRaker.GetAt(i)->m_pBeam.get(); IsJointSection(section))
      AddComboName(m_sArrBogeoliRaker, section->m_strName);
  }
}

void CKsarDBComboLists::AddNameOfRow(const char* table, LONG nID, const char* nameField, CStringArray& list)
{
  AddComboName(list, ReadNameOfID(table, nID, nameField));
}
