// CSkedraDetailType: one drawing detail record of a site: detail kind, piece count, name, key,
// catalogue index, texts, fifteen values of the drawing set and the steel section it shows.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include <memory>

class CArchive;
class CDBMatBeam;

class CSkedraDetailType : public CObject
{
public:
  CSkedraDetailType();
  CSkedraDetailType(const CSkedraDetailType& src);
  ~CSkedraDetailType() override;
  // Copies every field, the texts and the section.
  CSkedraDetailType& operator=(const CSkedraDetailType& src);

  // 0  kind, name, index, count, texts, values, key, the section
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  CDBMatBeam* GetMatBeam() const { return m_pMatBeam.get(); }

  int m_nType = 0;   // detail kind code
  int m_nCount = 0;  // pieces of this type on the site
  int m_nValue1 = 0, m_nValue2 = 0, m_nValue3 = 0, m_nValue4 = 0, m_nValue5 = 0, m_nValue6 = 0, m_nValue7 = 0;
  CString m_strKey;
  CString m_strName;
  CStringArray m_sArrText;
  int m_nIndex = 0;  // catalogue index of the type
  int m_nValue8 = 0, m_nValue9 = 0, m_nValue10 = 0, m_nValue11 = 27, m_nValue12 = 0, m_nValue13 = 0;
  int m_nValue14 = 0, m_nValue15 = 0;

private:
  std::unique_ptr<CDBMatBeam> m_pMatBeam; // the section shown (owned)
};

// A new detail type inserted into arr at nPos (a position outside 0..count appends it); owned by arr.
CSkedraDetailType* InsertDetailType(CObArray& arr, INT_PTR nPos);
// Element i of arr, or null outside the array.
CSkedraDetailType* GetDetailTypeAt(const CObArray& arr, INT_PTR i);
