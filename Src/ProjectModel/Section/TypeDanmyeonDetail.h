// CTypeDanmyeonDetail: a section detail-type record of a cross-section: free values of the detail
// drawings and the steel section it shows.
#pragma once

#include "Object.h"
#include "Types.h"

#include <memory>

class CArchive;
class CDBMatBeam;

class CTypeDanmyeonDetail : public CObject
{
public:
  // Every value 0, an empty section of its own.
  CTypeDanmyeonDetail();
  CTypeDanmyeonDetail(const CTypeDanmyeonDetail& src);
  ~CTypeDanmyeonDetail() override;
  // Every value and the section.
  CTypeDanmyeonDetail& operator=(const CTypeDanmyeonDetail& src);

  // A version word 0 (read and ignored), four doubles, three ints, a double, three ints, the section.
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  CDBMatBeam* GetMatBeam() const { return m_pMatBeam.get(); }

  double m_dValue1 = 0.0; // the mark's x in the section drawing's units
  double m_dValue2 = 0.0; // the mark's y
  double m_dValue3 = 0.0; // stored, not read
  double m_dValue4 = 0.0; // stored, not read
  int m_nValue1 = 0, m_nValue2 = 0, m_nValue3 = 0;
  double m_dValue5 = 0.0; // stored, not read
  int m_nValue4 = 0, m_nValue5 = 0, m_nValue6 = 0;

private:
  std::unique_ptr<CDBMatBeam> m_pMatBeam; // owned, never null
};
