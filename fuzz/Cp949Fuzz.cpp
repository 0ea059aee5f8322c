// Fuzz target of the CP949 codec: any bytes decode to UTF-8 that encodes back to the same bytes and
// counts as that many CP949 bytes; the input read as UTF-8 encodes and decodes without fault.
#include "FuzzSupport.h"

#include "Cp949.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
  const std::string_view bytes = ksar::fuzz::AsBytes(data, size);

  const std::string utf8 = Cp949ToUtf8(bytes);
  if (Utf8ToCp949(utf8) != bytes)
    ksar::fuzz::Fail("CP949 bytes do not survive a decode and an encode");
  if (Cp949ByteCount(utf8) != bytes.size())
    ksar::fuzz::Fail("the CP949 byte count of a decoded text differs from its bytes");
  for (std::size_t i = 0; i < utf8.size();)
  {
    std::uint32_t cp = 0;
    const std::size_t n = DecodeUtf8At(utf8, i, cp);
    if (n == 0)
      ksar::fuzz::Fail("a decoded text is not well-formed UTF-8");
    i += n;
  }

  // The same bytes taken as a UTF-8 text: the encoding is defined for any bytes.
  const std::string cp949 = Utf8ToCp949(bytes);
  if (Cp949ByteCount(bytes) != cp949.size())
    ksar::fuzz::Fail("the CP949 byte count of a text differs from its encoding");
  (void)Cp949ToUtf8(cp949);
  return 0;
}
