// StorableText: refuses a text the project file's CP949 cannot hold, naming the character.
#include "StoredText.h"

#include "Cp949.h"
#include "Exceptions.h"

const CString& StorableText(const CString& text)
{
  const std::string bad = FirstUnstorableCharacter(text.str());
  if (bad.empty())
    return text;
  CString shown(bad.c_str());
  std::uint32_t codePoint = 0;
  if (DecodeUtf8At(bad, 0, codePoint) == 0)
    shown.Format("\\x%02X", static_cast<unsigned>(static_cast<unsigned char>(bad[0])));
  CString message;
  message.Format("프로젝트 파일에 저장할 수 없는 문자가 있습니다: %s", shown);
  throw CInvalidArgException(message);
}
