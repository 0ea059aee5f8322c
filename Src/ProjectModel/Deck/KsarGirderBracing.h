// CKsarGirderBracing and CKsarGirderStiffner: the diagonal bracing members and the vertical web
// stiffeners that tie two neighbouring main girders of a deck at regular stations.
#pragma once

#include "Member/KsarSmartData.h"

#include "Values/Vector.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CDBMatBeam;
class CKsarDBBracing;
class CKsarDBMainGirder;

class CKsarGirderBracing : public CKsarSmartData
{
public:
  CKsarGirderBracing() = default;
  ~CKsarGirderBracing() override = default;
  // Base assignment (twin link, own key kept), then the catalogue index, deck key, both ends and
  // the stored value; the working text stays.
  CKsarGirderBracing& operator=(const CKsarGirderBracing& src);

  // 2  stored value
  // 1  catalogue index
  // 0  deck key, an empty text, start, end
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  LONG GetDBIndex() const { return m_d.m_nIdxDB; }
  void SetDBIndex(LONG n) { m_d.m_nIdxDB = n; }
  CString GetKeyDataLinning() const { return m_d.m_strKeyLinning; }
  void SetKeyDataLinning(const CString& strKey) { m_d.m_strKeyLinning = StorableText(strKey); }
  CVector GetPositionStt() const { return m_d.m_vStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vEnd = v; }
  // Buried length (m), copied into the steel take-off and written back from it.
  double GetTakeOffValue() const { return m_d.m_dValue6; }
  void SetTakeOffValue(double d) { m_d.m_dValue6 = d; }

  // The deck bracing type at the index, or null.
  CKsarDBBracing* GetDBData() const;
  // Its fifth section (the girder bracing), or null; the section's name, or empty.
  CDBMatBeam* GetBeam() const;
  CString GetStrBeamType() const;

  CString m_strText; // working text, neither copied nor stored

private:
  struct CData
  {
    LONG m_nIdxDB = 0;
    CString m_strKeyLinning;
    CVector m_vStt;
    CVector m_vEnd;
    double m_dValue6 = 0.0; // buried length, m
  };
  CData m_d;
};

class CKsarGirderStiffner : public CKsarSmartData
{
public:
  CKsarGirderStiffner() = default;
  ~CKsarGirderStiffner() override = default;
  // Base assignment (twin link, own key kept), then all six fields.
  CKsarGirderStiffner& operator=(const CKsarGirderStiffner& src);

  // 1  along and across directions, main-girder catalogue index
  // 0  deck key, an empty text, start (top), end (bottom)
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  CString GetKeyDataLinning() const { return m_d.m_strKeyLinning; }
  void SetKeyDataLinning(const CString& strKey) { m_d.m_strKeyLinning = StorableText(strKey); }
  LONG GetIdxDBMainGirder() const { return m_d.m_nIdxDBMainGirder; }
  void SetIdxDBMainGirder(LONG n) { m_d.m_nIdxDBMainGirder = n; }
  CVector GetPositionStt() const { return m_d.m_vStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vEnd = v; }
  // Unit direction of the girder, and from this girder towards the other one of the pair.
  CVector GetDirT() const { return m_d.m_vDirT; }
  void SetDirT(const CVector& v) { m_d.m_vDirT = v; }
  CVector GetDirB() const { return m_d.m_vDirB; }
  void SetDirB(const CVector& v) { m_d.m_vDirB = v; }

  // The main-girder type at the index, or null.
  CKsarDBMainGirder* GetDBMainGirder() const;
  // The type's stiffener thickness, m; 0 without the type.
  double GetThick() const;
  // (B / 2 - t2) of the type's girder section, m; 0 without it.
  double GetBreadth() const;

private:
  struct CData
  {
    CString m_strKeyLinning;
    LONG m_nIdxDBMainGirder = 0;
    CVector m_vStt;
    CVector m_vEnd;
    CVector m_vDirT;
    CVector m_vDirB;
  };
  CData m_d;
};
