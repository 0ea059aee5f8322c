// CKsarDBGrouting and CDBGroutingSystem members.
#include "Records/Wall/KsarDBGrouting.h"

#include "Catalogue/KsarDBDefault.h"

#include "Archive.h"
#include "Numbers.h"

namespace {

constexpr LONG kGroutingVersion = 0;
constexpr LONG kGroutingSystemVersion = 0;

// The old spelling of the tangential offset type reads as the current one.
CString CurrentOffsetName(const CString& text)
{
  // The exact text is compared and only the returned value is changed; maps and name lists keep
  // the spelling they were loaded with.
  return text == "접선배열" ? CString("접선배치") : text;
}

// The search stops at the smaller of first and the list's size, because a list loaded from an
// archive may be shorter than expected. With duplicate names the lowest position wins.
LONG IndexAmong(const CStringArray& names, INT_PTR first, const CString& text)
{
  for (INT_PTR i = 0; i < first && i < names.GetSize(); ++i)
  {
    if (names[i] == text)
      return static_cast<LONG>(i);
  }
  return -1;
}

void Fill(CStringArray& names, std::initializer_list<const char*> texts)
{
  names.RemoveAll();
  for (const char* text : texts)
    names.Add(text);
}

} // namespace

// Positions in these lists carry meaning: GetRowCount turns position 0 into one row and 1 to 3
// into two, and SetWallDefaults takes position 0 of each list as the default. Reordering the names
// changes both.
CKsarDBGrouting::CKsarDBGrouting()
{
  Fill(m_sArrRowType, {"1열", "2열", "복열 정삼각형", "Karol Type"});
  Fill(m_sArrShape, {"◎", "˚", "○", "●"});
  InitStringOffset();
}

CKsarDBGrouting& CKsarDBGrouting::operator=(const CKsarDBGrouting& src)
{
  if (this == &src)
    return *this;
  m_strName = src.m_strName;
  m_strMethod = src.m_strMethod;
  m_strSoilWall = src.m_strSoilWall;
  m_nMethod = src.m_nMethod;
  m_sArrRowType = src.m_sArrRowType;
  m_sArrShape = src.m_sArrShape;
  m_sArrOffsetType = src.m_sArrOffsetType;
  m_mapRowType = src.m_mapRowType;
  m_mapOffsetType = src.m_mapOffsetType;
  m_mapShape = src.m_mapShape;
  m_mapSpan = src.m_mapSpan;
  m_mapOffset = src.m_mapOffset;
  m_mapOffset1 = src.m_mapOffset1;
  m_mapDia = src.m_mapDia;
  return *this;
}

void CKsarDBGrouting::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kGroutingVersion << m_strMethod << m_strName << m_strSoilWall << m_nMethod;
    m_sArrRowType.Serialize(ar);
    m_sArrShape.Serialize(ar);
    m_sArrOffsetType.Serialize(ar);
    // The maps are stored without names, in an order that differs from the one in ClearMapData.
    // The loading loop must walk them in this same order, or diameters would end up as spacings.
    for (CMapStringToString* map :
         {&m_mapDia, &m_mapSpan, &m_mapOffset, &m_mapOffset1, &m_mapRowType, &m_mapShape, &m_mapOffsetType})
      map->Serialize(ar);
    return;
  }
  // The temporary has no catalogue link, but the assignment at the end goes through operator=,
  // which leaves m_pOwner alone, so the loaded entry stays attached to its catalogue.
  CKsarDBGrouting loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kGroutingVersion, "CKsarDBGrouting");
  ar >> loaded.m_strMethod >> loaded.m_strName >> loaded.m_strSoilWall >> loaded.m_nMethod;
  loaded.m_sArrRowType.Serialize(ar);
  loaded.m_sArrShape.Serialize(ar);
  loaded.m_sArrOffsetType.Serialize(ar);
  for (CMapStringToString* map : {&loaded.m_mapDia, &loaded.m_mapSpan, &loaded.m_mapOffset, &loaded.m_mapOffset1,
                                  &loaded.m_mapRowType, &loaded.m_mapShape, &loaded.m_mapOffsetType})
    map->Serialize(ar);
  *this = loaded;
}

void CKsarDBGrouting::InitStringOffset()
{
  Fill(m_sArrOffsetType, {"직접입력", "접선배치"});
}

void CKsarDBGrouting::ClearMapData()
{
  for (CMapStringToString* map :
       {&m_mapRowType, &m_mapOffsetType, &m_mapShape, &m_mapSpan, &m_mapOffset, &m_mapOffset1, &m_mapDia})
    map->RemoveAll();
}

