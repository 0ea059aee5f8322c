// The rules of number and text entry in grid cells: whole-text number parsing independent of the
// locale, and the program's messages that refuse an entry.
#pragma once

#include "String.h"

// TRUE when the whole text (blanks around it allowed) is one finite number; an empty text is not.
BOOL ParseCellNumber(const CString& text, double& value);
// "숫자를 입력하십시오."
CString NotANumberMessage();
// Empty for a whole number within the 32-bit range; "정수를 입력하십시오." for a fraction; the range
// message for a whole number beyond the range.
CString WholeNumberMessage(double value);
// "%s와(과) %s 사이의 값을 입력하십시오." with the limits in their shortest exact form ("%.15g").
CString RangeMessage(double minValue, double maxValue);
// "프로젝트 파일에 저장할 수 없는 문자가 있습니다: %s" with the text's first character that the
// project file cannot store.
CString StorableTextMessage(const CString& text);
