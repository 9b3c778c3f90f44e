// The fixture for reading job tickets without the panels, through the sample printer's profile or another.
#pragma once

#include "driver/inspection/Expectations.h"
#include "jobticket/JobTickets.h"
#include "jobticket/import/DeviceProfile.h"
#include "jobticket/import/Import.h"
#include "platform/foundation/CFPropertyList.h"
#include "support/FeatureDialogTest.h"

inline std::string JobTicket(const std::string& attributes)
{
    return "<zumt><job-template-attributes>" + attributes + "</job-template-attributes></zumt>";
}

inline std::string Element(const std::string& tag, const std::string& syntax, const std::string& content)
{
    return "<" + tag + " syntax='" + syntax + "'>" + content + "</" + tag + ">";
}

// Elements inside one another, from "a/b/c"; the syntax and the content are the innermost one's.
inline std::string At(const std::string& path, const std::string& syntax, const std::string& content)
{
    const size_t slash = path.find('/');
    return slash == path.npos
               ? Element(path, syntax, content)
               : Element(path.substr(0, slash), "collection", At(path.substr(slash + 1), syntax, content));
}

class ImportTest : public FeatureDialogTest {
protected:
    ImportTest() { ODPInitialize(bundle); }
    ~ImportTest() override { ODPFinalize(); }

    void UseProfile(const Dictionary& features)
    {
        home.write("Other.plugin/Contents/Info.plist", CFPropertyListCreateXMLData(Dictionary().get()));
        home.write("Other.plugin/Contents/Resources/Device Profile.plist",
                   CFPropertyListCreateXMLData(Dict({{"Features", features}}).get()));
        ODPFinalize();
        ODPInitialize(Adopt(CFBundleCreate(home.path("Other.plugin"))));
    }

    Dictionary Imported(const std::string& document, Dictionary result = {})
    {
        EXPECT_EQ(ZUMTImportFileAtPath(home.write("job.xml", document), result), noErr);
        return result;
    }

    // The path is as for FullKey and ValueAt.
    static std::string Setting(const Dictionary& settings, const std::string& path)
    {
        const std::string value = ValueAt(settings.get(), FullKey(path));
        return value == "-2147483648" ? "unset" : value;
    }
};
