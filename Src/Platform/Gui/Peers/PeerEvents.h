// Binding toolkit events of a widget to a member of its peer: the handler finds the peer through
// the widget at the time of the event, so an event arriving after the peer went does nothing. The
// widget is the source of the prompts its handler opens.
#pragma once

#include "FrontEnd/PeerRegistry.h"
#include "Host/PromptParent.h"

#include <wx/window.h>

template <class Peer, class Event, class Tag>
void BindToPeer(wxWindow* pWidget, const Tag& type, void (Peer::*handler)(Event&))
{
  pWidget->Bind(type,
                [pWidget, handler](Event& event)
                {
                  if (auto* pPeer = dynamic_cast<Peer*>(CWxPeer::FromWidget(pWidget)))
                  {
                    const CPromptSourceScope source(pWidget);
                    (pPeer->*handler)(event);
                  }
                  else
                    event.Skip();
                });
}
