// CKsarRaker and CKsarRakerBase: the inclined strut from a wale down to its base in the excavation,
// with its raker and base types, base width, end points and reference vectors, and the footing it
// bears on.
#pragma once

#include "Member/KsarSmartData.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"
#include "Values/DPoint.h"
#include "Values/Vector.h"

class CArchive;
class CDBMatBeam;
class CDBMatPlate;
class CKsarDBRaker;
class CKsarDBRakerPile;

class CKsarRaker : public CKsarSmartData
{
public:
  CKsarRaker() = default;
  ~CKsarRaker() override = default;

  // 1  normal reference vector, reference vector
  // 0  use flag, indices, distance, base width, flag, take-off values, further values, positions
  void Serialize(CArchive& ar) override;
  CKsarRaker& operator=(const CKsarRaker& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  void SetIdxDB(LONG n) { m_d.m_nIdxDB = n; }
  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxBaseDB(LONG n) { m_d.m_nIdxBaseDB = n; }
  LONG GetIdxBaseDB() const { return m_d.m_nIdxBaseDB; }
  int GetUse() const { return m_d.m_nUse; }
  void SetUse(int n) { m_d.m_nUse = n; }
  // Placement distance along the wall (m), set by the default raker layout.
  double GetDistance() const { return m_d.m_dDist; }
  void SetDistance(double d) { m_d.m_dDist = d; }
  // Horizontal distance from the wale point to the base (m, 3.0 on creation); the section geometry
  // of the raker takes it in mm.
  double GetRakerBaseWidth() const { return m_d.m_dBaseWidth; }
  void SetRakerBaseWidth(double d) { m_d.m_dBaseWidth = d; }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  CVector GetPositionBaseOrigin() const { return m_d.m_vBaseOrigin; }
  void SetPositionBaseOrigin(const CVector& v) { m_d.m_vBaseOrigin = v; }
  CVector GetVNorRef() const { return m_d.m_vNorRef; }
  void SetVNorRef(const CVector& v) { m_d.m_vNorRef = v; }
  CVector GetVRef() const { return m_d.m_vRef; }
  void SetVRef(const CVector& v) { m_d.m_vRef = v; }
  // Buried lengths (m) of the raker and of its base pile, copied into the steel take-off and
  // written back from it.
  double GetTakeOffValue() const { return m_d.m_dTakeOff; }
  void SetTakeOffValue(double d) { m_d.m_dTakeOff = d; }
  double GetTakeOffBaseValue() const { return m_d.m_dTakeOffBase; }
  void SetTakeOffBaseValue(double d) { m_d.m_dTakeOffBase = d; }

  CString GetKeyDataWale() const { return GetKeyRefFirst(); }
  CString GetKeySppStep() const { return GetRfKeySppStep(); }

  // Catalogue: the raker type, its sections, and the beam of the raker-pile type at the base index;
  // null without them. SetDBRaker assigns into the shared entry (nothing without one).
  CKsarDBRaker* GetDBRaker() const;
  void SetDBRaker(const CKsarDBRaker* pRecord);
  CDBMatBeam* GetDBMatBeam() const;
  CDBMatPlate* GetDBMatPlate() const;
  CDBMatBeam* GetDBMatBeamBase() const;
  // A raker has no jack.
  double GetDistJack() const { return 0.0; }
  double GetLenJack() const { return 0.0; }
  BOOL IsJack() const { return FALSE; }

  // In the design section of analysed side nAna, at the raker's wale point pt (mm) of level
  // strStepKey: its inclination (degrees, bLength 0) or length (mm), and its horizontal
  // (bVertical 0) or vertical projection (mm). See Section/RakerInclination.h.
  double GetRakerAngAndLen(LONG nAna, const CString& strStepKey, const CDPoint& pt, int bLength) const;
  double GetRakerHorOrVerLength(LONG nAna, const CString& strStepKey, const CDPoint& pt, int bVertical) const;

private:
  struct CData
  {
    int m_nUse = 1;
    LONG m_nIdxDB = 0;
    LONG m_nIdxBaseDB = 0;
    double m_dDist = 0.0;      // m
    double m_dBaseWidth = 3.0; // m
    int m_nFlag = 1;
    double m_dTakeOff = 0.0;     // buried length, m
    double m_dTakeOffBase = 0.0; // buried length of the base pile, m
    int m_nValue = 0;
    double m_dValue1 = 0.0; // stored, not read
    double m_dValue2 = 0.0; // stored, not read
    CVector m_vPosStt;
    CVector m_vPosEnd;
    CVector m_vBaseOrigin;
    CVector m_vNorRef;
    CVector m_vRef;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};

class CKsarRakerBase : public CKsarSmartData
{
public:
  CKsarRakerBase() = default;
  ~CKsarRakerBase() override = default;

  // 1  start and end position
  // 0  catalogue index, name, an empty text, three zero doubles
  void Serialize(CArchive& ar) override;
  // Everything but the one-setup flag.
  CKsarRakerBase& operator=(const CKsarRakerBase& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(LONG n) { m_d.m_nIdxDB = n; }
  // Held in memory only.
  BOOL IsOneSetup() const { return m_bOneSetup; }
  void SetOneSetup(BOOL b) { m_bOneSetup = b; }
  CString GetName() const { return m_d.m_strName; }
  void SetName(const CString& s) { m_d.m_strName = StorableText(s); }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  CString GetKeyDataRaker() const { return GetKeyRefFirst(); }

  CKsarDBRakerPile* GetDBRakerBase() const;
  void SetDBRakerBase(const CKsarDBRakerPile* pRecord);
  CDBMatBeam* GetDBMatBeamBase() const;

private:
  struct CData
  {
    LONG m_nIdxDB = 0;
    CString m_strName;
    CVector m_vPosStt;
    CVector m_vPosEnd;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
  BOOL m_bOneSetup = FALSE;
};
