// CP949 output of deck texts.
#include "InputDeck/DeckText.h"

#include "Cp949.h"

void WriteDeckText(CStdioFile* pFile, const CString& text)
{
  const std::string bytes = Utf8ToCp949(text.str());
  pFile->WriteString(bytes.c_str());
}