// Shared body of the five public setters; wallDefaults is the member that writes one wall's
// numbers. The maps are not cleared first, so values stored under names that the catalogue does
// not have stay in place.
void CKsarDBGrouting::SetDefaultMethod(const char* method, LONG code,
                                       void (CKsarDBGrouting::*wallDefaults)(const CString&))
{
  m_strMethod = method;
  m_nMethod = code;
  if (!m_pOwner)
    return;
  const CKsarDBRetainingWall* first = m_pOwner->GetRetainingWall(0, 0);
  m_strSoilWall = first && m_pOwner->GetSoilWallSize() > 0 ? first->m_strName : CString();
  // Walls are handed on by name, not by index, and the maps are keyed by that name. Two wall types
  // with the same name therefore share one set of values.
  for (LONG i = 0; i < m_pOwner->GetSoilWallSize(); ++i)
    (this->*wallDefaults)(m_pOwner->GetRetainingWall(i, 0)->m_strName);
}

void CKsarDBGrouting::SetDefaultSGR()
{
  SetDefaultMethod("S.G.R", 0, &CKsarDBGrouting::SetDefaultRetWallInfoSGR);
}

void CKsarDBGrouting::SetDefaultJSP()
{
  SetDefaultMethod("J.S.P", 1, &CKsarDBGrouting::SetDefaultRetWallInfoJSP);
}

void CKsarDBGrouting::SetDefaultSIG()
{
  SetDefaultMethod("S.I.G", 2, &CKsarDBGrouting::SetDefaultRetWallInfoSIG);
}

void CKsarDBGrouting::SetDefaultCCP()
{
  SetDefaultMethod("C.C.P", 3, &CKsarDBGrouting::SetDefaultRetWallInfoCCP);
}

void CKsarDBGrouting::SetDefaultLW()
{
  SetDefaultMethod("L.W", 4, &CKsarDBGrouting::SetDefaultRetWallInfoLW);
}

// Sets all seven maps for one wall, overwriting earlier values. Only diameter and spacing depend
// on the method; the offsets are 0.4 and 0.8 for each. For S.I.G the wall gets diameter "1.6" and
// spacing "0.8", kept as text and converted by GetDia and GetSpan.
void CKsarDBGrouting::SetWallDefaults(const CString& strWall, const char* dia, const char* span)
{
  if (!m_pOwner || !m_pOwner->GetRetainingWall(strWall))
    return;
  // The name lists may have been loaded empty, so each first element is checked for before use; an
  // empty list gives an empty text.
  m_mapRowType[strWall] = m_sArrRowType.GetSize() > 0 ? m_sArrRowType[0] : CString();
  m_mapOffsetType[strWall] = m_sArrOffsetType.GetSize() > 0 ? m_sArrOffsetType[0] : CString();
  m_mapShape[strWall] = m_sArrShape.GetSize() > 0 ? m_sArrShape[0] : CString();
  m_mapDia[strWall] = dia;
  m_mapSpan[strWall] = span;
  m_mapOffset[strWall] = "0.4";
  m_mapOffset1[strWall] = "0.8";
}

void CKsarDBGrouting::SetDefaultRetWallInfoSGR(const CString& strWall)
{
  // Changing the J.S.P numbers changes the S.G.R defaults as well.
  SetDefaultRetWallInfoJSP(strWall);
}

void CKsarDBGrouting::SetDefaultRetWallInfoJSP(const CString& strWall)
{
  SetWallDefaults(strWall, "1.0", "0.8");
}

void CKsarDBGrouting::SetDefaultRetWallInfoSIG(const CString& strWall)
{
  SetWallDefaults(strWall, "1.6", "0.8");
}

void CKsarDBGrouting::SetDefaultRetWallInfoCCP(const CString& strWall)
{
  SetWallDefaults(strWall, "0.4", "0.3");
}

void CKsarDBGrouting::SetDefaultRetWallInfoLW(const CString& strWall)
{
  SetWallDefaults(strWall, "0.8", "0.6");
}

// A failed lookup leaves the local text empty, which is how an unknown wall becomes an empty text
// here and 0 in the numeric getters.
CString CKsarDBGrouting::Text(const CMapStringToString& map, const CString& strWall) const
{
  CString text;
  map.Lookup(strWall, text);
  return text;
}

CString CKsarDBGrouting::GetRowType(const CString& strWall) const
{
  return Text(m_mapRowType, strWall);
}

CString CKsarDBGrouting::GetShapeType(const CString& strWall) const
{
  return Text(m_mapShape, strWall);
}

