#pragma once
// The name an exported file is first offered under: the person's name and the kind of file,
// "Ada Example - periods.pdf".
#include <string>
#include <string_view>

namespace kalvero::reports {

// "NAME - KIND.SUFFIX" (suffix without its dot), or "KIND.SUFFIX" for a name of blanks only.
// Every character a file name cannot hold on the common systems (/ \ : * ? " < > |, and the
// control characters) becomes "_"; runs of blanks become one; blanks and dots at either end
// of the name go. A name longer than 100 bytes is cut there, never inside a UTF-8 character.
std::string ExportFileName(std::string_view name, std::string_view kind, std::string_view suffix);

}  // namespace kalvero::reports
