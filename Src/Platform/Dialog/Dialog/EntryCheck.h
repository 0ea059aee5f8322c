// The checks of what a user types into a number or text field, shared by data exchange and the
// grid's bound cells: locale-free numbers whose whole text must parse, texts the project file can
// store, and the program's messages for a refused entry.
#pragma once

#include "String.h"

enum class EntryCheck : int
{
  Accepted,
  NotANumber,   // "숫자를 입력하십시오."
  NotWhole,     // a number with a fraction in a whole-number field: "정수를 입력하십시오."
  OutOfRange,   // outside the field type's range
};

// A finite number making up the whole text (blanks around it allowed; empty is not a number).
EntryCheck CheckRealEntry(const CString& text, double& value);
// A whole number within [minValue, maxValue] making up the whole text.
EntryCheck CheckWholeEntry(const CString& text, long long minValue, long long maxValue, long long& value);

// The messages of refused entries.
CString NotANumberMessage();
CString NotWholeMessage();
// "%s와(과) %s 사이의 값을 입력하십시오." with the bounds as texts.
CString RangeMessage(const CString& minText, const CString& maxText);
// "%d자 이내로 입력하십시오."
CString MaxCharsMessage(int nChars);
// "프로젝트 파일에 저장할 수 없는 문자가 있습니다: %s" naming the first such character of text, or
// empty when the whole text is storable.
CString UnstorableTextMessage(const CString& text);
