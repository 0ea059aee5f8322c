// CBMDataTemp: the take-off's quantity record: the base record with the section text and the key
// of the member it belongs to.
#pragma once

#include "Record/BMData.h"

class CBMDataTemp : public CBMData
{
public:
  CBMDataTemp() = default;
  CBMDataTemp(const CBMDataTemp&) = default;
  // The base record and both texts.
  CBMDataTemp& operator=(const CBMDataTemp& src) = default;
  ~CBMDataTemp() override = default;

  CBMData* Clone() const override { return new CBMDataTemp(*this); }
  // Records of one item in a record list also share their section text when both are take-off
  // records.
  bool IsSameItemExtra(const CBMData& other) const override;
  // TRUE when the section texts and the member keys are equal byte for byte; the base record is
  // not compared.
  bool operator==(const CBMDataTemp& other) const;

  // The base record, an int32 written as 0 (read and ignored), the section text, the member key.
  void Serialize(CArchive& ar) override;

  CString m_strSection;   // "%s-%gx%gx%gx%g" of a steel section, ...
  CString m_strMemberKey; // the wall or member the record belongs to
};
