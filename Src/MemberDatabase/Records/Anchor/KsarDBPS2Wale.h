// CKsarDBPS2Wale: the catalogue's prestressed wale type ("PS-Ⅱ 600", "PS-Ⅱ 700", "PS-Ⅱ 800"): its
// kind, length and whether drawings include it; its upper and lower members come from the kind.
#pragma once

#include "Object.h"
#include "Types.h"

class CArchive;
class CDBMatBeam;
class CKsarDBDefault;

class CKsarDBPS2Wale : public CObject
{
public:
  CKsarDBPS2Wale() = default;
  CKsarDBPS2Wale(const CKsarDBPS2Wale&) = default;
  // Copies the drawing flag, kind, length choice and length; not the catalogue link.
  CKsarDBPS2Wale& operator=(const CKsarDBPS2Wale& src);
  ~CKsarDBPS2Wale() override = default;

  // 0  kind, length, length choice, drawing flag, and two empty section records (read and dropped)
  void Serialize(CArchive& ar) override;

  // Drawing flag 1, kind 1, length choice 0, length 9.0 m.
  void SetDefaultData();
  double GetLength() const { return m_dLength; }
  void SetLength(double dLength) { m_dLength = dLength; }

  // The upper (lower) member of the kind looked up in the owning catalogue with section kind 0;
  // the catalogue's scratch section record, or nullptr for another kind or without a catalogue.
  CDBMatBeam* GetBeamUpper() const;
  CDBMatBeam* GetBeamLower() const;

  LONG m_bInclude = 1;    // included in the drawings ("도면에 포함")
  LONG m_nWaleKind = 1;   // 0 "PS-Ⅱ 600", 1 "PS-Ⅱ 700", 2 "PS-Ⅱ 800"
  LONG m_nLengthType = 0; // 0 "9.0m", 1 "11.0m"
  CKsarDBDefault* m_pOwner = nullptr; // the catalogue, not owned; not stored, not copied
  double m_dLength = 0;   // m
};
