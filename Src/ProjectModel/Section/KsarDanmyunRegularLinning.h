// The deck records of a cross-section: CKsarDanmyunRegularLinning, one per deck the section passes
// under (the girders and deck middle piles it meets, the deck design values), with its owned
// design records CKsarMainGirderDesign (one per main girder) and CKsarBearingBeamDesign (one per
// pair of bearing beams).
#pragma once

#include "Arrays.h"
#include "Object.h"
#include "String.h"
#include "Types.h"

#include "Arrays/NumberArrays.h"
#include "Arrays/VectorArray.h"
#include "Values/Vector.h"

class CArchive;

class CKsarMainGirderDesign : public CObject
{
public:
  CKsarMainGirderDesign() = default;
  CKsarMainGirderDesign(const CKsarMainGirderDesign&) = default;
  CKsarMainGirderDesign& operator=(const CKsarMainGirderDesign&) = default;
  ~CKsarMainGirderDesign() override = default;

  // A version word 0 (read and ignored), length, load, design flag, name, key, start, end.
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  CString m_strName;      // "주형보%d" from the site's defaults
  double m_dLength = 0.0; // 3-D distance start-end (m)
  double m_dLoad = 0.0;   // tonf/m, the other dead load
  BOOL m_bDesign = 1;
  CString m_strKey;       // the main girder in the deck
  CVector m_vStt;         // start point (m)
  CVector m_vEnd;         // end point (m)
};

class CKsarBearingBeamDesign : public CObject
{
public:
  // Designed, verdicts "OK", everything else 0 or empty.
  CKsarBearingBeamDesign();
  CKsarBearingBeamDesign(const CKsarBearingBeamDesign&) = default;
  // Every field, the verdict texts included.
  CKsarBearingBeamDesign& operator=(const CKsarBearingBeamDesign&) = default;
  ~CKsarBearingBeamDesign() override = default;

  // A version word 0 (read and ignored), then the stored fields; the verdict texts are not stored.
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  // One bearing beam of the pair.
  struct Beam
  {
    LONG m_nA = 0, m_nB = 0, m_nC = 0;
    LONG m_nIdxDB = 0;      // catalogue index of the bearing beam
    double m_dValue = 0.0;  // m, the pile spacing
    LONG m_nIdxBracket = 0; // catalogue index of the beam's piece bracket
    double m_dBracket = 0.0; // bolts: twice the bracket's bolt rows
    CString m_strKey;        // the bearing beam in the deck
  };

  CString m_strName; // "주형받침보%d - 주형받침보%d" from the site's defaults
  LONG m_nId = 0;    // running number of the pair
  CString m_strText1;
  LONG m_nValue1 = 0;
  LONG m_nValue2 = 0;
  CString m_strText2;
  LONG m_nValue3 = 0;
  Beam m_beam1;
  Beam m_beam2;
  CString m_strResult1; // check verdict, not stored
  CString m_strResult2; // check verdict, not stored
  double m_dValue3 = 0.0; // stored, not read
  BOOL m_bDesign = 1;
  LONG m_nValue4 = 0;
};

class CKsarDanmyunRegularLinning : public CObject
{
public:
  // Designed, everything else 0 or empty.
  CKsarDanmyunRegularLinning() = default;
  CKsarDanmyunRegularLinning(const CKsarDanmyunRegularLinning&) = delete;
  CKsarDanmyunRegularLinning& operator=(const CKsarDanmyunRegularLinning&) = delete;
  // Deletes the design records.
  ~CKsarDanmyunRegularLinning() override;

  // 2  design text
  // 1  page value 1
  // 0  deck number, text, values, deck key, design flag, key and point lists, design records
  // Loading reads into a fresh record and takes it over only when the whole record was read.
  void Serialize(CArchive& ar) override;

  void SetBokgong(LONG nBokgong) { m_nBokgong = nBokgong; }
  // A new record appended (negative position) or inserted at the position (clamped to the end); owned.
  CKsarMainGirderDesign* AddMainGirder(LONG nPos);
  CKsarBearingBeamDesign* AddBearingBeam(LONG nPos);
  // The record at i, or null.
  CKsarMainGirderDesign* GetMainGirder(LONG i) const;
  CKsarBearingBeamDesign* GetBearingBeam(LONG i) const;
  // Deletes the record at i; nothing for an index outside the list.
  void RemoveMainGirder(LONG i);
  void RemoveBearingBeam(LONG i);
  INT_PTR GetMainGirderSize() const { return m_arrMainGirderDesign.GetSize(); }
  INT_PTR GetBearingBeamSize() const { return m_arrBearingBeamDesign.GetSize(); }
  // Deletes every girder design record, then every bearing-beam design record.
  void DeleteAll();

  LONG m_nBokgong = 0;
  CString m_strLinningKey; // the deck in the site
  LONG m_nSpare = 0;       // not stored
  CString m_strText;
  CStringArray m_arrMainGirderKey;
  CStringArray m_arrText2;
  CStringArray m_arrText3;
  CStringArray m_arrMidPileKey;
  CVectorArray m_arrPoint1;
  CVectorArray m_arrMainGirderStt; // parallel to the girder keys (m)
  CVectorArray m_arrMainGirderEnd;
  CStringArray m_arrText4;
  CVectorArray m_arrPoint2;
  CVectorArray m_arrMidPilePos;    // deck middle piles in the section
  CDoubleArray m_arrValue;         // not stored
  CVectorArray m_arrPoint3;
  CStringArray m_arrMidPileKey2;   // parallel to the middle-pile keys
  LONG m_nValue1 = 0;
  BOOL m_bDesign = 1;              // the deck design tables and the site's defaults skip 0
  double m_dValue1 = 0.0;          // stored, not read
  CString m_strDesignText;
  LONG m_nValue2 = 0;
  double m_dValue2 = 0.0; // stored, not read
  double m_dValue3 = 0.0; // stored, not read
  double m_dValue4 = 0.0; // stored, not read
  double m_dValue5 = 0.0; // stored, not read
  double m_dValue6 = 0.0; // stored, not read
  LONG m_nValue3 = 0, m_nValue4 = 0;
  CObArray m_arrMainGirderDesign;  // CKsarMainGirderDesign*, owned
  CObArray m_arrBearingBeamDesign; // CKsarBearingBeamDesign*, owned

private:
  // The record's one list of stored items for a stream of nVersion, in stream order: visit gets
  // the item of each of the records (storing, loading and taking over a loaded record walk it).
  template <class Visit, class... Record>
  static void ForEachStoredItem(LONG nVersion, Visit&& visit, Record&... records);
};
