// CKsarEarthAnchor, CKsarRockBolt and CKsarSoilNail: the tension members drilled from a wale into
// the ground behind the wall, with their catalogue types, head and tip points and the lengths and
// ground settings entered on the placement page.
#pragma once

#include "Member/KsarSmartData.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"
#include "Values/Vector.h"

class CArchive;
class CDBMatBeam;
class CDBMatPlate;
class CKsarDBAnchor;
class CKsarDBRockBolt;
class CKsarDBSoilNail;

class CKsarEarthAnchor : public CKsarSmartData
{
public:
  static constexpr int kGroundLengths = 5; // soil, weathered rock, soft rock, hard rock, total

  CKsarEarthAnchor() = default;
  ~CKsarEarthAnchor() override = default;

  // 3  geological column entity key, ground top elevation
  // 2  ground-property mode
  // 1  failure-plane and safety distances
  // 0  use flag, index, eight lengths, column section key, positions, ground-class lengths
  void Serialize(CArchive& ar) override;
  // The base part (twin link) and every field except the ground-class lengths (kept).
  CKsarEarthAnchor& operator=(const CKsarEarthAnchor& src);
  // Adds the other anchor's ground-class lengths; nothing for itself.
  CKsarEarthAnchor& operator+=(const CKsarEarthAnchor& other);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  void SetIdxDB(LONG n) { m_d.m_nIdxDB = n; }
  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  int GetUse() const { return m_d.m_nUse; }
  void SetUse(int n) { m_d.m_nUse = n; }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  // 0 weighted by distance, 1 nearest column, 2 the column section of GetKeyGeoColSec.
  LONG GetCalcTypePhi() const { return m_d.m_nCalcTypePhi; }
  void SetCalcTypePhi(LONG n) { m_d.m_nCalcTypePhi = n; }
  CString GetKeyGeoColSec() const { return m_d.m_strKeyGeoColSec; }
  void SetKeyGeoColSec(const CString& s) { m_d.m_strKeyGeoColSec = StorableText(s); }
  CString GetKeyGeoColEtt() const { return m_d.m_strKeyGeoColEtt; }
  void SetKeyGeoColEtt(const CString& s) { m_d.m_strKeyGeoColEtt = StorableText(s); }
  double GetGroundTopEL() const { return m_d.m_dGroundTopEL; }
  void SetGroundTopEL(double d) { m_d.m_dGroundTopEL = d; }
  // Lengths, mm: head distance is m (from the wall's first upper point).
  double GetHeadDist() const { return m_d.m_dHeadDist; }
  void SetHeadDist(double d) { m_d.m_dHeadDist = d; }
  double GetLenThird() const { return m_d.m_dLenThird; }
  void SetLenThird(double d) { m_d.m_dLenThird = d; }
  double GetLenFree() const { return m_d.m_dLenFree; }
  void SetLenFree(double d) { m_d.m_dLenFree = d; }
  double GetLenExtra() const { return m_d.m_dLenExtra; }
  void SetLenExtra(double d) { m_d.m_dLenExtra = d; }
  double GetLenBond() const { return m_d.m_dLenBond; }
  void SetLenBond(double d) { m_d.m_dLenBond = d; }
  double GetDistFailure() const { return m_d.m_dDistFailure; }
  void SetDistFailure(double d) { m_d.m_dDistFailure = d; }
  double GetDistSafe() const { return m_d.m_dDistSafe; }
  void SetDistSafe(double d) { m_d.m_dDistSafe = d; }
  // Ground-class length i (0 soil ... 3 hard rock, 4 total), m; 0 outside.
  double GetGroundLength(int i) const;
  void SetGroundLength(int i, double d);

  CString GetKeyDataWale() const { return GetKeyRefFirst(); }
  CString GetKeySppStep() const { return GetRfKeySppStep(); }
  // The wall of the anchor's wale on its own level; empty when level or wale is missing.
  CString GetKeyDataRWall() const;

  CKsarDBAnchor* GetDBEarthAnchor() const;
  void SetDBEarthAnchor(const CKsarDBAnchor* pRecord);
  CDBMatBeam* GetDBMatBeam() const;
  // The strand's name; empty without type.
  CString GetStrType() const;
  // Installation angle of the type, degrees; 0 without.
  double GetAngle() const;
  // The strand diameter read from the first four characters of its name ("15.2mm..." -> 15.2);
  // 0 without type.
  double GetAnchorDia() const;

private:
  struct CData
  {
    int m_nUse = 1;
    LONG m_nIdxDB = 0;
    double m_dHeadDist = 0.0; // m, along the wall from its first upper point
    double m_dLenThird = 0.0; // mm
    double m_dLenFree = 0.0;  // mm
    double m_dLenExtra = 0.0; // mm
    double m_dLenBond = 0.0;  // mm
    double m_dDistFailure = 0.0;                                        // mm
    double m_dDistSafe = 0.0;                                           // mm
    double m_dValue[3] = {0.0, 0.0, 0.0};                               // stored, not read
    double m_dGroundLength[kGroundLengths] = {0.0, 0.0, 0.0, 0.0, 0.0}; // m
    CString m_strKeyGeoColEtt;
    double m_dGroundTopEL = 0.0; // m
    CVector m_vPosStt;
    CVector m_vPosEnd;
    LONG m_nCalcTypePhi = 0;
    CString m_strKeyGeoColSec;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};

class CKsarRockBolt : public CKsarSmartData
{
public:
  CKsarRockBolt() = default;
  ~CKsarRockBolt() override = default;

