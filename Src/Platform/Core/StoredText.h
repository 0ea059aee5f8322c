// StorableText: the guard of the model's setters of stored names and keys, which take only texts
// that come back unchanged from the project file (see IsStorableText).
#pragma once

#include "String.h"

// The text itself when IsStorableText holds; otherwise throws CInvalidArgException with
// "프로젝트 파일에 저장할 수 없는 문자가 있습니다: %s" naming the first such character (a byte that
// is not UTF-8 as "\xNN").
const CString& StorableText(const CString& text);
