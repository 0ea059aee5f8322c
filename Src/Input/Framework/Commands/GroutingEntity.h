// CSmartBeamGrouting: the 3-D entity of a grouting zone (kind 166) on an excavation-wall face. It
// keeps the face it was made on, the water-level entities it follows and its direction, and draws
// the zone's outline with the margins applied as a face.
#pragma once

#include "Commands/SmartMemberEntity.h"

#include "Arrays.h"
#include "Arrays/VectorArray.h"

class CKsarGrouting;

class CSmartBeamGrouting : public CSmartMemberEntity
{
public:
  CSmartBeamGrouting();
  CString GetRuntimeClassName() const override { return "CSmartBeamGrouting"; }
  // 0  excavation-wall entity key, water-level entity keys, creation direction
  void Serialize(CArchive& ar) override;

  // The zone of the data key gets the catalogue index; the face, water-level keys and direction
  // are kept and the outline rebuilt from the zone. FALSE without the zone.
  BOOL Make(LONG nIdxDB, const CString& strKeyExcvWall, const CStringArray& arrKeyEttWater, BOOL bCreateUp);
  // The outline again with the kept face, keys and direction.
  BOOL Make() override;
  BOOL Create() override { return Make(); }
  BOOL Modify() override { return Make(); }
  CKsarGrouting* GetGrouting() const;
  const CString& GetKeyExcvWall() const { return m_strKeyExcvWall; }
  const CStringArray& GetArrKeyEttWater() const { return m_arrKeyEttWater; }
  BOOL IsCreateDirUp() const { return m_bCreateUp; }
  void GetRenderData(CVxRenderData& data) const override;

private:
  CString m_strKeyExcvWall;
  CStringArray m_arrKeyEttWater;
  BOOL m_bCreateUp = TRUE;
  CVectorArray m_arrOutline;
};