CString CKsarDBGrouting::GetOffsetType(const CString& strWall) const
{
  return CurrentOffsetName(Text(m_mapOffsetType, strWall));
}

double CKsarDBGrouting::GetDia(const CString& strWall) const
{
  // Text that does not start with a number also converts to 0, so a result of 0 does not prove
  // that the wall has no entry; IsExistRetWallInfo tells the two apart.
  return _ttof(Text(m_mapDia, strWall));
}

double CKsarDBGrouting::GetSpan(const CString& strWall) const
{
  return _ttof(Text(m_mapSpan, strWall));
}

double CKsarDBGrouting::GetOffset(const CString& strWall) const
{
  return _ttof(Text(m_mapOffset, strWall));
}

double CKsarDBGrouting::GetOffset1(const CString& strWall) const
{
  return _ttof(Text(m_mapOffset1, strWall));
}

LONG CKsarDBGrouting::GetIdxRowType(const CString& strWall) const
{
  return IndexAmong(m_sArrRowType, 4, GetRowType(strWall));
}

LONG CKsarDBGrouting::GetIdxShapeType(const CString& strWall) const
{
  return IndexAmong(m_sArrShape, 4, GetShapeType(strWall));
}

// Both sides are brought to the current spelling before comparing, which IndexAmong does not do.
// With a loaded list holding "접선배열" at position 1, a wall set to "접선배치" still gives 1.
LONG CKsarDBGrouting::GetIdxOffsetType(const CString& strWall) const
{
  const CString offset = GetOffsetType(strWall);
  for (INT_PTR i = 0; i < 2 && i < m_sArrOffsetType.GetSize(); ++i)
  {
    if (CurrentOffsetName(m_sArrOffsetType[i]) == offset)
      return static_cast<LONG>(i);
  }
  return -1;
}

LONG CKsarDBGrouting::GetRowCount(const CString& strWall) const
{
  const LONG index = GetIdxRowType(strWall);
  if (index == 0)
    return 1;
  // An unmatched row type arrives here as -1 and gives 0 rows.
  return index >= 1 && index <= 3 ? 2 : 0;
}

BOOL CKsarDBGrouting::IsCIPorSCW() const
{
  if (!m_pOwner)
    return FALSE;
  // The wall type is found by name at each call, so the answer follows the catalogue's current
  // wall kind. A name that finds no wall gives FALSE.
  const CKsarDBRetainingWall* wall = m_pOwner->GetRetainingWall(m_strSoilWall);
  return wall && (wall->m_nWallKind == 3 || wall->m_nWallKind == 4);
}

BOOL CKsarDBGrouting::IsExistRetWallInfo(const CString& strWall) const
{
  CString text;
  // The diameter map stands for all seven, because SetWallDefaults and SetChangeRetWallInfo write
  // every map together. An entry with an empty text still counts as existing.
  return m_mapDia.Lookup(strWall, text);
}

void CKsarDBGrouting::SetChangeRetWallInfo(const CString& strOld, const CString& strNew)
{
  // In each map the value is read, the old key removed and only then the new key written, so
  // renaming a wall to its own name keeps its values. Values already stored under the new name are
  // overwritten.
  for (CMapStringToString* map :
       {&m_mapRowType, &m_mapOffsetType, &m_mapShape, &m_mapSpan, &m_mapOffset, &m_mapOffset1, &m_mapDia})
  {
    CString text;
    map->Lookup(strOld, text);
    map->RemoveKey(strOld);
    (*map)[strNew] = text;
  }
}

void CDBGroutingSystem::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kGroutingSystemVersion << m_strName << m_strMaterial << m_strInjection << m_strPurpose << m_strStrength
       << m_strPermeability << m_strRemark << m_dSpace << m_strCost1 << m_strCost2 << m_strCostTotal << m_dValue
       << m_dDia;
    return;
  }
  // The temporary's m_strDiaText is empty and the defaulted assignment copies every member, so the
  // diameter text is empty after loading.
  CDBGroutingSystem loaded;
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kGroutingSystemVersion, "CDBGroutingSystem");
  ar >> loaded.m_strName >> loaded.m_strMaterial >> loaded.m_strInjection >> loaded.m_strPurpose >>
      loaded.m_strStrength >> loaded.m_strPermeability >> loaded.m_strRemark >> loaded.m_dSpace >> loaded.m_strCost1 >>
      loaded.m_strCost2 >> loaded.m_strCostTotal >> loaded.m_dValue >> loaded.m_dDia;
  *this = loaded;
}