  // 1  geological column entity key, further value
  // 0  use flag, index, five values, name, positions
  void Serialize(CArchive& ar) override;
  CKsarRockBolt& operator=(const CKsarRockBolt& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  void SetIdxDB(LONG n) { m_d.m_nIdxDB = n; }
  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  int GetUse() const { return m_d.m_nUse; }
  void SetUse(int n) { m_d.m_nUse = n; }
  CString GetName() const { return m_d.m_strName; }
  void SetName(const CString& s) { m_d.m_strName = StorableText(s); }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  CString GetKeyGeoColEtt() const { return m_d.m_strKeyGeoColEtt; }
  void SetKeyGeoColEtt(const CString& s) { m_d.m_strKeyGeoColEtt = StorableText(s); }
  double GetHeadDist() const { return m_d.m_dHeadDist; }
  void SetHeadDist(double d) { m_d.m_dHeadDist = d; }
  double GetInstallAngle() const { return m_d.m_dAngle; }
  void SetInstallAngle(double d) { m_d.m_dAngle = d; }

  CString GetKeyDataWale() const { return GetKeyRefFirst(); }
  CString GetKeySppStep() const { return GetRfKeySppStep(); }
  CString GetKeyDataRWall() const;

  CKsarDBRockBolt* GetDBRockBolt() const;
  void SetDBRockBolt(const CKsarDBRockBolt* pRecord);
  // Bar diameter of the type (mm); 0 without.
  double GetDia() const;
  CDBMatPlate* GetDBMatPlate() const;

private:
  struct CData
  {
    int m_nUse = 1;
    LONG m_nIdxDB = 0;
    double m_dHeadDist = 0.0; // m
    double m_dAngle = 0.0; // degrees
    double m_dValue[3] = {0.0, 0.0, 0.0}; // stored, not read
    CString m_strKeyGeoColEtt;
    double m_dValue4 = 0.0; // stored, not read
    CString m_strName;
    CVector m_vPosStt;
    CVector m_vPosEnd;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};

class CKsarSoilNail : public CKsarSmartData
{
public:
  CKsarSoilNail() = default;
  ~CKsarSoilNail() override = default;

  // 0  use flag, index, five values, name, positions
  void Serialize(CArchive& ar) override;
  CKsarSoilNail& operator=(const CKsarSoilNail& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  void SetIdxDB(LONG n) { m_d.m_nIdxDB = n; }
  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  int GetUse() const { return m_d.m_nUse; }
  void SetUse(int n) { m_d.m_nUse = n; }
  CString GetName() const { return m_d.m_strName; }
  void SetName(const CString& s) { m_d.m_strName = StorableText(s); }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  double GetHeadDist() const { return m_d.m_dHeadDist; }
  void SetHeadDist(double d) { m_d.m_dHeadDist = d; }
  double GetInstallAngle() const { return m_d.m_dAngle; }
  void SetInstallAngle(double d) { m_d.m_dAngle = d; }
  // The nail's own horizontal spacing (m) as the user entered it for the analysis; 0 = not given.
  // Stored as the first further value.
  double GetSpace() const { return m_d.m_dValue[0]; }
  void SetSpace(double d) { m_d.m_dValue[0] = d; }

  CString GetKeyDataWale() const { return GetKeyRefFirst(); }
  CString GetKeySppStep() const { return GetRfKeySppStep(); }

  CKsarDBSoilNail* GetDBSoilNail() const;
  void SetDBSoilNail(const CKsarDBSoilNail* pRecord);
  double GetDia() const;
  CDBMatPlate* GetDBMatPlate() const;

private:
  struct CData
  {
    int m_nUse = 1;
    LONG m_nIdxDB = 0;
    double m_dHeadDist = 0.0; // m
    double m_dAngle = 0.0; // degrees
    double m_dValue[3] = {0.0, 0.0, 0.0}; // m: [0] the nail's own spacing; the others stored, not read
    CString m_strName;
    CVector m_vPosStt;
    CVector m_vPosEnd;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};
