// CKsarTMidPile: a middle pile of the support system inside the excavation (not under the deck):
// its catalogue type, end points, embedment and protrusion, and the geology it stands in.
#pragma once

#include "Member/KsarSmartData.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"
#include "Values/Vector.h"

class CArchive;
class CDBMatBeam;
class CKsarDBMidPile;

class CKsarTMidPile : public CKsarSmartData
{
public:
  CKsarTMidPile() = default;
  ~CKsarTMidPile() override = default;

  // 3  a further int
  // 2  a further double
  // 1  geology key, ground top level
  // 0  index, reserved slots, points, cross type, distance, depth, protrusion, two bracket records
  void Serialize(CArchive& ar) override;
  CKsarTMidPile& operator=(const CKsarTMidPile& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  int GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(int n) { m_d.m_nIdxDB = n; }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  int GetTypeCross() const { return m_d.m_nTypeCross; }
  void SetTypeCross(int n) { m_d.m_nTypeCross = n; }
  double GetDist() const { return m_d.m_dDist; }
  void SetDist(double d) { m_d.m_dDist = d; }
  // Embedment, mm ("근잎깊이(mm)").
  double GetUnderDepth() const { return m_d.m_dUnderDepth; }
  void SetUnderDepth(double d) { m_d.m_dUnderDepth = d; }
  // Protrusion, mm ("돌출높이(mm)").
  double GetProtrusionHeight() const { return m_d.m_dProtrusionHeight; }
  void SetProtrusionHeight(double d) { m_d.m_dProtrusionHeight = d; }
  CString GetKeyGeo() const { return m_d.m_strKeyGeo; }
  void SetKeyDataGeo(const CString& s) { m_d.m_strKeyGeo = StorableText(s); }
  // Top of the geology at the pile, m.
  double GetGroundTopEL() const { return m_d.m_dGroundTopEL; }
  void SetGroundTopEL(double d) { m_d.m_dGroundTopEL = d; }
  // Buried length (m), copied into the steel take-off and written back from it.
  double GetTakeOffValue() const { return m_d.m_dValue10; }
  void SetTakeOffValue(double d) { m_d.m_dValue10 = d; }
  // Catalogue index of the pile's middle-pile stiffener type.
  int GetIdxDBStiffner() const { return m_d.m_nValue11; }
  void SetIdxDBStiffner(int n) { m_d.m_nValue11 = n; }
  // The stand the pile's entity refers to first; empty without.
  CString GetKeyDataIdxStand() const { return GetKeyRefFirst(); }

  // The strut middle-pile type at the index and its section; null without.
  CKsarDBMidPile* GetDBMidPile() const;
  void SetDBMidPile(const CKsarDBMidPile* pRecord);
  CDBMatBeam* GetDBMatBeam() const;
  // The section's name; empty without.
  CString GetStrBeamType() const;

private:
  struct CData
  {
    double m_dGroundTopEL = 0.0; // m
    int m_nIdxDB = 0;
    CVector m_vPosStt;
    CVector m_vPosEnd;
    int m_nTypeCross = 0;
    double m_dDist = 0.0;               // never set: no unit shown
    double m_dUnderDepth = 1500.0;      // mm
    double m_dProtrusionHeight = 500.0; // mm
    CString m_strKeyGeo;
    double m_dValue10 = 0.0; // buried length, m
    int m_nValue11 = 0;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};
