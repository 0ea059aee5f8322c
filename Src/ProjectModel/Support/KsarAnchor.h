// CKsarAnchor: one row of the site's anchor length table: the lengths of an anchor in soil,
// weathered rock, soft rock and hard rock with their total, its wall index and level number.
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "Types.h"

class CArchive;

class CKsarAnchor : public CObject
{
public:
  static constexpr int kLengths = 5;

  // Zero lengths and the four ground-class names "토  사", "풍화암", "연  암", "경  암".
  CKsarAnchor();
  ~CKsarAnchor() override;
  CKsarAnchor(const CKsarAnchor&) = delete;
  CKsarAnchor& operator=(const CKsarAnchor& src);
  // Adds the other row's five lengths; nothing for itself.
  CKsarAnchor& operator+=(const CKsarAnchor& other);

  // 0  names, five lengths, wall index, level number
  void Serialize(CArchive& ar) override;
  // Empties the names and zeroes every number.
  void Init();

  CStringArray m_arrName;
  double m_dLength[kLengths] = {0.0, 0.0, 0.0, 0.0, 0.0}; // m: soil, weathered, soft, hard, total
  int m_nIndexRWall = 0;
  int m_nSppStep = 0; // the level's index plus 1
};
