// CKsarPeaceBracket_TMidPile: a piece bracket on a middle pile of the support system: its bracket
// type in the catalogue and two points.
#pragma once

#include "Member/KsarSmartData.h"

#include "Types.h"
#include "Values/Vector.h"

class CArchive;
class CDBMatBeam;
class CKsarDBPieceBracket;

class CKsarPeaceBracket_TMidPile : public CKsarSmartData
{
public:
  CKsarPeaceBracket_TMidPile() = default;
  ~CKsarPeaceBracket_TMidPile() override = default;

  // 1  catalogue index (version 0: 0)
  // 0  points and a default section record (read and dropped)
  void Serialize(CArchive& ar) override;
  CKsarPeaceBracket_TMidPile& operator=(const CKsarPeaceBracket_TMidPile& src);
  void CopyForModify(CKsarSmartData* pSrc) override;
  CKsarSmartData* CreateSmartData(CKsarSmartData* pSrc) override;

  int GetIdxDB() const { return m_d.m_nIdxDB; }
  void SetIdxDB(int n) { m_d.m_nIdxDB = n; }
  CVector GetPositionStt() const { return m_d.m_vPosStt; }
  void SetPositionStt(const CVector& v) { m_d.m_vPosStt = v; }
  CVector GetPositionEnd() const { return m_d.m_vPosEnd; }
  void SetPositionEnd(const CVector& v) { m_d.m_vPosEnd = v; }
  // The middle pile the bracket's entity is attached to; empty without.
  CString GetKeyDataMidPile() const { return GetKeyRefFirst(); }

  // The bracket type at the index (null without site, catalogue or entry) and its section.
  CKsarDBPieceBracket* GetDBPeaceBracket() const;
  void SetDBPeaceBracket(const CKsarDBPieceBracket* pRecord);
  CDBMatBeam* GetMatBeam() const;

private:
  struct CData
  {
    int m_nIdxDB = 0;
    CVector m_vPosStt;
    CVector m_vPosEnd;
  };
  static void IoData(CArchive& ar, CData& d, int nVersion);
  CData m_d;
};
