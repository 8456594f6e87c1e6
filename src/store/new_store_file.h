#pragma once

#include <functional>
#include <string>

namespace kalvero::store {

// Makes a new file at `path` that appears whole or not at all: `build` fills a file of a
// reserved name beside it (given to it), which then takes the name `path`, unless another
// process made a file there first: then that one is kept and this one removed. Throws
// EStoreError (CannotOpen) when the file cannot be made; whatever `build` throws passes on.
void CreateWholeFile(const std::string& path, const std::function<void(const std::string&)>& build);

}  // namespace kalvero::store
