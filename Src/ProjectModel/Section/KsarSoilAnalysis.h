// CKsarSoilAnalysis: the older form of a design section, held in the site's object array: the same
// data and operations as CKsarMapSoilAnalysis without the two keys to the three-dimensional model.
#pragma once

#include "Object.h"
#include "Section/KsarSoilAnalysisBody.h"

class CKsarSoilAnalysis : public CObject, public CKsarSoilAnalysisBody
{
public:
  CKsarSoilAnalysis() = default;
  ~CKsarSoilAnalysis() override = default;
  // The shared part (CKsarSoilAnalysisBody::CopyBody).
  CKsarSoilAnalysis& operator=(const CKsarSoilAnalysis& src);

  // 1  maximum setting range
  // 0  the shared part without the range
  // Loading reads into fresh objects and takes them over only when the whole record was read.
  void Serialize(CArchive& ar) override;
};
