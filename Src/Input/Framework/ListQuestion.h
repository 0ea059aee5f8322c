// The text of a question that names what an action would replace before the user lets it.
#pragma once

#include "String.h"

#include <vector>

// szHead, then one "- " line per item, then "계속하시겠습니까?", blank lines between.
CString ListQuestion(const char* szHead, const std::vector<CString>& items);
