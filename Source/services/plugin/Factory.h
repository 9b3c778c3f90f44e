// The plug-in instance and the interface object, which are the same for both extensions.
#pragma once

#include "platform/printing/PDEInterface.h"
#include "platform/toolbox/Controls.h"

// The body of a bundle's factory function: a new instance, or NULL for any type but that of dialog extensions.
// `callbacks` has the seven from Prologue on, and outlives the instance.
void* CreatePDEFactoryInstance(CFUUIDRef typeID, const char* factoryUUID, const PDEInterfaceTable& callbacks);

// What both extensions answer at Prologue.
constexpr FourCharCode kExtensionCreator = 'pde ';

// On the print dialog's default button: the orvelfeatures bundle, borrowed, whose help book accounting uses too.
constexpr ControlPropertyKey kFeaturesBundleProperty{'QPDE', 'MBND'};
