// CKsarHStiffner, CKsarVStiffner and CKsarStrutBracing: the horizontal and vertical stiffeners at
// the struts of a support level and the horizontal bracing between struts, each referring to its
// stiffener or bracing type in the catalogue.
#pragma once

#include "Member/KsarSmartData.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"
#include "Values/Vector.h"

class CArchive;
class CDBMatBeam;
class CKsarDBBracing;
class CKsarDBStiffener;

class CKsarHStiffner : public CKsarSmartData
{
public:
  CKsarHStiffner() = default;
  ~CKsarHStiffner() override = default;

  // 1  at-strut-bottom flag (version 0: 1)
  // 0  four values, catalogue index, size kind, reserved slots, points
  void Serialize(CArchive& ar) override;
  CKsarHStiffner& operator=(const CKsarHStiffner& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  int GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(int n) { m_d.m_nIdxDB = n; }
  // 1 large, 0 small.
  int GetStiffType() const { return m_d.m_nStiffType; }
  void SetStiffType(int n) { m_d.m_nStiffType = n; }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  BOOL IsBottomAtStrut() const { return m_d.m_bBottomAtStrut; }
  void SetBottomAtStrut(BOOL b) { m_d.m_bBottomAtStrut = b; }
  CString GetKeySppStep() const { return GetRfKeySppStep(); }
  // Buried length (m), copied into the steel take-off and written back from it.
  double GetTakeOffValue() const { return m_d.m_dValue2; }
  void SetTakeOffValue(double d) { m_d.m_dValue2 = d; }
  // Non-zero when the stiffener carries a U-bolt; the U-bolt's catalogue index.
  int GetUBolt() const { return m_d.m_nValue3; }
  void SetUBolt(int n) { m_d.m_nValue3 = n; }
  int GetIdxUBolt() const { return m_d.m_nValue4; }
  void SetIdxUBolt(int n) { m_d.m_nValue4 = n; }

  // The horizontal strut stiffener type at the index; null without.
  CKsarDBStiffener* GetDBStiffner() const;
  void SetDBStiffner(const CKsarDBStiffener* pRecord);
  // The first group's large section when its flag is set, else its small one; null without type.
  CDBMatBeam* GetDBMatBeam() const;
  // "대형" or "소형" by the first group's flag; empty without type.
  CString GetStrType() const;
  // The size kind follows the type's first flag (the name is not stored); nothing without type.
  void SetDBMatBeam(const CString& strSection);

private:
  struct CData
  {
    int m_nValue1 = 0;
    double m_dValue2 = 0.0; // buried length, m
    int m_nValue3 = 0;
    int m_nValue4 = 0;
    int m_nIdxDB = 0;
    int m_nStiffType = 0;
    CVector m_vPosStt;
    CVector m_vPosEnd;
    BOOL m_bBottomAtStrut = 1;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};

class CKsarVStiffner : public CKsarSmartData
{
public:
  CKsarVStiffner() = default;
  ~CKsarVStiffner() override = default;

  // 0  use flag, catalogue index, values, own name, points, reserved slots
  void Serialize(CArchive& ar) override;
  CKsarVStiffner& operator=(const CKsarVStiffner& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  // A vertical stiffener whose use flag is 0 is removed by the level's RemoveOffVStiffner.
  int GetUse() const { return m_d.m_nUse; }
  void SetUse(int n) { m_d.m_nUse = n; }
  int GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(int n) { m_d.m_nIdxDB = n; }
  void SetValue3(int n) { m_d.m_nValue3 = n; }
  CString GetName() const { return m_d.m_strName; }
  void SetName(const CString& s) { m_d.m_strName = StorableText(s); }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  CString GetKeySppStep() const { return GetRfKeySppStep(); }
  // Buried length (m), copied into the steel take-off and written back from it.
  double GetTakeOffValue() const { return m_d.m_dValue[0]; }
  void SetTakeOffValue(double d) { m_d.m_dValue[0] = d; }
  // Where the stiffener stands: its host kind (0 on a horizontal stiffener, 1 on a strut), its
  // distance along the host and how far it reaches above the host and below the level (m).
  int GetHostKind() const { return m_d.m_nValue8; }
  void SetHostKind(int n) { m_d.m_nValue8 = n; }
  double GetDistOnHost() const { return m_d.m_dValue[1]; }
  void SetDistOnHost(double d) { m_d.m_dValue[1] = d; }
  double GetExtendAbove() const { return m_d.m_dValue[2]; }
  void SetExtendAbove(double d) { m_d.m_dValue[2] = d; }
  double GetExtendBelow() const { return m_d.m_dValue[3]; }
  void SetExtendBelow(double d) { m_d.m_dValue[3] = d; }

  // The vertical strut stiffener type; its second group decides section and size text.
  CKsarDBStiffener* GetDBStiffner() const;
  void SetDBStiffner(const CKsarDBStiffener* pRecord);
  CDBMatBeam* GetDBMatBeam() const;
  CString GetStrType() const;

private:
  struct CData
  {
    int m_nUse = 1;
    int m_nIdxDB = 1;
    int m_nValue3 = 0;
    double m_dValue[4] = {0.0, 0.0, 0.0, 0.0}; // m: buried length, place on host, reach up, down
    int m_nValue8 = 1;
    int m_nValue9 = 0;
    CString m_strName;
    CVector m_vPosStt;
    CVector m_vPosEnd;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};

class CKsarStrutBracing : public CKsarSmartData
{
public:
  CKsarStrutBracing() = default;
  ~CKsarStrutBracing() override = default;

  // 1  at-strut-bottom flag (version 0: 1)
  // 0  value, catalogue index, type, two values, an empty text, points, reserved slots
  // The own name is not stored.
  void Serialize(CArchive& ar) override;
  CKsarStrutBracing& operator=(const CKsarStrutBracing& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  int GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(int n) { m_d.m_nIdxDB = n; }
  int GetType() const { return m_d.m_nType; }
  void SetType(int n) { m_d.m_nType = n; }
  CString GetName() const { return m_d.m_strName; }
  void SetName(const CString& s) { m_d.m_strName = StorableText(s); }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  BOOL IsBottomAtStrut() const { return m_d.m_bBottomAtStrut; }
  void SetBottomAtStrut(BOOL b) { m_d.m_bBottomAtStrut = b; }
  CString GetKeySppStep() const { return GetRfKeySppStep(); }
  // The struts the bracing joins, from its entity; empty without.
  CString GetKeyDataStrut1() const { return GetKeyRefFirst(); }
  CString GetKeyDataStrut2() const { return GetKeyRefSecond(); }
  // In-use flag (1 on creation): the steel take-off lists only bracing in use.
  int GetUse() const { return m_d.m_nValue1; }
  void SetUse(int n) { m_d.m_nValue1 = n; }
  // The two buried lengths (m); the steel take-off uses the second when the type (side selector)
  // is non-zero, else the first.
  double GetTakeOffValue1() const { return m_d.m_dValue2; }
  void SetTakeOffValue1(double d) { m_d.m_dValue2 = d; }
  double GetTakeOffValue2() const { return m_d.m_dValue3; }
  void SetTakeOffValue2(double d) { m_d.m_dValue3 = d; }

  // The strut bracing type and its first section; null without.
  CKsarDBBracing* GetDBBracing() const;
  void SetDBBracing(const CKsarDBBracing* pRecord);
  CDBMatBeam* GetDBMatBeam() const;

private:
  struct CData
  {
    int m_nValue1 = 1;
    double m_dValue2 = 0.0; // buried length of side 1, m
    double m_dValue3 = 0.0; // buried length of side 2, m
    int m_nIdxDB = 0;
    int m_nType = 0;
    CString m_strName; // copied, not stored
    CVector m_vPosStt;
    CVector m_vPosEnd;
    BOOL m_bBottomAtStrut = 1;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};
