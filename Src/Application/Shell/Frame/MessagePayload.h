// The typed payload of a window message for its handler: a message whose payload is missing or of
// another type is dropped (reported once per message number in debug builds).
#pragma once

#include "MessageBus.h"

void ReportMissingPayload(UINT nMessage);

// The payload as a T, or null (then reported once in debug builds).
template <class T> const T* RequirePayload(const CBusMessage& msg)
{
  const T* p = msg.Payload<T>();
  if (!p)
    ReportMissingPayload(msg.message);
  return p;
}
