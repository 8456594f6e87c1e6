#pragma once

#include <stdexcept>

namespace kalvero::app {

// A file the window was asked to write (an image, a report) could not be written. The message
// names the file and the reason; the file that stood there before is left as it was.
class EFileWrite : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace kalvero::app
