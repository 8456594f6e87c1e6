/*
 * Hands the byte array to the report library's atomic writer as a view, so the content isn't
 * copied here.
 */
#include <filesystem>
#include <string_view>

#include "app/output/file_write_error.h"

namespace kalvero::app {

void WriteWholeFile(const QString& path, const QByteArray& content) {
    reports::WriteFileAtomically(
        std::filesystem::path(path.toStdString()),
        std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
}

}  // namespace kalvero::app
