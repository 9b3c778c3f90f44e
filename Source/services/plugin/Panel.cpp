/*
 * Gives the shell title and kind strings that the context owns, so they last until the context is
 * destroyed.
 */
#include "services/plugin/Panel.h"

void NamePanel(PanelContext& context, const char* titleKey, CFStringRef* kind, CFStringRef* title)
{
    *title = context.title = Adopt(CFStringCreate(CFBundleGetLocalizedString(context.bundle, titleKey, titleKey)));
    *kind = context.kind = Adopt(CFStringCreate(kFeaturesKind));
}
