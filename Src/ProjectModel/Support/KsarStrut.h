// CKsarStrut: a horizontal compression member of a support level spanning between two wales: its
// catalogue type, end points, length, station, jack position code and knee-brace points, with the
// walls it joins (through its wales' entities) and the jack data of its type.
#pragma once

#include "Member/KsarSmartData.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"
#include "Values/Vector.h"

class CArchive;
class CDBMatBeam;
class CDBMatOBeam;
class CDBMatPlate;
class CKsarDBHwata;
class CKsarDBStrut;

class CKsarStrut : public CKsarSmartData
{
public:
  CKsarStrut() = default;
  ~CKsarStrut() override = default;

  // 1  the eight knee-brace points
  // 0  use flag, six values, catalogue index, length, name, position, jack code, station
  void Serialize(CArchive& ar) override;
  // The base part (twin link) and every own field.
  CKsarStrut& operator=(const CKsarStrut& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(LONG n) { m_d.m_nIdxDB = n; }
  double GetLength() const { return m_d.m_dLength; }
  void SetLength(double d) { m_d.m_dLength = d; }
  double GetStation() const { return m_d.m_dStation; }
  void SetStation(double d) { m_d.m_dStation = d; }
  CString GetName() const { return m_d.m_strName; }
  void SetName(const CString& s) { m_d.m_strName = StorableText(s); }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  int GetPosJack() const { return m_d.m_nPosJack; }
  void SetPosJack(int n) { m_d.m_nPosJack = n; }
  int GetUse() const { return m_d.m_nUse; }
  void SetUse(int n) { m_d.m_nUse = n; }
  double GetSpaceOverride() const { return m_d.m_dSpaceOverride; }
  void SetSpaceOverride(double d) { m_d.m_dSpaceOverride = d; }
  double GetTakeOffValue() const { return m_d.m_dTakeOff; }
  void SetTakeOffValue(double d) { m_d.m_dTakeOff = d; }
  void SetDistance(double dWall1, double dWall2);

  // Knee-brace points (m): the stored point when the strut's type has its knee brace, else the
  // zero vector. Index order: SttBracketSttL, SttBracketSttR, SttBracketEndL, SttBracketEndR,
  // EndBracketSttL, EndBracketSttR, EndBracketEndL, EndBracketEndR.
  CVector GetPositionBracket(int i) const;
  void SetPositionBracket(int i, const CVector& v);
  CVector GetPositionSttBracketSttL() const { return GetPositionBracket(0); }
  CVector GetPositionSttBracketSttR() const { return GetPositionBracket(1); }
  CVector GetPositionSttBracketEndL() const { return GetPositionBracket(2); }
  CVector GetPositionSttBracketEndR() const { return GetPositionBracket(3); }
  CVector GetPositionEndBracketSttL() const { return GetPositionBracket(4); }
  CVector GetPositionEndBracketSttR() const { return GetPositionBracket(5); }
  CVector GetPositionEndBracketEndL() const { return GetPositionBracket(6); }
  CVector GetPositionEndBracketEndR() const { return GetPositionBracket(7); }
  void SetPositionSttBracketSttL(const CVector& v) { SetPositionBracket(0, v); }
  void SetPositionSttBracketSttR(const CVector& v) { SetPositionBracket(1, v); }
  void SetPositionSttBracketEndL(const CVector& v) { SetPositionBracket(2, v); }
  void SetPositionSttBracketEndR(const CVector& v) { SetPositionBracket(3, v); }
  void SetPositionEndBracketSttL(const CVector& v) { SetPositionBracket(4, v); }
  void SetPositionEndBracketSttR(const CVector& v) { SetPositionBracket(5, v); }
  void SetPositionEndBracketEndL(const CVector& v) { SetPositionBracket(6, v); }
  void SetPositionEndBracketEndR(const CVector& v) { SetPositionBracket(7, v); }

  // ---- through the 3-D entity -----------------------------------------------------------------
  CString GetKeySppStep() const { return GetRfKeySppStep(); }
  CString GetKeyDataWale1() const { return GetKeyRefFirst(); }
  CString GetKeyDataWale2() const { return GetKeyRefSecond(); }
  // The wall key of the first / second wale; empty when that wale does not exist.
  CString GetKeyDataRWall1() const;
  CString GetKeyDataRWall2() const;
  // TRUE when the key equals the wall key of either wale (an empty key matches a missing wale).
  BOOL IsUseRWall(const CString& strKey) const;
  // TRUE when the strut joins the two walls (either order); FALSE for equal keys.
  BOOL IsUseRWall(const CString& strKey1, const CString& strKey2) const;
  // The distance value at the wall: of wall 1 when the key is wall 1's, else of wall 2 when it is
  // wall 2's, else 0.
  double GetDistance(const CString& strKey) const;

  // ---- catalogue (null, -1, 0 or the neutral answer without a strut type) ---------------------
  CKsarDBStrut* GetDBStrut() const;
  // Assigns the record into the strut's catalogue entry (shared by every strut of the type).
  void SetDBStrut(const CKsarDBStrut* pRecord);
  CKsarDBHwata* GetDBHwata() const;
  CDBMatBeam* GetDBMatBeam() const;
  CDBMatOBeam* GetDBMatOBeam() const;
  CDBMatPlate* GetDBMatPlate() const;
  // Member kind of the type: 0 rolled section, 1 pipe; -1 without a type.
  LONG GetBeamType() const;
  BOOL IsSingleStrut() const;
  int GetStrutType() const { return IsSingleStrut() ? 0 : 1; }
  // TRUE for a single wale (also without a type).
  BOOL IsSingleWale() const;
  // Jack position and length of the type (m); 0 without a type.
  double GetDistJack() const;
  double GetLenJack() const;
  // Jack capacity (tonf) by kind and capacity code; dLenJack gets the type's jack length. Both 0
  // without a type.
  double GetJackWeight(double& dLenJack) const;
  // FALSE without a type or when the strut (distance between its stored ends) is shorter than the
  // type's minimum jack length; else whether the type has a jack.
  BOOL IsJack() const;
  // Whether a wedge bracket is fitted: nType 0 at both ends, 1 at the start, 2 at the end. FALSE
  // without the level, the catalogue, either wall, the type, its wedge record or its wedge flag.
  // An end takes a wedge when the plan angle between strut and wall lies below the wedge's omit
  // angle q or above 180 - q; any other type is TRUE once the links are there.
  BOOL IsHwata(LONG nType) const;

private:
  struct CData
  {
    int m_nUse = 1;
    double m_dDistWall1 = 0.0;     // never set: no unit shown
    double m_dDistWall2 = 0.0;     // never set: no unit shown
    double m_dTakeOff = 0.0;       // buried length, m
    double m_dSpaceOverride = 0.0; // m; used instead of the computed spacing when above 0
    double m_dValue1 = 0.0;        // stored, not read
    double m_dValue2 = 0.0;        // stored, not read
    LONG m_nIdxDB = 0;
    double m_dLength = 0.0; // m
    // Station, mm along the excavation: the alignment station when the member was placed along an
    // alignment, else the distance of its start along wale 1 from that wale's start point.
    double m_dStation = 0.0; // mm
    CString m_strName;
    CVector m_vPosStt;
    CVector m_vPosEnd;
    int m_nPosJack = 1;
    CVector m_vBracket[8];
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};
