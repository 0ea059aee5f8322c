// CKsarTieCable: a tension member joining two wales of a support level: its tie-rod type, end
// points, length and distance values at its walls; unlike the strut, an empty wall key matches.
#pragma once

#include "Member/KsarSmartData.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"
#include "Values/Vector.h"

class CArchive;
class CDBMatBeam;
class CDBMatPlate;
class CKsarDBTieRod;

class CKsarTieCable : public CKsarSmartData
{
public:
  CKsarTieCable() = default;
  ~CKsarTieCable() override = default;

  // 0  use flag, four values, catalogue index, length, name, five empty texts, positions
  void Serialize(CArchive& ar) override;
  // The base part (twin link) and every stored field; the station stays.
  CKsarTieCable& operator=(const CKsarTieCable& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(LONG n) { m_d.m_nIdxDB = n; }
  double GetLength() const { return m_d.m_dLength; }
  // Cable length (m), kept whole (not truncated to a whole number).
  void SetLength(double d) { m_d.m_dLength = d; }
  // Held in memory only: not stored, not copied.
  double GetStation() const { return m_dStation; }
  void SetStation(double d) { m_dStation = d; }
  CString GetName() const { return m_d.m_strName; }
  void SetName(const CString& s) { m_d.m_strName = StorableText(s); }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  int GetUse() const { return m_d.m_nUse; }
  void SetUse(int n) { m_d.m_nUse = n; }
  double GetSpaceOverride() const { return m_d.m_dSpaceOverride; }
  void SetSpaceOverride(double d) { m_d.m_dSpaceOverride = d; }
  void SetDistance(double dWall1, double dWall2);

  CString GetKeySppStep() const { return GetRfKeySppStep(); }
  CString GetKeyDataWale1() const { return GetKeyRefFirst(); }
  CString GetKeyDataWale2() const { return GetKeyRefSecond(); }
  CString GetKeyDataRWall1() const;
  CString GetKeyDataRWall2() const;
  // TRUE for an empty key or the wall key of either wale.
  BOOL IsUseRWall(const CString& strKey) const;
  // TRUE when either key is empty; FALSE for equal keys; else whether the cable joins the walls.
  BOOL IsUseRWall(const CString& strKey1, const CString& strKey2) const;
  // Distance at wall 1 when the key is wall 1's, else at wall 2 when it is wall 2's, else 0.
  double GetDistance(const CString& strKey) const;

  CKsarDBTieRod* GetDBTieCable() const;
  void SetDBTieCable(const CKsarDBTieRod* pRecord);
  CDBMatBeam* GetDBMatBeam() const;
  CDBMatPlate* GetDBMatPlate() const;

private:
  struct CData
  {
    int m_nUse = 1;
    double m_dDistWall1 = -1.0;    // never set: no unit shown
    double m_dDistWall2 = -1.0;    // never set: no unit shown
    double m_dValue = 0.0;         // stored, not read
    double m_dSpaceOverride = 0.0; // m
    LONG m_nIdxDB = 0;
    double m_dLength = 0.0; // m, kept whole
    CString m_strName;
    CVector m_vPosStt;
    CVector m_vPosEnd;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
  // Station, mm along the excavation: the alignment station when the member was placed along an
  // alignment, else the distance of its start along wale 1 from that wale's start point.
  double m_dStation = 0.0; // mm
};
