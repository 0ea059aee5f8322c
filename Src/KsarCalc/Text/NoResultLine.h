// The one line a check writer writes when its check has no result (the analysis gave none).
#pragma once

class CXLFormatText;

// "해석 결과가 없어 검토하지 않았습니다." as one row, and no numbers.
void WriteNoResultLine(CXLFormatText& text);
