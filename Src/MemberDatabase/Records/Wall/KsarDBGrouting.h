// CKsarDBGrouting: one grouting type of the catalogue: a grouting method (S.G.R, J.S.P, S.I.G,
// C.C.P, L.W) with, per retaining-wall type (keyed by its name), the column arrangement beside
// that wall: row type, shape, offset type, diameter, spacing and two offsets.
#pragma once

#include "Arrays.h"
#include "Maps.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CKsarDBDefault;

class CKsarDBGrouting : public CObject
{
public:
  // The row-type, shape and offset-type names filled in.
  CKsarDBGrouting();
  CKsarDBGrouting(const CKsarDBGrouting&) = default;
  // Copies the names, the method, the wall name, the three name lists and the seven maps (each
  // target map refilled with the source's pairs); not the catalogue link.
  CKsarDBGrouting& operator=(const CKsarDBGrouting& src);
  ~CKsarDBGrouting() override = default;

  // 0  method name, entry name, wall name, method, the three name lists, the seven maps
  void Serialize(CArchive& ar) override;

  // Sets the offset-type names to exactly "직접입력", "접선배치".
  void InitStringOffset();
  // Empties the seven per-wall maps.
  void ClearMapData();

  // Set the method's name and code, the wall name to that of the catalogue's retaining-wall type 0
  // and every retaining-wall type's defaults for the method. Without a catalogue only the method
  // is set.
  void SetDefaultSGR();
  void SetDefaultJSP();
  void SetDefaultSIG();
  void SetDefaultCCP();
  void SetDefaultLW();

  // Write the method's defaults under a retaining-wall type's name; nothing when the catalogue has
  // no type of that name. S.G.R and J.S.P share their defaults.
  void SetDefaultRetWallInfoSGR(const CString& strWall);
  void SetDefaultRetWallInfoJSP(const CString& strWall);
  void SetDefaultRetWallInfoSIG(const CString& strWall);
  void SetDefaultRetWallInfoCCP(const CString& strWall);
  void SetDefaultRetWallInfoLW(const CString& strWall);

  // The wall's texts (empty when the wall has none); the offset type "접선배열" reads "접선배치".
  CString GetRowType(const CString& strWall) const;
  CString GetShapeType(const CString& strWall) const;
  CString GetOffsetType(const CString& strWall) const;
  // The wall's numbers in m (0 when the wall has none).
  double GetDia(const CString& strWall) const;
  double GetSpan(const CString& strWall) const;
  double GetOffset(const CString& strWall) const;
  double GetOffset1(const CString& strWall) const;
  // Positions of the wall's texts among the names (row type and shape among the first four, the
  // offset type among the two, "접선배열" read as "접선배치"); -1 when none matches.
  LONG GetIdxRowType(const CString& strWall) const;
  LONG GetIdxShapeType(const CString& strWall) const;
  LONG GetIdxOffsetType(const CString& strWall) const;
  // Rows of columns: 1 for row type 0, 2 for row types 1-3, else 0.
  LONG GetRowCount(const CString& strWall) const;
  // TRUE when the catalogue's retaining-wall type of the entry's wall name is a C.I.P or S.C.W.
  BOOL IsCIPorSCW() const;
  BOOL IsExistRetWallInfo(const CString& strWall) const;
  // Moves the seven values of a wall to a new wall name (missing values as empty texts).
  void SetChangeRetWallInfo(const CString& strOld, const CString& strNew);

  CKsarDBDefault* m_pOwner = nullptr; // the catalogue, not owned; not stored, not copied
  CStringArray m_sArrRowType;         // "1열", "2열", "복열 정삼각형", "Karol Type"
  CStringArray m_sArrShape;           // "◎", "˚", "○", "●"
  CStringArray m_sArrOffsetType;      // "직접입력", "접선배치"
  LONG m_nMethod = 0;                 // 0 S.G.R, 1 J.S.P, 2 S.I.G, 3 C.C.P, 4 L.W
  CString m_strSoilWall;              // the retaining-wall type the entry is set up for
  CString m_strMethod;                // "S.G.R" ...
  CString m_strName;                  // "SGR", "Grouting%d", "%s_copy"
  CMapStringToString m_mapRowType;
  CMapStringToString m_mapOffsetType;
  CMapStringToString m_mapShape;
  CMapStringToString m_mapSpan;       // m, as text
  CMapStringToString m_mapOffset;     // m, as text
  CMapStringToString m_mapOffset1;    // m, as text
  CMapStringToString m_mapDia;        // m, as text

private:
  // The method's name and code, the wall name, and every wall's defaults.
  void SetDefaultMethod(const char* method, LONG code, void (CKsarDBGrouting::*wallDefaults)(const CString&));
  // The seven values of a wall of the catalogue with the method's numbers.
  void SetWallDefaults(const CString& strWall, const char* dia, const char* span);
  CString Text(const CMapStringToString& map, const CString& strWall) const;
};

// One row of the catalogue's grouting-method comparison table: a method with its material,
// injection, purpose, strength, permeability, remarks, diameter and costs, as display texts.
class CDBGroutingSystem : public CObject
{
public:
  CDBGroutingSystem() = default;
  CDBGroutingSystem(const CDBGroutingSystem&) = default;
  CDBGroutingSystem& operator=(const CDBGroutingSystem&) = default;
  ~CDBGroutingSystem() override = default;

  // 0  texts 1-7, spacing, the three cost texts, value, diameter (the diameter text is not stored)
  void Serialize(CArchive& ar) override;

  CString m_strName;         // "S.G.R"
  CString m_strMaterial;     // grout material
  CString m_strInjection;    // injection type
  CString m_strPurpose;
  CString m_strStrength;     // strength of the grouted ground (several lines)
  CString m_strPermeability;
  CString m_strRemark;       // principle or characteristics (several lines)
  CString m_strDiaText;      // "φ 800~1200"; not stored
  double m_dSpace = 0;       // mm
  double m_dDia = 0;         // mm
  CString m_strCost1;
  CString m_strCost2;
  CString m_strCostTotal;
  double m_dValue = 0;
};
