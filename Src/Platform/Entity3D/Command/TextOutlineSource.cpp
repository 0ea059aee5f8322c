// The installed glyph-outline source of the 3-D texts.
#include "Command/TextOutlineSource.h"

#include <utility>

namespace
{
TextOutlineSource& Slot()
{
  static TextOutlineSource source;
  return source;
}
} // namespace

TextOutlineSource InstallTextOutlineSource(TextOutlineSource source)
{
  return std::exchange(Slot(), std::move(source));
}

const TextOutlineSource& GetTextOutlineSource()
{
  return Slot();
}
