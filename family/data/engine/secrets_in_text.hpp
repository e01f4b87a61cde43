#pragma once

#include <string>

namespace kova::family {

/// A text that may repeat a server's address, in whatever form and however wrong, with "***" in the place of
/// every password in it: "postgresql://ana:***@servidor/loja?password=***", "host=servidor password=***".
/// What stands behind a password that is not written as an address wants it may go as well.
std::string WithoutSecrets(const std::string& text);

} // namespace kova::family
