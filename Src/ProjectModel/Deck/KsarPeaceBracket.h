// CKsarPeaceBracket_BearingBeam and CKsarPeaceBracket_LMidPile: the piece brackets that carry a
// deck's bearing beams and that sit on its deck middle piles, with their catalogue type and ends.
#pragma once

#include "Member/KsarSmartData.h"

#include "Values/Vector.h"

#include "StoredText.h"
#include "String.h"
#include "Types.h"

class CArchive;
class CDBMatBeam;
class CKsarDBPieceBracket;

class CKsarPeaceBracket_BearingBeam : public CKsarSmartData
{
public:
  CKsarPeaceBracket_BearingBeam() = default;
  ~CKsarPeaceBracket_BearingBeam() override = default;
  // Base assignment (twin link, own key kept), then every field.
  CKsarPeaceBracket_BearingBeam& operator=(const CKsarPeaceBracket_BearingBeam& src);

  // 1  catalogue index
  // 0  zero, start, end, three zeros, deck key, an empty section record
  void Serialize(CArchive& ar) override;
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  LONG GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(LONG n) { m_d.m_nIdxDB = n; }
  CString GetKeyDataLinning() const { return m_d.m_strKeyLinning; }
  void SetKeyDataLinning(const CString& strKey) { m_d.m_strKeyLinning = StorableText(strKey); }
  CVector GetPositionStt() const { return m_d.m_vStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vEnd = v; }
  // Key of the member the bracket's entity refers to first (the bearing beam).
  CString GetKeyDataBearing() const { return GetKeyRefFirst(); }

  // The piece-bracket type at the index (null outside the list or without site or catalogue).
  CKsarDBPieceBracket* GetDBPeaceBracket() const;
  // Copies the record over that catalogue entry (shared by every bracket of the type).
  void SetDBPeaceBracket(const CKsarDBPieceBracket* pRecord);
  // The entry's section, or null.
  CDBMatBeam* GetMatBeam() const;

private:
  struct CData
  {
    LONG m_nIdxDB = 0;
    CString m_strKeyLinning;
    CVector m_vStt;
    CVector m_vEnd;
  };
  CData m_d;
};

class CKsarPeaceBracket_LMidPile : public CKsarSmartData
{
public:
  CKsarPeaceBracket_LMidPile() = default;
  ~CKsarPeaceBracket_LMidPile() override = default;
  // Base assignment (twin link, own key kept), then every field.
  CKsarPeaceBracket_LMidPile& operator=(const CKsarPeaceBracket_LMidPile& src);

  // 0  value, start, end, value, catalogue index, value, deck key, an empty section record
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
  // Key of the member the bracket's entity refers to first (the deck middle pile).
  CString GetKeyDataLMidPile() const { return GetKeyRefFirst(); }

  CKsarDBPieceBracket* GetDBPeaceBracket() const;
  void SetDBPeaceBracket(const CKsarDBPieceBracket* pRecord);
  CDBMatBeam* GetMatBeam() const;

private:
  struct CData
  {
    LONG m_nIdxDB = 0;
    CString m_strKeyLinning;
    CVector m_vStt;
    CVector m_vEnd;
    int m_nValue5 = 0;
    double m_dValue6 = 0.0; // stored, not read
    int m_nValue7 = 1;
  };
  CData m_d;
};
