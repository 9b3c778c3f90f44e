#include "specialpages/SpecialPagesContext.h"

#include "platform/toolbox/DataBrowser.h"

_SpecialPagesContext* _specialPagesContext = nullptr;

_SpecialPagesContext::_SpecialPagesContext()
{
    _specialPagesContext = this;
}

_SpecialPagesContext::~_SpecialPagesContext()
{
    // The list may outlive the panel, but must not ask for its pages any more.
    SetDataBrowserCallbacks(list, {});
    if (_specialPagesContext == this)
        _specialPagesContext = nullptr;
}

void SaveUndoState()
{
    if (_specialPagesContext)
        _specialPagesContext->undoPages = _specialPagesContext->pages.clone();
}
