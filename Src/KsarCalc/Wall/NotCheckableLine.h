// The one line a check writer writes when its computation gave no finite numbers.
#pragma once

class CXLFormatText;

// "-계산값이 유한하지 않아 검토 불가" as one row, and no numbers.
void WriteNotCheckableLine(CXLFormatText& text);
