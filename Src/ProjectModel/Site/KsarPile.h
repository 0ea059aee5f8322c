// CKsarPile: one row of a site's side-pile length table: station, ground and excavation levels,
// drilled lengths per ground class, pile length, count, totals, top position and keys (m).
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "StoredText.h"
#include "String.h"
#include "Types.h"

#include "Values/Vector.h"

class CArchive;

class CKsarPile : public CObject
{
public:
  static constexpr int kLengths = 5; // soil, weathered rock, soft rock, hard rock, sum

  // All numbers 0, the four ground class names.
  CKsarPile();
  CKsarPile(const CKsarPile& src);
  ~CKsarPile() override;
  // Copies the numbers and keys; names and position stay.
  CKsarPile& operator=(const CKsarPile& src);
  // Adds every number of src; keys, names and position stay. Adding a row to itself does nothing.
  CKsarPile& operator+=(const CKsarPile& src);

  // 2  top position
  // 1  wall and pile keys
  // 0  names, levels, lengths, pile length, count, totals
  // Loading reads into a fresh row and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // Empties the names, zeroes the numbers and keys; the position stays.
  void Init();
  CString GetKeyDataRWall() const { return m_strKeyRWall; }
  void SetKeyDataRWall(const CString& strKey) { m_strKeyRWall = StorableText(strKey); }
  CString GetKeyDataPile() const { return m_strKeyPile; }
  void SetKeyDataPile(const CString& strKey) { m_strKeyPile = StorableText(strKey); }

  CStringArray m_arrSoilName;
  double m_dStation = 0.0;         // m
  double m_dElevGround = 0.0;      // m
  double m_dElevDig = 0.0;         // m
  double m_dLength[kLengths] = {}; // m: the heights of the layer kinds, the last their sum
  double m_dPileLength = 0.0;      // m
  double m_dCount = 0.0; // a count of piles
  double m_dPileLengthTotal = 0.0; // m
  double m_dBuried = 0.0;          // m
  CVector m_vPosition;
  CString m_strKeyRWall;
  CString m_strKeyPile;

private:
  void CopyNumbers(const CKsarPile& src);
};
