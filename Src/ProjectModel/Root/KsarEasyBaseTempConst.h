// CKsarEasyBaseTempConst: the quick-input constants of a site: kind of works, wall type, excavation
// size and top elevation (m), ground water, support levels (spacing m, support type) and one
// geological column with its boring layers.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include "Arrays/DPointArray.h"
#include "Values/Vector.h"

#include <memory>

class CArchive;
class CKsarGeologicColSec;
class CKsarGroundInfo;
class CKsarObj;

class CKsarEasyBaseTempConst
{
public:
  explicit CKsarEasyBaseTempConst(CKsarObj* pTempObj);
  virtual ~CKsarEasyBaseTempConst();
  CKsarEasyBaseTempConst(const CKsarEasyBaseTempConst&) = delete;
  // Copies the settings, the support levels and the column (text and borings are not copied).
  CKsarEasyBaseTempConst& operator=(const CKsarEasyBaseTempConst& src);

  // 2  reserved text
  // 1  the column
  // 0  kind, wall type, sizes, top elevation, ground water, footing, support levels
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar);

  // TRUE when the input is usable; otherwise FALSE with strMessage set to the first problem.
  BOOL IsDataCheck(CString& strMessage) const;
  // n support levels; new ones get spacing 2.5 m and type 1 (earth anchor) for a one-sided site,
  // 0 (strut) otherwise. A negative n does nothing.
  void MakeLayer(LONG n);
  // The column, created when absent (owned by this record).
  CKsarGeologicColSec* GetGeoColSec();
  // Layer count of the column (0 without one).
  LONG GetBoringSize() const;
  void MakeBoring(LONG n);
  // The boring input record at an index below GetBoringSize(), or null.
  CKsarGroundInfo* GetGroundInfo(INT_PTR nIndex) const;

  // Kind texts: "일면가시설", "양면가시설", "교각가시설"; empty / 0 for anything else.
  CString GetTempType() const;
  static LONG GetTempType(const CString& strType);
  // Support-type texts: "버팀보", "어스앵커", "레이커", "록볼트"; empty / 0 for anything else.
  CString GetStandType(LONG nLevel) const;
  static LONG GetStandType(const CString& strType);
  // The text of a support type (0 to 3); empty for anything else.
  static CString GetStandTypeText(LONG nType);

  CVector GetBasePointTopo() const { return CVector(0, 0, m_dELTop); }
  CVector GetBasePointDesigned() const { return CVector(0, 0, m_dELTop - m_dDepth); }

  CKsarObj* m_pTempObj = nullptr;  // the owning site (not owned)
  CString m_strText;               // not stored, not copied
  LONG m_nTempType = 0;            // 0 one-sided, 1 two-sided, 2 around a pier
  LONG m_nTypeRetWall = 0;         // retaining-wall type
  double m_dFootingThick = 2.5;    // pier footing thickness (m)
  double m_dDepth = 10.0;          // excavation depth (m)
  double m_dLength = 10.0;         // excavation length (m)
  double m_dWidth = 10.0;          // excavation width (m)
  double m_dELTop = 10.0;          // top elevation (m)
  LONG m_bWater = 1;               // ground water present
  double m_dDepthWater = 0.0;      // ground-water depth (m)
  CDPointArray m_xyArrSppStep;     // per level: x spacing to the level above (m), y support type
  CObArray m_arrBoring;            // boring input records; not stored, not copied

private:
  std::unique_ptr<CKsarGeologicColSec> m_pGeoColSec;
};
