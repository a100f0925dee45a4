#include "kit/storage/Registration.h"

#include "kit/codecs/PngCodec.h"
#include "kit/interface/Bitmap.h"
#include "kit/storage/AtomicFile.h"
#include "kit/storage/Directory.h"
#include "kit/storage/FindDirectory.h"
#include "kit/storage/Path.h"
#include "kit/support/MarkupText.h"
#include "kit/support/Spawn.h"

#include <algorithm>

namespace kit {

namespace {

std::string DataPath(const std::string& relative)
{
    return DirectoryPath(B_USER_DATA_DIRECTORY) + '/' + relative;
}

// Also the name under which icon themes look for the type's icon.
std::string FileNameOf(std::string type)
{
    std::ranges::replace(type, '/', '-');
    return type;
}

status_t WriteIfChanged(const std::string& path, const std::string& contents, const kit::Arguments& cacheBuilder = {})
{
    if (std::string present; ReadWholeFile(path, present) == B_OK && present == contents)
        return B_OK;
    status_t status = create_directory(BPath(path.c_str(), "..").Path());
    if (status == B_OK)
        status = WriteFileAtomically(path, contents);

    // A system without the cache builder has no desktop that would read the cache.
    if (status == B_OK && !cacheBuilder.empty())
        kit::RunProgram(cacheBuilder);
    return status;
}

// The Exec key is unescaped twice: once as a string value, and once as a quoted argument.
std::string AsExecArgument(std::string_view text)
{
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '\\')
            quoted += R"(\\\\)";
        else if (c == '"' || c == '`' || c == '$')
            quoted.append(R"(\\)") += c;
        else if (c == '%')
            quoted += "%%";
        else if (c == '\n')
            quoted += R"(\n)";
        else
            quoted += c;
    }
    return quoted + '"';
}

}

status_t RegisterFileType(
    const std::string& type, const std::string& description, const std::vector<std::string>& extensions)
{
    std::string package = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    package += "  <mime-type type=\"" + type + "\">\n";
    if (!description.empty())
        package += "    <comment>" + AsMarkupText(description) + "</comment>\n";
    for (const std::string& extension : extensions)
        package += "    <glob pattern=\"*." + extension + "\"/>\n";
    package += "  </mime-type>\n</mime-info>\n";

    return WriteIfChanged(
        DataPath("mime/packages/" + FileNameOf(type) + ".xml"), package, { "update-mime-database", DataPath("mime") });
}

status_t RegisterFileTypeIcon(const std::string& type, const BBitmap& icon)
{
    const auto png = EncodePng(ImageOfBitmap(icon));
    if (!png)
        return B_BAD_VALUE;
    const std::string size = std::to_string(icon.Columns()) + 'x' + std::to_string(icon.Rows());
    return WriteIfChanged(DataPath("icons/hicolor/" + size + "/mimetypes/" + FileNameOf(type) + ".png"), *png);
}

status_t RegisterApplication(
    const std::string& name, const std::string& executable, const std::vector<std::string>& types)
{
    std::string entry = "[Desktop Entry]\nType=Application\nName=" + name + "\nExec=" + AsExecArgument(executable)
        + " %f\nCategories=Office;\n";
    if (!types.empty())
        entry += "Icon=" + FileNameOf(types.front()) + '\n';
    entry += "MimeType=";
    for (const std::string& type : types)
        entry += type + ';';

    return WriteIfChanged(DataPath("applications/" + name + ".desktop"), entry + '\n',
        { "update-desktop-database", "--quiet", DataPath("applications") });
}

}
