// CKsarMapSoilAnalysis: a design section of a site, keyed in the site's map: a cross-section placed
// on the plan and designed, with its elastic-analysis inputs and analysis models (see
// CKsarSoilAnalysisBody), tied to the three-dimensional model by an entity key and a data key.
#pragma once

#include "Member/KsarSmartData.h"
#include "Section/KsarSoilAnalysisBody.h"

class CKsarMapSoilAnalysis : public CKsarSmartData, public CKsarSoilAnalysisBody
{
public:
  CKsarMapSoilAnalysis() = default;
  ~CKsarMapSoilAnalysis() override = default;
  // The shared part (CKsarSoilAnalysisBody::CopyBody); the base part, GUID, site, per-side inputs,
  // models, range and both keys stay.
  CKsarMapSoilAnalysis& operator=(const CKsarMapSoilAnalysis& src);

  // 0  the shared part, entity key, data key (no base part: the base key follows the data key)
  // Loading reads into fresh objects and takes them over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // The site of the section, of its base part and of its cross-section.
  CKsarObj* GetTempObj() const { return CKsarSoilAnalysisBody::GetTempObj(); }
  void SetTempObj(CKsarObj* pTempObj);

  // The earthwork entity key; the base part takes it as its entity key.
  void SetKeyEttEarthWork(const CString& strKey);
  CString GetKeyEttEarthWork() const { return m_strKeyEttEarthWork; }
  // The key in the site's map; the base part takes it as its key.
  void SetKeyDataEarthWork(const CString& strKey);
  CString GetKeyDataEarthWork() const { return m_strKeyDataEarthWork; }

private:
  CString m_strKeyEttEarthWork;
  CString m_strKeyDataEarthWork;
};
