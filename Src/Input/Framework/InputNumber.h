// Numbers a page reads from cell texts it parses itself, by the same rule as bound cells: the whole
// text (blanks around it allowed) is a finite number in the C locale; empty or partial texts are not.
#pragma once

#include "String.h"
#include "Types.h"

// TRUE with value set when the text is a number; FALSE and value unchanged otherwise.
BOOL ParseInputNumber(const CString& strText, double& value);
// TRUE with value set when the text is a whole number within the 32-bit range; FALSE and value
// unchanged otherwise. rbNotWhole (when given) tells a number with a fraction from a text that is no
// number, for the message ("정수를 입력하십시오." against "숫자를 입력하십시오.").
BOOL ParseInputInteger(const CString& strText, LONG& value, BOOL* pbNotWhole = nullptr);
