/*
 * Finds the PDF module beside the library that holds this code, and passes documents to the
 * function it exports. Loading is tried once, on the first call, and a failure is remembered as
 * well.
 */
#include <dlfcn.h>

#include <cstdio>
#include <string>

#include "platform/graphics/pdf/PDFPages.h"

namespace {

CreatePDFPagesFunction LoadModule()
{
    Dl_info layer{};
    if (!dladdr(reinterpret_cast<void*>(&ReadPDFPages), &layer) || !layer.dli_fname) {
        std::fputs("Cannot find the folder of the PDF reader.\n", stderr);
        return nullptr;
    }
    std::string path = layer.dli_fname;
    // Without a slash, npos + 1 is 0 and the bare module name replaces the whole path.
    path.replace(path.rfind('/') + 1, std::string::npos, kPDFModuleName);
    // The handle is never closed, since the code of the pages lives in the module.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        std::fprintf(stderr, "Cannot load the PDF reader: %s\n", dlerror());
        return nullptr;
    }
    return reinterpret_cast<CreatePDFPagesFunction>(dlsym(module, kCreatePDFPagesName));
}

}  // namespace

std::unique_ptr<PDFPages> ReadPDFPages(const QByteArray& data)
{
    static const CreatePDFPagesFunction create = LoadModule();
    return std::unique_ptr<PDFPages>(create ? create(data) : nullptr);
}
